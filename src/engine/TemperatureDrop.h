#pragma once

namespace tervo {

// How much the medium flowing through an insulated pipe cools down (or warms up) along its length.

// The flow units in the order the calculation window offers them.
enum class FlowUnit
{
    MetresPerSecond = 0,
    LitresPerSecond = 1,
    FeetPerSecond = 2,
    GallonsPerMinute = 3,
};

struct TemperatureDropInputs
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double density = 0.0;      // kg/m3
    double heatCapacity = 0.0; // J/kgK
    double flow = 0.0;         // m/s or l/s, see siFlow()
    double diameter = 0.0;     // m
    double thickness = 0.0;    // m
    double length = 0.0;       // m
    double surfaceCoeff = 0.0;
};

// Feet per second become metres per second, US gallons per minute litres per second; the others stay.
double siFlow(double flow, FlowUnit unit);
// A flow in metres or feet per second is a velocity, the others a volume flow.
bool isVelocity(FlowUnit unit);

// Temperatures -200..300 degC, h 1..50, a density of 0.001..22,580 kg/m3, a heat capacity of
// 1..25,000 J/kgK, a flow (in SI) of 0.001..1000, a pipe of at least 1 mm and 1 mm long.
bool acceptsTemperatureDrop(const TemperatureDropInputs& in);

// kg/s: a velocity through the pipe's cross-section, or a volume flow in l/s. A mass flow beyond the
// range of a double raises FloatingPointError here rather than surfacing later as an invalid operation.
double massFlow(const TemperatureDropInputs& in, FlowUnit unit);

// The change of the medium's temperature along the pipe, K, for a transmittance k (W/mK): the medium
// approaches the ambient temperature exponentially. Positive when the medium cools.
double temperatureChange(const TemperatureDropInputs& in, double transmittance, double massFlow);

// The heat flow that change stands for, W: negative when the medium cools.
double temperatureDropHeatFlow(const TemperatureDropInputs& in, double massFlow, double change);

} // namespace tervo
