/*
 * Works out how long the standing medium in an insulated pipe takes to freeze, for one thickness
 * or for a table of thicknesses. freezing() checks the material, then lets the engine's
 * acceptsFreezing judge the ranges, then checks the thickness. It then settles the surface
 * coefficient h and passes the mean conductivity and the pipe's transmittance to freezeTime.
 * freezingTable() runs the same engine for each thickness with h as given, without the material or
 * thickness checks. Both copy the input through engineInputs, and freezingRangeRefusal is asked
 * which field to name only after the engine has refused.
 */
#include "calculation/FreezingCalculation.h"

#include "calculation/BareSurfaceCoefficient.h"
#include "calculation/RangeCheck.h"
#include "engine/HeatLoss.h"

namespace tervo::calculation {

namespace {

// surfaceCoeff here is the h as typed; freezing() later replaces it with the h it settles on.
FreezingInputs engineInputs(const FreezingInput& in)
{
    FreezingInputs engine;
    engine.ambientTemp = in.ambientTemp;
    engine.mediumTemp = in.mediumTemp;
    engine.density = in.density;
    engine.heatCapacity = in.heatCapacity;
    engine.freezingTemp = in.freezingTemp;
    engine.latentHeat = in.latentHeat;
    engine.ice = in.iceShare;
    engine.diameter = in.pipeDiameter;
    engine.surfaceCoeff = in.surfaceCoeff;
    return engine;
}

// Which input freezing's ranges refuse, in the order they are checked.
Refusal freezingRangeRefusal(const FreezingInput& in)
{
    // The entries keep the order in which fields are checked, so it is also the order a user is
    // told of; 1e300 leaves the diameter without an upper bound.
    return rangeRefusal({{Field::AmbientTemp, in.ambientTemp, -200.0, 300.0},
                         {Field::MediumTemp, in.mediumTemp, -200.0, 300.0},
                         {Field::FreezingTemp, in.freezingTemp, -200.0, 300.0},
                         {Field::PipeDiameter, in.pipeDiameter, 0.001, 1e300},
                         {Field::SurfaceCoeff, in.surfaceCoeff, 1.0, 50.0},
                         {Field::MediumDensity, in.density, 0.001, 22580.0},
                         {Field::HeatCapacity, in.heatCapacity, 1.0, 25000.0},
                         {Field::LatentHeat, in.latentHeat, 0.0, 10000000.0},
                         {Field::IceShare, in.iceShare, 0.0, 1.0}});
}

} // namespace

Outcome<FreezingResult> freezing(const FreezingInput& in)
{
    Outcome<FreezingResult> outcome;
    // The material checks come first, so a missing or too hot material is refused before any range
    // is looked at.
    if (!checkMaterialChosen(in.material, outcome) ||
        !checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    FreezingInputs engine = engineInputs(in);
    // The engine alone decides acceptance; freezingRangeRefusal only names the field once it has
    // refused.
    if (!acceptsFreezing(engine)) {
        outcome.refuse(freezingRangeRefusal(in));
        return outcome;
    }
    // Thickness is not an engine input, so a negative one is refused here on its own; 0 stays
    // allowed as a bare pipe.
    if (in.thickness < 0) {
        outcome.refuse({RefusalCode::InputsOutOfRange, Field::InsulationThickness, in.thickness, 0.0, 1e300});
        return outcome;
    }

    FreezingResult& r = outcome.result;
    // surfaceCoefficientUsed settles the h to compute with and may add notices; its flags are
    // copied into the result.
    const SurfaceCoefficientUsed h = surfaceCoefficientUsed(
        {true, in.ambientTemp, in.mediumTemp, in.pipeDiameter, in.thickness, in.surfaceCoeff,
         in.surfaceCoeffFromDialog, in.steelEmissivity, in.reportSurfaceTemp, in.heldSurfaceCoeff},
        in.material.law, outcome.notices);
    // The engine's h is overwritten so that freezeTime works with the same settled h as the
    // transmittance, not the typed one.
    engine.surfaceCoeff = h.h;
    r.surfaceCoeff = h.h;
    r.surfaceCoeffAutomatic = h.automatic;
    r.surfaceCoeffComputed = h.computed;
    r.conductivity = meanConductivity(in.material, in.ambientTemp, in.mediumTemp);
    r.transmittance = pipeTransmittance(in.pipeDiameter, in.thickness, r.conductivity, h.h);
    const FreezeTime time = freezeTime(engine, r.transmittance);
    r.state = time.outcome;
    // For Never, Frozen or Undetermined the time carries no answer, so hours is left at 0.
    r.hours = time.outcome == FreezingState::Freezes ? time.hours : 0.0;

    // 0.115 m is 115 mm; at or above it a notice recommends slabs, and the result is unchanged.
    if (in.pipeDiameter >= 0.115)
        outcome.notices.add({NoticeCode::RecommendSlabs, in.pipeDiameter});
    return outcome;
}

Outcome<FreezingTable> freezingTable(const FreezingInput& in, std::span<const double> thicknesses)
{
    Outcome<FreezingTable> outcome;
    // Unlike freezing(), neither the material nor the thickness is checked, and the engine keeps
    // in.surfaceCoeff.
    const FreezingInputs engine = engineInputs(in);
    if (!acceptsFreezing(engine)) {
        outcome.refuse(freezingRangeRefusal(in));
        return outcome;
    }
    FreezingTable& table = outcome.result;
    table.hours.reserve(thicknesses.size());
    // Conductivity depends only on ambient and medium, so it is worked out once for every
    // thickness.
    const double conductivity = meanConductivity(in.material, in.ambientTemp, in.mediumTemp);
    for (const double thickness : thicknesses) {
        const double k = pipeTransmittance(in.pipeDiameter, thickness, conductivity, in.surfaceCoeff);
        const FreezeTime time = freezeTime(engine, k);
        // Each pass overwrites state. On an empty span it stays Undetermined and hours stays
        // empty.
        table.state = time.outcome;
        table.hours.push_back(time.outcome == FreezingState::Freezes ? time.hours : 0.0);
    }
    return outcome;
}

} // namespace tervo::calculation
