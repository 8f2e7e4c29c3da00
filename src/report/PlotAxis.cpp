#include "report/PlotAxis.h"

#include "util/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tervo {

namespace {

constexpr int FewestTicks = 4;
constexpr int MostTicks = 8;
constexpr double TickCharge = 0.02;
// Values beyond this are no physical quantity of a diagram; keeping them below it keeps the range's
// arithmetic finite.
constexpr double LargestValue = 1e300;
// A range narrower than this is drawn as if its values were equal; far narrower ones would take the
// steps into the denormal numbers.
constexpr double SmallestRange = 1e-100;
// How far a quotient may miss a whole number and still count as one: the steps are not exact in
// binary, and 0.3 / 0.1 must give 3 ticks' worth and not 4.
constexpr double WholeTolerance = 1e-9;

// The patterns of formatNumber with no to fifteen decimals; the formatting caches by the pattern's
// address, so they are literals.
constexpr std::array<const char*, 16> DecimalPatterns = {
    "#0",
    "#0.0",
    "#0.00",
    "#0.000",
    "#0.0000",
    "#0.00000",
    "#0.000000",
    "#0.0000000",
    "#0.00000000",
    "#0.000000000",
    "#0.0000000000",
    "#0.00000000000",
    "#0.000000000000",
    "#0.0000000000000",
    "#0.00000000000000",
    "#0.000000000000000",
};

double wholeBelow(double value)
{
    return std::floor(value + WholeTolerance);
}

double wholeAbove(double value)
{
    return std::ceil(value - WholeTolerance);
}

} // namespace

PlotAxis PlotAxis::spanning(double minimum, double maximum, double headroom)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return {0.0, 1.0, 0.2};
    double low = std::clamp(std::min(minimum, maximum), -LargestValue, LargestValue);
    double high = std::clamp(std::max(minimum, maximum), -LargestValue, LargestValue);
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (high - low <= std::max(1e-12 * magnitude, SmallestRange)) {
        const double around = magnitude > SmallestRange ? magnitude * 0.1 : 1.0;
        low -= around;
        high += around;
    }
    const double room = (high - low) * headroom;
    // A quantity that starts at zero (a thickness, a distance from the wall) keeps its axis starting
    // there: a tick at minus a few millimetres would only puzzle the reader.
    const double paddedLow = low >= 0.0 && low - room < 0.0 ? 0.0 : low - room;
    const double paddedHigh = high <= 0.0 && high + room > 0.0 ? 0.0 : high + room;

    // Of the 1-2-5 steps that give 4 to 8 ticks, the one whose ticks waste the least of the axis on
    // nothing, with a small charge for each tick so that a near tie goes to the calmer axis. The
    // largest step with four ticks alone would put 0 to 200 on an axis up to 300.
    const double span = paddedHigh - paddedLow;
    const int largest = static_cast<int>(std::floor(std::log10(span))) + 1;
    PlotAxis best{0.0, 1.0, 0.2};
    double bestScore = -std::numeric_limits<double>::infinity();
    // Three decades below the range the ticks are far more than eight.
    for (int exponent = largest; exponent > largest - 4; --exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double mantissa : {5.0, 2.0, 1.0}) {
            const double step = mantissa * power;
            const double first = wholeBelow(paddedLow / step);
            const double last = wholeAbove(paddedHigh / step);
            const double ticks = last - first + 1;
            if (ticks < FewestTicks || ticks > MostTicks)
                continue;
            const double score = span / ((last - first) * step) - TickCharge * ticks;
            if (score > bestScore) {
                bestScore = score;
                best = {first * step, last * step, step};
            }
        }
    }
    return best;
}

std::vector<double> PlotAxis::ticks() const
{
    std::vector<double> result;
    const double first = std::round(low / step);
    const double count = std::round((high - low) / step);
    for (double i = 0; i <= count; ++i)
        result.push_back((first + i) * step);
    return result;
}

QString PlotAxis::tickText(double value) const
{
    const int decimals = std::clamp(-static_cast<int>(wholeBelow(std::log10(step))), 0,
                                    static_cast<int>(DecimalPatterns.size()) - 1);
    return formatNumber(DecimalPatterns[static_cast<std::size_t>(decimals)], value);
}

} // namespace tervo
