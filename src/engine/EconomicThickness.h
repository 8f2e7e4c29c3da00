#pragma once

#include "engine/MultiLayer.h"

#include <optional>
#include <span>

namespace tervo {

// The insulation thickness whose yearly cost is lowest: the heat lost over the operating hours at the
// energy price, plus the annuity of what the insulation costs installed and its upkeep. Per metre of
// pipe or square metre of wall; temperatures in degC, lengths in m, rates as fractions (0.06 for 6 %).

// What the insulation costs installed: a fixed part, its volume, the jacket on its outer surface, and
// each layer beyond the first when one layer may be at most layerMax thick.
struct InsulationCosts
{
    double fixed = 0.0;
    double perVolume = 0.0;     // per m3
    double perJacketArea = 0.0; // per m2 of outer surface
    double perExtraLayer = 0.0;
    double layerMax = 0.1;
};

struct EconomicInputs
{
    double mediumTemp = 0.0;
    double ambientTemp = 0.0;
    double pipeDiameter = 0.0; // 0 for a flat surface
    ConductivityLaw law;
    OuterSurface surface;
    double operatingHours = 8760.0; // per year
    double energyPrice = 0.0;       // per kWh
    double efficiency = 0.9;        // of the heating
    double interestRate = 0.06;
    double serviceLife = 15.0; // years
    double escalation = 0.0;   // of the energy price, per year
    double maintenance = 0.0;  // of the investment, per year
    InsulationCosts costs;
};

// Operating hours of 0 to 8784 a year (not 0), an efficiency of 0 to 1 (not 0), an interest of 0 to
// 30 %, a life of 1 to 50 years, an escalation of -10 to 20 %, no negative price, cost or upkeep, and
// the installation as multi-layer insulation takes it.
bool acceptsEconomic(const EconomicInputs& in);

// The capital recovery factor: the yearly payment that repays 1 over the life at the interest.
double annuityFactor(double interestRate, double serviceLife);

// The yearly cost of one thickness, and what it is made of.
struct YearlyCost
{
    double thickness = 0.0;
    double heatFlow = 0.0;    // W/m or W/m2, positive from the medium to the air
    double surfaceTemp = 0.0; // degC
    double energy = 0.0;      // the heat lost, at the levelised energy price
    double investment = 0.0;  // installed, once
    double total = 0.0;       // energy + (annuity + maintenance) * investment
};
YearlyCost yearlyCost(const EconomicInputs& in, double thickness);

// The cheapest thickness between from and to, to a hundredth of a millimetre. atRangeEnd tells that
// the cheapest lies at an end of the range, so that a wider range might give a cheaper one.
struct EconomicOptimum
{
    YearlyCost cost;
    bool atRangeEnd = false;
};
EconomicOptimum economicThickness(const EconomicInputs& in, double from, double to);
// The cheapest of the thicknesses given; of equal costs the thinner.
EconomicOptimum economicThicknessOf(const EconomicInputs& in, std::span<const double> thicknesses);

// How long the extra investment of chosen over reference takes to pay for itself out of the yearly
// saving in heat: simply, and discounted at the interest (nothing for "never").
struct Payback
{
    double simple = 0.0;
    std::optional<double> discounted;
};
// Nothing when chosen saves no heat against reference.
std::optional<Payback> payback(const EconomicInputs& in, const YearlyCost& reference,
                               const YearlyCost& chosen);

} // namespace tervo
