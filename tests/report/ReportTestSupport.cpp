/*
 * Builds a minimal 24-bit bitmap file in memory and reads back what a RecordingCanvas recorded.
 * drawnTexts turns the recorded text items into DrawnText values, and textsAtY and textAt filter
 * those values by exact coordinates. itemsOfKind returns the raw items of one kind. ReportFixture
 * points the configuration file into a temporary data folder and writes such a bitmap there as the
 * logo.
 */
#include "report/ReportTestSupport.h"

#include <QtEndian>

namespace tervo::test {

namespace {

// Bitmap header fields are little-endian. There is no bounds check, so offset plus the field size
// must lie inside bytes.
void put32(QByteArray& bytes, qsizetype offset, qint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

void put16(QByteArray& bytes, qsizetype offset, qint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

QByteArray bitmapBytes(int width, int height)
{
    // Each pixel row is padded to a multiple of 4 bytes. For example, width 439 gives 1317 bytes,
    // rounded up to 1320; with height 97 the pixel data is 128040 bytes.
    const int rowSize = (width * 3 + 3) & ~3;
    const int imageSize = rowSize * height;
    // 54 is the 14-byte file header plus the 40-byte info header. The zero fill leaves every pixel
    // black.
    QByteArray bytes(54 + imageSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<qint32>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, width);
    put32(bytes, 22, height);
    put16(bytes, 26, 1);
    put16(bytes, 28, 24);
    put32(bytes, 34, imageSize);
    put32(bytes, 38, 3780);
    put32(bytes, 42, 3780);
    return bytes;
}

void PrintTo(const DrawnText& t, std::ostream* os)
{
    *os << "(" << t.x << ", " << t.y << ") \"" << t.text.toStdString() << "\" " << t.size
        << (t.bold ? " bold" : "") << (t.align == ReportAlign::Right ? " right" : "")
        << (t.block ? " block" : "");
}

std::vector<DrawnText> drawnTexts(const RecordingCanvas& page)
{
    std::vector<DrawnText> result;
    for (const RecordingCanvas::Item& item : page.items()) {
        // Only plain texts and text blocks are kept; block records which of the two kinds it was.
        if (item.kind != RecordingCanvas::Kind::Text && item.kind != RecordingCanvas::Kind::TextBlock)
            continue;
        result.push_back({item.at.x(), item.at.y(), item.text, item.font.size, item.font.bold, item.align,
                          item.kind == RecordingCanvas::Kind::TextBlock});
    }
    return result;
}

std::vector<DrawnText> textsAtY(const RecordingCanvas& page, double y)
{
    std::vector<DrawnText> result;
    for (const DrawnText& t : drawnTexts(page)) {
        // Coordinates are compared exactly, so y must match the recorded value bit for bit.
        if (t.y == y)
            result.push_back(t);
    }
    return result;
}

std::optional<DrawnText> textAt(const RecordingCanvas& page, double x, double y)
{
    for (const DrawnText& t : drawnTexts(page)) {
        // Returns the first recorded text at that point, even if several share it.
        if (t.x == x && t.y == y)
            return t;
    }
    return std::nullopt;
}

std::vector<const RecordingCanvas::Item*> itemsOfKind(const RecordingCanvas& page, RecordingCanvas::Kind kind)
{
    std::vector<const RecordingCanvas::Item*> result;
    for (const RecordingCanvas::Item& item : page.items()) {
        if (item.kind == kind)
            result.push_back(&item);
    }
    return result;
}

ReportFixture::ReportFixture()
{
    // The configuration file lives in the same temporary folder as the logo.
    config.ConfigFile = dataFolder.filePath(QStringLiteral("tervo.dat"));
    logoPath = dataFolder.write(QStringLiteral("logo.bmp"), bitmapBytes(LogoWidth, LogoHeight));
}

} // namespace tervo::test
