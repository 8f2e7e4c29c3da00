#include "engine/HeatTransfer.h"

#include "support/TableRows.h"
#include "support/TestMaterials.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace tervo;
using namespace tervo::test::sampleMaterials;

namespace {

// Table rows print as their names in failure messages.
using test::PrintTo;

// ---------------------------------------------------------------------------------------------------
// SurfaceCoefficient

struct SurfaceCoefficientRow
{
    const char* name;
    double theta1;
    double theta2;
    double emissivity;
    double length;
    double speed;
    ConvectionCase convectionCase;
    double expected;
    double tolerance;
};

class SurfaceCoefficientTest : public testing::TestWithParam<SurfaceCoefficientRow>
{
};

TEST_P(SurfaceCoefficientTest, AddsRadiationAndConvection)
{
    const SurfaceCoefficientRow& row = GetParam();
    EXPECT_NEAR(surfaceCoefficientAt(row.theta1, row.theta2, row.emissivity, row.length, row.speed,
                                     row.convectionCase),
                row.expected, row.tolerance);
}

// Worked by hand from ISO 12241, sigma 5.67e-8. The radiation parts:
//   30 against 20 degC, eps 0.9: 0.9 * 5.67e-8 * (303.15^2 + 293.15^2) * (303.15 + 293.15)
//     = 0.9 * 5.67e-8 * 177836.845 * 596.3 = 5.4114309677;
//   21.25 against 20 degC: 0.9 * 5.67e-8 * (294.4^2 + 293.15^2) * (294.4 + 293.15)
//     = 0.9 * 5.67e-8 * 172608.2825 * 587.55 = 5.1752582954;
//   equal at 20 degC: 4 * 0.9 * 5.67e-8 * 293.15^3 = 4 * 0.9 * 5.67e-8 * 25192408.83 = 5.1422744906.
// The convection parts at the thresholds, laminar at the threshold and turbulent just above it:
//   vertical, L 1, dT 10: 1.32 * 10^0.25 = 1.32 * 1.77827941 = 2.3473288213; 1.74 * 10^(1/3)
//     = 1.74 * 2.15443469 = 3.7487163607;
//   horizontal, L 2, dT 1.25: 1.25 * (1.25 / 2)^0.25 = 1.25 * 0.88913971 = 1.1114246313; 1.21 * 1.25^(1/3)
//     = 1.21 * 1.07721735 = 1.3034329875;
//   pipe in wind, L 0.5: 3.14159 * (0.00171 / 0.5)^0.5 + 0.0081 / 0.5 = 3.14159 * 0.05848077 + 0.0162
//     = 0.1999225899; 8.9 * 0.00172^0.9 / 0.5^0.1 = 8.9 * 0.00325069 / 0.93303299 = 0.0310076325;
//   wall in wind, L 2: 3.96 * (4 / 2)^0.5 = 5.6002857070; 5.76 * (4.0001^4 / 2)^0.2 = 5.76 * 128.0128005^0.2
//     = 15.2010351460.
// The four rows of the published figures have the convection parts 1.25 * (10 / 0.1)^0.25 = 3.952847,
// 1.32 * (10 / 0.1)^0.25 = 4.174207, 8.9 * 2^0.9 / 0.1^0.1 = 20.908217 (v L = 0.2 is above 0.000855) and
// 5.76 * (5^4 / 2)^0.2 = 18.171572 (v L = 10 is above 8), each on top of the 5.411431 of radiation.
constexpr double hr30to20 = 5.4114309677;
constexpr double hr21to20 = 5.1752582954;
constexpr double hrEqual20 = 5.1422744906;

// The threshold rows are built so that the product is exactly at the threshold in double arithmetic
// (303.15 - 293.15 and 294.4 - 293.15 are exactly 10 and 1.25; 0.00171 * 0.5 is exactly 0.000855), and
// the row after each puts it just above.
const SurfaceCoefficientRow surfaceCoefficientRows[] = {
    {"HorizontalPipeFree", 30, 20, 0.9, 0.1, 0, ConvectionCase::HorizontalPipeFree, 9.364, 1e-3},
    {"HorizontalPipeFreeReversed", 20, 30, 0.9, 0.1, 0, ConvectionCase::HorizontalPipeFree, 9.364, 1e-3},
    {"VerticalFree", 30, 20, 0.9, 0.1, 0, ConvectionCase::VerticalFree, 9.586, 1e-3},
    {"PipeWind", 30, 20, 0.9, 0.1, 2, ConvectionCase::PipeWind, 26.320, 1e-3},
    {"WallWind", 30, 20, 0.9, 2, 5, ConvectionCase::WallWind, 23.583, 1e-3},
    {"VerticalAtThreshold", 30, 20, 0.9, 1, 0, ConvectionCase::VerticalFree, hr30to20 + 2.3473288213, 1e-9},
    {"VerticalAboveThreshold", 30, 20, 0.9, 1.0001, 0, ConvectionCase::VerticalFree, hr30to20 + 3.7487163607,
     1e-9},
    {"HorizontalAtThreshold", 21.25, 20, 0.9, 2, 0, ConvectionCase::HorizontalPipeFree,
     hr21to20 + 1.1114246313, 1e-9},
    {"HorizontalAboveThreshold", 21.25, 20, 0.9, 2.0001, 0, ConvectionCase::HorizontalPipeFree,
     hr21to20 + 1.3034329875, 1e-9},
    {"PipeWindAtThreshold", 30, 20, 0.9, 0.5, 0.00171, ConvectionCase::PipeWind, hr30to20 + 0.1999225899,
     1e-9},
    {"PipeWindAboveThreshold", 30, 20, 0.9, 0.5, 0.00172, ConvectionCase::PipeWind, hr30to20 + 0.0310076325,
     1e-9},
    {"WallWindAtThreshold", 30, 20, 0.9, 2, 4, ConvectionCase::WallWind, hr30to20 + 5.6002857070, 1e-9},
    {"WallWindAboveThreshold", 30, 20, 0.9, 2, 4.0001, ConvectionCase::WallWind, hr30to20 + 15.2010351460,
     1e-9},
    {"UnknownCaseIsRadiationOnly", 30, 20, 0.9, 0.1, 2, static_cast<ConvectionCase>(7), hr30to20, 1e-9},
    {"EqualTemperaturesVertical", 20, 20, 0.9, 0.1, 0, ConvectionCase::VerticalFree, hrEqual20, 1e-9},
    {"EqualTemperaturesHorizontal", 20, 20, 0.9, 0.1, 0, ConvectionCase::HorizontalPipeFree, hrEqual20, 1e-9},
    // A length of 0 faults in the convection part; the radiation part comes back alone.
    {"ZeroLengthFreeGivesRadiation", 30, 20, 0.9, 0, 0, ConvectionCase::VerticalFree, hr30to20, 1e-9},
    {"ZeroLengthWindGivesRadiation", 30, 20, 0.9, 0, 2, ConvectionCase::PipeWind, hr30to20, 1e-9},
    {"ZeroLengthEqualTemperatures", 20, 20, 0.9, 0, 0, ConvectionCase::HorizontalPipeFree, hrEqual20, 1e-9},
    {"OverflowingRadiationGivesZero", 1e300, 20, 0.9, 0.1, 0, ConvectionCase::VerticalFree, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceCoefficientTest, testing::ValuesIn(surfaceCoefficientRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// DewPoint and ConductivityAt

TEST(DewPointTest, FollowsTheMagnusLikeApproximation)
{
    EXPECT_NEAR(dewPoint(20, 60), 11.9903, 1e-4);
    EXPECT_NEAR(dewPoint(-5, 100), -5, 1e-12);
    EXPECT_THROW(dewPoint(20, -10), FloatingPointError);
}

TEST(ConductivityAtTest, IsLinearAndHeldBelowMinus160)
{
    EXPECT_DOUBLE_EQ(conductivityAt(foamLaw, 50), 0.04);
    EXPECT_DOUBLE_EQ(conductivityAt(foamLaw, -160), 0.035 - 0.016);
    EXPECT_EQ(conductivityAt(foamLaw, -200), conductivityAt(foamLaw, -160));
}

TEST(ConductivityAtTest, UserDefinedEntryGivesTheTypedValueAtAnyTemperature)
{
    for (const double theta : {-300.0, -160.0, 0.0, 500.0})
        EXPECT_EQ(conductivityAt(typedLaw, theta), 0.04) << theta;
}

// ---------------------------------------------------------------------------------------------------
// LayerConductance and SurfaceTemperature

struct NoLayerRow
{
    const char* name;
    double innerOrThickness;
    double outer;
    Geometry geometry;
};

class NoLayerTest : public testing::TestWithParam<NoLayerRow>
{
};

TEST_P(NoLayerTest, GivesZeroConductanceAndTheMediumTemperature)
{
    const NoLayerRow& row = GetParam();
    const double c = layerConductance(80, 20, row.innerOrThickness, row.outer, foamLaw, row.geometry);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(surfaceTemperature(80, 20, c, 9, row.outer, row.geometry), 80.0);
}

INSTANTIATE_TEST_SUITE_P(Layers, NoLayerTest,
                         testing::Values(NoLayerRow{"PipeOuterEqualsInner", 0.0603, 0.0603, Geometry::Pipe},
                                         NoLayerRow{"PipeOuterBelowInner", 0.0603, 0.05, Geometry::Pipe},
                                         NoLayerRow{"FlatZeroThickness", 0, 0, Geometry::Flat},
                                         NoLayerRow{"FlatNegativeThickness", -0.01, 0, Geometry::Flat}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceTemperatureTest, PipeExample)
{
    // lambda at 50 degC is 0.04; ln(120.3 / 60.3) = ln(1.99502488) = 0.69065652, so C = 0.04 / 0.69065652
    // * 6.28318 = 0.36389608 W/mK; the surface has 1 / (3.14159 * 0.1203 * 9) = 0.29399663 m K/W against the
    // layer's 1 / C = 2.74803730, so it is at 20 + 60 * 0.29399663 / 3.04203393 = 25.7987 degC.
    const double outer = 0.0603 + 2 * 0.03;
    const double c = layerConductance(80, 20, 0.0603, outer, foamLaw, Geometry::Pipe);
    EXPECT_NEAR(c, 0.36389608, 1e-8);
    const double surface = surfaceTemperature(80, 20, c, 9, outer, Geometry::Pipe);
    EXPECT_NEAR(surface, 25.7987, 1e-4);
    // Only the product of diameter and h matters.
    EXPECT_NEAR(surfaceTemperature(80, 20, c, outer, 9, Geometry::Pipe), surface, 1e-12);
}

TEST(SurfaceTemperatureTest, SheetExample)
{
    const double c = layerConductance(20, 80, 0.05, 0, typedLaw, Geometry::Flat);
    EXPECT_DOUBLE_EQ(c, 0.8);
    EXPECT_NEAR(surfaceTemperature(80, 20, c, 10, 0, Geometry::Flat), 24.44, 5e-3);
}

TEST(SurfaceTemperatureTest, ZeroHRaisesInsteadOfReturningInfinity)
{
    EXPECT_THROW(surfaceTemperature(80, 20, 0.8, 0, 0, Geometry::Flat), FloatingPointError);
    EXPECT_THROW(layerConductance(80, 20, 0, 0.1, foamLaw, Geometry::Pipe), FloatingPointError);
}

// ---------------------------------------------------------------------------------------------------
// ThicknessForSurfaceTemp

// Surface temperature at thickness x with the conductance at the mean of medium and target.
double surfaceAt(double x, double tm, double ta, double d, double h, double target, Geometry geometry)
{
    if (geometry == Geometry::Pipe) {
        const double c = layerConductance(tm, target, d, d + 2 * x, foamLaw, geometry);
        return surfaceTemperature(tm, ta, c, h, d + 2 * x, geometry);
    }
    return surfaceTemperature(tm, ta, layerConductance(tm, target, x, 0, foamLaw, geometry), h, 0, geometry);
}

// The dew point of air at 20 degC and 60 %: 0.6^0.12468828 * 129.8 - 109.8 = 0.938292 * 129.8 - 109.8
// = 11.990315 degC.
constexpr double DewPoint20At60 = 11.990315;

// 60.3 mm at 0 degC in air at 20 degC, h 9: the first secant step lands at 3.44 mm, so the ten passes get
// through. Checked by hand at 5.4551 mm: De = 60.3 + 2 * 5.4551 = 71.2102 mm, ln(71.2102 / 60.3)
// = 0.166304; lambda at (0 + 11.9903) / 2 = 5.9952 degC is 0.035 + 0.0001 * 5.9952 = 0.0355995; per metre
// the layer has 0.166304 / (6.28318 * 0.0355995) = 0.743497 and the surface 1 / (3.14159 * 0.0712102 * 9)
// = 0.496668 m K/W, so the surface is at 20 - 20 * 0.496668 / 1.240165 = 11.9903 degC, the dew point.
TEST(ThicknessForSurfaceTempTest, PutsTheSurfaceAtTheTarget)
{
    const std::optional<double> x =
        thicknessForSurfaceTemp(0, 20, 0.0603, 9, DewPoint20At60, foamLaw, Geometry::Pipe);
    ASSERT_TRUE(x.has_value());
    EXPECT_NEAR(*x, 0.0054551, 1e-7);
    EXPECT_NEAR(surfaceAt(*x, 0, 20, 0.0603, 9, DewPoint20At60, Geometry::Pipe), DewPoint20At60, 1e-6);
}

struct ThinLayerRow
{
    const char* name;
    double medium;
    double ambient;
    double diameter;
    double h;
    double target;
    Geometry geometry;
};

class ThinLayerTest : public testing::TestWithParam<ThinLayerRow>
{
};

// Thin layers where the secant search divides by zero: the bracketed search finds them, for a cold
// medium below the target as for a hot one above it. Worked by hand for the hot flat row: lambda at 79.95
// degC is 0.042995; the first pass has the trials at 1 and 1.1 mm with 42.995 and 39.086 W/m2K, so
// surfaces at 20 + 60 * 0.1 / (1 / 42.995 + 0.1) = 68.678 and 20 + 60 * 0.1 / (1 / 39.086 + 0.1)
// = 67.777 degC, and the step goes to 1 + 0.1 * (79.9 - 68.678) / (67.777 - 68.678) = -0.245 mm. Both
// trials of the second pass (-0.245 and -0.145 mm) have no layer, see the medium and divide by zero. The
// other rows step to -0.256 (cold pipe), -0.304 (cold flat) and -0.202 mm (hot pipe), to the same end.
TEST_P(ThinLayerTest, FindsTheThicknessWhereTheSecantSearchFails)
{
    const ThinLayerRow& row = GetParam();
    const std::optional<double> x = thicknessForSurfaceTemp(row.medium, row.ambient, row.diameter, row.h,
                                                            row.target, foamLaw, row.geometry);
    ASSERT_TRUE(x.has_value());
    EXPECT_GT(*x, 0.0);
    EXPECT_LT(*x, 0.001);
    EXPECT_NEAR(surfaceAt(*x, row.medium, row.ambient, row.diameter, row.h, row.target, row.geometry),
                row.target, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThinLayerTest,
                         testing::Values(ThinLayerRow{"MediumJustBelowDewPointPipe", 11.99, 20, 0.0603, 9,
                                                      DewPoint20At60, Geometry::Pipe},
                                         ThinLayerRow{"MediumJustBelowDewPointFlat", 11.99, 20, 0, 10,
                                                      DewPoint20At60, Geometry::Flat},
                                         ThinLayerRow{"HotMediumPipe", 80, 20, 0.0603, 9, 79.9,
                                                      Geometry::Pipe},
                                         ThinLayerRow{"HotMediumFlat", 80, 20, 0, 10, 79.9, Geometry::Flat}),
                         [](const auto& info) { return std::string(info.param.name); });

// No layer at all would do; the thinnest layer the bracket resolves is what comes back.
TEST(ThicknessForSurfaceTempTest, MediumAtTheTargetNeedsNextToNothing)
{
    for (const Geometry geometry : {Geometry::Pipe, Geometry::Flat}) {
        const std::optional<double> x =
            thicknessForSurfaceTemp(11.99, 20, 0.0603, 9, 11.99, foamLaw, geometry);
        ASSERT_TRUE(x.has_value());
        EXPECT_GT(*x, 0.0);
        EXPECT_LT(*x, 1e-8);
    }
}

// Whether the ten secant passes or the bracketed search found it, every thickness puts the surface on the
// dew point to the hundredth of a kelvin the program shows. The grid runs through both: its media range
// from far below the dew point (the secant search gets through) to a hundredth below it (its first step
// lands below zero, as for the thin layers above).
TEST(ThicknessForSurfaceTempTest, RealisticCondensationCasesAllGiveAThickness)
{
    for (const double ambient : {15.0, 20.0, 25.0, 30.0, 35.0}) {
        for (const double humidity : {40.0, 55.0, 70.0, 90.0}) {
            const double dew = dewPoint(ambient, humidity);
            for (const double medium : {-30.0, -15.0, 0.0, 5.0, 10.0, dew - 3, dew - 1, dew - 0.01}) {
                if (medium > dew)
                    continue;
                for (const double diameter : {0.0102, 0.0213, 0.0603, 0.114, 0.0}) {
                    const Geometry geometry = diameter > 0 ? Geometry::Pipe : Geometry::Flat;
                    for (const double h : {5.0, 10.0, 15.0}) {
                        const QString where = QStringLiteral("air %1 at %2 %, medium %3, D %4, h %5")
                                                  .arg(ambient)
                                                  .arg(humidity)
                                                  .arg(medium)
                                                  .arg(diameter)
                                                  .arg(h);
                        const std::optional<double> x =
                            thicknessForSurfaceTemp(medium, ambient, diameter, h, dew, foamLaw, geometry);
                        ASSERT_TRUE(x.has_value()) << where.toStdString();
                        ASSERT_TRUE(std::isfinite(*x) && *x > 0) << where.toStdString();
                        EXPECT_NEAR(surfaceAt(*x, medium, ambient, diameter, h, dew, geometry), dew, 0.01)
                            << where.toStdString();
                    }
                }
            }
        }
    }
}

struct UnreachableRow
{
    const char* name;
    double medium;
    double ambient;
    double diameter;
    double h;
    double target;
    Geometry geometry;
};

class UnreachableTest : public testing::TestWithParam<UnreachableRow>
{
};

TEST_P(UnreachableTest, GivesNothing)
{
    const UnreachableRow& row = GetParam();
    const std::optional<double> x = thicknessForSurfaceTemp(row.medium, row.ambient, row.diameter, row.h,
                                                            row.target, foamLaw, row.geometry);
    EXPECT_FALSE(x.has_value()) << x.value_or(0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreachableTest,
    testing::Values(UnreachableRow{"TargetBelowColdMediumPipe", 10, 20, 0.0603, 9, 5, Geometry::Pipe},
                    UnreachableRow{"TargetBelowColdMediumFlat", 10, 20, 0, 9, 5, Geometry::Flat},
                    UnreachableRow{"TargetAboveAmbientPipe", -30, 20, 0.0603, 15, 25, Geometry::Pipe},
                    UnreachableRow{"TargetAboveHotMediumPipe", 30, 20, 0.0603, 9, 35, Geometry::Pipe},
                    UnreachableRow{"TargetAboveHotMediumFlat", 30, 20, 0, 9, 35, Geometry::Flat}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThicknessForSurfaceTempTest, FaultOutsideTheSearchStillRaises)
{
    EXPECT_THROW(thicknessForSurfaceTemp(0, 20, 0.0603, 0, 10, foamLaw, Geometry::Pipe), FloatingPointError);
}

} // namespace
