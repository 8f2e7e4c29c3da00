#include "engine/EconomicThickness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tervo;

namespace {

// The design note's example: a DN100 pipe (114.3 mm) at 150 degC in still air at 10 degC, emissivity
// 0.9, lambda = 0.034 + 0.00013 theta; 8000 h a year at 0.06 per kWh, 90 % efficiency, 6 % over 15
// years; installed for 25 + 1200 per m3 + 30 per m2 of jacket, per metre.
EconomicInputs dn100()
{
    EconomicInputs in;
    in.mediumTemp = 150;
    in.ambientTemp = 10;
    in.pipeDiameter = 0.1143;
    in.law = {0.034, 0.00013, false};
    in.surface.emissivity = 0.9;
    in.surface.convectionCase = ConvectionCase::HorizontalPipeFree;
    in.operatingHours = 8000;
    in.energyPrice = 0.06;
    in.efficiency = 0.9;
    in.interestRate = 0.06;
    in.serviceLife = 15;
    in.costs.fixed = 25;
    in.costs.perVolume = 1200;
    in.costs.perJacketArea = 30;
    return in;
}

TEST(EconomicThicknessTest, AnnuityFactor)
{
    // 0.06 * 1.06^15 / (1.06^15 - 1), and 1 / n without interest
    EXPECT_NEAR(annuityFactor(0.06, 15), 0.10296, 0.000005);
    EXPECT_DOUBLE_EQ(annuityFactor(0, 20), 0.05);
}

struct CostRow
{
    double millimetres, heatFlow, energy, investment, total;
};

// The note gives its costs to the cent from heat flows it rounds: the bare pipe's 448.79 comes out
// 448.776 here from 841.46 W/m (the note's 841.5), so costs are compared within 0.02.
constexpr double CostTolerance = 0.02;

TEST(EconomicThicknessTest, TheYearlyCostsOfTheWorkedExample)
{
    const EconomicInputs in = dn100();
    ASSERT_TRUE(acceptsEconomic(in));
    for (const CostRow& row : std::vector<CostRow>{{50, 58.34, 31.12, 76.17, 38.96},
                                                   {80, 42.93, 22.89, 109.45, 34.16},
                                                   {100, 37.46, 19.98, 135.41, 33.92},
                                                   {120, 33.68, 17.96, 164.39, 34.89}}) {
        const YearlyCost c = yearlyCost(in, row.millimetres / 1000);
        EXPECT_NEAR(c.heatFlow, row.heatFlow, 0.005) << row.millimetres;
        EXPECT_NEAR(c.energy, row.energy, CostTolerance) << row.millimetres;
        EXPECT_NEAR(c.investment, row.investment, 0.005) << row.millimetres;
        EXPECT_NEAR(c.total, row.total, CostTolerance) << row.millimetres;
    }
}

TEST(EconomicThicknessTest, ContinuousOptimumAndTheBestOfAList)
{
    const EconomicInputs in = dn100();
    const EconomicOptimum continuous = economicThickness(in, 0.010, 0.300);
    EXPECT_NEAR(continuous.cost.thickness * 1000, 93.0, 0.05);
    EXPECT_NEAR(continuous.cost.total, 33.84, CostTolerance);
    EXPECT_NEAR(continuous.cost.heatFlow, 39.13, 0.005);
    EXPECT_FALSE(continuous.atRangeEnd);

    const std::vector<double> list = {0.030, 0.040, 0.050, 0.060, 0.080, 0.100, 0.120};
    const EconomicOptimum listed = economicThicknessOf(in, list);
    EXPECT_DOUBLE_EQ(listed.cost.thickness, 0.100);
    EXPECT_FALSE(listed.atRangeEnd);
}

TEST(EconomicThicknessTest, Paybacks)
{
    const EconomicInputs in = dn100();
    const YearlyCost bare = yearlyCost(in, 0);
    EXPECT_NEAR(bare.heatFlow, 841.5, 0.05);
    EXPECT_NEAR(bare.energy, 448.79, CostTolerance);
    EXPECT_EQ(bare.investment, 0);

    const YearlyCost d50 = yearlyCost(in, 0.050);
    const YearlyCost d80 = yearlyCost(in, 0.080);
    const YearlyCost d100 = yearlyCost(in, 0.100);
    const std::optional<Payback> fromBare = payback(in, bare, d100);
    ASSERT_TRUE(fromBare && fromBare->discounted);
    EXPECT_NEAR(fromBare->simple, 0.32, 0.005);
    EXPECT_NEAR(*fromBare->discounted, 0.33, 0.005);

    // 50 -> 100 mm: 59.24 more for 11.14 a year
    const std::optional<Payback> from50 = payback(in, d50, d100);
    ASSERT_TRUE(from50 && from50->discounted);
    EXPECT_NEAR(from50->simple, 5.3, 0.05);
    EXPECT_NEAR(*from50->discounted, 6.6, 0.05);
    const std::optional<Payback> from80 = payback(in, d80, d100);
    ASSERT_TRUE(from80 && from80->discounted);
    EXPECT_NEAR(from80->simple, 8.9, 0.05);
    EXPECT_NEAR(*from80->discounted, 13.1, 0.05);

    // Thinner saves nothing; and at 20 % interest 8.9 years never pay back (0.2 * 8.9 > 1).
    EXPECT_FALSE(payback(in, d100, d50));
    EconomicInputs dear = in;
    dear.interestRate = 0.2;
    const std::optional<Payback> never = payback(dear, d80, d100);
    ASSERT_TRUE(never);
    EXPECT_FALSE(never->discounted);
}

TEST(EconomicThicknessTest, LimitingCases)
{
    EconomicInputs in = dn100();
    // Money that costs a fortune pays for no insulation beyond the thinnest offered.
    in.interestRate = 1000;
    const EconomicOptimum dear = economicThickness(in, 0.010, 0.300);
    EXPECT_NEAR(dear.cost.thickness, 0.010, 1e-9);
    EXPECT_TRUE(dear.atRangeEnd);
    // Free insulation: the thickest is the cheapest.
    in = dn100();
    in.costs = {};
    const EconomicOptimum free = economicThickness(in, 0.010, 0.300);
    EXPECT_NEAR(free.cost.thickness, 0.300, 1e-9);
    EXPECT_TRUE(free.atRangeEnd);
}

// A charge for each layer beyond the first, one layer being at most 100 mm, adds the same yearly sum
// a c to every thickness above 100 mm. With cheaper insulation the cheapest thickness lies above
// 100 mm; a charge smaller than what that thickness saves against 100 mm leaves it where it was, a
// larger one makes 100 mm itself, the thickest single layer, the cheapest.
TEST(EconomicThicknessTest, ACostPerExtraLayerStepsTheCost)
{
    EconomicInputs in = dn100();
    in.costs.perVolume = 400;
    in.costs.layerMax = 0.1;
    const EconomicOptimum oneLayerFree = economicThickness(in, 0.010, 0.300);
    ASSERT_GT(oneLayerFree.cost.thickness, 0.110);
    const double saving = yearlyCost(in, 0.100).total - oneLayerFree.cost.total;
    const double a = annuityFactor(in.interestRate, in.serviceLife);

    in.costs.perExtraLayer = 0.5 * saving / a;
    const EconomicOptimum small = economicThickness(in, 0.010, 0.300);
    EXPECT_NEAR(small.cost.thickness, oneLayerFree.cost.thickness, 0.00002);
    EXPECT_NEAR(small.cost.total, oneLayerFree.cost.total + 0.5 * saving, 1e-6);

    in.costs.perExtraLayer = 2 * saving / a;
    const EconomicOptimum large = economicThickness(in, 0.010, 0.300);
    EXPECT_DOUBLE_EQ(large.cost.thickness, 0.100);
    EXPECT_DOUBLE_EQ(large.cost.total, yearlyCost(in, 0.100).total);
    EXPECT_FALSE(large.atRangeEnd);
}

TEST(EconomicThicknessTest, Refusals)
{
    const auto refused = [](auto change) {
        EconomicInputs in = dn100();
        change(in);
        return !acceptsEconomic(in);
    };
    EXPECT_FALSE(refused([](EconomicInputs&) {}));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.efficiency = 0; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.efficiency = 1.1; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.serviceLife = 0.5; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.interestRate = -0.01; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.operatingHours = 0; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.operatingHours = 8785; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.energyPrice = -1; }));
    EXPECT_TRUE(refused([](EconomicInputs& in) { in.costs.perVolume = -1; }));
}

} // namespace
