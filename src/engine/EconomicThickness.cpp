#include "engine/EconomicThickness.h"

#include "engine/Minimum.h"
#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <algorithm>
#include <cmath>

namespace tervo {

namespace {

// The cheapest thickness is sought to a hundredth of a millimetre.
constexpr double Tolerance = 0.00001;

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

// How many layers a thickness is laid in, when one layer may be at most layerMax thick.
double layersOf(const InsulationCosts& costs, double thickness)
{
    return std::ceil(thickness / costs.layerMax - 1e-9);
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
    return fp::checked(c.fixed + c.perVolume * volume + c.perJacketArea * jacket +
                       c.perExtraLayer * std::max(layersOf(c, thickness) - 1, 0.0));
}

bool better(const YearlyCost& a, const YearlyCost& b)
{
    return a.total < b.total || (a.total == b.total && a.thickness < b.thickness);
}

// The yearly costs of one installation at any thickness: the factors that do not depend on the
// thickness are worked out once, and each heat flow is sought from the surface temperature of the
// thickness before, which in a search is close by.
class CostCurve
{
public:
    explicit CostCurve(const EconomicInputs& in)
        : m_in(in), m_capital(annuityFactor(in.interestRate, in.serviceLife) + in.maintenance),
          m_energyPerWatt(fp::checked(in.operatingHours * levelisedPrice(in) / (1000 * in.efficiency)))
    {
    }

    YearlyCost at(double thickness)
    {
        const MultiLayerResult flow =
            multiLayerHeatFlow(singleLayer(m_in.mediumTemp, m_in.ambientTemp, m_in.pipeDiameter,
                                           {thickness, m_in.law}, m_in.surface),
                               m_lastSurface);
        YearlyCost cost;
        cost.thickness = thickness;
        cost.heatFlow = flow.heatFlow;
        cost.surfaceTemp = flow.outerFaceTemps[0];
        if (thickness > 0.0)
            m_lastSurface = cost.surfaceTemp;
        // Heat that flows in costs cooling as heat that flows out costs heating.
        cost.energy = fp::checked(std::abs(flow.heatFlow) * m_energyPerWatt);
        cost.investment = investment(m_in, thickness);
        cost.total = fp::checked(cost.energy + m_capital * cost.investment);
        return cost;
    }

private:
    const EconomicInputs& m_in;
    double m_capital;       // per year and unit of investment
    double m_energyPerWatt; // per year and W of heat flow
    std::optional<double> m_lastSurface;
};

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
    return CostCurve(in).at(thickness);
}

EconomicOptimum economicThickness(const EconomicInputs& in, double from, double to)
{
    CostCurve curve(in);
    YearlyCost best = curve.at(from);
    const auto consider = [&](const YearlyCost& cost) {
        if (better(cost, best))
            best = cost;
    };
    // Between the thicknesses where another layer is needed the cost is smooth, with one minimum:
    // the heat lost falls and the investment grows with the thickness. (Where insulation makes a thin
    // pipe lose more heat, the cost rises from the thinnest, which is weighed as well.) Each piece is
    // searched on its own, and its upper end, the thickest of its layer count, weighed with the rest.
    const auto total = [&](double thickness) {
        const YearlyCost cost = curve.at(thickness);
        consider(cost);
        return cost.total;
    };
    const InsulationCosts& c = in.costs;
    for (double lo = from; lo < to;) {
        double hi = to;
        if (c.perExtraLayer > 0.0)
            hi = std::min(to, (std::floor(lo / c.layerMax + 1e-9) + 1) * c.layerMax);
        minimumOf(total, lo, hi, Tolerance);
        total(hi);
        lo = hi;
    }
    EconomicOptimum optimum;
    optimum.cost = best;
    optimum.atRangeEnd = best.thickness - from < Tolerance || to - best.thickness < Tolerance;
    return optimum;
}

EconomicOptimum economicThicknessOf(const EconomicInputs& in, std::span<const double> thicknesses)
{
    CostCurve curve(in);
    EconomicOptimum optimum;
    bool first = true;
    double thinnest = 0.0;
    double thickest = 0.0;
    for (const double thickness : thicknesses) {
        const YearlyCost cost = curve.at(thickness);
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
