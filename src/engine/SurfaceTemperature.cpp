/*
 * Computes the outer surface temperature of an insulated pipe or flat surface for a given h in a
 * single step. The layer's conductance is taken between the medium and ambient temperatures, not
 * the surface temperature, and surfaceTemperature then combines it with h.
 */
#include "engine/SurfaceTemperature.h"

#include "engine/Ranges.h"

namespace tervo {

bool acceptsPipeSurfaceTemperature(const SurfaceTemperatureInputs& in)
{
    // A pipe must pass every flat-surface check, and its bore must also be at least 1 mm.
    return acceptsSheetSurfaceTemperature(in) && in.diameter >= 0.001;
}

bool acceptsSheetSurfaceTemperature(const SurfaceTemperatureInputs& in)
{
    return within(in.ambientTemp, -200, 300) && within(in.mediumTemp, -200, 300) &&
           within(in.surfaceCoeff, 1, 50) && in.thickness >= 0;
}

double pipeSurfaceTemperature(const SurfaceTemperatureInputs& in, const ConductivityLaw& law)
{
    // The insulation adds to both sides: a 0.1 m pipe under 0.05 m of insulation gives 0.2 m.
    const double outer = in.diameter + 2 * in.thickness;
    const double conductance =
        layerConductance(in.mediumTemp, in.ambientTemp, in.diameter, outer, law, Geometry::Pipe);
    return surfaceTemperature(in.mediumTemp, in.ambientTemp, conductance, in.surfaceCoeff, outer,
                              Geometry::Pipe);
}

double sheetSurfaceTemperature(const SurfaceTemperatureInputs& in, const ConductivityLaw& law)
{
    const double conductance =
        layerConductance(in.mediumTemp, in.ambientTemp, in.thickness, 0, law, Geometry::Flat);
    return surfaceTemperature(in.mediumTemp, in.ambientTemp, conductance, in.surfaceCoeff, 0, Geometry::Flat);
}

} // namespace tervo
