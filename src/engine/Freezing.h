#pragma once

namespace tervo {

// How long the standing medium in an insulated pipe takes to freeze as far as it may.

struct FreezingInputs
{
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double density = 0.0;      // kg/m3
    double heatCapacity = 0.0; // J/kgK
    double freezingTemp = 0.0;
    double latentHeat = 0.0; // J/kg
    double ice = 0.0;        // the share of the medium allowed to freeze, 0..1
    double diameter = 0.0;   // m, which also stands for the medium's cross-section
    double surfaceCoeff = 0.0;
};

// Temperatures -200..300 degC, h 1..50, a density of 0.001..22,580 kg/m3, a heat capacity of
// 1..25,000 J/kgK, a latent heat of 0..10,000,000 J/kg, an ice share of 0..1, a pipe of at least 1 mm.
// The thickness is not among them: the table of standard thicknesses varies it.
bool acceptsFreezing(const FreezingInputs& in);

struct FreezeTime
{
    enum class Outcome
    {
        Freezes,      // hours holds the time
        Never,        // the air is warmer than the freezing point
        Frozen,       // the medium is frozen already
        Undetermined, // two of the temperatures are equal
    };
    Outcome outcome = Outcome::Undetermined;
    double hours = 0.0;
};

// The time for a transmittance k (W/mK): cooling down to the freezing point, then freezing the share
// allowed. Which case applies depends on how air, medium and freezing point lie.
FreezeTime freezeTime(const FreezingInputs& in, double transmittance);

} // namespace tervo
