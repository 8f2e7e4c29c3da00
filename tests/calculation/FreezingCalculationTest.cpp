#include "calculation/FreezingCalculation.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// Insulation of a fixed 0.04 W/mK, usable from -50 to 250 degC.
Material foam()
{
    Material m;
    m.law = {0.04, 0.0, true};
    m.minTemp = -50.0;
    m.maxTemp = 250.0;
    return m;
}

// Water at 5 degC standing in a 100 mm pipe under 50 mm of insulation, h 10 W/m2K, in air at -10 degC; it
// freezes at 0 degC giving off 335 kJ/kg, and none of it may freeze. Per metre the pipe holds
// pi x 0.05^2 x 1000 = 7.853975 kg (the program's pi, 3.14159), and loses k = 1 / (ln(200/100) / (2 pi
// 0.04) + 1 / (pi 0.2 10)) = 1 / (2.757947 + 0.159155) = 0.342806 W/mK.
FreezingInput standingWater()
{
    FreezingInput in;
    in.ambientTemp = -10.0;
    in.mediumTemp = 5.0;
    in.density = 1000.0;
    in.heatCapacity = 4180.0;
    in.freezingTemp = 0.0;
    in.latentHeat = 335000.0;
    in.iceShare = 0.0;
    in.pipeDiameter = 0.1;
    in.thickness = 0.05;
    in.surfaceCoeff = 10.0;
    in.material = foam();
    return in;
}

TEST(FreezingCalculation, WithoutIceOnlyTheCoolingCounts)
{
    // Newton's cooling down to the freezing point: t = m c / k x ln((Tm - Ta) / (Tf - Ta))
    // = 7.853975 x 4180 / 0.342806 x ln(15 / 10) = 95766.7 s x 0.405465 = 38830.3 s = 10.7862 h.
    const Outcome<FreezingResult> outcome = freezing(standingWater());
    ASSERT_TRUE(outcome.ok());
    const FreezingResult& r = outcome.result;
    EXPECT_EQ(r.state, FreezingState::Freezes);
    EXPECT_NEAR(r.hours, 10.7862, 1e-4);
    EXPECT_NEAR(r.conductivity, 0.04, 1e-12);
    EXPECT_NEAR(r.transmittance, 0.342806, 1e-6);
    EXPECT_FALSE(r.surfaceCoeffAutomatic);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(FreezingCalculation, FreezingTheShareAllowedTakesItsLatentHeatAtTheFreezingPoint)
{
    // At 0 degC the pipe loses k (Tf - Ta) = 3.42806 W per metre; a fifth of 7.853975 kg at 335 kJ/kg is
    // 526216.3 J, 153502.7 s = 42.6396 h on top of the cooling's 10.7862 h: 53.4258 h.
    FreezingInput in = standingWater();
    in.iceShare = 0.2;
    const Outcome<FreezingResult> outcome = freezing(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.hours, 53.4258, 1e-4);
}

// The worked example: water at 5 degC in a 25.4 mm pipe under 10 mm of insulation with a conductivity
// of 0.04, h 9, in air at -10 degC; 20 % of the water may freeze. The water fills the pipe's outer
// diameter: 3.14159 x 0.0127^2 x 1000 = 0.506707 kg per metre. Per metre under 10 mm: ln(45.4 / 25.4) =
// 0.580763, layer 0.580763 / (6.28318 x 0.04) = 2.310784, surface 1 / (0.0454 x 9 x 3.14159) = 0.779026
// m K/W, k = 1 / 3.089810 = 0.323644 W/mK. Cooling from 5 to 0 degC takes 0.506707 x 4180 / 0.323644 x
// ln(15 / 10) = 2653.5 s, freezing a fifth 0.506707 x 335000 x 0.2 / 0.323644 / 10 = 10489.7 s: 3.6509 h.
// The other thicknesses the same way:
//   mm   ln(De/D)  layer     surface   k         hours
//    6   0.386922  1.539513  0.945663  0.402386  2.936461
//   13   0.704889  2.804667  0.688089  0.286307  4.127008
//   20   0.945773  3.763115  0.540792  0.232347  5.085456
//   50   1.596759  6.353309  0.282040  0.150708  7.840267
FreezingInput workedExample()
{
    FreezingInput in = standingWater();
    in.iceShare = 0.2;
    in.pipeDiameter = 0.0254;
    in.thickness = 0.01;
    in.surfaceCoeff = 9.0;
    return in;
}

TEST(FreezingCalculation, WorkedExample)
{
    const Outcome<FreezingResult> outcome = freezing(workedExample());
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.transmittance, 0.323644, 1e-6);
    EXPECT_NEAR(outcome.result.hours, 3.6509, 1e-4);
}

TEST(FreezingCalculation, TableGivesTheTimeOfEachThickness)
{
    // The thickness of the input is not the table's: a negative one is neither used nor refused.
    FreezingInput in = workedExample();
    in.thickness = -0.005;
    const std::array<double, 4> thicknesses = {0.006, 0.013, 0.02, 0.05};
    const Outcome<FreezingTable> outcome = freezingTable(in, thicknesses);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.state, FreezingState::Freezes);
    ASSERT_EQ(outcome.result.hours.size(), 4u);
    EXPECT_NEAR(outcome.result.hours[0], 2.936461, 1e-6);
    EXPECT_NEAR(outcome.result.hours[1], 4.127008, 1e-6);
    EXPECT_NEAR(outcome.result.hours[2], 5.085456, 1e-6);
    EXPECT_NEAR(outcome.result.hours[3], 7.840267, 1e-6);
}

TEST(FreezingCalculation, TableRefusesWhatTheCalculationsRangesRefuse)
{
    FreezingInput in = workedExample();
    in.surfaceCoeff = 0.5;
    const std::array<double, 1> twenty = {0.02};
    const Outcome<FreezingTable> outcome = freezingTable(in, twenty);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, RefusalCode::InputsOutOfRange);
    EXPECT_EQ(outcome.refusal->field, Field::SurfaceCoeff);
    EXPECT_EQ(outcome.refusal->value, 0.5);
}

// Only a medium above its freezing point in air below it freezes in a time.
struct StateRow
{
    const char* name;
    double ambient;
    double medium;
    double freezing;
    FreezingState state;
};

class FreezingStates : public testing::TestWithParam<StateRow>
{
};

TEST_P(FreezingStates, OrderOfTheTemperaturesDecides)
{
    const StateRow& row = GetParam();
    FreezingInput in = workedExample();
    in.ambientTemp = row.ambient;
    in.mediumTemp = row.medium;
    in.freezingTemp = row.freezing;
    const Outcome<FreezingResult> outcome = freezing(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.state, row.state);
    EXPECT_EQ(outcome.result.hours > 0.0, row.state == FreezingState::Freezes);
    const std::array<double, 2> thicknesses = {0.01, 0.02};
    const Outcome<FreezingTable> table = freezingTable(in, thicknesses);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.result.state, row.state);
    if (row.state != FreezingState::Freezes) {
        EXPECT_EQ(table.result.hours, (std::vector<double>{0.0, 0.0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Temperatures, FreezingStates,
    testing::Values(StateRow{"FreezingBelowMediumBelowAir", 20, 10, 0, FreezingState::Never},
                    StateRow{"MediumBelowFreezingBelowAir", 10, -5, 0, FreezingState::Frozen},
                    StateRow{"MediumBelowFreezingAtAir", 0, -5, 0, FreezingState::Frozen},
                    StateRow{"FreezingBelowAirBelowMedium", 5, 20, 0, FreezingState::Never},
                    StateRow{"FreezingAtAirBelowMedium", 0, 20, 0, FreezingState::Never},
                    StateRow{"AirBelowMediumBelowFreezing", -10, -5, 0, FreezingState::Frozen},
                    StateRow{"MediumBelowAirBelowFreezing", -5, -10, 0, FreezingState::Frozen},
                    StateRow{"AirBelowFreezingBelowMedium", -10, 5, 0, FreezingState::Freezes},
                    StateRow{"MediumAtFreezing", -10, 0, 0, FreezingState::Undetermined},
                    StateRow{"MediumAtAirBelowFreezing", -5, -5, 0, FreezingState::Undetermined},
                    StateRow{"AllEqual", 0, 0, 0, FreezingState::Undetermined}),
    [](const testing::TestParamInfo<StateRow>& info) { return std::string(info.param.name); });

TEST(FreezingCalculation, BarePipeGetsTheDefaultH)
{
    // Bare, the h typed for the cladding gives way to the default one of steel, unless the dialog gave it.
    FreezingInput in = workedExample();
    in.thickness = 0.0;
    Outcome<FreezingResult> outcome = freezing(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.result.surfaceCoeffAutomatic);
    EXPECT_TRUE(outcome.result.surfaceCoeffComputed);
    EXPECT_NE(outcome.result.surfaceCoeff, 9.0);
    // Bare, k is the surface's alone: pi x 0.0254 m x h.
    EXPECT_NEAR(outcome.result.transmittance, 3.14159 * 0.0254 * outcome.result.surfaceCoeff, 1e-9);

    in.surfaceCoeffFromDialog = true;
    outcome = freezing(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome.result.surfaceCoeffAutomatic);
    EXPECT_DOUBLE_EQ(outcome.result.surfaceCoeff, 9.0);
}

struct RefusalRow
{
    const char* name;
    void (*change)(FreezingInput&);
    RefusalCode code;
    Field field;
    double low;
    double high;
};

class FreezingRefusal : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(FreezingRefusal, RefusesWithTheCodeAndTheRange)
{
    const RefusalRow& row = GetParam();
    FreezingInput in = workedExample();
    in.material.minTemp = -273.0;
    row.change(in);
    const Outcome<FreezingResult> outcome = freezing(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, row.code);
    EXPECT_EQ(outcome.refusal->field, row.field);
    if (row.code == RefusalCode::InputsOutOfRange) {
        EXPECT_EQ(outcome.refusal->low, row.low);
        EXPECT_EQ(outcome.refusal->high, row.high);
    }
}

constexpr double Open = 1e300;

INSTANTIATE_TEST_SUITE_P(
    Rows, FreezingRefusal,
    testing::Values(RefusalRow{"NoMaterial", [](FreezingInput& in) { in.material.chosen = false; },
                               RefusalCode::NoMaterial, Field::None, 0, 0},
                    // Over the material's 250 degC and beyond the range: the material comes first.
                    RefusalRow{"OverMaterialMaximum", [](FreezingInput& in) { in.mediumTemp = 310.0; },
                               RefusalCode::MaterialTooHot, Field::None, 0, 0},
                    RefusalRow{"FreezingPointAbove300", [](FreezingInput& in) { in.freezingTemp = 300.01; },
                               RefusalCode::InputsOutOfRange, Field::FreezingTemp, -200, 300},
                    RefusalRow{"PipeUnderOneMillimetre",
                               [](FreezingInput& in) { in.pipeDiameter = 0.000999; },
                               RefusalCode::InputsOutOfRange, Field::PipeDiameter, 0.001, Open},
                    RefusalRow{"HAboveFifty", [](FreezingInput& in) { in.surfaceCoeff = 50.01; },
                               RefusalCode::InputsOutOfRange, Field::SurfaceCoeff, 1, 50},
                    RefusalRow{"DensityAbove", [](FreezingInput& in) { in.density = 22580.1; },
                               RefusalCode::InputsOutOfRange, Field::MediumDensity, 0.001, 22580},
                    RefusalRow{"HeatCapacityAbove", [](FreezingInput& in) { in.heatCapacity = 25000.1; },
                               RefusalCode::InputsOutOfRange, Field::HeatCapacity, 1, 25000},
                    RefusalRow{"LatentHeatNegative", [](FreezingInput& in) { in.latentHeat = -1.0; },
                               RefusalCode::InputsOutOfRange, Field::LatentHeat, 0, 1e7},
                    RefusalRow{"IceShareAboveOne", [](FreezingInput& in) { in.iceShare = 1.01; },
                               RefusalCode::InputsOutOfRange, Field::IceShare, 0, 1},
                    // The thickness after every other range.
                    RefusalRow{"NegativeThickness",
                               [](FreezingInput& in) {
                                   in.thickness = -0.001;
                                   in.iceShare = 1.01;
                               },
                               RefusalCode::InputsOutOfRange, Field::IceShare, 0, 1},
                    RefusalRow{"NegativeThicknessAlone", [](FreezingInput& in) { in.thickness = -0.001; },
                               RefusalCode::InputsOutOfRange, Field::InsulationThickness, 0, Open}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(FreezingCalculation, LimitsThemselvesAreAccepted)
{
    FreezingInput in = workedExample();
    in.iceShare = 1.0;
    in.latentHeat = 1e7;
    in.surfaceCoeff = 50.0;
    in.pipeDiameter = 0.001;
    in.thickness = 0.0;
    in.surfaceCoeffFromDialog = true;
    EXPECT_TRUE(freezing(in).ok());
    in.iceShare = 0.0;
    in.latentHeat = 0.0;
    in.surfaceCoeff = 1.0;
    EXPECT_TRUE(freezing(in).ok());
}

TEST(FreezingCalculation, TellsTheSlabAdviceAfterTheMaterialsNotices)
{
    FreezingInput in = workedExample();
    in.material.polyethyleneNote = true;
    in.pipeDiameter = 0.115;
    const Outcome<FreezingResult> outcome = freezing(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 2u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::PolyethyleneCold);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::RecommendSlabs);
}

} // namespace
