#include "calculation/Co2Calculation.h"

#include "support/TableRows.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

#include <string>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// The dialog's defaults: 185 heating days of 16 hours, oil at 0.90 per litre, a heating of 80 %; 80 W
// saved.
Co2Input defaults()
{
    Co2Input in;
    in.savedHeatFlow = 80.0;
    in.heatingDays = 185.0;
    in.operatingHours = 16.0;
    in.oilPricePerLitre = 0.9;
    in.efficiency = 80.0;
    return in;
}

// 80 W over 185 days of 16 hours: 80 x 16 x 185 = 236800 Wh = 236.8 kWh. A heating of 80 % gets
// 10 x 0.8 = 8 kWh out of a litre: 236.8 / 8 = 29.6 l, which cost 29.6 x 0.90 = 26.64 and give
// 29.6 x 2.7 = 79.92 kg of CO2.
TEST(Co2Calculation, AHeatingSeasonOfSavedHeatByHand)
{
    const Outcome<Co2SavingsResult> outcome = co2Savings(defaults());
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.energy, 236.8, 1e-9);
    EXPECT_NEAR(outcome.result.oil, 29.6, 1e-9);
    EXPECT_NEAR(outcome.result.cost, 26.64, 1e-9);
    EXPECT_NEAR(outcome.result.co2, 79.92, 1e-9);
}

struct SavingsRow
{
    const char* name;
    void (*change)(Co2Input&);
    double oil; // l
    double co2; // kg
};

class Co2SavingsTest : public testing::TestWithParam<SavingsRow>
{
};

TEST_P(Co2SavingsTest, SavesTheHandWorkedOil)
{
    Co2Input in = defaults();
    GetParam().change(in);
    const Outcome<Co2SavingsResult> outcome = co2Savings(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.oil, GetParam().oil, 1e-9);
    EXPECT_NEAR(outcome.result.co2, GetParam().co2, 1e-9);
    EXPECT_NEAR(outcome.result.cost, in.oilPricePerLitre * GetParam().oil, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Co2SavingsTest,
    testing::Values(
        // 10 W over the season is 29.6 kWh; at full efficiency 2.96 l, 7.992 kg.
        SavingsRow{"FullEfficiency",
                   [](Co2Input& in) {
                       in.savedHeatFlow = 10.0;
                       in.efficiency = 100.0;
                   },
                   2.96, 7.992},
        SavingsRow{"NothingSaved", [](Co2Input& in) { in.savedHeatFlow = 0.0; }, 0.0, 0.0},
        // Signs typed by mistake change nothing: the savings are those of 80 W over 185 days of 16 h.
        SavingsRow{"NegativeDays", [](Co2Input& in) { in.heatingDays = -185.0; }, 29.6, 79.92},
        SavingsRow{"NegativeHours", [](Co2Input& in) { in.operatingHours = -16.0; }, 29.6, 79.92},
        SavingsRow{"NegativeSaving", [](Co2Input& in) { in.savedHeatFlow = -80.0; }, 29.6, 79.92},
        // The longest season, 365 days of 24 h: 80 x 8760 = 700.8 kWh, 87.6 l, 236.52 kg.
        SavingsRow{"WholeYear",
                   [](Co2Input& in) {
                       in.heatingDays = 365.0;
                       in.operatingHours = 24.0;
                   },
                   87.6, 236.52}),
    [](const testing::TestParamInfo<SavingsRow>& info) { return std::string(info.param.name); });

struct RefusalRow
{
    const char* name;
    Co2Checks checks;
    double days;
    double hours;
    double efficiency;
    Field field; // Field::None: no refusal
    double low;
    double high;
};

class Co2RefusalTest : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(Co2RefusalTest, HoldsTheAssumptionsToTheirRanges)
{
    const RefusalRow& row = GetParam();
    Co2Input in = defaults();
    in.checks = row.checks;
    in.heatingDays = row.days;
    in.operatingHours = row.hours;
    in.efficiency = row.efficiency;
    const std::optional<Refusal> refusal = co2AssumptionRefusal(in);
    const Outcome<Co2SavingsResult> outcome = co2Savings(in);
    if (row.field == Field::None) {
        EXPECT_FALSE(refusal);
        EXPECT_TRUE(outcome.ok());
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, RefusalCode::InputsOutOfRange);
    EXPECT_EQ(refusal->field, row.field);
    EXPECT_EQ(refusal->low, row.low);
    EXPECT_EQ(refusal->high, row.high);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->field, row.field);
    EXPECT_EQ(outcome.refusal->value, row.field == Field::HeatingDays      ? row.days
                                      : row.field == Field::OperatingHours ? row.hours
                                                                           : row.efficiency);
}

constexpr Co2Checks All = Co2Checks::AllRanges;
constexpr Co2Checks Efficiency = Co2Checks::EfficiencyAboveZero;
constexpr double Unbounded = 1e300;

INSTANTIATE_TEST_SUITE_P(
    Rows, Co2RefusalTest,
    testing::Values(
        RefusalRow{"LimitsPass", All, 365, 24, 100, Field::None, 0, 0},
        RefusalRow{"TooManyDays", All, 366, 16, 80, Field::HeatingDays, -Unbounded, 365},
        RefusalRow{"TooManyHours", All, 185, 24.1, 80, Field::OperatingHours, -Unbounded, 24},
        RefusalRow{"EfficiencyOverHundred", All, 185, 16, 100.1, Field::Efficiency, 0, 100},
        RefusalRow{"EfficiencyZero", All, 185, 16, 0, Field::Efficiency, 0, 100},
        RefusalRow{"EfficiencyNegative", All, 185, 16, -5, Field::Efficiency, 0, 100},
        // Days, then hours, then the efficiency.
        RefusalRow{"DaysFirst", All, 400, 30, 0, Field::HeatingDays, -Unbounded, 365},
        RefusalRow{"HoursBeforeEfficiency", All, 185, 30, 0, Field::OperatingHours, -Unbounded, 24},
        // Showing the dialog or a report row only refuses what the savings divide by.
        RefusalRow{"OnlyEfficiencyPassesTheRest", Efficiency, 400, 30, 150, Field::None, 0, 0},
        RefusalRow{"OnlyEfficiencyZero", Efficiency, 400, 30, 0, Field::Efficiency, 0, Unbounded},
        RefusalRow{"OnlyEfficiencyNegative", Efficiency, 185, 16, -80, Field::Efficiency, 0, Unbounded}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// An insulated loss of 20 W that is 80 % less than the bare surface's: the bare one is 20 / 0.2 = 100 W,
// so 80 W are saved; the signs of both are ignored. At a reduction of 100 % there is no bare loss to
// speak of.
TEST(Co2Calculation, SavedHeatFromTheInsulatedLossAndItsReduction)
{
    EXPECT_NEAR(savedHeatFlow(20.0, 80.0), 80.0, 1e-12);
    EXPECT_NEAR(savedHeatFlow(-20.0, -80.0), 80.0, 1e-12);
    // 10 W at 50 %: 20 W bare, 10 W saved.
    EXPECT_NEAR(savedHeatFlow(10.0, 50.0), 10.0, 1e-12);
    EXPECT_EQ(savedHeatFlow(20.0, 0.0), 0.0);
    EXPECT_THROW(savedHeatFlow(20.0, 100.0), FloatingPointError);
}

} // namespace
