#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"

namespace tervo::calculation {

// Where the kinds that take h as given (the surface temperature, the temperature drop, freezing) get the
// h of a bare surface: unless h came from the surface coefficient dialog, a surface without insulation
// gets the h the dialog's defaults give it (defaultSurfaceCoefficient), because the h typed for an
// insulated surface's cladding does not fit bare steel.
struct GivenSurfaceCoefficient
{
    bool pipe = true;
    double ambientTemp = 0.0;  // degC
    double mediumTemp = 0.0;   // degC
    double pipeDiameter = 0.0; // m, pipes only
    double thickness = 0.0;    // m: exactly 0 for a bare surface
    double surfaceCoeff = 0.0; // W/m2K as given
    bool fromDialog = false;
    double steelEmissivity = 0.93;
    bool reportSurfaceTemp = false;
    double heldSurfaceCoeff = 9.0; // the h the program holds, kept when no default one can be computed
};

struct SurfaceCoefficientUsed
{
    double h = 0.0;         // W/m2K: the one to compute with
    bool automatic = false; // the default h was sought (a bare surface, h not from the dialog)
    bool computed = false;  // ... and found; otherwise h is the held one
    bool accepted = false;  // ... and the description passed the dialog's checks
};

// Adds the notices of the default h (the surface temperature it was settled at, or that it could not be
// computed) to notices.
SurfaceCoefficientUsed surfaceCoefficientUsed(const GivenSurfaceCoefficient& in, const ConductivityLaw& law,
                                              Notices& notices);

} // namespace tervo::calculation
