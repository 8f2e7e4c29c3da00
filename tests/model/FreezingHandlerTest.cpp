/*
 * Tests the freezing-time calculation for a water pipe. openFreeze opens a ctFreezePipe window,
 * chooses a material, sets the user conductivity, types all ten inputs and clears the messages.
 * calculate writes the critical freeze time in hours, a table of times for seven standard
 * thicknesses, and a report row. The tests check these outputs for a worked example, for each
 * order of air, medium and freezing temperatures, and for each input's range. They also call
 * freezeTimesForThicknesses directly with a thickness that bypasses the thickness line.
 */
#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "support/CalcFixture.h"
#include "support/TableRows.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace tervo;
using namespace tervo::test;

namespace {

using test::PrintTo;
using CV = CurrentValues;

// Turns a UTF-8 literal into a QString; used for the degree sign in the report cells.
QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// The worked example: water at 5 degC in a 25.4 mm pipe under 10 mm of insulation with a conductivity
// of 0.04, h 9, in air at -10 degC; 20 % of the water may freeze.
struct Inputs
{
    const char* ambient = "-10";
    const char* medium = "5";
    const char* density = "1000";
    const char* heatCapacity = "4180";
    const char* freezing = "0";
    const char* latentHeat = "335";
    const char* ice = "20";
    const char* diameter = "25.4";
    const char* thickness = "10";
    const char* h = "9";
};

// The conductivity is set after choosing the material. The default UserDefined material therefore
// uses lambda 0.04, as in the worked example.
std::unique_ptr<CalculationWindow> openFreeze(CalcFixture& fx, const Inputs& in = {},
                                              int material = CalcFixture::UserDefined)
{
    auto form = fx.open(ctFreezePipe);
    form->inputOfKind(lkMaterial).chooseMaterial(material);
    fx.session.values.UserConductivity = 0.04;
    type(*form, &CV::AmbientTemp, in.ambient);
    type(*form, &CV::MediumTemp, in.medium);
    type(*form, &CV::MediumDensity, in.density);
    type(*form, &CV::HeatCapacity, in.heatCapacity);
    type(*form, &CV::FreezingTemp, in.freezing);
    type(*form, &CV::LatentHeat, in.latentHeat);
    type(*form, &CV::MaxIce, in.ice);
    type(*form, &CV::PipeDiameter, in.diameter);
    type(*form, &CV::InsulationThickness, in.thickness);
    type(*form, &CV::SurfaceCoeff, in.h);
    fx.ui.clear();
    return form;
}

// Worked by hand. The water fills the pipe's outer diameter: 3.14159 * 0.0127^2 * 1000 = 0.506707 kg per
// metre. Per metre under 10 mm: ln(45.4 / 25.4) = 0.580763, layer 0.580763 / (6.28318 * 0.04) = 2.310784,
// surface 1 / (0.0454 * 9 * 3.14159) = 0.779026 m K/W, k = 1 / 3.089810 = 0.323644 W/mK. Cooling from 5
// to 0 degC in air at -10 degC takes 0.506707 * 4180 / 0.323644 * ln(15 / 10) = 2653.5 s, freezing a fifth
// 0.506707 * 335000 * 0.2 / 0.323644 / 10 = 10489.7 s: 3.6509 h in all. The other thicknesses the same
// way:
//   mm   ln(De/D)  layer     surface   k         hours
//    6   0.386922  1.539513  0.945663  0.402386  2.936461
//   13   0.704889  2.804667  0.688089  0.286307  4.127008
//   19   0.914715  3.639537  0.557852  0.238243  4.959596
//   20   0.945773  3.763115  0.540792  0.232347  5.085456
//   25   1.088058  4.329249  0.469069  0.208406  5.669648
//   32   1.258372  5.006905  0.395613  0.185099  6.383566
//   40   1.423013  5.661995  0.335558  0.166735  7.086654
//   50   1.596759  6.353309  0.282040  0.150708  7.840267
TEST(calculateFreezePipe, WorkedExample)
{
    CalcFixture fx;
    // Copied so the test can show that computing the table's thicknesses leaves the session values
    // unchanged.
    const CurrentValues before = fx.session.values;
    auto form = openFreeze(fx);
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(result(*form, txtCriticalFreezeTime), QStringLiteral("3.65"));
    EXPECT_TRUE(fx.ui.messages.isEmpty());

    // Hours rounded to two decimals, for example 2.936461 to "2.94". The 20 mm row of the hand
    // table is not among the offered thicknesses.
    const QStringList table = {QStringLiteral("6 mm : 2.94"),  QStringLiteral("13 mm : 4.13"),
                               QStringLiteral("19 mm : 4.96"), QStringLiteral("25 mm : 5.67"),
                               QStringLiteral("32 mm : 6.38"), QStringLiteral("40 mm : 7.09"),
                               QStringLiteral("50 mm : 7.84")};
    EXPECT_EQ(form->result(txtAltFreezeTime).Alternatives(), table);
    EXPECT_EQ(form->result(txtAltFreezeTime).AlternativeText(), tx(txtSelect));

    ASSERT_EQ(form->reportLines.size(), 3);
    // The freezing temperature cell carries its unit. The material cell is the user-defined text
    // with the conductivity, and the row ends with a tab.
    const QStringList cells = {
        text("-10"), text("5"),   text("1000"), text("4180"), text("0[°C]"),
        text("335"), text("20"),  text("25.4"), text("10"),   tx(txtConductivity) + QStringLiteral(" 0.0400"),
        text("9"),   text("3.65")};
    EXPECT_EQ(form->reportLines[2], cells.join(u'\t') + u'\t');

    // The table's thicknesses leave the thickness line, and CurrentValues, as they were.
    EXPECT_EQ(form->input(&CV::InsulationThickness).ParaLineEditText(), QStringLiteral("10"));
    EXPECT_EQ(fx.session.values.AmbientTemp, before.AmbientTemp);
    EXPECT_EQ(fx.session.values.SurfaceCoeff, before.SurfaceCoeff);
}

enum Outcome
{
    // Expected contents of the critical-time result line, checked in the switch below.
    Never,
    Frozen,
    Nothing,
    Time
};

struct OrderRow
{
    const char* name;
    const char* ambient;
    const char* medium;
    const char* freezing;
    Outcome outcome;
};

class CalcFreezeOrder : public testing::TestWithParam<OrderRow>
{
};

// Only a medium above its freezing point in air below it freezes in a time; the table of times is
// shown for that case alone.
TEST_P(CalcFreezeOrder, ResultAndTable)
{
    const OrderRow& r = GetParam();
    CalcFixture fx;
    Inputs in;
    in.ambient = r.ambient;
    in.medium = r.medium;
    in.freezing = r.freezing;
    auto form = openFreeze(fx, in, CalcFixture::Foam);
    ASSERT_TRUE(form->calculate());
    switch (r.outcome) {
    case Never:
        EXPECT_EQ(result(*form, txtCriticalFreezeTime), tx(txtNever));
        break;
    case Frozen:
        EXPECT_EQ(result(*form, txtCriticalFreezeTime), tx(txtFrozenMedium));
        break;
    case Nothing:
        EXPECT_EQ(result(*form, txtCriticalFreezeTime), QString());
        break;
    case Time:
        EXPECT_GT(parseNumber(result(*form, txtCriticalFreezeTime)), 0.0);
        break;
    }
    // Only a computed time comes with the seven-entry table.
    EXPECT_EQ(form->result(txtAltFreezeTime).Alternatives().size(), r.outcome == Time ? 7 : 0);
    EXPECT_TRUE(form->Button3Enabled());
    ASSERT_EQ(form->reportLines.size(), 3);
    // The report row ends with the result text and a tab, even when that text is empty.
    EXPECT_TRUE(form->reportLines[2].endsWith(u'\t' + result(*form, txtCriticalFreezeTime) + u'\t'));
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

// Every order of air, medium and freezing temperature, with equality cases. A time appears only
// when the air is below freezing and the medium is above it.
INSTANTIATE_TEST_SUITE_P(Temperatures, CalcFreezeOrder,
                         testing::Values(OrderRow{"FreezingBelowMediumBelowAir", "20", "10", "0", Never},
                                         OrderRow{"MediumBelowFreezingBelowAir", "10", "-5", "0", Frozen},
                                         OrderRow{"MediumBelowFreezingAtAir", "0", "-5", "0", Frozen},
                                         OrderRow{"FreezingBelowAirBelowMedium", "5", "20", "0", Never},
                                         OrderRow{"FreezingAtAirBelowMedium", "0", "20", "0", Never},
                                         OrderRow{"AirBelowMediumBelowFreezing", "-10", "-5", "0", Frozen},
                                         OrderRow{"MediumBelowAirBelowFreezing", "-5", "-10", "0", Frozen},
                                         OrderRow{"AirBelowFreezingBelowMedium", "-10", "5", "0", Time},
                                         OrderRow{"MediumAtFreezing", "-10", "0", "0", Nothing},
                                         OrderRow{"MediumAtAirBelowFreezing", "-5", "-5", "0", Nothing},
                                         OrderRow{"AllEqual", "0", "0", "0", Nothing}),
                         [](const auto& info) { return std::string(info.param.name); });

// A medium found frozen after a freezing time was shown: the table of the earlier run goes, it does not
// stay behind with times that belong to other inputs.
TEST(calculateFreezePipe, FrozenMediumEmptiesAnEarlierTable)
{
    CalcFixture fx;
    auto form = openFreeze(fx);
    ASSERT_TRUE(form->calculate());
    ASSERT_EQ(form->result(txtAltFreezeTime).Alternatives().size(), 7);
    // The frozen medium must also clear the seven times left from the first run.
    type(*form, &CV::MediumTemp, "-5");
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(result(*form, txtCriticalFreezeTime), tx(txtFrozenMedium));
    EXPECT_TRUE(form->result(txtAltFreezeTime).Alternatives().isEmpty());
}

struct RangeRow
{
    const char* name;
    double CV::*field;
    const char* text;
    bool accepted;
    // Set only where the 115 mm diameter triggers the slabs recommendation.
    bool slabMessage = false;
};

class CalcFreezeRange : public testing::TestWithParam<RangeRow>
{
};

// A refused input empties the time (the window clears it before the run) and leaves the table alone.
TEST_P(CalcFreezeRange, AcceptsOrRefuses)
{
    const RangeRow& r = GetParam();
    CalcFixture fx;
    auto form = openFreeze(fx);
    ASSERT_TRUE(form->calculate());
    const QStringList table = form->result(txtAltFreezeTime).Alternatives();
    type(*form, r.field, r.text);
    EXPECT_EQ(form->calculate(), r.accepted);
    if (r.accepted) {
        EXPECT_FALSE(result(*form, txtCriticalFreezeTime).isEmpty());
        EXPECT_EQ(form->reportLines.size(), 4);
        EXPECT_EQ(fx.ui.texts(), r.slabMessage ? QStringList{tx(txtRecommendSlabs)} : QStringList{});
    } else {
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgEnterSensibleValues)});
        EXPECT_TRUE(result(*form, txtCriticalFreezeTime).isEmpty());
        EXPECT_EQ(form->result(txtAltFreezeTime).Alternatives(), table);
        EXPECT_EQ(form->reportLines.size(), 3);
        EXPECT_FALSE(form->Button3Enabled());
    }
}

// Limits: ice 0 to 100 %, latent heat 0 to 10000, freezing temperature -200 to 300, density up to
// 22580, heat capacity up to 25000, h from 1, diameter from 1 mm, and thickness not negative. A
// diameter of 115 mm is accepted but adds the slabs recommendation; 114.999 does not.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CalcFreezeRange,
    testing::Values(RangeRow{"Ice0", &CV::MaxIce, "0", true}, RangeRow{"Ice100", &CV::MaxIce, "100", true},
                    RangeRow{"Ice101", &CV::MaxIce, "101", false},
                    RangeRow{"IceNegative", &CV::MaxIce, "-1", false},
                    RangeRow{"LatentHeat10000", &CV::LatentHeat, "10000", true},
                    RangeRow{"LatentHeatAbove", &CV::LatentHeat, "10000.001", false},
                    RangeRow{"LatentHeatNegative", &CV::LatentHeat, "-0.001", false},
                    RangeRow{"FreezingBelowMinus200", &CV::FreezingTemp, "-200.01", false},
                    RangeRow{"FreezingAbove300", &CV::FreezingTemp, "300.01", false},
                    RangeRow{"Density22580_1", &CV::MediumDensity, "22580.1", false},
                    RangeRow{"HeatCapacity25000_1", &CV::HeatCapacity, "25000.1", false},
                    RangeRow{"h0_99", &CV::SurfaceCoeff, "0.99", false},
                    RangeRow{"h50", &CV::SurfaceCoeff, "50", true},
                    RangeRow{"Diameter0_999", &CV::PipeDiameter, "0.999", false},
                    RangeRow{"ThicknessNegative", &CV::InsulationThickness, "-1", false},
                    RangeRow{"Diameter114_999", &CV::PipeDiameter, "114.999", true, false},
                    RangeRow{"Diameter115", &CV::PipeDiameter, "115", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The time for another thickness reads every line but the thickness line and does not check the
// thickness; it writes the time nowhere, but does write "never" and "frozen".
const std::vector<double> Twenty = {0.02};

// The typed thickness of -5 is ignored; 0.02 m gives the hand value of 5.085456 h without touching
// the result line. For "never" and "frozen" the function returns 0 and writes that text to the
// result line.
TEST(freezeTimesForThicknesses, UsesTheGivenThickness)
{
    CalcFixture fx;
    Inputs in;
    in.thickness = "-5";
    auto form = openFreeze(fx, in);
    EXPECT_NEAR(freezeTimesForThicknesses(*form, Twenty).at(0), 5.085456, 1e-6);
    EXPECT_TRUE(result(*form, txtCriticalFreezeTime).isEmpty());
    EXPECT_TRUE(fx.ui.messages.isEmpty());

    type(*form, &CV::AmbientTemp, "5");
    type(*form, &CV::MediumTemp, "20");
    EXPECT_EQ(freezeTimesForThicknesses(*form, Twenty).at(0), 0.0);
    EXPECT_EQ(result(*form, txtCriticalFreezeTime), tx(txtNever));

    type(*form, &CV::MediumTemp, "-5");
    EXPECT_EQ(freezeTimesForThicknesses(*form, Twenty).at(0), 0.0);
    EXPECT_EQ(result(*form, txtCriticalFreezeTime), tx(txtFrozenMedium));
}

// An h of 0.5 is below the limit of 1, so the function shows the plain message, returns 0 and
// leaves the time empty.
TEST(freezeTimesForThicknesses, RefusedInputsGiveZero)
{
    CalcFixture fx;
    auto form = openFreeze(fx);
    type(*form, &CV::SurfaceCoeff, "0.5");
    EXPECT_EQ(freezeTimesForThicknesses(*form, Twenty).at(0), 0.0);
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgEnterSensibleValues)});
    EXPECT_TRUE(result(*form, txtCriticalFreezeTime).isEmpty());
}

} // namespace
