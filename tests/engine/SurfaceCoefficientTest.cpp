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

constexpr double Sigma = 5.67e-8;
// The program computes with these values of pi and 2 pi throughout.
constexpr double Pi = 3.14159;
constexpr double TwoPi = 6.28318;

// Radiation part of h by ISO 12241: eps sigma (T1^4 - T2^4) / (T1 - T2).
double radiation(double theta1, double theta2, double emissivity)
{
    const double t1 = theta1 + 273.15;
    const double t2 = theta2 + 273.15;
    return emissivity * Sigma * (t1 * t1 * t1 * t1 - t2 * t2 * t2 * t2) / (t1 - t2);
}

// Free convection of ISO 12241 at a horizontal pipe of outer diameter d, laminar (d^3 dT <= 10 m3K)
// or turbulent.
double horizontalPipeConvection(double dT, double d)
{
    return d * d * d * dT <= 10 ? 1.25 * std::pow(dT / d, 0.25) : 1.21 * std::cbrt(dT);
}

// Free convection at a vertical wall of height h.
double verticalWallConvection(double dT, double h)
{
    return h * h * h * dT <= 10 ? 1.32 * std::pow(dT / h, 0.25) : 1.74 * std::cbrt(dT);
}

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
    // No layer: the surface is at 80 degC; 0.1^3 * 60 = 0.06 m3K, laminar.
    const SurfaceCoefficientResult result = surfaceCoefficient(pipe(80, 20, 0.1, 0), material);
    ASSERT_FALSE(result.refused);
    EXPECT_DOUBLE_EQ(result.surfaceTemp, 80);
    EXPECT_NEAR(result.h, radiation(80, 20, 0.9) + 1.25 * std::pow(60 / 0.1, 0.25), 1e-9);
}

TEST(SurfaceCoefficientTest, InsulatedPipeSettlesWhereConductionMeetsTheSurfaceLoss)
{
    const double d = 0.1;
    const double outer = d + 2 * 0.05;
    const SurfaceCoefficientResult result = surfaceCoefficient(pipe(150, 20, d, 0.05), material);
    ASSERT_FALSE(result.refused);
    const double thetaS = result.surfaceTemp;
    EXPECT_GT(thetaS, 20);
    EXPECT_LT(thetaS, 30);

    // Per metre: through the layer 2 pi lambda (thetaM - thetaS) / ln(D/d), off the surface
    // h pi D (thetaS - thetaA).
    const double conducted = TwoPi * Lambda * (150 - thetaS) / std::log(outer / d);
    const double lost = result.h * Pi * outer * (thetaS - 20);
    EXPECT_NEAR(lost / conducted, 1.0, 1e-6);
    // And h is ISO's at that surface temperature.
    EXPECT_NEAR(result.h, radiation(thetaS, 20, 0.9) + horizontalPipeConvection(thetaS - 20, outer), 1e-6);
}

TEST(SurfaceCoefficientTest, VerticalPipeAndSheetUseTheVerticalWall)
{
    SurfaceDescription vertical = pipe(80, 20, 0.1, 0);
    vertical.horizontal = false;
    const SurfaceCoefficientResult upright = surfaceCoefficient(vertical, material);
    EXPECT_NEAR(upright.h, radiation(80, 20, 0.9) + verticalWallConvection(60, 0.1), 1e-9);

    SurfaceDescription sheet = pipe(60, 20, 0, 0.03);
    sheet.shape = Shape::Sheet;
    sheet.sheetHeight = 1.0;
    const SurfaceCoefficientResult wall = surfaceCoefficient(sheet, material);
    ASSERT_FALSE(wall.refused);
    const double thetaS = wall.surfaceTemp;
    // Per square metre: lambda (thetaM - thetaS) / s against h (thetaS - thetaA).
    EXPECT_NEAR(wall.h * (thetaS - 20) / (Lambda * (60 - thetaS) / 0.03), 1.0, 1e-6);
    EXPECT_NEAR(wall.h, radiation(thetaS, 20, 0.9) + verticalWallConvection(thetaS - 20, 1.0), 1e-6);
}

TEST(SurfaceCoefficientTest, PipeOutsideTakesTheWind)
{
    // Bare, 0.2 m, 5 m/s: v D = 1 m2/s is above 8.55e-3, so 8.9 v^0.9 / D^0.1.
    SurfaceDescription surface = pipe(50, 0, 0.2, 0);
    surface.location = Location::Outside;
    surface.windSpeed = 5;
    const SurfaceCoefficientResult result = surfaceCoefficient(surface, material);
    EXPECT_NEAR(result.h, radiation(50, 0, 0.9) + 8.9 * std::pow(5.0, 0.9) / std::pow(0.2, 0.1), 1e-9);
}

TEST(SurfaceCoefficientTest, CondensationFindsTheThicknessThatKeepsTheSurfaceAtTheDewPoint)
{
    SurfaceDescription surface = pipe(5, 20, 0.05, 0.00001);
    surface.condensation = true;
    surface.relativeHumidity = 80;
    const SurfaceCoefficientResult result = surfaceCoefficient(surface, material);
    ASSERT_FALSE(result.refused);
    EXPECT_GT(result.thickness, 0.001);
    EXPECT_NEAR(result.surfaceTemp, dewPoint(20, 80), 0.01);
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
