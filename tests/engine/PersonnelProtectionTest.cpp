#include "engine/PersonnelProtection.h"

#include <gtest/gtest.h>

#include <string>

using namespace tervo;

namespace {

using Outcome = PersonnelProtectionResult::Outcome;

// The design note's example: a DN100 pipe (114.3 mm) at 250 degC, horizontal, in still air at 25 degC,
// insulated with lambda = 0.034 + 0.00013 theta, surface limit 60 degC.
PersonnelProtectionInputs dn100(double emissivity, double givenH = 0)
{
    PersonnelProtectionInputs in;
    in.mediumTemp = 250;
    in.ambientTemp = 25;
    in.pipeDiameter = 0.1143;
    in.law = {0.034, 0.00013, false};
    in.surface.emissivity = emissivity;
    in.surface.h = givenH;
    in.surface.convectionCase = ConvectionCase::HorizontalPipeFree;
    in.surfaceTempLimit = 60;
    return in;
}

PersonnelProtectionInputs wall(double emissivity)
{
    PersonnelProtectionInputs in = dn100(emissivity);
    in.pipeDiameter = 0;
    in.surface.convectionCase = ConvectionCase::VerticalFree;
    in.surface.wallHeight = 2;
    return in;
}

double surfaceTempWith(const PersonnelProtectionInputs& in, double thickness)
{
    return multiLayerHeatFlow(
               singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {thickness, in.law}, in.surface))
        .outerFaceTemps[0];
}

struct Example
{
    const char* name;
    PersonnelProtectionInputs in;
    double millimetres; // as the design note gives it, to 0.1 mm
};

void PrintTo(const Example& e, std::ostream* os)
{
    *os << e.name;
}

class PersonnelProtectionExample : public testing::TestWithParam<Example>
{
};

TEST_P(PersonnelProtectionExample, ThicknessAndTheSurfaceAtTheLimit)
{
    const Example& e = GetParam();
    ASSERT_TRUE(acceptsPersonnelProtection(e.in));
    const PersonnelProtectionResult r = personnelProtectionThickness(e.in);
    ASSERT_EQ(r.outcome, Outcome::Found);
    EXPECT_NEAR(r.thickness * 1000, e.millimetres, 0.05);
    // With that thickness the full calculation puts the surface on the limit.
    EXPECT_NEAR(surfaceTempWith(e.in, r.thickness), e.in.surfaceTempLimit, 1e-6);
}

PersonnelProtectionInputs warmerAir(PersonnelProtectionInputs in)
{
    in.ambientTemp = 40;
    return in;
}

INSTANTIATE_TEST_SUITE_P(DesignNote, PersonnelProtectionExample,
                         testing::Values(Example{"AluminiumJacket", dn100(0.1), 42.8},
                                         Example{"NonMetalJacket", dn100(0.9), 22.3},
                                         Example{"HGiven10", dn100(0.9, 10), 24.7},
                                         Example{"AluminiumJacketAir40", warmerAir(dn100(0.1)), 77.8},
                                         Example{"NonMetalJacketAir40", warmerAir(dn100(0.9)), 37.1},
                                         Example{"WallAluminium", wall(0.1), 45.9},
                                         Example{"WallNonMetal", wall(0.9), 24.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PersonnelProtectionTest, CommercialThicknessesRunCooler)
{
    EXPECT_NEAR(surfaceTempWith(dn100(0.1), 0.050), 55.9, 0.05);
    EXPECT_NEAR(surfaceTempWith(dn100(0.9), 0.030), 52.2, 0.05);
}

TEST(PersonnelProtectionTest, NoInsulationNeededWhenTheMediumIsNoHotterThanTheLimit)
{
    PersonnelProtectionInputs in = dn100(0.9);
    in.mediumTemp = 60;
    const PersonnelProtectionResult r = personnelProtectionThickness(in);
    EXPECT_EQ(r.outcome, Outcome::NotNeeded);
    EXPECT_EQ(r.thickness, 0);
}

// Under 10 mm the surface settles, by hand, at 88.2853 degC: there radiation 0.9 * 5.67e-8
// * (361.4353^2 + 298.15^2) * (361.4353 + 298.15) = 0.9 * 5.67e-8 * 219528.93 * 659.5853 = 7.389045 and
// laminar convection (0.1343^3 * 63.29 = 0.153 m3K) 1.25 * (63.2853 / 0.1343)^0.25 = 5.823939 make h
// = 13.212984; lambda at the mean 169.1427 degC is 0.034 + 0.00013 * 169.1427 = 0.0559885, so per metre
// 6.28318 * 0.0559885 * 161.7147 / ln(134.3 / 114.3) = 352.801 W come through the layer, and
// 13.212984 * 3.14159 * 0.1343 * 63.2853 = 352.801 W leave the surface.
TEST(PersonnelProtectionTest, ALimitThatNoThicknessReachesSaysWhereTheSurfaceStays)
{
    PersonnelProtectionInputs in = dn100(0.9);
    in.maxThickness = 0.010;
    const PersonnelProtectionResult r = personnelProtectionThickness(in);
    EXPECT_EQ(r.outcome, Outcome::NotReachable);
    EXPECT_EQ(r.thickness, 0.010);
    EXPECT_NEAR(r.surfaceTempAtMax, 88.2853, 1e-4);
    EXPECT_GT(r.surfaceTempAtMax, 60);
}

TEST(PersonnelProtectionTest, ALimitAtOrBelowTheAirIsRefused)
{
    PersonnelProtectionInputs in = dn100(0.9);
    in.surfaceTempLimit = 25;
    EXPECT_FALSE(acceptsPersonnelProtection(in));
    in.surfaceTempLimit = 25.5;
    EXPECT_TRUE(acceptsPersonnelProtection(in));
}

} // namespace
