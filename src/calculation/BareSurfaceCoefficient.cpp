/*
 * Settles the h a calculation computes with. The given h is kept unless the surface is bare and h
 * did not come from the dialog. In that case the inputs are copied into a DefaultSurface, and
 * defaultSurfaceCoefficient's h and flags are taken.
 */
#include "calculation/BareSurfaceCoefficient.h"

#include "calculation/SurfaceCoefficientCalculation.h"

namespace tervo::calculation {

SurfaceCoefficientUsed surfaceCoefficientUsed(const GivenSurfaceCoefficient& in, const ConductivityLaw& law,
                                              Notices& notices)
{
    SurfaceCoefficientUsed used;
    used.h = in.surfaceCoeff;
    // Any thickness other than exactly 0, or an h from the dialog, keeps the given h with every
    // flag false.
    if (in.fromDialog || in.thickness != 0.0)
        return used;
    DefaultSurface surface;
    surface.pipe = in.pipe;
    surface.ambientTemp = in.ambientTemp;
    surface.mediumTemp = in.mediumTemp;
    surface.pipeDiameter = in.pipeDiameter;
    surface.thickness = in.thickness;
    surface.law = law;
    surface.steelEmissivity = in.steelEmissivity;
    surface.reportSurfaceTemp = in.reportSurfaceTemp;
    // Passing the held h lets a value come back even when no default h can be computed.
    surface.heldH = in.heldSurfaceCoeff;
    const DefaultSurfaceCoefficient found = defaultSurfaceCoefficient(surface, notices);
    used.h = found.h;
    used.automatic = true;
    used.computed = found.computed;
    used.accepted = found.accepted;
    return used;
}

} // namespace tervo::calculation
