#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "engine/MultiLayer.h"

#include <optional>
#include <vector>

namespace tervo::calculation {

// The insulation thickness of a pipe or wall whose yearly cost is lowest: the heat lost at the
// levelised energy price, plus the annuity and upkeep of what the insulation costs installed; and the
// thickness recommended when protection against burns or condensation needs more. Per metre of pipe
// or square metre of wall. SI units: degC, m, W/m2K; prices in the currency per kWh, m3 and m2.
// Percentages are given as the window holds them: 90 for 90 %.
struct EconomicThicknessInput
{
    bool pipe = true;
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double pipeDiameter = 0.0; // m, outside of the pipe; pipes only
    Material material;
    // How the outer surface gives its heat to the air: the h given (surface.h, W/m2K), or, while h comes
    // from the surface coefficient dialog, the surface it described, with h (surface.h 0) computed at the
    // surface temperature of each thickness.
    OuterSurface surface;
    // The h line's value (W/m2K): the condensation check takes it whichever surface the costs are
    // computed with.
    double surfaceCoeff = 0.0;
    double heatingEfficiency = 90.0; // %
    double operatingHours = 8760.0;  // per year
    double energyPrice = 0.0;        // per kWh
    double interestRate = 6.0;       // % per year
    double serviceLife = 15.0;       // years
    double priceEscalation = 0.0;    // % per year, of the energy price
    double maintenance = 0.0;        // % of the investment, per year
    double costFixed = 0.0;          // per metre of pipe or square metre of wall
    double costPerVolume = 0.0;      // per m3 of insulation
    double costJacket = 0.0;         // per m2 of the outer surface
    // The range searched, m, when no thicknesses are listed.
    double thicknessFrom = 0.0;
    double thicknessTo = 0.0;
    std::vector<double> thicknesses; // m: the cheapest of these is chosen; empty for the range
    // The needs besides the cost, when given: a surface temperature limit (degC) to protect people, and
    // the relative humidity (%) at which no condensate may form.
    std::optional<double> surfaceTempLimit;
    std::optional<double> relativeHumidity;
};

// What decides the thickness recommended: the largest of the three.
enum class GoverningNeed
{
    Economy,
    PersonnelProtection,
    Condensation,
};

struct EconomicThicknessFigures
{
    double thickness = 0.0;    // m: the cheapest
    double annualCost = 0.0;   // per metre or square metre and year, at the cheapest thickness
    double energyCost = 0.0;   // the heat lost, part of it
    double investment = 0.0;   // installed, once
    double heatFlow = 0.0;     // W/m or W/m2 into the medium: negative when the medium loses heat
    double reduction = 0.0;    // % less than through the bare surface; 0 without a temperature difference
    bool keepsHeatIn = false;  // the medium is warmer than the air: savings of energy mean something
    double surfaceTemp = 0.0;  // degC
    double surfaceCoeff = 0.0; // W/m2K: h at the surface of the cheapest thickness
    // How long the insulation takes to pay for itself out of the heat it saves against the bare
    // surface, in years: simply, and discounted at the interest (nothing: never). No payback at all
    // when it saves nothing.
    bool paysBack = false;
    double simplePayback = 0.0;
    std::optional<double> discountedPayback;
    double recommendedThickness = 0.0; // m
    GoverningNeed governing = GoverningNeed::Economy;
    double bareHeatFlow = 0.0; // W/m or W/m2 into the medium through the bare surface
};

// Checks the material (none chosen, too hot: refused; too cold: told), then refuses a listed thickness
// outside 0..0.5 m (ThicknessListOutOfRange), inputs outside their ranges (InputsOutOfRange, naming the
// economic input, the range searched or the humidity; no field for an installation multi-layer
// insulation does not take), and, for the needs besides the cost, a limit at or below the air
// (LimitAtOrBelowAmbient), a limit no thickness up to 0.5 m reaches (LimitNotReachable), inputs the
// condensation check does not take (InputsOutOfRange) and a condensation no thickness prevents
// (Unsolvable). Tells when the cheapest lies at an end of the range searched (ExtendRange).
Outcome<EconomicThicknessFigures> economicThickness(const EconomicThicknessInput& in);

// What the surface coefficient dialog shows for this kind: h at the surface of the cheapest thickness.
// The dialog asks without the material's temperature limits and the other needs, and tells nothing:
// a material not chosen and inputs out of range refuse as above.
struct EconomicSurface
{
    double h = 0.0;         // W/m2K
    double thickness = 0.0; // m: the cheapest
};
Outcome<EconomicSurface> economicSurfaceCoefficient(const EconomicThicknessInput& in);

// The diagram's numbers: the yearly cost and its parts at the thicknesses listed (thinnest first), or
// at 41 thicknesses across the range searched, and at the chosen thickness. For inputs the calculation
// accepted.
struct YearlyCostPoint
{
    double thickness = 0.0; // m
    double energy = 0.0;    // the heat lost
    double capital = 0.0;   // the annuity and upkeep of the investment
    double total = 0.0;
};
struct YearlyCostCurve
{
    std::vector<YearlyCostPoint> points;
    YearlyCostPoint chosen;
};
YearlyCostCurve economicCostCurve(const EconomicThicknessInput& in, double chosenThickness);

} // namespace tervo::calculation
