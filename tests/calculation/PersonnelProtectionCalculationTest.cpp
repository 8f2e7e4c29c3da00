#include "calculation/PersonnelProtectionCalculation.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// A material of a fixed 0.05 W/mK, usable from -50 to 250 degC: with h given as well, every figure is
// a hand calculation.
Material fixedMaterial()
{
    Material m;
    m.law = {0.05, 0.0, true};
    m.minTemp = -50.0;
    m.maxTemp = 250.0;
    return m;
}

// A wall at 150 degC in air of 25 degC, h 10 W/m2K, to be kept at 60 degC.
PersonnelProtectionInput hotWall()
{
    PersonnelProtectionInput in;
    in.pipe = false;
    in.ambientTemp = 25.0;
    in.mediumTemp = 150.0;
    in.material = fixedMaterial();
    in.surface.h = 10.0;
    in.surfaceTempLimit = 60.0;
    in.maxThickness = 0.5;
    return in;
}

// The same installation around a pipe of 114.3 mm.
PersonnelProtectionInput hotPipe()
{
    PersonnelProtectionInput in = hotWall();
    in.pipe = true;
    in.pipeDiameter = 0.1143;
    return in;
}

TEST(PersonnelProtectionCalculation, WallIsBroughtToTheLimitByTheHandWorkedThickness)
{
    // At the limit the surface passes h (60 - 25) = 350 W/m2 to the air, and the layer lets
    // lambda (150 - 60) / d through: d = 0.05 x 90 / 350 = 0.0128571 m.
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(hotWall());
    ASSERT_TRUE(outcome.ok());
    const PersonnelProtectionFigures& r = outcome.result;
    EXPECT_TRUE(r.needed);
    EXPECT_NEAR(r.thickness, 0.0128571, 1e-7);
    // Without products the thickness found is installed, and the surface is at the limit.
    EXPECT_DOUBLE_EQ(r.installedThickness, r.thickness);
    EXPECT_NEAR(r.surfaceTemp, 60.0, 1e-6);
    // 350 W/m2 lost count negative.
    EXPECT_NEAR(r.heatFlow, -350.0, 1e-4);
    EXPECT_DOUBLE_EQ(r.surfaceCoeff, 10.0);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(PersonnelProtectionCalculation, PipeIsBroughtToTheLimitByTheHandWorkedThickness)
{
    // Around a pipe the balance is De ln(De / Di) = 2 lambda (150 - 60) / (h (60 - 25)) = 9 / 350
    // = 0.0257143 m; bisection on paper between Di = 0.1143 and 0.2 m gives De = 0.137757 m, so
    // d = (0.137757 - 0.1143) / 2 = 0.0117285 m, and q = h pi De (60 - 25) = 10 x 3.14159 x 0.137757 x
    // 35 = 151.47 W/m.
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(hotPipe());
    ASSERT_TRUE(outcome.ok());
    const PersonnelProtectionFigures& r = outcome.result;
    EXPECT_NEAR(r.thickness, 0.0117285, 1e-6);
    EXPECT_NEAR(r.surfaceTemp, 60.0, 1e-6);
    EXPECT_NEAR(r.heatFlow, -151.47, 0.005);
    // Under 115 mm pipe sections are made: no advice about slabs.
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(PersonnelProtectionCalculation, TheNextProductSizeIsInstalled)
{
    // A product of 20 mm for the 12.86 mm found: q = (150 - 25) / (0.02 / 0.05 + 1 / 10) = 125 / 0.5
    // = 250 W/m2, and the surface is 25 + 250 / 10 = 50 degC.
    PersonnelProtectionInput in = hotWall();
    double askedFor = 0.0;
    in.productThickness = [&askedFor](double thickness) -> std::optional<double> {
        askedFor = thickness;
        return 0.02;
    };
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_TRUE(outcome.ok());
    const PersonnelProtectionFigures& r = outcome.result;
    EXPECT_NEAR(askedFor, 0.0128571, 1e-7);
    EXPECT_NEAR(r.thickness, 0.0128571, 1e-7);
    EXPECT_DOUBLE_EQ(r.installedThickness, 0.02);
    EXPECT_NEAR(r.surfaceTemp, 50.0, 1e-6);
    EXPECT_NEAR(r.heatFlow, -250.0, 1e-4);
}

struct ProductRow
{
    const char* name;
    std::optional<double> product; // what the product tables give
    double maxThickness;
};

class UninstallableProductTest : public testing::TestWithParam<ProductRow>
{
};

TEST_P(UninstallableProductTest, TheThicknessFoundIsInstalled)
{
    PersonnelProtectionInput in = hotWall();
    const ProductRow& row = GetParam();
    in.maxThickness = row.maxThickness;
    in.productThickness = [&row](double) { return row.product; };
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_DOUBLE_EQ(outcome.result.installedThickness, outcome.result.thickness);
    EXPECT_NEAR(outcome.result.surfaceTemp, 60.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Rows, UninstallableProductTest,
                         testing::Values(ProductRow{"NoProductCoversIt", std::nullopt, 0.5},
                                         // 30 mm made, at most 25 mm wanted.
                                         ProductRow{"ProductThickerThanTheLargest", 0.03, 0.025}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PersonnelProtectionCalculation, ABareSurfaceUnderTheLimitNeedsNothing)
{
    // Medium 45 degC under a limit of 60: the bare pipe of 200 mm is at 45 degC and gives
    // 10 x 3.14159 x 0.2 x (45 - 25) = 125.66 W/m to the air. No product is looked up for it.
    PersonnelProtectionInput in = hotPipe();
    in.pipeDiameter = 0.2;
    in.mediumTemp = 45.0;
    bool asked = false;
    in.productThickness = [&asked](double) -> std::optional<double> {
        asked = true;
        return 0.02;
    };
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_TRUE(outcome.ok());
    const PersonnelProtectionFigures& r = outcome.result;
    EXPECT_FALSE(r.needed);
    EXPECT_EQ(r.thickness, 0.0);
    EXPECT_EQ(r.installedThickness, 0.0);
    EXPECT_FALSE(asked);
    EXPECT_NEAR(r.surfaceTemp, 45.0, 1e-9);
    EXPECT_NEAR(r.heatFlow, -125.66, 0.005);
    // A pipe of 200 mm that needs no insulation gets no advice about slabs either.
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(PersonnelProtectionCalculation, TellsInTheWindowsOrder)
{
    // Below the material's minimum and cold polyethylene first; the slab advice for a pipe of 115 mm
    // or more that needs insulation after them.
    PersonnelProtectionInput in = hotPipe();
    in.pipeDiameter = 0.115;
    in.ambientTemp = -60.0;
    in.surfaceTempLimit = 40.0;
    in.material.polyethyleneNote = true;
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 3u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.notices[0].value, -60.0);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::PolyethyleneCold);
    EXPECT_EQ(outcome.notices[2].code, NoticeCode::RecommendSlabs);
    EXPECT_EQ(outcome.notices[2].value, 0.115);
}

struct RefusalRow
{
    const char* name;
    void (*change)(PersonnelProtectionInput&);
    RefusalCode code;
    Field field;
};

class PersonnelProtectionRefusalTest : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(PersonnelProtectionRefusalTest, RefusesWithTheCode)
{
    PersonnelProtectionInput in = hotWall();
    GetParam().change(in);
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, GetParam().code);
    EXPECT_EQ(outcome.refusal->field, GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PersonnelProtectionRefusalTest,
    testing::Values(
        RefusalRow{"NoMaterial", [](PersonnelProtectionInput& in) { in.material.chosen = false; },
                   RefusalCode::NoMaterial, Field::None},
        RefusalRow{"MediumOverMaterialMaximum", [](PersonnelProtectionInput& in) { in.mediumTemp = 260.0; },
                   RefusalCode::MaterialTooHot, Field::None},
        RefusalRow{"LimitAtTheAir", [](PersonnelProtectionInput& in) { in.surfaceTempLimit = 25.0; },
                   RefusalCode::LimitAtOrBelowAmbient, Field::SurfaceTempLimit},
        RefusalRow{"LimitBelowTheAir", [](PersonnelProtectionInput& in) { in.surfaceTempLimit = 20.0; },
                   RefusalCode::LimitAtOrBelowAmbient, Field::SurfaceTempLimit},
        // The limit is told before the ranges.
        RefusalRow{"LimitBelowTheAirWithHOutOfRange",
                   [](PersonnelProtectionInput& in) {
                       in.surfaceTempLimit = 20.0;
                       in.surface.h = 0.5;
                   },
                   RefusalCode::LimitAtOrBelowAmbient, Field::SurfaceTempLimit},
        RefusalRow{"LargestUnderOneMillimetre",
                   [](PersonnelProtectionInput& in) { in.maxThickness = 0.0009; },
                   RefusalCode::InputsOutOfRange, Field::MaxThickness},
        RefusalRow{"LargestOverOneMetre", [](PersonnelProtectionInput& in) { in.maxThickness = 1.01; },
                   RefusalCode::InputsOutOfRange, Field::MaxThickness},
        RefusalRow{"HBelowOne", [](PersonnelProtectionInput& in) { in.surface.h = 0.5; },
                   RefusalCode::InputsOutOfRange, Field::None},
        RefusalRow{"HOverHundred", [](PersonnelProtectionInput& in) { in.surface.h = 101.0; },
                   RefusalCode::InputsOutOfRange, Field::None},
        RefusalRow{"PipeUnderOneMillimetre",
                   [](PersonnelProtectionInput& in) {
                       in.pipe = true;
                       in.pipeDiameter = 0.0009;
                   },
                   RefusalCode::InputsOutOfRange, Field::None},
        RefusalRow{"AmbientBelowMinus200",
                   [](PersonnelProtectionInput& in) {
                       in.ambientTemp = -201.0;
                       in.material.minTemp = -273.0;
                   },
                   RefusalCode::InputsOutOfRange, Field::None},
        RefusalRow{"NaNMedium", [](PersonnelProtectionInput& in) { in.mediumTemp = std::nan(""); },
                   RefusalCode::InputsOutOfRange, Field::None},
        RefusalRow{"LimitOutOfReach", [](PersonnelProtectionInput& in) { in.maxThickness = 0.01; },
                   RefusalCode::LimitNotReachable, Field::SurfaceTempLimit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PersonnelProtectionCalculation, AnUnreachableLimitNamesTheSurfaceItLeaves)
{
    // A wall of lambda 0.05 under the largest 25.4 mm, 200 degC inside, air 20 degC, h 11.356527:
    // q = 180 / (0.0254 / 0.05 + 1 / 11.356527) = 180 / 0.596055 = 301.986 W/m2, and the surface
    // stays at 20 + 301.986 / 11.356527 = 46.591 degC, above the limit of 40 degC.
    PersonnelProtectionInput in = hotWall();
    in.ambientTemp = 20.0;
    in.mediumTemp = 200.0;
    in.surface.h = 11.356527;
    in.surfaceTempLimit = 40.0;
    in.maxThickness = 0.0254;
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_FALSE(outcome.ok());
    const Refusal& why = *outcome.refusal;
    EXPECT_EQ(why.code, RefusalCode::LimitNotReachable);
    EXPECT_DOUBLE_EQ(why.value, 0.0254);
    EXPECT_DOUBLE_EQ(why.low, 40.0);
    EXPECT_NEAR(why.high, 46.591, 0.0005);
}

TEST(PersonnelProtectionCalculation, TheLimitRefusalNamesTheLimitAndTheAir)
{
    PersonnelProtectionInput in = hotWall();
    in.surfaceTempLimit = 20.0;
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->value, 20.0);
    EXPECT_EQ(outcome.refusal->low, 25.0);
}

TEST(PersonnelProtectionCalculation, ANoticeMayPrecedeTheRefusal)
{
    // Air of -60 degC is below the material's -50 and told; the limit of -70 is then refused.
    PersonnelProtectionInput in = hotWall();
    in.ambientTemp = -60.0;
    in.surfaceTempLimit = -70.0;
    const Outcome<PersonnelProtectionFigures> outcome = personnelProtection(in);
    ASSERT_FALSE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.refusal->code, RefusalCode::LimitAtOrBelowAmbient);
}

// The surface coefficient dialog's h, computed at the surface's own temperature (h 0 asks for that):
// a wall 1 m high inside a building, emissivity 0.9.
PersonnelProtectionInput describedSurface(PersonnelProtectionInput in)
{
    in.surface = OuterSurface{};
    in.surface.emissivity = 0.9;
    in.surface.convectionCase = ConvectionCase::VerticalFree;
    in.surface.wallHeight = 1.0;
    return in;
}

TEST(PersonnelProtectionSurfaceCoefficient, IsTheHOfTheSurfaceAtTheLimit)
{
    // With the surface at the limit, it passes h (60 - 25) to the air, all the heat the layer lets
    // through: h = -q / 35 of the calculation's own result.
    const PersonnelProtectionInput in = describedSurface(hotWall());
    const Outcome<PersonnelProtectionFigures> figures = personnelProtection(in);
    ASSERT_TRUE(figures.ok());
    EXPECT_NEAR(figures.result.surfaceTemp, 60.0, 1e-4);
    const Outcome<PersonnelProtectionSurface> dialog = personnelProtectionSurfaceCoefficient(in);
    ASSERT_TRUE(dialog.ok());
    EXPECT_NEAR(dialog.result.h, -figures.result.heatFlow / 35.0, 1e-4);
    EXPECT_DOUBLE_EQ(dialog.result.h, figures.result.surfaceCoeff);
    EXPECT_DOUBLE_EQ(dialog.result.thickness, figures.result.thickness);
    // A surface that radiates and convects some 5 to 15 W/m2K at 35 K above still air.
    EXPECT_GT(dialog.result.h, 5.0);
    EXPECT_LT(dialog.result.h, 15.0);
}

TEST(PersonnelProtectionSurfaceCoefficient, TakesTheThicknessTheSearchEndsAt)
{
    // Out of reach: the largest thickness; not needed: the bare surface.
    PersonnelProtectionInput in = describedSurface(hotWall());
    in.maxThickness = 0.005;
    const Outcome<PersonnelProtectionSurface> outOfReach = personnelProtectionSurfaceCoefficient(in);
    ASSERT_TRUE(outOfReach.ok());
    EXPECT_EQ(outOfReach.result.thickness, 0.005);

    in.maxThickness = 0.5;
    in.mediumTemp = 45.0;
    const Outcome<PersonnelProtectionSurface> bare = personnelProtectionSurfaceCoefficient(in);
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(bare.result.thickness, 0.0);
    const Outcome<PersonnelProtectionFigures> figures = personnelProtection(in);
    ASSERT_TRUE(figures.ok());
    EXPECT_DOUBLE_EQ(bare.result.h, figures.result.surfaceCoeff);
    // The bare wall at 45 degC passes h (45 - 25) to the air.
    EXPECT_NEAR(-figures.result.heatFlow, bare.result.h * 20.0, 1e-4);
}

TEST(PersonnelProtectionSurfaceCoefficient, AsksWithoutTheMaterialsLimitsAndRefusesTheRest)
{
    PersonnelProtectionInput in = describedSurface(hotWall());
    in.material.maxTemp = 100.0; // under the medium's 150 degC
    ASSERT_EQ(personnelProtection(in).refusal->code, RefusalCode::MaterialTooHot);
    const Outcome<PersonnelProtectionSurface> asked = personnelProtectionSurfaceCoefficient(in);
    EXPECT_TRUE(asked.ok());
    EXPECT_TRUE(asked.notices.empty());

    in.surfaceTempLimit = 25.0;
    EXPECT_EQ(personnelProtectionSurfaceCoefficient(in).refusal->code, RefusalCode::LimitAtOrBelowAmbient);
    in.surfaceTempLimit = 60.0;
    in.maxThickness = 2.0;
    EXPECT_EQ(personnelProtectionSurfaceCoefficient(in).refusal->code, RefusalCode::InputsOutOfRange);
    in.material.chosen = false;
    EXPECT_EQ(personnelProtectionSurfaceCoefficient(in).refusal->code, RefusalCode::NoMaterial);
}

TEST(PersonnelProtectionCurve, RunsFromTheBareSurfaceToTwiceTheChosenThickness)
{
    // The wall of the hand-worked thickness: 41 points from none (the surface at the medium's
    // 150 degC) to twice 12.857 mm, the middle one the chosen thickness at the limit of 60 degC.
    const PersonnelProtectionInput in = hotWall();
    const double chosen = 0.0128571429;
    const SurfaceTempCurve curve = personnelProtectionCurve(in, chosen);
    ASSERT_EQ(curve.surfaceTemps.size(), 41u);
    EXPECT_EQ(curve.surfaceTemps.front().thickness, 0.0);
    EXPECT_NEAR(curve.surfaceTemps.front().value, 150.0, 1e-9);
    EXPECT_NEAR(curve.surfaceTemps.back().thickness, 2 * chosen, 1e-15);
    EXPECT_NEAR(curve.surfaceTemps[20].thickness, chosen, 1e-15);
    EXPECT_NEAR(curve.surfaceTemps[20].value, 60.0, 1e-6);
    EXPECT_EQ(curve.chosen.thickness, chosen);
    EXPECT_NEAR(curve.chosen.value, 60.0, 1e-6);
    for (std::size_t i = 1; i < curve.surfaceTemps.size(); ++i)
        EXPECT_LT(curve.surfaceTemps[i].value, curve.surfaceTemps[i - 1].value) << i;
}

struct CurveEndRow
{
    const char* name;
    double chosen;
    double maxThickness;
    double end;
};

class PersonnelProtectionCurveEndTest : public testing::TestWithParam<CurveEndRow>
{
};

TEST_P(PersonnelProtectionCurveEndTest, EndsWhereTheDiagramNeedsIt)
{
    PersonnelProtectionInput in = hotWall();
    in.maxThickness = GetParam().maxThickness;
    const SurfaceTempCurve curve = personnelProtectionCurve(in, GetParam().chosen);
    EXPECT_DOUBLE_EQ(curve.surfaceTemps.back().thickness, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Rows, PersonnelProtectionCurveEndTest,
                         testing::Values(CurveEndRow{"TwiceTheChosen", 0.03, 0.5, 0.06},
                                         CurveEndRow{"AtLeastTwentyMillimetres", 0.005, 0.5, 0.02},
                                         CurveEndRow{"AtMostTheLargest", 0.03, 0.04, 0.04},
                                         CurveEndRow{"BareSurface", 0.0, 0.5, 0.02}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
