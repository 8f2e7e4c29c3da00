#include "engine/SurfaceCoefficient.h"

#include "support/TableRows.h"
#include "support/TestMaterials.h"

#include <QList>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tervo;

namespace {

using test::PrintTo;
using Shape = SurfaceDescription::Shape;
using Location = SurfaceDescription::Location;

// The program computes with these values of pi and 2 pi throughout.
constexpr double Pi = 3.14159;
constexpr double TwoPi = 6.28318;

const ConductivityLaw material = test::constantLaw(0.04);
constexpr double Lambda = 0.04;

SurfaceDescription pipe(double mediumTemp, double ambientTemp, double diameter, double thickness)
{
    SurfaceDescription surface;
    surface.mediumTemp = mediumTemp;
    surface.ambientTemp = ambientTemp;
    surface.pipeDiameter = diameter;
    surface.thickness = thickness;
    surface.emissivity = 0.9;
    return surface;
}

TEST(SurfaceCoefficientTest, BarePipeIsAtTheMediumTemperature)
{
    // No layer: the surface is at 80 degC; 0.1^3 * 60 = 0.06 m3K, laminar. Radiation 0.9 * 5.67e-8
    // * (353.15^2 + 293.15^2) * (353.15 + 293.15) = 0.9 * 5.67e-8 * 210651.845 * 646.3 = 6.94744299,
    // convection 1.25 * (60 / 0.1)^0.25 = 1.25 * 4.94923200 = 6.18654000.
    const SurfaceCoefficientResult result = surfaceCoefficient(pipe(80, 20, 0.1, 0), material);
    ASSERT_FALSE(result.refused);
    EXPECT_DOUBLE_EQ(result.surfaceTemp, 80);
    EXPECT_NEAR(result.h, 6.94744299 + 6.18654000, 1e-8);
}

TEST(SurfaceCoefficientTest, InsulatedPipeSettlesWhereConductionMeetsTheSurfaceLoss)
{
    // 0.1 m under 50 mm at 0.04, 150 degC in air at 20 degC. Where conduction meets the surface loss, at
    // 28.237746 degC, h is radiation 0.9 * 5.67e-8 * (301.387746^2 + 293.15^2) * (301.387746 + 293.15)
    // = 0.9 * 5.67e-8 * 176771.4957 * 594.5377 = 5.363117 and laminar convection (0.2^3 * 8.24 = 0.066 m3K)
    // 1.25 * (8.237746 / 0.2)^0.25 = 3.166683, 8.529800 together. Per metre the layer then carries
    // 6.28318 * 0.04 * (150 - 28.237746) / ln 2 = 44.149594 W and the surface gives off
    // 8.529800 * 3.14159 * 0.2 * 8.237746 = 44.149594 W.
    const double d = 0.1;
    const double outer = d + 2 * 0.05;
    const SurfaceCoefficientResult result = surfaceCoefficient(pipe(150, 20, d, 0.05), material);
    ASSERT_FALSE(result.refused);
    const double thetaS = result.surfaceTemp;
    EXPECT_NEAR(thetaS, 28.237746, 1e-6);
    EXPECT_NEAR(result.h, 8.529800, 1e-6);

    // Per metre: through the layer 2 pi lambda (thetaM - thetaS) / ln(D/d), off the surface
    // h pi D (thetaS - thetaA).
    const double conducted = TwoPi * Lambda * (150 - thetaS) / std::log(outer / d);
    const double lost = result.h * Pi * outer * (thetaS - 20);
    EXPECT_NEAR(lost / conducted, 1.0, 1e-6);
}

TEST(SurfaceCoefficientTest, VerticalPipeAndSheetUseTheVerticalWall)
{
    // The bare pipe of the first test standing upright: 1.32 * (60 / 0.1)^0.25 = 6.53298625 of convection.
    SurfaceDescription vertical = pipe(80, 20, 0.1, 0);
    vertical.horizontal = false;
    const SurfaceCoefficientResult upright = surfaceCoefficient(vertical, material);
    EXPECT_NEAR(upright.h, 6.94744299 + 6.53298625, 1e-8);

    // 30 mm at 0.04 on a 1 m high wall at 60 degC, air 20 degC: the surface settles at 26.119701 degC,
    // where 1^3 * 6.12 m3K is laminar: radiation 0.9 * 5.67e-8 * (299.269701^2 + 293.15^2)
    // * (299.269701 + 293.15) = 0.9 * 5.67e-8 * 175499.2766 * 592.4197 = 5.305550, convection
    // 1.32 * (6.119701 / 1)^0.25 = 2.076139, so h = 7.381689; 0.04 * (60 - 26.119701) / 0.03 = 45.173732
    // W/m2 come through the layer and 7.381689 * 6.119701 = 45.173732 W/m2 leave the surface.

    SurfaceDescription sheet = pipe(60, 20, 0, 0.03);
    sheet.shape = Shape::Sheet;
    sheet.sheetHeight = 1.0;
    const SurfaceCoefficientResult wall = surfaceCoefficient(sheet, material);
    ASSERT_FALSE(wall.refused);
    const double thetaS = wall.surfaceTemp;
    EXPECT_NEAR(thetaS, 26.119701, 1e-6);
    EXPECT_NEAR(wall.h, 7.381689, 1e-6);
    // Per square metre: lambda (thetaM - thetaS) / s against h (thetaS - thetaA).
    EXPECT_NEAR(wall.h * (thetaS - 20) / (Lambda * (60 - thetaS) / 0.03), 1.0, 1e-6);
}

TEST(SurfaceCoefficientTest, PipeOutsideTakesTheWind)
{
    // Bare, 0.2 m, 5 m/s: v D = 1 m2/s is above 8.55e-4, so 8.9 v^0.9 / D^0.1 = 8.9 * 4.25669961
    // / 0.85133992 = 44.5; radiation 0.9 * 5.67e-8 * (323.15^2 + 273.15^2) * (323.15 + 273.15)
    // = 0.9 * 5.67e-8 * 179036.845 * 596.3 = 5.44794599.
    SurfaceDescription surface = pipe(50, 0, 0.2, 0);
    surface.location = Location::Outside;
    surface.windSpeed = 5;
    const SurfaceCoefficientResult result = surfaceCoefficient(surface, material);
    EXPECT_NEAR(result.h, 5.44794599 + 44.5, 1e-8);
}

TEST(SurfaceCoefficientTest, CondensationFindsTheThicknessThatKeepsTheSurfaceAtTheDewPoint)
{
    SurfaceDescription surface = pipe(5, 20, 0.05, 0.00001);
    surface.condensation = true;
    surface.relativeHumidity = 80;
    const SurfaceCoefficientResult result = surfaceCoefficient(surface, material);
    ASSERT_FALSE(result.refused);
    EXPECT_GT(result.thickness, 0.001);
    // The dew point of 20 degC at 80 %: 0.8^0.12468828 * 129.8 - 109.8 = 0.97256012 * 129.8 - 109.8
    // = 16.4383 degC.
    EXPECT_NEAR(result.surfaceTemp, 16.4383, 0.01);
}

TEST(SurfaceCoefficientTest, WithoutCondensationRiskTakesTheClosedFormOfTheStoredHumidity)
{
    // The medium (15 degC) is above the dew point of 20 degC at 50 % (9.3 degC). The closed form takes
    // the stored 60 %: dew point 0.6^0.1246882793 * 129.8 - 109.8 = 11.9903 degC, mean 289.1452 K,
    // h = 2.268e-7 * 0.9 * 289.1452^3 + 1.74 * (20 - 11.9903)^(1/3) = 8.41579.
    SurfaceDescription surface = pipe(15, 20, 0.05, 0.00001);
    surface.condensation = true;
    surface.relativeHumidity = 50;
    surface.storedHumidity = 60;
    const SurfaceCoefficientResult result = surfaceCoefficient(surface, material);
    ASSERT_FALSE(result.refused);
    EXPECT_NEAR(result.h, 8.41579, 1e-5);
}

struct RefusalRow
{
    const char* name;
    void (*change)(SurfaceDescription&);
    bool accepted;
};

class SurfaceRefusalTest : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(SurfaceRefusalTest, ChecksTheRangesBeforeComputing)
{
    const RefusalRow& row = GetParam();
    SurfaceDescription surface = pipe(80, 20, 0.1, 0.02);
    row.change(surface);
    EXPECT_EQ(acceptsSurface(surface), row.accepted);
    EXPECT_EQ(surfaceCoefficient(surface, material).refused, !row.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceRefusalTest,
    testing::Values(
        RefusalRow{"EmissivityZero", [](SurfaceDescription& s) { s.emissivity = 0; }, true},
        RefusalRow{"EmissivityOne", [](SurfaceDescription& s) { s.emissivity = 1; }, true},
        RefusalRow{"EmissivityBelowZero", [](SurfaceDescription& s) { s.emissivity = -0.01; }, false},
        RefusalRow{"EmissivityAboveOne", [](SurfaceDescription& s) { s.emissivity = 1.01; }, false},
        RefusalRow{"ThicknessHalfAMetre", [](SurfaceDescription& s) { s.thickness = 0.5; }, true},
        RefusalRow{"ThicknessAboveHalfAMetre", [](SurfaceDescription& s) { s.thickness = 0.5001; }, false},
        RefusalRow{"NegativeThickness", [](SurfaceDescription& s) { s.thickness = -0.001; }, false},
        RefusalRow{"WindTenOutside",
                   [](SurfaceDescription& s) {
                       s.location = Location::Outside;
                       s.windSpeed = 10;
                   },
                   true},
        RefusalRow{"WindAboveTenOutside",
                   [](SurfaceDescription& s) {
                       s.location = Location::Outside;
                       s.windSpeed = 10.01;
                   },
                   false},
        RefusalRow{"WindIgnoredInside", [](SurfaceDescription& s) { s.windSpeed = 20; }, true},
        RefusalRow{"CondensationWithColderAir",
                   [](SurfaceDescription& s) {
                       s.condensation = true;
                       s.relativeHumidity = 60;
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
