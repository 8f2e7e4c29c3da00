/*
 * Turns a saved heat flow into yearly energy, heating oil, cost and CO2. co2Savings runs
 * co2AssumptionRefusal first and fills the result only when nothing is refused. savedHeatFlow
 * derives the heat saved from an insulated loss and its percentage reduction.
 */
#include "calculation/Co2Calculation.h"

#include "util/FloatMath.h"

#include <cmath>

namespace tervo::calculation {

namespace {

// A typical oil-fired heating: one litre of heating oil holds 10 kWh and its burning gives 2.7 kg of
// CO2.
constexpr double KwhPerLitre = 10.0;
constexpr double Co2PerLitre = 2.7;

// Upper bounds apply only with Co2Checks::AllRanges; days and hours have no lower bound because
// their sign is dropped later.
constexpr double MaxHeatingDays = 365.0;
constexpr double MaxOperatingHours = 24.0;
constexpr double MaxEfficiency = 100.0;

// What stands for "no bound" in a range refusal: days and hours are counted whatever their sign.
constexpr double Unbounded = 1e300;

Refusal outOfRange(Field field, double value, double low, double high)
{
    return {RefusalCode::InputsOutOfRange, field, value, low, high};
}

} // namespace

std::optional<Refusal> co2AssumptionRefusal(const Co2Input& in)
{
    const bool all = in.checks == Co2Checks::AllRanges;
    if (all && in.heatingDays > MaxHeatingDays)
        return outOfRange(Field::HeatingDays, in.heatingDays, -Unbounded, MaxHeatingDays);
    if (all && in.operatingHours > MaxOperatingHours)
        return outOfRange(Field::OperatingHours, in.operatingHours, -Unbounded, MaxOperatingHours);
    // Efficiency is checked in both modes because the oil figure is divided by it.
    if (in.efficiency <= 0.0 || (all && in.efficiency > MaxEfficiency))
        return outOfRange(Field::Efficiency, in.efficiency, 0.0, all ? MaxEfficiency : Unbounded);
    return std::nullopt;
}

Outcome<Co2SavingsResult> co2Savings(const Co2Input& in)
{
    Outcome<Co2SavingsResult> outcome;
    if (const std::optional<Refusal> refusal = co2AssumptionRefusal(in); refusal) {
        outcome.refuse(*refusal);
        return outcome;
    }
    Co2SavingsResult& r = outcome.result;
    // For example, 20 W over 24 h gives 0.48 kWh a day, and over 365 days 175.2 kWh.
    r.energy =
        std::fabs(fp::checked(in.heatingDays * fp::checked(in.operatingHours * in.savedHeatFlow * 0.001)));
    // At 90 % each litre yields 90 × 10 × 0.01 = 9 kWh, so 175.2 kWh needs 19.47 l.
    r.oil = fp::div(r.energy, in.efficiency * KwhPerLitre * 0.01);
    r.cost = fp::checked(in.oilPricePerLitre * r.oil);
    // Continuing the example, 19.47 l of oil burn to about 52.6 kg of CO2.
    r.co2 = fp::checked(r.oil * Co2PerLitre);
    return outcome;
}

double savedHeatFlow(double insulatedLoss, double reductionPercent)
{
    const double insulated = std::fabs(insulatedLoss);
    const double reduction = std::fabs(reductionPercent);
    // For example, an insulated loss of 20 W at an 80 % reduction means a bare loss of 20 / 0.2 =
    // 100 W, so 80 W is saved.
    return fp::div(insulated, 1.0 - 0.01 * reduction) - insulated;
}

} // namespace tervo::calculation
