/*
 * Converts the flow to SI units and a mass flow, then gives the medium's temperature change along
 * a pipe and the heat flow it stands for. The same massFlow value feeds both temperatureChange and
 * temperatureDropHeatFlow. Each result takes its sign from whether the medium is warmer than the
 * air.
 */
#include "engine/TemperatureDrop.h"

#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <cmath>

namespace tervo {

namespace {

bool cools(const TemperatureDropInputs& in)
{
    return in.mediumTemp > in.ambientTemp;
}

// The change along the pipe as the exponential gives it, with the sign of medium minus ambient.
double rawChange(const TemperatureDropInputs& in, double transmittance, double massFlow)
{
    return (1.0 - fp::exp(-fp::div(fp::div(transmittance, massFlow), in.heatCapacity) * in.length)) *
           (in.mediumTemp - in.ambientTemp);
}

} // namespace

double siFlow(double flow, FlowUnit unit)
{
    // 0.12 * 2.54 = 0.3048, the metres in a foot.
    if (unit == FlowUnit::FeetPerSecond)
        return flow * 0.12 * 2.54;
    if (unit == FlowUnit::GallonsPerMinute)
        return flow * 0.0630901964;
    return flow;
}

bool isVelocity(FlowUnit unit)
{
    return unit == FlowUnit::MetresPerSecond || unit == FlowUnit::FeetPerSecond;
}

bool acceptsTemperatureDrop(const TemperatureDropInputs& in)
{
    return within(in.ambientTemp, -200, 300) && within(in.mediumTemp, -200, 300) && in.diameter >= 0.001 &&
           in.length >= 0.001 && within(in.surfaceCoeff, 1, 50) && within(in.density, 0.001, 22580) &&
           within(in.heatCapacity, 1, 25000) && within(in.flow, 0.001, 1000) && in.thickness >= 0;
}

double massFlow(const TemperatureDropInputs& in, FlowUnit unit)
{
    // A velocity gives pi r² v rho. A flow in l/s times 0.001 gives m³/s, then times rho.
    return fp::checked(isVelocity(unit)
                           ? (in.diameter * 0.5 * Pi) * (in.diameter * 0.5) * in.flow * in.density
                           : 0.001 * in.flow * in.density);
}

double temperatureChange(const TemperatureDropInputs& in, double transmittance, double massFlow)
{
    const double change = rawChange(in, transmittance, massFlow);
    // The exponential's own sign is discarded, so cooling gives a positive change and warming a
    // negative one.
    return cools(in) ? std::fabs(change) : -std::fabs(change);
}

double temperatureDropHeatFlow(const TemperatureDropInputs& in, double massFlow, double change)
{
    const double q = massFlow * in.heatCapacity * change;
    return cools(in) ? -std::fabs(q) : std::fabs(q);
}

} // namespace tervo
