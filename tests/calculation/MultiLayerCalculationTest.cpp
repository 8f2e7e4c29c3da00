#include "calculation/MultiLayerCalculation.h"

#include "calculation/HeatLossCalculation.h"
#include "support/TableRows.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// A material of fixed conductivity, usable from minTemp to maxTemp.
Material fixed(double lambda, double minTemp = -50.0, double maxTemp = 250.0)
{
    Material m;
    m.law = {lambda, 0.0, true};
    m.minTemp = minTemp;
    m.maxTemp = maxTemp;
    return m;
}

// A wall at 100 degC in air at 20 degC under 50 mm of a 0.05 W/mK material and 40 mm of a 0.04 W/mK one
// that holds up to 80 degC, h 10 W/m2K, 5 m2, energy at 0.2 per kWh.
MultiLayerInsulationInput twoLayerWall()
{
    MultiLayerInsulationInput in;
    in.pipe = false;
    in.ambientTemp = 20.0;
    in.mediumTemp = 100.0;
    in.layers[0] = {fixed(0.05), 0.05};
    in.layers[1] = {fixed(0.04, -50.0, 80.0), 0.04};
    in.lengthOrArea = 5.0;
    in.costPerKwh = 0.2;
    in.surface.h = 10.0;
    return in;
}

// Per square metre the layers and the surface are resistances in series:
//   R1 = 0.05 / 0.05 = 1.0, R2 = 0.04 / 0.04 = 1.0, Rs = 1 / 10 = 0.1 m2K/W, in all 2.1 m2K/W;
//   q = (100 - 20) / 2.1 = 38.095238 W/m2;
//   interface = 100 - 38.095238 x 1.0 = 61.904762 degC; surface = 61.904762 - 38.095238 = 23.809524 degC,
//   which is also 20 + 38.095238 x 0.1;
//   Q = -38.095238 x 5 m2 = -190.47619 W, costing 0.19047619 kWh/h x 0.2 = 0.038095238 per hour.
// The margins: the first layer (faces 100 and 61.9, limits -50..250) is nearer its minimum,
// 61.904762 + 50 = 111.904762 K, than its maximum, 250 - 100 = 150 K; the second (faces 61.9 and 23.8,
// limits -50..80) is 80 - 61.904762 = 18.095238 K under its maximum.
TEST(MultiLayerCalculation, TwoLayersOfAWallInSeriesByHand)
{
    const Outcome<MultiLayerInsulationResult> outcome = multiLayerInsulation(twoLayerWall());
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.notices.empty());
    const MultiLayerInsulationResult& r = outcome.result;
    ASSERT_EQ(r.layerCount, 2);
    EXPECT_NEAR(r.heatFlow, 38.095238, 1e-6);
    EXPECT_NEAR(r.layers[0].outerTemp, 61.904762, 1e-6);
    EXPECT_NEAR(r.surfaceTemp, 23.809524, 1e-6);
    EXPECT_EQ(r.layers[1].outerTemp, r.surfaceTemp);
    EXPECT_NEAR(r.heatLoss, -190.47619, 1e-5);
    EXPECT_NEAR(r.costPerHour, 0.038095238, 1e-9);
    EXPECT_EQ(r.surfaceCoeff, 10.0);
    EXPECT_NEAR(r.layers[0].margin, 111.904762, 1e-6);
    EXPECT_NEAR(r.layers[1].margin, 18.095238, 1e-6);

    // Each layer from face to face, its distances from the wall and its material's figures.
    EXPECT_EQ(r.layers[0].innerDistance, 0.0);
    EXPECT_DOUBLE_EQ(r.layers[0].outerDistance, 0.05);
    EXPECT_DOUBLE_EQ(r.layers[1].innerDistance, 0.05);
    EXPECT_DOUBLE_EQ(r.layers[1].outerDistance, 0.09);
    EXPECT_EQ(r.layers[0].innerTemp, 100.0);
    EXPECT_EQ(r.layers[1].innerTemp, r.layers[0].outerTemp);
    EXPECT_EQ(r.layers[0].conductivity, 0.05);
    EXPECT_EQ(r.layers[1].conductivity, 0.04);
    EXPECT_EQ(r.layers[0].maxTemp, 250.0);
    EXPECT_EQ(r.layers[1].maxTemp, 80.0);
}

// A pipe of 100 mm at 150 degC in air at 10 degC under 20, 30 and 50 mm of 0.05, 0.04 and 0.035 W/mK,
// h 10 W/m2K, 20 m, 0.1 per kWh. Per metre, with pi as the program takes it (3.14159):
//   R1 = ln(140 / 100) / (2 pi 0.05)  = 0.3364722 / 0.3141590 = 1.0710253 mK/W
//   R2 = ln(200 / 140) / (2 pi 0.04)  = 0.3566749 / 0.2513272 = 1.4191657
//   R3 = ln(300 / 200) / (2 pi 0.035) = 0.4054651 / 0.2199113 = 1.8437666
//   Rs = 1 / (pi 0.3 m 10)            = 0.1061034, in all 4.4400610 mK/W;
//   q = 140 / 4.4400610 = 31.531098 W/m;
//   faces 150 - 31.531098 x 1.0710253 = 116.229396, less 31.531098 x 1.4191657 = 71.481542, less
//   31.531098 x 1.8437666 = 13.345556 degC (= 10 + 31.531098 x 0.1061034);
//   Q = -31.531098 x 20 m = -630.62197 W, costing 0.63062197 x 0.1 = 0.063062197 per hour.
TEST(MultiLayerCalculation, ThreeLayersOfAPipeInSeriesByHand)
{
    MultiLayerInsulationInput in;
    in.pipe = true;
    in.ambientTemp = 10.0;
    in.mediumTemp = 150.0;
    in.pipeDiameter = 0.1;
    in.layers[0] = {fixed(0.05), 0.02};
    in.layers[1] = {fixed(0.04), 0.03};
    in.layers[2] = {fixed(0.035), 0.05};
    in.lengthOrArea = 20.0;
    in.costPerKwh = 0.1;
    in.surface.h = 10.0;
    const Outcome<MultiLayerInsulationResult> outcome = multiLayerInsulation(in);
    ASSERT_TRUE(outcome.ok());
    const MultiLayerInsulationResult& r = outcome.result;
    ASSERT_EQ(r.layerCount, 3);
    EXPECT_NEAR(r.heatFlow, 31.531098, 1e-6);
    EXPECT_NEAR(r.layers[0].outerTemp, 116.229396, 1e-6);
    EXPECT_NEAR(r.layers[1].outerTemp, 71.481542, 1e-6);
    EXPECT_NEAR(r.surfaceTemp, 13.345556, 1e-6);
    EXPECT_NEAR(r.heatLoss, -630.62197, 1e-5);
    EXPECT_NEAR(r.costPerHour, 0.063062197, 1e-9);
    EXPECT_DOUBLE_EQ(r.layers[2].outerDistance, 0.1);
}

// Two layers of one material are one layer of their total thickness: the heat-loss kind's figure for the
// same pipe.
TEST(MultiLayerCalculation, TwoLayersOfOneMaterialAreOneLayer)
{
    MultiLayerInsulationInput in;
    in.pipe = true;
    in.ambientTemp = 10.0;
    in.mediumTemp = 90.0;
    in.pipeDiameter = 0.06;
    in.layers[0] = {fixed(0.04), 0.02};
    in.layers[1] = {fixed(0.04), 0.03};
    in.lengthOrArea = 12.0;
    in.surface.h = 9.0;
    const Outcome<MultiLayerInsulationResult> layered = multiLayerInsulation(in);
    ASSERT_TRUE(layered.ok());

    HeatLossInput single;
    single.ambientTemp = 10.0;
    single.mediumTemp = 90.0;
    single.pipeDiameter = 0.06;
    single.thickness = 0.05;
    single.lengthOrArea = 12.0;
    single.surfaceCoeff = 9.0;
    single.material = fixed(0.04);
    const Outcome<HeatLossResult> oneLayer = heatLoss(single);
    ASSERT_TRUE(oneLayer.ok());
    EXPECT_NEAR(layered.result.heatLoss, oneLayer.result.heatFlow,
                1e-9 * std::fabs(oneLayer.result.heatFlow));
}

// A third layer 0 thick is left out, and its material need not be chosen; 0 thick first and second
// layers still count.
TEST(MultiLayerCalculation, AThirdLayerWithoutThicknessIsLeftOut)
{
    MultiLayerInsulationInput in = twoLayerWall();
    in.layers[2].material.chosen = false;
    const Outcome<MultiLayerInsulationResult> two = multiLayerInsulation(in);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(two.result.layerCount, 2);

    in.layers[1].thickness = 0.0;
    const Outcome<MultiLayerInsulationResult> bareSecond = multiLayerInsulation(in);
    ASSERT_TRUE(bareSecond.ok());
    EXPECT_EQ(bareSecond.result.layerCount, 2);
    // 0 thick, the second layer has both faces at the first one's outer face: R = 1.0 + 0.1,
    // q = 80 / 1.1 = 72.727273 W/m2, surface 20 + 7.2727273 = 27.272727 degC.
    EXPECT_NEAR(bareSecond.result.heatFlow, 72.727273, 1e-6);
    EXPECT_NEAR(bareSecond.result.layers[0].outerTemp, 27.272727, 1e-6);
    EXPECT_EQ(bareSecond.result.surfaceTemp, bareSecond.result.layers[0].outerTemp);
}

// A layer too hot behind another is refused with the temperature its hot face reaches and its
// material's limits, after the thickness the inner layer would need. The wall with the second layer
// good to 50 degC only: its hot face reaches 61.904762 degC. With the inner layer d thick, the face is at
// 50 degC when 50 / (d / 0.05) = 30 / (1.0 + 0.1), so d = 0.05 x 50 / 27.272727 = 0.0916667 m.
TEST(MultiLayerCalculation, ALayerTooHotIsRefusedAfterTheInnerLayersThickness)
{
    MultiLayerInsulationInput in = twoLayerWall();
    in.layers[1].material.maxTemp = 50.0;
    const Outcome<MultiLayerInsulationResult> outcome = multiLayerInsulation(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, RefusalCode::LayerTooHot);
    EXPECT_EQ(outcome.refusal->layer, 1);
    EXPECT_NEAR(outcome.refusal->value, 61.904762, 1e-6);
    EXPECT_EQ(outcome.refusal->low, -50.0);
    EXPECT_EQ(outcome.refusal->high, 50.0);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::LayerThicknessHint);
    EXPECT_EQ(outcome.notices[0].layer, 0);
    EXPECT_NEAR(outcome.notices[0].value, 0.0916667, 1e-6);
}

struct LimitRow
{
    const char* name;
    void (*change)(MultiLayerInsulationInput&);
    RefusalCode code;
    int layer;
    double face; // degC
    bool hinted; // the inner layer's thickness is told
};

class MultiLayerLimitTest : public testing::TestWithParam<LimitRow>
{
};

TEST_P(MultiLayerLimitTest, RefusesTheFirstLayerBeyondItsLimits)
{
    const LimitRow& row = GetParam();
    MultiLayerInsulationInput in = twoLayerWall();
    row.change(in);
    const Outcome<MultiLayerInsulationResult> outcome = multiLayerInsulation(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, row.code);
    EXPECT_EQ(outcome.refusal->layer, row.layer);
    EXPECT_NEAR(outcome.refusal->value, row.face, 1e-6);
    EXPECT_EQ(outcome.notices.contains(NoticeCode::LayerThicknessHint), row.hinted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MultiLayerLimitTest,
    testing::Values(
        // The medium itself is beyond the inner layer's maximum: nothing before it to thicken.
        LimitRow{"InnerLayerTooHot",
                 [](MultiLayerInsulationInput& in) { in.layers[0].material.maxTemp = 90.0; },
                 RefusalCode::LayerTooHot, 0, 100.0, false},
        // Both layers are too hot: the inner one is told.
        LimitRow{"InnerLayerFirst",
                 [](MultiLayerInsulationInput& in) {
                     in.layers[0].material.maxTemp = 90.0;
                     in.layers[1].material.maxTemp = 50.0;
                 },
                 RefusalCode::LayerTooHot, 0, 100.0, false},
        // Below the air's 20 degC no thickness of the inner layer brings the face, 61.904762 degC now.
        LimitRow{"NoThicknessHelps",
                 [](MultiLayerInsulationInput& in) { in.layers[1].material.maxTemp = 15.0; },
                 RefusalCode::LayerTooHot, 1, 61.904762, false},
        // A cold medium, -40 degC, under a first layer good down to -30 degC.
        LimitRow{"InnerLayerTooCold",
                 [](MultiLayerInsulationInput& in) {
                     in.mediumTemp = -40.0;
                     in.layers[0].material.minTemp = -30.0;
                 },
                 RefusalCode::LayerTooCold, 0, -40.0, false}),
    [](const testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

struct RangeRow
{
    const char* name;
    void (*change)(MultiLayerInsulationInput&);
    RefusalCode code;
    Field field;
    int layer;
};

class MultiLayerRefusalTest : public testing::TestWithParam<RangeRow>
{
};

TEST_P(MultiLayerRefusalTest, RefusesWithTheCodeFieldAndLayer)
{
    const RangeRow& row = GetParam();
    MultiLayerInsulationInput in = twoLayerWall();
    row.change(in);
    const Outcome<MultiLayerInsulationResult> outcome = multiLayerInsulation(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, row.code);
    EXPECT_EQ(outcome.refusal->field, row.field);
    EXPECT_EQ(outcome.refusal->layer, row.layer);
    EXPECT_TRUE(outcome.notices.empty());
    // The dialog's calculation refuses the same.
    const Outcome<MultiLayerSurface> surface = multiLayerOuterSurface(in);
    ASSERT_FALSE(surface.ok());
    EXPECT_EQ(surface.refusal->code, row.code);
    EXPECT_EQ(surface.refusal->field, row.field);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MultiLayerRefusalTest,
    testing::Values(RangeRow{"FirstLayerWithoutMaterial",
                             [](MultiLayerInsulationInput& in) { in.layers[0].material.chosen = false; },
                             RefusalCode::NoMaterial, Field::None, 0},
                    RangeRow{"SecondLayerWithoutMaterial",
                             [](MultiLayerInsulationInput& in) { in.layers[1].material.chosen = false; },
                             RefusalCode::NoMaterial, Field::None, 1},
                    RangeRow{"ThirdLayerWithoutMaterial",
                             [](MultiLayerInsulationInput& in) {
                                 in.layers[2].thickness = 0.02;
                                 in.layers[2].material.chosen = false;
                             },
                             RefusalCode::NoMaterial, Field::None, 2},
                    // The materials come first, whatever else is wrong.
                    RangeRow{"MaterialBeforeRange",
                             [](MultiLayerInsulationInput& in) {
                                 in.mediumTemp = 5000.0;
                                 in.layers[1].material.chosen = false;
                             },
                             RefusalCode::NoMaterial, Field::None, 1},
                    RangeRow{"MediumTooHot", [](MultiLayerInsulationInput& in) { in.mediumTemp = 1000.5; },
                             RefusalCode::InputsOutOfRange, Field::MediumTemp, -1},
                    RangeRow{"AmbientTooCold", [](MultiLayerInsulationInput& in) { in.ambientTemp = -200.5; },
                             RefusalCode::InputsOutOfRange, Field::AmbientTemp, -1},
                    RangeRow{"NaNMedium", [](MultiLayerInsulationInput& in) { in.mediumTemp = std::nan(""); },
                             RefusalCode::InputsOutOfRange, Field::MediumTemp, -1},
                    RangeRow{"PipeUnderOneMillimetre",
                             [](MultiLayerInsulationInput& in) {
                                 in.pipe = true;
                                 in.pipeDiameter = 0.0009;
                             },
                             RefusalCode::InputsOutOfRange, Field::PipeDiameter, -1},
                    RangeRow{"NegativeFirstLayer",
                             [](MultiLayerInsulationInput& in) { in.layers[0].thickness = -0.001; },
                             RefusalCode::InputsOutOfRange, Field::InsulationThickness, 0},
                    RangeRow{"SecondLayerOverHalfAMetre",
                             [](MultiLayerInsulationInput& in) { in.layers[1].thickness = 0.501; },
                             RefusalCode::InputsOutOfRange, Field::InsulationThickness, 1},
                    // 0.01 - 0.0002 x 100 = -0.01 W/mK at the medium's temperature: no material conducts so.
                    RangeRow{"ConductivityReachingZero",
                             [](MultiLayerInsulationInput& in) {
                                 in.layers[1].material.law = {0.01, -0.0002, false};
                             },
                             RefusalCode::InputsOutOfRange, Field::Conductivity, 1},
                    RangeRow{"HBelowOne", [](MultiLayerInsulationInput& in) { in.surface.h = 0.5; },
                             RefusalCode::InputsOutOfRange, Field::SurfaceCoeff, -1},
                    RangeRow{"HOverHundred", [](MultiLayerInsulationInput& in) { in.surface.h = 100.5; },
                             RefusalCode::InputsOutOfRange, Field::SurfaceCoeff, -1},
                    RangeRow{"EmissivityOverOne",
                             [](MultiLayerInsulationInput& in) {
                                 in.surface.h = 0.0;
                                 in.surface.emissivity = 1.01;
                             },
                             RefusalCode::InputsOutOfRange, Field::Emissivity, -1},
                    RangeRow{"WindOverTen",
                             [](MultiLayerInsulationInput& in) {
                                 in.surface.h = 0.0;
                                 in.surface.windSpeed = 10.5;
                             },
                             RefusalCode::InputsOutOfRange, Field::WindSpeed, -1},
                    RangeRow{"WallWithoutHeight",
                             [](MultiLayerInsulationInput& in) {
                                 in.surface.h = 0.0;
                                 in.surface.wallHeight = 0.0;
                             },
                             RefusalCode::InputsOutOfRange, Field::SheetHeight, -1},
                    RangeRow{"NoArea", [](MultiLayerInsulationInput& in) { in.lengthOrArea = 0.0; },
                             RefusalCode::InputsOutOfRange, Field::SurfaceArea, -1},
                    RangeRow{"NoPipeLength",
                             [](MultiLayerInsulationInput& in) {
                                 in.pipe = true;
                                 in.pipeDiameter = 0.1;
                                 in.lengthOrArea = 0.0;
                             },
                             RefusalCode::InputsOutOfRange, Field::PipeLength, -1},
                    RangeRow{"NegativeCost", [](MultiLayerInsulationInput& in) { in.costPerKwh = -0.01; },
                             RefusalCode::InputsOutOfRange, Field::CostPerKwh, -1}),
    [](const testing::TestParamInfo<RangeRow>& info) { return std::string(info.param.name); });

// The surface coefficient dialog's calculation gives the h the layers arrive at and does not check the
// layers' limits. With h given that is the h; for a surface described (h 0) the same h as the full
// calculation computes at the surface temperature.
TEST(MultiLayerCalculation, TheDialogsSurfaceCoefficient)
{
    MultiLayerInsulationInput in = twoLayerWall();
    in.layers[1].material.maxTemp = 50.0;
    const Outcome<MultiLayerSurface> given = multiLayerOuterSurface(in);
    ASSERT_TRUE(given.ok());
    EXPECT_EQ(given.result.h, 10.0);
    EXPECT_NEAR(given.result.temperature, 23.809524, 1e-6);

    in = twoLayerWall();
    in.surface.h = 0.0;
    in.surface.emissivity = 0.9;
    const Outcome<MultiLayerSurface> described = multiLayerOuterSurface(in);
    const Outcome<MultiLayerInsulationResult> full = multiLayerInsulation(in);
    ASSERT_TRUE(described.ok());
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(described.result.h, full.result.surfaceCoeff);
    EXPECT_EQ(described.result.temperature, full.result.surfaceTemp);
    // A wall some 4 K above still air gives off a few W/m2K, most of it radiated.
    EXPECT_GT(described.result.h, 4.0);
    EXPECT_LT(described.result.h, 8.0);
}

// No temperature difference lets no heat through, and costs nothing.
TEST(MultiLayerCalculation, NoTemperatureDifferenceNoHeat)
{
    MultiLayerInsulationInput in = twoLayerWall();
    in.mediumTemp = in.ambientTemp;
    const Outcome<MultiLayerInsulationResult> outcome = multiLayerInsulation(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.heatFlow, 0.0);
    EXPECT_EQ(outcome.result.costPerHour, 0.0);
    EXPECT_EQ(outcome.result.surfaceTemp, 20.0);
}

} // namespace
