#include "report/ReportComposer.h"

#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/Session.h"
#include "model/Units.h"
#include "report/PlotDrawing.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace tervo {

namespace {

// The page's layout, in page units. The header box, the title block and the body are the same in
// both reports.
constexpr double FrameLeft = 38;
constexpr double FrameRight = 756;
constexpr double HeaderTop = 38;
constexpr double HeaderBottom = 185;
constexpr double TitleBlockBottom = 329;
constexpr double BodyBottom = 1057;
constexpr double FramePen = 2;
const QPointF LogoAt(300, 56);
// The logo's room: beside the version, above the product title (its top at 156) and inside the frame.
// The shipped logo (439 x 97) fills its height; a larger picture is drawn smaller.
constexpr double LogoRight = FrameRight - 10;
constexpr double LogoBottom = 153;
const QPointF CalculationFooterAt(651, 1064);
const QPointF Co2FooterAt(315, 1064);

// Rows of the calculation report: the first input row, the first result row and the step from one
// row to the next at the rows' size; the columns of descriptions, values (their right edge), units
// and the medium's name.
constexpr double InputRowsTop = 389;
constexpr double ResultRowsTop = 735;
constexpr double RowHeight = 25;
constexpr double DescriptionX = 43;
constexpr double ValueRightX = 558;
constexpr double UnitX = 578;
constexpr double MediumX = 638;
constexpr double MediumDrop = 2;
constexpr double RowFontSize = 14;
constexpr double MediumFontSize = 12;

// The headings of the body and where their rows start below them.
const QPointF ParametersAt(54, 353);
constexpr double ResultsTop = 699;
constexpr double HeadingX = 54;

// The diagram of the advanced kinds goes right of the results, as wide and as high as its axes and
// labels need, with the results in the column left of it.
constexpr double PlotLeft = 440;
constexpr QSizeF PlotSize(312, 264);
constexpr double PlotGap = 10;

// Texts below the rows, shared by both reports. The remarks start lower in the calculation report.
constexpr double ClosingTop = 889;
constexpr double CalculationRemarksDrop = 46;
constexpr double Co2RemarksDrop = 30;
constexpr double SalesContactDrop = 80;  // from the remarks heading
constexpr double SalesAddressDrop = 22;  // from the sales contact heading
constexpr double SalesAddressPitch = 20; // from one line of the address to the next
constexpr double DisclaimerDrop = 66;    // from the sales contact heading
constexpr double ClosingX = 58;
constexpr double ClosingSize = 11;
constexpr double DisclaimerSize = 9;
const QString LineBreakMarker = QStringLiteral("<CR>");

// The title block: the window's caption, then the project and the company beside their captions.
const QPointF CaptionAt(46, 209);
const QPointF ProjectAt(46, 249);
const QPointF CompanyAt(46, 281);
constexpr double TitleValueX = 142;

// Texts keep this far apart on a line and stay this far inside the frame.
constexpr double TextGap = 12;
constexpr double TextRight = FrameRight - 10;
// Between blocks that follow each other, when they have moved from their places.
constexpr double BlockGap = 6;
// A text that does not fit the page at its size is made smaller in these steps, never below the
// smallest size.
constexpr double SizeStep = 0.5;
constexpr double SmallestSize = 8;

// The CO2 report keeps the face its layout was drawn with.
const QString Co2Face = QStringLiteral("Arial");
constexpr double Co2DescriptionX = 43;
constexpr double Co2ValueX = 458;
constexpr double Co2UnitX = 538;
constexpr double Co2RowFontSize = 12;

QString productVersionText()
{
    return tx(txtProductName) + QStringLiteral(" 2.0");
}

// The texts of a page with their places, laid out before anything is drawn.
struct Placed
{
    QPointF at;
    QString text;
    ReportFont font;
    ReportAlign align = ReportAlign::Left;
};

class Placement
{
public:
    explicit Placement(const TextMetrics& metrics) : metrics(metrics) {}

    const TextMetrics& metrics;
    std::vector<Placed> texts;
    // Lines below this are left out when the page is cut to fit (see lines()).
    std::optional<double> cutBelow;

    // Empty texts are not placed at all: an empty field leaves its place blank.
    void add(const QPointF& at, const QString& text, const ReportFont& font,
             ReportAlign align = ReportAlign::Left)
    {
        if (!text.isEmpty())
            texts.push_back({at, text, font, align});
    }

    // lines one below the other from at, pitch apart; returns the bottom of the last. When the page is
    // cut, the lines that would end below the cut are left out and the last one kept says so.
    double lines(const QPointF& at, const QStringList& text, const ReportFont& font, double pitch,
                 double width, ReportAlign align = ReportAlign::Left)
    {
        const double height = metrics.lineHeight(font);
        double bottom = at.y();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QPointF lineAt(at.x(), at.y() + pitch * static_cast<double>(i));
            if (cutBelow && lineAt.y() + height > *cutBelow) {
                if (i > 0) {
                    Placed& last = texts.back();
                    last.text = metrics.elide(last.text + u' ' + text.mid(i).join(u' '), font, width);
                }
                break;
            }
            add(lineAt, text[i], font, align);
            bottom = lineAt.y() + height;
        }
        return bottom;
    }

    // One line at its size when it fits width, else as much smaller as it needs, else cut short.
    void fitted(const QPointF& at, const QString& text, ReportFont font, double width,
                ReportAlign align = ReportAlign::Left)
    {
        while (metrics.width(text, font) > width && font.size - SizeStep >= SmallestSize)
            font.size -= SizeStep;
        add(at, metrics.elide(text, font, width), font, align);
    }
};

// The columns of a list of rows.
struct Columns
{
    double left = DescriptionX;
    double right = TextRight;
    double valueRight = ValueRightX;
    double unitX = UnitX;
    double mediumX = MediumX;
};

// The fonts of the rows and the room each row takes, all at the rows' size.
struct RowStyle
{
    ReportFont font;
    ReportFont medium;
    double pitch = RowHeight;
    double mediumDrop = MediumDrop;
    // A long value (a list, a check's verdict) takes at most this many lines; 0: as many as it needs.
    int valueLines = 0;
};

// One row of the report's tables; empty cells stay blank.
struct ReportRow
{
    QString description;
    QString value;
    QString unit;
    QString medium; // drawn in brackets in the medium column
};

// An entry of a list: a row, an empty row, or a table of values under one description (the freezing
// times of the standard thicknesses), which may take two columns.
struct Entry
{
    enum class Kind
    {
        Row,
        Blank,
        Table
    };
    Kind kind = Kind::Row;
    ReportRow row; // for a table its description and unit
    QStringList items;
};

// Places row with its top at y; returns how far the next row starts below y. A row is one line high
// unless a text does not fit beside the others: then the value goes below its description, and a
// description, value, unit or medium name too long for its column goes on over more lines.
double placeRow(Placement& page, double y, const ReportRow& row, const Columns& columns,
                const RowStyle& style)
{
    const TextMetrics& metrics = page.metrics;
    const ReportFont& font = style.font;
    const double lineHeight = metrics.lineHeight(font);
    const bool medium = !row.medium.isEmpty();
    // What a text that starts at the left may reach when the unit, or else the medium, is on its line.
    const double nextColumn = !row.unit.isEmpty() ? columns.unitX
                              : medium            ? columns.mediumX
                                                  : columns.right + TextGap;
    // A unit too wide for the room before the medium's name keeps its line, and the name goes below it.
    const bool mediumBesideUnit =
        medium && metrics.width(row.unit, font) <= columns.mediumX - TextGap - columns.unitX;
    const double unitWidth = (mediumBesideUnit ? columns.mediumX - TextGap : columns.right) - columns.unitX;

    QStringList description;
    QStringList value;
    int valueStart = 0;
    if (row.value.isEmpty()) {
        description = metrics.wrap(row.description, font, nextColumn - TextGap - columns.left);
    } else {
        const double descriptionWidth =
            row.description.isEmpty() ? 0 : metrics.width(row.description, font) + TextGap;
        if (columns.left + descriptionWidth + metrics.width(row.value, font) <= columns.valueRight) {
            if (!row.description.isEmpty())
                description.append(row.description);
            value.append(row.value);
        } else {
            // The unit moves down with the value, so the description may use its column.
            const double alone = (medium ? columns.mediumX - TextGap : columns.right) - columns.left;
            description = metrics.wrap(row.description, font, alone);
            value = metrics.wrap(row.value, font, columns.valueRight - columns.left);
            valueStart = static_cast<int>(description.size());
            if (style.valueLines > 0 && value.size() > style.valueLines) {
                const QString rest = value.mid(style.valueLines - 1).join(u' ');
                value = value.mid(0, style.valueLines - 1);
                value.append(metrics.elide(rest, font, columns.valueRight - columns.left));
            }
        }
    }
    const QStringList unit = metrics.wrap(row.unit, font, unitWidth);

    page.lines(QPointF(columns.left, y), description, font, lineHeight, nextColumn - columns.left);
    page.lines(QPointF(columns.valueRight, y + lineHeight * valueStart), value, font, lineHeight,
               columns.valueRight - columns.left, ReportAlign::Right);
    page.lines(QPointF(columns.unitX, y + lineHeight * valueStart), unit, font, lineHeight, unitWidth);
    const qsizetype lines =
        std::max({qsizetype(1), description.size(), valueStart + value.size(), valueStart + unit.size()});
    double bottom = y + lineHeight * static_cast<double>(lines);
    if (medium) {
        // The medium's name in its column beside the row; a name with a word too long for that column
        // goes below the row's lines, from the unit's column or else from the row's left.
        const QString name = u'(' + row.medium + u')';
        const ReportFont& mediumFont = style.medium;
        const double mediumHeight = metrics.lineHeight(mediumFont);
        const auto fits = [&](double x) {
            for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
                if (metrics.width(word, mediumFont) > columns.right - x)
                    return false;
            }
            return true;
        };
        double x = columns.mediumX;
        double top = mediumBesideUnit || row.unit.isEmpty()
                         ? y + style.mediumDrop
                         : y + lineHeight * static_cast<double>(valueStart + unit.size());
        if (!fits(x)) {
            x = fits(columns.unitX) ? columns.unitX : columns.left;
            top = bottom;
        }
        bottom =
            std::max(bottom, page.lines(QPointF(x, top), metrics.wrap(name, mediumFont, columns.right - x),
                                        mediumFont, mediumHeight, columns.right - x));
    }
    // A row of one line is one step high; each further line adds its own height.
    return bottom - y + style.pitch - lineHeight;
}

// Places the entries from y on; returns the bottom of the last row that holds anything, or nothing
// when a table does not fit two columns.
std::optional<double> placeEntries(Placement& page, double y, const std::vector<Entry>& entries,
                                   const Columns& columns, const RowStyle& style, bool twoColumns)
{
    const double lineHeight = page.metrics.lineHeight(style.font);
    double bottom = y;
    for (const Entry& entry : entries) {
        switch (entry.kind) {
        case Entry::Kind::Blank:
            y += style.pitch;
            continue;
        case Entry::Kind::Row:
            y += placeRow(page, y, entry.row, columns, style);
            break;
        case Entry::Kind::Table:
            if (!twoColumns || entry.items.size() < 2) {
                // Every item on a row of its own, the first beside the description.
                for (qsizetype i = 0; i < entry.items.size(); ++i) {
                    const QString description = i == 0 ? entry.row.description : QString();
                    y += placeRow(page, y, {description, entry.items[i], entry.row.unit, {}}, columns, style);
                }
                if (entry.items.isEmpty()) {
                    // No table: the description alone, and nothing to set apart.
                    y += placeRow(page, y, {entry.row.description, {}, {}, {}}, columns, style);
                    bottom = y - style.pitch + lineHeight;
                    continue;
                }
            } else {
                y += placeRow(page, y, {entry.row.description, {}, {}, {}}, columns, style);
                // The items down the left column, then down the right one, each column with its unit.
                const qsizetype half = (entry.items.size() + 1) / 2;
                const double stride = (columns.valueRight - columns.left) / 2;
                Columns left = columns;
                left.valueRight -= stride;
                left.unitX -= stride;
                for (qsizetype i = 0; i < half; ++i) {
                    const QString& first = entry.items[i];
                    const QString second = i + half < entry.items.size() ? entry.items[i + half] : QString();
                    const double firstWidth = page.metrics.width(first, style.font);
                    const double unitEnd = left.unitX + page.metrics.width(entry.row.unit, style.font);
                    const double secondLeft = columns.valueRight - page.metrics.width(second, style.font);
                    if (left.valueRight - firstWidth < columns.left || unitEnd + TextGap > secondLeft)
                        return std::nullopt;
                    page.add(QPointF(left.valueRight, y), first, style.font, ReportAlign::Right);
                    page.add(QPointF(left.unitX, y), entry.row.unit, style.font);
                    if (!second.isEmpty()) {
                        page.add(QPointF(columns.valueRight, y), second, style.font, ReportAlign::Right);
                        page.add(QPointF(columns.unitX, y), entry.row.unit, style.font);
                    }
                    y += style.pitch;
                }
            }
            // One empty row sets the table apart from whatever follows.
            bottom = y - style.pitch + lineHeight;
            y += style.pitch;
            continue;
        }
        bottom = y - style.pitch + lineHeight;
    }
    return bottom;
}

// The remarks, the sales contact and the disclaimer at the foot of both reports.
struct ClosingTexts
{
    QString face;
    QString remarks;
    QString address;
    QString disclaimer;
    double remarksDrop = CalculationRemarksDrop;
    // The size of the remarks and the address; the disclaimer is no larger than its own size.
    double size = ClosingSize;
};

// Places the closing texts with the remarks heading at top; returns the bottom of the last. Texts
// that start beside the diagram keep left of it. compact closes the gaps the layout leaves between
// the blocks.
double placeClosing(Placement& page, double top, const ClosingTexts& closing, bool compact,
                    const std::optional<QRectF>& plot)
{
    const TextMetrics& metrics = page.metrics;
    const ReportFont heading = ReportFont::points(closing.face, 11, true);
    const ReportFont regular = ReportFont::points(closing.face, closing.size);
    const ReportFont small = ReportFont::points(closing.face, std::min(DisclaimerSize, closing.size));
    const double headingHeight = metrics.lineHeight(heading);
    const double regularHeight = metrics.lineHeight(regular);
    // A block that starts beside the diagram keeps left of it, unless it ends higher when it starts
    // below the diagram at the frame's width. Returns the block's bottom.
    auto block = [&](double y, const std::function<QStringList(double)>& lines, const ReportFont& font,
                     double pitch) {
        const double height = metrics.lineHeight(font);
        const auto bottomOf = [&](double top, const QStringList& text) {
            return top + pitch * static_cast<double>(std::max<qsizetype>(text.size(), 1) - 1) + height;
        };
        const double full = TextRight - ClosingX;
        if (plot && y < plot->bottom() + TextGap) {
            const double narrow = plot->left() - PlotGap - ClosingX;
            const QStringList beside = lines(narrow);
            const double below = plot->bottom() + TextGap;
            const QStringList under = lines(full);
            if (bottomOf(below, under) >= bottomOf(y, beside))
                return page.lines(QPointF(ClosingX, y), beside, font, pitch, narrow);
            return page.lines(QPointF(ClosingX, below), under, font, pitch, full);
        }
        return page.lines(QPointF(ClosingX, y), lines(full), font, pitch, full);
    };

    page.add(QPointF(HeadingX, top), tx(txtRemarks), heading);
    double after = top + headingHeight;
    if (!closing.remarks.isEmpty()) {
        const double y = top + (compact ? headingHeight + BlockGap : closing.remarksDrop);
        after = block(
            y,
            [&](double width) {
                QStringList lines = metrics.wrap(closing.remarks, regular, width);
                // On a page cut to fit, the remark gives up its room first: the address and the
                // disclaimer are the maker's and must stay whole.
                if (page.cutBelow && lines.size() > 1)
                    lines = QStringList{metrics.elide(closing.remarks, regular, width)};
                return lines;
            },
            regular, regularHeight);
    }

    const double sales = compact ? after + BlockGap : std::max(top + SalesContactDrop, after + BlockGap);
    page.add(QPointF(HeadingX, sales), tx(txtSalesContact), heading);
    after = sales + headingHeight;
    // The address is split at its first marker; further markers are part of the second line's text.
    const QString& address = closing.address;
    if (!address.isEmpty()) {
        const double y = compact ? sales + headingHeight + BlockGap : sales + SalesAddressDrop;
        const double pitch = std::max(SalesAddressPitch, regularHeight);
        const qsizetype marker = address.indexOf(LineBreakMarker);
        after = block(
            y,
            [&](double width) {
                QStringList lines = metrics.wrap(marker < 0 ? address : address.left(marker), regular, width);
                if (marker >= 0) {
                    // A marker at the start leaves the first line blank.
                    if (lines.isEmpty())
                        lines.append(QString());
                    lines.append(metrics.wrap(address.mid(marker + LineBreakMarker.size()), regular, width));
                }
                return lines;
            },
            regular, pitch);
    }

    if (closing.disclaimer.isEmpty())
        return after;
    const double y = compact ? after + BlockGap : std::max(sales + DisclaimerDrop, after + BlockGap);
    return block(
        y, [&](double width) { return metrics.wrap(closing.disclaimer, small, width); }, small,
        metrics.lineHeight(small));
}

// Places the closing texts as near their places as the blocks above leave room for, no higher than
// earliest, and ending inside the body; moves them up when they would run below it. Returns whether
// they fit.
bool placeClosingBetween(Placement& page, double earliest, const ClosingTexts& closing, bool compact,
                         const std::optional<QRectF>& plot)
{
    const std::size_t mark = page.texts.size();
    const double limit = BodyBottom - 1;
    double top = std::max(ClosingTop, earliest);
    double bottom = placeClosing(page, top, closing, compact, plot);
    if (bottom <= limit)
        return true;
    if (top > earliest && !page.cutBelow) {
        page.texts.resize(mark);
        top = std::max(earliest, top - (bottom - limit));
        bottom = placeClosing(page, top, closing, compact, plot);
    }
    return bottom <= limit || page.cutBelow.has_value();
}

// What a calculation report lays out in its body.
struct Body
{
    std::vector<Entry> inputs;
    std::vector<Entry> results;
    bool diagram = false;
    ClosingTexts closing;
};

// One way of laying the body out, from the most faithful to the layout on: rows at their size or
// smaller, tables in one column or two, the blocks at their places or closed up.
struct Attempt
{
    double rowSize = RowFontSize;
    bool twoColumns = false;
    bool compact = false;
    bool last = false; // nothing smaller is left: long values and closing texts are cut to fit
    double closingSize = ClosingSize;
};

struct BodyLayout
{
    std::vector<Placed> texts;
    std::optional<QRectF> plot;
};

RowStyle rowStyle(const QString& face, double size, bool last)
{
    const double scale = size / RowFontSize;
    RowStyle style;
    style.font = ReportFont::points(face, size);
    style.medium = ReportFont::points(face, std::max(SmallestSize, MediumFontSize * scale));
    style.pitch = RowHeight * scale;
    style.mediumDrop = MediumDrop * scale;
    style.valueLines = last ? 2 : 0;
    return style;
}

std::optional<BodyLayout> layOutBody(const TextMetrics& metrics, const Body& body, const QString& face,
                                     const Attempt& attempt)
{
    Placement page(metrics);
    if (attempt.last)
        page.cutBelow = BodyBottom - 1;
    const ReportFont heading = ReportFont::points(face, 11, true);
    const double headingHeight = metrics.lineHeight(heading);
    RowStyle style = rowStyle(face, attempt.rowSize, attempt.last);
    style.pitch = std::max(style.pitch, metrics.lineHeight(style.font));
    const double rowsDrop = attempt.compact ? headingHeight + BlockGap : InputRowsTop - ParametersAt.y();

    page.add(ParametersAt, tx(txtParameters), heading);
    const std::optional<double> inputsEnd =
        placeEntries(page, ParametersAt.y() + rowsDrop, body.inputs, Columns{}, style, attempt.twoColumns);
    if (!inputsEnd)
        return std::nullopt;

    const double resultsTop =
        attempt.compact ? *inputsEnd + BlockGap : std::max(ResultsTop, *inputsEnd + BlockGap);
    page.add(QPointF(HeadingX, resultsTop), tx(txtResults), heading);
    BodyLayout layout;
    Columns columns;
    if (body.diagram) {
        layout.plot = QRectF(QPointF(PlotLeft, resultsTop), PlotSize);
        if (layout.plot->bottom() > BodyBottom - 1 && !attempt.last)
            return std::nullopt;
        // The results keep left of the diagram, their units as far right as the widest allows.
        columns.right = PlotLeft - PlotGap;
        double widestUnit = 0;
        for (const Entry& entry : body.results)
            widestUnit = std::max(widestUnit, metrics.width(entry.row.unit, style.font));
        columns.unitX = std::min(UnitX, columns.right - widestUnit);
        columns.valueRight = columns.unitX - (UnitX - ValueRightX);
        columns.mediumX = columns.right;
    }
    const std::optional<double> resultsEnd =
        placeEntries(page,
                     resultsTop + (ResultRowsTop - ResultsTop) * (attempt.compact ? 0 : 1) +
                         (attempt.compact ? headingHeight + BlockGap : 0),
                     body.results, columns, style, attempt.twoColumns);
    if (!resultsEnd)
        return std::nullopt;
    if (*resultsEnd > BodyBottom - 1 && !attempt.last)
        return std::nullopt;

    ClosingTexts closing = body.closing;
    closing.size = attempt.closingSize;
    if (!placeClosingBetween(page, *resultsEnd + BlockGap, closing, attempt.compact, layout.plot))
        return std::nullopt;
    layout.texts = std::move(page.texts);
    return layout;
}

// The attempts in the order they are tried: the rows at their size in the layout's places, a table
// in two columns, the blocks closed up, then the rows smaller step by step down to the smallest size,
// then the remarks and the address too, and last everything that still does not fit cut short.
std::vector<Attempt> attempts()
{
    std::vector<Attempt> list = {
        {RowFontSize, false, false}, {RowFontSize, true, false}, {RowFontSize, true, true}};
    for (double size = RowFontSize - SizeStep; size >= SmallestSize; size -= SizeStep)
        list.push_back({size, true, true});
    for (double size = ClosingSize - SizeStep; size >= SmallestSize; size -= SizeStep)
        list.push_back({SmallestSize, true, true, false, size});
    list.push_back({SmallestSize, true, true, true, SmallestSize});
    return list;
}

void draw(ReportCanvas& canvas, const std::vector<Placed>& texts)
{
    for (const Placed& placed : texts)
        canvas.drawText(placed.at, placed.text, placed.font, placed.align);
}

// The title block is the same in both reports: the calculation window's caption while it exists, then
// the project and the company beside their captions. A long project or company name goes on over a
// second line, and the company moves down; only when the two do not fit the block are they made
// smaller.
void placeTitleBlock(Placement& page, const CalculationWindow* form, const ReportTexts& texts,
                     const QString& face)
{
    const TextMetrics& metrics = page.metrics;
    const ReportFont font = ReportFont::points(face, 12, true);
    if (form)
        page.fitted(CaptionAt, form->caption(), font, TextRight - CaptionAt.x());
    const double projectX =
        std::max(TitleValueX, ProjectAt.x() + metrics.width(tx(txtProject), font) + TextGap);
    const double companyX =
        std::max(TitleValueX, CompanyAt.x() + metrics.width(tx(txtCompany), font) + TextGap);
    const double limit = TitleBlockBottom - FramePen;
    for (ReportFont value = font;; value.size -= SizeStep) {
        const bool last = value.size - SizeStep < SmallestSize;
        Placement block(metrics);
        if (last)
            block.cutBelow = limit;
        const double lineHeight = metrics.lineHeight(value);
        const QStringList project = metrics.wrap(texts.project, value, TextRight - projectX);
        const double projectBottom =
            block.lines(QPointF(projectX, ProjectAt.y()), project, value, lineHeight, TextRight - projectX);
        // The company keeps the distance the layout gives it from a project of one line.
        const double companyY =
            project.size() > 1
                ? std::max(CompanyAt.y(), projectBottom + (CompanyAt.y() - ProjectAt.y()) - lineHeight)
                : CompanyAt.y();
        const QStringList company = metrics.wrap(texts.company, value, TextRight - companyX);
        const double bottom =
            block.lines(QPointF(companyX, companyY), company, value, lineHeight, TextRight - companyX);
        if (bottom <= limit || last) {
            page.add(ProjectAt, tx(txtProject), font);
            page.add(QPointF(CompanyAt.x(), companyY), tx(txtCompany), font);
            page.texts.insert(page.texts.end(), block.texts.begin(), block.texts.end());
            return;
        }
    }
}

// The input rows of form, and the cladding row after them.
std::vector<Entry> inputEntries(const Session& session, const CalculationWindow& form)
{
    std::vector<Entry> entries;
    for (const auto& item : form.inputLines) {
        const ParameterLine& line = *item;
        Entry entry;
        if (line.hasEdit()) {
            entry.row = {line.labelText(), line.editText(), line.hasUnit() ? line.unitText() : QString(),
                         line.hasMediumBox() ? line.mediumText() : QString()};
            // The flow line has no unit of its own: the chosen flow unit stands in its place.
            if (line.hasFlowRateBox())
                entry.row.unit = line.flowRateText();
        } else if (line.hasMaterialBox()) {
            if (line.materialText() != tx(txtConductivity)) {
                entry.row = {line.labelText(), line.materialText(), {}, {}};
            } else {
                const UnitChoice units = session.units();
                const QString value =
                    line.materialText() + u' ' +
                    formatNumber(shownPattern(Quantity::Conductivity, "#0.00", units),
                                 toShown(Quantity::Conductivity, session.values.UserConductivity, units));
                entry.row = {line.labelText(),
                             value,
                             unitText(Quantity::Conductivity, txtUnitConductivity, units),
                             {}};
            }
        } else {
            entry.kind = Entry::Kind::Blank;
        }
        entries.push_back(std::move(entry));
    }

    // The cladding chosen in the surface coefficient dialog is part of what the h above stands for.
    const int cladding = session.CladdingChoice;
    if (session.SurfaceCoeffFromDialog && cladding >= 0) {
        const QStringList& names = session.config.CladdingNames;
        if (cladding >= names.size())
            throw listIndexOutOfBounds(cladding);
        Entry entry;
        entry.row = {tx(txtCladdingType), names.at(cladding), {}, {}};
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Entry> resultEntries(const CalculationWindow& form)
{
    const CalcType kind = form.kind();
    std::vector<Entry> entries;
    for (const auto& item : form.resultLines) {
        const ParameterLine& line = *item;
        const bool alternatives = line.hasAlternatives();
        Entry entry;
        if (alternatives && (kind == ctHeatLossPipe || kind == ctHeatLossSheet)) {
            // The heat-loss kinds offer their alternative thicknesses only on screen.
            entry.kind = Entry::Kind::Blank;
        } else if (alternatives && kind == ctFreezePipe) {
            entry.kind = Entry::Kind::Table;
            entry.row = {line.labelText(), {}, line.unitText(), {}};
            entry.items = line.alternatives();
        } else {
            entry.row = {line.labelText(),
                         line.hasEdit() ? line.editText() : QString(),
                         line.hasUnit() && !alternatives ? line.unitText() : QString(),
                         {}};
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

QString ReportDocument::proposedFileName() const
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString name = title.trimmed();
    const QString projectName = project.trimmed();
    if (!projectName.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" - ")) + projectName;
    name.replace(spaces, QStringLiteral(" "));
    name.replace(forbidden, QStringLiteral("_"));
    // File systems take names of up to 255 bytes: a long project name is cut short rather than let the
    // save fail. Every character takes at least one byte, so the cut starts at that many characters.
    constexpr qsizetype MaxNameBytes = 255 - 4; // room for ".pdf"
    if (name.size() > MaxNameBytes)
        name.truncate(MaxNameBytes);
    while (name.toUtf8().size() > MaxNameBytes)
        name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    while (name.endsWith(u' '))
        name.chop(1);
    // A name made of dots alone would name a folder.
    if (name.isEmpty() || name.count(u'.') == name.size())
        name = QStringLiteral("report");
    return name + QStringLiteral(".pdf");
}

ReportComposer::ReportComposer(const Session& session, ReportTexts texts, const TextMetrics& metrics)
    : logoFile(logoFileFor(session.config)), m_session(session), m_texts(std::move(texts)), m_metrics(metrics)
{
}

QString ReportComposer::footerText()
{
    return QString(QChar(0x00A9)) + u' ' + tx(txtProductName);
}

QRectF ReportComposer::plotBox()
{
    return QRectF(QPointF(PlotLeft, ResultsTop), PlotSize);
}

QString ReportComposer::logoFileFor(const Configuration& config)
{
    if (config.ConfigFile.isEmpty())
        return {};
    return DataLocation{QFileInfo(config.ConfigFile).absolutePath(), {}}.logoFile(language());
}

ReportPicture ReportComposer::fittedLogo(ReportPicture logo)
{
    // In its proportions, and rounded down, so that it stays inside.
    const double scale = std::min(
        {1.0, (LogoRight - LogoAt.x()) / logo.size.width(), (LogoBottom - LogoAt.y()) / logo.size.height()});
    logo.size = QSize(static_cast<int>(std::floor(logo.size.width() * scale)),
                      static_cast<int>(std::floor(logo.size.height() * scale)));
    return logo;
}

void ReportComposer::drawFrame(ReportCanvas& canvas, const QPointF& footerAt) const
{
    // The logo file is the usual reason for a failure here. Without it the page is still useful, so
    // the rest of the frame's steps are dropped and the texts follow.
    try {
        canvas.drawRect(QRectF(QPointF(FrameLeft, HeaderTop), QPointF(FrameRight, HeaderBottom)), FramePen);
        canvas.drawLine(QPointF(FrameLeft, TitleBlockBottom), QPointF(FrameRight, TitleBlockBottom),
                        FramePen);
        canvas.drawLine(QPointF(FrameLeft, BodyBottom), QPointF(FrameRight, BodyBottom), FramePen);
        canvas.drawPicture(LogoAt, fittedLogo(ReportPicture::load(logoFile)));
        canvas.drawText(footerAt, footerText(), ReportFont::initial());
    } catch (const std::exception&) {
    }
}

std::optional<QRectF> ReportComposer::composeCalculationReport(ReportCanvas& canvas,
                                                               const CalculationWindow* form) const
{
    const QString& face = m_session.config.FontName;
    Placement page(m_metrics);
    page.fitted(QPointF(48, 94), productVersionText(), ReportFont::points(face, 24, true),
                LogoAt.x() - TextGap - 48);
    page.fitted(QPointF(46, 156), tx(txtProductTitle), ReportFont::points(face, 12, true), TextRight - 46);
    page.fitted(QPointF(60, 1064), tx(txtBasedOnStandard), ReportFont::points(face, 10),
                CalculationFooterAt.x() - TextGap - 60);
    placeTitleBlock(page, form, m_texts, face);

    Body body;
    body.closing = {face, m_texts.remarks, m_session.config.SalesAddress, m_session.config.Disclaimer,
                    CalculationRemarksDrop};
    const Plot plot = form ? form->plot() : Plot{};
    if (form) {
        body.inputs = inputEntries(m_session, *form);
        body.results = resultEntries(*form);
        body.diagram = form->layout().plotted || !plot.isEmpty();
    }
    std::optional<BodyLayout> layout;
    for (const Attempt& attempt : attempts()) {
        layout = layOutBody(m_metrics, body, face, attempt);
        if (layout)
            break;
    }

    canvas.beginDocument();
    drawFrame(canvas, CalculationFooterAt);
    // The diagram goes first, so that the canvas's fitting of right-aligned values to their neighbours
    // on the line sees only the rows' own texts.
    if (layout && layout->plot && !plot.isEmpty())
        drawPlot(canvas, *layout->plot, plot, face);
    draw(canvas, page.texts);
    if (layout)
        draw(canvas, layout->texts);
    canvas.endDocument();
    return layout ? layout->plot : std::nullopt;
}

void ReportComposer::composeCo2Report(ReportCanvas& canvas, const CalculationWindow* form) const
{
    const Co2Dialog& co2 = m_session.co2;
    const ReportFont bold11 = ReportFont::points(Co2Face, 11, true);
    const ReportFont rowFont = ReportFont::points(Co2Face, Co2RowFontSize);

    Placement page(m_metrics);
    page.fitted(QPointF(48, 94), productVersionText(), ReportFont::points(Co2Face, 24, true),
                LogoAt.x() - TextGap - 48);
    page.fitted(QPointF(104, 148), tx(txtCo2Info), ReportFont::points(Co2Face, 14, true), TextRight - 104);
    placeTitleBlock(page, form, m_texts, Co2Face);
    page.add(QPointF(68, 353), tx(txtParameters), bold11);
    page.add(QPointF(68, 547), tx(txtResults), bold11);

    // Each field with its label and unit as the dialog shows them, in the units of its fields.
    struct Co2Row
    {
        double y;
        NumericEdit Co2Dialog::*field;
    };
    const Co2Row rows[] = {
        {401, &Co2Dialog::heatingDaysEdit},   {433, &Co2Dialog::operatingHoursEdit},
        {465, &Co2Dialog::oilPriceEdit},      {497, &Co2Dialog::efficiencyEdit},
        {617, &Co2Dialog::insulatedLossEdit}, {649, &Co2Dialog::bareLossEdit},
        {681, &Co2Dialog::savingEdit},        {713, &Co2Dialog::oilSavedEdit},
        {745, &Co2Dialog::moneySavedEdit},    {777, &Co2Dialog::co2SavedEdit},
    };
    double rowsEnd = 0;
    for (const Co2Row& co2Row : rows) {
        page.fitted(QPointF(Co2DescriptionX, co2Row.y), co2.label(co2Row.field), rowFont,
                    Co2ValueX - TextGap - Co2DescriptionX);
        page.fitted(QPointF(Co2ValueX, co2Row.y), (co2.*co2Row.field).text(), rowFont,
                    Co2UnitX - TextGap - Co2ValueX);
        page.fitted(QPointF(Co2UnitX, co2Row.y), co2.unit(co2Row.field), rowFont, TextRight - Co2UnitX);
        rowsEnd = co2Row.y + m_metrics.lineHeight(rowFont);
    }
    const ClosingTexts closing{Co2Face, m_texts.remarks, m_session.config.SalesAddress,
                               m_session.config.Disclaimer, Co2RemarksDrop};
    if (!placeClosingBetween(page, rowsEnd + BlockGap, closing, false, std::nullopt) &&
        !placeClosingBetween(page, rowsEnd + BlockGap, closing, true, std::nullopt)) {
        page.cutBelow = BodyBottom - 1;
        placeClosingBetween(page, rowsEnd + BlockGap, closing, true, std::nullopt);
    }

    canvas.beginDocument();
    drawFrame(canvas, Co2FooterAt);
    draw(canvas, page.texts);
    canvas.endDocument();
}

} // namespace tervo
