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

constexpr double Sigma = 5.67e-8;

// Table rows print as their names in failure messages.
using test::PrintTo;

// Radiation part of h, written straight from ISO 12241 so the convection part of a row can be checked on
// its own.
double radiation(double theta1, double theta2, double emissivity)
{
    const double t1 = theta1 + 273.15;
    const double t2 = theta2 + 273.15;
    if (t1 == t2)
        return 4 * t1 * t1 * t1 * emissivity * Sigma;
    return emissivity * Sigma * (t1 * t1 * t1 * t1 - t2 * t2 * t2 * t2) / (t1 - t2);
}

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
    int convectionCase;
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

const double hr30to20 = radiation(30, 20, 0.9);

// The threshold rows are built so that the product is exactly at the threshold in double arithmetic
// (303.15 - 293.15 and 294.4 - 293.15 are exactly 10 and 1.25; 0.00171 * 0.5 is exactly 0.000855), and
// the row after each puts it just above.
const SurfaceCoefficientRow surfaceCoefficientRows[] = {
    {"HorizontalPipeFree", 30, 20, 0.9, 0.1, 0, ccHorizontalPipeFree, 9.364, 1e-3},
    {"HorizontalPipeFreeReversed", 20, 30, 0.9, 0.1, 0, ccHorizontalPipeFree, 9.364, 1e-3},
    {"VerticalFree", 30, 20, 0.9, 0.1, 0, ccVerticalFree, 9.586, 1e-3},
    {"PipeWind", 30, 20, 0.9, 0.1, 2, ccPipeWind, 26.320, 1e-3},
    {"WallWind", 30, 20, 0.9, 2, 5, ccWallWind, 23.583, 1e-3},
    {"VerticalAtThreshold", 30, 20, 0.9, 1, 0, ccVerticalFree, hr30to20 + 1.32 * std::pow(10.0, 0.25), 1e-9},
    {"VerticalAboveThreshold", 30, 20, 0.9, 1.0001, 0, ccVerticalFree,
     hr30to20 + 1.74 * std::pow(10.0, 1.0 / 3.0), 1e-9},
    {"HorizontalAtThreshold", 21.25, 20, 0.9, 2, 0, ccHorizontalPipeFree,
     radiation(21.25, 20, 0.9) + 1.25 * std::pow(1.25 / 2, 0.25), 1e-9},
    {"HorizontalAboveThreshold", 21.25, 20, 0.9, 2.0001, 0, ccHorizontalPipeFree,
     radiation(21.25, 20, 0.9) + 1.21 * std::pow(1.25, 1.0 / 3.0), 1e-9},
    {"PipeWindAtThreshold", 30, 20, 0.9, 0.5, 0.00171, ccPipeWind,
     hr30to20 + 3.14159 * std::pow(0.00171 / 0.5, 0.5) + 0.0081 / 0.5, 1e-9},
    {"PipeWindAboveThreshold", 30, 20, 0.9, 0.5, 0.00172, ccPipeWind,
     hr30to20 + 8.9 * std::pow(0.00172, 0.9) / std::pow(0.5, 0.1), 1e-9},
    {"WallWindAtThreshold", 30, 20, 0.9, 2, 4, ccWallWind, hr30to20 + 3.96 * std::pow(2.0, 0.5), 1e-9},
    {"WallWindAboveThreshold", 30, 20, 0.9, 2, 4.0001, ccWallWind,
     hr30to20 + 5.76 * std::pow(std::pow(4.0001, 4) / 2, 0.2), 1e-9},
    {"UnknownCaseIsRadiationOnly", 30, 20, 0.9, 0.1, 2, 7, hr30to20, 1e-12},
    {"EqualTemperaturesVertical", 20, 20, 0.9, 0.1, 0, ccVerticalFree, 4 * 0.9 * Sigma* std::pow(293.15, 3),
     1e-12},
    {"EqualTemperaturesHorizontal", 20, 20, 0.9, 0.1, 0, ccHorizontalPipeFree,
     4 * 0.9 * Sigma* std::pow(293.15, 3), 1e-12},
    // A length of 0 faults in the convection part; the radiation part comes back alone.
    {"ZeroLengthFreeGivesRadiation", 30, 20, 0.9, 0, 0, ccVerticalFree, hr30to20, 1e-12},
    {"ZeroLengthWindGivesRadiation", 30, 20, 0.9, 0, 2, ccPipeWind, hr30to20, 1e-12},
    {"ZeroLengthEqualTemperatures", 20, 20, 0.9, 0, 0, ccHorizontalPipeFree,
     4 * 0.9 * Sigma* std::pow(293.15, 3), 1e-12},
    {"OverflowingRadiationGivesZero", 1e300, 20, 0.9, 0.1, 0, ccVerticalFree, 0, 0},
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
    int geometry;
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
                         testing::Values(NoLayerRow{"PipeOuterEqualsInner", 0.0603, 0.0603, lgPipe},
                                         NoLayerRow{"PipeOuterBelowInner", 0.0603, 0.05, lgPipe},
                                         NoLayerRow{"FlatZeroThickness", 0, 0, lgFlat},
                                         NoLayerRow{"FlatNegativeThickness", -0.01, 0, lgFlat}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceTemperatureTest, PipeExample)
{
    const double outer = 0.0603 + 2 * 0.03;
    const double c = layerConductance(80, 20, 0.0603, outer, foamLaw, lgPipe);
    EXPECT_NEAR(c, 0.04 / std::log(outer / 0.0603) * 6.28318, 1e-15);
    EXPECT_NEAR(c, 0.36390, 1e-5);
    const double surface = surfaceTemperature(80, 20, c, 9, outer, lgPipe);
    EXPECT_NEAR(surface, 25.80, 5e-3);
    // Only the product of diameter and h matters, and geometry 1 is a pipe too.
    EXPECT_NEAR(surfaceTemperature(80, 20, c, outer, 9, lgPipe), surface, 1e-12);
    EXPECT_EQ(surfaceTemperature(80, 20, c, 9, outer, 1), surface);
}

TEST(SurfaceTemperatureTest, SheetExample)
{
    const double c = layerConductance(20, 80, 0.05, 0, typedLaw, lgFlat);
    EXPECT_DOUBLE_EQ(c, 0.8);
    EXPECT_NEAR(surfaceTemperature(80, 20, c, 10, 0, lgFlat), 24.44, 5e-3);
}

TEST(SurfaceTemperatureTest, ZeroHRaisesInsteadOfReturningInfinity)
{
    EXPECT_THROW(surfaceTemperature(80, 20, 0.8, 0, 0, lgFlat), FloatingPointError);
    EXPECT_THROW(layerConductance(80, 20, 0, 0.1, foamLaw, lgPipe), FloatingPointError);
}

// ---------------------------------------------------------------------------------------------------
// ThicknessForSurfaceTemp

// The ten secant passes written out again, for telling which cases the secant search gets through and
// what it returns there. nullopt where it faults or ends on a thickness that is not positive.
std::optional<double> referenceSecant(double tm, double ta, double d, double h, double target, int geometry)
{
    try {
        double x0 = 0.001;
        double x1 = 0.0011;
        double s0 = target;
        double s1 = target;
        for (int pass = 0; pass < 10; ++pass) {
            double c0, c1, outer0 = 0, outer1 = 0;
            if (geometry == lgPipe) {
                outer0 = d + 2 * x0;
                outer1 = d + 2 * x1;
                c0 = layerConductance(tm, s0, d, outer0, foamLaw, geometry);
                c1 = layerConductance(tm, s1, d, outer1, foamLaw, geometry);
            } else {
                c0 = layerConductance(tm, s0, x0, 0, foamLaw, geometry);
                c1 = layerConductance(tm, s1, x1, 0, foamLaw, geometry);
            }
            s0 = surfaceTemperature(tm, ta, c0, h, outer0, geometry);
            s1 = surfaceTemperature(tm, ta, c1, h, outer1, geometry);
            if (s1 == s0)
                return std::nullopt;
            x0 = x0 + (x1 - x0) * (target - s0) / (s1 - s0);
            x1 = x0 + 0.0001;
        }
        if (!std::isfinite(x0) || x0 <= 0)
            return std::nullopt;
        return x0;
    } catch (const FloatingPointError&) {
        return std::nullopt;
    }
}

// Surface temperature at thickness x with the conductance at the mean of medium and target.
double surfaceAt(double x, double tm, double ta, double d, double h, double target, int geometry)
{
    if (geometry == lgPipe) {
        const double c = layerConductance(tm, target, d, d + 2 * x, foamLaw, geometry);
        return surfaceTemperature(tm, ta, c, h, d + 2 * x, geometry);
    }
    return surfaceTemperature(tm, ta, layerConductance(tm, target, x, 0, foamLaw, geometry), h, 0, geometry);
}

TEST(ThicknessForSurfaceTempTest, KeepsTheSecantResultWhereItGetsThrough)
{
    const double dew = dewPoint(20, 60);
    const std::optional<double> x = thicknessForSurfaceTemp(0, 20, 0.0603, 9, dew, foamLaw, lgPipe);
    ASSERT_TRUE(x.has_value());
    EXPECT_DOUBLE_EQ(*x, 0.005455122510648912); // worked out separately with the same ten passes
    EXPECT_EQ(x, referenceSecant(0, 20, 0.0603, 9, dew, lgPipe));
}

struct ThinLayerRow
{
    const char* name;
    double medium;
    double ambient;
    double diameter;
    double h;
    double target;
    int geometry;
};

class ThinLayerTest : public testing::TestWithParam<ThinLayerRow>
{
};

// Thin layers where the secant search divides by zero: the bracketed search finds them, for a cold
// medium below the target as for a hot one above it.
TEST_P(ThinLayerTest, FindsTheThicknessWhereTheSecantSearchFails)
{
    const ThinLayerRow& row = GetParam();
    ASSERT_FALSE(referenceSecant(row.medium, row.ambient, row.diameter, row.h, row.target, row.geometry));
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
                                                      dewPoint(20, 60), lgPipe},
                                         ThinLayerRow{"MediumJustBelowDewPointFlat", 11.99, 20, 0, 10,
                                                      dewPoint(20, 60), lgFlat},
                                         ThinLayerRow{"HotMediumPipe", 80, 20, 0.0603, 9, 79.9, lgPipe},
                                         ThinLayerRow{"HotMediumFlat", 80, 20, 0, 10, 79.9, lgFlat}),
                         [](const auto& info) { return std::string(info.param.name); });

// No layer at all would do; the thinnest layer the bracket resolves is what comes back.
TEST(ThicknessForSurfaceTempTest, MediumAtTheTargetNeedsNextToNothing)
{
    for (const int geometry : {int(lgPipe), int(lgFlat)}) {
        const std::optional<double> x =
            thicknessForSurfaceTemp(11.99, 20, 0.0603, 9, 11.99, foamLaw, geometry);
        ASSERT_TRUE(x.has_value());
        EXPECT_GT(*x, 0.0);
        EXPECT_LT(*x, 1e-8);
    }
}

TEST(ThicknessForSurfaceTempTest, RealisticCondensationCasesAllGiveAThickness)
{
    int secantCases = 0;
    int bisectedCases = 0;
    for (const double ambient : {15.0, 20.0, 25.0, 30.0, 35.0}) {
        for (const double humidity : {40.0, 55.0, 70.0, 90.0}) {
            const double dew = dewPoint(ambient, humidity);
            for (const double medium : {-30.0, -15.0, 0.0, 5.0, 10.0, dew - 3, dew - 1, dew - 0.01}) {
                if (medium > dew)
                    continue;
                for (const double diameter : {0.0102, 0.0213, 0.0603, 0.114, 0.0}) {
                    const int geometry = diameter > 0 ? lgPipe : lgFlat;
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
                        if (const std::optional<double> secant =
                                referenceSecant(medium, ambient, diameter, h, dew, geometry)) {
                            ++secantCases;
                            EXPECT_EQ(*x, *secant) << where.toStdString();
                        } else {
                            ++bisectedCases;
                            EXPECT_NEAR(surfaceAt(*x, medium, ambient, diameter, h, dew, geometry), dew, 0.01)
                                << where.toStdString();
                        }
                    }
                }
            }
        }
    }
    // The grid is only worth something if it runs through both searches.
    EXPECT_GT(secantCases, 0);
    EXPECT_GT(bisectedCases, 0);
}

struct UnreachableRow
{
    const char* name;
    double medium;
    double ambient;
    double diameter;
    double h;
    double target;
    int geometry;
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
    testing::Values(UnreachableRow{"TargetBelowColdMediumPipe", 10, 20, 0.0603, 9, 5, lgPipe},
                    UnreachableRow{"TargetBelowColdMediumFlat", 10, 20, 0, 9, 5, lgFlat},
                    UnreachableRow{"TargetAboveAmbientPipe", -30, 20, 0.0603, 15, 25, lgPipe},
                    UnreachableRow{"TargetAboveHotMediumPipe", 30, 20, 0.0603, 9, 35, lgPipe},
                    UnreachableRow{"TargetAboveHotMediumFlat", 30, 20, 0, 9, 35, lgFlat}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThicknessForSurfaceTempTest, FaultOutsideTheSearchStillRaises)
{
    EXPECT_THROW(thicknessForSurfaceTemp(0, 20, 0.0603, 0, 10, foamLaw, lgPipe), FloatingPointError);
}

} // namespace
