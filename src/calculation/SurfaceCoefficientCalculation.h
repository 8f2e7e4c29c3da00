#pragma once

#include "calculation/Outcome.h"
#include "engine/SurfaceCoefficient.h"

namespace tervo::calculation {

// The surface coefficient dialog's calculation: h at the outer surface of the installation it
// describes, over insulation of the given conductivity.
struct SurfaceCoefficientInput
{
    SurfaceDescription surface;
    ConductivityLaw law;
    // Tell the surface temperature h was settled at (a setting of the configuration).
    bool reportSurfaceTemp = false;
};

struct SurfaceCoefficientFigures
{
    double h = 0.0;           // W/m2K
    double surfaceTemp = 0.0; // degC
    double thickness = 0.0;   // m: the thickness h was settled for (the one found, for condensation)
};

// Refuses (InputsOutOfRange, naming the emissivity, thickness or wind speed, or Unsolvable when no
// thickness keeps the surface at the dew point) what the dialog cannot compute.
Outcome<SurfaceCoefficientFigures> surfaceCoefficientOf(const SurfaceCoefficientInput& in);

// The range checks surfaceCoefficientOf makes first, in its order: for condensation the air colder
// than the medium (AmbientTemp), then the emissivity outside 0..1, the thickness outside 0..0.5 m and,
// outside a building, wind over 10 m/s. The first check takes the two temperatures alone, so that a
// description holding nothing else yet is refused by it or not at all.
std::optional<Refusal> surfaceRefusal(const SurfaceDescription& surface);

// The h of a surface nobody described: what the dialog gives before any of its choices is changed
// (inside a building, a horizontal pipe, still air, a wall 1 m high) with the emissivity of steel as its
// field shows it (two places). The calculations take it for a bare surface, and as the reference a
// heat loss is measured against.
struct DefaultSurface
{
    bool pipe = true;
    double ambientTemp = 0.0;  // degC
    double mediumTemp = 0.0;   // degC
    double pipeDiameter = 0.0; // m
    double thickness = 0.0;    // m
    ConductivityLaw law;
    double steelEmissivity = 0.93;
    bool reportSurfaceTemp = false;
    // What stays when no h can be computed: the h the program holds.
    double heldH = 0.0;
};

struct DefaultSurfaceCoefficient
{
    double h = 0.0;        // the one computed, or heldH
    bool computed = false; // false: h is heldH
    // The description passed the dialog's checks (the dialog then keeps the wall height it was given).
    bool accepted = false;
};

// Adds its notices (the surface temperature, or that the inputs were refused) to notices; a fault of
// the arithmetic leaves heldH without a word.
DefaultSurfaceCoefficient defaultSurfaceCoefficient(const DefaultSurface& in, Notices& notices);

} // namespace tervo::calculation
