#include "calculation/HeatLossCalculation.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>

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

// A hot pipe: 100 mm outside, 50 mm of insulation, 10 m long, h 10 W/m2K, air 20 degC, medium 120 degC.
HeatLossInput hotPipe()
{
    HeatLossInput in;
    in.pipe = true;
    in.ambientTemp = 20.0;
    in.mediumTemp = 120.0;
    in.pipeDiameter = 0.1;
    in.thickness = 0.05;
    in.lengthOrArea = 10.0;
    in.surfaceCoeff = 10.0;
    in.costPerKwh = 0.5;
    in.material = wool();
    return in;
}

TEST(HeatLossCalculation, InsulatedPipeLosesTheHandWorkedHeat)
{
    // k = 1 / (ln(200/100) / (2 pi 0.04) + 1 / (pi 0.2 m 10)) = 1 / (2.757947 + 0.159155) = 0.342806 W/mK
    // Q = 0.342806 W/mK x 10 m x (20 - 120) K = -342.806 W (the medium loses heat)
    const Outcome<HeatLossResult> outcome = heatLoss(hotPipe());
    ASSERT_TRUE(outcome.ok());
    const HeatLossResult& r = outcome.result;
    EXPECT_NEAR(r.conductivity, 0.04, 1e-12);
    EXPECT_NEAR(r.transmittance, 0.342806, 1e-6);
    EXPECT_NEAR(r.heatFlow, -342.806, 1e-3);
    // 342.806 W cost 0.171 per hour at 0.5 per kWh.
    EXPECT_NEAR(r.costPerHour, 0.5 * 0.342806, 1e-6);
    EXPECT_TRUE(r.keepsHeatIn);
    EXPECT_FALSE(r.bare);
    // The bare pipe loses more, so the insulation saves between 0 and 100 per cent of it.
    EXPECT_LT(r.bareHeatFlow, r.heatFlow);
    EXPECT_GT(r.reduction, 0.0);
    EXPECT_LT(r.reduction, 100.0);
    EXPECT_NEAR(r.reduction, (1.0 - r.heatFlow / r.bareHeatFlow) * 100.0, 1e-9);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(HeatLossCalculation, FlatSurfaceLosesTheHandWorkedHeat)
{
    // k = 1 / (0.05 / 0.04 + 1 / 10) = 1 / 1.35 = 0.740741 W/m2K; Q = 0.740741 x 2 m2 x -100 K = -148.148 W
    HeatLossInput in = hotPipe();
    in.pipe = false;
    in.lengthOrArea = 2.0;
    const Outcome<HeatLossResult> outcome = heatLoss(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.transmittance, 0.740741, 1e-6);
    EXPECT_NEAR(outcome.result.heatFlow, -148.148, 1e-3);
    EXPECT_DOUBLE_EQ(outcome.result.bareTransmittance, outcome.result.bareSurfaceCoeff);
}

TEST(HeatLossCalculation, BareSurfaceIsItsOwnReference)
{
    // Without insulation and with the default h, the surface is the reference itself: nothing saved.
    HeatLossInput in = hotPipe();
    in.thickness = 0.0;
    const Outcome<HeatLossResult> outcome = heatLoss(in);
    ASSERT_TRUE(outcome.ok());
    const HeatLossResult& r = outcome.result;
    EXPECT_TRUE(r.bare);
    EXPECT_TRUE(r.surfaceCoeffComputed);
    EXPECT_DOUBLE_EQ(r.surfaceCoeff, r.bareSurfaceCoeff);
    EXPECT_DOUBLE_EQ(r.heatFlow, r.bareHeatFlow);
    EXPECT_NEAR(r.reduction, 0.0, 1e-12);
    // The bare steel pipe (emissivity 0.93) is at the medium's 120 degC in still air of 20 degC:
    //   radiation  0.93 x 5.67e-8 x (393.15^4 - 293.15^4) / 100 K = 8.70 W/m2K
    //   convection, horizontal pipe, laminar (D^3 dT = 0.1 <= 10): 1.25 x (100 K / 0.1 m)^0.25 = 7.03 W/m2K
    EXPECT_NEAR(r.surfaceCoeff, 15.73, 0.01);
}

TEST(HeatLossCalculation, BareSurfaceKeepsAnHFromTheDialog)
{
    HeatLossInput in = hotPipe();
    in.thickness = 0.0;
    in.surfaceCoeffFromDialog = true;
    in.surfaceCoeff = 25.0;
    const Outcome<HeatLossResult> outcome = heatLoss(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome.result.surfaceCoeffComputed);
    EXPECT_DOUBLE_EQ(outcome.result.surfaceCoeff, 25.0);
}

TEST(HeatLossCalculation, NoTemperatureDifferenceSavesNothing)
{
    HeatLossInput in = hotPipe();
    in.mediumTemp = in.ambientTemp;
    const Outcome<HeatLossResult> outcome = heatLoss(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.heatFlow, 0.0);
    EXPECT_EQ(outcome.result.reduction, 0.0);
    EXPECT_FALSE(outcome.result.keepsHeatIn);
}

struct RefusalRow
{
    const char* name;
    void (*change)(HeatLossInput&);
    RefusalCode code;
};

class HeatLossRefusalTest : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(HeatLossRefusalTest, RefusesWithTheCode)
{
    HeatLossInput in = hotPipe();
    GetParam().change(in);
    const Outcome<HeatLossResult> outcome = heatLoss(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeatLossRefusalTest,
    testing::Values(
        RefusalRow{"NoMaterial", [](HeatLossInput& in) { in.material.chosen = false; },
                   RefusalCode::NoMaterial},
        // The material check comes before the ranges: 300 degC is in range but over the wool's 250.
        RefusalRow{"MediumOverMaterialMaximum", [](HeatLossInput& in) { in.mediumTemp = 260.0; },
                   RefusalCode::MaterialTooHot},
        RefusalRow{"AmbientOverMaterialMaximum", [](HeatLossInput& in) { in.ambientTemp = 251.0; },
                   RefusalCode::MaterialTooHot},
        RefusalRow{"NegativeThickness", [](HeatLossInput& in) { in.thickness = -0.01; },
                   RefusalCode::InputsOutOfRange},
        RefusalRow{"HBelowOne", [](HeatLossInput& in) { in.surfaceCoeff = 0.5; },
                   RefusalCode::InputsOutOfRange},
        RefusalRow{"HOverFifty", [](HeatLossInput& in) { in.surfaceCoeff = 50.5; },
                   RefusalCode::InputsOutOfRange},
        RefusalRow{"PipeUnderOneMillimetre", [](HeatLossInput& in) { in.pipeDiameter = 0.0009; },
                   RefusalCode::InputsOutOfRange},
        RefusalRow{"ShortPipe", [](HeatLossInput& in) { in.lengthOrArea = 0.0005; },
                   RefusalCode::InputsOutOfRange},
        RefusalRow{"NegativeCost", [](HeatLossInput& in) { in.costPerKwh = -1.0; },
                   RefusalCode::InputsOutOfRange},
        RefusalRow{"NaNMedium", [](HeatLossInput& in) { in.mediumTemp = std::nan(""); },
                   RefusalCode::InputsOutOfRange}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(HeatLossCalculation, TellsInTheWindowsOrder)
{
    // Below the material's minimum and cold polyethylene are told before the figures; the slab advice
    // for a pipe of 115 mm or more after them.
    HeatLossInput in = hotPipe();
    in.ambientTemp = -60.0;
    in.mediumTemp = 2.0;
    in.pipeDiameter = 0.115;
    in.material.polyethyleneNote = true;
    const Outcome<HeatLossResult> outcome = heatLoss(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 3u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.notices[0].value, -60.0);
    EXPECT_EQ(outcome.notices[0].limit, -50.0);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::PolyethyleneCold);
    EXPECT_EQ(outcome.notices[2].code, NoticeCode::RecommendSlabs);

    // The user-defined entry has no polyethylene note, whatever its record says.
    in.material.userDefined = true;
    EXPECT_FALSE(heatLoss(in).notices.contains(NoticeCode::PolyethyleneCold));
}

} // namespace
