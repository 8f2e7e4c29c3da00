#pragma once

#include "calculation/Outcome.h"
#include "engine/HeatTransfer.h"

namespace tervo::calculation {

// The insulation material of a calculation: how it conducts heat and where it may be used.
struct Material
{
    bool chosen = true;      // false: none was picked, and the calculation refuses with NoMaterial
    ConductivityLaw law;     // the user-defined entry: fixed, at the conductivity the user typed
    double minTemp = -273.0; // degC
    double maxTemp = 1000.0; // degC
    bool polyethyleneNote = false;
    bool userDefined = false; // the user-defined conductivity entry
};

// The material checks every calculation makes first: none chosen refuses; the ambient or the medium
// above the material's maximum refuses; below its minimum is told and the calculation goes on, and so
// is a polyethylene material below 5 degC (never for the user-defined entry). Returns false when it
// refused.
template <class Result>
bool checkMaterialChosen(const Material& material, Outcome<Result>& outcome, int layer = -1)
{
    if (material.chosen)
        return true;
    outcome.refuse({RefusalCode::NoMaterial, Field::None, 0.0, 0.0, 0.0, layer});
    return false;
}

bool checkMaterialLimits(const Material& material, double ambientTemp, double mediumTemp, Notices& notices,
                         std::optional<Refusal>& refusal);

template <class Result>
bool checkMaterialLimits(const Material& material, double ambientTemp, double mediumTemp,
                         Outcome<Result>& outcome)
{
    return checkMaterialLimits(material, ambientTemp, mediumTemp, outcome.notices, outcome.refusal);
}

// The conductivity at the mean of ambient and medium (W/mK): the user-defined entry's as typed.
double meanConductivity(const Material& material, double ambientTemp, double mediumTemp);

} // namespace tervo::calculation
