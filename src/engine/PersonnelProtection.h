#pragma once

#include "engine/MultiLayer.h"

namespace tervo {

// The insulation thickness that keeps the outer surface of a hot pipe or wall cool enough to touch.
// Temperatures in degC, lengths in m.

struct PersonnelProtectionInputs
{
    double mediumTemp = 0.0;
    double ambientTemp = 0.0;
    double pipeDiameter = 0.0; // outside of the pipe; 0 for a flat surface
    ConductivityLaw law;
    OuterSurface surface;
    double surfaceTempLimit = 60.0;
    double maxThickness = 0.5;
};

struct PersonnelProtectionResult
{
    enum class Outcome
    {
        NotNeeded,   // the bare surface is no hotter than the limit
        Found,       // thickness keeps the surface at the limit
        NotReachable // even maxThickness leaves the surface at surfaceTempAtMax, above the limit
    };
    Outcome outcome = Outcome::NotNeeded;
    double thickness = 0.0;
    double surfaceTempAtMax = 0.0;
};

// Hot service only: a limit above the air temperature (the surface never gets cooler than the air), a
// medium of -200 to 1000 degC, a conductivity positive from the air to the medium temperature, a pipe
// of at least 1 mm, a largest thickness of 1 mm to 1 m, and the outer surface as multi-layer
// insulation takes it.
bool acceptsPersonnelProtection(const PersonnelProtectionInputs& in);

// The smallest thickness at which the surface reaches the limit. With the surface at the limit, the
// layer's mean conductivity and the surface's h are known, so the thickness follows from one balance:
// for a wall d = lambda (theta_i - theta_lim) / (h (theta_lim - theta_a)); for a pipe
// De ln(De / Di) = 2 lambda (theta_i - theta_lim) / (h(De) (theta_lim - theta_a)), solved for De.
// Faults of the arithmetic raise FloatingPointError.
PersonnelProtectionResult personnelProtectionThickness(const PersonnelProtectionInputs& in);

} // namespace tervo
