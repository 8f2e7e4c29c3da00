#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace tervo {

// A font as a report element asks for it. An empty family is the canvas's own initial font.
struct ReportFont
{
    enum class Unit
    {
        Point,
        Pixel
    };

    QString family;
    double size = 8.0;
    Unit unit = Unit::Point;
    bool bold = false;

    static ReportFont points(const QString& family, double size, bool bold = false)
    {
        return {family, size, Unit::Point, bold};
    }
    static ReportFont initial() { return {}; }

    // The height of an em in page units (96 per inch).
    double pageSize() const { return unit == Unit::Point ? size * 96.0 / 72.0 : size; }

    bool operator==(const ReportFont&) const = default;
};

enum class ReportAlign
{
    Left,  // the text starts at x
    Right, // the text ends at x
};

// A picture for the page, read once from its file so that the page does not depend on the file any
// more once it has been composed.
struct ReportPicture
{
    QString path;
    QByteArray data;
    QSize size; // the size it is drawn at, in page units; load() gives its pixels, one per unit

    // Reads a Windows bitmap file. Raises FileError when the file cannot be read or is not a bitmap;
    // a report treats that as "no logo".
    static ReportPicture load(const QString& path);
};

// The drawing surface a report is composed onto: one A4 portrait page of 794 x 1123 units (96 per
// inch). The same composition draws the preview, the printer and a PDF file, and a test records it.
// Every position is the top-left corner of what is drawn, in page units.
class ReportCanvas
{
public:
    static constexpr int PageWidth = 794;
    static constexpr int PageHeight = 1123;

    virtual ~ReportCanvas();

    // Discards whatever the canvas holds and starts a new empty page.
    virtual void beginDocument() = 0;
    virtual void endDocument() = 0;

    // One line of text with its top at at.y(); for Right alignment the text ends at at.x(). A canvas
    // that draws makes a right-aligned text smaller when it would run into a text drawn before it on
    // the same line (a long material name into its description), so the column edge stays and
    // nothing overlaps.
    virtual void drawText(const QPointF& at, const QString& text, const ReportFont& font,
                          ReportAlign align = ReportAlign::Left) = 0;
    // Text broken into lines at word boundaries inside box.width(). When the lines do not fit
    // box.height() the font is made smaller until they do, so a long text never runs over the
    // elements below it.
    virtual void drawTextBlock(const QRectF& box, const QString& text, const ReportFont& font) = 0;
    virtual void drawLine(const QPointF& from, const QPointF& to, double penWidth) = 0;
    virtual void drawRect(const QRectF& rect, double penWidth) = 0;
    // The picture at its natural size.
    virtual void drawPicture(const QPointF& at, const ReportPicture& picture) = 0;
};

// A canvas that keeps every call. It is the page store of the preview (replayed onto a painter for
// the screen, the thumbnails, the printer and PDF files) and lets tests read back what was drawn
// where.
class RecordingCanvas : public ReportCanvas
{
public:
    enum class Kind
    {
        Text,
        TextBlock,
        Line,
        Rect,
        Picture
    };

    struct Item
    {
        Kind kind = Kind::Text;
        QPointF at;   // text, picture; the start of a line
        QPointF to;   // the end of a line
        QRectF rect;  // rectangle, text block box
        QString text; // text; the picture's file for a picture
        ReportFont font;
        ReportAlign align = ReportAlign::Left;
        double penWidth = 0.0;
        ReportPicture picture;
    };

    void beginDocument() override;
    void endDocument() override;
    void drawText(const QPointF& at, const QString& text, const ReportFont& font,
                  ReportAlign align = ReportAlign::Left) override;
    void drawTextBlock(const QRectF& box, const QString& text, const ReportFont& font) override;
    void drawLine(const QPointF& from, const QPointF& to, double penWidth) override;
    void drawRect(const QRectF& rect, double penWidth) override;
    void drawPicture(const QPointF& at, const ReportPicture& picture) override;

    const std::vector<Item>& items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }
    bool isComplete() const { return m_complete; }
    int documentsBegun() const { return m_documents; }

    // Draws everything recorded onto target, in the order it was recorded, as one document.
    void replay(ReportCanvas& target) const;

    // The recording as bytes, and back. The PDF painter of the desktop module holds its own copy of
    // this class, so a page composed by the command line reaches it as bytes rather than as an
    // object. fromBytes gives nothing for bytes that toBytes did not write, cut short ones included.
    QByteArray toBytes() const;
    static std::optional<RecordingCanvas> fromBytes(const QByteArray& bytes);

private:
    std::vector<Item> m_items;
    bool m_complete = false;
    int m_documents = 0;
};

} // namespace tervo
