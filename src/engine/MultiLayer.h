#pragma once

#include "engine/HeatTransfer.h"

#include <array>
#include <optional>

namespace tervo {

// Heat flow through two or three layers of insulation of different materials around a pipe or on a
// flat surface, with each layer's conductivity at the mean of its own faces. Temperatures in degC,
// lengths in m.

// One layer: its thickness and how its material conducts heat.
struct InsulationLayer
{
    double thickness = 0.0;
    ConductivityLaw law;
};

// How the outer surface gives its heat to the air: h given, or (h 0) computed at the surface's own
// temperature with the surface coefficient relation of the convection case, on the outer diameter of
// a pipe or the height of a wall.
struct OuterSurface
{
    double h = 0.0; // W/m2K, 0 to compute it
    double emissivity = 0.93;
    ConvectionCase convectionCase = ConvectionCase::HorizontalPipeFree;
    double windSpeed = 0.0; // m/s
    double wallHeight = 1.0;
};

inline constexpr int MaxLayers = 3;

struct MultiLayerInputs
{
    double mediumTemp = 0.0;
    double ambientTemp = 0.0;
    double pipeDiameter = 0.0; // outside of the pipe; 0 for a flat surface
    std::array<InsulationLayer, MaxLayers> layers{};
    int layerCount = 0; // inner layer first
    OuterSurface surface;
};

struct MultiLayerResult
{
    // W per metre of pipe or per square metre, positive when heat flows from the medium to the air.
    double heatFlow = 0.0;
    // The temperature at the outer face of each layer: the interfaces, then the surface.
    std::array<double, MaxLayers> outerFaceTemps{};
    // Each layer's conductivity at the mean of its faces, W/mK.
    std::array<double, MaxLayers> meanConductivity{};
    double surfaceCoefficient = 0.0; // h at the surface, W/m2K
};

// One to three layers, none thinner than 0 or thicker than 0.5 m; a conductivity law positive over
// the whole range from the ambient to the medium temperature (a law that reaches 0 there describes no
// material); a pipe of at least 1 mm; a given h of 1 to 100 W/m2K.
bool acceptsMultiLayer(const MultiLayerInputs& in);
// The installation of the one-layer calculations.
MultiLayerInputs singleLayer(double mediumTemp, double ambientTemp, double pipeDiameter,
                             const InsulationLayer& layer, const OuterSurface& surface);

// The heat flow whose temperature profile, marched outward from the medium layer by layer, meets the
// surface's own heat transfer to the air. A single layer's surface temperature is sought from
// surfaceStart when one is given (the one found for a nearby thickness saves most of the work in a
// search over thicknesses). Faults of the arithmetic raise FloatingPointError.
MultiLayerResult multiLayerHeatFlow(const MultiLayerInputs& in, std::optional<double> surfaceStart = {});

// The temperatures a layer's material may be used at.
struct ServiceLimits
{
    double minTemp = 0.0;
    double maxTemp = 0.0;
};

// How a layer's faces stand to its limits: the face nearest to a limit, that limit, and the margin in
// kelvin (negative when the face is beyond it).
struct LayerCheck
{
    double faceTemp = 0.0;
    double limit = 0.0;
    double margin = 0.0;
    bool violated() const { return margin < 0.0; }
};
LayerCheck checkLayer(const MultiLayerInputs& in, const MultiLayerResult& result, int layer,
                      const ServiceLimits& limits);

// The thickness of layer that puts the face after it at temperature, with every other layer as
// given; nothing when no thickness up to 0.5 m does (a design aid: the inner layer that keeps the next
// one within its limit).
std::optional<double> layerThicknessFor(const MultiLayerInputs& in, int layer, double temperature);

} // namespace tervo
