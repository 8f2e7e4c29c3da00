#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"

namespace tervo::calculation {

// The temperature of the outer surface of an insulated pipe or flat surface for the h given. SI units:
// degC, m, W/mK, W/m2K.
struct SurfaceTemperatureInput
{
    bool pipe = true;
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double pipeDiameter = 0.0; // m, outside of the pipe; pipes only
    double thickness = 0.0;    // m, 0 for a bare surface
    double surfaceCoeff = 0.0; // W/m2K as given
    Material material;
    // Where h comes from: the surface coefficient dialog (taken as it stands), or given, in which case a
    // bare surface gets the default one (see surfaceCoefficientUsed).
    bool surfaceCoeffFromDialog = false;
    double steelEmissivity = 0.93;
    bool reportSurfaceTemp = false;
    double heldSurfaceCoeff = 9.0; // the h the program holds, kept when no default one can be computed
};

struct SurfaceTemperatureResult
{
    bool bare = false;         // no insulation: no conductivity to show
    double conductivity = 0.0; // W/mK at the mean of ambient and medium
    double surfaceTemp = 0.0;  // degC
    double surfaceCoeff = 0.0; // W/m2K: the h computed with
    // A bare surface's default h was sought (surfaceCoeff is then the one found, or the held one when
    // surfaceCoeffComputed is false), and the surface passed the dialog's checks.
    bool surfaceCoeffAutomatic = false;
    bool surfaceCoeffComputed = false;
    bool surfaceAccepted = false;
};

// Refuses for a material not chosen or too hot, then for temperatures outside -200..300 degC, h outside
// 1..50 W/m2K, a negative thickness or a pipe under 1 mm (InputsOutOfRange). A pipe of 115 mm or more is
// told that slabs or rolls insulate it.
Outcome<SurfaceTemperatureResult> surfaceTemperature(const SurfaceTemperatureInput& in);

} // namespace tervo::calculation
