#include "model/CalculationHandlers.h"

#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "engine/Condensation.h"
#include "engine/EconomicThickness.h"
#include "engine/PersonnelProtection.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/NumberText.h"

#include <algorithm>

namespace tervo {

namespace {

using CV = CurrentValues;

// Largest thickness the search and the list may name, m.
constexpr double LargestThickness = 0.5;

struct EconomicRun
{
    EconomicInputs in;
    double typedH = 0.0;
    double from = 0.0;
    double to = 0.0;
    std::vector<double> thicknesses; // m; empty for the range from..to
    std::optional<double> surfaceTempLimit;
    std::optional<double> relativeHumidity;
};

double lineValue(const CalculationWindow& form, double CV::*field)
{
    return calc::value(form.inputLines[form.layout().lineOfField(field)]);
}

// A line the user may leave empty: nothing then.
std::optional<double> optionalValue(const CalculationWindow& form, double CV::*field)
{
    const ParameterLine& line = form.inputLines[form.layout().lineOfField(field)];
    if (line.ParaLineEditText().trimmed().isEmpty())
        return std::nullopt;
    return calc::value(line);
}

// The inputs as the lines hold them. Nothing when a check refused them; the user has been told, unless
// the surface coefficient dialog asks with the surface it describes.
std::optional<EconomicRun> readInputs(CalculationWindow& form,
                                      const std::optional<OuterSurface>& dialogSurface = {})
{
    const bool quiet = dialogSurface.has_value();
    const KindLayout& layout = form.layout();
    UserInterface& ui = form.session().ui;
    const ParameterLine& materialLine = form.inputLines[layout.materialLine()];
    const int material = materialLine.MaterialIndex();
    if (quiet ? material < 0 : !checkMaterialChosen(material, ui))
        return std::nullopt;

    EconomicRun run;
    EconomicInputs& in = run.in;
    const calc::Installation installation = calc::readInstallation(form);
    in.ambientTemp = installation.ambientTemp;
    in.mediumTemp = installation.mediumTemp;
    in.pipeDiameter = installation.pipeDiameter;
    run.typedH = calc::value(form.inputLines[layout.surfaceCoeffLine()]);
    in.efficiency = lineValue(form, &CV::HeatingEfficiency) / 100;
    in.operatingHours = lineValue(form, &CV::OperatingHoursYear);
    in.energyPrice = lineValue(form, &CV::EnergyPrice);
    in.interestRate = lineValue(form, &CV::InterestRate) / 100;
    in.serviceLife = lineValue(form, &CV::ServiceLife);
    in.escalation = lineValue(form, &CV::PriceEscalation) / 100;
    in.maintenance = lineValue(form, &CV::Maintenance) / 100;
    in.costs.fixed = lineValue(form, &CV::CostFixed);
    in.costs.perVolume = lineValue(form, &CV::CostPerVolume);
    in.costs.perJacketArea = lineValue(form, &CV::CostJacket);
    run.from = lineValue(form, &CV::ThicknessFrom) / 1000;
    run.to = lineValue(form, &CV::ThicknessTo) / 1000;
    for (const double millimetres : calc::listValues(form.inputLines[layout.lineOfText(&CV::Thicknesses)]))
        run.thicknesses.push_back(millimetres / 1000);
    run.surfaceTempLimit = optionalValue(form, &CV::SurfaceTempLimit);
    run.relativeHumidity = optionalValue(form, &CV::RelHumidity);

    if (!quiet && !checkMaterialLimits(form.material(material), in.ambientTemp, in.mediumTemp,
                                       materialLine.MaterialText(), ui))
        return std::nullopt;
    in.law = form.conductivityLaw(material);
    in.surface = dialogSurface ? *dialogSurface : calc::outerSurface(form, run.typedH);

    const bool listValid = std::all_of(run.thicknesses.begin(), run.thicknesses.end(),
                                       [](double s) { return s >= 0.0 && s <= LargestThickness; });
    const bool rangeValid = run.from >= 0.0 && run.from < run.to && run.to <= LargestThickness;
    if (!listValid) {
        if (!quiet)
            ui.plain(tx(form.session().units().isUs() ? txtMsgThicknessListInches : txtMsgThicknessList));
        return std::nullopt;
    }
    const bool humidityValid =
        !run.relativeHumidity || (*run.relativeHumidity > 0 && *run.relativeHumidity <= 100);
    if (!acceptsEconomic(in) || (run.thicknesses.empty() && !rangeValid) || !humidityValid) {
        if (!quiet)
            calc::refuseInputs(form);
        return std::nullopt;
    }
    return run;
}

EconomicOptimum optimumOf(const EconomicRun& run)
{
    return run.thicknesses.empty() ? economicThickness(run.in, run.from, run.to)
                                   : economicThicknessOf(run.in, run.thicknesses);
}

// The yearly cost and its two parts against thickness, over the range searched or the thicknesses
// listed, in units; the cost in costQuantity, that of the annual cost line.
Plot costPlot(const EconomicRun& run, double optimum, Quantity costQuantity, UnitChoice units)
{
    const auto thicknessShown = [units](double thickness) {
        return toShown(Quantity::Thickness, thickness * 1000, units);
    };
    const auto costShown = [costQuantity, units](double cost) { return toShown(costQuantity, cost, units); };
    Plot plot;
    plot.xLabel = axisLabelInUnits(tx(txtPlotThickness), Quantity::Thickness, units);
    plot.yLabel = axisLabelInUnits(tx(txtPlotYearlyCost), costQuantity, units);
    std::vector<double> thicknesses = run.thicknesses;
    if (thicknesses.empty()) {
        constexpr int Steps = 40;
        for (int i = 0; i <= Steps; ++i)
            thicknesses.push_back(run.from + (run.to - run.from) * i / Steps);
    }
    std::sort(thicknesses.begin(), thicknesses.end());
    Plot::Series heat{tx(txtPlotHeatCost), {}, Plot::Series::Style::Dashed};
    Plot::Series investment{tx(txtPlotInvestment), {}, Plot::Series::Style::Dotted};
    Plot::Series total{tx(txtPlotTotal), {}, Plot::Series::Style::Solid};
    for (const double thickness : thicknesses) {
        const YearlyCost cost = yearlyCost(run.in, thickness);
        const double x = thicknessShown(thickness);
        heat.points.push_back({x, costShown(cost.energy)});
        investment.points.push_back({x, costShown(cost.total - cost.energy)});
        total.points.push_back({x, costShown(cost.total)});
    }
    plot.series = {std::move(total), std::move(heat), std::move(investment)};
    const YearlyCost best = yearlyCost(run.in, optimum);
    plot.markers.push_back({{thicknessShown(optimum), costShown(best.total)},
                            tx(txtPlotOptimum) + u' ' +
                                shownNumber(Quantity::Thickness, optimum * 1000, units, "#0.#", "#0.##") +
                                u' ' + unitText(Quantity::Thickness, txtUnitMillimetre, units)});
    return plot;
}

QString yearsText(double years)
{
    return formatNumber("#########0.00", years);
}

} // namespace

bool calculateEconomicThickness(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    const bool pipe = isPipeKind(form.kind());
    const std::optional<EconomicRun> read = readInputs(form);
    if (!read)
        return false;
    const EconomicRun& run = *read;
    const EconomicInputs& in = run.in;

    // The thicknesses that other needs call for, when their inputs are given: the recommendation is
    // the largest.
    std::optional<double> personnel;
    if (run.surfaceTempLimit && in.mediumTemp > *run.surfaceTempLimit) {
        PersonnelProtectionInputs protection;
        protection.mediumTemp = in.mediumTemp;
        protection.ambientTemp = in.ambientTemp;
        protection.pipeDiameter = in.pipeDiameter;
        protection.law = in.law;
        protection.surface = in.surface;
        protection.surfaceTempLimit = *run.surfaceTempLimit;
        protection.maxThickness = LargestThickness;
        if (protection.surfaceTempLimit <= in.ambientTemp) {
            ui.plain(tx(txtMsgLimitAtOrBelowAmbient));
            return false;
        }
        if (!acceptsPersonnelProtection(protection))
            return calc::refuseInputs(form);
        const PersonnelProtectionResult found = personnelProtectionThickness(protection);
        if (found.outcome == PersonnelProtectionResult::Outcome::NotReachable) {
            ui.plain(
                calc::limitNotReachableMessage(LargestThickness, found.surfaceTempAtMax, session.units()));
            return false;
        }
        personnel = found.thickness;
    }
    std::optional<double> condensation;
    if (run.relativeHumidity && in.mediumTemp < in.ambientTemp) {
        const CondensationInputs dew{in.ambientTemp, in.mediumTemp, in.pipeDiameter, run.typedH,
                                     *run.relativeHumidity};
        if (!(pipe ? acceptsPipeCondensation(dew) : acceptsSheetCondensation(dew)))
            return calc::refuseInputs(form);
        const CondensationResult found =
            pipe ? pipeCondensation(dew, in.law) : sheetCondensation(dew, in.law);
        if (found.risk && !found.thickness)
            return calc::refuseInputs(form);
        if (found.risk)
            condensation = found.thickness;
    }

    const EconomicOptimum optimum = optimumOf(run);
    const YearlyCost& best = optimum.cost;
    const YearlyCost bare = yearlyCost(in, 0.0);
    const std::optional<Payback> paidBack = payback(in, bare, best);

    double recommended = best.thickness;
    TextId governing = txtGovEconomic;
    if (personnel && *personnel > recommended) {
        recommended = *personnel;
        governing = txtGovPersonnel;
    }
    if (condensation && *condensation > recommended) {
        recommended = *condensation;
        governing = txtGovCondensation;
    }

    const ParameterLine& materialLine = form.inputLines[form.layout().materialLine()];
    const bool userDefined = calc::isUserDefinedMaterial(materialLine);
    QString product = QStringLiteral("-/-");
    if (!userDefined && recommended > 0.0) {
        product = pipe ? session.tables.LookupPipeProduct(in.pipeDiameter, recommended * 1000, ui)
                       : session.tables.LookupSheetProduct(recommended * 1000, ui);
    }

    if (optimum.atRangeEnd && run.thicknesses.empty())
        ui.information(tx(txtMsgExtendRange));

    calc::setValue(form.resultLines[0], "#########0.0", best.thickness * 1000);
    calc::setValue(form.resultLines[1], "#########0.00", best.total);
    // Heat lost counts negative, as in the heat-loss kinds.
    calc::setValue(form.resultLines[2], "#########0.00", -best.heatFlow);
    if (in.ambientTemp == in.mediumTemp)
        form.resultLines[3].setParaLineEditText(QStringLiteral("0"));
    else
        calc::setValue(form.resultLines[3], "#########0.00", (1.0 - best.heatFlow / bare.heatFlow) * 100);
    form.resultLines[3].setCO2Visible(in.ambientTemp < in.mediumTemp);
    calc::setValue(form.resultLines[4], "#########0.0", best.surfaceTemp);
    if (!paidBack) {
        form.resultLines[5].setParaLineEditText(QStringLiteral("-/-"));
        form.resultLines[6].setParaLineEditText(QStringLiteral("-/-"));
    } else {
        form.resultLines[5].setParaLineEditText(yearsText(paidBack->simple));
        form.resultLines[6].setParaLineEditText(paidBack->discounted ? yearsText(*paidBack->discounted)
                                                                     : tx(txtNeverPaysBack));
    }
    calc::setValue(form.resultLines[7], "#########0.0", recommended * 1000);
    form.resultLines[8].setParaLineEditText(tx(governing));
    form.resultLines[9].setParaLineEditText(product);
    if (session.SurfaceCoeffFromDialog) {
        const MultiLayerResult atBest = multiLayerHeatFlow(singleLayer(
            in.mediumTemp, in.ambientTemp, in.pipeDiameter, {best.thickness, in.law}, in.surface));
        calc::showSurfaceCoefficient(form, atBest.surfaceCoefficient);
    }

    // The CO2 dialog measures the saving against the bare surface, per metre or square metre.
    session.values.BareHeatFlow = bare.heatFlow;
    form.plotSource = [run, thickness = best.thickness, cost = form.resultLines[1].quantity(),
                       units = session.units()] { return costPlot(run, thickness, cost, units); };

    form.reportLines.append(calc::rowOfLines(form));
    calc::appendCo2Cells(form.reportLines.last(), form, form.resultLines[2], form.resultLines[3]);
    return true;
}

std::optional<double> economicSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface)
{
    const std::optional<EconomicRun> run = readInputs(form, surface);
    if (!run)
        return std::nullopt;
    const double thickness = optimumOf(*run).cost.thickness;
    return multiLayerHeatFlow(singleLayer(run->in.mediumTemp, run->in.ambientTemp, run->in.pipeDiameter,
                                          {thickness, run->in.law}, surface))
        .surfaceCoefficient;
}

} // namespace tervo
