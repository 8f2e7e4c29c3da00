/*
 * Checks the report composer by letting it draw onto a recording canvas and comparing the recorded
 * items: frame lines, the logo picture, texts with position, size, weight and alignment, and the
 * diagram drawn by drawPlot. The fixture opens and calculates calculation windows of several
 * kinds. It then composes either the calculation report or the CO2 report with fixed project,
 * company and remarks texts, and reads the page back through helpers that pick texts by position
 * or by row. Parameterised cases cover a missing logo and logo scaling, the sales address split,
 * the disclaimer, the cladding row and long lists beside a diagram. Loading of bitmap logos and
 * the proposed PDF file name are tested on their own.
 */
#include "report/ReportComposer.h"

#include "config/TextTable.h"
#include "model/Co2Dialog.h"
#include "model/Session.h"
#include "report/PlotDrawing.h"
#include "report/ReportTestSupport.h"
#include "support/SamplePlots.h"
#include "util/Errors.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace tervo {
namespace {

using test::DrawnText;
using test::drawnTexts;
using test::itemsOfKind;
using test::ReportFixture;
using test::textAt;
using test::textsAtY;
using Kind = RecordingCanvas::Kind;

constexpr ReportAlign Left = ReportAlign::Left;
constexpr ReportAlign Right = ReportAlign::Right;

// Input rows start at y 389 and follow every 25 points, so row 3 is at 464.
double inputY(int row)
{
    return 389.0 + 25.0 * row;
}

// Result rows start at y 735 and are 25 points apart, so row 5 is at 860.
double resultY(int row)
{
    return 735.0 + 25.0 * row;
}

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// The three cells of a row of the calculation report, in the size-14 row font.
std::vector<DrawnText> rowTexts(double y, const QString& description, const QString& value,
                                const QString& unit = {})
{
    // Empty cells are left out: a row without a unit has two texts, and a continuation row without
    // a description has two as well.
    std::vector<DrawnText> row;
    if (!description.isEmpty())
        row.push_back({43, y, description, 14, false, Left});
    if (!value.isEmpty())
        row.push_back({558, y, value, 14, false, Right});
    if (!unit.isEmpty())
        row.push_back({578, y, unit, 14, false, Left});
    return row;
}

class ReportTest : public ReportFixture, public ::testing::Test
{
protected:
    // The project, company and remarks texts handed to every composer the fixture makes.
    ReportTexts texts{u8("Насосная станция 3"), u8("ООО Пример"), u8("Проверено на объекте")};

    // A fresh composer on each call, so each page reflects the session and configuration as they
    // stand at that moment.
    RecordingCanvas calculationReport(const CalculationWindow* form)
    {
        RecordingCanvas page;
        ReportComposer(session, texts).composeCalculationReport(page, form);
        return page;
    }

    RecordingCanvas co2Report(const CalculationWindow* form)
    {
        RecordingCanvas page;
        ReportComposer(session, texts).composeCo2Report(page, form);
        return page;
    }

    // A heat-loss window of kind calculated with the foam.
    std::unique_ptr<CalculationWindow> calculated(CalcType kind)
    {
        // The material line's index differs between kinds, so it is taken from the window's
        // layout.
        auto form = open(kind);
        form->inputLines[form->layout().materialLine()].chooseMaterial(Foam);
        if (kind == ctHeatLossPipe || kind == ctHeatLossSheet)
            test::type(*form, 1, "80");
        // On failure the interface's texts are printed to show why the calculation was refused.
        EXPECT_TRUE(form->calculate()) << ui.texts().join(u'|').toStdString();
        return form;
    }

    // Every text of the page at a y of the input rows or the result rows, in page order.
    static std::vector<DrawnText> rowTextsOf(const RecordingCanvas& page, double top, double bottom)
    {
        std::vector<DrawnText> result;
        for (const DrawnText& t : drawnTexts(page)) {
            // Row cells stand at x 43, 558 and 578, plus 638 for the medium's name; text blocks
            // are skipped.
            const bool rowColumn = t.x == 43 || t.x == 558 || t.x == 578 || t.x == 638;
            if (t.y >= top && t.y < bottom && rowColumn && !t.block)
                result.push_back(t);
        }
        // Sorting stably by y alone keeps the cells of a row in the order they were drawn,
        // description first.
        std::stable_sort(result.begin(), result.end(),
                         [](const DrawnText& a, const DrawnText& b) { return a.y < b.y; });
        return result;
    }
    static std::vector<DrawnText> inputRows(const RecordingCanvas& page)
    {
        // From the first input row down to, but not including, the results heading at 699.
        return rowTextsOf(page, 389, 699);
    }
    // A long list of results runs on into the remarks block.
    static std::vector<DrawnText> resultRows(const RecordingCanvas& page)
    {
        // From the first result row down to the bottom line at 1057.
        return rowTextsOf(page, 735, 1057);
    }
};

void append(std::vector<DrawnText>& to, const std::vector<DrawnText>& rows)
{
    to.insert(to.end(), rows.begin(), rows.end());
}

TEST_F(ReportTest, FrameLogoAndFooter)
{
    auto form = calculated(ctHeatLossPipe);
    const RecordingCanvas page = calculationReport(form.get());
    // Exactly one document is begun, and it is finished.
    EXPECT_EQ(page.documentsBegun(), 1);
    EXPECT_TRUE(page.isComplete());

    const auto rects = itemsOfKind(page, Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    // The header frame spans (38, 38) to (756, 185); two lines of the same width lie at y 329 and
    // 1057, all with pen width 2.
    EXPECT_EQ(rects[0]->rect, QRectF(QPointF(38, 38), QPointF(756, 185)));
    EXPECT_EQ(rects[0]->penWidth, 2);
    const auto lines = itemsOfKind(page, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->at, QPointF(38, 329));
    EXPECT_EQ(lines[0]->to, QPointF(756, 329));
    EXPECT_EQ(lines[1]->at, QPointF(38, 1057));
    EXPECT_EQ(lines[1]->to, QPointF(756, 1057));
    for (const auto* line : lines)
        EXPECT_EQ(line->penWidth, 2);

    const auto pictures = itemsOfKind(page, Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // The logo stands at (300, 56) in its natural size, LogoWidth by LogoHeight.
    EXPECT_EQ(pictures[0]->at, QPointF(300, 56));
    EXPECT_EQ(pictures[0]->picture.size, QSize(LogoWidth, LogoHeight));
    EXPECT_EQ(pictures[0]->picture.path, logoPath);

    // The footer of the calculation report stands at (651, 1064).
    const auto footer = textAt(page, 651, 1064);
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->text, ReportComposer::footerText());
    // The footer is written in the canvas's own font, not in a font of the report's.
    EXPECT_EQ(page.items()[4].kind, Kind::Text);
    EXPECT_TRUE(page.items()[4].font.family.isEmpty());
}

// The logo is the usual thing to go wrong; the page is drawn without it and without the footer.
struct MissingLogoCase
{
    const char* name;
    const char* logoContent; // nullptr: no file
    bool co2;
};

void PrintTo(const MissingLogoCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportMissingLogo : public ReportTest, public ::testing::WithParamInterface<MissingLogoCase>
{
};

TEST_P(ReportMissingLogo, DrawsNoLogoAndNoFooter)
{
    // The fixture's logo is removed; the non-bitmap case then writes a text file under the same
    // name.
    QFile::remove(logoPath);
    if (GetParam().logoContent)
        dataFolder.write(QStringLiteral("logo.bmp"), QByteArray(GetParam().logoContent));
    auto form = calculated(ctHeatLossPipe);
    const RecordingCanvas page = GetParam().co2 ? co2Report(form.get()) : calculationReport(form.get());
    EXPECT_TRUE(page.isComplete());
    // The frame and both lines stay, the product name at (48, 94) is still drawn, and the user is
    // shown no message.
    EXPECT_TRUE(itemsOfKind(page, Kind::Picture).empty());
    EXPECT_EQ(itemsOfKind(page, Kind::Rect).size(), 1u);
    EXPECT_EQ(itemsOfKind(page, Kind::Line).size(), 2u);
    for (const DrawnText& t : drawnTexts(page))
        EXPECT_NE(t.text, ReportComposer::footerText());
    EXPECT_TRUE(textAt(page, 48, 94));
    EXPECT_TRUE(ui.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Logo, ReportMissingLogo,
                         ::testing::Values(MissingLogoCase{"Missing", nullptr, false},
                                           MissingLogoCase{"NotABitmap", "GIF89a not a bitmap at all", false},
                                           MissingLogoCase{"MissingInCo2Report", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A logo larger than the page's room for it (446 x 97 at (300, 56), beside the version and above the
// product title) is drawn smaller in its proportions, rounded down; a smaller one keeps its size.
struct LogoSizeCase
{
    const char* name;
    QSize pixels;
    QSize drawn;
};

class ReportLogoSize : public ReportTest, public ::testing::WithParamInterface<LogoSizeCase>
{
};

TEST_P(ReportLogoSize, FitsTheHeader)
{
    // A generated bitmap of the case's size replaces the fixture's logo; both reports must scale
    // it the same way.
    dataFolder.write(QStringLiteral("logo.bmp"),
                     test::bitmapBytes(GetParam().pixels.width(), GetParam().pixels.height()));
    auto form = calculated(ctHeatLossPipe);
    for (const RecordingCanvas& page : {calculationReport(form.get()), co2Report(form.get())}) {
        const auto pictures = itemsOfKind(page, Kind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->at, QPointF(300, 56));
        EXPECT_EQ(pictures[0]->picture.size, GetParam().drawn);
    }
}

// The smaller of 446 / width and 97 / height is the scale, and the scaled size is rounded down; a
// logo that fits, such as 439 x 97, is left as it is.
INSTANTIATE_TEST_SUITE_P(Logo, ReportLogoSize,
                         ::testing::Values(
                             // 97 / 400 = 0.2425 of its size: 242.5 x 97.
                             LogoSizeCase{"TooHigh", QSize(1000, 400), QSize(242, 97)},
                             // 446 / 2000 = 0.223 of its size: 446 x 22.3.
                             LogoSizeCase{"TooWide", QSize(2000, 100), QSize(446, 22)},
                             LogoSizeCase{"Shipped", QSize(439, 97), QSize(439, 97)},
                             LogoSizeCase{"Small", QSize(100, 50), QSize(100, 50)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The logo's tagline is part of the picture: English texts go with the English logo where the data
// folder has one.
TEST_F(ReportTest, EnglishTextsDrawTheEnglishLogo)
{
    // Restores Russian when the test ends, even after a failed assertion, so later tests do not
    // run in English.
    struct RussianAfterwards
    {
        ~RussianAfterwards() { setLanguage(Language::Russian); }
    } restore;
    auto form = calculated(ctHeatLossPipe);
    // Path of the single picture on a freshly composed calculation report, or an empty string when
    // there is not exactly one picture.
    const auto drawnLogo = [&] {
        const RecordingCanvas page = calculationReport(form.get());
        const auto pictures = itemsOfKind(page, Kind::Picture);
        return pictures.size() == 1 ? pictures[0]->picture.path : QString();
    };
    setLanguage(Language::English);
    EXPECT_EQ(drawnLogo(), logoPath); // the only logo there is
    // Once logo_en.bmp exists, English texts draw it; Russian texts go back to the default logo.
    const QString english =
        dataFolder.write(QStringLiteral("logo_en.bmp"), test::bitmapBytes(LogoWidth, LogoHeight));
    EXPECT_EQ(drawnLogo(), english);
    setLanguage(Language::Russian);
    EXPECT_EQ(drawnLogo(), logoPath);
}

TEST_F(ReportTest, HeaderAndFixedTextsOfTheCalculationReport)
{
    config.SalesAddress = u8("Отдел продаж");
    config.Disclaimer = u8("Без гарантии");
    auto form = calculated(ctHeatLossPipe);
    const RecordingCanvas page = calculationReport(form.get());

    // Each text is given as x, y, text, size in points, bold and, where it matters, alignment;
    // every field is compared at the exact position.
    const std::vector<DrawnText> expected = {
        {48, 94, u8("Tervo 2.0"), 24, true},           {46, 156, tx(txtProductTitle), 12, true},
        {60, 1064, tx(txtBasedOnStandard), 10, false}, {46, 209, tx(txtTitleHeatLossPipe), 12, true},
        {46, 249, tx(txtProject), 12, true},           {142, 249, texts.project, 12, true},
        {46, 281, tx(txtCompany), 12, true},           {142, 281, texts.company, 12, true},
        {54, 353, tx(txtParameters), 11, true},        {54, 699, tx(txtResults), 11, true},
        {54, 889, tx(txtRemarks), 11, true},           {58, 935, texts.remarks, 11, false, Left},
        {54, 969, tx(txtSalesContact), 11, true},      {58, 991, config.SalesAddress, 11, false, Left},
        {58, 1035, config.Disclaimer, 9, false, Left},
    };
    for (const DrawnText& e : expected) {
        const auto found = textAt(page, e.x, e.y);
        ASSERT_TRUE(found) << e.text.toStdString();
        EXPECT_EQ(*found, e);
    }
    // Every text of the calculation report is in the configured face, apart from the footer.
    for (const RecordingCanvas::Item& item : page.items()) {
        if ((item.kind == Kind::Text || item.kind == Kind::TextBlock) &&
            item.text != ReportComposer::footerText()) {
            EXPECT_EQ(item.font.family, config.FontName) << item.text.toStdString();
        }
    }
    // Every text is a line of its own, laid out before it is drawn: nothing is left to the canvas to
    // wrap or to make smaller.
    EXPECT_TRUE(itemsOfKind(page, Kind::TextBlock).empty());
}

TEST_F(ReportTest, EmptyFieldsLeaveTheirPlacesBlank)
{
    // Empty project, company and remarks, with no sales address and no disclaimer: nothing is
    // drawn in their places, while the project and company captions stay.
    texts = {};
    config.SalesAddress.clear();
    config.Disclaimer.clear();
    auto form = calculated(ctHeatLossPipe);
    const RecordingCanvas page = calculationReport(form.get());
    for (const auto& [x, y] : {std::pair{142, 249}, {142, 281}, {58, 935}, {58, 991}, {58, 1035}})
        EXPECT_FALSE(textAt(page, x, y)) << x << ", " << y;
    EXPECT_TRUE(textAt(page, 46, 249));
    EXPECT_TRUE(textAt(page, 46, 281));
    EXPECT_TRUE(itemsOfKind(page, Kind::TextBlock).empty());
}

TEST_F(ReportTest, WithoutTheWindowNoCaptionAndNoRows)
{
    // Without a window the page is still complete, with no title at (46, 209) and no input or
    // result rows.
    const RecordingCanvas page = calculationReport(nullptr);
    EXPECT_TRUE(page.isComplete());
    EXPECT_FALSE(textAt(page, 46, 209));
    EXPECT_TRUE(inputRows(page).empty());
    EXPECT_TRUE(resultRows(page).empty());
}

TEST_F(ReportTest, PipeHeatLossRows)
{
    auto form = calculated(ctHeatLossPipe);
    const CalculationWindow& f = *form;
    const RecordingCanvas page = calculationReport(form.get());

    // The printed value is the edit's text as shown, such as 25.00 for the ambient temperature.
    auto value = [&](int line) { return f.inputLines[line].editText(); };
    std::vector<DrawnText> inputs;
    append(inputs, rowTexts(inputY(0), tx(txtAmbientTemp), value(0), tx(txtUnitCelsius)));
    append(inputs, rowTexts(inputY(1), tx(txtMediumTemp), value(1), tx(txtUnitCelsius)));
    append(inputs, rowTexts(inputY(2), tx(txtPipeDiameter), value(2), tx(txtUnitMillimetre)));
    append(inputs, rowTexts(inputY(3), tx(txtInsulationThickness), value(3), tx(txtUnitMillimetre)));
    append(inputs, rowTexts(inputY(4), tx(txtPipeLength), value(4), tx(txtUnitMetre)));
    // The material row prints the material's name and has no unit.
    append(inputs, rowTexts(inputY(5), tx(txtInsulationMaterial), u8("Foam")));
    append(inputs, rowTexts(inputY(6), tx(txtSurfaceCoefficient), value(6), tx(txtUnitCoefficient)));
    append(inputs, rowTexts(inputY(7), tx(txtCostPerKw), value(7), tx(txtUnitCurrency)));
    EXPECT_EQ(inputRows(page), inputs);
    EXPECT_EQ(value(0), u8("25.00"));

    auto result = [&](int line) { return test::result(f, line); };
    std::vector<DrawnText> results;
    append(results, rowTexts(resultY(0), tx(txtMeanConductivity), result(0), tx(txtUnitConductivity)));
    append(results, rowTexts(resultY(1), tx(txtTransmittanceK), result(1), tx(txtUnitCoefficient)));
    append(results, rowTexts(resultY(2), tx(txtHeatLossQ), result(2), tx(txtUnitWatt)));
    append(results, rowTexts(resultY(3), tx(txtHeatLossReduction), result(3), tx(txtUnitPercent)));
    append(results, rowTexts(resultY(4), tx(txtCostPerHour), result(4), tx(txtUnitCurrency)));
    // The alternative thicknesses are offered on screen only: their row stays empty.
    EXPECT_EQ(f.resultLines[5].alternatives().size(), 8);
    EXPECT_EQ(resultRows(page), results);
    // Row 5, at y 860, stays empty.
    EXPECT_TRUE(textsAtY(page, resultY(5)).empty());
    EXPECT_FALSE(result(2).isEmpty());
}

TEST_F(ReportTest, SheetHeatLossLeavesTheAlternativesRowEmpty)
{
    auto form = calculated(ctHeatLossSheet);
    const RecordingCanvas page = calculationReport(form.get());
    // Six result lines: five are printed with all three cells, and the sixth, the alternatives, is
    // not printed at all.
    ASSERT_EQ(form->resultLines.count(), 6);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(textsAtY(page, resultY(r)).size(), 3u) << r;
    EXPECT_TRUE(textsAtY(page, resultY(5)).empty());
    // Seven input lines; the material line has no unit.
    EXPECT_EQ(inputRows(page).size(), 7u * 3 - 1);
}

TEST_F(ReportTest, TemperatureDropPrintsMediumAndFlowUnit)
{
    // Flow unit 1 and medium 1 show up in the report as l/s and Glycol.
    session.values.FlowUnitIndex = 1;
    session.values.MediumIndex = 1;
    auto form = calculated(ctTempDropPipe);
    const CalculationWindow& f = *form;
    const RecordingCanvas page = calculationReport(form.get());

    // The medium line: density with its unit, and the medium's name in brackets a little lower.
    const std::vector<DrawnText> medium = {
        {43, inputY(2), tx(txtMediumDensity), 14, false, Left},
        {558, inputY(2), f.inputLines[2].editText(), 14, false, Right},
        {578, inputY(2), tx(txtUnitDensity), 14, false, Left},
        {638, inputY(2) + 2, u8("(Glycol)"), 12, false, Left},
    };
    // Only three texts lie exactly at the row's y; the bracketed name, two points lower and in
    // size 12, is picked up separately.
    EXPECT_EQ(textsAtY(page, inputY(2)).size(), 3u);
    std::vector<DrawnText> mediumDrawn = textsAtY(page, inputY(2));
    append(mediumDrawn, textsAtY(page, inputY(2) + 2));
    EXPECT_EQ(mediumDrawn, medium);
    EXPECT_EQ(f.inputLines[2].editText(), u8("1040.00"));

    // The flow line has no unit of its own: the chosen flow unit stands in the unit column.
    EXPECT_EQ(textsAtY(page, inputY(4)),
              rowTexts(inputY(4), tx(txtFlow), f.inputLines[4].editText(), u8("l/s")));
    // Ten input lines, then the results.
    EXPECT_EQ(textsAtY(page, inputY(9)).front().text, tx(txtSurfaceCoefficient));
    // Nothing stands at row 10, and the result area holds nine texts.
    EXPECT_TRUE(textsAtY(page, inputY(10)).empty());
    EXPECT_EQ(resultRows(page).size(), 9u);
}

TEST_F(ReportTest, FreezingPrintsEveryAlternativeOnItsOwnRow)
{
    auto form = open(ctFreezePipe);
    form->inputLines[9].chooseMaterial(Foam);
    test::type(*form, 0, "-10");
    test::type(*form, 1, "5");
    ASSERT_TRUE(form->calculate()) << ui.texts().join(u'|').toStdString();
    // The alternatives hold seven entries, each printed on a result row of its own.
    const QStringList table = form->resultLines[1].alternatives();
    ASSERT_EQ(table.size(), 7);
    const RecordingCanvas page = calculationReport(form.get());

    std::vector<DrawnText> expected =
        rowTexts(resultY(0), tx(txtCriticalFreezeTime), test::result(*form, 0), tx(txtUnitHour));
    // The alternatives' description shares row 1 with the first entry; the later entries have only
    // a value and a unit, on rows 2 to 7.
    expected.push_back({43, resultY(1), tx(txtAltFreezeTime), 14, false, Left});
    for (int i = 0; i < table.size(); ++i)
        append(expected, rowTexts(resultY(1 + i), {}, table[i], tx(txtUnitHour)));
    EXPECT_EQ(resultRows(page), expected);
    // Each entry is printed as the table holds it: a thickness, then its time.
    EXPECT_TRUE(table.first().startsWith(u8("6 mm : ")));
}

TEST_F(ReportTest, UserDefinedMaterialPrintsItsConductivity)
{
    // The conductivity dialog answers 0.041; the material row prints it as 0.04 after the
    // conductivity caption, with the conductivity unit.
    ui.thermalConductivityScript = [](ConductivityDialog& dialog) {
        dialog.conductivityText = QStringLiteral("0.041");
        dialog.confirm();
    };
    auto form = open(ctSurfaceTempPipe);
    form->inputLines[4].chooseMaterial(UserDefined);
    ASSERT_DOUBLE_EQ(session.values.UserConductivity, 0.041);
    ASSERT_EQ(form->inputLines[4].materialText(), tx(txtConductivity));
    const RecordingCanvas page = calculationReport(form.get());
    EXPECT_EQ(textsAtY(page, inputY(4)),
              rowTexts(inputY(4), tx(txtInsulationMaterial), tx(txtConductivity) + u8(" 0.04"),
                       tx(txtUnitConductivity)));
}

// In US units the conductivity typed into the dialog is in Btu in/(h ft2 degF), and the report prints
// it so: 0.3 of them is 0.3 / 6.933472 = 0.043268 W/mK. The longer row may wrap, so the texts are
// looked for on the whole page.
TEST_F(ReportTest, UserDefinedConductivityIsPrintedInTheUnitsShown)
{
    session.setUnits(UnitChoice{UnitSystem::Us, PriceBasis::Kwh});
    ui.thermalConductivityScript = [](ConductivityDialog& dialog) {
        dialog.conductivityText = QStringLiteral("0.3");
        dialog.confirm();
    };
    auto form = open(ctSurfaceTempPipe);
    form->inputLines[4].chooseMaterial(UserDefined);
    // The session stores W/mK, so the typed 0.3 is kept divided by 6.933472.
    ASSERT_NEAR(session.values.UserConductivity, 0.3 / 6.933472, 1e-7);
    QStringList texts;
    for (const DrawnText& t : drawnTexts(calculationReport(form.get())))
        texts << t.text;
    // In US units the value has four decimals, and the US unit takes the place of the metric one.
    EXPECT_TRUE(texts.join(u' ').contains(tx(txtConductivity) + u8(" 0.3000"))) << test::show(texts);
    EXPECT_TRUE(texts.contains(u8("Btu·in/h·ft²·°F"))) << test::show(texts);
    EXPECT_FALSE(texts.contains(tx(txtUnitConductivity))) << test::show(texts);
}

struct CladdingCase
{
    const char* name;
    bool fromDialog;
    int choice;
    const char* printed; // nullptr: no cladding row
};

void PrintTo(const CladdingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportCladding : public ReportTest, public ::testing::WithParamInterface<CladdingCase>
{
};

TEST_P(ReportCladding, RowAfterTheInputs)
{
    // The cladding flags are set after the calculation, so they affect only the report.
    auto form = calculated(ctSurfaceTempSheet);
    session.SurfaceCoeffFromDialog = GetParam().fromDialog;
    session.CladdingChoice = GetParam().choice;
    const RecordingCanvas page = calculationReport(form.get());
    // The cladding row follows the last input row, at the y of the row one past the count.
    const double y = inputY(form->inputLines.count());
    if (GetParam().printed)
        EXPECT_EQ(textsAtY(page, y), rowTexts(y, tx(txtCladdingType), u8(GetParam().printed)));
    else
        EXPECT_TRUE(textsAtY(page, y).empty());
}

// Choice 0 still prints its entry; a choice with the dialog flag off, or choice -1, prints no row.
INSTANTIATE_TEST_SUITE_P(Choices, ReportCladding,
                         ::testing::Values(CladdingCase{"ChosenInTheDialog", true, 2, "Alu"},
                                           CladdingCase{"NoneChosenStillPrintsTheEntry", true, 0, "Нет"},
                                           CladdingCase{"HTypedAfterwards", false, 2, nullptr},
                                           CladdingCase{"InsideCase", true, -1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, CladdingOutsideTheListIsADrawingFailure)
{
    auto form = calculated(ctSurfaceTempSheet);
    session.SurfaceCoeffFromDialog = true;
    session.CladdingChoice = 9;
    RecordingCanvas page;
    // The message carries the out-of-range index; the page is left unfinished because the document
    // was begun and never ended.
    try {
        ReportComposer(session, texts).composeCalculationReport(page, form.get());
        FAIL() << "no failure";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u8("List index out of bounds (9)"));
    }
    EXPECT_FALSE(page.isComplete());
}

// The items of drawing in the same order somewhere in page, one after the other.
bool containsRun(const RecordingCanvas& page, const RecordingCanvas& drawing)
{
    const auto& all = page.items();
    const auto& run = drawing.items();
    // Compares kind, positions, rectangle, text, font and pen width; picture data is not compared.
    auto same = [](const RecordingCanvas::Item& a, const RecordingCanvas::Item& b) {
        return a.kind == b.kind && a.at == b.at && a.to == b.to && a.rect == b.rect && a.text == b.text &&
               a.font == b.font && a.penWidth == b.penWidth;
    };
    // std::search finds the run only as one contiguous sequence; an empty drawing never counts as
    // contained.
    return !run.empty() && std::search(all.begin(), all.end(), run.begin(), run.end(), same) != all.end();
}

TEST_F(ReportTest, DrawsTheDiagramOnlyWhenTheWindowHoldsOne)
{
    auto form = calculated(ctHeatLossPipe);
    const RecordingCanvas without = calculationReport(form.get());
    EXPECT_EQ(itemsOfKind(without, Kind::Rect).size(), 1u);
    EXPECT_EQ(itemsOfKind(without, Kind::Line).size(), 2u);

    // The window now returns a yearly cost plot; the report must hold exactly what drawPlot draws
    // into plotBox.
    form->plotSource = [plot = test::yearlyCostPlot()] { return plot; };
    const RecordingCanvas with = calculationReport(form.get());
    RecordingCanvas plot;
    drawPlot(plot, ReportComposer::plotBox(), form->plot(), config.FontName);
    EXPECT_TRUE(containsRun(with, plot));
    // It lies in the frame's body, below the parameters and above the sales contact.
    const QRectF box = ReportComposer::plotBox();
    EXPECT_GE(box.left(), 38);
    EXPECT_LE(box.right(), 756);
    EXPECT_GE(box.top(), 699);
    EXPECT_LE(box.bottom(), 969);
    EXPECT_GE(box.width(), 300);
    EXPECT_GE(box.height(), 250);
    // Everything above the rows and below the body stays as it was; the results make room for the
    // diagram beside them, and the closing texts follow the results wherever they end.
    for (const DrawnText& t : drawnTexts(without)) {
        // Texts above the first input row, or at or below the bottom line, keep their places.
        if (t.y < 389 || t.y >= 1057) {
            EXPECT_TRUE(textAt(with, t.x, t.y)) << t.text.toStdString();
        }
    }
    double lastResult = 0;
    double remarks = 0;
    for (const DrawnText& t : drawnTexts(with)) {
        // The lowest description below the results heading is compared with the remarks heading.
        if (t.x == 43 && t.y > 699)
            lastResult = std::max(lastResult, t.y);
        if (t.text == tx(txtRemarks))
            remarks = t.y;
    }
    EXPECT_GT(remarks, lastResult);
    EXPECT_GE(remarks, 889);
}

struct LongListCase
{
    const char* name;
    CalcType kind;
    int cladding; // -1: none chosen
};

void PrintTo(const LongListCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportLongLists : public ReportTest, public ::testing::WithParamInterface<LongListCase>
{
};

// The kinds that draw a diagram have up to 21 inputs and 9 results, more than the page holds at the
// rows' size beside a diagram. The rows are made smaller, all alike and no smaller than 8 points; the
// diagram lies beside the results inside the body; the results keep left of it and nothing else
// starts inside it.
TEST_P(ReportLongLists, ShrinkAllAlikeBesideTheDiagram)
{
    auto form = calculated(GetParam().kind);
    // lengthenLikeAPlottedKind gives the window as many lines as a kind that draws a diagram.
    test::lengthenLikeAPlottedKind(*form);
    form->plotSource = [plot = test::temperatureProfilePlot()] { return plot; };
    session.SurfaceCoeffFromDialog = GetParam().cladding >= 0;
    session.CladdingChoice = GetParam().cladding;
    RecordingCanvas page;
    // The composer returns where it placed the diagram; the box must keep plotBox's size and lie
    // between the first input row and the bottom line.
    const std::optional<QRectF> placed =
        ReportComposer(session, texts).composeCalculationReport(page, form.get());
    ASSERT_TRUE(placed);
    const QRectF box = *placed;
    EXPECT_EQ(box.size(), ReportComposer::plotBox().size());
    EXPECT_GE(box.top(), 389);
    EXPECT_LE(box.bottom(), 1057);
    EXPECT_LE(box.right(), 756);

    const auto resultsHeading = std::find_if(page.items().begin(), page.items().end(),
                                             [](const auto& item) { return item.text == tx(txtResults); });
    ASSERT_NE(resultsHeading, page.items().end());
    // The diagram's top is level with the results heading.
    EXPECT_EQ(resultsHeading->at.y(), box.top());

    // The rows by their descriptions, which start each row at the left.
    std::set<double> sizes;
    std::size_t inputs = 0;
    // Texts at x 43 are the row descriptions; those above the diagram are the inputs.
    for (const RecordingCanvas::Item& item : page.items()) {
        if (item.kind != Kind::Text || item.at.x() != 43)
            continue;
        sizes.insert(item.font.size);
        if (item.at.y() < box.top())
            ++inputs;
    }
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_GE(*sizes.begin(), 8);
    EXPECT_LT(*sizes.begin(), 14);
    // All 21 inputs, plus the cladding row when one is chosen, stand above the diagram.
    EXPECT_GE(inputs, 21u + (GetParam().cladding >= 0 ? 1 : 0));

    RecordingCanvas plot;
    drawPlot(plot, box, form->plot(), config.FontName);
    ASSERT_TRUE(containsRun(page, plot));
    std::set<QString> plotTexts;
    for (const RecordingCanvas::Item& item : plot.items())
        plotTexts.insert(item.text);
    for (const RecordingCanvas::Item& item : page.items()) {
        // Only the diagram's own texts may lie inside the box.
        if (item.kind != Kind::Text || (plotTexts.count(item.text) && box.contains(item.at)))
            continue;
        EXPECT_FALSE(box.contains(item.at)) << item.text.toStdString();
        // Beside the diagram the results' values end left of it.
        if (item.at.y() >= box.top() && item.at.y() < box.bottom() && item.align == Right) {
            // Right-aligned values in the diagram's band end at least 90 points left of the box.
            EXPECT_LE(item.at.x(), box.left() - 90) << item.text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReportLongLists,
                         ::testing::Values(LongListCase{"WithAMediumLine", ctTempDropPipe, -1},
                                           LongListCase{"WithTheCladdingRow", ctSurfaceTempSheet, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AddressCase
{
    const char* name;
    const char* address;
    const char* first;
    const char* second; // nullptr: one line
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportSalesAddress : public ReportTest, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(ReportSalesAddress, SplitAtTheFirstMarker)
{
    config.SalesAddress = u8(GetParam().address);
    auto form = calculated(ctSurfaceTempPipe);
    for (const RecordingCanvas& page : {calculationReport(form.get()), co2Report(form.get())}) {
        // The first line stands at (58, 991) and the second, when there is one, 20 points lower at
        // (58, 1011), both in size 11 and in both reports.
        const auto first = textAt(page, 58, 991);
        ASSERT_TRUE(first);
        EXPECT_EQ(*first, (DrawnText{58, 991, u8(GetParam().first), 11, false, Left}));
        const auto second = textAt(page, 58, 1011);
        if (GetParam().second) {
            ASSERT_TRUE(second);
            EXPECT_EQ(*second, (DrawnText{58, 1011, u8(GetParam().second), 11, false, Left}));
        } else {
            EXPECT_FALSE(second);
        }
    }
}

// Only the first <CR> splits the address; any later one stays in the second line's text.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReportSalesAddress,
    ::testing::Values(AddressCase{"OneLine", "ООО Терво, Москва", "ООО Терво, Москва", nullptr},
                      AddressCase{"TwoLines", "ООО Терво<CR>Тел. 123", "ООО Терво", "Тел. 123"},
                      AddressCase{"SecondMarkerStaysLiteral", "A<CR>B<CR>C", "A", "B<CR>C"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, MarkerFirstLeavesTheFirstLineBlank)
{
    // A marker at the start gives an empty first line, which is not drawn.
    config.SalesAddress = u8("<CR>Тел. 123");
    const RecordingCanvas page = calculationReport(nullptr);
    EXPECT_FALSE(textAt(page, 58, 991));
    EXPECT_TRUE(textAt(page, 58, 1011));
}

struct DisclaimerCase
{
    const char* name;
    const char* disclaimer;
    bool co2;
};

void PrintTo(const DisclaimerCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportDisclaimer : public ReportTest, public ::testing::WithParamInterface<DisclaimerCase>
{
};

TEST_P(ReportDisclaimer, DrawnOnlyWhenNotEmpty)
{
    config.Disclaimer = u8(GetParam().disclaimer);
    const RecordingCanvas page = GetParam().co2 ? co2Report(nullptr) : calculationReport(nullptr);
    // The disclaimer stands at (58, 1035) in size 9 in both reports.
    const auto drawn = textAt(page, 58, 1035);
    if (config.Disclaimer.isEmpty()) {
        EXPECT_FALSE(drawn);
        return;
    }
    ASSERT_TRUE(drawn);
    EXPECT_EQ(*drawn, (DrawnText{58, 1035, config.Disclaimer, 9, false, Left}));
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportDisclaimer,
                         ::testing::Values(DisclaimerCase{"Empty", "", false},
                                           DisclaimerCase{"Filled", "Расчёт носит справочный характер.",
                                                          false},
                                           DisclaimerCase{"EmptyCo2", "", true},
                                           DisclaimerCase{"FilledCo2", "Без гарантии.", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, Co2Report)
{
    config.SalesAddress = u8("Отдел продаж");
    auto form = calculated(ctHeatLossPipe);
    // The dialog is opened and closed at once so that its fields hold figures for the window; two
    // of them are then overwritten.
    ui.co2Script = [](Co2Dialog& dialog) { dialog.close(); };
    session.co2.showModal(*form);
    // Figures as the dialog shows them; the report copies its fields' texts.
    session.co2.heatingDaysEdit.setText(u8("200"));
    session.co2.co2SavedEdit.setText(u8("1234"));
    const RecordingCanvas page = co2Report(form.get());
    EXPECT_TRUE(page.isComplete());

    // The CO2 report's footer stands at (315, 1064), not at the calculation report's footer place,
    // and there is no note at (60, 1064) as in the calculation report.
    const auto footer = textAt(page, 315, 1064);
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->text, ReportComposer::footerText());
    EXPECT_FALSE(textAt(page, 651, 1064));
    EXPECT_FALSE(textAt(page, 60, 1064));

    // The CO2 report has its own heading, and it places the parameters and results headings and
    // the remarks text differently from the calculation report.
    const std::vector<DrawnText> fixed = {
        {48, 94, u8("Tervo 2.0"), 24, true},
        {104, 148, tx(txtCo2Info), 14, true},
        {46, 209, tx(txtTitleHeatLossPipe), 12, true},
        {46, 249, tx(txtProject), 12, true},
        {142, 249, texts.project, 12, true},
        {46, 281, tx(txtCompany), 12, true},
        {142, 281, texts.company, 12, true},
        {68, 353, tx(txtParameters), 11, true},
        {68, 547, tx(txtResults), 11, true},
        {54, 889, tx(txtRemarks), 11, true},
        {58, 919, texts.remarks, 11, false, Left},
        {54, 969, tx(txtSalesContact), 11, true},
        {58, 991, config.SalesAddress, 11, false, Left},
    };
    for (const DrawnText& e : fixed) {
        const auto found = textAt(page, e.x, e.y);
        ASSERT_TRUE(found) << e.text.toStdString();
        EXPECT_EQ(*found, e);
    }

    const Co2Dialog& co2 = session.co2;
    struct Row
    {
        double y;
        TextId description;
        const NumericEdit& value;
        TextId unit;
    };
    // Ten rows 32 points apart in two groups, 401 to 497 and 617 to 777; each has its description
    // at 43, its value at 458 and its unit at 538, in size 12.
    const Row rows[] = {
        {401, txtCo2HeatingDays, co2.heatingDaysEdit, txtUnitDays},
        {433, txtCo2OperatingHours, co2.operatingHoursEdit, txtUnitHour},
        {465, txtCo2OilPrice, co2.oilPriceEdit, txtUnitCurrency},
        {497, txtCo2Efficiency, co2.efficiencyEdit, txtUnitPercent},
        {617, txtCo2LossInsulated, co2.insulatedLossEdit, txtUnitWatt},
        {649, txtCo2LossBare, co2.bareLossEdit, txtUnitWatt},
        {681, txtCo2SavingsPercent, co2.savingEdit, txtUnitPercent},
        {713, txtCo2OilSavings, co2.oilSavedEdit, txtUnitLitre},
        {745, txtCo2CostSavings, co2.moneySavedEdit, txtUnitCurrency},
        {777, txtCo2Reduction, co2.co2SavedEdit, txtUnitKilogram},
    };
    for (const Row& row : rows) {
        const std::vector<DrawnText> expected = {
            {43, row.y, tx(row.description), 12, false},
            {458, row.y, row.value.text(), 12, false},
            {538, row.y, tx(row.unit), 12, false},
        };
        EXPECT_EQ(textsAtY(page, row.y), expected) << row.y;
    }
    // The values are the dialog's texts, including the two overwritten above.
    EXPECT_EQ(textAt(page, 458, 401)->text, u8("200"));
    EXPECT_EQ(textAt(page, 458, 777)->text, u8("1234"));

    // The CO2 report keeps the face of its layout whatever the configured font.
    for (const RecordingCanvas::Item& item : page.items()) {
        if (item.kind == Kind::Text && item.text != ReportComposer::footerText()) {
            EXPECT_EQ(item.font.family, u8("Arial")) << item.text.toStdString();
        }
    }
}

// In US units the CO2 report names the units of the dialog's fields: the oil price per gallon, the
// losses in Btu/h, the oil in gallons, the CO2 in pounds and the money in dollars.
TEST_F(ReportTest, Co2ReportInUsUnits)
{
    auto form = calculated(ctHeatLossPipe);
    session.setUnits({UnitSystem::Us, PriceBasis::Kwh});
    ui.co2Script = [](Co2Dialog& dialog) { dialog.close(); };
    session.co2.showModal(*form);
    const RecordingCanvas page = co2Report(form.get());

    const Co2Dialog& co2 = session.co2;
    // In US units the dialog shows an oil price of 3.41.
    EXPECT_EQ(co2.oilPriceEdit.text(), u8("3.41"));
    struct Row
    {
        double y;
        TextId description;
        const NumericEdit& value;
        QString unit;
    };
    // Fixed unit strings replace the metric unit texts, and the oil price row takes its per-gallon
    // description.
    const Row rows[] = {
        {401, txtCo2HeatingDays, co2.heatingDaysEdit, tx(txtUnitDays)},
        {433, txtCo2OperatingHours, co2.operatingHoursEdit, tx(txtUnitHour)},
        {465, txtCo2OilPricePerGallon, co2.oilPriceEdit, u8("$/gal")},
        {497, txtCo2Efficiency, co2.efficiencyEdit, tx(txtUnitPercent)},
        {617, txtCo2LossInsulated, co2.insulatedLossEdit, u8("Btu/h")},
        {649, txtCo2LossBare, co2.bareLossEdit, u8("Btu/h")},
        {681, txtCo2SavingsPercent, co2.savingEdit, tx(txtUnitPercent)},
        {713, txtCo2OilSavings, co2.oilSavedEdit, u8("gal")},
        {745, txtCo2CostSavings, co2.moneySavedEdit, u8("$")},
        {777, txtCo2Reduction, co2.co2SavedEdit, u8("lb")},
    };
    for (const Row& row : rows) {
        const std::vector<DrawnText> expected = {
            {43, row.y, tx(row.description), 12, false},
            {458, row.y, row.value.text(), 12, false},
            {538, row.y, row.unit, 12, false},
        };
        EXPECT_EQ(textsAtY(page, row.y), expected) << row.y;
    }
}

TEST_F(ReportTest, CalculationReportUsesTheConfiguredFace)
{
    config.FontName = u8("DejaVu Serif");
    // Even without a window more than eight texts are drawn, all in the configured family.
    const RecordingCanvas page = calculationReport(nullptr);
    int texts = 0;
    for (const RecordingCanvas::Item& item : page.items()) {
        if (item.kind == Kind::Text && item.text != ReportComposer::footerText()) {
            EXPECT_EQ(item.font.family, u8("DejaVu Serif")) << item.text.toStdString();
            ++texts;
        }
    }
    EXPECT_GT(texts, 8);
}

TEST_F(ReportTest, ANewDocumentDiscardsThePreviousPage)
{
    RecordingCanvas page;
    // One composer draws two documents on the same canvas; beginning the second clears the first
    // page's items.
    const ReportComposer report(session, texts);
    report.composeCalculationReport(page, nullptr);
    const std::size_t count = page.items().size();
    report.composeCalculationReport(page, nullptr);
    EXPECT_EQ(page.items().size(), count);
    EXPECT_EQ(page.documentsBegun(), 2);
}

TEST_F(ReportTest, ReplayDrawsTheSamePage)
{
    config.Disclaimer = u8("Без гарантии");
    auto form = calculated(ctHeatLossPipe);
    const RecordingCanvas page = calculationReport(form.get());
    RecordingCanvas copy;
    // Replaying into another canvas reproduces each item in the same order.
    page.replay(copy);
    EXPECT_TRUE(copy.isComplete());
    EXPECT_EQ(drawnTexts(copy), drawnTexts(page));
    ASSERT_EQ(copy.items().size(), page.items().size());
    for (std::size_t i = 0; i < page.items().size(); ++i) {
        EXPECT_EQ(copy.items()[i].kind, page.items()[i].kind);
        EXPECT_EQ(copy.items()[i].rect, page.items()[i].rect);
        EXPECT_EQ(copy.items()[i].to, page.items()[i].to);
        EXPECT_EQ(copy.items()[i].picture.data, page.items()[i].picture.data);
    }
}

struct PictureCase
{
    const char* name;
    QByteArray bytes;
    QSize size; // empty: refused
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportPictureLoad : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(ReportPictureLoad, ReadsTheNaturalSize)
{
    test::TempDir dir;
    const QString path = dir.write(QStringLiteral("logo.bmp"), GetParam().bytes);
    // An empty size means the bytes must be refused with a FileError.
    if (GetParam().size.isEmpty()) {
        EXPECT_THROW(ReportPicture::load(path), FileError);
        return;
    }
    const ReportPicture picture = ReportPicture::load(path);
    EXPECT_EQ(picture.size, GetParam().size);
    // A loaded picture keeps the file's bytes unchanged, along with its path.
    EXPECT_EQ(picture.data, GetParam().bytes);
    EXPECT_EQ(picture.path, path);
}

QByteArray topDownBitmap()
{
    QByteArray bytes = test::bitmapBytes(3, 2);
    // Offset 22 holds the bitmap height; a negative height marks rows stored top down, and the
    // size read is still 3 by 2.
    qToLittleEndian<qint32>(-2, bytes.data() + 22);
    return bytes;
}

// Empty files, non-bitmap files, files cut to 20 bytes and zero-width bitmaps are all refused.
INSTANTIATE_TEST_SUITE_P(
    Files, ReportPictureLoad,
    ::testing::Values(PictureCase{"Logo", test::bitmapBytes(439, 97), QSize(439, 97)},
                      PictureCase{"TopDown", topDownBitmap(), QSize(3, 2)},
                      PictureCase{"Empty", QByteArray(), QSize()},
                      PictureCase{"NotABitmap", QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000000"),
                                  QSize()},
                      PictureCase{"Truncated", test::bitmapBytes(4, 4).left(20), QSize()},
                      PictureCase{"ZeroWidth", test::bitmapBytes(0, 4), QSize()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportPictureLoad, MissingFileIsAFileError)
{
    test::TempDir dir;
    // A file that does not exist is refused with the same error.
    EXPECT_THROW(ReportPicture::load(dir.filePath(QStringLiteral("logo.bmp"))), FileError);
}

struct FileNameCase
{
    const char* name;
    const char* title;
    const char* project;
    const char* expected;
};

void PrintTo(const FileNameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportFileName : public ::testing::TestWithParam<FileNameCase>
{
};

TEST_P(ReportFileName, FromTitleAndProject)
{
    ReportDocument document;
    document.title = u8(GetParam().title);
    document.project = u8(GetParam().project);
    EXPECT_EQ(document.proposedFileName(), u8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReportFileName,
    ::testing::Values(FileNameCase{"TitleAndProject", "Теплопотери трубопровода", "Котельная 2",
                                   "Теплопотери трубопровода - Котельная 2.pdf"},
                      FileNameCase{"NoProject", "CO2 Info", "  ", "CO2 Info.pdf"},
                      FileNameCase{"ForbiddenCharacters", "A/B", "x:y*z?\"<>|\\", "A_B - x_y_z______.pdf"},
                      FileNameCase{"SpacesCollapsed", "A  \t B", "C", "A B - C.pdf"},
                      FileNameCase{"NothingAtAll", "", "", "report.pdf"},
                      FileNameCase{"OnlyDots", "..", "", "report.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo
