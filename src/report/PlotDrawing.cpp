#include "report/PlotDrawing.h"

#include "report/PlotAxis.h"

#include <QLineF>
#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tervo {

namespace {

// Sizes in page units unless they say points.
constexpr double Padding = 4;
constexpr double TitlePoints = 9;
constexpr double TextPoints = 7.5;
// A line of text takes this many ems from top to bottom in the report faces.
constexpr double LineFactor = 1.2;
constexpr double TickLength = 4;
constexpr double TickGap = 3;  // between a tick and its label
constexpr double LabelGap = 2; // between a line or a marker and the label that names it
constexpr double MarkerRadius = 4;
constexpr double LegendSample = 22;
constexpr double LegendSpacing = 12;
// Smaller axes would show nothing a reader could take a value from.
constexpr double SmallestArea = 40;
// A value axis gets room above its largest value for the labels of what lies there.
constexpr double ValueHeadroom = 0.05;

constexpr double FramePen = 0.8;
constexpr double TickPen = 0.6;
constexpr double MarkerPen = 1.0;

struct LineStyle
{
    double pen = 1.0;
    std::vector<double> pattern; // lengths on, off, on, off ...; empty for a solid line
};

// The canvas draws lines with square caps, which lengthen every piece by its pen width: the "on"
// lengths are that much shorter than they look.
LineStyle seriesStyle(Plot::Series::Style style)
{
    switch (style) {
    case Plot::Series::Style::Dashed:
        return {1.1, {5.0, 3.5}};
    case Plot::Series::Style::Dotted:
        return {1.3, {0.3, 3.0}};
    case Plot::Series::Style::Solid:
        break;
    }
    return {1.6, {}};
}

// Guides and segments are limits and boundaries rather than results: thin, in dash and dot, which no
// series uses.
LineStyle limitStyle()
{
    return {0.7, {7.0, 2.5, 0.5, 2.5}};
}

bool isFinite(const Plot::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The canvas measures no text, so widths are estimated from the characters, generously (by the wider
// of the faces a report may fall back to), so that what is kept apart by the estimate stays apart on
// paper.
double emShare(QChar c)
{
    if (c.isDigit())
        return 0.64;
    if (c.isSpace() || QStringLiteral(".,:;!|'").contains(c))
        return 0.34;
    if (QStringLiteral("()[]/-").contains(c))
        return 0.42;
    if (QStringLiteral("mwMWшщжюыфмШЩЖЮЫФМ").contains(c))
        return 0.98;
    if (c.isUpper())
        return 0.76;
    return 0.64;
}

double textWidth(const QString& text, const ReportFont& font)
{
    double ems = 0;
    for (const QChar c : text)
        ems += emShare(c);
    return ems * font.pageSize() * (font.bold ? 1.1 : 1.0);
}

double lineHeight(const ReportFont& font)
{
    return font.pageSize() * LineFactor;
}

bool crosses(const QLineF& line, const QRectF& rect)
{
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4])) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

// One drawing of one plot: the layout worked out from the texts, then everything drawn in place.
class PlotPainter
{
public:
    PlotPainter(ReportCanvas& canvas, const QRectF& box, const Plot& plot, const QString& face)
        : m_canvas(canvas), m_box(box), m_plot(plot),
          m_titleFont(ReportFont::points(face, TitlePoints, true)),
          m_font(ReportFont::points(face, TextPoints))
    {
    }

    void draw();

private:
    struct LegendEntry
    {
        const Plot::Series* series;
        double width;
        int row;
        double x;
    };

    void findScales();
    bool layOut();
    void drawTitles();
    void drawAxes();
    void drawLegend();
    void drawLimitsAndCurves();
    void drawMarkers();
    void drawLabels();

    double toX(double x) const { return m_area.left() + m_x.fraction(x) * m_area.width(); }
    double toY(double y) const { return m_area.bottom() - m_y.fraction(y) * m_area.height(); }
    QPointF toPage(const Plot::Point& p) const { return {toX(p.x), toY(p.y)}; }

    void polyline(const std::vector<QPointF>& points, const LineStyle& style);
    // A text of one line with its top left corner at rect's; one that will not fit rect's width is
    // made smaller by the canvas instead of running over.
    void text(const QRectF& rect, const QString& text, const ReportFont& font);
    QRectF textRect(const QPointF& topLeft, const QString& text) const;
    // The first of the places (top left corners) where the text lies inside the axes clear of the
    // texts and markers drawn before and of the lines; failing that, the first clear of the texts;
    // failing that, the first.
    QRectF place(const std::vector<QPointF>& corners, const QString& text) const;
    bool clearOfTexts(const QRectF& rect) const;
    bool clearOfLines(const QRectF& rect) const;

    ReportCanvas& m_canvas;
    const QRectF m_box;
    const Plot& m_plot;
    const ReportFont m_titleFont;
    const ReportFont m_font;

    PlotAxis m_x;
    PlotAxis m_y;
    std::vector<double> m_xTicks;
    std::vector<double> m_yTicks;
    QRectF m_area;
    QRectF m_titleRect;
    QRectF m_yTitleRect;
    double m_xTickTop = 0;
    double m_xTitleTop = 0;
    double m_legendTop = 0;
    double m_legendLeft = 0;
    std::vector<LegendEntry> m_legend;

    std::vector<QRectF> m_taken;
    std::vector<QLineF> m_lines;
};

void PlotPainter::draw()
{
    if (m_plot.isEmpty() || !m_box.isValid())
        return;
    findScales();
    if (!layOut())
        return;
    drawTitles();
    drawAxes();
    drawLegend();
    drawLimitsAndCurves();
    drawMarkers();
    drawLabels();
}

void PlotPainter::findScales()
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    double xLow = Inf, xHigh = -Inf, yLow = Inf, yHigh = -Inf;
    auto addX = [&](double x) {
        xLow = std::min(xLow, x);
        xHigh = std::max(xHigh, x);
    };
    auto addY = [&](double y) {
        yLow = std::min(yLow, y);
        yHigh = std::max(yHigh, y);
    };
    for (const Plot::Series& series : m_plot.series) {
        for (const Plot::Point& p : series.points) {
            if (isFinite(p)) {
                addX(p.x);
                addY(p.y);
            }
        }
    }
    for (const Plot::Guide& guide : m_plot.guides) {
        if (std::isfinite(guide.at))
            guide.direction == Plot::Guide::Direction::Horizontal ? addY(guide.at) : addX(guide.at);
    }
    for (const Plot::Segment& segment : m_plot.segments) {
        if (isFinite(segment.from) && isFinite(segment.to)) {
            for (const Plot::Point& p : {segment.from, segment.to}) {
                addX(p.x);
                addY(p.y);
            }
        }
    }
    for (const Plot::Marker& marker : m_plot.markers) {
        if (isFinite(marker.at)) {
            addX(marker.at.x);
            addY(marker.at.y);
        }
    }
    // With no finite value at all, the bounds stay infinite and the axes take their unit range.
    m_x = PlotAxis::spanning(xLow, xHigh);
    m_y = PlotAxis::spanning(yLow, yHigh, ValueHeadroom);
    m_xTicks = m_x.ticks();
    m_yTicks = m_y.ticks();
}

bool PlotPainter::layOut()
{
    const double line = lineHeight(m_font);
    const double inner = m_box.width() - 2 * Padding;

    // Across: the y tick labels, then the axes; the first and last x tick labels are centred on the
    // axes' ends and must stay inside the box.
    double yLabels = 0;
    for (const double tick : m_yTicks)
        yLabels = std::max(yLabels, textWidth(m_y.tickText(tick), m_font));
    const double firstX = textWidth(m_x.tickText(m_xTicks.front()), m_font);
    const double lastX = textWidth(m_x.tickText(m_xTicks.back()), m_font);
    const double left = m_box.left() + Padding + std::max(yLabels + TickGap + TickLength, firstX / 2);
    const double right = m_box.right() - Padding - lastX / 2;

    // Down from the top: the title (on two lines when it is long), the y axis's title, then half a
    // line for the top tick label, which is centred on its tick.
    double top = m_box.top() + Padding;
    if (!m_plot.title.isEmpty()) {
        const int lines = textWidth(m_plot.title, m_titleFont) <= inner ? 1 : 2;
        m_titleRect = QRectF(m_box.left() + Padding, top, inner, lines * lineHeight(m_titleFont));
        top = m_titleRect.bottom() + 2;
    }
    if (!m_plot.yLabel.isEmpty()) {
        m_yTitleRect = QRectF(m_box.left() + Padding, top, inner, line);
        top = m_yTitleRect.bottom() + 1;
    }
    top += line / 2;

    // Up from the bottom: the legend, the x axis's title and the x tick labels.
    m_legendLeft = left;
    const double legendWidth = m_box.right() - Padding - m_legendLeft;
    int rows = 0;
    double x = 0;
    for (const Plot::Series& series : m_plot.series) {
        if (series.label.isEmpty())
            continue;
        const double width = LegendSample + LabelGap + textWidth(series.label, m_font);
        if (rows == 0 || (x > 0 && x + width > legendWidth)) {
            ++rows;
            x = 0;
        }
        m_legend.push_back({&series, std::min(width, legendWidth), rows - 1, x});
        x += width + LegendSpacing;
    }
    double bottom = m_box.bottom() - Padding;
    m_legendTop = bottom - rows * line;
    if (rows > 0)
        bottom = m_legendTop - 2;
    if (!m_plot.xLabel.isEmpty()) {
        m_xTitleTop = bottom - line;
        bottom = m_xTitleTop - 1;
    }
    m_xTickTop = bottom - line;
    m_area = QRectF(QPointF(left, top), QPointF(right, m_xTickTop - TickGap - TickLength));
    return m_area.width() >= SmallestArea && m_area.height() >= SmallestArea;
}

QRectF PlotPainter::textRect(const QPointF& topLeft, const QString& text) const
{
    return QRectF(topLeft, QSizeF(textWidth(text, m_font), lineHeight(m_font)));
}

void PlotPainter::text(const QRectF& rect, const QString& text, const ReportFont& font)
{
    if (textWidth(text, font) <= rect.width() + 0.5)
        m_canvas.drawText(rect.topLeft(), text, font);
    else
        m_canvas.drawTextBlock(rect, text, font);
    m_taken.push_back(rect);
}

void PlotPainter::drawTitles()
{
    if (!m_titleRect.isNull()) {
        if (m_titleRect.height() > lineHeight(m_titleFont)) {
            m_canvas.drawTextBlock(m_titleRect, m_plot.title, m_titleFont);
            m_taken.push_back(m_titleRect);
        } else {
            // Centred by the estimate; a title estimated too wide still starts inside the box.
            const double width = textWidth(m_plot.title, m_titleFont);
            const double left = std::max(m_titleRect.left(), m_box.center().x() - width / 2);
            text(QRectF(left, m_titleRect.top(), width, m_titleRect.height()), m_plot.title, m_titleFont);
        }
    }
    if (!m_yTitleRect.isNull()) {
        const double width = std::min(textWidth(m_plot.yLabel, m_font), m_yTitleRect.width());
        text(QRectF(m_yTitleRect.topLeft(), QSizeF(width, m_yTitleRect.height())), m_plot.yLabel, m_font);
    }
    if (!m_plot.xLabel.isEmpty()) {
        // At the end of the axis, where the values grow to.
        const double width = std::min(textWidth(m_plot.xLabel, m_font), m_box.width() - 2 * Padding);
        const double right = std::min(m_area.right(), m_box.right() - Padding);
        text(QRectF(std::max(m_box.left() + Padding, right - width), m_xTitleTop, width, lineHeight(m_font)),
             m_plot.xLabel, m_font);
    }
}

void PlotPainter::drawAxes()
{
    m_canvas.drawRect(m_area, FramePen);
    const double line = lineHeight(m_font);

    // Every tick is drawn; where the labels would run into each other only every second (third ...)
    // one is labelled.
    double widest = 0;
    for (const double tick : m_xTicks)
        widest = std::max(widest, textWidth(m_x.tickText(tick), m_font));
    const double xSpacing = m_area.width() / static_cast<double>(m_xTicks.size() - 1);
    std::size_t xEvery = 1;
    while (xEvery * xSpacing < widest + 4 && xEvery < m_xTicks.size())
        ++xEvery;
    for (std::size_t i = 0; i < m_xTicks.size(); ++i) {
        const double x = toX(m_xTicks[i]);
        m_canvas.drawLine(QPointF(x, m_area.bottom()), QPointF(x, m_area.bottom() + TickLength), TickPen);
        if (i % xEvery != 0)
            continue;
        const QString label = m_x.tickText(m_xTicks[i]);
        const double width = textWidth(label, m_font);
        const double left = std::clamp(x - width / 2, m_box.left() + Padding,
                                       std::max(m_box.left() + Padding, m_box.right() - Padding - width));
        m_canvas.drawText(QPointF(left, m_xTickTop), label, m_font);
        m_taken.push_back(QRectF(left, m_xTickTop, width, line));
    }

    const double ySpacing = m_area.height() / static_cast<double>(m_yTicks.size() - 1);
    std::size_t yEvery = 1;
    while (yEvery * ySpacing < line && yEvery < m_yTicks.size())
        ++yEvery;
    const double labelRight = m_area.left() - TickLength - TickGap;
    for (std::size_t i = 0; i < m_yTicks.size(); ++i) {
        const double y = toY(m_yTicks[i]);
        m_canvas.drawLine(QPointF(m_area.left() - TickLength, y), QPointF(m_area.left(), y), TickPen);
        if (i % yEvery != 0)
            continue;
        const QString label = m_y.tickText(m_yTicks[i]);
        const double width = textWidth(label, m_font);
        m_canvas.drawText(QPointF(labelRight, y - line / 2), label, m_font, ReportAlign::Right);
        m_taken.push_back(QRectF(labelRight - width, y - line / 2, width, line));
    }
}

void PlotPainter::drawLegend()
{
    const double line = lineHeight(m_font);
    for (const LegendEntry& entry : m_legend) {
        const double top = m_legendTop + entry.row * line;
        const double left = m_legendLeft + entry.x;
        const double middle = top + line / 2;
        polyline({QPointF(left, middle), QPointF(left + LegendSample, middle)},
                 seriesStyle(entry.series->style));
        const double labelLeft = left + LegendSample + LabelGap;
        text(QRectF(labelLeft, top, std::max(0.0, entry.width - LegendSample - LabelGap), line),
             entry.series->label, m_font);
    }
}

void PlotPainter::polyline(const std::vector<QPointF>& points, const LineStyle& style)
{
    // The pattern runs on round the corners, so that a curve of many short pieces still shows its
    // dashes rather than a solid line of pieces each shorter than one dash.
    std::size_t index = 0;
    double left = style.pattern.empty() ? 0.0 : style.pattern.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF from = points[i - 1];
        const QPointF to = points[i];
        m_lines.emplace_back(from, to);
        if (style.pattern.empty()) {
            m_canvas.drawLine(from, to, style.pen);
            continue;
        }
        const double length = QLineF(from, to).length();
        double done = 0;
        while (length - done > 1e-9) {
            const double piece = std::min(left, length - done);
            if (index % 2 == 0)
                m_canvas.drawLine(from + (to - from) * (done / length),
                                  from + (to - from) * ((done + piece) / length), style.pen);
            done += piece;
            left -= piece;
            if (left <= 1e-9) {
                index = (index + 1) % style.pattern.size();
                left = style.pattern[index];
            }
        }
    }
}

void PlotPainter::drawLimitsAndCurves()
{
    for (const Plot::Guide& guide : m_plot.guides) {
        if (!std::isfinite(guide.at))
            continue;
        if (guide.direction == Plot::Guide::Direction::Horizontal)
            polyline({QPointF(m_area.left(), toY(guide.at)), QPointF(m_area.right(), toY(guide.at))},
                     limitStyle());
        else
            polyline({QPointF(toX(guide.at), m_area.bottom()), QPointF(toX(guide.at), m_area.top())},
                     limitStyle());
    }
    for (const Plot::Segment& segment : m_plot.segments) {
        if (isFinite(segment.from) && isFinite(segment.to))
            polyline({toPage(segment.from), toPage(segment.to)}, limitStyle());
    }
    // A point that is not a number breaks the curve: what lies on either side is joined by nothing
    // the calculation said.
    for (const Plot::Series& series : m_plot.series) {
        std::vector<QPointF> run;
        for (const Plot::Point& p : series.points) {
            if (isFinite(p)) {
                run.push_back(toPage(p));
                continue;
            }
            polyline(run, seriesStyle(series.style));
            run.clear();
        }
        polyline(run, seriesStyle(series.style));
    }
}

void PlotPainter::drawMarkers()
{
    for (const Plot::Marker& marker : m_plot.markers) {
        if (!isFinite(marker.at))
            continue;
        const QPointF c = toPage(marker.at);
        const QPointF corners[] = {c + QPointF(0, -MarkerRadius), c + QPointF(MarkerRadius, 0),
                                   c + QPointF(0, MarkerRadius), c + QPointF(-MarkerRadius, 0)};
        for (int i = 0; i < 4; ++i)
            m_canvas.drawLine(corners[i], corners[(i + 1) % 4], MarkerPen);
        m_taken.push_back(QRectF(c - QPointF(MarkerRadius, MarkerRadius), QSizeF(2, 2) * MarkerRadius));
    }
}

bool PlotPainter::clearOfTexts(const QRectF& rect) const
{
    return std::none_of(m_taken.begin(), m_taken.end(), [&](const QRectF& t) { return t.intersects(rect); });
}

bool PlotPainter::clearOfLines(const QRectF& rect) const
{
    return std::none_of(m_lines.begin(), m_lines.end(), [&](const QLineF& l) { return crosses(l, rect); });
}

QRectF PlotPainter::place(const std::vector<QPointF>& corners, const QString& label) const
{
    std::vector<QRectF> places;
    for (const QPointF& corner : corners) {
        QRectF rect = textRect(corner, label);
        // Inside the axes; a label wider than they are starts at their left and is made smaller.
        rect.moveLeft(std::clamp(rect.left(), m_area.left() + 1,
                                 std::max(m_area.left() + 1, m_area.right() - 1 - rect.width())));
        rect.moveTop(std::clamp(rect.top(), m_area.top() + 1,
                                std::max(m_area.top() + 1, m_area.bottom() - 1 - rect.height())));
        rect.setWidth(std::min(rect.width(), m_area.width() - 2));
        places.push_back(rect);
    }
    for (const QRectF& rect : places) {
        if (clearOfTexts(rect) && clearOfLines(rect))
            return rect;
    }
    for (const QRectF& rect : places) {
        if (clearOfTexts(rect))
            return rect;
    }
    return places.front();
}

void PlotPainter::drawLabels()
{
    const double line = lineHeight(m_font);
    // Further places, a line apart, for labels that crowd each other (the boundaries of thin layers).
    constexpr int Rows = 6;
    auto labelAt = [&](const std::vector<QPointF>& corners, const QString& label) {
        text(place(corners, label), label, m_font);
    };

    for (const Plot::Guide& guide : m_plot.guides) {
        if (guide.label.isEmpty() || !std::isfinite(guide.at))
            continue;
        const double width = textWidth(guide.label, m_font);
        std::vector<QPointF> corners;
        if (guide.direction == Plot::Guide::Direction::Horizontal) {
            // At the right end, above the line, then below it; then at the left end.
            const double y = toY(guide.at);
            const double rightEnd = m_area.right() - LabelGap - width;
            const double leftEnd = m_area.left() + LabelGap;
            for (const double x : {rightEnd, leftEnd, (leftEnd + rightEnd) / 2}) {
                corners.emplace_back(x, y - LabelGap - line);
                corners.emplace_back(x, y + LabelGap);
            }
        } else {
            // At the top, right of the line, then left of it, going down a line at a time.
            const double x = toX(guide.at);
            for (int row = 0; row < Rows; ++row) {
                const double y = m_area.top() + 1 + row * line;
                corners.emplace_back(x + LabelGap, y);
                corners.emplace_back(x - LabelGap - width, y);
            }
        }
        labelAt(corners, guide.label);
    }

    for (const Plot::Segment& segment : m_plot.segments) {
        if (segment.label.isEmpty() || !isFinite(segment.from) || !isFinite(segment.to))
            continue;
        const double width = textWidth(segment.label, m_font);
        QPointF start = toPage(segment.from);
        QPointF end = toPage(segment.to);
        if (end.x() < start.x())
            std::swap(start, end);
        std::vector<QPointF> corners;
        // Above the segment at its start, below it, then at its end, then further up and down.
        for (int row = 0; row < Rows / 2; ++row) {
            const double rise = row * line;
            corners.emplace_back(start.x() + LabelGap, start.y() - LabelGap - line - rise);
            corners.emplace_back(start.x() + LabelGap, start.y() + LabelGap + rise);
            corners.emplace_back(end.x() - LabelGap - width, end.y() - LabelGap - line - rise);
            corners.emplace_back(end.x() - LabelGap - width, end.y() + LabelGap + rise);
        }
        labelAt(corners, segment.label);
    }

    for (const Plot::Marker& marker : m_plot.markers) {
        if (marker.label.isEmpty() || !isFinite(marker.at))
            continue;
        const double width = textWidth(marker.label, m_font);
        const QPointF c = toPage(marker.at);
        const double off = MarkerRadius + LabelGap;
        std::vector<QPointF> corners;
        // Beside the marker above and below, right then left, then straight above and below, then
        // further out.
        for (int row = 0; row < Rows / 2; ++row) {
            const double rise = row * line;
            corners.emplace_back(c.x() + off, c.y() - off - line - rise);
            corners.emplace_back(c.x() + off, c.y() + off + rise);
            corners.emplace_back(c.x() - off - width, c.y() - off - line - rise);
            corners.emplace_back(c.x() - off - width, c.y() + off + rise);
            corners.emplace_back(c.x() - width / 2, c.y() - off - line - rise);
            corners.emplace_back(c.x() - width / 2, c.y() + off + rise);
        }
        labelAt(corners, marker.label);
    }
}

} // namespace

void drawPlot(ReportCanvas& canvas, const QRectF& box, const Plot& plot, const QString& fontFamily)
{
    PlotPainter(canvas, box, plot, fontFamily).draw();
}

} // namespace tervo
