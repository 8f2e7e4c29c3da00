/*
 * Checks freezing inputs and sorts how air, medium and freezing point lie. Only with the air below
 * the freezing point and the medium above it is a time worked out: cooling to the freezing point,
 * then removing the latent heat of the allowed ice share. Any pair of equal temperatures matches
 * no branch and leaves the outcome Undetermined.
 */
#include "engine/Freezing.h"

#include "engine/Ranges.h"
#include "util/FloatMath.h"

namespace tervo {

bool acceptsFreezing(const FreezingInputs& in)
{
    return within(in.ambientTemp, -200, 300) && within(in.mediumTemp, -200, 300) &&
           within(in.freezingTemp, -200, 300) && in.diameter >= 0.001 && within(in.surfaceCoeff, 1, 50) &&
           within(in.density, 0.001, 22580) && within(in.heatCapacity, 1, 25000) &&
           within(in.latentHeat, 0, 10000000) && within(in.ice, 0, 1);
}

FreezeTime freezeTime(const FreezingInputs& in, double transmittance)
{
    using Outcome = FreezeTime::Outcome;
    const double a = in.ambientTemp;
    const double m = in.mediumTemp;
    const double f = in.freezingTemp;
    FreezeTime time;
    // Strict comparisons keep equal temperatures out of every branch.
    if (f < m && m < a) {
        time.outcome = Outcome::Never;
    } else if (m < f && f <= a) {
        time.outcome = Outcome::Frozen;
    } else if (f <= a && a < m) {
        time.outcome = Outcome::Never;
    } else if (a < m && m < f) {
        time.outcome = Outcome::Frozen;
    } else if (m < a && a < f) {
        time.outcome = Outcome::Frozen;
    } else if (a < f && f < m) {
        // This is the mass per metre, pi D^2/4 times the density; D = 0.1 m of water at 1000 kg/m3
        // gives about 7.85 kg/m.
        const double mass = (0.5 * in.diameter * Pi) * (0.5 * in.diameter) * in.density;
        const double massPerTransmittance = fp::div(mass, transmittance);
        // Newtonian cooling from m down to f; the log is positive because m - a > f - a > 0 here.
        const double cooling = fp::ln(fp::div(m - a, f - a)) * (massPerTransmittance * in.heatCapacity);
        const double freezing = fp::div(massPerTransmittance * in.latentHeat * in.ice, f - a);
        time.outcome = Outcome::Freezes;
        time.hours = (cooling + freezing) / 3600.0;
    }
    return time;
}

} // namespace tervo
