#pragma once

namespace tervo {

// Heat loss of an insulated pipe (per metre, W/mK transmittance) or flat surface (per square metre,
// W/m2K), with the surface coefficient h given. Temperatures in degC, lengths in m. Faults of the
// arithmetic (a conductivity or an h of 0) raise FloatingPointError.

struct PipeHeatLossInputs
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double diameter = 0.0;  // m, outside of the pipe
    double thickness = 0.0; // m, 0 for a bare pipe
    double length = 0.0;    // m
    double surfaceCoeff = 0.0;
    double costPerKwh = 0.0;
};

struct SheetHeatLossInputs
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double thickness = 0.0; // m
    double area = 0.0;      // m2
    double surfaceCoeff = 0.0;
    double costPerKwh = 0.0;
};

// The ranges the heat-loss kinds compute for: temperatures -200..300 degC, h 1..50 W/m2K, a cost of
// 0..1,000,000 per kWh, a pipe of at least 1 mm and 1 mm long, a surface of at least 0.01 m2.
bool acceptsPipeHeatLoss(const PipeHeatLossInputs& in);
bool acceptsSheetHeatLoss(const SheetHeatLossInputs& in);

// The insulation layer of thickness s around the diameter D in series with the outer surface.
double pipeTransmittance(double diameter, double thickness, double conductivity, double h);
double sheetTransmittance(double thickness, double conductivity, double h);

// The transmittance of the bare pipe, W/mK: its surface alone.
double barePipeTransmittance(double diameter, double h);

// The heat flow into the medium, W: negative when the medium loses heat. A flow too large for a double
// raises FloatingPointError rather than passing on an infinity.
double heatFlow(double transmittance, double lengthOrArea, double ambientTemp, double mediumTemp);

// How much less heat flows than through the bare surface, in per cent.
double heatLossReduction(double heatFlow, double bareHeatFlow);

// What the heat flow costs per hour at a price per kWh.
double costPerHour(double heatFlow, double costPerKwh);

} // namespace tervo
