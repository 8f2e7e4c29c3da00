/*
 * Computes the heat flow through an insulated pipe or flat surface, its cost per hour, and how
 * much it saves against the same surface bare. heatLoss() checks the material, then asks the
 * engine's pipe or sheet check whether the inputs are in range. It then settles h: a computed
 * default for a bare surface, unless the dialog gave one. Finally it computes two flows with the
 * same heatFlow, one for the bare reference and one for the insulation, and compares them as the
 * reduction.
 */
#include "calculation/HeatLossCalculation.h"

#include "calculation/SurfaceCoefficientCalculation.h"
#include "engine/HeatLoss.h"

namespace tervo::calculation {

namespace {

// Picks the engine's pipe or sheet check; the sheet one takes no diameter.
bool accepts(const HeatLossInput& in)
{
    if (in.pipe)
        return acceptsPipeHeatLoss({in.ambientTemp, in.mediumTemp, in.pipeDiameter, in.thickness,
                                    in.lengthOrArea, in.surfaceCoeff, in.costPerKwh});
    return acceptsSheetHeatLoss(
        {in.ambientTemp, in.mediumTemp, in.thickness, in.lengthOrArea, in.surfaceCoeff, in.costPerKwh});
}

// Thickness is a parameter so that the same input can describe the insulated surface or the bare
// reference at 0.
DefaultSurface defaultSurfaceOf(const HeatLossInput& in, double thickness)
{
    DefaultSurface surface;
    surface.pipe = in.pipe;
    surface.ambientTemp = in.ambientTemp;
    surface.mediumTemp = in.mediumTemp;
    surface.pipeDiameter = in.pipeDiameter;
    surface.thickness = thickness;
    surface.law = in.material.law;
    surface.steelEmissivity = in.steelEmissivity;
    surface.reportSurfaceTemp = in.reportSurfaceTemp;
    surface.heldH = in.heldSurfaceCoeff;
    return surface;
}

} // namespace

Outcome<HeatLossResult> heatLoss(const HeatLossInput& in)
{
    Outcome<HeatLossResult> outcome;
    if (!checkMaterialChosen(in.material, outcome) ||
        !checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    if (!accepts(in)) {
        // The engine's checks only answer yes or no, so this refusal names no field.
        outcome.refuse({RefusalCode::InputsOutOfRange});
        return outcome;
    }

    HeatLossResult& r = outcome.result;
    // Only an exact 0 counts as bare.
    r.bare = in.thickness == 0.0;
    r.surfaceCoeff = in.surfaceCoeff;
    // held starts as the program's h. For a bare surface it takes the computed default, so the
    // bare reference below falls back to that same h.
    double held = in.heldSurfaceCoeff;
    // An h from the dialog is taken as it stands, even for a bare surface.
    if (r.bare && !in.surfaceCoeffFromDialog) {
        const DefaultSurfaceCoefficient automatic =
            defaultSurfaceCoefficient(defaultSurfaceOf(in, in.thickness), outcome.notices);
        r.surfaceCoeff = automatic.h;
        r.surfaceCoeffComputed = automatic.computed;
        held = automatic.h;
    }

    // The saving is measured against the same surface bare, with the h the dialog's defaults give it.
    DefaultSurface bare = defaultSurfaceOf(in, 0.0);
    bare.heldH = held;
    // The reference is computed even for insulated surfaces, so the reduction always has a bare
    // flow to compare with.
    const DefaultSurfaceCoefficient bareH = defaultSurfaceCoefficient(bare, outcome.notices);
    r.bareSurfaceCoeff = bareH.h;
    r.bareSurfaceCoeffComputed = bareH.computed;
    r.bareSurfaceAccepted = bareH.accepted;
    // For a sheet the bare transmittance is h itself, in W/m2K; a pipe needs its diameter to give
    // it per metre.
    r.bareTransmittance = in.pipe ? barePipeTransmittance(in.pipeDiameter, bareH.h) : bareH.h;
    r.bareHeatFlow = heatFlow(r.bareTransmittance, in.lengthOrArea, in.ambientTemp, in.mediumTemp);

    r.conductivity = meanConductivity(in.material, in.ambientTemp, in.mediumTemp);
    r.transmittance = in.pipe
                          ? pipeTransmittance(in.pipeDiameter, in.thickness, r.conductivity, r.surfaceCoeff)
                          : sheetTransmittance(in.thickness, r.conductivity, r.surfaceCoeff);
    r.heatFlow = heatFlow(r.transmittance, in.lengthOrArea, in.ambientTemp, in.mediumTemp);
    // With equal temperatures the reduction is set to 0 rather than computed from the two flows.
    r.reduction = in.ambientTemp == in.mediumTemp ? 0.0 : heatLossReduction(r.heatFlow, r.bareHeatFlow);
    r.costPerHour = costPerHour(r.heatFlow, in.costPerKwh);
    // Equal temperatures count as not keeping heat in.
    r.keepsHeatIn = in.ambientTemp < in.mediumTemp;

    // The slabs notice is for pipes only.
    if (in.pipe && in.pipeDiameter >= 0.115)
        outcome.notices.add({NoticeCode::RecommendSlabs, in.pipeDiameter});
    return outcome;
}

} // namespace tervo::calculation
