#pragma once

#include <cstdint>

namespace tervo {

// The last-used inputs and a few computed values, shared by every calculation window of one run:
// each window is prefilled from here and writes its edited inputs back when it closes. Lengths are
// in metres even where the windows show millimetres. Nothing here is stored on disk, so every start
// begins with these defaults.
struct CurrentValues
{
    double AmbientTemp = 25.0;         // degC
    double MediumTemp = -5.0;          // degC
    double SurfaceCoeff = 9.0;         // W/m2K
    double BareSurfaceCoeff = 0.0;     // W/m2K, 0 = not set
    double PipeDiameter = 0.0254;      // m
    double SheetWidth = 1.0;           // m
    double InsulationThickness = 0.01; // m
    double PipeLength = 1.0;           // m
    double CostPerKw = 0.5;            // currency per kWh
    double UserConductivity = 0.036;   // W/mK
    double BarePipeLinearCoeff = 0.0;  // W/mK, 0 = not set
    double Emissivity = 0.93;
    double MediumDensity = 1000.0;   // kg/m3
    double HeatCapacity = 4180.0;    // J/kgK
    double Flow = 0.2;               // in the chosen flow unit
    double FreezingTemp = 0.0;       // degC
    double LatentHeat = 335.0;       // kJ/kg
    double MaxIce = 20.0;            // %
    double RelHumidity = 60.0;       // %
    double SurfaceArea = 1.0;        // m2
    std::int32_t MaterialIndex = -1; // none chosen
    std::int32_t FlowUnitIndex = 0;  // m/s
    std::int32_t MediumIndex = 0;
};

} // namespace tervo
