#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "engine/TemperatureDrop.h"

#include <optional>

namespace tervo::calculation {

// How much a medium flowing through an insulated pipe cools down (or warms up) along its length, and the
// heat it gives off (or takes in) on the way. SI units: degC, K, kg/m3, J/kgK, m, W/mK, W/m2K, W.
struct TemperatureDropInput
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double density = 0.0;      // kg/m3
    double heatCapacity = 0.0; // J/kgK
    // The flow in flowUnit: a velocity through the pipe (m/s, ft/s) or a volume flow (l/s, US gal/min).
    // No unit chosen refuses with NoFlowUnit.
    std::optional<FlowUnit> flowUnit = FlowUnit::MetresPerSecond;
    double flow = 0.0;
    double pipeDiameter = 0.0; // m, outside of the pipe, which also stands for its bore
    double thickness = 0.0;    // m, 0 for a bare pipe
    double length = 0.0;       // m
    double surfaceCoeff = 0.0; // W/m2K as given
    Material material;
    // Where h comes from: the surface coefficient dialog (taken as it stands), or given, in which case a
    // bare pipe gets the default one (see surfaceCoefficientUsed).
    bool surfaceCoeffFromDialog = false;
    double steelEmissivity = 0.93;
    bool reportSurfaceTemp = false;
    double heldSurfaceCoeff = 9.0; // the h the program holds, kept when no default one can be computed
};

struct TemperatureDropResult
{
    bool bare = false;          // no insulation: no conductivity to show
    double conductivity = 0.0;  // W/mK at the mean of ambient and medium
    double transmittance = 0.0; // W/mK per metre of pipe
    double massFlow = 0.0;      // kg/s
    // K along the whole length: positive when the medium cools, negative when it warms.
    double temperatureChange = 0.0;
    double heatFlow = 0.0;     // W: negative when the medium cools (gives its heat off)
    double surfaceCoeff = 0.0; // W/m2K: the h computed with
    // A bare pipe's default h was sought (surfaceCoeff is then the one found, or the held one when
    // surfaceCoeffComputed is false).
    bool surfaceCoeffAutomatic = false;
    bool surfaceCoeffComputed = false;
};

// Refuses, in this order, for no material chosen, no flow unit chosen, a material too hot, then
// (InputsOutOfRange) for temperatures outside -200..300 degC, h outside 1..50 W/m2K, a density outside
// 0.001..22,580 kg/m3, a heat capacity outside 1..25,000 J/kgK, a flow outside 0.001..1000 m/s or l/s,
// a pipe under 1 mm or shorter than 1 mm, or a negative thickness. A pipe of 115 mm or more is told that
// slabs or rolls insulate it.
Outcome<TemperatureDropResult> temperatureDrop(const TemperatureDropInput& in);

} // namespace tervo::calculation
