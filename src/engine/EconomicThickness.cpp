#include "engine/EconomicThickness.h"

#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <algorithm>
#include <cmath>

namespace tervo {

namespace {

constexpr double ScanStep = 0.001;
constexpr double GoldenTolerance = 0.00001;

// The energy price over the life, levelised to a yearly figure: the escalating yearly prices
// discounted at the interest and spread again with the annuity.
double levelisedPrice(const EconomicInputs& in)
{
    const double a = annuityFactor(in.interestRate, in.serviceLife);
    const double r = (1 + in.escalation) / (1 + in.interestRate);
    if (r == 1.0)
        return fp::checked(in.energyPrice * a * in.serviceLife);
    return fp::checked(in.energyPrice * a * r * fp::div(1 - fp::pow(r, in.serviceLife), 1 - r));
}

double investment(const EconomicInputs& in, double thickness)
{
    if (thickness <= 0.0)
        return 0.0;
    const InsulationCosts& c = in.costs;
    double volume = thickness;
    double jacket = 1.0;
    if (in.pipeDiameter > 0.0) {
        const double outer = in.pipeDiameter + 2 * thickness;
        volume = Pi * (outer * outer - in.pipeDiameter * in.pipeDiameter) / 4;
        jacket = Pi * outer;
    }
    const double layers = std::ceil(thickness / c.layerMax - 1e-9);
    return fp::checked(c.fixed + c.perVolume * volume + c.perJacketArea * jacket +
                       c.perExtraLayer * std::max(layers - 1, 0.0));
}

bool better(const YearlyCost& a, const YearlyCost& b)
{
    return a.total < b.total || (a.total == b.total && a.thickness < b.thickness);
}

} // namespace

bool acceptsEconomic(const EconomicInputs& in)
{
    const InsulationCosts& c = in.costs;
    return acceptsMultiLayer(
               singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {0.0, in.law}, in.surface)) &&
           in.operatingHours > 0 && in.operatingHours <= 8784 && in.efficiency > 0 && in.efficiency <= 1 &&
           within(in.interestRate, 0, 0.3) && within(in.serviceLife, 1, 50) &&
           within(in.escalation, -0.1, 0.2) && in.energyPrice >= 0 && in.maintenance >= 0 && c.fixed >= 0 &&
           c.perVolume >= 0 && c.perJacketArea >= 0 && c.perExtraLayer >= 0 && c.layerMax > 0;
}

double annuityFactor(double interestRate, double serviceLife)
{
    if (interestRate == 0.0)
        return fp::div(1.0, serviceLife);
    const double growth = fp::pow(1 + interestRate, serviceLife);
    return fp::div(interestRate * growth, growth - 1);
}

YearlyCost yearlyCost(const EconomicInputs& in, double thickness)
{
    const MultiLayerResult flow = multiLayerHeatFlow(
        singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {thickness, in.law}, in.surface));

    YearlyCost cost;
    cost.thickness = thickness;
    cost.heatFlow = flow.heatFlow;
    cost.surfaceTemp = flow.outerFaceTemps[0];
    // Heat that flows in costs cooling as heat that flows out costs heating.
    cost.energy = fp::checked(std::abs(flow.heatFlow) * in.operatingHours * levelisedPrice(in) /
                              (1000 * in.efficiency));
    cost.investment = investment(in, thickness);
    cost.total = fp::checked(cost.energy + (annuityFactor(in.interestRate, in.serviceLife) + in.maintenance) *
                                               cost.investment);
    return cost;
}

EconomicOptimum economicThickness(const EconomicInputs& in, double from, double to)
{
    // The scan catches the steps in the cost where another layer is needed; the golden section then
    // settles the smooth part around the cheapest step.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / ScanStep - 1e-9)));
    YearlyCost best = yearlyCost(in, from);
    for (int i = 1; i <= steps; ++i) {
        const YearlyCost cost = yearlyCost(in, std::min(to, from + i * ScanStep));
        if (better(cost, best))
            best = cost;
    }
    constexpr double InvPhi = 0.6180339887498949;
    double lo = std::max(from, best.thickness - ScanStep);
    double hi = std::min(to, best.thickness + ScanStep);
    double x1 = hi - InvPhi * (hi - lo);
    double x2 = lo + InvPhi * (hi - lo);
    YearlyCost c1 = yearlyCost(in, x1);
    YearlyCost c2 = yearlyCost(in, x2);
    while (hi - lo > GoldenTolerance) {
        if (c1.total <= c2.total) {
            hi = x2;
            x2 = x1;
            c2 = c1;
            x1 = hi - InvPhi * (hi - lo);
            c1 = yearlyCost(in, x1);
        } else {
            lo = x1;
            x1 = x2;
            c1 = c2;
            x2 = lo + InvPhi * (hi - lo);
            c2 = yearlyCost(in, x2);
        }
    }
    for (const YearlyCost& candidate : {c1, c2}) {
        if (better(candidate, best))
            best = candidate;
    }
    EconomicOptimum optimum;
    optimum.cost = best;
    optimum.atRangeEnd = best.thickness - from < GoldenTolerance || to - best.thickness < GoldenTolerance;
    return optimum;
}

EconomicOptimum economicThicknessOf(const EconomicInputs& in, std::span<const double> thicknesses)
{
    EconomicOptimum optimum;
    bool first = true;
    double thinnest = 0.0;
    double thickest = 0.0;
    for (const double thickness : thicknesses) {
        const YearlyCost cost = yearlyCost(in, thickness);
        if (first || better(cost, optimum.cost))
            optimum.cost = cost;
        thinnest = first ? thickness : std::min(thinnest, thickness);
        thickest = first ? thickness : std::max(thickest, thickness);
        first = false;
    }
    optimum.atRangeEnd = !first && thicknesses.size() > 1 &&
                         (optimum.cost.thickness == thinnest || optimum.cost.thickness == thickest);
    return optimum;
}

std::optional<Payback> payback(const EconomicInputs& in, const YearlyCost& reference,
                               const YearlyCost& chosen)
{
    const double extraInvestment = chosen.investment - reference.investment;
    const double saving = reference.energy - chosen.energy;
    if (!(saving > 0.0))
        return std::nullopt;
    Payback result;
    result.simple = fp::div(extraInvestment, saving);
    const double i = in.interestRate;
    if (i == 0.0) {
        result.discounted = result.simple;
    } else if (i * result.simple < 1.0) {
        result.discounted = -fp::ln(1 - i * result.simple) / fp::ln(1 + i);
    }
    return result;
}

} // namespace tervo
