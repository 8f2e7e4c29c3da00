#pragma once

#include <QString>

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
    double MediumDensity = 1000.0; // kg/m3
    double HeatCapacity = 4180.0;  // J/kgK
    double Flow = 0.2;             // in the chosen flow unit
    double FreezingTemp = 0.0;     // degC
    double LatentHeat = 335.0;     // kJ/kg
    double MaxIce = 20.0;          // %
    double RelHumidity = 60.0;     // %
    double SurfaceArea = 1.0;      // m2
    // Personnel protection.
    double SurfaceTempLimit = 60.0; // degC
    double MaxThickness = 0.5;      // m
    // Multi-layer insulation: layer 1 is InsulationThickness of MaterialIndex; a third layer 0 thick
    // is left out.
    double InsulationThickness2 = 0.01; // m
    double InsulationThickness3 = 0.0;  // m
    // Economic thickness.
    double OperatingHoursYear = 8760.0; // h per year
    double EnergyPrice = 0.5;           // currency per kWh
    double HeatingEfficiency = 90.0;    // %
    double InterestRate = 6.0;          // % per year
    double ServiceLife = 15.0;          // years
    double PriceEscalation = 0.0;       // % per year
    double Maintenance = 0.0;           // % of the investment per year
    double CostFixed = 25.0;            // currency per m or m2
    double CostPerVolume = 1200.0;      // currency per m3 of insulation
    double CostJacket = 30.0;           // currency per m2 of outer surface
    double ThicknessFrom = 0.01;        // m
    double ThicknessTo = 0.3;           // m
    QString Thicknesses;                // mm, "30; 40; 50"; empty for the range from..to
    // The heat flow of the bare surface in the last economic thickness calculation, W per m or m2.
    double BareHeatFlow = 0.0;
    std::int32_t MaterialIndex = -1; // none chosen
    std::int32_t FlowUnitIndex = 0;  // m/s
    std::int32_t MediumIndex = 0;
    std::int32_t Material2Index = -1;
    std::int32_t Material3Index = -1;
};

} // namespace tervo
