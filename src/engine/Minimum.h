#pragma once

#include <cmath>

namespace tervo {

// Where f is lowest between lo and hi, for an f with a single minimum there: Brent's method, which
// steps to the vertex of the parabola through the three best points so far and falls back to a
// golden-section step wherever the parabola is not to be trusted. The ends themselves are never
// evaluated. Stops when the minimum is known to within tolerance.
template <typename Function> double minimumOf(const Function& f, double lo, double hi, double tolerance)
{
    constexpr double Golden = 0.3819660112501051; // (3 - sqrt 5) / 2
    // Each step moves by at least a quarter of the tolerance, so that the bracket closes.
    const double least = tolerance * 0.25;
    double best = lo + Golden * (hi - lo); // the lowest point so far
    double second = best;                  // the next lowest
    double third = best;                   // the one before that
    double fBest = f(best);
    double fSecond = fBest;
    double fThird = fBest;
    double step = 0.0;
    double stepBefore = 0.0; // the step before the last, which a parabolic step must halve
    for (int pass = 0; pass < 200; ++pass) {
        const double middle = (lo + hi) * 0.5;
        if (hi - lo <= tolerance)
            break;
        bool golden = true;
        if (std::abs(stepBefore) > least) {
            // The vertex of the parabola through best, second and third, as best + p / q.
            const double r = (best - second) * (fBest - fThird);
            double q = (best - third) * (fBest - fSecond);
            double p = (best - third) * q - (best - second) * r;
            q = 2 * (q - r);
            if (q > 0.0)
                p = -p;
            q = std::abs(q);
            if (std::abs(p) < std::abs(0.5 * q * stepBefore) && p > q * (lo - best) && p < q * (hi - best)) {
                stepBefore = step;
                step = p / q;
                golden = false;
                // Not closer to an end than the least step.
                const double trial = best + step;
                if (trial - lo < 2 * least || hi - trial < 2 * least)
                    step = best < middle ? least : -least;
            }
        }
        if (golden) {
            stepBefore = best < middle ? hi - best : lo - best;
            step = Golden * stepBefore;
        }
        const double x = std::abs(step) >= least ? best + step : best + (step > 0.0 ? least : -least);
        const double fx = f(x);
        if (fx <= fBest) {
            (x < best ? hi : lo) = best;
            third = second;
            fThird = fSecond;
            second = best;
            fSecond = fBest;
            best = x;
            fBest = fx;
        } else {
            (x < best ? lo : hi) = x;
            if (fx <= fSecond || second == best) {
                third = second;
                fThird = fSecond;
                second = x;
                fSecond = fx;
            } else if (fx <= fThird || third == best || third == second) {
                third = x;
                fThird = fx;
            }
        }
    }
    return best;
}

} // namespace tervo
