#pragma once

#include <QString>

#include <vector>

namespace tervo {

// The scale of one axis of a diagram: from low to high in steps of 1, 2 or 5 times a power of ten,
// with low and high on the steps, so that every tick is a round number a reader takes in at a glance.
struct PlotAxis
{
    double low = 0.0;
    double high = 1.0;
    double step = 0.25;

    // The scale with 4 to 8 ticks that holds every value from minimum to maximum and headroom (a
    // share of their range) to spare beyond them, so that a curve does not run along the frame; an
    // axis of values that start at zero starts at zero all the same. Equal values get a range around
    // them; NaN or infinite bounds give the range 0 to 1.
    static PlotAxis spanning(double minimum, double maximum, double headroom = 0.0);

    // The tick values from low to high, each a whole multiple of step.
    std::vector<double> ticks() const;
    // value with as many decimals as the step has, the system decimal separator and never "-0".
    QString tickText(double value) const;
    // Where value lies between low (0) and high (1).
    double fraction(double value) const { return (value - low) / (high - low); }
};

} // namespace tervo
