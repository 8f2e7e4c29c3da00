/*
 * Computes the outer-surface temperature of an insulated pipe or flat surface. It runs in this
 * order: the material checks, the range checks, the choice of h, then the engine. The range checks
 * look at h as it was given; surfaceCoefficientUsed then picks the h the engine actually computes
 * with and reported back in the result.
 */
#include "calculation/SurfaceTemperatureCalculation.h"

#include "calculation/BareSurfaceCoefficient.h"
#include "calculation/RangeCheck.h"
#include "engine/SurfaceTemperature.h"

namespace tervo::calculation {

Outcome<SurfaceTemperatureResult> surfaceTemperature(const SurfaceTemperatureInput& in)
{
    Outcome<SurfaceTemperatureResult> outcome;
    if (!checkMaterialChosen(in.material, outcome) ||
        !checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    // A flat surface is passed diameter 0, which the last range rule below checks against a low of
    // 0 rather than 1 mm.
    SurfaceTemperatureInputs engine{in.ambientTemp, in.mediumTemp, in.pipe ? in.pipeDiameter : 0.0,
                                    in.thickness, in.surfaceCoeff};
    if (in.pipe ? !acceptsPipeSurfaceTemperature(engine) : !acceptsSheetSurfaceTemperature(engine)) {
        // rangeRefusal names only the first rule that fails, in this order. When the engine
        // refuses for a reason none of these cover, the refusal names Field::Other.
        outcome.refuse(rangeRefusal({{Field::AmbientTemp, in.ambientTemp, -200.0, 300.0},
                                     {Field::MediumTemp, in.mediumTemp, -200.0, 300.0},
                                     {Field::SurfaceCoeff, in.surfaceCoeff, 1.0, 50.0},
                                     {Field::InsulationThickness, in.thickness, 0.0, 1e300},
                                     {Field::PipeDiameter, engine.diameter, in.pipe ? 0.001 : 0.0, 1e300}}));
        return outcome;
    }

    SurfaceTemperatureResult& r = outcome.result;
    // Its notices (the surface temperature, or refused inputs) land in outcome.notices before the
    // RecommendSlabs notice added last.
    const SurfaceCoefficientUsed h = surfaceCoefficientUsed(
        {in.pipe, in.ambientTemp, in.mediumTemp, in.pipeDiameter, in.thickness, in.surfaceCoeff,
         in.surfaceCoeffFromDialog, in.steelEmissivity, in.reportSurfaceTemp, in.heldSurfaceCoeff},
        in.material.law, outcome.notices);
    engine.surfaceCoeff = h.h;
    r.surfaceCoeff = h.h;
    r.surfaceCoeffAutomatic = h.automatic;
    r.surfaceCoeffComputed = h.computed;
    r.surfaceAccepted = h.accepted;
    // Only a thickness of exactly 0 counts as bare; the conductivity is still computed, and bare
    // tells the window not to show it.
    r.bare = in.thickness == 0.0;
    r.conductivity = meanConductivity(in.material, in.ambientTemp, in.mediumTemp);
    r.surfaceTemp = in.pipe ? pipeSurfaceTemperature(engine, in.material.law)
                            : sheetSurfaceTemperature(engine, in.material.law);

    // Unlike personnel protection, this is told for any pipe of 115 mm or more, bare or insulated.
    if (in.pipe && in.pipeDiameter >= 0.115)
        outcome.notices.add({NoticeCode::RecommendSlabs, in.pipeDiameter});
    return outcome;
}

} // namespace tervo::calculation
