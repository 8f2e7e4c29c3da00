#pragma once

#include "engine/HeatTransfer.h"

#include <optional>

namespace tervo {

// The least insulation thickness that keeps the outer surface of a cold pipe or flat surface at or
// above the dew point of the air, with the surface coefficient h given.

struct CondensationInputs
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double diameter = 0.0; // m, pipes only
    double surfaceCoeff = 0.0;
    double relativeHumidity = 0.0; // %
};

// Only a medium colder than the air can collect condensate; temperatures -200..300 degC, h 1..50.
// Pipes: at least 1 mm and a humidity of 25..96 %; flat surfaces: a humidity up to 96 %.
bool acceptsPipeCondensation(const CondensationInputs& in);
bool acceptsSheetCondensation(const CondensationInputs& in);

struct CondensationResult
{
    double dewPoint = 0.0;
    // Whether the medium is at or below the dew point; without that risk there is no thickness.
    bool risk = false;
    // With the risk: the thickness in m, or nothing when no thickness up to 0.5 m is enough.
    std::optional<double> thickness;
};

CondensationResult pipeCondensation(const CondensationInputs& in, const ConductivityLaw& law);
CondensationResult sheetCondensation(const CondensationInputs& in, const ConductivityLaw& law);

} // namespace tervo
