#include "report/ReportCanvas.h"

#include "util/Errors.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

namespace tervo {

namespace {

// The part of a Windows bitmap file that tells what it is and how large: the 14-byte file header and
// the first fields of the info header (its size, then width and height as signed 32-bit numbers;
// the old 12-byte core header has 16-bit ones).
constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype MinimumSize = FileHeaderSize + 12;

qint32 int32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

qint16 int16At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

} // namespace

ReportPicture ReportPicture::load(const QString& path)
{
    // A session without a configuration file has no logo; Qt would also warn about the empty name.
    if (path.isEmpty())
        throw FileError(QStringLiteral("No logo file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    ReportPicture picture;
    picture.path = path;
    picture.data = file.readAll();
    const QByteArray& bytes = picture.data;
    if (bytes.size() < MinimumSize || !bytes.startsWith("BM"))
        throw FileError(QStringLiteral("Bitmap image is not valid: \"%1\"").arg(path));
    const qint32 infoSize = int32At(bytes, FileHeaderSize);
    int width = 0;
    int height = 0;
    if (infoSize == 12) {
        width = int16At(bytes, FileHeaderSize + 4);
        height = int16At(bytes, FileHeaderSize + 6);
    } else if (infoSize >= 40 && bytes.size() >= FileHeaderSize + 12) {
        width = int32At(bytes, FileHeaderSize + 4);
        height = int32At(bytes, FileHeaderSize + 8);
    }
    // A negative height marks a bitmap stored top-down; the picture is as high either way.
    height = std::abs(height);
    if (width <= 0 || height <= 0)
        throw FileError(QStringLiteral("Bitmap image is not valid: \"%1\"").arg(path));
    picture.size = QSize(width, height);
    return picture;
}

ReportCanvas::~ReportCanvas() = default;

void RecordingCanvas::beginDocument()
{
    m_items.clear();
    m_complete = false;
    ++m_documents;
}

void RecordingCanvas::endDocument()
{
    m_complete = true;
}

void RecordingCanvas::drawText(const QPointF& at, const QString& text, const ReportFont& font,
                               ReportAlign align)
{
    Item item;
    item.kind = Kind::Text;
    item.at = at;
    item.text = text;
    item.font = font;
    item.align = align;
    m_items.push_back(std::move(item));
}

void RecordingCanvas::drawTextBlock(const QRectF& box, const QString& text, const ReportFont& font)
{
    Item item;
    item.kind = Kind::TextBlock;
    item.at = box.topLeft();
    item.rect = box;
    item.text = text;
    item.font = font;
    m_items.push_back(std::move(item));
}

void RecordingCanvas::drawLine(const QPointF& from, const QPointF& to, double penWidth)
{
    Item item;
    item.kind = Kind::Line;
    item.at = from;
    item.to = to;
    item.penWidth = penWidth;
    m_items.push_back(std::move(item));
}

void RecordingCanvas::drawRect(const QRectF& rect, double penWidth)
{
    Item item;
    item.kind = Kind::Rect;
    item.at = rect.topLeft();
    item.rect = rect;
    item.penWidth = penWidth;
    m_items.push_back(std::move(item));
}

void RecordingCanvas::drawPicture(const QPointF& at, const ReportPicture& picture)
{
    Item item;
    item.kind = Kind::Picture;
    item.at = at;
    item.rect = QRectF(at, QSizeF(picture.size));
    item.text = picture.path;
    item.picture = picture;
    m_items.push_back(std::move(item));
}

void RecordingCanvas::replay(ReportCanvas& target) const
{
    target.beginDocument();
    for (const Item& item : m_items) {
        switch (item.kind) {
        case Kind::Text:
            target.drawText(item.at, item.text, item.font, item.align);
            break;
        case Kind::TextBlock:
            target.drawTextBlock(item.rect, item.text, item.font);
            break;
        case Kind::Line:
            target.drawLine(item.at, item.to, item.penWidth);
            break;
        case Kind::Rect:
            target.drawRect(item.rect, item.penWidth);
            break;
        case Kind::Picture:
            target.drawPicture(item.at, item.picture);
            break;
        }
    }
    target.endDocument();
}

} // namespace tervo
