#include "report/ReportCanvas.h"

#include "util/Errors.h"

#include <QDataStream>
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

// The bytes of a recording: a mark and a format number, then the items field by field in a fixed
// stream version, so that both sides read the same layout whatever Qt's default is.
constexpr quint32 PageMark = 0x54525047; // "TRPG"
constexpr quint16 PageFormat = 1;
constexpr QDataStream::Version PageStreamVersion = QDataStream::Qt_6_0;

template <typename Enum> bool readEnum(QDataStream& in, Enum& value, Enum last)
{
    qint32 number = -1;
    in >> number;
    if (number < 0 || number > static_cast<qint32>(last))
        return false;
    value = static_cast<Enum>(number);
    return true;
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

QByteArray RecordingCanvas::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(PageStreamVersion);
    out << PageMark << PageFormat << m_complete << static_cast<qint32>(m_documents)
        << static_cast<quint64>(m_items.size());
    for (const Item& item : m_items) {
        out << static_cast<qint32>(item.kind) << item.at << item.to << item.rect << item.text;
        out << item.font.family << item.font.size << static_cast<qint32>(item.font.unit) << item.font.bold;
        out << static_cast<qint32>(item.align) << item.penWidth;
        out << item.picture.path << item.picture.data << item.picture.size;
    }
    return bytes;
}

std::optional<RecordingCanvas> RecordingCanvas::fromBytes(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(PageStreamVersion);
    quint32 mark = 0;
    quint16 format = 0;
    RecordingCanvas page;
    qint32 documents = 0;
    quint64 count = 0;
    in >> mark >> format >> page.m_complete >> documents >> count;
    // Each item takes far more than one byte, which bounds the count before anything is reserved.
    if (in.status() != QDataStream::Ok || mark != PageMark || format != PageFormat || documents < 0 ||
        count > static_cast<quint64>(bytes.size()))
        return std::nullopt;
    page.m_documents = documents;
    page.m_items.reserve(static_cast<std::size_t>(count));
    for (quint64 i = 0; i < count; ++i) {
        Item item;
        if (!readEnum(in, item.kind, Kind::Picture))
            return std::nullopt;
        in >> item.at >> item.to >> item.rect >> item.text;
        in >> item.font.family >> item.font.size;
        if (!readEnum(in, item.font.unit, ReportFont::Unit::Pixel))
            return std::nullopt;
        in >> item.font.bold;
        if (!readEnum(in, item.align, ReportAlign::Right))
            return std::nullopt;
        in >> item.penWidth;
        in >> item.picture.path >> item.picture.data >> item.picture.size;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        page.m_items.push_back(std::move(item));
    }
    if (!in.atEnd())
        return std::nullopt;
    return page;
}

} // namespace tervo
