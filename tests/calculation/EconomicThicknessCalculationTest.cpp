#include "calculation/EconomicThicknessCalculation.h"

#include "engine/Condensation.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// A wall of a material of a fixed 0.04 W/mK (usable from -50 to 250 degC) with h given as 10 W/m2K:
// the heat flow through d of it is a hand calculation, q = (120 - 20) / (d / 0.04 + 1 / 10).
//
// The money: 8000 hours a year, heated at 80 % efficiency, energy at 0.05 per kWh, 10 % interest over
// a life of 2 years (so that the levelised price can be worked by hand), installed for 10 per m2 +
// 500 per m3 + 5 per m2 of cladding. The annuity over 2 years at 10 % is
// a = 0.1 x 1.1^2 / (1.1^2 - 1) = 0.121 / 0.21 = 0.5761905.
EconomicThicknessInput hotWall()
{
    EconomicThicknessInput in;
    in.pipe = false;
    in.ambientTemp = 20.0;
    in.mediumTemp = 120.0;
    in.material.law = {0.04, 0.0, true};
    in.material.minTemp = -50.0;
    in.material.maxTemp = 250.0;
    in.surface.h = 10.0;
    in.surfaceCoeff = 10.0;
    in.heatingEfficiency = 80.0;
    in.operatingHours = 8000.0;
    in.energyPrice = 0.05;
    in.interestRate = 10.0;
    in.serviceLife = 2.0;
    in.priceEscalation = 0.0;
    in.maintenance = 0.0;
    in.costFixed = 10.0;
    in.costPerVolume = 500.0;
    in.costJacket = 5.0;
    in.thicknessFrom = 0.01;
    in.thicknessTo = 0.3;
    return in;
}

// Only 40 mm to choose from: the yearly cost of that thickness. q = 100 / (0.04 / 0.04 + 0.1) =
// 90.909091 W/m2, and the investment is 10 + 500 x 0.04 + 5 x 1 = 35 per m2.
EconomicThicknessInput fortyMillimetres()
{
    EconomicThicknessInput in = hotWall();
    in.thicknesses = {0.04};
    return in;
}

struct YearlyCostRow
{
    const char* name;
    double escalation;  // % per year
    double maintenance; // % of the investment per year
    double energy;      // per m2 and year
    double total;
};

class EconomicYearlyCostTest : public testing::TestWithParam<YearlyCostRow>
{
};

// The levelised price is the annuity of the escalated prices of each year discounted to today; the
// energy cost is q x 8000 h x that price / (1000 x 0.8); the capital cost (a + upkeep) x 35.
TEST_P(EconomicYearlyCostTest, IsTheHandWorkedCost)
{
    const YearlyCostRow& row = GetParam();
    EconomicThicknessInput in = fortyMillimetres();
    in.priceEscalation = row.escalation;
    in.maintenance = row.maintenance;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    const EconomicThicknessFigures& r = outcome.result;
    EXPECT_DOUBLE_EQ(r.thickness, 0.04);
    EXPECT_NEAR(r.heatFlow, -90.909091, 1e-6);
    EXPECT_NEAR(r.investment, 35.0, 1e-12);
    EXPECT_NEAR(r.energyCost, row.energy, 1e-6);
    EXPECT_NEAR(r.annualCost, row.total, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EconomicYearlyCostTest,
    testing::Values(
        // Steady price: the levelised price is the price, 0.05; energy 90.909091 x 8000 x 0.05 / 800
        // = 45.454545; capital 0.5761905 x 35 = 20.166667; total 65.621212.
        YearlyCostRow{"SteadyPriceNoUpkeep", 0.0, 0.0, 45.454545, 65.621212},
        // Prices of 0.05 x 1.05 and 0.05 x 1.05^2 in the two years, discounted: 0.05 x (1.05 / 1.1 +
        // 1.1025 / 1.21) = 0.05 x 2.2575 / 1.21; times a = 121 / 210: 0.05 x 225.75 / 210 = 0.05 x 1.075
        // = 0.05375. Energy 90.909091 x 8000 x 0.05375 / 800 = 48.863636. Upkeep 2 % of the
        // investment: capital (0.5761905 + 0.02) x 35 = 20.866667; total 69.730303.
        YearlyCostRow{"PriceRisingSlowerThanInterestWithUpkeep", 5.0, 2.0, 48.863636, 69.730303},
        // Escalation equal to the interest: every year's price discounted is 0.05, the present value 2 x
        // 0.05, levelised 0.1 x 121 / 210 = 0.05761905. Energy 90.909091 x 0.5761905 = 52.380952; total
        // 52.380952 + 20.866667 = 73.247619.
        YearlyCostRow{"PriceRisingWithTheInterest", 10.0, 2.0, 52.380952, 73.247619},
        // A falling price: 0.05 x (0.95 / 1.1 + 0.9025 / 1.21) = 0.05 x 1.9475 / 1.21, levelised 0.05 x
        // 194.75 / 210 = 0.0463690. Energy 90.909091 x 8 x 0.0463690 / 0.8 = 42.153680; total
        // 42.153680 + 20.166667 = 62.320346.
        YearlyCostRow{"FallingPrice", -5.0, 0.0, 42.153680, 62.320346}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EconomicThicknessCalculation, WallFiguresAgainstTheBareWall)
{
    // The bare wall loses 10 x 100 = 1000 W/m2; 40 mm keep 90.909091 of it: 90.909 % less. The surface
    // is at 20 + 90.909091 / 10 = 29.090909 degC.
    EconomicThicknessInput in = fortyMillimetres();
    in.priceEscalation = 5.0;
    in.maintenance = 2.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    const EconomicThicknessFigures& r = outcome.result;
    EXPECT_NEAR(r.bareHeatFlow, -1000.0, 1e-9);
    EXPECT_NEAR(r.reduction, 90.909091, 1e-6);
    EXPECT_TRUE(r.keepsHeatIn);
    EXPECT_NEAR(r.surfaceTemp, 29.090909, 1e-6);
    EXPECT_DOUBLE_EQ(r.surfaceCoeff, 10.0);
    // The bare wall costs 1000 x 8000 x 0.05375 / 800 = 537.5 a year in energy and nothing installed,
    // so the 35 installed are paid back out of 537.5 - 48.863636 = 488.636364 a year in
    // 35 / 488.636364 = 0.0716279 years; discounted at 10 %, -ln(1 - 0.1 x 0.0716279) / ln(1.1) =
    // 0.0754229 years.
    EXPECT_TRUE(r.paysBack);
    EXPECT_NEAR(r.simplePayback, 0.0716279, 1e-7);
    ASSERT_TRUE(r.discountedPayback);
    EXPECT_NEAR(*r.discountedPayback, 0.0754229, 1e-7);
    EXPECT_EQ(r.governing, GoverningNeed::Economy);
    EXPECT_DOUBLE_EQ(r.recommendedThickness, 0.04);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(EconomicThicknessCalculation, PaybackWithoutInterestIsTheSimpleOne)
{
    // Without interest the levelised price is the price: the bare wall's heat costs 1000 x 8000 x 0.05
    // / 800 = 500 a year, the insulated one's 45.454545; 35 installed pay back in 35 / 454.545455 =
    // 0.077 years, well within a year, and discounting at no interest changes nothing.
    EconomicThicknessInput in = fortyMillimetres();
    in.interestRate = 0.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_TRUE(outcome.result.paysBack);
    EXPECT_NEAR(outcome.result.simplePayback, 0.077, 1e-9);
    ASSERT_TRUE(outcome.result.discountedPayback);
    EXPECT_EQ(*outcome.result.discountedPayback, outcome.result.simplePayback);
}

TEST(EconomicThicknessCalculation, InsulationThatCostsMoreThanItEverSavesNeverPaysBack)
{
    // 35 installed against a saving of 488.636364 a year pays back; 100000 + 25 per m2 installed take
    // 100025 / 488.636364 = 204.70 years simply, and discounted at 10 % never: 0.1 x 204.70 >= 1.
    EconomicThicknessInput in = fortyMillimetres();
    in.priceEscalation = 5.0;
    in.costFixed = 100000.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.result.paysBack);
    EXPECT_NEAR(outcome.result.simplePayback, 100025.0 / 488.636364, 1e-4);
    EXPECT_FALSE(outcome.result.discountedPayback);
}

TEST(EconomicThicknessCalculation, NoTemperatureDifferenceSavesNothing)
{
    EconomicThicknessInput in = fortyMillimetres();
    in.mediumTemp = in.ambientTemp;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.reduction, 0.0);
    EXPECT_FALSE(outcome.result.keepsHeatIn);
    EXPECT_FALSE(outcome.result.paysBack);
}

TEST(EconomicThicknessCalculation, PipeInvestmentAndHeatFlowAreTheHandWorkedOnes)
{
    // 50 mm around a pipe of 100 mm, with the program's pi of 3.14159: the insulation's volume is
    // 3.14159 x (0.2^2 - 0.1^2) / 4 = 0.0235619 m3 per metre and its cladding 3.14159 x 0.2 = 0.628318
    // m2, so 10 + 500 x 0.0235619 + 5 x 0.628318 = 24.922553 per metre are installed.
    // q = 100 / (ln 2 / (2 x 3.14159 x 0.04) + 1 / (3.14159 x 0.2 x 10)) = 100 / (2.757955 + 0.159155)
    // = 34.2806 W/m; energy 34.2806 x 8000 x 0.05 / 800 = 17.1403, total 17.1403 + 0.5761905 x
    // 24.922553 = 31.5004.
    EconomicThicknessInput in = hotWall();
    in.pipe = true;
    in.pipeDiameter = 0.1;
    in.thicknesses = {0.05};
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    const EconomicThicknessFigures& r = outcome.result;
    EXPECT_NEAR(r.investment, 24.922553, 1e-6);
    EXPECT_NEAR(r.heatFlow, -34.2806, 1e-4);
    EXPECT_NEAR(r.energyCost, 17.1403, 1e-4);
    EXPECT_NEAR(r.annualCost, 31.5004, 1e-4);
}

TEST(EconomicThicknessCalculation, RangeSearchFindsTheHandWorkedOptimum)
{
    // Over the range the cost is K q + F (10 + 500 d + 5) with q = 100 x 0.04 / (d + 0.004), K = 8000 x
    // 0.05375 / 800 = 0.5375 per W and year, F = 0.5961905. It is lowest where K x 4 / (d + 0.004)^2
    // = 500 F: d + 0.004 = sqrt(2.15 / 298.0952) = 0.0849262, d = 0.0809262 m; the cost there is
    // 2.15 / 0.0849262 + 0.5961905 x (15 + 500 x 0.0809262) = 25.3160 + 33.0666 = 58.3827.
    EconomicThicknessInput in = hotWall();
    in.priceEscalation = 5.0;
    in.maintenance = 2.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.thickness, 0.0809262, 1e-5);
    EXPECT_NEAR(outcome.result.annualCost, 58.3827, 1e-4);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(EconomicThicknessCalculation, AnOptimumAtTheEndOfTheRangeIsTold)
{
    // At a steady price the optimum is sqrt(0.5 x 4 / (0.5761905 x 500)) - 0.004 = 0.0793 m: the cost
    // still falls at 50 mm, so the cheapest is the end of the range, and a wider range might find a
    // cheaper one.
    EconomicThicknessInput in = hotWall();
    in.thicknessTo = 0.05;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.thickness, 0.05, 1e-5);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::ExtendRange);
    EXPECT_EQ(outcome.notices[0].value, outcome.result.thickness);
}

TEST(EconomicThicknessCalculation, AListChoosesTheCheapestListedWithoutAskingForMore)
{
    // At a steady price the cost 0.5 x 4 / (d + 0.004) + 0.5761905 x (15 + 500 d) is 97.74 at 20 mm,
    // 55.50 at 80 mm and 66.93 at 160 mm: the middle one. Of 20 and 40 mm the thicker, which is an end
    // of the list but no range to extend.
    EconomicThicknessInput in = hotWall();
    in.thicknesses = {0.16, 0.02, 0.08};
    const Outcome<EconomicThicknessFigures> middle = economicThickness(in);
    ASSERT_TRUE(middle.ok());
    EXPECT_DOUBLE_EQ(middle.result.thickness, 0.08);

    in.thicknesses = {0.02, 0.04};
    const Outcome<EconomicThicknessFigures> end = economicThickness(in);
    ASSERT_TRUE(end.ok());
    EXPECT_DOUBLE_EQ(end.result.thickness, 0.04);
    EXPECT_TRUE(end.notices.empty());
}

TEST(EconomicThicknessCalculation, ProtectionAgainstBurnsGovernsWhenItNeedsMore)
{
    // Medium 300 degC to be kept at 25 degC against air of 20: d = 0.04 x (300 - 25) / (10 x (25 - 20))
    // = 0.22 m; the cheapest is sqrt(0.5375 x 280 x 0.04 / 298.0952) - 0.004 = 0.1381 m.
    EconomicThicknessInput in = hotWall();
    in.mediumTemp = 300.0;
    in.material.maxTemp = 400.0;
    in.priceEscalation = 5.0;
    in.maintenance = 2.0;
    in.surfaceTempLimit = 25.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.thickness, 0.1381, 1e-4);
    EXPECT_NEAR(outcome.result.recommendedThickness, 0.22, 1e-9);
    EXPECT_EQ(outcome.result.governing, GoverningNeed::PersonnelProtection);

    // A limit the bare surface keeps plays no part.
    in.surfaceTempLimit = 400.0;
    const Outcome<EconomicThicknessFigures> cool = economicThickness(in);
    ASSERT_TRUE(cool.ok());
    EXPECT_EQ(cool.result.governing, GoverningNeed::Economy);
    EXPECT_DOUBLE_EQ(cool.result.recommendedThickness, cool.result.thickness);
}

TEST(EconomicThicknessCalculation, CondensationGovernsWhenItNeedsMore)
{
    // A wall at -20 degC in air of 20 degC and 90 %: the dew point is some 18.3 degC, so the surface
    // may be at most 1.7 K under the air: about 0.04 x 38.3 / (10 x 1.7) = 0.09 m, more than the
    // cheapest 0.0497 m (sqrt(0.5375 x 40 x 0.04 / 298.0952) - 0.004). The thickness recommended is
    // the condensation kind's own.
    EconomicThicknessInput in = hotWall();
    in.mediumTemp = -20.0;
    in.priceEscalation = 5.0;
    in.maintenance = 2.0;
    in.relativeHumidity = 90.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    const CondensationResult dew = sheetCondensation({20.0, -20.0, 0.0, 10.0, 90.0}, in.material.law);
    ASSERT_TRUE(dew.risk && dew.thickness);
    EXPECT_NEAR(*dew.thickness, 0.09, 0.005);
    EXPECT_NEAR(outcome.result.thickness, 0.0497, 1e-4);
    EXPECT_DOUBLE_EQ(outcome.result.recommendedThickness, *dew.thickness);
    EXPECT_EQ(outcome.result.governing, GoverningNeed::Condensation);
    // A cold medium's insulation keeps cold in: no savings of heating energy to speak of.
    EXPECT_FALSE(outcome.result.keepsHeatIn);
    // Heat flows into the medium.
    EXPECT_GT(outcome.result.heatFlow, 0.0);
}

TEST(EconomicThicknessCalculation, CondensationTakesTheHOfTheLine)
{
    // With the surface of the dialog (h computed), the condensation check still takes the h line's.
    EconomicThicknessInput in = hotWall();
    in.mediumTemp = -20.0;
    in.relativeHumidity = 90.0;
    in.surface = OuterSurface{};
    in.surfaceCoeff = 5.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_TRUE(outcome.ok());
    const CondensationResult dew = sheetCondensation({20.0, -20.0, 0.0, 5.0, 90.0}, in.material.law);
    ASSERT_TRUE(dew.thickness);
    EXPECT_DOUBLE_EQ(outcome.result.recommendedThickness, *dew.thickness);
}

struct RefusalRow
{
    const char* name;
    void (*change)(EconomicThicknessInput&);
    RefusalCode code;
    Field field;
};

class EconomicThicknessRefusalTest : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(EconomicThicknessRefusalTest, RefusesWithTheCode)
{
    EconomicThicknessInput in = hotWall();
    GetParam().change(in);
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->code, GetParam().code);
    EXPECT_EQ(outcome.refusal->field, GetParam().field);
}

using In = EconomicThicknessInput;

INSTANTIATE_TEST_SUITE_P(
    Rows, EconomicThicknessRefusalTest,
    testing::Values(RefusalRow{"NoMaterial", [](In& in) { in.material.chosen = false; },
                               RefusalCode::NoMaterial, Field::None},
                    RefusalRow{"MediumOverMaterialMaximum", [](In& in) { in.mediumTemp = 260.0; },
                               RefusalCode::MaterialTooHot, Field::None},
                    RefusalRow{"ListedOverHalfAMetre",
                               [](In& in) {
                                   in.thicknesses = {0.04, 0.6};
                               },
                               RefusalCode::ThicknessListOutOfRange, Field::Thicknesses},
                    RefusalRow{"ListedNegative", [](In& in) { in.thicknesses = {-0.01}; },
                               RefusalCode::ThicknessListOutOfRange, Field::Thicknesses},
                    // The list is told before the other ranges.
                    RefusalRow{"ListBeforeTheRest",
                               [](In& in) {
                                   in.thicknesses = {0.6};
                                   in.heatingEfficiency = 0.0;
                               },
                               RefusalCode::ThicknessListOutOfRange, Field::Thicknesses},
                    RefusalRow{"NoEfficiency", [](In& in) { in.heatingEfficiency = 0.0; },
                               RefusalCode::InputsOutOfRange, Field::HeatingEfficiency},
                    RefusalRow{"EfficiencyOverAHundred", [](In& in) { in.heatingEfficiency = 100.5; },
                               RefusalCode::InputsOutOfRange, Field::HeatingEfficiency},
                    RefusalRow{"NoHours", [](In& in) { in.operatingHours = 0.0; },
                               RefusalCode::InputsOutOfRange, Field::OperatingHours},
                    RefusalRow{"MoreHoursThanALeapYear", [](In& in) { in.operatingHours = 8785.0; },
                               RefusalCode::InputsOutOfRange, Field::OperatingHours},
                    RefusalRow{"InterestOverThirty", [](In& in) { in.interestRate = 30.5; },
                               RefusalCode::InputsOutOfRange, Field::InterestRate},
                    RefusalRow{"NegativeInterest", [](In& in) { in.interestRate = -1.0; },
                               RefusalCode::InputsOutOfRange, Field::InterestRate},
                    RefusalRow{"LifeUnderAYear", [](In& in) { in.serviceLife = 0.5; },
                               RefusalCode::InputsOutOfRange, Field::ServiceLife},
                    RefusalRow{"LifeOverFifty", [](In& in) { in.serviceLife = 51.0; },
                               RefusalCode::InputsOutOfRange, Field::ServiceLife},
                    RefusalRow{"PriceFallingFasterThanTen", [](In& in) { in.priceEscalation = -10.5; },
                               RefusalCode::InputsOutOfRange, Field::PriceEscalation},
                    RefusalRow{"PriceRisingFasterThanTwenty", [](In& in) { in.priceEscalation = 20.5; },
                               RefusalCode::InputsOutOfRange, Field::PriceEscalation},
                    RefusalRow{"NegativePrice", [](In& in) { in.energyPrice = -0.01; },
                               RefusalCode::InputsOutOfRange, Field::EnergyPrice},
                    RefusalRow{"NegativeUpkeep", [](In& in) { in.maintenance = -1.0; },
                               RefusalCode::InputsOutOfRange, Field::Maintenance},
                    RefusalRow{"NegativeCladdingCost", [](In& in) { in.costJacket = -1.0; },
                               RefusalCode::InputsOutOfRange, Field::InsulationCosts},
                    RefusalRow{"HBelowOne", [](In& in) { in.surface.h = 0.5; }, RefusalCode::InputsOutOfRange,
                               Field::None},
                    RefusalRow{"AmbientBelowMinus200",
                               [](In& in) {
                                   in.ambientTemp = -201.0;
                                   in.material.minTemp = -273.0;
                               },
                               RefusalCode::InputsOutOfRange, Field::None},
                    RefusalRow{"RangeReversed",
                               [](In& in) {
                                   in.thicknessFrom = 0.1;
                                   in.thicknessTo = 0.05;
                               },
                               RefusalCode::InputsOutOfRange, Field::ThicknessRange},
                    RefusalRow{"RangeEmpty", [](In& in) { in.thicknessTo = in.thicknessFrom; },
                               RefusalCode::InputsOutOfRange, Field::ThicknessRange},
                    RefusalRow{"RangeBeyondHalfAMetre", [](In& in) { in.thicknessTo = 0.6; },
                               RefusalCode::InputsOutOfRange, Field::ThicknessRange},
                    RefusalRow{"RangeFromBelowNothing", [](In& in) { in.thicknessFrom = -0.01; },
                               RefusalCode::InputsOutOfRange, Field::ThicknessRange},
                    RefusalRow{"NoHumidity", [](In& in) { in.relativeHumidity = 0.0; },
                               RefusalCode::InputsOutOfRange, Field::RelHumidity},
                    RefusalRow{"HumidityOverAHundred", [](In& in) { in.relativeHumidity = 100.5; },
                               RefusalCode::InputsOutOfRange, Field::RelHumidity},
                    // A limit under the medium's temperature but not above the air's.
                    RefusalRow{"LimitBelowTheAir", [](In& in) { in.surfaceTempLimit = 15.0; },
                               RefusalCode::LimitAtOrBelowAmbient, Field::SurfaceTempLimit},
                    RefusalRow{"LimitOutOfReach", [](In& in) { in.surfaceTempLimit = 20.5; },
                               RefusalCode::LimitNotReachable, Field::SurfaceTempLimit},
                    // The flat surface's condensation check takes a humidity up to 96 %.
                    RefusalRow{"HumidityTheCondensationCheckRefuses",
                               [](In& in) {
                                   in.mediumTemp = -20.0;
                                   in.relativeHumidity = 98.0;
                               },
                               RefusalCode::InputsOutOfRange, Field::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EconomicThicknessCalculation, RefusalsNameTheFiguresAsGiven)
{
    // Percentages as given; the range's end that breaks it; the surface a limit out of reach leaves:
    // 20 + 100 / (0.5 / 0.04 + 0.1) / 10 = 20.793651 degC at the largest 0.5 m.
    EconomicThicknessInput in = hotWall();
    in.interestRate = 30.5;
    Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->value, 30.5);
    EXPECT_EQ(outcome.refusal->low, 0.0);
    EXPECT_EQ(outcome.refusal->high, 30.0);

    in = hotWall();
    in.thicknessTo = 0.6;
    outcome = economicThickness(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->value, 0.6);
    EXPECT_EQ(outcome.refusal->high, 0.5);

    in = hotWall();
    in.surfaceTempLimit = 20.5;
    outcome = economicThickness(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->value, 0.5);
    EXPECT_EQ(outcome.refusal->low, 20.5);
    EXPECT_NEAR(outcome.refusal->high, 20.793651, 1e-6);
}

TEST(EconomicThicknessCalculation, EdgesOfTheRangesAreAccepted)
{
    // 100 % efficiency, a leap year's 8784 hours, 30 % interest, 1 and 50 years, -10 and 20 %
    // escalation: all within.
    const auto accepted = [](void (*change)(EconomicThicknessInput&)) {
        EconomicThicknessInput in = fortyMillimetres();
        change(in);
        return economicThickness(in).ok();
    };
    EXPECT_TRUE(accepted([](In& in) { in.heatingEfficiency = 100.0; }));
    EXPECT_TRUE(accepted([](In& in) { in.operatingHours = 8784.0; }));
    EXPECT_TRUE(accepted([](In& in) { in.interestRate = 30.0; }));
    EXPECT_TRUE(accepted([](In& in) { in.serviceLife = 1.0; }));
    EXPECT_TRUE(accepted([](In& in) { in.serviceLife = 50.0; }));
    EXPECT_TRUE(accepted([](In& in) { in.priceEscalation = -10.0; }));
    EXPECT_TRUE(accepted([](In& in) { in.priceEscalation = 20.0; }));
    // A list makes the range irrelevant, however it reads.
    EXPECT_TRUE(accepted([](In& in) { in.thicknessTo = 0.0; }));
}

TEST(EconomicThicknessCalculation, ANoticeMayPrecedeTheRefusal)
{
    EconomicThicknessInput in = hotWall();
    in.ambientTemp = -60.0;
    in.heatingEfficiency = 0.0;
    const Outcome<EconomicThicknessFigures> outcome = economicThickness(in);
    ASSERT_FALSE(outcome.ok());
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.refusal->field, Field::HeatingEfficiency);
}

// The dialog's surface: a wall 1 m high inside a building, emissivity 0.9, h computed at its temperature.
EconomicThicknessInput describedSurface(EconomicThicknessInput in)
{
    in.surface = OuterSurface{};
    in.surface.emissivity = 0.9;
    in.surface.convectionCase = ConvectionCase::VerticalFree;
    in.surface.wallHeight = 1.0;
    return in;
}

TEST(EconomicSurfaceCoefficient, IsTheHOfTheCheapestThicknessSurface)
{
    // The surface passes h (surface - air) to the air, all the heat the layer lets through.
    const EconomicThicknessInput in = describedSurface(hotWall());
    const Outcome<EconomicThicknessFigures> figures = economicThickness(in);
    ASSERT_TRUE(figures.ok());
    const Outcome<EconomicSurface> dialog = economicSurfaceCoefficient(in);
    ASSERT_TRUE(dialog.ok());
    EXPECT_DOUBLE_EQ(dialog.result.thickness, figures.result.thickness);
    EXPECT_NEAR(dialog.result.h, figures.result.surfaceCoeff, 1e-9);
    EXPECT_NEAR(-figures.result.heatFlow, dialog.result.h * (figures.result.surfaceTemp - 20.0), 1e-3);
}

TEST(EconomicSurfaceCoefficient, AsksWithoutTheMaterialsLimitsAndTheOtherNeeds)
{
    EconomicThicknessInput in = describedSurface(hotWall());
    in.material.maxTemp = 100.0; // under the medium's 120 degC
    in.surfaceTempLimit = 20.5;  // out of reach
    ASSERT_FALSE(economicThickness(in).ok());
    const Outcome<EconomicSurface> asked = economicSurfaceCoefficient(in);
    EXPECT_TRUE(asked.ok());
    EXPECT_TRUE(asked.notices.empty());

    in.thicknesses = {0.6};
    EXPECT_EQ(economicSurfaceCoefficient(in).refusal->code, RefusalCode::ThicknessListOutOfRange);
    in.thicknesses.clear();
    in.serviceLife = 0.0;
    EXPECT_EQ(economicSurfaceCoefficient(in).refusal->code, RefusalCode::InputsOutOfRange);
    in.material.chosen = false;
    EXPECT_EQ(economicSurfaceCoefficient(in).refusal->code, RefusalCode::NoMaterial);
}

TEST(EconomicCostCurve, ListedThicknessesThinnestFirst)
{
    // At 40 mm the hand-worked 45.454545 + 20.166667 = 65.621212 of a steady price.
    EconomicThicknessInput in = hotWall();
    in.thicknesses = {0.08, 0.04, 0.02};
    const YearlyCostCurve curve = economicCostCurve(in, 0.04);
    ASSERT_EQ(curve.points.size(), 3u);
    EXPECT_EQ(curve.points[0].thickness, 0.02);
    EXPECT_EQ(curve.points[1].thickness, 0.04);
    EXPECT_EQ(curve.points[2].thickness, 0.08);
    EXPECT_NEAR(curve.points[1].energy, 45.454545, 1e-6);
    EXPECT_NEAR(curve.points[1].capital, 20.166667, 1e-6);
    EXPECT_NEAR(curve.points[1].total, 65.621212, 1e-6);
    EXPECT_EQ(curve.chosen.thickness, 0.04);
    EXPECT_NEAR(curve.chosen.total, 65.621212, 1e-6);
    // Thicker, less heat lost and more capital.
    EXPECT_GT(curve.points[0].energy, curve.points[2].energy);
    EXPECT_LT(curve.points[0].capital, curve.points[2].capital);
}

TEST(EconomicCostCurve, RangeInFortySteps)
{
    EconomicThicknessInput in = hotWall();
    in.thicknessFrom = 0.01;
    in.thicknessTo = 0.05;
    const YearlyCostCurve curve = economicCostCurve(in, 0.05);
    ASSERT_EQ(curve.points.size(), 41u);
    EXPECT_EQ(curve.points.front().thickness, 0.01);
    EXPECT_NEAR(curve.points[1].thickness, 0.011, 1e-15);
    EXPECT_NEAR(curve.points.back().thickness, 0.05, 1e-15);
    for (const YearlyCostPoint& point : curve.points)
        EXPECT_DOUBLE_EQ(point.total, point.energy + point.capital);
}

} // namespace
