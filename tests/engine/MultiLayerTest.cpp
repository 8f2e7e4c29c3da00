#include "engine/MultiLayer.h"

#include "engine/HeatLoss.h"
#include "support/TestMaterials.h"

#include <gtest/gtest.h>

using namespace tervo;

namespace {

// Calcium silicate and glass wool, as in the design note's example.
constexpr ConductivityLaw CalciumSilicate{0.045, 0.00010, false};
constexpr ConductivityLaw GlassWool{0.031, 0.00020, false};

// A DN150 steel pipe (168.3 mm) at 400 degC in still air at 20 degC, horizontal, emissivity 0.9.
MultiLayerInputs dn150(double firstLayer, double secondLayer)
{
    MultiLayerInputs in;
    in.mediumTemp = 400;
    in.ambientTemp = 20;
    in.pipeDiameter = 0.1683;
    in.layers[0] = {firstLayer, CalciumSilicate};
    in.layers[1] = {secondLayer, GlassWool};
    in.layerCount = 2;
    in.surface.emissivity = 0.9;
    in.surface.convectionCase = ccHorizontalPipeFree;
    return in;
}

TEST(MultiLayerTest, TwoLayersOnAPipeAsInTheWorkedExample)
{
    const MultiLayerInputs in = dn150(0.050, 0.060);
    ASSERT_TRUE(acceptsMultiLayer(in));
    const MultiLayerResult r = multiLayerHeatFlow(in);
    EXPECT_NEAR(r.heatFlow, 181.06, 0.005);
    EXPECT_NEAR(r.outerFaceTemps[0], 223.59, 0.005);
    EXPECT_NEAR(r.outerFaceTemps[1], 36.85, 0.005);
    EXPECT_NEAR(r.meanConductivity[0], 0.07618, 0.000005);
    EXPECT_NEAR(r.meanConductivity[1], 0.05704, 0.000005);
}

TEST(MultiLayerTest, AThinnerInnerLayerPutsTheInterfaceHigher)
{
    // With 30 mm of calcium silicate the glass wool's hot face goes above its 250 degC.
    EXPECT_NEAR(multiLayerHeatFlow(dn150(0.030, 0.060)).outerFaceTemps[0], 269.5, 0.05);
}

TEST(MultiLayerTest, TwoLayersOnAFlatSurfaceWithHGiven)
{
    MultiLayerInputs in = dn150(0.050, 0.050);
    in.pipeDiameter = 0;
    in.surface.h = 8;
    ASSERT_TRUE(acceptsMultiLayer(in));
    const MultiLayerResult r = multiLayerHeatFlow(in);
    EXPECT_NEAR(r.heatFlow, 237.94, 0.005);
    EXPECT_NEAR(r.outerFaceTemps[0], 246.11, 0.005);
    EXPECT_NEAR(r.outerFaceTemps[1], 49.74, 0.005);
    EXPECT_EQ(r.surfaceCoefficient, 8);
}

// One layer of constant conductivity with h given is the single-layer relation: q = k (theta_i -
// theta_a) with 1/k = ln(De/Di) / (2 pi lambda) + 1 / (pi De h), computed here by the heat-loss kinds'
// transmittance.
TEST(MultiLayerTest, OneLayerIsTheSingleLayerRelation)
{
    for (const double thickness : {0.01, 0.04, 0.2}) {
        MultiLayerInputs in;
        in.mediumTemp = 150;
        in.ambientTemp = 10;
        in.pipeDiameter = 0.0889;
        in.layers[0] = {thickness, test::constantLaw(0.04)};
        in.layerCount = 1;
        in.surface.h = 9;
        const double expected = pipeTransmittance(0.0889, thickness, 0.04, 9) * 140;
        EXPECT_NEAR(multiLayerHeatFlow(in).heatFlow, expected, expected * 1e-11) << thickness;
    }
}

// For a conductivity linear in the temperature, the conductivity at the mean of a layer's faces is
// exact, so a layer cut in two of the same material carries the same heat; no layer at all leaves the
// bare surface.
TEST(MultiLayerTest, LimitingCases)
{
    MultiLayerInputs whole = dn150(0.080, 0);
    whole.layerCount = 1;
    MultiLayerInputs halves = dn150(0.040, 0.040);
    halves.layers[1].law = CalciumSilicate;
    const double q = multiLayerHeatFlow(whole).heatFlow;
    EXPECT_NEAR(multiLayerHeatFlow(halves).heatFlow, q, q * 1e-10);

    MultiLayerInputs bare = dn150(0, 0);
    bare.surface.h = 10;
    // pi 3.14159, as the program computes
    EXPECT_NEAR(multiLayerHeatFlow(bare).heatFlow, 10 * 3.14159 * 0.1683 * 380, 1e-9);
}

TEST(MultiLayerTest, ColdServiceRunsTheOtherWay)
{
    MultiLayerInputs in = dn150(0.030, 0.030);
    in.mediumTemp = -40;
    in.ambientTemp = 25;
    const MultiLayerResult r = multiLayerHeatFlow(in);
    EXPECT_LT(r.heatFlow, 0);
    EXPECT_LT(-40, r.outerFaceTemps[0]);
    EXPECT_LT(r.outerFaceTemps[0], r.outerFaceTemps[1]);
    EXPECT_LT(r.outerFaceTemps[1], 25);
}

TEST(MultiLayerTest, RefusesWhatDescribesNoInstallation)
{
    const auto refused = [](auto change) {
        MultiLayerInputs in = dn150(0.05, 0.05);
        change(in);
        return !acceptsMultiLayer(in);
    };
    EXPECT_FALSE(refused([](MultiLayerInputs&) {}));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.layerCount = 0; }));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.layerCount = 4; }));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.layers[1].thickness = -0.001; }));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.layers[0].thickness = 0.6; }));
    // A conductivity that reaches 0 within the temperatures describes no material.
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.layers[0].law = {0.03, -0.0001, false}; }));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.pipeDiameter = 0.0005; }));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.surface.h = 0.5; }));
    EXPECT_TRUE(refused([](MultiLayerInputs& in) { in.surface.emissivity = 1.5; }));
}

} // namespace
