#include "report/PlotAxis.h"

#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace tervo {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// True when step is 1, 2 or 5 times a power of ten.
bool isRoundStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (std::fabs(mantissa - m) < 1e-9)
            return true;
    }
    return false;
}

struct RangeCase
{
    const char* name;
    double minimum;
    double maximum;
    double headroom;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotAxisRange : public ::testing::TestWithParam<RangeCase>
{
};

// What every scale must be, whatever the values: round steps, round ends, 4 to 8 ticks, every value
// inside, and the asked-for room beyond the values unless the axis starts at zero.
TEST_P(PlotAxisRange, RoundTicksAroundEveryValue)
{
    const RangeCase& c = GetParam();
    const PlotAxis axis = PlotAxis::spanning(c.minimum, c.maximum, c.headroom);
    EXPECT_TRUE(isRoundStep(axis.step)) << axis.step;
    EXPECT_LT(axis.low, axis.high);
    const std::vector<double> ticks = axis.ticks();
    EXPECT_GE(ticks.size(), 4u);
    EXPECT_LE(ticks.size(), 8u);
    EXPECT_DOUBLE_EQ(ticks.front(), axis.low);
    EXPECT_NEAR(ticks.back(), axis.high, 1e-9 * axis.step);
    for (const double tick : ticks) {
        const double multiple = tick / axis.step;
        EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << tick;
    }
    const double low = std::min(c.minimum, c.maximum);
    const double high = std::max(c.minimum, c.maximum);
    const double room = (high - low) * c.headroom;
    EXPECT_LE(axis.low, low - (low >= 0 && low - room < 0 ? 0.0 : room) + 1e-9 * axis.step);
    EXPECT_GE(axis.high, high + (high <= 0 && high + room > 0 ? 0.0 : room) - 1e-9 * axis.step);
    // No more than one step wasted at either end.
    EXPECT_LT(low - axis.low, axis.step + room + 1e-9) << axis.low;
    EXPECT_LT(axis.high - high, axis.step + room + 1e-9) << axis.high;
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlotAxisRange,
    ::testing::Values(RangeCase{"ThicknessFromZero", 0, 200, 0}, RangeCase{"Temperatures", 20, 95, 0.05},
                      RangeCase{"CostsInThousands", 1100, 5400, 0.05}, RangeCase{"BelowZero", -40, -10, 0.05},
                      RangeCase{"AcrossZero", -12.5, 37.2, 0.05}, RangeCase{"Reversed", 95, 20, 0.05},
                      RangeCase{"SmallFractions", 0.0012, 0.0047, 0.05},
                      RangeCase{"NarrowFarFromZero", 1000.1, 1000.4, 0}, RangeCase{"Huge", -1e12, 3e12, 0},
                      RangeCase{"ValueOnAStep", 10, 100, 0}, RangeCase{"JustOverAStep", 0, 100.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Scales a person would draw by hand for the same values.
struct ExpectedCase
{
    const char* name;
    double minimum;
    double maximum;
    double headroom;
    double low;
    double high;
    double step;
};

void PrintTo(const ExpectedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotAxisExpected : public ::testing::TestWithParam<ExpectedCase>
{
};

TEST_P(PlotAxisExpected, IsTheHandDrawnScale)
{
    const ExpectedCase& c = GetParam();
    const PlotAxis axis = PlotAxis::spanning(c.minimum, c.maximum, c.headroom);
    EXPECT_DOUBLE_EQ(axis.low, c.low);
    EXPECT_DOUBLE_EQ(axis.high, c.high);
    EXPECT_DOUBLE_EQ(axis.step, c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlotAxisExpected,
    ::testing::Values(
        // 0, 50, ..., 200: the values end on a tick, and 0 to 300 by 100 would leave a third empty.
        ExpectedCase{"ThicknessFromZero", 0, 200, 0, 0, 200, 50},
        // 20 to 95 with a little room: 0 to 100 by 20.
        ExpectedCase{"Temperatures", 20, 95, 0.05, 0, 100, 20},
        // The room below a thickness of 5 mm would reach below zero; the axis starts at zero.
        ExpectedCase{"StartsAtZero", 5, 200, 0.05, 0, 250, 50},
        // One value: a tenth of it either side. 0.27 / 0.01 is a hair below 27 in binary and must
        // not add a tick at 0.26.
        ExpectedCase{"OneValue", 0.3, 0.3, 0, 0.27, 0.33, 0.01},
        // Thicknesses in inches: 50 mm = 1.9685 in by half inches, 200 mm = 7.874 in by two.
        ExpectedCase{"FiftyMillimetresInInches", 0, 1.9685, 0, 0, 2, 0.5},
        ExpectedCase{"TwoHundredMillimetresInInches", 0, 7.874, 0, 0, 8, 2},
        // Zero alone: -1 to 1.
        ExpectedCase{"Zero", 0, 0, 0, -1, 1, 0.5},
        // Nothing to scale: 0 to 1.
        ExpectedCase{"NotANumber", NaN, 5, 0, 0, 1, 0.2}, ExpectedCase{"Infinite", 0, Inf, 0.05, 0, 1, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

struct TickTextCase
{
    const char* name;
    PlotAxis axis;
    double value;
    const char* text;
};

void PrintTo(const TickTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotAxisTickText : public ::testing::TestWithParam<TickTextCase>
{
};

TEST_P(PlotAxisTickText, AsManyDecimalsAsTheStep)
{
    const TickTextCase& c = GetParam();
    EXPECT_EQ(c.axis.tickText(c.value), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Values, PlotAxisTickText,
                         ::testing::Values(TickTextCase{"Whole", {0, 200, 50}, 150, "150"},
                                           TickTextCase{"Tenths", {-1, 1, 0.5}, -0.5, "-0.5"},
                                           TickTextCase{"ZeroWithTenths", {-1, 1, 0.5}, 0, "0.0"},
                                           TickTextCase{"NegativeZero", {-1, 1, 0.5}, -0.0, "0.0"},
                                           TickTextCase{"NearlyZero", {-1, 1, 0.5}, -1e-17, "0.0"},
                                           TickTextCase{"SumOfTenths", {0, 1, 0.1}, 0.1 + 0.2, "0.3"},
                                           TickTextCase{"Hundredths", {0, 0.2, 0.05}, 0.15, "0.15"},
                                           TickTextCase{"Thousands", {0, 6000, 1000}, 5000, "5000"},
                                           TickTextCase{"TinyStep", {0.001, 0.005, 0.001}, 0.003, "0.003"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotAxisTickTextSeparator, IsTheSystemDecimalSeparator)
{
    const NumberSeparators before = systemSeparators();
    setSystemSeparators({u',', u' '});
    const QString text = PlotAxis{0, 2, 0.5}.tickText(1.5);
    setSystemSeparators(before);
    EXPECT_EQ(text, QStringLiteral("1,5"));
}

} // namespace
} // namespace tervo
