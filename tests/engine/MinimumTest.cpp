#include "engine/Minimum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tervo;

namespace {

// Functions with one minimum whose place is known: smooth, with a kink, flat-bottomed, and rising or
// falling all the way, where the minimum is the end itself (which is never evaluated, so the result
// lies within the tolerance of it).
TEST(MinimumTest, FindsTheMinimumToWithinTheTolerance)
{
    struct Case
    {
        const char* name;
        std::function<double(double)> f;
        double lo, hi, expected;
    };
    const Case cases[] = {
        {"parabola", [](double x) { return (x - 0.3) * (x - 0.3); }, 0.0, 1.0, 0.3},
        {"kink", [](double x) { return std::abs(x - 0.7123); }, 0.0, 1.0, 0.7123},
        {"quartic", [](double x) { return std::pow(x - 0.05, 4); }, 0.01, 0.3, 0.05},
        {"cost-like", [](double x) { return 1.0 / x + 40 * x; }, 0.01, 0.5, std::sqrt(1.0 / 40)},
        {"rising", [](double x) { return std::exp(x); }, 0.01, 0.3, 0.01},
        {"falling", [](double x) { return -x; }, 0.01, 0.3, 0.3},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const double x = minimumOf(
            [&](double t) {
                ++calls;
                EXPECT_GT(t, c.lo) << c.name;
                EXPECT_LT(t, c.hi) << c.name;
                return c.f(t);
            },
            c.lo, c.hi, 1e-5);
        EXPECT_NEAR(x, c.expected, 1e-5) << c.name;
        EXPECT_LT(calls, 100) << c.name;
    }
}

} // namespace
