/*
 * Range checks for pipe and sheet heat-loss inputs, with the transmittances, heat flow, reduction
 * against the bare surface and hourly cost. A transmittance goes into heatFlow, and that flow,
 * with the bare one, gives the reduction and the cost.
 */
#include "engine/HeatLoss.h"

#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <cmath>

namespace tervo {

bool acceptsPipeHeatLoss(const PipeHeatLossInputs& in)
{
    return within(in.ambientTemp, -200, 300) && within(in.mediumTemp, -200, 300) && in.diameter >= 0.001 &&
           in.length >= 0.001 && within(in.surfaceCoeff, 1, 50) && within(in.costPerKwh, 0, 1000000) &&
           in.thickness >= 0;
}

bool acceptsSheetHeatLoss(const SheetHeatLossInputs& in)
{
    return within(in.ambientTemp, -200, 300) && within(in.mediumTemp, -200, 300) &&
           within(in.surfaceCoeff, 1, 50) && within(in.costPerKwh, 0, 1000000) && in.area >= 0.01 &&
           in.thickness >= 0;
}

double pipeTransmittance(double diameter, double thickness, double conductivity, double h)
{
    const double outer = diameter + 2.0 * thickness;
    // The layer resistance ln(Do/D)/(2 pi lambda) in series with the surface 1/(pi Do h); at
    // thickness 0 the log term vanishes, leaving the bare pipe's h pi D.
    return fp::div(1.0, fp::div(fp::ln(fp::div(outer, diameter)), TwoPi * conductivity) +
                            fp::div(1.0, outer * h * Pi));
}

double sheetTransmittance(double thickness, double conductivity, double h)
{
    return fp::div(1.0, fp::div(thickness, conductivity) + fp::div(1.0, h));
}

double barePipeTransmittance(double diameter, double h)
{
    return h * Pi * diameter;
}

double heatFlow(double transmittance, double lengthOrArea, double ambientTemp, double mediumTemp)
{
    return fp::checked(transmittance * lengthOrArea * (ambientTemp - mediumTemp));
}

double heatLossReduction(double heatFlow, double bareHeatFlow)
{
    // A flow of -20 W against a bare -100 W gives 80 %.
    return (1.0 - fp::div(heatFlow, bareHeatFlow)) * 100.0;
}

double costPerHour(double heatFlow, double costPerKwh)
{
    // The absolute value makes the cost positive either way heat flows; 0.001 turns W into kW.
    return fp::checked(std::fabs(-heatFlow * costPerKwh * 0.001));
}

} // namespace tervo
