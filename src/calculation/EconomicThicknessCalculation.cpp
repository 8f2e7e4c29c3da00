#include "calculation/EconomicThicknessCalculation.h"

#include "calculation/CondensationCalculation.h"
#include "engine/Condensation.h"
#include "engine/EconomicThickness.h"
#include "engine/PersonnelProtection.h"
#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <algorithm>

namespace tervo::calculation {

namespace {

// The largest thickness the search, the list and the protection against burns may name, m.
constexpr double LargestThickness = 0.5;

// What the refusals name as the upper end of a range that has none.
constexpr double Unbounded = 1e300;

// The engine takes rates as fractions.
EconomicInputs engineInputs(const EconomicThicknessInput& in)
{
    EconomicInputs engine;
    engine.mediumTemp = in.mediumTemp;
    engine.ambientTemp = in.ambientTemp;
    engine.pipeDiameter = in.pipe ? in.pipeDiameter : 0.0;
    engine.law = in.material.law;
    engine.surface = in.surface;
    engine.efficiency = in.heatingEfficiency / 100;
    engine.operatingHours = in.operatingHours;
    engine.energyPrice = in.energyPrice;
    engine.interestRate = in.interestRate / 100;
    engine.serviceLife = in.serviceLife;
    engine.escalation = in.priceEscalation / 100;
    engine.maintenance = in.maintenance / 100;
    engine.costs.fixed = in.costFixed;
    engine.costs.perVolume = in.costPerVolume;
    engine.costs.perJacketArea = in.costJacket;
    return engine;
}

Refusal outOfRange(Field field, double value, double low, double high)
{
    return {RefusalCode::InputsOutOfRange, field, value, low, high};
}

// The ranges of the economic inputs, as the engine takes them (on the fractions it computes with, so
// that a percentage at the edge is judged as the engine judges it); the figures named are the input's.
std::optional<Refusal> economicRangeRefusal(const EconomicThicknessInput& in, const EconomicInputs& engine)
{
    if (!(engine.operatingHours > 0 && engine.operatingHours <= 8784))
        return outOfRange(Field::OperatingHours, in.operatingHours, 0.0, 8784.0);
    if (!(engine.efficiency > 0 && engine.efficiency <= 1))
        return outOfRange(Field::HeatingEfficiency, in.heatingEfficiency, 0.0, 100.0);
    if (!within(engine.interestRate, 0, 0.3))
        return outOfRange(Field::InterestRate, in.interestRate, 0.0, 30.0);
    if (!within(engine.serviceLife, 1, 50))
        return outOfRange(Field::ServiceLife, in.serviceLife, 1.0, 50.0);
    if (!within(engine.escalation, -0.1, 0.2))
        return outOfRange(Field::PriceEscalation, in.priceEscalation, -10.0, 20.0);
    if (!(engine.energyPrice >= 0))
        return outOfRange(Field::EnergyPrice, in.energyPrice, 0.0, Unbounded);
    if (!(engine.maintenance >= 0))
        return outOfRange(Field::Maintenance, in.maintenance, 0.0, Unbounded);
    for (const double cost : {in.costFixed, in.costPerVolume, in.costJacket}) {
        if (!(cost >= 0))
            return outOfRange(Field::InsulationCosts, cost, 0.0, Unbounded);
    }
    // What is left is the installation, as multi-layer insulation takes it.
    if (!acceptsEconomic(engine))
        return Refusal{RefusalCode::InputsOutOfRange};
    return std::nullopt;
}

// The checks after the material's, in the order the window made them: the list, whose message tells
// its range, before the rest.
std::optional<Refusal> inputRefusal(const EconomicThicknessInput& in, const EconomicInputs& engine)
{
    for (const double thickness : in.thicknesses) {
        if (!(thickness >= 0.0 && thickness <= LargestThickness))
            return Refusal{RefusalCode::ThicknessListOutOfRange, Field::Thicknesses, thickness, 0.0,
                           LargestThickness};
    }
    if (std::optional<Refusal> refusal = economicRangeRefusal(in, engine))
        return refusal;
    if (in.thicknesses.empty()) {
        if (!(in.thicknessFrom >= 0.0))
            return outOfRange(Field::ThicknessRange, in.thicknessFrom, 0.0, LargestThickness);
        if (!(in.thicknessFrom < in.thicknessTo && in.thicknessTo <= LargestThickness))
            return outOfRange(Field::ThicknessRange, in.thicknessTo, in.thicknessFrom, LargestThickness);
    }
    if (in.relativeHumidity && !(*in.relativeHumidity > 0 && *in.relativeHumidity <= 100))
        return outOfRange(Field::RelHumidity, *in.relativeHumidity, 0.0, 100.0);
    return std::nullopt;
}

EconomicOptimum optimumOf(const EconomicThicknessInput& in, const EconomicInputs& engine)
{
    return in.thicknesses.empty() ? tervo::economicThickness(engine, in.thicknessFrom, in.thicknessTo)
                                  : economicThicknessOf(engine, in.thicknesses);
}

double surfaceCoeffAt(const EconomicInputs& in, double thickness)
{
    return multiLayerHeatFlow(
               singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {thickness, in.law}, in.surface))
        .surfaceCoefficient;
}

// The thickness that keeps the surface at the limit, when the surface would be hotter: nothing when it
// is not needed.
std::optional<double> personnelThickness(const EconomicThicknessInput& in, const EconomicInputs& engine,
                                         std::optional<Refusal>& refusal)
{
    if (!in.surfaceTempLimit || !(in.mediumTemp > *in.surfaceTempLimit))
        return std::nullopt;
    PersonnelProtectionInputs protection;
    protection.mediumTemp = engine.mediumTemp;
    protection.ambientTemp = engine.ambientTemp;
    protection.pipeDiameter = engine.pipeDiameter;
    protection.law = engine.law;
    protection.surface = engine.surface;
    protection.surfaceTempLimit = *in.surfaceTempLimit;
    protection.maxThickness = LargestThickness;
    if (protection.surfaceTempLimit <= protection.ambientTemp) {
        refusal = Refusal{RefusalCode::LimitAtOrBelowAmbient, Field::SurfaceTempLimit,
                          protection.surfaceTempLimit, protection.ambientTemp, Unbounded};
        return std::nullopt;
    }
    if (!acceptsPersonnelProtection(protection)) {
        refusal = Refusal{RefusalCode::InputsOutOfRange};
        return std::nullopt;
    }
    const PersonnelProtectionResult found = personnelProtectionThickness(protection);
    if (found.outcome == PersonnelProtectionResult::Outcome::NotReachable) {
        refusal = Refusal{RefusalCode::LimitNotReachable, Field::SurfaceTempLimit, LargestThickness,
                          protection.surfaceTempLimit, found.surfaceTempAtMax};
        return std::nullopt;
    }
    return found.thickness;
}

// The thickness that keeps condensate off the surface of a medium colder than the air: nothing when
// there is no risk. The check takes the h line's value.
std::optional<double> condensationThickness(const EconomicThicknessInput& in, std::optional<Refusal>& refusal)
{
    if (!in.relativeHumidity || !(in.mediumTemp < in.ambientTemp))
        return std::nullopt;
    const double diameter = in.pipe ? in.pipeDiameter : 0.0;
    const CondensationInputs dew{in.ambientTemp, in.mediumTemp, diameter, in.surfaceCoeff,
                                 *in.relativeHumidity};
    // The condensation kind's own ranges; this kind names no field of them.
    CondensationInput check;
    check.pipe = in.pipe;
    check.ambientTemp = in.ambientTemp;
    check.mediumTemp = in.mediumTemp;
    check.pipeDiameter = diameter;
    check.surfaceCoeff = in.surfaceCoeff;
    check.relativeHumidity = *in.relativeHumidity;
    if (condensationRangeRefusal(check)) {
        refusal = Refusal{RefusalCode::InputsOutOfRange};
        return std::nullopt;
    }
    const tervo::CondensationResult found =
        in.pipe ? pipeCondensation(dew, in.material.law) : sheetCondensation(dew, in.material.law);
    if (found.risk && !found.thickness) {
        refusal = Refusal{RefusalCode::Unsolvable};
        return std::nullopt;
    }
    return found.risk ? found.thickness : std::nullopt;
}

} // namespace

Outcome<EconomicThicknessFigures> economicThickness(const EconomicThicknessInput& in)
{
    Outcome<EconomicThicknessFigures> outcome;
    if (!checkMaterialChosen(in.material, outcome) ||
        !checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    const EconomicInputs engine = engineInputs(in);
    if (std::optional<Refusal> refusal = inputRefusal(in, engine)) {
        outcome.refuse(*refusal);
        return outcome;
    }
    const std::optional<double> personnel = personnelThickness(in, engine, outcome.refusal);
    if (!outcome.ok())
        return outcome;
    const std::optional<double> condensation = condensationThickness(in, outcome.refusal);
    if (!outcome.ok())
        return outcome;

    const EconomicOptimum optimum = optimumOf(in, engine);
    const YearlyCost& best = optimum.cost;
    const YearlyCost bare = yearlyCost(engine, 0.0);
    const std::optional<Payback> paidBack = payback(engine, bare, best);

    EconomicThicknessFigures& r = outcome.result;
    r.thickness = best.thickness;
    r.annualCost = best.total;
    r.energyCost = best.energy;
    r.investment = best.investment;
    // Heat lost counts negative, as in the heat-loss kinds.
    r.heatFlow = -best.heatFlow;
    r.bareHeatFlow = -bare.heatFlow;
    r.keepsHeatIn = in.ambientTemp < in.mediumTemp;
    if (in.ambientTemp != in.mediumTemp)
        r.reduction = (1.0 - fp::div(best.heatFlow, bare.heatFlow)) * 100;
    r.surfaceTemp = best.surfaceTemp;
    // With h given the surface keeps it; the dialog's surface has it computed at its temperature.
    r.surfaceCoeff = in.surface.h > 0.0 ? in.surface.h : surfaceCoeffAt(engine, best.thickness);
    if (paidBack) {
        r.paysBack = true;
        r.simplePayback = paidBack->simple;
        r.discountedPayback = paidBack->discounted;
    }

    r.recommendedThickness = best.thickness;
    if (personnel && *personnel > r.recommendedThickness) {
        r.recommendedThickness = *personnel;
        r.governing = GoverningNeed::PersonnelProtection;
    }
    if (condensation && *condensation > r.recommendedThickness) {
        r.recommendedThickness = *condensation;
        r.governing = GoverningNeed::Condensation;
    }

    if (optimum.atRangeEnd && in.thicknesses.empty())
        outcome.notices.add({NoticeCode::ExtendRange, best.thickness});
    return outcome;
}

Outcome<EconomicSurface> economicSurfaceCoefficient(const EconomicThicknessInput& in)
{
    Outcome<EconomicSurface> outcome;
    if (!checkMaterialChosen(in.material, outcome))
        return outcome;
    const EconomicInputs engine = engineInputs(in);
    if (std::optional<Refusal> refusal = inputRefusal(in, engine)) {
        outcome.refuse(*refusal);
        return outcome;
    }
    const double thickness = optimumOf(in, engine).cost.thickness;
    outcome.result = {surfaceCoeffAt(engine, thickness), thickness};
    return outcome;
}

YearlyCostCurve economicCostCurve(const EconomicThicknessInput& in, double chosenThickness)
{
    const EconomicInputs engine = engineInputs(in);
    std::vector<double> thicknesses = in.thicknesses;
    if (thicknesses.empty()) {
        constexpr int Steps = 40;
        for (int i = 0; i <= Steps; ++i)
            thicknesses.push_back(in.thicknessFrom + (in.thicknessTo - in.thicknessFrom) * i / Steps);
    }
    std::sort(thicknesses.begin(), thicknesses.end());
    // Each point on its own: a search's warm start is no part of a diagram.
    const auto pointAt = [&engine](double thickness) {
        const YearlyCost cost = yearlyCost(engine, thickness);
        return YearlyCostPoint{thickness, cost.energy, cost.total - cost.energy, cost.total};
    };
    YearlyCostCurve curve;
    curve.points.reserve(thicknesses.size());
    for (const double thickness : thicknesses)
        curve.points.push_back(pointAt(thickness));
    curve.chosen = pointAt(chosenThickness);
    return curve;
}

} // namespace tervo::calculation
