#include "engine/HeatLoss.h"

#include "support/TableRows.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

#include <string>

using namespace tervo;

namespace {

using test::PrintTo;

// Published examples of insulated pipes with a given h and a constant conductivity.
struct PipeExample
{
    const char* name;
    double diameter;  // m
    double thickness; // m
    double lambda;
    double h;
    double mediumTemp;
    double ambientTemp;
    double heatLossPerMetre; // W/m, as published
    double tolerance;
};

class PipeExampleTest : public testing::TestWithParam<PipeExample>
{
};

TEST_P(PipeExampleTest, LosesThePublishedHeat)
{
    const PipeExample& row = GetParam();
    const double k = pipeTransmittance(row.diameter, row.thickness, row.lambda, row.h);
    // The medium loses heat, so the flow into it is negative.
    EXPECT_NEAR(-heatFlow(k, 1.0, row.ambientTemp, row.mediumTemp), row.heatLossPerMetre, row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Published, PipeExampleTest,
    testing::Values(
        // Steel pipe 106 mm, 50 mm at 0.033, h 10, 130 degC inside, -5 degC air: about 40.2 W/m (the
        // inside film and the steel wall, left out here, change the fourth digit only). By hand, per
        // metre: ln(206 / 106) = ln 1.943396 = 0.664437, layer 0.664437 / (6.28318 * 0.033) = 3.204501,
        // surface 1 / (3.14159 * 0.206 * 10) = 0.154519 m K/W; 135 K / 3.359021 = 40.190 W/m.
        PipeExample{"SteelPipe106", 0.106, 0.05, 0.033, 10, 130, -5, 40.2, 0.05},
        // 60.3 mm, 13 mm at 0.04, h 5: 2.164 m K/W, so 46.2 W/m at a 100 K difference. By hand:
        // ln(86.3 / 60.3) = ln 1.431177 = 0.358497, layer 0.358497 / (6.28318 * 0.04) = 1.426417, surface
        // 1 / (3.14159 * 0.0863 * 5) = 0.737683, 2.164100 m K/W together; 100 / 2.164100 = 46.209 W/m.
        PipeExample{"Pipe60", 0.0603, 0.013, 0.04, 5, 100, 0, 46.21, 0.01},
        // Tube 30/40 mm, its wall (0.5 W/mK) taken as the layer, h 10, 200 degC inside, 30 degC air,
        // without an inside film: 191.6 W/m. By hand: ln(40 / 30) = 0.287682, wall 0.287682
        // / (6.28318 * 0.5) = 0.091572, surface 1 / (3.14159 * 0.04 * 10) = 0.795775 m K/W;
        // 170 K / 0.887348 = 191.582 W/m.
        PipeExample{"Tube30By40", 0.03, 0.005, 0.5, 10, 200, 30, 191.6, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeatLossTest, BarePipeIsItsSurfaceAlone)
{
    // No layer: ln(D/D) = 0, so k = h pi D = 10 * 3.14159 * 0.1.
    EXPECT_NEAR(pipeTransmittance(0.1, 0, 0.04, 10), 3.14159, 1e-12);
    EXPECT_DOUBLE_EQ(barePipeTransmittance(0.1, 10), 10 * 3.14159 * 0.1);
}

TEST(HeatLossTest, SheetLayerInSeriesWithItsSurface)
{
    // 100 mm at 0.04: 2.5 m2K/W, plus 1/10 for the surface.
    EXPECT_NEAR(sheetTransmittance(0.1, 0.04, 10), 1 / 2.6, 1e-12);
    EXPECT_NEAR(sheetTransmittance(0, 0.04, 10), 10, 1e-12);
}

TEST(HeatLossTest, ReductionCostAndSign)
{
    // 40 W instead of 200 W through the bare surface: 80 % less.
    EXPECT_NEAR(heatLossReduction(-40, -200), 80, 1e-12);
    // 2 kW at 0.5 per kWh: 1.0 per hour, whichever way the heat flows.
    EXPECT_NEAR(costPerHour(-2000, 0.5), 1.0, 1e-12);
    EXPECT_NEAR(costPerHour(2000, 0.5), 1.0, 1e-12);
    // A warm medium in cold air loses heat: 0.3 W/mK over 10 m and 100 K.
    EXPECT_NEAR(heatFlow(0.3, 10, -20, 80), -300, 1e-9);
}

TEST(HeatLossTest, ZeroConductivityOrHRaises)
{
    EXPECT_THROW(pipeTransmittance(0.1, 0.05, 0, 10), FloatingPointError);
    EXPECT_THROW(sheetTransmittance(0.1, 0, 10), FloatingPointError);
    EXPECT_THROW(sheetTransmittance(0.1, 0.04, 0), FloatingPointError);
    EXPECT_THROW(heatLossReduction(-40, 0), FloatingPointError);
}

TEST(HeatLossTest, AcceptsTheRangesOfTheKinds)
{
    const PipeHeatLossInputs pipe{10, 80, 0.089, 0.04, 25, 9, 0.5};
    EXPECT_TRUE(acceptsPipeHeatLoss(pipe));
    PipeHeatLossInputs thin = pipe;
    thin.diameter = 0.0009;
    EXPECT_FALSE(acceptsPipeHeatLoss(thin));
    PipeHeatLossInputs hot = pipe;
    hot.mediumTemp = 300.5;
    EXPECT_FALSE(acceptsPipeHeatLoss(hot));
    PipeHeatLossInputs bare = pipe;
    bare.thickness = 0;
    EXPECT_TRUE(acceptsPipeHeatLoss(bare));

    const SheetHeatLossInputs sheet{10, 80, 0.04, 0.01, 50, 0};
    EXPECT_TRUE(acceptsSheetHeatLoss(sheet));
    SheetHeatLossInputs small = sheet;
    small.area = 0.0099;
    EXPECT_FALSE(acceptsSheetHeatLoss(small));
    SheetHeatLossInputs stiff = sheet;
    stiff.surfaceCoeff = 50.01;
    EXPECT_FALSE(acceptsSheetHeatLoss(stiff));
}

} // namespace
