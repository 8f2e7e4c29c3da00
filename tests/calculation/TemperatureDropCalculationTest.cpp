#include "calculation/TemperatureDropCalculation.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// Mineral wool of a fixed 0.04 W/mK, usable from -50 to 250 degC.
Material wool()
{
    Material m;
    m.law = {0.04, 0.0, true};
    m.minTemp = -50.0;
    m.maxTemp = 250.0;
    return m;
}

// 1 l/s of water (1 kg/s, 4180 J/kgK) at 120 degC through 1 km of a 100 mm pipe under 50 mm of
// insulation, h 10 W/m2K, in air at 20 degC. Per metre k = 1 / (ln(200/100) / (2 pi 0.04) + 1 / (pi 0.2
// 10)) = 1 / (2.757947 + 0.159155) = 0.342806 W/mK.
TemperatureDropInput hotWater()
{
    TemperatureDropInput in;
    in.ambientTemp = 20.0;
    in.mediumTemp = 120.0;
    in.density = 1000.0;
    in.heatCapacity = 4180.0;
    in.flowUnit = FlowUnit::LitresPerSecond;
    in.flow = 1.0;
    in.pipeDiameter = 0.1;
    in.thickness = 0.05;
    in.length = 1000.0;
    in.surfaceCoeff = 10.0;
    in.material = wool();
    return in;
}

TEST(TemperatureDropCalculation, MediumApproachesTheAirExponentially)
{
    // T(L) = Ta + (T0 - Ta) exp(-k L / (m c)): k L / (m c) = 0.342806 x 1000 / (1 x 4180) = 0.0820110,
    // exp(-0.0820110) = 0.9212618, so the medium cools by 100 K x (1 - 0.9212618) = 7.87382 K and gives
    // off 1 kg/s x 4180 J/kgK x 7.87382 K = 32912.6 W.
    const Outcome<TemperatureDropResult> outcome = temperatureDrop(hotWater());
    ASSERT_TRUE(outcome.ok());
    const TemperatureDropResult& r = outcome.result;
    EXPECT_NEAR(r.conductivity, 0.04, 1e-12);
    EXPECT_NEAR(r.transmittance, 0.342806, 1e-6);
    EXPECT_NEAR(r.massFlow, 1.0, 1e-12);
    EXPECT_NEAR(r.temperatureChange, 7.87382, 1e-4);
    EXPECT_NEAR(r.heatFlow, -32912.6, 0.1);
    EXPECT_FALSE(r.bare);
    EXPECT_FALSE(r.surfaceCoeffAutomatic);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(TemperatureDropCalculation, SignsFollowTheMedium)
{
    // Water at -30 degC in air at 20 degC warms by the same share of its 50 K: 50 x 0.0787382 = 3.93691 K,
    // taking 4180 x 3.93691 = 16456.3 W in (the conductivity is fixed, so k is the same).
    TemperatureDropInput in = hotWater();
    in.mediumTemp = -30.0;
    Outcome<TemperatureDropResult> outcome = temperatureDrop(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.temperatureChange, -3.93691, 1e-4);
    EXPECT_NEAR(outcome.result.heatFlow, 16456.3, 0.1);

    // No difference, no change.
    in.mediumTemp = 20.0;
    outcome = temperatureDrop(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.temperatureChange, 0.0);
    EXPECT_EQ(outcome.result.heatFlow, 0.0);
}

TEST(TemperatureDropCalculation, VeryLongPipeBringsTheMediumToTheAir)
{
    // Over 1000 km, exp(-82.0110) is nothing beside 1: the full 100 K, and 4180 x 100 = 418000 W.
    TemperatureDropInput in = hotWater();
    in.length = 1.0e6;
    const Outcome<TemperatureDropResult> outcome = temperatureDrop(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_DOUBLE_EQ(outcome.result.temperatureChange, 100.0);
    EXPECT_NEAR(outcome.result.heatFlow, -418000.0, 1e-6);
}

// A velocity goes through the pipe's cross-section, a volume flow is litres of medium.
struct FlowRow
{
    const char* name;
    FlowUnit unit;
    double flow;
    double massFlow; // kg/s
};

class TemperatureDropFlow : public testing::TestWithParam<FlowRow>
{
};

TEST_P(TemperatureDropFlow, MassFlowOfEachUnit)
{
    TemperatureDropInput in = hotWater();
    in.flowUnit = GetParam().unit;
    in.flow = GetParam().flow;
    const Outcome<TemperatureDropResult> outcome = temperatureDrop(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.massFlow, GetParam().massFlow, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Units, TemperatureDropFlow,
    testing::Values(
        // pi/4 x 0.1^2 m2 x 1 m/s x 1000 kg/m3 = 7.85398 kg/s (the program's pi, 3.14159: 7.85398).
        FlowRow{"MetresPerSecond", FlowUnit::MetresPerSecond, 1.0, 7.85398},
        // 1 ft/s = 0.3048 m/s: 0.3048 x 7.853975 = 2.39389 kg/s.
        FlowRow{"FeetPerSecond", FlowUnit::FeetPerSecond, 1.0, 2.39389},
        // 2 l/s of water: 2 kg/s.
        FlowRow{"LitresPerSecond", FlowUnit::LitresPerSecond, 2.0, 2.0},
        // 1 US gal/min = 3.785411784 l / 60 s = 0.0630902 l/s.
        FlowRow{"GallonsPerMinute", FlowUnit::GallonsPerMinute, 1.0, 0.0630902}),
    [](const testing::TestParamInfo<FlowRow>& info) { return std::string(info.param.name); });

TEST(TemperatureDropCalculation, BarePipeGetsTheDefaultH)
{
    // Steel (emissivity 0.44) at 80 degC in still air at 20 degC on a horizontal 25.4 mm pipe:
    // radiation 0.44 x 5.67e-8 x (353.15^2 + 293.15^2) x (353.15 + 293.15) = 3.396528 W/m2K and
    // convection 1.25 x (60 / 0.0254)^0.25 = 8.714438 W/m2K, 12.110966 W/m2K. k = 12.110966 x pi x
    // 0.0254 = 0.966411 W/mK; 1 kg/s over 100 m changes by (1 - exp(-0.0231199)) x 60 = 1.37128 K.
    TemperatureDropInput in = hotWater();
    in.mediumTemp = 80.0;
    in.pipeDiameter = 0.0254;
    in.thickness = 0.0;
    in.length = 100.0;
    in.steelEmissivity = 0.44;
    const Outcome<TemperatureDropResult> outcome = temperatureDrop(in);
    ASSERT_TRUE(outcome.ok());
    const TemperatureDropResult& r = outcome.result;
    EXPECT_TRUE(r.bare);
    EXPECT_TRUE(r.surfaceCoeffAutomatic);
    EXPECT_TRUE(r.surfaceCoeffComputed);
    EXPECT_NEAR(r.surfaceCoeff, 12.110966, 1e-5);
    EXPECT_NEAR(r.transmittance, 0.966411, 1e-5);
    EXPECT_NEAR(r.temperatureChange, 1.37128, 1e-4);

    // An h from the dialog stays as it is.
    in.surfaceCoeffFromDialog = true;
    const Outcome<TemperatureDropResult> dialog = temperatureDrop(in);
    ASSERT_TRUE(dialog.ok());
    EXPECT_FALSE(dialog.result.surfaceCoeffAutomatic);
    EXPECT_DOUBLE_EQ(dialog.result.surfaceCoeff, 10.0);
}

struct RefusalRow
{
    const char* name;
    void (*change)(TemperatureDropInput&);
    RefusalCode code;
    Field field;
    double low;
    double high;
};

class TemperatureDropRefusal : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(TemperatureDropRefusal, RefusesWithTheCodeAndTheRange)
{
    const RefusalRow& row = GetParam();
    TemperatureDropInput in = hotWater();
    in.material.minTemp = -273.0;
    row.change(in);
    const Outcome<TemperatureDropResult> outcome = temperatureDrop(in);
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
    Rows, TemperatureDropRefusal,
    testing::Values(
        // The material is asked for before the flow unit, the flow unit before the material's limits.
        RefusalRow{"NoMaterialNoFlowUnit",
                   [](TemperatureDropInput& in) {
                       in.material.chosen = false;
                       in.flowUnit = std::nullopt;
                   },
                   RefusalCode::NoMaterial, Field::None, 0, 0},
        RefusalRow{"NoFlowUnitTooHot",
                   [](TemperatureDropInput& in) {
                       in.flowUnit = std::nullopt;
                       in.mediumTemp = 260.0;
                   },
                   RefusalCode::NoFlowUnit, Field::None, 0, 0},
        // Over the wool's 250 degC and beyond the range: the material comes first.
        RefusalRow{"OverMaterialMaximum", [](TemperatureDropInput& in) { in.mediumTemp = 310.0; },
                   RefusalCode::MaterialTooHot, Field::None, 0, 0},
        RefusalRow{"AmbientBelowMinus200", [](TemperatureDropInput& in) { in.ambientTemp = -200.01; },
                   RefusalCode::InputsOutOfRange, Field::AmbientTemp, -200, 300},
        RefusalRow{"PipeUnderOneMillimetre", [](TemperatureDropInput& in) { in.pipeDiameter = 0.0009; },
                   RefusalCode::InputsOutOfRange, Field::PipeDiameter, 0.001, Open},
        RefusalRow{"PipeShorterThanOneMillimetre", [](TemperatureDropInput& in) { in.length = 0.0009; },
                   RefusalCode::InputsOutOfRange, Field::PipeLength, 0.001, Open},
        RefusalRow{"HBelowOne", [](TemperatureDropInput& in) { in.surfaceCoeff = 0.99; },
                   RefusalCode::InputsOutOfRange, Field::SurfaceCoeff, 1, 50},
        RefusalRow{"DensityAbove", [](TemperatureDropInput& in) { in.density = 22580.1; },
                   RefusalCode::InputsOutOfRange, Field::MediumDensity, 0.001, 22580},
        RefusalRow{"HeatCapacityBelow", [](TemperatureDropInput& in) { in.heatCapacity = 0.99; },
                   RefusalCode::InputsOutOfRange, Field::HeatCapacity, 1, 25000},
        RefusalRow{"FlowBelow", [](TemperatureDropInput& in) { in.flow = 0.0009; },
                   RefusalCode::InputsOutOfRange, Field::FlowRate, 0.001, 1000},
        // The flow's range holds in m/s: 3280.87 ft/s are 1000.009 m/s.
        RefusalRow{"FeetPerSecondAbove",
                   [](TemperatureDropInput& in) {
                       in.flowUnit = FlowUnit::FeetPerSecond;
                       in.flow = 3280.87;
                   },
                   RefusalCode::InputsOutOfRange, Field::FlowRate, 0.001, 1000},
        RefusalRow{"NegativeThickness", [](TemperatureDropInput& in) { in.thickness = -0.001; },
                   RefusalCode::InputsOutOfRange, Field::InsulationThickness, 0, Open}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(TemperatureDropCalculation, FlowLimitsHoldInSiUnits)
{
    // 3280.8 ft/s are 999.99 m/s; 15850.3 gal/min are 999.99 l/s; 1000 m/s itself is accepted.
    TemperatureDropInput in = hotWater();
    in.flowUnit = FlowUnit::FeetPerSecond;
    in.flow = 3280.8;
    EXPECT_TRUE(temperatureDrop(in).ok());
    in.flowUnit = FlowUnit::GallonsPerMinute;
    in.flow = 15850.3;
    EXPECT_TRUE(temperatureDrop(in).ok());
    in.flow = 15850.4;
    EXPECT_FALSE(temperatureDrop(in).ok());
    in.flowUnit = FlowUnit::MetresPerSecond;
    in.flow = 1000.0;
    EXPECT_TRUE(temperatureDrop(in).ok());
}

TEST(TemperatureDropCalculation, TellsTheSlabAdviceAfterTheMaterialsNotices)
{
    TemperatureDropInput in = hotWater();
    in.ambientTemp = -60.0;
    in.pipeDiameter = 0.115;
    const Outcome<TemperatureDropResult> outcome = temperatureDrop(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 2u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::RecommendSlabs);
}

} // namespace
