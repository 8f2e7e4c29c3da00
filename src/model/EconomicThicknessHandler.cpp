/*
 * Runs the economic insulation thickness calculation for a pipe or flat-surface window and fills
 * its result lines. The window's lines are read into one EconomicThicknessInput, whose outer
 * surface is derived from the h just read. The calculation's figures are written to the result
 * lines and a product size is looked up. The yearly cost is stored as a plot recipe, and a report
 * row is added. economicSurfaceCoefficient reuses the same reading to give only the surface
 * coefficient for a surface supplied by its caller.
 */
#include "model/CalculationHandlers.h"

#include "calculation/EconomicThicknessCalculation.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/NumberText.h"

namespace tervo {

namespace {

using CV = CurrentValues;
using calculation::NoticeCode;

// A line the user may leave empty: nothing then.
std::optional<double> optionalValue(const ParameterLine& line)
{
    // Blank or whitespace-only text counts as not given, so such a line never reaches calc::value.
    if (line.editText().trimmed().isEmpty())
        return std::nullopt;
    return calc::value(line);
}

// The inputs as the window's lines hold them, in the order the window reads them: the first text that
// is not a number is the one reported. The outer surface is left to the caller.
calculation::EconomicThicknessInput readInput(CalculationWindow& form, const calculation::Material& material)
{
    calculation::EconomicThicknessInput in;
    // The pipe flag decides whether the diameter is read at all; a flat surface keeps the input's
    // default diameter.
    in.pipe = isPipeKind(form.kind());
    in.material = material;
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    if (in.pipe)
        in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000;
    in.surfaceCoeff = calc::value(form.inputOfKind(lkSurfaceCoeff));
    in.heatingEfficiency = calc::value(form.input(&CV::HeatingEfficiency));
    in.operatingHours = calc::value(form.input(&CV::OperatingHoursYear));
    in.energyPrice = calc::value(form.input(&CV::EnergyPrice));
    in.interestRate = calc::value(form.input(&CV::InterestRate));
    in.serviceLife = calc::value(form.input(&CV::ServiceLife));
    in.priceEscalation = calc::value(form.input(&CV::PriceEscalation));
    in.maintenance = calc::value(form.input(&CV::Maintenance));
    in.costFixed = calc::value(form.input(&CV::CostFixed));
    in.costPerVolume = calc::value(form.input(&CV::CostPerVolume));
    in.costJacket = calc::value(form.input(&CV::CostJacket));
    // Both range ends are converted the same way, 10 mm giving 0.01 m; the list below takes
    // precedence only when it has entries, as CurrentValues describes.
    in.thicknessFrom = calc::value(form.input(&CV::ThicknessFrom)) / 1000;
    in.thicknessTo = calc::value(form.input(&CV::ThicknessTo)) / 1000;
    // Each listed thickness is converted on its own, so "30; 40; 50" becomes 0.03, 0.04 and 0.05
    // m.
    for (const double millimetres : calc::listValues(form.input(&CV::Thicknesses)))
        in.thicknesses.push_back(millimetres / 1000);
    in.surfaceTempLimit = optionalValue(form.input(&CV::SurfaceTempLimit));
    in.relativeHumidity = optionalValue(form.input(&CV::RelHumidity));
    return in;
}

// Economy, and any value outside the three cases, falls through to the economic text after the
// switch.
TextId governingText(calculation::GoverningNeed need)
{
    switch (need) {
    case calculation::GoverningNeed::PersonnelProtection:
        return txtGovPersonnel;
    case calculation::GoverningNeed::Condensation:
        return txtGovCondensation;
    case calculation::GoverningNeed::Economy:
        break;
    }
    return txtGovEconomic;
}

// The yearly cost and its two parts against thickness, over the range searched or the thicknesses
// listed, in units; the cost in costQuantity, that of the annual cost line.
Plot costPlot(const calculation::EconomicThicknessInput& in, double optimum, Quantity costQuantity,
              UnitChoice units)
{
    // Thicknesses arrive in metres and are shown in millimetres before unit conversion: 0.05 m is
    // passed on as 50.
    const auto thicknessShown = [units](double thickness) {
        return toShown(Quantity::Thickness, thickness * 1000, units);
    };
    const auto costShown = [costQuantity, units](double cost) { return toShown(costQuantity, cost, units); };
    // The curve is recomputed from the same input, so its chosen point lies on the plotted total
    // line.
    const calculation::YearlyCostCurve numbers = calculation::economicCostCurve(in, optimum);
    Plot plot;
    plot.xLabel = axisLabelInUnits(tx(txtPlotThickness), Quantity::Thickness, units);
    plot.yLabel = axisLabelInUnits(tx(txtPlotYearlyCost), costQuantity, units);
    Plot::Series heat{tx(txtPlotHeatCost), {}, Plot::Series::Style::Dashed};
    Plot::Series investment{tx(txtPlotInvestment), {}, Plot::Series::Style::Dotted};
    Plot::Series total{tx(txtPlotTotal), {}, Plot::Series::Style::Solid};
    for (const calculation::YearlyCostPoint& point : numbers.points) {
        const double x = thicknessShown(point.thickness);
        heat.points.push_back({x, costShown(point.energy)});
        investment.points.push_back({x, costShown(point.capital)});
        total.points.push_back({x, costShown(point.total)});
    }
    // The series are listed with the total first, not in the order they were built.
    plot.series = {std::move(total), std::move(heat), std::move(investment)};
    // The optimum marker sits at the chosen point and is labelled with the optimum thickness:
    // 0.045 m gives a label with 45 followed by the thickness unit.
    plot.markers.push_back({{thicknessShown(numbers.chosen.thickness), costShown(numbers.chosen.total)},
                            tx(txtPlotOptimum) + u' ' +
                                shownNumber(Quantity::Thickness, optimum * 1000, units, "#0.#", "#0.##") +
                                u' ' + unitText(Quantity::Thickness, txtUnitMillimetre, units)});
    return plot;
}

QString yearsText(double years)
{
    // Payback years are always shown with two decimals, for example 3.456 as 3.46.
    return formatNumber("#########0.00", years);
}

} // namespace

bool calculateEconomicThickness(CalculationWindow& form)
{
    Session& session = form.session();
    const calculation::Material material = materialOf(form, form.inputOfKind(lkMaterial));
    // Nothing is read before a material is chosen.
    if (!material.chosen) {
        calculation::EconomicThicknessInput none;
        none.material = material;
        return tellOutcome(session.messages(), calculation::economicThickness(none));
    }
    calculation::EconomicThicknessInput in = readInput(form, material);
    // The outer surface needs the h that readInput has just read, so it is set after reading.
    in.surface = calc::outerSurface(form, in.surfaceCoeff);

    const calculation::Outcome<calculation::EconomicThicknessFigures> outcome =
        calculation::economicThickness(in);
    // On refusal no result line, stored value or plot is touched.
    if (!outcome.ok())
        return tellOutcome(session.messages(), outcome);
    const calculation::EconomicThicknessFigures& r = outcome.result;

    // Every notice except ExtendRange is told before the product lookup, which is given
    // session.ui; the ExtendRange notices are told after it.
    tellNoticesExcept(session.messages(), outcome.notices, {NoticeCode::ExtendRange});
    QString product = QStringLiteral("-/-");
    // A user-defined material or a recommended thickness of zero leaves the product size as "-/-".
    if (!material.userDefined && r.recommendedThickness > 0.0) {
        const double millimetres = r.recommendedThickness * 1000;
        product = in.pipe ? session.tables.LookupPipeProduct(in.pipeDiameter, millimetres, session.ui)
                          : session.tables.LookupSheetProduct(millimetres, session.ui);
    }
    tellNoticesOf(session.messages(), outcome.notices, {NoticeCode::ExtendRange});

    // Results are stored in metres and shown in millimetres: 0.045 becomes 45.0.
    calc::setValue(form.result(txtEconomicThickness), "#########0.0", r.thickness * 1000);
    ParameterLine& costLine = form.result(txtAnnualCost);
    calc::setValue(costLine, "#########0.00", r.annualCost);
    ParameterLine& heatLossLine = form.result(txtHeatLossQ);
    calc::setValue(heatLossLine, "#########0.00", r.heatFlow);
    ParameterLine& reductionLine = form.result(txtHeatLossReduction);
    // With equal air and medium temperatures the reduction is written as a plain "0" instead of
    // the computed value.
    if (in.ambientTemp == in.mediumTemp)
        reductionLine.setEditText(QStringLiteral("0"));
    else
        calc::setValue(reductionLine, "#########0.00", r.reduction);
    // The CO2 button of the reduction line shows only when the insulation keeps heat in.
    reductionLine.setCo2Visible(r.keepsHeatIn);
    calc::setValue(form.result(txtSurfaceTemp), "#########0.0", r.surfaceTemp);
    ParameterLine& paybackLine = form.result(txtPayback);
    ParameterLine& discountedLine = form.result(txtPaybackDiscounted);
    // Without payback both lines show "-/-"; with a simple payback but no discounted one, the
    // discounted line says it never pays back.
    if (!r.paysBack) {
        paybackLine.setEditText(QStringLiteral("-/-"));
        discountedLine.setEditText(QStringLiteral("-/-"));
    } else {
        paybackLine.setEditText(yearsText(r.simplePayback));
        discountedLine.setEditText(r.discountedPayback ? yearsText(*r.discountedPayback)
                                                       : tx(txtNeverPaysBack));
    }
    calc::setValue(form.result(txtRecommendedThickness), "#########0.0", r.recommendedThickness * 1000);
    form.result(txtGoverning).setEditText(tx(governingText(r.governing)));
    form.result(txtProductSize).setEditText(product);
    calc::showSurfaceCoefficient(form, r.surfaceCoeff);

    // The CO2 dialog measures the saving against the bare surface, per metre or square metre: the flow
    // from the medium to the air.
    session.values.BareHeatFlow = -r.bareHeatFlow;
    // The lambda copies the input, optimum, cost quantity and units, so the plot drawn later
    // matches this calculation even if the lines change.
    form.plotSource = [in, thickness = r.thickness, cost = costLine.quantity(), units = session.units()] {
        return costPlot(in, thickness, cost, units);
    };

    // The row of the window's lines is appended first; the CO2 cells are then added to that same
    // last row.
    form.reportLines.append(calc::rowOfLines(form));
    calc::appendCo2Cells(form.reportLines.last(), form, heatLossLine, reductionLine);
    return true;
}

// Reads the same inputs as the calculation but takes the surface from the caller and writes no
// result lines; the result is nothing when no material is chosen or the calculation refuses.
std::optional<double> economicSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface)
{
    const calculation::Material material = materialOf(form, form.inputOfKind(lkMaterial));
    if (!material.chosen)
        return std::nullopt;
    calculation::EconomicThicknessInput in = readInput(form, material);
    in.surface = surface;
    const calculation::Outcome<calculation::EconomicSurface> outcome =
        calculation::economicSurfaceCoefficient(in);
    if (!outcome.ok())
        return std::nullopt;
    return outcome.result.h;
}

} // namespace tervo
