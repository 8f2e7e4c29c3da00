/*
 * Checks the engine's four other calculation kinds (surface temperature, temperature drop along a
 * pipe, freezing time of standing medium and the layer against condensation) against hand-worked
 * values and their input ranges. Each kind is a pair of free functions: an accepts check on a
 * plain inputs struct, and a calculation taking the inputs with a ConductivityLaw or a
 * heat-transfer value. All tests share one material whose conductivity is 0.04 W/mK at every
 * temperature, which keeps the hand arithmetic in the comments exact. Condensation results are
 * checked by feeding the thickness found back into the surface temperature calculation.
 */
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/SurfaceTemperature.h"
#include "engine/TemperatureDrop.h"

#include "support/TableRows.h"
#include "support/TestMaterials.h"
#include "util/Errors.h"

#include <QList>

#include <gtest/gtest.h>

#include <string>

using namespace tervo;

namespace {

using test::PrintTo;

// Constant conductivity makes the layer's resistance independent of its mean temperature, so the
// worked figures need no iteration.
const ConductivityLaw material = test::constantLaw(0.04);

// ---------------------------------------------------------------------------------------------------
// Surface temperature

TEST(SurfaceTemperatureKindTest, PipeByHand)
{
    // D 0.1 m, 50 mm at 0.04, h 10, 100 degC inside, 20 degC air. Per metre: layer
    // ln(0.2/0.1)/(6.28318*0.04) = 2.75804, surface 1/(0.2*10*3.14159) = 0.159155 m K/W;
    // q = 80 / 2.91720 = 27.4236 W/m; the surface is q * 0.159155 = 4.3647 K above the air.
    const SurfaceTemperatureInputs in{20, 100, 0.1, 0.05, 10};
    // The struct is ambient, medium, diameter, thickness and surface coefficient, in that order.
    EXPECT_NEAR(pipeSurfaceTemperature(in, material), 24.3647, 1e-4);
}

TEST(SurfaceTemperatureKindTest, SheetByHand)
{
    // 50 mm at 0.04: 1.25 m2K/W, surface 0.1: q = 80 / 1.35 = 59.26 W/m2, 5.926 K above the air.
    const SurfaceTemperatureInputs in{20, 100, 0, 0.05, 10};
    EXPECT_NEAR(sheetSurfaceTemperature(in, material), 25.9259, 1e-4);
}

TEST(SurfaceTemperatureKindTest, BareSurfaceIsAtTheMediumTemperature)
{
    // With no layer there is nothing to resist the heat, so the surface is at the medium
    // temperature and the surface coefficient plays no part.
    EXPECT_DOUBLE_EQ(pipeSurfaceTemperature({20, 100, 0.1, 0, 10}, material), 100);
    EXPECT_DOUBLE_EQ(sheetSurfaceTemperature({20, 100, 0, 0, 10}, material), 100);
}

TEST(SurfaceTemperatureKindTest, Ranges)
{
    // A pipe needs a diameter of at least 0.001 m, and a surface coefficient of 1 is still
    // accepted.
    EXPECT_TRUE(acceptsPipeSurfaceTemperature({20, 100, 0.001, 0, 1}));
    EXPECT_FALSE(acceptsPipeSurfaceTemperature({20, 100, 0.0009, 0, 1}));
    EXPECT_TRUE(acceptsSheetSurfaceTemperature({20, 100, 0, 0, 1}));
    // A negative thickness, air below -200 degC and a surface coefficient below 1 are each
    // rejected.
    EXPECT_FALSE(acceptsSheetSurfaceTemperature({20, 100, 0, -0.001, 10}));
    EXPECT_FALSE(acceptsSheetSurfaceTemperature({-201, 100, 0, 0.01, 10}));
    EXPECT_FALSE(acceptsSheetSurfaceTemperature({20, 100, 0, 0.01, 0.99}));
}

// ---------------------------------------------------------------------------------------------------
// Temperature drop

TemperatureDropInputs water()
{
    // Water at 80 degC in 0 degC air, 1 m/s through a 0.1 m pipe with 50 mm of insulation over 1
    // km.
    TemperatureDropInputs in;
    in.ambientTemp = 0;
    in.mediumTemp = 80;
    in.density = 1000;
    in.heatCapacity = 4180;
    in.flow = 1;
    in.diameter = 0.1;
    in.thickness = 0.05;
    in.length = 1000;
    in.surfaceCoeff = 10;
    return in;
}

TEST(TemperatureDropKindTest, WaterAlongAKilometreByHand)
{
    // 1 m/s through 0.1 m: 3.14159/4 * 0.01 * 1000 = 7.853975 kg/s. With k = 0.3 W/mK over 1000 m the
    // exponent is 0.3 / 7.853975 / 4180 * 1000 = 0.0091381, so 80 K * (1 - e^-0.0091381) = 0.72772 K,
    // which is 7.853975 * 4180 * 0.72772 = 23,890.7 W leaving the water.
    const TemperatureDropInputs in = water();
    // A speed in m/s becomes mass flow through the pipe's cross-section times the density.
    const double flow = massFlow(in, FlowUnit::MetresPerSecond);
    EXPECT_NEAR(flow, 7.853975, 1e-9);
    const double change = temperatureChange(in, 0.3, flow);
    EXPECT_NEAR(change, 0.727717, 1e-6);
    // The heat flow is negative when heat leaves the medium.
    EXPECT_NEAR(temperatureDropHeatFlow(in, flow, change), -23890.68, 0.01);
}

TEST(TemperatureDropKindTest, AVeryLongPipeBringsTheMediumToTheAir)
{
    TemperatureDropInputs in = water();
    in.length = 1e9;
    // At a length of 1e9 m the exponent is about 9138, so e to its negative is zero and the medium
    // reaches the air temperature: the full 80 K.
    EXPECT_NEAR(temperatureChange(in, 0.3, massFlow(in, FlowUnit::MetresPerSecond)), 80, 1e-9);
    // A medium colder than the air warms up: the change and the heat flow into it are reported with
    // the opposite signs.
    in.mediumTemp = -20;
    const double flow = massFlow(in, FlowUnit::MetresPerSecond);
    const double change = temperatureChange(in, 0.3, flow);
    EXPECT_NEAR(change, -20, 1e-9);
    EXPECT_GT(temperatureDropHeatFlow(in, flow, change), 0);
}

TEST(TemperatureDropKindTest, FlowUnits)
{
    // 10 ft/s is 10 * 0.3048 = 3.048 m/s, and one US gallon per minute is about 0.0631 l/s.
    EXPECT_NEAR(siFlow(10, FlowUnit::FeetPerSecond), 3.048, 1e-12);
    EXPECT_NEAR(siFlow(1, FlowUnit::GallonsPerMinute), 0.0630901964, 1e-15);
    // Litres per second and metres per second come back unchanged; which of the two a flow means
    // is decided in massFlow.
    EXPECT_EQ(siFlow(2.5, FlowUnit::LitresPerSecond), 2.5);
    EXPECT_EQ(siFlow(2.5, FlowUnit::MetresPerSecond), 2.5);
    // 2 l/s of water are 2 kg/s whatever the pipe.
    TemperatureDropInputs in = water();
    in.flow = 2;
    // 2 l/s is 0.002 m3/s, and at 1000 kg/m3 that is 2 kg/s, with no use of the diameter.
    EXPECT_NEAR(massFlow(in, FlowUnit::LitresPerSecond), 2, 1e-12);
}

TEST(TemperatureDropKindTest, AMassFlowBeyondADoubleRaises)
{
    TemperatureDropInputs in = water();
    in.diameter = 1e300;
    // Squaring a diameter of 1e300 overflows, which must raise an error rather than give infinity.
    EXPECT_THROW(massFlow(in, FlowUnit::MetresPerSecond), FloatingPointError);
}

// ---------------------------------------------------------------------------------------------------
// Freezing

FreezingInputs standingWater(double ambient, double medium, double freezing)
{
    // A tenth of a metre of water, with 20 % of it to freeze at 335 kJ/kg.
    FreezingInputs in;
    in.ambientTemp = ambient;
    in.mediumTemp = medium;
    in.freezingTemp = freezing;
    in.density = 1000;
    in.heatCapacity = 4180;
    in.latentHeat = 335000;
    in.ice = 0.2;
    in.diameter = 0.1;
    in.surfaceCoeff = 10;
    return in;
}

TEST(FreezingKindTest, WaterFreezesByHand)
{
    // 7.853975 kg/m of water over k = 0.2 W/mK gives 39.2699. Cooling from 10 to 0 degC
    // in -10 degC air: ln(20/10) * 39.2699 * 4180 = 113,780 s; freezing a fifth:
    // 39.2699 * 335,000 * 0.2 / 10 = 263,108 s; 376,888 s = 104.691 h.
    const FreezeTime time = freezeTime(standingWater(-10, 10, 0), 0.2);
    // The second argument, 0.2, is the heat transfer k in W/mK used in the hand figures.
    ASSERT_EQ(time.outcome, FreezeTime::Outcome::Freezes);
    EXPECT_NEAR(time.hours, 104.6908, 1e-4);
}

// One case of the ordering table; name becomes the test's suffix.
struct OrderingRow
{
    const char* name;
    double ambient;
    double medium;
    double freezing;
    FreezeTime::Outcome outcome;
};

class FreezeOrderingTest : public testing::TestWithParam<OrderingRow>
{
};

TEST_P(FreezeOrderingTest, DecidesByHowTheTemperaturesLie)
{
    const OrderingRow& row = GetParam();
    // Only the outcome is compared; the hours are not checked for these cases.
    EXPECT_EQ(freezeTime(standingWater(row.ambient, row.medium, row.freezing), 0.2).outcome, row.outcome);
}

using Outcome = FreezeTime::Outcome;
// Air above freezing gives Never, a medium at or below freezing gives Frozen whatever the air, and
// a medium above with air below gives Freezes; air equal to the medium gives Undetermined even
// when it is above freezing.
INSTANTIATE_TEST_SUITE_P(Cases, FreezeOrderingTest,
                         testing::Values(OrderingRow{"WarmAir", 20, 10, 0, Outcome::Never},
                                         OrderingRow{"WarmAirAboveHotMedium", 5, 10, 0, Outcome::Never},
                                         OrderingRow{"FrozenInWarmAir", 10, -5, 0, Outcome::Frozen},
                                         OrderingRow{"FrozenInColdAir", -10, -5, 0, Outcome::Frozen},
                                         OrderingRow{"FrozenBelowTheAir", -5, -10, 0, Outcome::Frozen},
                                         OrderingRow{"Freezes", -10, 10, 0, Outcome::Freezes},
                                         OrderingRow{"AirAtTheMedium", 10, 10, 0, Outcome::Undetermined}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreezingKindTest, Ranges)
{
    // The sample water inputs are within every range.
    EXPECT_TRUE(acceptsFreezing(standingWater(-10, 10, 0)));
    FreezingInputs tooMuchIce = standingWater(-10, 10, 0);
    tooMuchIce.ice = 1.01;
    EXPECT_FALSE(acceptsFreezing(tooMuchIce));
    FreezingInputs light = standingWater(-10, 10, 0);
    // A density of 0.0009 is below the accepted range.
    light.density = 0.0009;
    EXPECT_FALSE(acceptsFreezing(light));
}

// ---------------------------------------------------------------------------------------------------
// Condensation

TEST(CondensationKindTest, TheThicknessFoundPutsTheSurfaceAtTheDewPoint)
{
    // Fields are ambient, medium, diameter, surface coefficient and relative humidity in percent:
    // a 5 degC medium in 25 degC air at 80 %.
    const CondensationInputs pipe{25, 5, 0.05, 9, 80};
    const CondensationResult onPipe = pipeCondensation(pipe, material);
    ASSERT_TRUE(onPipe.risk);
    ASSERT_TRUE(onPipe.thickness);
    // Within 1e-3 K of the dew point shows the thickness was solved to put the outer surface just
    // at it.
    EXPECT_NEAR(pipeSurfaceTemperature({25, 5, 0.05, *onPipe.thickness, 9}, material), onPipe.dewPoint, 1e-3);

    const CondensationInputs sheet{25, 5, 0, 9, 80};
    const CondensationResult onSheet = sheetCondensation(sheet, material);
    ASSERT_TRUE(onSheet.thickness);
    EXPECT_NEAR(sheetSurfaceTemperature({25, 5, 0, *onSheet.thickness, 9}, material), onSheet.dewPoint, 1e-3);
    // A pipe's outer surface grows with the layer and so sheds its heat over more area: the pipe needs
    // less than the flat surface.
    EXPECT_GT(*onSheet.thickness, *onPipe.thickness);
}

TEST(CondensationKindTest, AMediumAboveTheDewPointNeedsNothing)
{
    // 20 degC at 60 %: dew point 11.99 degC; a medium at 15 degC stays dry.
    const CondensationResult result = pipeCondensation({20, 15, 0.05, 9, 60}, material);
    // 20 degC at 60 % gives a dew point of 11.99 degC; the medium at 15 degC is above it, so there
    // is no risk and no thickness.
    EXPECT_NEAR(result.dewPoint, 11.9903, 1e-4);
    EXPECT_FALSE(result.risk);
    EXPECT_FALSE(result.thickness);
}

TEST(CondensationKindTest, Ranges)
{
    // Humidity is accepted from 25 % up to at least 96 %; 24.9 and 96.1 are rejected.
    EXPECT_TRUE(acceptsPipeCondensation({20, 5, 0.05, 9, 25}));
    EXPECT_FALSE(acceptsPipeCondensation({20, 5, 0.05, 9, 24.9}));
    EXPECT_FALSE(acceptsPipeCondensation({20, 5, 0.05, 9, 96.1}));
    // A medium warmer than the air is rejected, for both the pipe and the flat surface.
    EXPECT_FALSE(acceptsPipeCondensation({5, 20, 0.05, 9, 60}));
    EXPECT_TRUE(acceptsSheetCondensation({20, 5, 0, 9, 10}));
    EXPECT_FALSE(acceptsSheetCondensation({20, 5, 0, 9, 96.1}));
    EXPECT_FALSE(acceptsSheetCondensation({5, 20, 0, 9, 60}));
}

} // namespace
