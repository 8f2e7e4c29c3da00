#include "calculation/SurfaceTemperatureCalculation.h"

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

// A hot pipe: 100 mm outside under 50 mm of insulation, h 10 W/m2K, air 20 degC, medium 120 degC.
SurfaceTemperatureInput hotPipe()
{
    SurfaceTemperatureInput in;
    in.pipe = true;
    in.ambientTemp = 20.0;
    in.mediumTemp = 120.0;
    in.pipeDiameter = 0.1;
    in.thickness = 0.05;
    in.surfaceCoeff = 10.0;
    in.material = wool();
    return in;
}

SurfaceTemperatureInput hotWall()
{
    SurfaceTemperatureInput in = hotPipe();
    in.pipe = false;
    in.pipeDiameter = 0.0;
    return in;
}

// The surface lies where the outer resistance's share of the series sum puts it:
// theta_s = theta_a + (theta_m - theta_a) Rse / (Rins + Rse).
struct PhysicsRow
{
    const char* name;
    SurfaceTemperatureInput in;
    double surfaceTemp;
};

class SurfaceTemperaturePhysics : public testing::TestWithParam<PhysicsRow>
{
};

TEST_P(SurfaceTemperaturePhysics, SurfaceLiesWhereTheResistancesPutIt)
{
    const PhysicsRow& row = GetParam();
    const Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(row.in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.surfaceTemp, row.surfaceTemp, 1e-3);
    EXPECT_NEAR(outcome.result.conductivity, 0.04, 1e-12);
    EXPECT_FALSE(outcome.result.bare);
    EXPECT_FALSE(outcome.result.surfaceCoeffAutomatic);
    EXPECT_DOUBLE_EQ(outcome.result.surfaceCoeff, row.in.surfaceCoeff);
    EXPECT_TRUE(outcome.notices.empty());
}

SurfaceTemperatureInput withTemps(SurfaceTemperatureInput in, double ambient, double medium)
{
    in.ambientTemp = ambient;
    in.mediumTemp = medium;
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SurfaceTemperaturePhysics,
    testing::Values(
        // Per metre: Rins = ln(200/100) / (2 pi 0.04) = 0.693147 / 0.251327 = 2.757947 m K/W,
        // Rse = 1 / (pi 0.2 m 10) = 0.159155 m K/W; 20 + 100 x 0.159155 / 2.917102 = 25.456 degC.
        PhysicsRow{"InsulatedPipe", hotPipe(), 25.456},
        // Per square metre: Rins = 0.05 / 0.04 = 1.25, Rse = 0.1; 20 + 100 x 0.1 / 1.35 = 27.407 degC.
        PhysicsRow{"InsulatedWall", hotWall(), 27.407},
        // A cold pipe the other way round: 120 - 100 x 0.159155 / 2.917102 = 114.544 degC in air of 120.
        PhysicsRow{"ColdPipeInWarmAir", withTemps(hotPipe(), 120.0, 20.0), 114.544},
        // Nothing drives heat through: the surface is at both temperatures.
        PhysicsRow{"NoDifference", withTemps(hotPipe(), 20.0, 20.0), 20.0}),
    [](const testing::TestParamInfo<PhysicsRow>& info) { return std::string(info.param.name); });

TEST(SurfaceTemperatureCalculation, ConductivityAtTheMeanOfAirAndMedium)
{
    // 0.035 + 0.0001 x (20 + 120) / 2 = 0.042 W/mK.
    SurfaceTemperatureInput in = hotWall();
    in.material.law = {0.035, 0.0001, false};
    const Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.conductivity, 0.042, 1e-12);
}

TEST(SurfaceTemperatureCalculation, BareSurfaceWithTheDialogsHIsAtTheMediumsTemperature)
{
    // Without insulation the only resistance is the surface's: Rse / (0 + Rse) = 1.
    for (const bool pipe : {true, false}) {
        SurfaceTemperatureInput in = pipe ? hotPipe() : hotWall();
        in.thickness = 0.0;
        in.surfaceCoeffFromDialog = true;
        const Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(in);
        ASSERT_TRUE(outcome.ok());
        EXPECT_TRUE(outcome.result.bare);
        EXPECT_FALSE(outcome.result.surfaceCoeffAutomatic);
        EXPECT_DOUBLE_EQ(outcome.result.surfaceCoeff, 10.0);
        EXPECT_NEAR(outcome.result.surfaceTemp, 120.0, 1e-9);
    }
}

TEST(SurfaceTemperatureCalculation, BarePipeGetsTheDefaultH)
{
    // Steel (emissivity 0.44) at the medium's 80 degC in still air at 20 degC, inside:
    // radiation 0.44 x 5.67e-8 x (353.15^2 + 293.15^2) x (353.15 + 293.15) = 3.396528 W/m2K; on the
    // horizontal 60.3 mm pipe laminar convection 1.25 x (60 / 0.0603)^0.25 = 7.020507 W/m2K.
    SurfaceTemperatureInput in = hotPipe();
    in.ambientTemp = 20.0;
    in.mediumTemp = 80.0;
    in.pipeDiameter = 0.0603;
    in.thickness = 0.0;
    in.surfaceCoeff = 9.0;
    in.steelEmissivity = 0.44;
    const Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(in);
    ASSERT_TRUE(outcome.ok());
    const SurfaceTemperatureResult& r = outcome.result;
    EXPECT_TRUE(r.surfaceCoeffAutomatic);
    EXPECT_TRUE(r.surfaceCoeffComputed);
    EXPECT_TRUE(r.surfaceAccepted);
    EXPECT_NEAR(r.surfaceCoeff, 10.417035, 1e-5);
    EXPECT_NEAR(r.surfaceTemp, 80.0, 1e-9);
    EXPECT_TRUE(outcome.notices.empty());

    // Asked to, it tells the surface temperature the h was settled at: the medium's.
    in.reportSurfaceTemp = true;
    const Outcome<SurfaceTemperatureResult> told = surfaceTemperature(in);
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_EQ(told.notices[0].code, NoticeCode::SurfaceTemperature);
    EXPECT_NEAR(told.notices[0].value, 80.0, 1e-6);
}

TEST(SurfaceTemperatureCalculation, BareSurfaceKeepsTheHeldHWhenNoDefaultCanBeComputed)
{
    // An emissivity above 1 is refused by the dialog's checks: the held h stays, and the user is told.
    SurfaceTemperatureInput in = hotWall();
    in.thickness = 0.0;
    in.steelEmissivity = 1.5;
    in.heldSurfaceCoeff = 7.5;
    const Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.result.surfaceCoeffAutomatic);
    EXPECT_FALSE(outcome.result.surfaceCoeffComputed);
    EXPECT_FALSE(outcome.result.surfaceAccepted);
    EXPECT_DOUBLE_EQ(outcome.result.surfaceCoeff, 7.5);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::SurfaceInputsRefused);
}

struct RefusalRow
{
    const char* name;
    bool pipe;
    void (*change)(SurfaceTemperatureInput&);
    RefusalCode code;
    Field field;
    double low;
    double high;
};

class SurfaceTemperatureRefusal : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(SurfaceTemperatureRefusal, RefusesWithTheCodeAndTheRange)
{
    const RefusalRow& row = GetParam();
    SurfaceTemperatureInput in = row.pipe ? hotPipe() : hotWall();
    in.material.minTemp = -273.0;
    in.material.maxTemp = 1000.0;
    row.change(in);
    const Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(in);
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
    Rows, SurfaceTemperatureRefusal,
    testing::Values(
        RefusalRow{"NoMaterial", true, [](SurfaceTemperatureInput& in) { in.material.chosen = false; },
                   RefusalCode::NoMaterial, Field::None, 0, 0},
        // The material comes before the ranges: 500 degC is beyond both.
        RefusalRow{"OverMaterialMaximum", true,
                   [](SurfaceTemperatureInput& in) {
                       in.material.maxTemp = 250.0;
                       in.mediumTemp = 500.0;
                   },
                   RefusalCode::MaterialTooHot, Field::None, 0, 0},
        RefusalRow{"AmbientBelowMinus200", true,
                   [](SurfaceTemperatureInput& in) { in.ambientTemp = -200.01; },
                   RefusalCode::InputsOutOfRange, Field::AmbientTemp, -200, 300},
        RefusalRow{"MediumAbove300", false, [](SurfaceTemperatureInput& in) { in.mediumTemp = 300.01; },
                   RefusalCode::InputsOutOfRange, Field::MediumTemp, -200, 300},
        RefusalRow{"HBelowOne", true, [](SurfaceTemperatureInput& in) { in.surfaceCoeff = 0.99; },
                   RefusalCode::InputsOutOfRange, Field::SurfaceCoeff, 1, 50},
        RefusalRow{"HAboveFifty", false, [](SurfaceTemperatureInput& in) { in.surfaceCoeff = 50.01; },
                   RefusalCode::InputsOutOfRange, Field::SurfaceCoeff, 1, 50},
        RefusalRow{"NegativeThickness", false, [](SurfaceTemperatureInput& in) { in.thickness = -1e-6; },
                   RefusalCode::InputsOutOfRange, Field::InsulationThickness, 0, Open},
        RefusalRow{"PipeUnderOneMillimetre", true,
                   [](SurfaceTemperatureInput& in) { in.pipeDiameter = 0.000999; },
                   RefusalCode::InputsOutOfRange, Field::PipeDiameter, 0.001, Open},
        RefusalRow{"NaNAmbient", false, [](SurfaceTemperatureInput& in) { in.ambientTemp = std::nan(""); },
                   RefusalCode::InputsOutOfRange, Field::AmbientTemp, -200, 300}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(SurfaceTemperatureCalculation, LimitsThemselvesAreAccepted)
{
    SurfaceTemperatureInput in = hotPipe();
    in.material.minTemp = -273.0;
    in.material.maxTemp = 1000.0;
    for (const double h : {1.0, 50.0}) {
        in.surfaceCoeff = h;
        EXPECT_TRUE(surfaceTemperature(in).ok()) << h;
    }
    in.surfaceCoeff = 10.0;
    in.pipeDiameter = 0.001;
    in.mediumTemp = 300.0;
    in.ambientTemp = -200.0;
    EXPECT_TRUE(surfaceTemperature(in).ok());
    // A flat surface has no diameter to check.
    SurfaceTemperatureInput wall = hotWall();
    wall.pipeDiameter = 0.0;
    EXPECT_TRUE(surfaceTemperature(wall).ok());
}

TEST(SurfaceTemperatureCalculation, TellsInTheWindowsOrder)
{
    // Below the material's minimum, then the range refusal after it.
    SurfaceTemperatureInput in = hotPipe();
    in.ambientTemp = -200.01;
    in.material.minTemp = -200.0;
    Outcome<SurfaceTemperatureResult> outcome = surfaceTemperature(in);
    ASSERT_FALSE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.refusal->code, RefusalCode::InputsOutOfRange);

    // Cold polyethylene before the figures, the slab advice for a pipe of 115 mm or more after them;
    // a flat surface gets no slab advice.
    in = hotPipe();
    in.mediumTemp = 4.99;
    in.pipeDiameter = 0.115;
    in.material.polyethyleneNote = true;
    outcome = surfaceTemperature(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 2u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::PolyethyleneCold);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::RecommendSlabs);
    EXPECT_DOUBLE_EQ(outcome.notices[1].value, 0.115);
    in.pipeDiameter = 0.114999;
    EXPECT_FALSE(surfaceTemperature(in).notices.contains(NoticeCode::RecommendSlabs));
    in.pipe = false;
    in.pipeDiameter = 0.2;
    EXPECT_FALSE(surfaceTemperature(in).notices.contains(NoticeCode::RecommendSlabs));
}

} // namespace
