/*
 * Runs the personnel protection calculation for one calculation window. It reads the window's
 * lines into an input, replaces the surface with the window's outer surface, and for a data-file
 * material adds a look-up that rounds a thickness up to an installed product. On success it writes
 * the thickness, product, surface temperature, heat flow and h to the result lines, stores a
 * needed thickness in the session's values, leaves a deferred diagram source and appends a report
 * row. A second entry point reads the same input for a given outer surface and returns h alone,
 * telling no messages.
 */
#include "model/CalculationHandlers.h"

#include "calculation/PersonnelProtectionCalculation.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"

namespace tervo {

namespace {

using CV = CurrentValues;
using calculation::NoticeCode;

// The inputs as the window's lines hold them, in the order the window reads them: the first text that
// is not a number is the one reported. The outer surface is left to the caller.
calculation::PersonnelProtectionInput readInput(CalculationWindow& form,
                                                const calculation::Material& material)
{
    calculation::PersonnelProtectionInput in;
    in.pipe = isPipeKind(form.kind());
    in.material = material;
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    if (in.pipe)
        in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000;
    // Only h is read here; calculatePersonnelProtection passes it to calc::outerSurface, and the
    // surface coefficient entry replaces the whole surface.
    in.surface.h = calc::value(form.inputOfKind(lkSurfaceCoeff));
    in.surfaceTempLimit = calc::value(form.input(&CV::SurfaceTempLimit));
    in.maxThickness = calc::value(form.input(&CV::MaxThickness)) / 1000;
    return in;
}

// The product installed for a thickness: the table row that covers it makes it as thick as its upper
// end. The look-up tells nothing; the designation is looked up (and a missing table told) afterwards.
std::function<std::optional<double>(double)> productThicknessOf(const ProductTables& tables, bool pipe,
                                                                double pipeDiameter)
{
    // The lambda holds tables by reference, so it must not outlive them;
    // calculatePersonnelProtection clears it before keeping a copy of the input for the diagram.
    return [&tables, pipe, pipeDiameter](double thickness) -> std::optional<double> {
        // Metres go to millimetres for the table and back again: 0.035 m looks up 35 mm, and a row
        // ending at 40 mm gives 0.04 m.
        const double millimetres = thickness * 1000;
        const ProductRow* row =
            pipe ? tables.findPipeProduct(pipeDiameter, millimetres) : tables.findSheetProduct(millimetres);
        // No covering row gives no product thickness; the calculation decides what that means.
        if (!row)
            return std::nullopt;
        return row->ThicknessTo / 1000;
    };
}

// Surface temperature against thickness up to a little beyond the chosen one, with the limit, in units.
Plot surfaceTempPlot(const calculation::PersonnelProtectionInput& in, double chosen, UnitChoice units)
{
    // Thicknesses arrive in metres and are shown from millimetres, the unit the conversion takes.
    const auto thicknessShown = [units](double thickness) {
        return toShown(Quantity::Thickness, thickness * 1000, units);
    };
    const auto tempShown = [units](double temp) { return toShown(Quantity::Temperature, temp, units); };
    const calculation::SurfaceTempCurve numbers = calculation::personnelProtectionCurve(in, chosen);
    Plot plot;
    plot.xLabel = axisLabelInUnits(tx(txtPlotThickness), Quantity::Thickness, units);
    plot.yLabel = axisLabelInUnits(tx(txtPlotSurfaceTemp), Quantity::Temperature, units);
    Plot::Series curve;
    curve.label = tx(txtSurfaceTemp);
    for (const calculation::CurvePoint& point : numbers.surfaceTemps)
        curve.points.push_back({thicknessShown(point.thickness), tempShown(point.value)});
    plot.series.push_back(std::move(curve));
    // The limit is drawn as a horizontal line at its temperature in the shown units, labelled with
    // the value and unit.
    plot.guides.push_back({Plot::Guide::Direction::Horizontal, tempShown(in.surfaceTempLimit),
                           tx(txtPlotLimit) + u' ' +
                               shownNumber(Quantity::Temperature, in.surfaceTempLimit, units, "#0.#") +
                               unitText(Quantity::Temperature, txtUnitCelsius, units)});
    plot.markers.push_back({{thicknessShown(numbers.chosen.thickness), tempShown(numbers.chosen.value)},
                            tx(txtPlotChosen) + u' ' +
                                shownNumber(Quantity::Thickness, chosen * 1000, units, "#0.#", "#0.##") +
                                u' ' + unitText(Quantity::Thickness, txtUnitMillimetre, units)});
    return plot;
}

} // namespace

bool calculatePersonnelProtection(CalculationWindow& form)
{
    Session& session = form.session();
    const calculation::Material material = materialOf(form, form.inputOfKind(lkMaterial));
    // Nothing is read before a material is chosen.
    if (!material.chosen) {
        // Without a material, a default input carrying only that material is still handed to the
        // calculation, so that its own outcome is what the user is told.
        calculation::PersonnelProtectionInput none;
        none.material = material;
        return tellOutcome(session.messages(), calculation::personnelProtection(none));
    }
    calculation::PersonnelProtectionInput in = readInput(form, material);
    in.surface = calc::outerSurface(form, in.surface.h);
    // A user-defined material has no product table, so no rounding to a product is offered.
    if (!material.userDefined)
        in.productThickness = productThicknessOf(session.tables, in.pipe, in.pipeDiameter);

    const calculation::Outcome<calculation::PersonnelProtectionFigures> outcome =
        calculation::personnelProtection(in);
    if (!outcome.ok())
        return tellOutcome(session.messages(), outcome);
    const calculation::PersonnelProtectionFigures& r = outcome.result;

    // The notices are told in two parts: all but RecommendSlabs before the product look-up, which
    // may itself tell the user of a missing table, and RecommendSlabs after it.
    tellNoticesExcept(session.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    QString product;
    if (!r.needed) {
        product = tx(txtNoInsulationNeeded);
    } else if (material.userDefined) {
        // A user-defined material names no product.
        product = QStringLiteral("-/-");
    } else {
        const double millimetres = r.thickness * 1000;
        product = in.pipe ? session.tables.LookupPipeProduct(in.pipeDiameter, millimetres, session.ui)
                          : session.tables.LookupSheetProduct(millimetres, session.ui);
    }
    tellNoticesOf(session.messages(), outcome.notices, {NoticeCode::RecommendSlabs});

    // Thicknesses are shown in millimetres with one decimal, heat flow with two.
    calc::setValue(form.result(txtMinThickness), "#########0.0", r.thickness * 1000);
    form.result(txtProductSize).setEditText(product);
    calc::setValue(form.result(txtSurfaceTemp), "#########0.0", r.surfaceTemp);
    calc::setValue(form.result(txtHeatLossQ), "#########0.00", r.heatFlow);
    calc::showSurfaceCoefficient(form, r.surfaceCoeff);
    // When no insulation is needed, the stored thickness keeps its earlier value.
    if (r.needed)
        session.values.InsulationThickness = r.thickness;

    // The diagram is drawn from the inputs when someone looks at it; the product tables are not needed.
    calculation::PersonnelProtectionInput plotted = in;
    // The diagram is drawn later, when the product tables may no longer be there, so the
    // reference-holding look-up is dropped.
    plotted.productThickness = nullptr;
    // Input, installed thickness and units are copied now, so the diagram keeps the units of this
    // calculation even if they change before it is viewed.
    form.plotSource = [plotted, installed = r.installedThickness, units = session.units()] {
        return surfaceTempPlot(plotted, installed, units);
    };

    form.reportLines.append(calc::rowOfLines(form));
    return true;
}

// Returns nothing when no material is chosen or the calculation refuses the input; the refusal is
// not reported here.
std::optional<double> personnelProtectionSurfaceCoefficient(CalculationWindow& form,
                                                            const OuterSurface& surface)
{
    const calculation::Material material = materialOf(form, form.inputOfKind(lkMaterial));
    if (!material.chosen)
        return std::nullopt;
    calculation::PersonnelProtectionInput in = readInput(form, material);
    in.surface = surface;
    const calculation::Outcome<calculation::PersonnelProtectionSurface> outcome =
        calculation::personnelProtectionSurfaceCoefficient(in);
    if (!outcome.ok())
        return std::nullopt;
    return outcome.result.h;
}

} // namespace tervo
