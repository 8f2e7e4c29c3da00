#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/SurfaceCoefficientDialog.h"
#include "model/Units.h"
#include "support/CalcFixture.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace tervo;
using namespace tervo::test;

namespace {

using CV = CurrentValues;

// Types text into the line of field.
void enter(CalculationWindow& form, double CV::*field, const char* text)
{
    const int line = form.layout().lineOfField(field);
    ASSERT_GE(line, 0);
    type(form, line, text);
}

// Types text into the h line.
void enterH(CalculationWindow& form, const char* text)
{
    const int line = form.layout().lineOfKind(lkSurfaceCoeff);
    ASSERT_GE(line, 0);
    type(form, line, text);
}

// The text of the result line labelled label.
QString shown(const CalculationWindow& form, TextId label)
{
    return form.result(label).editText();
}

// Chooses the material of each layer in turn.
void chooseMaterials(CalculationWindow& form, std::initializer_list<int> materials)
{
    const std::vector<int> lines = form.layout().materialLines();
    std::size_t layer = 0;
    for (const int material : materials)
        form.inputLines[lines.at(layer++)].chooseMaterial(material);
}

struct Snapshot
{
    QStringList results;
    QStringList report;
    double limit = 0.0;

    static Snapshot of(const CalcFixture& fx, const CalculationWindow& form)
    {
        return {test::results(form), form.reportLines, fx.session.values.SurfaceTempLimit};
    }
    bool operator==(const Snapshot&) const = default;
};

// A conductivity that does not change with temperature makes the protective thickness a hand
// calculation: the surface at the limit passes h (limit - air) to the air, and the layer lets
// lambda (medium - limit) / d through, per square metre of a wall.
TEST(PersonnelProtectionHandlerTest, ThicknessOfAWallWithFixedConductivityAndH)
{
    CalcFixture fx;
    fx.session.values.UserConductivity = 0.05;
    auto form = fx.open(ctPersonnelProtectionSheet);
    chooseMaterials(*form, {CalcFixture::UserDefined});
    enter(*form, &CV::AmbientTemp, "25");
    enter(*form, &CV::MediumTemp, "150");
    enterH(*form, "10");
    enter(*form, &CV::SurfaceTempLimit, "60");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    // d = 0.05 * (150 - 60) / (10 * (60 - 25)) = 0.0128571 m; q = 10 * (60 - 25) = 350 W/m2, lost.
    EXPECT_EQ(shown(*form, txtMinThickness), QStringLiteral("12.9"));
    EXPECT_EQ(shown(*form, txtProductSize), QStringLiteral("-/-"));
    EXPECT_EQ(shown(*form, txtSurfaceTemp), QStringLiteral("60.0"));
    EXPECT_EQ(shown(*form, txtHeatLossQ), QStringLiteral("-350.00"));
    EXPECT_FALSE(form->plot().isEmpty());
}

// Around a pipe the balance is De ln(De / Di) = 2 lambda (medium - limit) / (h (limit - air)); for
// Di = 114.3 mm, lambda 0.05, h 10 and 150 / 60 / 25 degC, bisection on paper gives De = 137.76 mm,
// so d = 11.73 mm and q = h pi De (60 - 25) = 151.5 W/m.
TEST(PersonnelProtectionHandlerTest, ThicknessOfAPipeWithFixedConductivityAndH)
{
    CalcFixture fx;
    fx.session.values.UserConductivity = 0.05;
    auto form = fx.open(ctPersonnelProtectionPipe);
    chooseMaterials(*form, {CalcFixture::UserDefined});
    enter(*form, &CV::AmbientTemp, "25");
    enter(*form, &CV::MediumTemp, "150");
    enter(*form, &CV::PipeDiameter, "114.3");
    enterH(*form, "10");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(shown(*form, txtMinThickness), QStringLiteral("11.7"));
    EXPECT_EQ(shown(*form, txtSurfaceTemp), QStringLiteral("60.0"));
    EXPECT_EQ(shown(*form, txtHeatLossQ).left(6), QStringLiteral("-151.4"));
    // The thickness found is what the other kinds open with.
    EXPECT_NEAR(fx.session.values.InsulationThickness, 0.011728, 1e-5);
}

// A limit the surface can never get down to, and one no thickness up to the largest reaches, are
// refused with their reasons; the results, the report and CurrentValues stay as the last run left them.
TEST(PersonnelProtectionHandlerTest, RefusalsLeaveTheWindowAsItWas)
{
    CalcFixture fx;
    auto form = fx.open(ctPersonnelProtectionSheet);
    chooseMaterials(*form, {CalcFixture::Wool});
    enter(*form, &CV::AmbientTemp, "20");
    enter(*form, &CV::MediumTemp, "200");
    ASSERT_TRUE(form->calculate());
    const Snapshot before = Snapshot::of(fx, *form);

    fx.ui.clear();
    enter(*form, &CV::SurfaceTempLimit, "20");
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgLimitAtOrBelowAmbient)});
    EXPECT_EQ(Snapshot::of(fx, *form), before);

    fx.ui.clear();
    enter(*form, &CV::SurfaceTempLimit, "20.5");
    enter(*form, &CV::MaxThickness, "30");
    EXPECT_FALSE(form->calculate());
    ASSERT_EQ(fx.ui.texts().size(), 1);
    EXPECT_TRUE(fx.ui.texts().front().startsWith(tx(txtMsgLimitNotReachableFmt).section(u'%', 0, 0)));
    EXPECT_TRUE(fx.ui.texts().front().contains(QStringLiteral(" 30 ")));
    EXPECT_EQ(Snapshot::of(fx, *form), before);
}

TEST(PersonnelProtectionHandlerTest, ABareSurfaceUnderTheLimitNeedsNoInsulation)
{
    CalcFixture fx;
    auto form = fx.open(ctPersonnelProtectionPipe);
    chooseMaterials(*form, {CalcFixture::Wool});
    enter(*form, &CV::AmbientTemp, "20");
    enter(*form, &CV::MediumTemp, "45");
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(shown(*form, txtMinThickness), QStringLiteral("0.0"));
    EXPECT_EQ(shown(*form, txtProductSize), tx(txtNoInsulationNeeded));
}

// The messages of a run come in the order the window always told them: the material's, then the
// product's look-up (here: its table is missing), then the advice about slabs for a pipe of 115 mm or
// more.
TEST(PersonnelProtectionHandlerTest, TheSlabAdviceFollowsTheProductLookUp)
{
    CalcFixture fx;
    fx.tables.PipeProductTable.reset();
    auto form = fx.open(ctPersonnelProtectionPipe);
    chooseMaterials(*form, {CalcFixture::Wool});
    enter(*form, &CV::AmbientTemp, "-60");
    enter(*form, &CV::MediumTemp, "200");
    enter(*form, &CV::PipeDiameter, "115");
    ASSERT_TRUE(form->calculate()) << show(fx.ui.texts());
    using Kind = FakeUserInterface::MessageKind;
    ASSERT_EQ(fx.ui.messages.size(), 3) << show(fx.ui.texts());
    EXPECT_EQ(fx.ui.messages[0].text, tx(txtErrTempTooLow));
    EXPECT_EQ(fx.ui.messages[1].kind, Kind::Error);
    EXPECT_EQ(fx.ui.messages[1].text,
              tx(txtErrFindTolerance) + QStringLiteral("Pipes Tolerance table not open!"));
    EXPECT_EQ(fx.ui.messages[2].kind, Kind::Information);
    EXPECT_EQ(fx.ui.messages[2].text, tx(txtRecommendSlabs));
    EXPECT_EQ(shown(*form, txtProductSize), QStringLiteral("Error!"));
}

// The limits offered beside the surface temperature name their value in the units shown, and the value
// each one enters is the same temperature: 60, 52 and 45 degC are 140, 125.6 and 113 degF.
TEST(PersonnelProtectionHandlerTest, PresetLimitsAreNamedInTheUnitsShown)
{
    CalcFixture fx;
    fx.session.setUnits(UnitChoice{UnitSystem::Us, PriceBasis::Kwh});
    auto form = fx.open(ctPersonnelProtectionPipe);
    const int line = form->layout().lineOfField(&CV::SurfaceTempLimit);
    ASSERT_GE(line, 0);
    ParameterLine& limit = form->inputLines[line];
    const QStringList items = limit.presetItems();
    ASSERT_EQ(items.size(), 3);
    const struct
    {
        const char* label;
        TextId metric;
        const char* value;
    } expected[] = {{"140 °F:", txtPresetIndustrial, "140.00"},
                    {"125.6 °F:", txtPresetPublic, "125.60"},
                    {"113 °F:", txtPresetJacket, "113.00"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(items[i].startsWith(QString::fromUtf8(expected[i].label))) << items[i].toStdString();
        // What follows the value is the label's own text.
        const QString rest = tx(expected[i].metric).section(u':', 1);
        EXPECT_TRUE(items[i].endsWith(rest)) << items[i].toStdString();
        limit.choosePreset(i);
        EXPECT_EQ(limit.editText(), QString::fromLatin1(expected[i].value));
    }
}

// A product's designation ("TT-06/006") gives its sizes in millimetres: in US units the unit beside it
// stays mm, while the thickness found above it is in inches.
TEST(PersonnelProtectionHandlerTest, ProductDesignationsKeepTheirMillimetresInUsUnits)
{
    CalcFixture fx;
    fx.session.setUnits(UnitChoice{UnitSystem::Us, PriceBasis::Kwh});
    for (const CalcType kind : {ctPersonnelProtectionPipe, ctCondensationPipe}) {
        auto form = fx.open(kind);
        EXPECT_EQ(form->result(txtProductSize).unitText(), tx(txtUnitMillimetre)) << kind;
        EXPECT_EQ(form->result(txtMinThickness).unitText(), QStringLiteral("in")) << kind;
    }
}

// The insulation and cladding costs are quoted per unit of volume and area: in US units the label names
// the cubic or square foot the unit beside it gives, and the price converts (100 per m3 is 2.83 per ft3:
// 1 ft3 = 0.028316847 m3; 10 per m2 is 0.93 per ft2: 1 ft2 = 0.09290304 m2).
TEST(EconomicThicknessHandlerTest, CostsPerVolumeAndAreaNameTheUnitsShown)
{
    CalcFixture fx;
    fx.session.values.CostPerVolume = 100.0;
    fx.session.values.CostJacket = 10.0;
    fx.session.setUnits(UnitChoice{UnitSystem::Us, PriceBasis::Kwh});
    auto form = fx.open(ctEconomicThicknessSheet);
    const struct
    {
        double CV::*field;
        TextId label;
        const char* unit;
        const char* value;
    } lines[] = {{&CV::CostPerVolume, txtCostPerCubicFoot, "$/ft³", "2.83"},
                 {&CV::CostJacket, txtCostJacketPerSquareFoot, "$/ft²", "0.93"}};
    for (const auto& expected : lines) {
        const int line = form->layout().lineOfField(expected.field);
        ASSERT_GE(line, 0);
        const ParameterLine& shown = form->inputLines[line];
        EXPECT_EQ(shown.labelText(), tx(expected.label));
        EXPECT_EQ(shown.unitText(), QString::fromUtf8(expected.unit));
        EXPECT_EQ(shown.editText(), QString::fromLatin1(expected.value));
    }
}

// Two layers of one material of fixed conductivity are one layer of their total thickness: the heat
// loss is the heat-loss kind's, to the last digit shown.
TEST(MultiLayerHandlerTest, TwoLayersOfOneMaterialAreTheHeatLossOfOneLayer)
{
    CalcFixture fx;
    fx.session.values.UserConductivity = 0.04;
    auto single = fx.open(ctHeatLossPipe);
    single->inputOfKind(lkMaterial).chooseMaterial(CalcFixture::UserDefined);
    enter(*single, &CV::AmbientTemp, "10");
    enter(*single, &CV::MediumTemp, "90");
    enter(*single, &CV::PipeDiameter, "60");
    enter(*single, &CV::InsulationThickness, "50");
    enter(*single, &CV::PipeLength, "12");
    type(*single, single->layout().surfaceCoeffLine(), "9");
    ASSERT_TRUE(single->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    const QString heatLoss = single->result(txtHeatLossQ).editText();

    auto layered = fx.open(ctMultiLayerPipe);
    chooseMaterials(*layered, {CalcFixture::UserDefined, CalcFixture::UserDefined});
    enter(*layered, &CV::AmbientTemp, "10");
    enter(*layered, &CV::MediumTemp, "90");
    enter(*layered, &CV::PipeDiameter, "60");
    enter(*layered, &CV::InsulationThickness, "20");
    enter(*layered, &CV::InsulationThickness2, "30");
    enter(*layered, &CV::InsulationThickness3, "0");
    enter(*layered, &CV::PipeLength, "12");
    type(*layered, layered->layout().surfaceCoeffLine(), "9");
    ASSERT_TRUE(layered->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(layered->result(txtHeatLossQ).editText(), heatLoss);
    // Without a third layer there is no second interface.
    EXPECT_EQ(layered->result(txtInterfaceTemp2).editText(), QStringLiteral("-/-"));
}

// A layer whose hot face is beyond its material's limit is refused by name, with the inner layer's
// thickness that would keep it within; the window keeps the last good run.
TEST(MultiLayerHandlerTest, AnOverheatedLayerIsRefusedByName)
{
    CalcFixture fx;
    auto form = fx.open(ctMultiLayerSheet);
    chooseMaterials(*form, {CalcFixture::Wool, CalcFixture::Foam});
    enter(*form, &CV::AmbientTemp, "20");
    enter(*form, &CV::MediumTemp, "200");
    enter(*form, &CV::InsulationThickness, "100");
    enter(*form, &CV::InsulationThickness2, "30");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    const Snapshot before = Snapshot::of(fx, *form);

    fx.ui.clear();
    enter(*form, &CV::InsulationThickness, "5");
    EXPECT_FALSE(form->calculate());
    ASSERT_EQ(fx.ui.texts().size(), 1);
    const QString message = fx.ui.texts().front();
    EXPECT_TRUE(message.startsWith(tx(txtErrLayerTooHot).section(u'%', 0, 0) + u'2'))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Foam"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("110.0"))) << message.toStdString();
    EXPECT_TRUE(message.contains(tx(txtLayerThicknessHintFmt).section(u'%', 1, 1).mid(1)))
        << message.toStdString();
    EXPECT_EQ(Snapshot::of(fx, *form), before);
}

// A layer whose face lies beyond its material's limits is named by its number and its material, with
// the face's temperature and the limit in the units shown. Two layers of foam (good from -50 to
// 110 degC) on a wall: the inner face is at the medium's temperature, 120 degC = 248 degF above the
// limit of 110 degC = 230 degF, or -60 degC = -76 degF below the limit of -50 degC = -58 degF
// (degF = degC x 9/5 + 32).
TEST(MultiLayerHandlerTest, ALayerBeyondItsLimitsIsToldInTheUnitsShown)
{
    struct Row
    {
        UnitChoice units;
        const char* medium;
        const char* message;
    };
    const UnitChoice us{UnitSystem::Us, PriceBasis::Kwh};
    const Row rows[] = {
        {UnitChoice{}, "120",
         "Layer 1 (Foam): temperature 120.0 °C is above the material limit of 110.0 °C!"},
        {UnitChoice{}, "-60",
         "Layer 1 (Foam): temperature -60.0 °C is below the material limit of -50.0 °C!"},
        {us, "248", "Layer 1 (Foam): temperature 248.0 °F is above the material limit of 230.0 °F!"},
        {us, "-76", "Layer 1 (Foam): temperature -76.0 °F is below the material limit of -58.0 °F!"},
    };
    setLanguage(Language::English);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        CalcFixture fx;
        fx.session.setUnits(row.units);
        auto form = fx.open(ctMultiLayerSheet);
        chooseMaterials(*form, {CalcFixture::Foam, CalcFixture::Foam});
        enter(*form, &CV::MediumTemp, row.medium);
        EXPECT_FALSE(form->calculate());
        EXPECT_EQ(fx.ui.texts(), QStringList{QString::fromUtf8(row.message)}) << show(fx.ui.texts());
    }
    setLanguage(Language::Russian);
}

// The results of two layers of the user-defined entry, 0.04 W/mK and good from -200 to 200 degC, 40 mm
// each on a wall at 100 degC in air at 20 degC, h 10 W/m2K. Per square metre R1 = R2 = 0.04 / 0.04 =
// 1.0 and Rs = 0.1 m2K/W, so q = 80 / 2.1 = 38.095238 W/m2; the interface is at 100 - 38.095238 =
// 61.904762 degC, the surface at 23.809524 degC. 5 m2 lose 190.476 W, at 0.2 per kWh 0.038 per hour.
// The first layer is 200 - 100 = 100 K under its maximum (and 261.9 K above its minimum), the second
// 200 - 61.904762 = 138.1 K.
TEST(MultiLayerHandlerTest, ResultsOfTwoLayersWithFixedConductivity)
{
    setLanguage(Language::English);
    CalcFixture fx;
    fx.session.values.UserConductivity = 0.04;
    auto form = fx.open(ctMultiLayerSheet);
    chooseMaterials(*form, {CalcFixture::UserDefined, CalcFixture::UserDefined});
    enter(*form, &CV::AmbientTemp, "20");
    enter(*form, &CV::MediumTemp, "100");
    enter(*form, &CV::InsulationThickness, "40");
    enter(*form, &CV::InsulationThickness2, "40");
    enter(*form, &CV::InsulationThickness3, "0");
    enter(*form, &CV::SurfaceCoeff, "10");
    enter(*form, &CV::SurfaceArea, "5");
    enter(*form, &CV::CostPerKw, "0.2");
    const bool calculated = form->calculate();
    setLanguage(Language::Russian);
    ASSERT_TRUE(calculated) << show(fx.ui.texts());
    EXPECT_TRUE(fx.ui.texts().isEmpty()) << show(fx.ui.texts());
    const struct
    {
        TextId label;
        const char* text;
    } expected[] = {{txtHeatLossQ, "-190.476"}, {txtCostPerHour, "0.038"},
                    {txtSurfaceTemp, "23.81"},  {txtInterfaceTemp1, "61.90"},
                    {txtInterfaceTemp2, "-/-"}, {txtLayerCheck, "layer 1: 100.0 K; layer 2: 138.1 K"}};
    for (const auto& line : expected)
        EXPECT_EQ(form->result(line.label).editText(), QString::fromUtf8(line.text)) << line.text;
}

// The h button of a multi-layer window gives the h the layers arrive at, computed at their own surface
// temperature, and for a surface outdoors the calculation goes on with the surface described: it
// arrives at the same h. The dialog does not check the layers' limits: with the inner face beyond the
// user-defined entry's 200 degC it still gives an h, and the calculation refuses the layer.
TEST(MultiLayerHandlerTest, TheSurfaceCoefficientDialogGivesTheHTheLayersArriveAt)
{
    CalcFixture fx;
    fx.session.values.UserConductivity = 0.04;
    auto form = fx.open(ctMultiLayerSheet);
    chooseMaterials(*form, {CalcFixture::UserDefined, CalcFixture::UserDefined});
    enter(*form, &CV::AmbientTemp, "20");
    enter(*form, &CV::MediumTemp, "100");
    enter(*form, &CV::InsulationThickness, "40");
    enter(*form, &CV::InsulationThickness2, "40");
    enter(*form, &CV::InsulationThickness3, "0");
    fx.ui.surfaceCoefficientScript = [](SurfaceCoefficientDialog& d) {
        d.selectOutside();
        d.chooseCladding(2);
        d.windSpeedText = QStringLiteral("2");
        d.computeAndClose();
    };
    form->inputOfKind(lkSurfaceCoeff).clickHButton();
    ASSERT_TRUE(fx.session.SurfaceCoeffFromDialog) << show(fx.ui.texts());
    EXPECT_TRUE(fx.ui.texts().isEmpty()) << show(fx.ui.texts());
    const double h = fx.session.values.SurfaceCoeff;
    // A wall outdoors in a breeze of 2 m/s gives off some W/m2K to some tens.
    EXPECT_GT(h, 2.0);
    EXPECT_LT(h, 50.0);
    EXPECT_NEAR(parseNumber(form->inputOfKind(lkSurfaceCoeff).editText()), h, 0.0005);

    ASSERT_TRUE(form->calculate()) << show(fx.ui.texts());
    EXPECT_DOUBLE_EQ(fx.session.values.SurfaceCoeff, h);
    EXPECT_TRUE(fx.session.SurfaceCoeffFromDialog);

    enter(*form, &CV::MediumTemp, "250");
    form->inputOfKind(lkSurfaceCoeff).clickHButton();
    EXPECT_TRUE(fx.session.SurfaceCoeffFromDialog);
    EXPECT_TRUE(fx.ui.texts().isEmpty()) << show(fx.ui.texts());
    EXPECT_GT(fx.session.values.SurfaceCoeff, h);
    EXPECT_FALSE(form->calculate());
    ASSERT_EQ(fx.ui.texts().size(), 1);
    EXPECT_TRUE(fx.ui.texts().front().startsWith(tx(txtErrLayerTooHot).section(u'%', 0, 0) + u'1'))
        << show(fx.ui.texts());
}

// The layers' materials and the list of thicknesses are written back like every other input.
TEST(AdvancedWindowsTest, ChoicesAndListsAreWrittenBackAndPrefilled)
{
    CalcFixture fx;
    {
        auto layered = fx.open(ctMultiLayerPipe);
        chooseMaterials(*layered, {CalcFixture::Wool, CalcFixture::Foam, CalcFixture::PeFoam});
        enter(*layered, &CV::InsulationThickness3, "15");
        layered->close();
    }
    EXPECT_EQ(fx.session.values.MaterialIndex, CalcFixture::Wool);
    EXPECT_EQ(fx.session.values.Material2Index, CalcFixture::Foam);
    EXPECT_EQ(fx.session.values.Material3Index, CalcFixture::PeFoam);
    EXPECT_DOUBLE_EQ(fx.session.values.InsulationThickness3, 0.015);

    auto economic = fx.open(ctEconomicThicknessSheet);
    const int list = economic->layout().lineOfText(&CV::Thicknesses);
    type(*economic, list, "20; 40;60");
    economic->close();
    EXPECT_EQ(fx.session.values.Thicknesses, QStringLiteral("20; 40;60"));

    auto again = fx.open(ctMultiLayerSheet);
    const std::vector<int> lines = again->layout().materialLines();
    EXPECT_EQ(again->inputLines[lines[1]].materialIndex(), CalcFixture::Foam);
    EXPECT_EQ(again->inputLines[lines[2]].materialIndex(), CalcFixture::PeFoam);
}

// From a list, the cheapest thickness listed is chosen; a list entry that is not a number is the
// classic conversion error, and the window keeps its results.
TEST(EconomicThicknessHandlerTest, ListChoosesAListedThicknessAndRefusesText)
{
    CalcFixture fx;
    auto form = fx.open(ctEconomicThicknessPipe);
    chooseMaterials(*form, {CalcFixture::Wool});
    enter(*form, &CV::AmbientTemp, "10");
    enter(*form, &CV::MediumTemp, "150");
    enter(*form, &CV::PipeDiameter, "114.3");
    form->input(&CV::Thicknesses).setEditText(QStringLiteral("30; 60; 90"));
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE((QStringList{QStringLiteral("30.0"), QStringLiteral("60.0"), QStringLiteral("90.0")})
                    .contains(shown(*form, txtEconomicThickness)));
    const Snapshot before = Snapshot::of(fx, *form);

    fx.ui.clear();
    // Pasted: the field's key filter would not let the letter in.
    form->input(&CV::Thicknesses).setEditText(QStringLiteral("30; 6x"));
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(),
              QStringList{tx(txtErrLineNotANumberFmt)
                              .arg(tx(txtThicknesses) + QStringLiteral(", ") + tx(txtUnitMillimetre),
                                   QStringLiteral("6x"))});
    EXPECT_EQ(Snapshot::of(fx, *form), before);
}

// The cheapest thickness at the end of the range searched is told as information, after the
// material's message and the product's look-up (here: its table is missing).
TEST(EconomicThicknessHandlerTest, TheRangeEndIsToldAfterTheProductLookUp)
{
    CalcFixture fx;
    fx.tables.SheetProductTable.reset();
    auto form = fx.open(ctEconomicThicknessSheet);
    chooseMaterials(*form, {CalcFixture::Wool});
    enter(*form, &CV::AmbientTemp, "-60");
    enter(*form, &CV::MediumTemp, "200");
    // Insulation pays far beyond 20 mm at 200 degC: the cheapest is the end of the range.
    enter(*form, &CV::ThicknessFrom, "10");
    enter(*form, &CV::ThicknessTo, "20");
    ASSERT_TRUE(form->calculate()) << show(fx.ui.texts());
    using Kind = FakeUserInterface::MessageKind;
    ASSERT_EQ(fx.ui.messages.size(), 3) << show(fx.ui.texts());
    EXPECT_EQ(fx.ui.messages[0].text, tx(txtErrTempTooLow));
    EXPECT_EQ(fx.ui.messages[1].kind, Kind::Error);
    EXPECT_EQ(fx.ui.messages[1].text,
              tx(txtErrFindTolerance) + QStringLiteral("Sheets Tolerance table not open!"));
    EXPECT_EQ(fx.ui.messages[2].kind, Kind::Information);
    EXPECT_EQ(fx.ui.messages[2].text, tx(txtMsgExtendRange));
    EXPECT_EQ(shown(*form, txtEconomicThickness), QStringLiteral("20.0"));
}

// A hot surface's insulation pays for itself; the CO2 line is offered as for the heat-loss kinds.
TEST(EconomicThicknessHandlerTest, HotSurfaceOffersSavingsAndPaysBack)
{
    CalcFixture fx;
    auto form = fx.open(ctEconomicThicknessSheet);
    chooseMaterials(*form, {CalcFixture::Wool});
    enter(*form, &CV::AmbientTemp, "15");
    enter(*form, &CV::MediumTemp, "150");
    enter(*form, &CV::InterestRate, "0");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(form->result(txtHeatLossReduction).co2Visible());
    // Without interest the discounted payback is the simple one, and shown alike.
    EXPECT_EQ(shown(*form, txtPaybackDiscounted), shown(*form, txtPayback));
    EXPECT_EQ(shown(*form, txtGoverning), tx(txtGovEconomic));
}

// The diagrams in both unit systems. One installation is calculated in metric units and again, the
// same numbers typed in US units, in a window that shows US units: the US diagram is the metric one
// with every x in inches and every y converted by the published factors, and its texts name the US
// units. The language is English, whose cost unit differs from the dollar of the US units.

const UnitChoice Us{UnitSystem::Us, PriceBasis::Kwh};

// v * scale + offset: how a metric value becomes the US one.
struct Conversion
{
    double scale = 1.0;
    double offset = 0.0;
    double operator()(double metric) const { return metric * scale + offset; }
};

constexpr Conversion Inches{1.0 / 25.4};        // 1 in = 25.4 mm
constexpr Conversion Fahrenheit{9.0 / 5.0, 32}; // degF = degC * 9/5 + 32
// A cost per square metre and year is 0.09290304 times as much per square foot (1 ft = 0.3048 m).
constexpr Conversion PerSquareFoot{0.09290304};

void expectConverted(double metric, double us, Conversion conversion, const char* what)
{
    const double expected = conversion(metric);
    EXPECT_NEAR(us, expected, 1e-7 * std::max(1.0, std::fabs(expected))) << what << " " << metric;
}

// Every point, guide, segment and marker of us is that of metric converted.
void expectConvertedPlot(const Plot& metric, const Plot& us, Conversion y)
{
    ASSERT_EQ(us.series.size(), metric.series.size());
    for (std::size_t i = 0; i < metric.series.size(); ++i) {
        const auto& from = metric.series[i].points;
        const auto& to = us.series[i].points;
        ASSERT_EQ(to.size(), from.size());
        for (std::size_t j = 0; j < from.size(); ++j) {
            expectConverted(from[j].x, to[j].x, Inches, "series x");
            expectConverted(from[j].y, to[j].y, y, "series y");
        }
        EXPECT_EQ(us.series[i].label, metric.series[i].label);
    }
    ASSERT_EQ(us.guides.size(), metric.guides.size());
    for (std::size_t i = 0; i < metric.guides.size(); ++i) {
        const bool vertical = metric.guides[i].direction == Plot::Guide::Direction::Vertical;
        expectConverted(metric.guides[i].at, us.guides[i].at, vertical ? Inches : y, "guide");
    }
    ASSERT_EQ(us.segments.size(), metric.segments.size());
    for (std::size_t i = 0; i < metric.segments.size(); ++i) {
        for (const auto end : {&Plot::Segment::from, &Plot::Segment::to}) {
            expectConverted((metric.segments[i].*end).x, (us.segments[i].*end).x, Inches, "segment x");
            expectConverted((metric.segments[i].*end).y, (us.segments[i].*end).y, y, "segment y");
        }
    }
    ASSERT_EQ(us.markers.size(), metric.markers.size());
    for (std::size_t i = 0; i < metric.markers.size(); ++i) {
        expectConverted(metric.markers[i].at.x, us.markers[i].at.x, Inches, "marker x");
        expectConverted(metric.markers[i].at.y, us.markers[i].at.y, y, "marker y");
    }
}

// The labels of the guides, segments and markers that have one, in that order.
QStringList markLabels(const Plot& plot)
{
    QStringList labels;
    for (const auto& guide : plot.guides)
        labels << guide.label;
    for (const auto& segment : plot.segments)
        labels << segment.label;
    for (const auto& marker : plot.markers)
        labels << marker.label;
    labels.removeAll(QString());
    return labels;
}

// Gives the window us the inputs of metric, the same kind shown in other units: the materials chosen
// and every number typed, converted to the units its line shows, to full precision. The conversion of
// the inputs is the program's; what the test checks is the diagram.
void copyInputs(const CalculationWindow& metric, CalculationWindow& us)
{
    ASSERT_EQ(us.inputLines.count(), metric.inputLines.count());
    for (int i = 0; i < metric.inputLines.count(); ++i) {
        const ParameterLine& from = metric.inputLines[i];
        ParameterLine& to = us.inputLines[i];
        if (from.kind() == lkMaterial) {
            to.chooseMaterial(from.materialIndex());
        } else if (from.hasEdit() && !from.editText().trimmed().isEmpty()) {
            ASSERT_NE(from.kind(), lkList) << "lists are typed in the units shown";
            const double value = parseNumber(from.editText());
            to.setEditText(QString::number(toShown(to.quantity(), value, to.units()), 'g', 17));
        }
    }
}

struct PlotCase
{
    const char* name;
    CalcType kind;
    double userConductivity;
    void (*enter)(CalculationWindow& form); // the metric inputs
    Conversion y;
    const char* metricXLabel;
    const char* metricYLabel;
    QStringList metricMarks;
    const char* usXLabel;
    const char* usYLabel;
    QStringList usMarks;
};

void PrintTo(const PlotCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotUnitsTest : public testing::TestWithParam<PlotCase>
{
protected:
    // Before the fixture: its user-defined material takes its name from the text table.
    void SetUp() override { setLanguage(Language::English); }
    void TearDown() override { setLanguage(Language::Russian); }
};

TEST_P(PlotUnitsTest, UsDiagramIsTheMetricOneConverted)
{
    const PlotCase& c = GetParam();
    CalcFixture fx;
    fx.session.values.UserConductivity = c.userConductivity;
    auto metric = fx.open(c.kind);
    c.enter(*metric);
    ASSERT_TRUE(metric->calculate()) << show(fx.ui.texts());
    const Plot metricPlot = metric->plot();

    fx.session.setUnits(Us);
    auto us = fx.open(c.kind);
    copyInputs(*metric, *us);
    ASSERT_TRUE(us->calculate()) << show(fx.ui.texts());
    const Plot usPlot = us->plot();

    EXPECT_EQ(metricPlot.xLabel, QString::fromUtf8(c.metricXLabel));
    EXPECT_EQ(metricPlot.yLabel, QString::fromUtf8(c.metricYLabel));
    EXPECT_EQ(markLabels(metricPlot), c.metricMarks);
    EXPECT_EQ(usPlot.xLabel, QString::fromUtf8(c.usXLabel));
    EXPECT_EQ(usPlot.yLabel, QString::fromUtf8(c.usYLabel));
    EXPECT_EQ(markLabels(usPlot), c.usMarks);
    ASSERT_FALSE(metricPlot.isEmpty());
    expectConvertedPlot(metricPlot, usPlot, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlotUnitsTest,
    testing::Values(
        // The wall of ThicknessOfAWallWithFixedConductivityAndH: 12.857 mm = 0.506 in brings it to
        // 60 degC = 140 degF.
        PlotCase{"PersonnelProtection", ctPersonnelProtectionSheet, 0.05,
                 [](CalculationWindow& form) {
                     form.inputOfKind(lkMaterial).chooseMaterial(CalcFixture::UserDefined);
                     enter(form, &CV::AmbientTemp, "25");
                     enter(form, &CV::MediumTemp, "150");
                     enterH(form, "10");
                     enter(form, &CV::SurfaceTempLimit, "60");
                 },
                 Fahrenheit, "Insulation thickness, mm", "Surface temperature, °C",
                 QStringList{QStringLiteral("limit 60°C"), QStringLiteral("selected 12.9 mm")},
                 "Insulation thickness, in", "Surface temperature, °F",
                 QStringList{QStringLiteral("limit 140°F"), QStringLiteral("selected 0.51 in")}},
        // Two layers of 20 and 30 mm whose material holds up to 200 degC = 392 degF.
        PlotCase{"MultiLayer", ctMultiLayerSheet, 0.04,
                 [](CalculationWindow& form) {
                     chooseMaterials(form, {CalcFixture::UserDefined, CalcFixture::UserDefined});
                     enter(form, &CV::AmbientTemp, "10");
                     enter(form, &CV::MediumTemp, "90");
                     enter(form, &CV::InsulationThickness, "20");
                     enter(form, &CV::InsulationThickness2, "30");
                     enter(form, &CV::InsulationThickness3, "0");
                     type(form, form.layout().surfaceCoeffLine(), "9");
                 },
                 Fahrenheit, "Distance from the wall, mm", "Temperature, °C",
                 QStringList{QStringLiteral("limit 1"), QStringLiteral("limit 2")},
                 "Distance from the wall, in", "Temperature, °F",
                 QStringList{QStringLiteral("limit 1"), QStringLiteral("limit 2")}},
        // A hot wall searched from 1 to 2 in: insulation pays so well that the cheapest is the
        // thickest, 50.8 mm = 2 in. The yearly cost per square metre becomes one per square foot.
        PlotCase{"EconomicThickness", ctEconomicThicknessSheet, 0.04,
                 [](CalculationWindow& form) {
                     chooseMaterials(form, {CalcFixture::Wool});
                     enter(form, &CV::AmbientTemp, "15");
                     enter(form, &CV::MediumTemp, "150");
                     enter(form, &CV::ThicknessFrom, "25.4");
                     enter(form, &CV::ThicknessTo, "50.8");
                 },
                 PerSquareFoot, "Insulation thickness, mm", "Annual cost, RUB",
                 QStringList{QStringLiteral("optimum 50.8 mm")}, "Insulation thickness, in",
                 "Annual cost, $/(ft²·yr)", QStringList{QStringLiteral("optimum 2 in")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal that names a thickness and a temperature names them in the units shown. A wall of
// lambda 0.05 under 25.4 mm = 1 in, between 200 degC inside and 20 degC air, with h = 2 Btu/h ft2 degF
// = 11.356527 W/m2K: the surface is 20 + 180 * (1 / 11.356527) / (0.0254 / 0.05 + 1 / 11.356527)
// = 46.591 degC = 115.86 degF, above a limit of 40 degC = 104 degF.
TEST(PersonnelProtectionHandlerTest, UnreachableLimitIsToldInTheUnitsShown)
{
    struct Row
    {
        UnitChoice units;
        QStringList texts; // ambient, medium, h, limit, largest thickness
        const char* message;
    };
    const Row rows[] = {
        {UnitChoice{},
         {QStringLiteral("20"), QStringLiteral("200"), QStringLiteral("11.356527"), QStringLiteral("40"),
          QStringLiteral("25.4")},
         "Even at 25.4 mm the surface temperature would be 46.6 °C, above the limit!"},
        {Us,
         {QStringLiteral("68"), QStringLiteral("392"), QStringLiteral("2"), QStringLiteral("104"),
          QStringLiteral("1")},
         "Even at 1 in the surface temperature would be 115.9 °F, above the limit!"},
    };
    setLanguage(Language::English);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        CalcFixture fx;
        fx.session.values.UserConductivity = 0.05;
        fx.session.setUnits(row.units);
        auto form = fx.open(ctPersonnelProtectionSheet);
        chooseMaterials(*form, {CalcFixture::UserDefined});
        enter(*form, &CV::AmbientTemp, row.texts[0].toUtf8().constData());
        enter(*form, &CV::MediumTemp, row.texts[1].toUtf8().constData());
        enterH(*form, row.texts[2].toUtf8().constData());
        enter(*form, &CV::SurfaceTempLimit, row.texts[3].toUtf8().constData());
        enter(*form, &CV::MaxThickness, row.texts[4].toUtf8().constData());
        EXPECT_FALSE(form->calculate());
        EXPECT_EQ(fx.ui.texts(), QStringList{QString::fromUtf8(row.message)}) << show(fx.ui.texts());
    }
    setLanguage(Language::Russian);
}

} // namespace
