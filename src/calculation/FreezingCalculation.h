#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "engine/Freezing.h"

#include <span>
#include <vector>

namespace tervo::calculation {

// How long the standing medium in an insulated pipe takes to cool down to its freezing point and then
// freeze as far as it may. SI units: degC, kg/m3, J/kgK, J/kg, m, W/mK, W/m2K, hours for the answer.
struct FreezingInput
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double density = 0.0;      // kg/m3
    double heatCapacity = 0.0; // J/kgK
    double freezingTemp = 0.0; // degC
    double latentHeat = 0.0;   // J/kg
    double iceShare = 0.0;     // the share of the medium allowed to freeze, 0..1
    double pipeDiameter = 0.0; // m, outside of the pipe, which also stands for its bore
    double thickness = 0.0;    // m, 0 for a bare pipe
    double surfaceCoeff = 0.0; // W/m2K as given
    Material material;
    // Where h comes from: the surface coefficient dialog (taken as it stands), or given, in which case a
    // bare pipe gets the default one (see surfaceCoefficientUsed).
    bool surfaceCoeffFromDialog = false;
    double steelEmissivity = 0.93;
    bool reportSurfaceTemp = false;
    double heldSurfaceCoeff = 9.0; // the h the program holds, kept when no default one can be computed
};

// Which way air, medium and freezing point lie decides the answer: a time only for a medium above its
// freezing point in air below it (Freezes); Never, Frozen or, for two equal temperatures, Undetermined
// otherwise.
using FreezingState = FreezeTime::Outcome;

struct FreezingResult
{
    FreezingState state = FreezingState::Undetermined;
    double hours = 0.0;         // the time to freeze, when state is Freezes; 0 otherwise
    double conductivity = 0.0;  // W/mK at the mean of ambient and medium
    double transmittance = 0.0; // W/mK per metre of pipe
    double surfaceCoeff = 0.0;  // W/m2K: the h computed with
    // A bare pipe's default h was sought (surfaceCoeff is then the one found, or the held one when
    // surfaceCoeffComputed is false).
    bool surfaceCoeffAutomatic = false;
    bool surfaceCoeffComputed = false;
};

// Refuses, in this order, for no material chosen, a material too hot, then (InputsOutOfRange) for
// temperatures outside -200..300 degC, h outside 1..50 W/m2K, a density outside 0.001..22,580 kg/m3, a
// heat capacity outside 1..25,000 J/kgK, a latent heat outside 0..10,000 kJ/kg, an ice share outside
// 0..1, a pipe under 1 mm, or a negative thickness. A pipe of 115 mm or more is told that slabs or rolls
// insulate it.
Outcome<FreezingResult> freezing(const FreezingInput& in);

// The freezing times of the same installation under other thicknesses (m, above 0), as the table of
// standard thicknesses shows them.
struct FreezingTable
{
    FreezingState state = FreezingState::Undetermined; // the same for every thickness
    std::vector<double> hours;                         // one per thickness; 0 unless state is Freezes
};

// Takes in's h as it stands and leaves in.thickness and the material's limits aside (the table follows a
// calculation that checked them); refuses (InputsOutOfRange) what freezing() refuses for its ranges.
Outcome<FreezingTable> freezingTable(const FreezingInput& in, std::span<const double> thicknesses);

} // namespace tervo::calculation
