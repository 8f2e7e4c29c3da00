#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "engine/MultiLayer.h"

#include <functional>
#include <optional>
#include <vector>

namespace tervo::calculation {

// The insulation thickness that keeps the outer surface of a hot pipe or wall cool enough to touch, and
// the surface the user will meet with the product that gets installed. SI units: degC, m, W/m2K, W per
// metre of pipe or per square metre of wall.
struct PersonnelProtectionInput
{
    bool pipe = true;
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double pipeDiameter = 0.0; // m, outside of the pipe; pipes only
    Material material;
    // How the outer surface gives its heat to the air: the h given (surface.h, W/m2K), or, while h comes
    // from the surface coefficient dialog, the surface it described, with h (surface.h 0) computed at the
    // surface temperature the calculation arrives at.
    OuterSurface surface;
    double surfaceTempLimit = 60.0; // degC
    double maxThickness = 0.5;      // m: the largest thickness the search may name
    // The thickness (m) of the product installed for a thickness found: the next size the product
    // tables make; nothing when no product covers it. Unset (a user-defined material has no products),
    // the thickness found is installed. A product thicker than maxThickness is not taken either.
    std::function<std::optional<double>(double thickness)> productThickness;
};

struct PersonnelProtectionFigures
{
    bool needed = false;             // false: the bare surface is no hotter than the limit
    double thickness = 0.0;          // m: the thinnest that brings the surface to the limit; 0 if not needed
    double installedThickness = 0.0; // m: the product's, or the thickness found
    double surfaceTemp = 0.0;        // degC with the installed thickness
    double heatFlow = 0.0;           // W/m or W/m2 into the medium: negative when the medium loses heat
    double surfaceCoeff = 0.0;       // W/m2K: h at that surface
};

// Checks the material (none chosen, too hot: refused; too cold: told), then refuses a limit at or
// below the air (LimitAtOrBelowAmbient), a largest thickness outside 1 mm..1 m (InputsOutOfRange,
// MaxThickness) and an installation multi-layer insulation does not take (InputsOutOfRange), and a
// limit that no thickness up to the largest reaches (LimitNotReachable). A pipe of 115 mm or more that
// needs insulation is told that slabs or rolls insulate it.
Outcome<PersonnelProtectionFigures> personnelProtection(const PersonnelProtectionInput& in);

// What the surface coefficient dialog shows for this kind: h at the surface of the thickness found (of
// the largest one when the limit is out of reach; of the bare surface when none is needed). The
// dialog asks without the material's temperature limits and tells nothing: a material not chosen,
// a limit at or below the air and inputs out of range refuse as above.
struct PersonnelProtectionSurface
{
    double h = 0.0;         // W/m2K
    double thickness = 0.0; // m: the thickness h was computed for
};
Outcome<PersonnelProtectionSurface> personnelProtectionSurfaceCoefficient(const PersonnelProtectionInput& in);

// The diagram's numbers: the surface temperature against the thickness, from none to a little beyond
// the chosen thickness (twice it, at least 20 mm, at most the largest thickness), in 40 steps, and the
// point of the chosen thickness. For inputs the calculation accepted.
struct CurvePoint
{
    double thickness = 0.0; // m
    double value = 0.0;
};
struct SurfaceTempCurve
{
    std::vector<CurvePoint> surfaceTemps; // degC
    CurvePoint chosen;                    // degC
};
SurfaceTempCurve personnelProtectionCurve(const PersonnelProtectionInput& in, double chosenThickness);

} // namespace tervo::calculation
