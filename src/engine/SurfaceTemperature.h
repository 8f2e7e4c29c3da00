#pragma once

#include "engine/HeatTransfer.h"

namespace tervo {

// The temperature of the outer surface of an insulated pipe or flat surface with the surface
// coefficient h given; the insulation's conductivity follows its law at the mean of medium and air.

struct SurfaceTemperatureInputs
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double diameter = 0.0;  // m, pipes only
    double thickness = 0.0; // m
    double surfaceCoeff = 0.0;
};

// Temperatures -200..300 degC, h 1..50 W/m2K, no negative thickness, a pipe of at least 1 mm.
bool acceptsPipeSurfaceTemperature(const SurfaceTemperatureInputs& in);
bool acceptsSheetSurfaceTemperature(const SurfaceTemperatureInputs& in);

double pipeSurfaceTemperature(const SurfaceTemperatureInputs& in, const ConductivityLaw& law);
double sheetSurfaceTemperature(const SurfaceTemperatureInputs& in, const ConductivityLaw& law);

} // namespace tervo
