#include "engine/MultiLayer.h"

#include "support/TestMaterials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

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
    in.surface.convectionCase = ConvectionCase::HorizontalPipeFree;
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

// One layer of constant conductivity with h given is the single-layer relation: q = (theta_i - theta_a)
// / (ln(De/Di) / (2 pi lambda) + 1 / (pi De h)). By hand for 88.9 mm at 150 degC in air at 10 degC,
// lambda 0.04, h 9, per metre:
//   10 mm: ln(108.9 / 88.9) = 0.2029179, layer 0.2029179 / 0.2513272 = 0.8073853, surface
//          1 / (3.14159 * 0.1089 * 9) = 0.3247731, q = 140 / 1.1321584 = 123.65760 W/m;
//   40 mm: ln(168.9 / 88.9) = 0.6417947, layer 2.5536221, surface 0.2094008, q = 140 / 2.7630229 = 50.669143;
//  200 mm: ln(488.9 / 88.9) = 1.7046458, layer 6.7825760, surface 0.0723416, q = 140 / 6.8549175 = 20.423295.
TEST(MultiLayerTest, OneLayerIsTheSingleLayerRelation)
{
    for (const auto& [thickness, heatFlow] :
         {std::pair{0.01, 123.65760}, std::pair{0.04, 50.669143}, std::pair{0.2, 20.423295}}) {
        MultiLayerInputs in;
        in.mediumTemp = 150;
        in.ambientTemp = 10;
        in.pipeDiameter = 0.0889;
        in.layers[0] = {thickness, test::constantLaw(0.04)};
        in.layerCount = 1;
        in.surface.h = 9;
        EXPECT_NEAR(multiLayerHeatFlow(in).heatFlow, heatFlow, heatFlow * 1e-7) << thickness;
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

// A single layer is solved on its own, from a surface temperature to start at; a second layer of no
// thickness sends the same installation through the march of several layers instead, which must come
// to the same heat flow, surface temperature and h from wherever the single layer's search starts.
TEST(MultiLayerTest, OneLayerAgreesWithTheMarchOfSeveral)
{
    struct Case
    {
        const char* name;
        double mediumTemp, ambientTemp, pipeDiameter, thickness;
        ConductivityLaw law;
        OuterSurface surface;
    };
    OuterSurface still;
    still.emissivity = 0.9;
    OuterSurface wall = still;
    wall.convectionCase = ConvectionCase::VerticalFree;
    wall.wallHeight = 2;
    OuterSurface pipeWind = still;
    pipeWind.convectionCase = ConvectionCase::PipeWind;
    pipeWind.windSpeed = 5;
    OuterSurface wallWind = wall;
    wallWind.convectionCase = ConvectionCase::WallWind;
    wallWind.windSpeed = 8;
    OuterSurface bright = still;
    bright.emissivity = 0.95;
    OuterSurface given;
    given.h = 8;
    const Case cases[] = {
        {"hot pipe", 400, 20, 0.1683, 0.080, CalciumSilicate, still},
        {"cold wall", -30, 25, 0, 0.050, GlassWool, wall},
        // The mean of the layer's faces lies below -160 degC, where the law's value there holds.
        {"liquid nitrogen, thin", -200, 20, 0.0603, 0.001, {0.2, 0.0005, false}, still},
        {"pipe in wind", 250, 5, 0.0889, 0.040, GlassWool, pipeWind},
        {"wall in wind", 80, -10, 0, 0.030, GlassWool, wallWind},
        {"glowing, thin", 800, 20, 0.2191, 0.005, {0.05, 0.0002, false}, bright},
        {"typed conductivity", 60, 10, 0.0337, 0.020, {0.04, 0.0, true}, still},
        {"falling conductivity", 300, 20, 0.1143, 0.060, {0.06, -0.00005, false}, still},
        {"h given", 150, 10, 0.1143, 0.050, CalciumSilicate, given},
    };
    for (const Case& c : cases) {
        MultiLayerInputs one;
        one.mediumTemp = c.mediumTemp;
        one.ambientTemp = c.ambientTemp;
        one.pipeDiameter = c.pipeDiameter;
        one.layers[0] = {c.thickness, c.law};
        one.layerCount = 1;
        one.surface = c.surface;
        ASSERT_TRUE(acceptsMultiLayer(one)) << c.name;
        MultiLayerInputs marched = one;
        marched.layers[1] = {0.0, c.law};
        marched.layerCount = 2;
        const MultiLayerResult expected = multiLayerHeatFlow(marched);
        for (const double start : {c.mediumTemp, c.ambientTemp, (c.mediumTemp + c.ambientTemp) / 2, 1e6}) {
            const MultiLayerResult r = multiLayerHeatFlow(one, start);
            const std::string where = std::string(c.name) + ", from " + std::to_string(start);
            EXPECT_NEAR(r.heatFlow, expected.heatFlow, std::abs(expected.heatFlow) * 1e-10) << where;
            EXPECT_NEAR(r.outerFaceTemps[0], expected.outerFaceTemps[1], 1e-9) << where;
            EXPECT_NEAR(r.surfaceCoefficient, expected.surfaceCoefficient,
                        expected.surfaceCoefficient * 1e-10)
                << where;
            EXPECT_NEAR(r.meanConductivity[0], expected.meanConductivity[0], 1e-12) << where;
        }
    }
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

namespace {

TEST(MultiLayerTest, EachLayerAgainstItsLimits)
{
    // Glass wool is good to 250 degC: with 50 mm of calcium silicate its hot face has 26.4 K to spare,
    // with 30 mm it is 19.5 K beyond. Calcium silicate (to 650 degC) has room either way.
    const ServiceLimits calciumSilicate{-50, 650};
    const ServiceLimits glassWool{-50, 250};
    const MultiLayerInputs thick = dn150(0.050, 0.060);
    const MultiLayerResult r = multiLayerHeatFlow(thick);
    const LayerCheck wool = checkLayer(thick, r, 1, glassWool);
    EXPECT_FALSE(wool.violated());
    EXPECT_NEAR(wool.margin, 26.4, 0.05);
    EXPECT_EQ(wool.limit, 250);
    EXPECT_FALSE(checkLayer(thick, r, 0, calciumSilicate).violated());
    EXPECT_NEAR(checkLayer(thick, r, 0, calciumSilicate).margin, 250, 1e-9);

    const MultiLayerInputs thin = dn150(0.030, 0.060);
    const LayerCheck hot = checkLayer(thin, multiLayerHeatFlow(thin), 1, glassWool);
    EXPECT_TRUE(hot.violated());
    EXPECT_NEAR(hot.faceTemp, 269.5, 0.05);

    // A cold face below the material's lowest temperature is a violation too.
    MultiLayerInputs cold = dn150(0.030, 0.030);
    cold.mediumTemp = -100;
    const LayerCheck frozen = checkLayer(cold, multiLayerHeatFlow(cold), 0, ServiceLimits{-50, 650});
    EXPECT_TRUE(frozen.violated());
    EXPECT_EQ(frozen.limit, -50);
    EXPECT_EQ(frozen.faceTemp, -100);
}

TEST(MultiLayerTest, TheInnerLayerThatKeepsTheNextWithinItsLimit)
{
    // The calcium silicate that puts the glass wool's hot face at 250 degC: 37.5 mm, 39.5 mm under an
    // aluminium jacket (emissivity 0.1).
    MultiLayerInputs in = dn150(0.050, 0.060);
    const std::optional<double> d = layerThicknessFor(in, 0, 250);
    ASSERT_TRUE(d);
    EXPECT_NEAR(*d * 1000, 37.5, 0.05);
    in.surface.emissivity = 0.1;
    const std::optional<double> jacketed = layerThicknessFor(in, 0, 250);
    ASSERT_TRUE(jacketed);
    EXPECT_NEAR(*jacketed * 1000, 39.5, 0.05);
    // No thickness brings the interface to the medium's own temperature or beyond.
    EXPECT_FALSE(layerThicknessFor(in, 0, 401));
}

} // namespace
