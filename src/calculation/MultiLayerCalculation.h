#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "engine/MultiLayer.h"

#include <array>

namespace tervo::calculation {

// Insulation of two or three layers of different materials around a pipe or on a flat surface: the heat
// it lets through, the temperature at every face and how each layer stands to its material's limits.
// SI units: degC, m, m2, W/m2K, W, currency per kWh.
struct InsulationLayerInput
{
    Material material;
    double thickness = 0.0; // m
};

struct MultiLayerInsulationInput
{
    bool pipe = true;
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    // m, the outside of the pipe (a pipe of 0 is calculated as a flat surface); not read for a flat surface
    double pipeDiameter = 0.0;
    // The inner layer first. The first two always count, even 0 thick; a third layer 0 thick is left
    // out and needs no material.
    std::array<InsulationLayerInput, MaxLayers> layers{};
    double lengthOrArea = 0.0; // m of pipe, or m2 of surface
    double costPerKwh = 0.0;
    // h given, or (h 0) the surface the surface coefficient dialog described, whose h is computed at
    // the surface temperature the layers arrive at.
    OuterSurface surface;
};

// One layer as it was calculated.
struct InsulationLayerFigures
{
    double innerDistance = 0.0; // m from the wall or the pipe's surface to the layer's inner face
    double outerDistance = 0.0; // m to its outer face
    double innerTemp = 0.0;     // degC
    double outerTemp = 0.0;     // degC
    double conductivity = 0.0;  // W/mK at the mean of its faces
    double maxTemp = 0.0;       // degC: its material's upper limit
    // K from the face nearest to one of its material's limits to that limit (negative beyond it).
    double margin = 0.0;
};

struct MultiLayerInsulationResult
{
    int layerCount = 0; // 2, or 3 with a third layer
    std::array<InsulationLayerFigures, MaxLayers> layers{};
    // W per metre of pipe or per square metre, positive when heat flows from the medium to the air.
    double heatFlow = 0.0;
    // W for the whole pipe or surface, negative when the medium loses heat (as in the heat-loss kinds).
    double heatLoss = 0.0;
    double costPerHour = 0.0;
    double surfaceTemp = 0.0;  // degC: the outer face of the outer layer
    double surfaceCoeff = 0.0; // W/m2K: the h given, or the one computed at the surface temperature
};

// Refuses, in this order: a layer without a material (NoMaterial, naming the layer); inputs outside the
// ranges the layers are calculated for (InputsOutOfRange, naming the field and, for a layer's
// thickness or conductivity, the layer); the first layer, from the inside, one of whose faces lies
// beyond its material's limits (LayerTooHot or LayerTooCold). A layer too hot behind another is told,
// before that refusal, the thickness of the layer before it that would keep its hot face within
// (LayerThicknessHint), when a thickness up to 0.5 m does. The materials' limits are checked against
// the faces only, not against the ambient and medium temperatures. Faults of the arithmetic raise
// FloatingPointError.
Outcome<MultiLayerInsulationResult> multiLayerInsulation(const MultiLayerInsulationInput& in);

// The surface coefficient dialog's calculation for the multi-layer kinds: h at the outer surface these
// layers arrive at (computed at the surface's own temperature, or the h given) and that temperature.
// The same refusals for the materials and the ranges; the layers' limits are not checked.
struct MultiLayerSurface
{
    double h = 0.0;           // W/m2K
    double temperature = 0.0; // degC
};
Outcome<MultiLayerSurface> multiLayerOuterSurface(const MultiLayerInsulationInput& in);

} // namespace tervo::calculation
