#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/Units.h"
#include "support/CalcFixture.h"

#include <gtest/gtest.h>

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
    type(*form, 0, "25");
    type(*form, 1, "150");
    type(*form, form->layout().surfaceCoeffLine(), "10");
    enter(*form, &CV::SurfaceTempLimit, "60");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    // d = 0.05 * (150 - 60) / (10 * (60 - 25)) = 0.0128571 m; q = 10 * (60 - 25) = 350 W/m2, lost.
    EXPECT_EQ(results(*form), (QStringList{QStringLiteral("12.9"), QStringLiteral("-/-"),
                                           QStringLiteral("60.0"), QStringLiteral("-350.00")}));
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
    type(*form, 0, "25");
    type(*form, 1, "150");
    enter(*form, &CV::PipeDiameter, "114.3");
    type(*form, form->layout().surfaceCoeffLine(), "10");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(result(*form, 0), QStringLiteral("11.7"));
    EXPECT_EQ(result(*form, 2), QStringLiteral("60.0"));
    EXPECT_EQ(result(*form, 3).left(6), QStringLiteral("-151.4"));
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
    type(*form, 0, "20");
    type(*form, 1, "200");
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
    type(*form, 0, "20");
    type(*form, 1, "45");
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(result(*form, 0), QStringLiteral("0.0"));
    EXPECT_EQ(result(*form, 1), tx(txtNoInsulationNeeded));
}

// The limits offered beside the surface temperature name their value in the units shown, and the value
// each one enters is the same temperature: 60, 52 and 45 degC are 140, 125.6 and 113 degF.
TEST(PersonnelProtectionHandlerTest, PresetLimitsAreNamedInTheUnitsShown)
{
    CalcFixture fx;
    fx.session.units = UnitChoice{UnitSystem::Us, PriceBasis::Kwh};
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
        EXPECT_EQ(limit.ParaLineEditText(), QString::fromLatin1(expected[i].value));
    }
}

// Two layers of one material of fixed conductivity are one layer of their total thickness: the heat
// loss is the heat-loss kind's, to the last digit shown.
TEST(MultiLayerHandlerTest, TwoLayersOfOneMaterialAreTheHeatLossOfOneLayer)
{
    CalcFixture fx;
    fx.session.values.UserConductivity = 0.04;
    auto single = fx.open(ctHeatLossPipe);
    single->inputLines[single->layout().materialLine()].chooseMaterial(CalcFixture::UserDefined);
    type(*single, 0, "10");
    type(*single, 1, "90");
    enter(*single, &CV::PipeDiameter, "60");
    enter(*single, &CV::InsulationThickness, "50");
    enter(*single, &CV::PipeLength, "12");
    type(*single, single->layout().surfaceCoeffLine(), "9");
    ASSERT_TRUE(single->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    const QString heatLoss = result(*single, 2);

    auto layered = fx.open(ctMultiLayerPipe);
    chooseMaterials(*layered, {CalcFixture::UserDefined, CalcFixture::UserDefined});
    type(*layered, 0, "10");
    type(*layered, 1, "90");
    enter(*layered, &CV::PipeDiameter, "60");
    enter(*layered, &CV::InsulationThickness, "20");
    enter(*layered, &CV::InsulationThickness2, "30");
    enter(*layered, &CV::InsulationThickness3, "0");
    enter(*layered, &CV::PipeLength, "12");
    type(*layered, layered->layout().surfaceCoeffLine(), "9");
    ASSERT_TRUE(layered->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(result(*layered, 0), heatLoss);
    // Without a third layer there is no second interface.
    EXPECT_EQ(result(*layered, 4), QStringLiteral("-/-"));
}

// A layer whose hot face is beyond its material's limit is refused by name, with the inner layer's
// thickness that would keep it within; the window keeps the last good run.
TEST(MultiLayerHandlerTest, AnOverheatedLayerIsRefusedByName)
{
    CalcFixture fx;
    auto form = fx.open(ctMultiLayerSheet);
    chooseMaterials(*form, {CalcFixture::Wool, CalcFixture::Foam});
    type(*form, 0, "20");
    type(*form, 1, "200");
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
    EXPECT_EQ(again->inputLines[lines[1]].MaterialIndex(), CalcFixture::Foam);
    EXPECT_EQ(again->inputLines[lines[2]].MaterialIndex(), CalcFixture::PeFoam);
}

// From a list, the cheapest thickness listed is chosen; a list entry that is not a number is the
// classic conversion error, and the window keeps its results.
TEST(EconomicThicknessHandlerTest, ListChoosesAListedThicknessAndRefusesText)
{
    CalcFixture fx;
    auto form = fx.open(ctEconomicThicknessPipe);
    chooseMaterials(*form, {CalcFixture::Wool});
    type(*form, 0, "10");
    type(*form, 1, "150");
    enter(*form, &CV::PipeDiameter, "114.3");
    type(*form, form->layout().lineOfText(&CV::Thicknesses), "30; 60; 90");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE((QStringList{QStringLiteral("30.0"), QStringLiteral("60.0"), QStringLiteral("90.0")})
                    .contains(result(*form, 0)));
    const Snapshot before = Snapshot::of(fx, *form);

    fx.ui.clear();
    // Pasted: the field's key filter would not let the letter in.
    form->inputLines[form->layout().lineOfText(&CV::Thicknesses)].setParaLineEditText(
        QStringLiteral("30; 6x"));
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(),
              QStringList{tx(txtErrLineNotANumberFmt)
                              .arg(tx(txtThicknesses) + QStringLiteral(", ") + tx(txtUnitMillimetre),
                                   QStringLiteral("6x"))});
    EXPECT_EQ(Snapshot::of(fx, *form), before);
}

// With no interest the annuity is one over the life, and a hot pipe's insulation pays for itself in
// less than a year at any sensible price; the CO2 line is offered as for the heat-loss kinds.
TEST(EconomicThicknessHandlerTest, HotSurfaceOffersSavingsAndPaysBack)
{
    CalcFixture fx;
    auto form = fx.open(ctEconomicThicknessSheet);
    chooseMaterials(*form, {CalcFixture::Wool});
    type(*form, 0, "15");
    type(*form, 1, "150");
    enter(*form, &CV::InterestRate, "0");
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(form->resultLines[3].CO2Visible());
    EXPECT_LT(result(*form, 5).toDouble(), 1.0);
    // Without interest the discounted payback is the simple one.
    EXPECT_EQ(result(*form, 6), result(*form, 5));
    EXPECT_EQ(result(*form, 8), tx(txtGovEconomic));
}

} // namespace
