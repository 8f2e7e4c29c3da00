/*
 * Computes how much a medium flowing through an insulated pipe warms or cools over its length,
 * with its mass flow and heat flow. The flow unit is checked between the material's choice and its
 * limits, so a missing unit refuses before any too-cold notice is added. The flow is turned into
 * SI once by siFlow, and that value feeds both the range refusal and the engine. h is then chosen
 * by surfaceCoefficientUsed. The transmittance, mass flow, temperature change and heat flow
 * follow, each built from the ones before it.
 */
#include "calculation/TemperatureDropCalculation.h"

#include "calculation/BareSurfaceCoefficient.h"
#include "calculation/RangeCheck.h"
#include "engine/HeatLoss.h"

namespace tervo::calculation {

Outcome<TemperatureDropResult> temperatureDrop(const TemperatureDropInput& in)
{
    Outcome<TemperatureDropResult> outcome;
    if (!checkMaterialChosen(in.material, outcome))
        return outcome;
    if (!in.flowUnit) {
        outcome.refuse({RefusalCode::NoFlowUnit});
        return outcome;
    }
    if (!checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    const FlowUnit unit = *in.flowUnit;
    TemperatureDropInputs engine;
    engine.ambientTemp = in.ambientTemp;
    engine.mediumTemp = in.mediumTemp;
    engine.density = in.density;
    engine.heatCapacity = in.heatCapacity;
    engine.flow = siFlow(in.flow, unit);
    engine.diameter = in.pipeDiameter;
    engine.thickness = in.thickness;
    engine.length = in.length;
    engine.surfaceCoeff = in.surfaceCoeff;
    if (!acceptsTemperatureDrop(engine)) {
        // The flow's range holds in m/s or l/s, whichever unit it was given in.
        outcome.refuse(rangeRefusal({{Field::AmbientTemp, in.ambientTemp, -200.0, 300.0},
                                     {Field::MediumTemp, in.mediumTemp, -200.0, 300.0},
                                     {Field::PipeDiameter, in.pipeDiameter, 0.001, 1e300},
                                     {Field::PipeLength, in.length, 0.001, 1e300},
                                     {Field::SurfaceCoeff, in.surfaceCoeff, 1.0, 50.0},
                                     {Field::MediumDensity, in.density, 0.001, 22580.0},
                                     {Field::HeatCapacity, in.heatCapacity, 1.0, 25000.0},
                                     {Field::FlowRate, engine.flow, 0.001, 1000.0},
                                     {Field::InsulationThickness, in.thickness, 0.0, 1e300}}));
        return outcome;
    }

    TemperatureDropResult& r = outcome.result;
    // The pipe flag is always true here, as this calculation takes only pipes.
    const SurfaceCoefficientUsed h = surfaceCoefficientUsed(
        {true, in.ambientTemp, in.mediumTemp, in.pipeDiameter, in.thickness, in.surfaceCoeff,
         in.surfaceCoeffFromDialog, in.steelEmissivity, in.reportSurfaceTemp, in.heldSurfaceCoeff},
        in.material.law, outcome.notices);
    engine.surfaceCoeff = h.h;
    r.surfaceCoeff = h.h;
    r.surfaceCoeffAutomatic = h.automatic;
    r.surfaceCoeffComputed = h.computed;
    r.bare = in.thickness == 0.0;
    r.conductivity = meanConductivity(in.material, in.ambientTemp, in.mediumTemp);
    // Uses the h chosen above, since engine.surfaceCoeff was overwritten from in.surfaceCoeff a
    // few lines earlier, with the conductivity at the mean temperature.
    r.transmittance =
        pipeTransmittance(engine.diameter, engine.thickness, r.conductivity, engine.surfaceCoeff);
    r.massFlow = massFlow(engine, unit);
    // The order matters: the temperature change needs the transmittance and the mass flow, and the
    // heat flow needs the temperature change.
    r.temperatureChange = temperatureChange(engine, r.transmittance, r.massFlow);
    r.heatFlow = temperatureDropHeatFlow(engine, r.massFlow, r.temperatureChange);

    // Told for every pipe of 115 mm or more, as in the surface temperature calculation.
    if (in.pipeDiameter >= 0.115)
        outcome.notices.add({NoticeCode::RecommendSlabs, in.pipeDiameter});
    return outcome;
}

} // namespace tervo::calculation
