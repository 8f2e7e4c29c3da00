#pragma once

#include "calculation/Outcome.h"

#include <optional>

namespace tervo::calculation {

// How strictly the assumptions are held to their ranges. The CO2 dialog's calculate button holds each
// to its range; showing the dialog and a report row's CO2 cells only refuse an efficiency of 0 or
// below, which the savings are divided by, and take the rest as typed.
enum class Co2Checks
{
    EfficiencyAboveZero,
    AllRanges,
};

// The yearly savings of the heat that insulation keeps in, as an oil-fired heating would have had to
// make it up. The heat saved may be that of a whole installation or of a metre of pipe or a square metre
// of surface: the savings are counted as it is.
struct Co2Input
{
    double savedHeatFlow = 0.0;    // W (or W/m, W/m2)
    double heatingDays = 0.0;      // per year; a sign is ignored
    double operatingHours = 0.0;   // per day; a sign is ignored
    double oilPricePerLitre = 0.0; // currency per litre
    double efficiency = 0.0;       // % of the heating
    Co2Checks checks = Co2Checks::AllRanges;
};

struct Co2SavingsResult
{
    double energy = 0.0; // kWh per year
    double oil = 0.0;    // l per year
    double cost = 0.0;   // per year, in the currency of the oil price
    double co2 = 0.0;    // kg per year
};

// The first assumption outside its range, in the order heating days (up to 365), operating hours (up
// to 24), efficiency (above 0, and up to 100 %): InputsOutOfRange naming the field, what it holds and
// its range. With Co2Checks::EfficiencyAboveZero only an efficiency of 0 or below.
std::optional<Refusal> co2AssumptionRefusal(const Co2Input& in);

// Refuses what co2AssumptionRefusal refuses. The energy saved is the heat saved over the operating
// hours of the heating days, whatever its sign; a litre of heating oil gives 10 kWh of heat at the
// heating's efficiency, and its burning 2.7 kg of CO2. Faults of the arithmetic raise
// FloatingPointError.
Outcome<Co2SavingsResult> co2Savings(const Co2Input& in);

// The heat a surface saves whose insulated loss is insulatedLoss at reductionPercent less than the same
// surface bare: the bare loss, insulated / (1 - reduction), less the insulated loss, the absolute
// values of both taken. A reduction of 100 % raises FloatingPointError.
double savedHeatFlow(double insulatedLoss, double reductionPercent);

} // namespace tervo::calculation
