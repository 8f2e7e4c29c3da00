#include "report/ReportComposer.h"

#include "config/Configuration.h"
#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/Session.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

void row(ReportCanvas& canvas, double y, const QString& description, const QString& value,
         const QString& unit, const ReportFont& font)
{
    text(canvas, QPointF(DescriptionX, y), description, font);
    text(canvas, QPointF(ValueRightX, y), value, font, ReportAlign::Right);
    text(canvas, QPointF(UnitX, y), unit, font);
}

// A block of text from at to the right edge of the text area, no lower than bottom.
QRectF block(const QPointF& at, double bottom)
{
    return QRectF(at, QPointF(TextRight, bottom));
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

void ReportComposer::drawClosingTexts(ReportCanvas& canvas, double remarksTop, const QString& face) const
{
    const ReportFont bold11 = ReportFont::points(face, 11, true);
    const ReportFont regular11 = ReportFont::points(face, 11);
    text(canvas, RemarksLabelAt, tx(txtRemarks), bold11);
    if (!m_texts.remarks.isEmpty())
        canvas.drawTextBlock(block(QPointF(58, remarksTop), SalesContactAt.y() - 1), m_texts.remarks,
                             regular11);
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
    drawClosingTexts(canvas, 935, face);

    if (form) {
        drawInputRows(canvas, *form, face);
        drawResultRows(canvas, *form, face);
    }
    canvas.endDocument();
}

void ReportComposer::drawInputRows(ReportCanvas& canvas, const CalculationWindow& form,
                                   const QString& face) const
{
    const ReportFont font = ReportFont::points(face, RowFontSize);
    const ReportFont mediumFont = ReportFont::points(face, MediumFontSize);
    int r = 0;
    for (const auto& entry : form.inputLines) {
        const ParameterLine& line = *entry;
        const double y = InputRowsTop + RowHeight * r;
        if (line.ParaLineEditAvailable()) {
            row(canvas, y, line.ParaLineLabelText(), line.ParaLineEditText(),
                line.ParaLineUnitAvailable() ? line.UnitText() : QString(), font);
            // The medium's name has the room up to the frame; a long one is wrapped or made smaller.
            if (line.ParaLineMediumAvailable())
                canvas.drawTextBlock(
                    QRectF(QPointF(MediumX, y + MediumDrop), QPointF(FrameRight, y + RowHeight)),
                    u'(' + line.MediumText() + u')', mediumFont);
            if (line.ParaLineFlowRateAvailable())
                text(canvas, QPointF(UnitX, y), line.FlowRateText(), font);
        } else if (line.ParaLineMaterialAvailable()) {
            if (line.MaterialText() != tx(txtConductivity)) {
                row(canvas, y, line.ParaLineLabelText(), line.MaterialText(), QString(), font);
            } else {
                const QString value =
                    line.MaterialText() + u' ' + formatNumber("#0.00", m_session.values.UserConductivity);
                row(canvas, y, line.ParaLineLabelText(), value, tx(txtUnitConductivity), font);
            }
        }
        ++r;
    }

    // The cladding chosen in the surface coefficient dialog is part of what the h above stands for.
    const int cladding = m_session.CladdingChoice;
    if (m_session.SurfaceCoeffFromDialog && cladding >= 0) {
        const QStringList& names = m_session.config.CladdingNames;
        if (cladding >= names.size())
            throw listIndexOutOfBounds(cladding);
        row(canvas, InputRowsTop + RowHeight * r, tx(txtCladdingType), names.at(cladding), QString(), font);
    }
}

void ReportComposer::drawResultRows(ReportCanvas& canvas, const CalculationWindow& form,
                                    const QString& face) const
{
    const ReportFont font = ReportFont::points(face, RowFontSize);
    const CalcType kind = form.kind();
    int r = 0;
    for (const auto& entry : form.resultLines) {
        const ParameterLine& line = *entry;
        const double y = ResultRowsTop + RowHeight * r;
        const bool alternatives = line.AlternativesAvailable();
        // The heat-loss kinds offer their alternative thicknesses only on screen.
        if (alternatives && (kind == ctHeatLossPipe || kind == ctHeatLossSheet)) {
            ++r;
            continue;
        }
        text(canvas, QPointF(DescriptionX, y), line.ParaLineLabelText(), font);
        if (alternatives && kind == ctFreezePipe) {
            const QStringList items = line.Alternatives();
            for (const QString& item : items) {
                const double itemY = ResultRowsTop + RowHeight * r;
                text(canvas, QPointF(ValueRightX, itemY), item, font, ReportAlign::Right);
                text(canvas, QPointF(UnitX, itemY), line.UnitText(), font);
                ++r;
            }
            // One empty row sets the table apart from whatever follows.
            ++r;
            continue;
        }
        if (line.ParaLineEditAvailable())
            text(canvas, QPointF(ValueRightX, y), line.ParaLineEditText(), font, ReportAlign::Right);
        if (line.ParaLineUnitAvailable() && !alternatives)
            text(canvas, QPointF(UnitX, y), line.UnitText(), font);
        ++r;
    }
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
    drawClosingTexts(canvas, 919, Co2Face);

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
