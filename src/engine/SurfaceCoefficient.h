#pragma once

#include "engine/HeatTransfer.h"

namespace tervo {

// The outer surface coefficient h of an installation, from a description of its surface. The surface
// temperature depends on h and h on the surface temperature, so both are iterated together. For the
// condensation kinds the insulation thickness is not given but sought (the surface at the dew point),
// and h follows that thickness.
struct SurfaceDescription
{
    enum class Shape
    {
        Pipe,
        Sheet
    };
    enum class Location
    {
        Inside,
        Outside
    };

    Shape shape = Shape::Pipe;
    Location location = Location::Inside;
    bool horizontal = true; // a pipe inside a building: horizontal or vertical

    double ambientTemp = 0.0;  // degC
    double mediumTemp = 0.0;   // degC
    double pipeDiameter = 0.0; // m, pipes only
    double thickness = 0.0;    // m; for condensation the start of the search
    double emissivity = 0.0;
    double windSpeed = 0.0;   // m/s, outside only
    double sheetHeight = 0.0; // m, the characteristic length of a sheet

    // Condensation: the thickness is the one that keeps the surface at the dew point of the air at
    // relativeHumidity; storedHumidity is what the closed form for a surface without condensation risk
    // takes (the humidity the program holds from the last calculation).
    bool condensation = false;
    double relativeHumidity = 0.0; // %
    double storedHumidity = 0.0;   // %
};

struct SurfaceCoefficientResult
{
    // The inputs make no sense (an emissivity outside 0..1, a thickness outside 0..0.5 m, wind over
    // 10 m/s, condensation with the air colder than the medium) or no thickness up to 0.5 m keeps the
    // surface at the dew point.
    bool refused = false;
    double h = 0.0;           // W/m2K
    double surfaceTemp = 0.0; // degC, of the last pass
    double thickness = 0.0;   // m, the thickness h was settled for (the one found, for condensation)
};

// Which relation of surfaceCoefficientAt() the described surface follows.
ConvectionCase convectionCaseOf(const SurfaceDescription& surface);

// Whether the description is one surfaceCoefficient() computes at all: the checks it makes before any
// arithmetic.
bool acceptsSurface(const SurfaceDescription& surface);

// h for the surface over insulation of the given conductivity. Faults of the arithmetic raise
// FloatingPointError.
SurfaceCoefficientResult surfaceCoefficient(const SurfaceDescription& surface, const ConductivityLaw& law);

} // namespace tervo
