#pragma once

#include <algorithm>
#include <cmath>

namespace tervo {

// The root of f between lo and hi, where f rises from fLo = f(lo) <= 0 to fHi = f(hi) > 0: regula falsi
// of the Illinois kind (it halves the value kept at a side that stays put, so both sides close in),
// with a bisection step wherever the secant leaves the bracket. Stops when the bracket is within
// relativeTolerance of its larger end.
template <typename Function>
double risingRoot(const Function& f, double lo, double hi, double fLo, double fHi, double relativeTolerance)
{
    int side = 0;
    for (int pass = 0; pass < 200 && hi - lo > relativeTolerance * std::max(std::abs(lo), std::abs(hi));
         ++pass) {
        double x = hi - fHi * (hi - lo) / (fHi - fLo);
        if (!(x > lo && x < hi))
            x = lo + (hi - lo) * 0.5;
        const double fx = f(x);
        if (fx == 0.0)
            return x;
        if (fx > 0.0) {
            hi = x;
            fHi = fx;
            if (side == 1)
                fLo *= 0.5;
            side = 1;
        } else {
            lo = x;
            fLo = fx;
            if (side == -1)
                fHi *= 0.5;
            side = -1;
        }
    }
    return lo + (hi - lo) * 0.5;
}

} // namespace tervo
