#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"

namespace tervo::calculation {

// The heat loss of an insulated pipe or flat surface, and how much it saves against the same surface
// bare. SI units: degC, m, m2, W/m2K, W, currency per kWh.
struct HeatLossInput
{
    bool pipe = true;
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double pipeDiameter = 0.0; // m, pipes only
    double thickness = 0.0;    // m, 0 for a bare surface
    double lengthOrArea = 0.0; // m of pipe, or m2 of surface
    double surfaceCoeff = 0.0; // W/m2K as given
    double costPerKwh = 0.0;
    Material material;
    // Where h comes from: the surface coefficient dialog (taken as it stands), or given, in which case a
    // bare surface gets the default one (see defaultSurfaceCoefficient).
    bool surfaceCoeffFromDialog = false;
    double steelEmissivity = 0.93;
    bool reportSurfaceTemp = false;
    double heldSurfaceCoeff = 9.0; // the h the program holds, kept when no default one can be computed
};

struct HeatLossResult
{
    bool bare = false;          // no insulation: no conductivity and no transmittance to show
    double conductivity = 0.0;  // W/mK at the insulation's mean temperature
    double transmittance = 0.0; // W/mK per metre of pipe, W/m2K of surface
    double heatFlow = 0.0;      // W into the medium: negative when the medium loses heat
    double reduction = 0.0;     // % less than through the bare surface; 0 without a temperature difference
    double costPerHour = 0.0;
    double surfaceCoeff = 0.0; // the h computed with
    // A bare surface's h when the calculation computed it (and whether it did).
    bool surfaceCoeffComputed = false;
    // The reference: the same surface bare, with the default h.
    double bareSurfaceCoeff = 0.0;
    bool bareSurfaceCoeffComputed = false;
    bool bareSurfaceAccepted = false; // the default surface passed the dialog's checks
    double bareTransmittance = 0.0;   // W/mK or W/m2K
    double bareHeatFlow = 0.0;        // W
    // The insulation keeps heat in (the medium is warmer than the air): savings of energy mean something.
    bool keepsHeatIn = false;
};

// Refuses for a material not chosen or too hot, and for inputs outside the ranges the heat-loss kinds
// compute for (acceptsPipeHeatLoss, acceptsSheetHeatLoss). A pipe of 115 mm or more is told that
// slabs or rolls insulate it.
Outcome<HeatLossResult> heatLoss(const HeatLossInput& in);

} // namespace tervo::calculation
