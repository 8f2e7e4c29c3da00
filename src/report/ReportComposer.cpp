#include "report/ReportComposer.h"

#include "config/Configuration.h"
#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/Session.h"
#include "report/PlotDrawing.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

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
const QPointF CalculationFooterAt(651, 1064);
const QPointF Co2FooterAt(315, 1064);

// Rows of the calculation report.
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

// The kinds that draw a diagram list up to 21 inputs and 9 results, more than those rows hold, and
// share the page with the diagram. Their rows are fitted into the same areas, closer and smaller
// where they must be, and the results keep to the left, so that the diagram has the right side
// beside them and beside the remarks. The other kinds keep the page they have always printed.
constexpr double FittedInputRowsBottom = 695;
constexpr double FittedResultRowsBottom = 885;
constexpr double FittedResultRowHeight = 18;
constexpr double FittedValueRightX = 336;
constexpr double FittedUnitX = 344;
const QRectF PlotBox(QPointF(440, 699), QPointF(752, 963));
constexpr double PlotGap = 10;

// Texts below the rows, shared by both reports.
const QPointF SalesContactAt(54, 969);
const QPointF SalesAddressAt(58, 991);
constexpr double SalesAddressSecondLine = 20;
const QPointF DisclaimerAt(58, 1035);
const QPointF RemarksLabelAt(54, 889);
constexpr double TextRight = FrameRight - 10;
const QString LineBreakMarker = QStringLiteral("<CR>");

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

// Empty texts are not drawn at all: an empty field leaves its place blank.
void text(ReportCanvas& canvas, const QPointF& at, const QString& value, const ReportFont& font,
          ReportAlign align = ReportAlign::Left)
{
    if (!value.isEmpty())
        canvas.drawText(at, value, font, align);
}

// Where the rows of one list go.
struct RowLayout
{
    double top = 0;
    double height = RowHeight;
    double fontSize = RowFontSize;
    double mediumFontSize = MediumFontSize;
    double valueRightX = ValueRightX;
    double unitX = UnitX;

    double y(int row) const { return top + height * row; }
};

RowLayout classicRows(double top)
{
    return {top};
}

// count rows between top and bottom, each at most tallest high; the fonts shrink with the rows.
RowLayout fittedRows(double top, double bottom, int count, double tallest, double valueRightX, double unitX)
{
    const double height = count > 0 ? std::min(tallest, (bottom - top) / count) : tallest;
    const double scale = height / RowHeight;
    return {top, height, RowFontSize * scale, MediumFontSize * scale, valueRightX, unitX};
}

// One row of the report's tables; empty cells stay blank.
struct ReportRow
{
    QString description;
    QString value;
    QString unit;
};

void row(ReportCanvas& canvas, const RowLayout& rows, double y, const ReportRow& cells,
         const ReportFont& font)
{
    text(canvas, QPointF(DescriptionX, y), cells.description, font);
    text(canvas, QPointF(rows.valueRightX, y), cells.value, font, ReportAlign::Right);
    text(canvas, QPointF(rows.unitX, y), cells.unit, font);
}

// A block of text from at to right, no lower than bottom.
QRectF block(const QPointF& at, double bottom, double right = TextRight)
{
    return QRectF(at, QPointF(right, bottom));
}

// The title block is the same in both reports: the calculation window's caption while it exists, then
// the project and the company with their captions.
void drawTitleBlock(ReportCanvas& canvas, const CalculationWindow* form, const ReportTexts& texts,
                    const ReportFont& font)
{
    if (form)
        text(canvas, QPointF(46, 209), form->caption(), font);
    text(canvas, QPointF(46, 249), tx(txtProject), font);
    text(canvas, QPointF(142, 249), texts.project, font);
    text(canvas, QPointF(46, 281), tx(txtCompany), font);
    text(canvas, QPointF(142, 281), texts.company, font);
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

ReportComposer::ReportComposer(const Session& session, ReportTexts texts)
    : logoFile(logoFileFor(session.config)), m_session(session), m_texts(std::move(texts))
{
}

QString ReportComposer::footerText()
{
    return QString(QChar(0x00A9)) + u' ' + tx(txtProductName);
}

QRectF ReportComposer::plotBox()
{
    return PlotBox;
}

QString ReportComposer::logoFileFor(const Configuration& config)
{
    if (config.ConfigFile.isEmpty())
        return {};
    return QFileInfo(config.ConfigFile).absoluteDir().filePath(QStringLiteral("logo.bmp"));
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
        canvas.drawPicture(LogoAt, ReportPicture::load(logoFile));
        canvas.drawText(footerAt, footerText(), ReportFont::initial());
    } catch (const std::exception&) {
    }
}

void ReportComposer::drawSalesContact(ReportCanvas& canvas, const ReportFont& font) const
{
    // An address longer than the frame is wide is made smaller rather than cut off by the page edge.
    const QString& address = m_session.config.SalesAddress;
    const QPointF second = SalesAddressAt + QPointF(0, SalesAddressSecondLine);
    const double bottom = second.y() + SalesAddressSecondLine;
    const qsizetype marker = address.indexOf(LineBreakMarker);
    if (marker < 0) {
        if (!address.isEmpty())
            canvas.drawTextBlock(block(SalesAddressAt, bottom), address, font);
        return;
    }
    const QString firstLine = address.left(marker);
    const QString secondLine = address.mid(marker + LineBreakMarker.size());
    if (!firstLine.isEmpty())
        canvas.drawTextBlock(block(SalesAddressAt, second.y()), firstLine, font);
    if (!secondLine.isEmpty())
        canvas.drawTextBlock(block(second, bottom), secondLine, font);
}

void ReportComposer::drawClosingTexts(ReportCanvas& canvas, double remarksTop, double remarksRight,
                                      const QString& face) const
{
    const ReportFont bold11 = ReportFont::points(face, 11, true);
    const ReportFont regular11 = ReportFont::points(face, 11);
    text(canvas, RemarksLabelAt, tx(txtRemarks), bold11);
    if (!m_texts.remarks.isEmpty())
        canvas.drawTextBlock(block(QPointF(58, remarksTop), SalesContactAt.y() - 1, remarksRight),
                             m_texts.remarks, regular11);
    text(canvas, SalesContactAt, tx(txtSalesContact), bold11);
    drawSalesContact(canvas, regular11);
    const QString& disclaimer = m_session.config.Disclaimer;
    if (!disclaimer.isEmpty())
        canvas.drawTextBlock(block(DisclaimerAt, BodyBottom - 1), disclaimer, ReportFont::points(face, 9));
}

void ReportComposer::composeCalculationReport(ReportCanvas& canvas, const CalculationWindow* form) const
{
    const QString& face = m_session.config.FontName;
    const ReportFont title = ReportFont::points(face, 24, true);
    const ReportFont bold12 = ReportFont::points(face, 12, true);
    const ReportFont bold11 = ReportFont::points(face, 11, true);

    canvas.beginDocument();
    drawFrame(canvas, CalculationFooterAt);

    text(canvas, QPointF(48, 94), productVersionText(), title);
    text(canvas, QPointF(46, 156), tx(txtProductTitle), bold12);
    text(canvas, QPointF(60, 1064), tx(txtBasedOnStandard), ReportFont::points(face, 10));
    drawTitleBlock(canvas, form, m_texts, bold12);
    text(canvas, QPointF(54, 353), tx(txtParameters), bold11);
    text(canvas, QPointF(54, 699), tx(txtResults), bold11);
    const Plot plot = form ? form->plot() : Plot{};
    const bool withDiagram = form && (form->layout().plotted || !plot.isEmpty());
    drawClosingTexts(canvas, 935, withDiagram ? PlotBox.left() - PlotGap : TextRight, face);

    if (form) {
        // The diagram goes first, so that the canvas's fitting of right-aligned values to their
        // neighbours on the line sees only the rows' own texts.
        if (!plot.isEmpty())
            drawPlot(canvas, PlotBox, plot, face);
        drawInputRows(canvas, *form, face, withDiagram);
        drawResultRows(canvas, *form, face, withDiagram);
    }
    canvas.endDocument();
}

void ReportComposer::drawInputRows(ReportCanvas& canvas, const CalculationWindow& form, const QString& face,
                                   bool fitted) const
{
    // The cladding chosen in the surface coefficient dialog is part of what the h above stands for.
    const int cladding = m_session.CladdingChoice;
    const bool claddingRow = m_session.SurfaceCoeffFromDialog && cladding >= 0;
    const int count = form.inputLines.count() + (claddingRow ? 1 : 0);
    const RowLayout rows =
        fitted ? fittedRows(InputRowsTop, FittedInputRowsBottom, count, RowHeight, ValueRightX, UnitX)
               : classicRows(InputRowsTop);
    const ReportFont font = ReportFont::points(face, rows.fontSize);
    const ReportFont mediumFont = ReportFont::points(face, rows.mediumFontSize);
    int r = 0;
    for (const auto& entry : form.inputLines) {
        const ParameterLine& line = *entry;
        const double y = rows.y(r);
        if (line.ParaLineEditAvailable()) {
            row(canvas, rows, y,
                {line.ParaLineLabelText(), line.ParaLineEditText(),
                 line.ParaLineUnitAvailable() ? line.UnitText() : QString()},
                font);
            // The medium's name has the room up to the frame; a long one is wrapped or made smaller.
            if (line.ParaLineMediumAvailable())
                canvas.drawTextBlock(
                    QRectF(QPointF(MediumX, y + MediumDrop), QPointF(FrameRight, y + rows.height)),
                    u'(' + line.MediumText() + u')', mediumFont);
            if (line.ParaLineFlowRateAvailable())
                text(canvas, QPointF(rows.unitX, y), line.FlowRateText(), font);
        } else if (line.ParaLineMaterialAvailable()) {
            if (line.MaterialText() != tx(txtConductivity)) {
                row(canvas, rows, y, {line.ParaLineLabelText(), line.MaterialText(), QString()}, font);
            } else {
                const QString value =
                    line.MaterialText() + u' ' + formatNumber("#0.00", m_session.values.UserConductivity);
                row(canvas, rows, y, {line.ParaLineLabelText(), value, tx(txtUnitConductivity)}, font);
            }
        }
        ++r;
    }

    if (claddingRow) {
        const QStringList& names = m_session.config.CladdingNames;
        if (cladding >= names.size())
            throw listIndexOutOfBounds(cladding);
        row(canvas, rows, rows.y(r), {tx(txtCladdingType), names.at(cladding), QString()}, font);
    }
}

void ReportComposer::drawResultRows(ReportCanvas& canvas, const CalculationWindow& form, const QString& face,
                                    bool fitted) const
{
    const CalcType kind = form.kind();
    std::vector<ReportRow> cells;
    for (const auto& entry : form.resultLines) {
        const ParameterLine& line = *entry;
        const bool alternatives = line.AlternativesAvailable();
        // The heat-loss kinds offer their alternative thicknesses only on screen.
        if (alternatives && (kind == ctHeatLossPipe || kind == ctHeatLossSheet)) {
            cells.emplace_back();
            continue;
        }
        if (alternatives && kind == ctFreezePipe) {
            const QStringList items = line.Alternatives();
            cells.push_back({line.ParaLineLabelText(), QString(), QString()});
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (i > 0)
                    cells.emplace_back();
                cells.back().value = items.at(i);
                cells.back().unit = line.UnitText();
            }
            // One empty row sets the table apart from whatever follows.
            if (!items.isEmpty())
                cells.emplace_back();
            continue;
        }
        cells.push_back({line.ParaLineLabelText(),
                         line.ParaLineEditAvailable() ? line.ParaLineEditText() : QString(),
                         line.ParaLineUnitAvailable() && !alternatives ? line.UnitText() : QString()});
    }

    const RowLayout rows =
        fitted ? fittedRows(ResultRowsTop, FittedResultRowsBottom, static_cast<int>(cells.size()),
                            FittedResultRowHeight, FittedValueRightX, FittedUnitX)
               : classicRows(ResultRowsTop);
    const ReportFont font = ReportFont::points(face, rows.fontSize);
    for (std::size_t r = 0; r < cells.size(); ++r)
        row(canvas, rows, rows.y(static_cast<int>(r)), cells[r], font);
}

void ReportComposer::composeCo2Report(ReportCanvas& canvas, const CalculationWindow* form) const
{
    const Co2Dialog& co2 = m_session.co2;
    const ReportFont bold12 = ReportFont::points(Co2Face, 12, true);
    const ReportFont bold11 = ReportFont::points(Co2Face, 11, true);
    const ReportFont rowFont = ReportFont::points(Co2Face, Co2RowFontSize);

    canvas.beginDocument();
    drawFrame(canvas, Co2FooterAt);

    text(canvas, QPointF(48, 94), productVersionText(), ReportFont::points(Co2Face, 24, true));
    text(canvas, QPointF(104, 148), tx(txtCo2Info), ReportFont::points(Co2Face, 14, true));
    drawTitleBlock(canvas, form, m_texts, bold12);
    text(canvas, QPointF(68, 353), tx(txtParameters), bold11);
    text(canvas, QPointF(68, 547), tx(txtResults), bold11);
    drawClosingTexts(canvas, 919, TextRight, Co2Face);

    struct Co2Row
    {
        double y;
        TextId description;
        const NumericEdit* value;
        TextId unit;
    };
    const Co2Row rows[] = {
        {401, txtCo2HeatingDays, &co2.sEdit9, txtUnitDays},
        {433, txtCo2OperatingHours, &co2.sEdit15, txtUnitHour},
        {465, txtCo2OilPrice, &co2.sNumericEdit1, txtUnitCurrency},
        {497, txtCo2Efficiency, &co2.sEdit11, txtUnitPercent},
        {617, txtCo2LossInsulated, &co2.sEdit6, txtUnitWatt},
        {649, txtCo2LossBare, &co2.sEdit14, txtUnitWatt},
        {681, txtCo2SavingsPercent, &co2.sEdit7, txtUnitPercent},
        {713, txtCo2OilSavings, &co2.sEdit12, txtUnitLitre},
        {745, txtCo2CostSavings, &co2.sEdit8, txtUnitCurrency},
        {777, txtCo2Reduction, &co2.sEdit13, txtUnitKilogram},
    };
    for (const Co2Row& co2Row : rows) {
        text(canvas, QPointF(Co2DescriptionX, co2Row.y), tx(co2Row.description), rowFont);
        text(canvas, QPointF(Co2ValueX, co2Row.y), co2Row.value->text(), rowFont);
        text(canvas, QPointF(Co2UnitX, co2Row.y), tx(co2Row.unit), rowFont);
    }
    canvas.endDocument();
}

} // namespace tervo
