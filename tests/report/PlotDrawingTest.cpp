/*
 * Tests drawPlot by recording what it paints into a RecordingCanvas and reading the drawing back.
 * Tick labels are recognised as plain numbers by their alignment, curve pieces as lines that are
 * neither horizontal nor vertical, and the one Rect as the axes frame. The sample plots are drawn
 * both in the report's box and in the window's smallest box; each must stay inside it, show every
 * label once in a readable font, and have round ticks that cover every value. Further tests cover
 * empty and too-small input, non-finite values, series styles, the legend, guides, segments,
 * markers and crowded labels.
 */
#include "report/PlotDrawing.h"

#include "support/SamplePlots.h"
#include "util/NumberText.h"

#include <QLineF>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>

namespace tervo {
namespace {

using Kind = RecordingCanvas::Kind;
using Item = RecordingCanvas::Item;
using test::u8text;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The report's place for a diagram and the smallest the window shows one at.
const QRectF ReportBox(QPointF(440, 699), QPointF(752, 963));
// 380 by 260 units, much smaller than ReportBox's 312 by 264 only in height, and narrower too,
// which tests the layout in a tighter space.
const QRectF WindowBox(0, 0, 380, 260);

// Wraps drawPlot in one begun and ended document, always with Arial, the family
// ShowsEveryTextOnceInReadableFonts expects.
RecordingCanvas drawn(const Plot& plot, const QRectF& box = ReportBox)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    drawPlot(canvas, box, plot, QStringLiteral("Arial"));
    canvas.endDocument();
    return canvas;
}

// The pointers point into canvas.items(), so they are only valid while that canvas lives and is
// not changed.
std::vector<const Item*> ofKind(const RecordingCanvas& canvas, Kind kind)
{
    std::vector<const Item*> result;
    for (const Item& item : canvas.items()) {
        if (item.kind == kind)
            result.push_back(&item);
    }
    return result;
}

bool isNumber(const QString& text)
{
    // An optional minus, digits, and an optional fraction after a dot; a label with a comma
    // separator, an exponent or any word does not count as a number.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// The tick labels of an axis: the y axis's are the right-aligned numbers, all ending at one x; the x
// axis's the numbers on one line below the axes.
std::vector<double> yTickValues(const RecordingCanvas& canvas)
{
    std::vector<double> values;
    for (const Item* item : ofKind(canvas, Kind::Text)) {
        if (item->align == ReportAlign::Right && isNumber(item->text))
            values.push_back(parseNumber(item->text));
    }
    return values;
}

// Left-aligned numbers are grouped by their exact y, and the line holding the most of them is
// taken as the x tick row. Because the comparison is strict, a tie keeps the line with the smaller
// y, which the map visits first.
std::vector<double> xTickValues(const RecordingCanvas& canvas)
{
    std::map<double, std::vector<double>> byLine;
    for (const Item* item : ofKind(canvas, Kind::Text)) {
        if (item->align == ReportAlign::Left && isNumber(item->text))
            byLine[item->at.y()].push_back(parseNumber(item->text));
    }
    std::vector<double> values;
    for (const auto& [y, line] : byLine) {
        if (line.size() > values.size())
            values = line;
    }
    return values;
}

bool isRoundStep(double step)
{
    // The 1e-9 keeps an exact power whose logarithm comes out a hair low from flooring one decade
    // down; for example, 1000 gives power 1000 and factor 1.
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (const double m : {1.0, 2.0, 5.0}) {
        // The looser 1e-6 allows for the step being a difference of two labels that were parsed
        // back from text.
        if (std::fabs(step / power - m) < 1e-6)
            return true;
    }
    return false;
}

// The values run in equal, round steps, each a whole multiple of the step.
void expectRoundTicks(std::vector<double> values, const char* axis)
{
    SCOPED_TRACE(axis);
    // Labels arrive in drawing order, so they are sorted before the gaps are measured.
    std::sort(values.begin(), values.end());
    // ASSERT rather than EXPECT, because values[1] is read next.
    ASSERT_GE(values.size(), 4u);
    EXPECT_LE(values.size(), 8u);
    const double step = values[1] - values[0];
    EXPECT_TRUE(isRoundStep(step)) << step;
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_NEAR(values[i] - values[i - 1], step, 1e-6 * step) << values[i];
    for (const double v : values)
        EXPECT_NEAR(v / step, std::round(v / step), 1e-6) << v;
}

// The lines of the curves: the axes, ticks, guides, segments and legend samples all run straight
// across or down; the sample curves never do.
std::vector<const Item*> slantedLines(const RecordingCanvas& canvas)
{
    std::vector<const Item*> result;
    for (const Item* line : ofKind(canvas, Kind::Line)) {
        // The 1e-6 tolerance lets a horizontal or vertical line whose ends differ by rounding
        // still count as straight.
        if (std::fabs(line->at.x() - line->to.x()) > 1e-6 && std::fabs(line->at.y() - line->to.y()) > 1e-6)
            result.push_back(line);
    }
    return result;
}

struct PlotCase
{
    const char* name;
    Plot plot;
    QRectF box;
};

void PrintTo(const PlotCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotDrawingOf : public ::testing::TestWithParam<PlotCase>
{
};

// Each sample plot is paired with a name by position, so the names must follow the order of
// samplePlots. Each plot is added once per box, and the name suffix in the instantiation tells the
// two apart.
std::vector<PlotCase> plotCases()
{
    std::vector<PlotCase> cases;
    const char* names[] = {"SurfaceTemperature", "YearlyCost", "TemperatureProfile", "LongTexts"};
    const std::vector<Plot> plots = test::samplePlots();
    for (std::size_t i = 0; i < plots.size(); ++i) {
        cases.push_back({names[i], plots[i], ReportBox});
        cases.push_back({names[i], plots[i], WindowBox});
    }
    return cases;
}

TEST_P(PlotDrawingOf, KeepsEverythingInsideTheBox)
{
    const RecordingCanvas canvas = drawn(GetParam().plot, GetParam().box);
    const QRectF box = GetParam().box;
    ASSERT_FALSE(canvas.isEmpty());
    for (const Item& item : canvas.items()) {
        switch (item.kind) {
        case Kind::Line:
            // A square cap reaches half the pen beyond the end.
            EXPECT_TRUE(
                box.adjusted(item.penWidth / 2, item.penWidth / 2, -item.penWidth / 2, -item.penWidth / 2)
                    .contains(item.at))
                << item.at.x() << ", " << item.at.y();
            EXPECT_TRUE(box.contains(item.to)) << item.to.x() << ", " << item.to.y();
            break;
        case Kind::Rect:
        case Kind::TextBlock:
            EXPECT_TRUE(box.contains(item.rect)) << item.text.toStdString();
            break;
        case Kind::Text:
            EXPECT_TRUE(box.contains(item.at)) << item.text.toStdString();
            // Not a hair's breadth left for a text that starts at the right edge.
            EXPECT_LT(item.at.x(), box.right() - (item.align == ReportAlign::Left ? 10 : 0))
                << item.text.toStdString();
            EXPECT_LT(item.at.y(), box.bottom() - 9) << item.text.toStdString();
            break;
        case Kind::Picture:
            // drawPlot is expected to draw no pictures.
            ADD_FAILURE() << "a picture";
            break;
        }
    }
}

TEST_P(PlotDrawingOf, ShowsEveryTextOnceInReadableFonts)
{
    const Plot& plot = GetParam().plot;
    const RecordingCanvas canvas = drawn(plot, GetParam().box);
    std::vector<QString> wanted = {plot.title, plot.xLabel, plot.yLabel};
    for (const Plot::Series& s : plot.series)
        wanted.push_back(s.label);
    for (const Plot::Guide& g : plot.guides)
        wanted.push_back(g.label);
    for (const Plot::Segment& s : plot.segments)
        wanted.push_back(s.label);
    for (const Plot::Marker& m : plot.markers)
        wanted.push_back(m.label);
    for (const QString& text : wanted) {
        // Empty labels are not drawn, so they are not counted.
        if (text.isEmpty())
            continue;
        const auto count = std::count_if(canvas.items().begin(), canvas.items().end(),
                                         [&](const Item& item) { return item.text == text; });
        // Exactly one: a label that is missing or drawn twice, for instance both in the legend and
        // on the curve, fails here.
        EXPECT_EQ(count, 1) << text.toStdString();
    }
    for (const Item& item : canvas.items()) {
        if (item.kind == Kind::Text || item.kind == Kind::TextBlock) {
            // 7 points at 96 per inch is 9.33 units; every text must be at least that size, with
            // 1e-9 left for rounding.
            EXPECT_GE(item.font.pageSize(), 7 * 96.0 / 72 - 1e-9) << item.text.toStdString();
            EXPECT_EQ(item.font.family, QStringLiteral("Arial"));
        }
    }
}

TEST_P(PlotDrawingOf, TicksAreRoundAndSpanEveryValue)
{
    const Plot& plot = GetParam().plot;
    const RecordingCanvas canvas = drawn(plot, GetParam().box);
    std::vector<double> xs = xTickValues(canvas);
    std::vector<double> ys = yTickValues(canvas);
    expectRoundTicks(xs, "x");
    expectRoundTicks(ys, "y");
    const auto xRange = std::minmax_element(xs.begin(), xs.end());
    const auto yRange = std::minmax_element(ys.begin(), ys.end());
    auto inside = [&](double x, double y) {
        EXPECT_LE(*xRange.first, x);
        EXPECT_GE(*xRange.second, x);
        EXPECT_LE(*yRange.first, y);
        EXPECT_GE(*yRange.second, y);
    };
    for (const Plot::Series& s : plot.series) {
        for (const Plot::Point& p : s.points)
            inside(p.x, p.y);
    }
    for (const Plot::Segment& s : plot.segments) {
        inside(s.from.x, s.from.y);
        inside(s.to.x, s.to.y);
    }
    for (const Plot::Marker& m : plot.markers)
        inside(m.at.x, m.at.y);
    // A guide is checked only on its own axis; the other coordinate is the smallest tick, which
    // always passes.
    for (const Plot::Guide& g : plot.guides) {
        if (g.direction == Plot::Guide::Direction::Horizontal)
            inside(*xRange.first, g.at);
        else
            inside(g.at, *yRange.first);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, PlotDrawingOf, ::testing::ValuesIn(plotCases()), [](const auto& info) {
    // The box decides the suffix, so each sample runs once on the page and once in the window.
    return std::string(info.param.name) + (info.param.box == ReportBox ? "OnThePage" : "InTheWindow");
});

// One series without a label, solid unless told otherwise, so no legend is drawn.
Plot onlySeries(std::vector<Plot::Point> points, Plot::Series::Style style = Plot::Series::Style::Solid)
{
    Plot plot;
    plot.series.push_back({QString(), std::move(points), style});
    return plot;
}

TEST(PlotDrawing, EmptyPlotDrawsNothing)
{
    Plot plot = test::temperatureProfilePlot();
    plot.series.clear();
    // With the series removed, the profile plot's other contents are not drawn either, and a
    // default Plot draws nothing.
    EXPECT_TRUE(drawn(plot).isEmpty());
    EXPECT_TRUE(drawn(Plot{}).isEmpty());
}

TEST(PlotDrawing, BoxTooSmallForTheAxesDrawsNothing)
{
    const Plot plot = test::yearlyCostPlot();
    // Too narrow, too flat, empty and a NaN width each leave the canvas empty rather than
    // squeezing the axes.
    for (const QRectF& box : {QRectF(0, 0, 60, 200), QRectF(0, 0, 300, 70), QRectF(), QRectF(0, 0, NaN, 100)})
        EXPECT_TRUE(drawn(plot, box).isEmpty()) << box.width() << " x " << box.height();
}

TEST(PlotDrawing, NotANumberIsLeftOutAndBreaksTheCurve)
{
    Plot plot = onlySeries({{0, 0}, {1, 1}, {NaN, 2}, {3, 3}, {4, Inf}, {5, 5}, {6, 6}, {7, -Inf}});
    plot.guides.push_back({Plot::Guide::Direction::Horizontal, NaN, u8text("Не число")});
    plot.guides.push_back({Plot::Guide::Direction::Vertical, Inf, u8text("Бесконечность")});
    plot.segments.push_back({{NaN, 1}, {2, 1}, u8text("Отрезок")});
    plot.markers.push_back({{2, NaN}, u8text("Метка")});
    const RecordingCanvas canvas = drawn(plot);

    // Two pieces are left of the curve, 0-1 and 5-6; 3 has no finite neighbour.
    const auto curve = slantedLines(canvas);
    ASSERT_EQ(curve.size(), 2u);
    // The second piece starts at x 5 and the first spans x 0 to 1, so the start gap in page units
    // must be five times the first piece's width; the gap is kept where the missing points were
    // and is not closed up.
    EXPECT_NEAR(curve[1]->at.x() - curve[0]->at.x(), (curve[0]->to.x() - curve[0]->at.x()) * 5, 1e-6);
    // The scale is that of the finite points alone: 0 to 6 on both axes.
    expectRoundTicks(xTickValues(canvas), "x");
    const std::vector<double> ys = yTickValues(canvas);
    // The finite y values run from 0 to 6, so a top tick above 10 would mean an infinite or
    // dropped value had widened the scale.
    EXPECT_LE(*std::max_element(ys.begin(), ys.end()), 10);
    for (const Item& item : canvas.items()) {
        EXPECT_FALSE(item.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            << item.text.toStdString();
        EXPECT_FALSE(item.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << item.text.toStdString();
        for (const double v : {item.at.x(), item.at.y(), item.to.x(), item.to.y(), item.rect.width()})
            EXPECT_TRUE(std::isfinite(v));
    }
    // A guide, segment or marker with any non-finite coordinate is dropped together with its
    // label.
    for (const char* label : {"Не число", "Бесконечность", "Отрезок", "Метка"}) {
        for (const Item& item : canvas.items())
            EXPECT_NE(item.text, u8text(label));
    }
}

TEST(PlotDrawing, OnlyNonFinitePointsStillDrawTheAxes)
{
    const RecordingCanvas canvas = drawn(onlySeries({{NaN, NaN}, {Inf, 1}}));
    // With no finite point left, the frame is still drawn, there is no curve, and the y axis falls
    // back to a round scale.
    EXPECT_EQ(ofKind(canvas, Kind::Rect).size(), 1u);
    EXPECT_TRUE(slantedLines(canvas).empty());
    expectRoundTicks(yTickValues(canvas), "y");
}

TEST(PlotDrawing, EqualValuesGetARangeAroundThem)
{
    const RecordingCanvas canvas = drawn(onlySeries({{50, 20}, {50, 20}}));
    // Both axes must have ticks below and above the single value, not a zero-width range.
    for (const auto& [values, value] : {std::pair{xTickValues(canvas), 50.0}, {yTickValues(canvas), 20.0}}) {
        expectRoundTicks(values, "equal");
        EXPECT_LT(*std::min_element(values.begin(), values.end()), value);
        EXPECT_GT(*std::max_element(values.begin(), values.end()), value);
    }
}

// The styles as a reader tells them apart: solid in one line per piece, dashes and dots broken,
// the dots shorter than the dashes, the solid curve the widest.
TEST(PlotDrawing, SeriesStylesDifferInPatternAndWidth)
{
    using Style = Plot::Series::Style;
    struct Drawn
    {
        std::size_t pieces = 0;
        double longest = 0;
        // Drawn length divided by the length of the two ideal straight lines through the curve's
        // ends and corner.
        double inked = 0; // share of the curve's length drawn
        // The width of the last slanted piece measured; each style is expected to use a single
        // width.
        double pen = 0;
    };
    auto measure = [](Style style) {
        // A symmetric peak, so on the page its corner lies halfway across, and it is the smallest
        // y because page y grows downward.
        const RecordingCanvas canvas = drawn(onlySeries({{0, 0}, {10, 10}, {20, 0}}, style));
        Drawn d;
        double length = 0;
        for (const Item* line : slantedLines(canvas)) {
            const double l = QLineF(line->at, line->to).length();
            ++d.pieces;
            d.longest = std::max(d.longest, l);
            length += l;
            d.pen = line->penWidth;
        }
        const auto all = slantedLines(canvas);
        const QPointF start = all.front()->at;
        const QPointF end = all.back()->to;
        // The curve's corner lies halfway between its ends and is its highest point.
        double top = std::numeric_limits<double>::infinity();
        for (const Item* line : all)
            top = std::min({top, line->at.y(), line->to.y()});
        // The full length is taken from the first piece's start and the last piece's end, so a
        // pattern that ends early does not lengthen the reference.
        const double full = QLineF(start, QPointF((start.x() + end.x()) / 2, top)).length() +
                            QLineF(QPointF((start.x() + end.x()) / 2, top), end).length();
        d.inked = length / full;
        return d;
    };
    const Drawn solid = measure(Style::Solid);
    const Drawn dashed = measure(Style::Dashed);
    const Drawn dotted = measure(Style::Dotted);
    // Solid draws one line for each of the two data segments and covers the full length.
    EXPECT_EQ(solid.pieces, 2u);
    EXPECT_NEAR(solid.inked, 1.0, 1e-6);
    EXPECT_GT(dashed.pieces, 10u);
    EXPECT_GT(dotted.pieces, dashed.pieces);
    EXPECT_LT(dashed.inked, 0.9);
    EXPECT_LT(dotted.inked, dashed.inked);
    EXPECT_LT(dotted.longest, dashed.longest);
    EXPECT_GT(solid.pen, dashed.pen);
    EXPECT_GT(solid.pen, dotted.pen);
}

TEST(PlotDrawing, LegendNamesTheLabelledSeriesOnly)
{
    Plot plot = test::yearlyCostPlot();
    plot.series[1].label.clear();
    const RecordingCanvas canvas = drawn(plot);
    // A sample line of each labelled series stands just left of its label, on its line.
    for (const Plot::Series* s : {&plot.series[0], &plot.series[2]}) {
        const auto label = std::find_if(canvas.items().begin(), canvas.items().end(),
                                        [&](const Item& item) { return item.text == s->label; });
        ASSERT_NE(label, canvas.items().end());
        const bool sample = std::any_of(canvas.items().begin(), canvas.items().end(), [&](const Item& item) {
            // The sample must be a horizontal line lying between the label's y and 12 below it,
            // and ending at most 10 units left of the label's x.
            return item.kind == Kind::Line && item.at.y() == item.to.y() && item.at.y() > label->at.y() &&
                   item.at.y() < label->at.y() + 12 && item.to.x() <= label->at.x() &&
                   item.to.x() > label->at.x() - 10;
        });
        EXPECT_TRUE(sample) << s->label.toStdString();
    }
    // No item on the canvas may carry this text.
    EXPECT_EQ(std::count_if(canvas.items().begin(), canvas.items().end(),
                            [&](const Item& item) { return item.text == u8text("Аннуитет"); }),
              0);
}

// Guides run across the whole axes, segments over their own x range only, markers sit on their
// point; the labels keep out of each other's way.
TEST(PlotDrawing, GuidesSegmentsAndMarkersWhereTheyBelong)
{
    const Plot plot = test::temperatureProfilePlot();
    const RecordingCanvas canvas = drawn(plot);
    const auto rects = ofKind(canvas, Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    // The single Rect is the frame of the axes, and all page positions below are measured from it.
    const QRectF area = rects[0]->rect;
    // x: 0 to 120 in the axes' width.
    const std::vector<double> xs = xTickValues(canvas);
    const double xLow = *std::min_element(xs.begin(), xs.end());
    const double xHigh = *std::max_element(xs.begin(), xs.end());
    // Linear mapping that assumes the first and last x ticks sit on the frame's left and right
    // edges; with ticks 0 to 120, x 60 lands at the middle of the frame.
    auto pageX = [&](double x) { return area.left() + (x - xLow) / (xHigh - xLow) * area.width(); };

    // At each of these x values a vertical line must reach from near the frame's top to near its
    // bottom.
    for (const double at : {0.0, 60.0, 110.0}) {
        // Both start inverted so that any matching line widens them; if no line is found they stay
        // inverted and the checks fail.
        double top = area.bottom();
        double bottom = area.top();
        for (const Item* line : ofKind(canvas, Kind::Line)) {
            if (std::fabs(line->at.x() - pageX(at)) < 1e-6 && std::fabs(line->to.x() - pageX(at)) < 1e-6) {
                top = std::min({top, line->at.y(), line->to.y()});
                bottom = std::max({bottom, line->at.y(), line->to.y()});
            }
        }
        // The dash and dot pattern may end a gap short of the frame.
        EXPECT_NEAR(top, area.top(), 6) << at;
        EXPECT_NEAR(bottom, area.bottom(), 6) << at;
    }
    // The first layer's limit from its wall to its boundary.
    double left = area.right();
    double right = area.left();
    double y = NaN;
    for (const Item* line : ofKind(canvas, Kind::Line)) {
        // A horizontal line more than 1 unit below the top, within the upper third of the frame
        // and inside it across is taken as the segment.
        if (line->at.y() == line->to.y() && line->at.y() > area.top() + 1 &&
            line->at.y() < area.top() + area.height() / 3 && line->at.x() >= area.left() &&
            line->to.x() <= area.right()) {
            left = std::min({left, line->at.x(), line->to.x()});
            right = std::max({right, line->at.x(), line->to.x()});
            y = line->at.y();
        }
    }
    EXPECT_NEAR(left, pageX(0), 1e-6);
    EXPECT_NEAR(right, pageX(60), 8);
    // The segment may stop up to 8 units short of x 60 because of its pattern, but never beyond
    // it.
    EXPECT_LT(right, pageX(60) + 1e-6);
    // A finite y shows that a segment line was found at all.
    EXPECT_TRUE(std::isfinite(y));
}

TEST(PlotDrawing, MarkerSitsOnItsPoint)
{
    Plot plot = onlySeries({{0, 0}, {100, 100}});
    plot.markers.push_back({{40, 40}, u8text("Выбрано")});
    const RecordingCanvas canvas = drawn(plot);
    const QRectF area = ofKind(canvas, Kind::Rect).front()->rect;
    const std::vector<double> xs = xTickValues(canvas);
    const std::vector<double> ys = yTickValues(canvas);
    // Dividing by the largest tick alone assumes the x ticks start at 0, which the series from 0
    // to 100 gives.
    const double x = area.left() + 40.0 / *std::max_element(xs.begin(), xs.end()) * area.width();
    const double y = area.bottom() -
                     (40.0 - *std::min_element(ys.begin(), ys.end())) /
                         (*std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end())) *
                         area.height();
    // The marker's lines close round the point, a few units from it.
    QRectF around;
    for (const Item* line : slantedLines(canvas)) {
        const QRectF piece = QRectF(line->at, line->to).normalized();
        // The curve's pieces are long, so only the marker's short slanted strokes fit under 10 by
        // 10; their union is the marker's outline.
        if (piece.width() < 10 && piece.height() < 10)
            around = around.isNull() ? piece : around.united(piece);
    }
    ASSERT_FALSE(around.isNull());
    EXPECT_NEAR(around.center().x(), x, 0.5);
    EXPECT_NEAR(around.center().y(), y, 0.5);
    // The marker is at least 4 and at most 16 units across: visible, but no larger than a symbol.
    EXPECT_GE(around.width(), 4);
    EXPECT_LE(around.width(), 16);
    // Its label is near it, not on it.
    const auto label = std::find_if(canvas.items().begin(), canvas.items().end(),
                                    [&](const Item& item) { return item.text == u8text("Выбрано"); });
    ASSERT_NE(label, canvas.items().end());
    EXPECT_LT(QLineF(label->at, QPointF(x, y)).length(), 80);
    // Four units a character is narrower than any face draws them.
    EXPECT_FALSE(QRectF(label->at, QSizeF(4 * label->text.size(), 9)).intersects(around));
}

TEST(PlotDrawing, CrowdedLabelsAreSetApart)
{
    // Three boundaries a few millimetres apart, each with a label wider than the gap.
    Plot plot = onlySeries({{0, 100}, {100, 20}});
    // The guides lie 2 units apart in data, much narrower on the page than the label is wide.
    for (const double at : {50.0, 52.0, 54.0})
        plot.guides.push_back({Plot::Guide::Direction::Vertical, at, u8text("Граница слоя")});
    const RecordingCanvas canvas = drawn(plot);
    std::vector<QPointF> corners;
    for (const Item& item : canvas.items()) {
        if (item.text == u8text("Граница слоя"))
            corners.push_back(item.at);
    }
    ASSERT_EQ(corners.size(), 3u);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            // Not on the same line unless far apart across.
            const bool apartDown = std::fabs(corners[i].y() - corners[j].y()) >= 10;
            const bool apartAcross = std::fabs(corners[i].x() - corners[j].x()) >= 60;
            EXPECT_TRUE(apartDown || apartAcross) << i << " " << j;
        }
    }
}

} // namespace
} // namespace tervo
