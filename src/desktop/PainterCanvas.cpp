#include "desktop/PainterCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tervo {

namespace {

// Wide enough for any line of a page, so that a text is never clipped or wrapped by its rectangle.
constexpr double Unbounded = 100000;

// A text block that does not fit its box is drawn smaller in these steps, down to this size.
constexpr double ShrinkStep = 0.25;
constexpr double SmallestPageSize = 7.0;
// A right-aligned text is made at most this much smaller to keep clear of its neighbour, and keeps
// this distance from it.
constexpr double SmallestFittedShare = 0.6;
constexpr double TextGap = 8.0;

constexpr int TextLineFlags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
constexpr int TextBlockFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, const QRectF& target) : m_painter(painter)
{
    m_painter.save();
    m_painter.translate(target.topLeft());
    m_painter.scale(target.width() / PageWidth, target.height() / PageHeight);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(Qt::black));
}

PainterCanvas::~PainterCanvas()
{
    m_painter.restore();
}

ReportFont PainterCanvas::initialFont()
{
    return ReportFont::points(QStringLiteral("Arial"), 8);
}

QFont PainterCanvas::qtFont(const ReportFont& font) const
{
    // Qt turns a point size into device pixels with the device's resolution before the painter's
    // transform scales it, so the size is given in the points that make pageSize() page units.
    const int dpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 96;
    return qtFont(font, dpi);
}

QFont PainterCanvas::qtFont(const ReportFont& font, int dpi)
{
    const ReportFont& f = font.family.isEmpty() ? initialFont() : font;
    QFont result(f.family);
    result.setPointSizeF(f.pageSize() * 72.0 / (dpi > 0 ? dpi : 96));
    result.setBold(f.bold);
    // Hinted glyphs would give other widths at each zoom; the page must look the same on all.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(true);
    return result;
}

void PainterCanvas::beginDocument()
{
    m_textRects.clear();
}

void PainterCanvas::endDocument() {}

QRectF PainterCanvas::textRect(const QPointF& at, const QString& text, const QFont& font,
                               ReportAlign align) const
{
    const QFontMetricsF metrics(font, m_painter.device());
    const double width = metrics.horizontalAdvance(text);
    const double left = align == ReportAlign::Right ? at.x() - width : at.x();
    return QRectF(left, at.y(), width, metrics.height());
}

ReportFont PainterCanvas::fittedToTheLeft(const QPointF& at, const QString& text,
                                          const ReportFont& font) const
{
    ReportFont fitted = font.family.isEmpty() ? initialFont() : font;
    fitted.unit = ReportFont::Unit::Pixel;
    fitted.size = font.pageSize();
    const double smallest = fitted.size * SmallestFittedShare;
    for (;;) {
        const QRectF wanted = textRect(at, text, qtFont(fitted), ReportAlign::Right);
        double limit = -Unbounded;
        for (const QRectF& drawn : m_textRects) {
            const bool sameLine = drawn.top() < wanted.bottom() && wanted.top() < drawn.bottom();
            if (sameLine && drawn.left() < wanted.left() + wanted.width() && drawn.right() <= at.x())
                limit = std::max(limit, drawn.right());
        }
        if (wanted.left() >= limit + TextGap || fitted.size - ShrinkStep < smallest)
            return fitted;
        fitted.size -= ShrinkStep;
    }
}

void PainterCanvas::drawText(const QPointF& at, const QString& text, const ReportFont& font,
                             ReportAlign align)
{
    QPointF position = at;
    QFont qt = qtFont(font);
    if (align == ReportAlign::Right) {
        // A text made smaller stays on the baseline of its line.
        const QFont fitted = qtFont(fittedToTheLeft(at, text, font));
        position.ry() += QFontMetricsF(qt, m_painter.device()).ascent() -
                         QFontMetricsF(fitted, m_painter.device()).ascent();
        qt = fitted;
    }
    m_painter.setFont(qt);
    m_painter.setPen(QPen(Qt::black));
    if (align == ReportAlign::Right)
        m_painter.drawText(QRectF(position.x() - Unbounded, position.y(), Unbounded, Unbounded),
                           Qt::AlignRight | TextLineFlags, text);
    else
        m_painter.drawText(QRectF(position.x(), position.y(), Unbounded, Unbounded),
                           Qt::AlignLeft | TextLineFlags, text);
    m_textRects.push_back(textRect(position, text, qt, align));
}

void PainterCanvas::drawTextBlock(const QRectF& box, const QString& text, const ReportFont& font)
{
    ReportFont fitted = font.family.isEmpty() ? initialFont() : font;
    fitted.unit = ReportFont::Unit::Pixel;
    fitted.size = font.pageSize();
    const QRectF unbounded(box.left(), box.top(), box.width(), Unbounded);
    while (fitted.size - ShrinkStep >= SmallestPageSize) {
        const QFontMetricsF metrics(qtFont(fitted), m_painter.device());
        if (metrics.boundingRect(unbounded, TextBlockFlags, text).height() <= box.height())
            break;
        fitted.size -= ShrinkStep;
    }
    // Text made smaller keeps the first baseline of the font asked for, as far as the box has room.
    const QFont qt = qtFont(fitted);
    const QFontMetricsF metrics(qt, m_painter.device());
    const double height = metrics.boundingRect(unbounded, TextBlockFlags, text).height();
    const double drop = QFontMetricsF(qtFont(font), m_painter.device()).ascent() - metrics.ascent();
    const QRectF placed = unbounded.translated(0, std::max(0.0, std::min(drop, box.height() - height)));
    m_painter.setFont(qt);
    m_painter.setPen(QPen(Qt::black));
    m_painter.drawText(placed, TextBlockFlags, text);
    m_textRects.push_back(metrics.boundingRect(placed, TextBlockFlags, text));
}

void PainterCanvas::drawLine(const QPointF& from, const QPointF& to, double penWidth)
{
    m_painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap));
    m_painter.drawLine(from, to);
}

void PainterCanvas::drawRect(const QRectF& rect, double penWidth)
{
    m_painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect);
}

void PainterCanvas::drawPicture(const QPointF& at, const ReportPicture& picture)
{
    QImage image;
    if (!image.loadFromData(picture.data))
        return;
    m_painter.drawImage(QRectF(at, QSizeF(picture.size)), image);
}

void paintReportPage(QPainter& painter, const QRectF& target, const RecordingCanvas& page)
{
    painter.fillRect(target, Qt::white);
    PainterCanvas canvas(painter, target);
    page.replay(canvas);
}

} // namespace tervo
