#pragma once

namespace tervo {

// The program computes with these values of pi and 2 pi, as the published examples of its formulas do.
inline constexpr double Pi = 3.14159;
inline constexpr double TwoPi = 6.28318;

// Whether x lies in [low, high]; false for NaN.
constexpr bool within(double x, double low, double high)
{
    return x >= low && x <= high;
}

} // namespace tervo
