#include "model/CalculationHandlers.h"

#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "engine/MultiLayer.h"
#include "engine/PersonnelProtection.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"

#include <algorithm>

namespace tervo {

namespace {

// The surface temperature and heat flow of the installation insulated with thickness.
MultiLayerResult insulatedWith(const PersonnelProtectionInputs& in, double thickness)
{
    return multiLayerHeatFlow(
        singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {thickness, in.law}, in.surface));
}

// The inputs as the lines hold them. Nothing when a check refused them; the user has been told, unless
// the surface coefficient dialog asks with the surface it describes.
std::optional<PersonnelProtectionInputs> readInputs(CalculationWindow& form,
                                                    const std::optional<OuterSurface>& dialogSurface = {})
{
    const bool quiet = dialogSurface.has_value();
    const KindLayout& layout = form.layout();
    UserInterface& ui = form.session().ui;
    const ParameterLine& materialLine = form.inputLines[layout.materialLine()];
    const int material = materialLine.MaterialIndex();
    if (quiet ? material < 0 : !checkMaterialChosen(material, ui))
        return std::nullopt;

    PersonnelProtectionInputs in;
    const calc::Installation installation = calc::readInstallation(form);
    in.ambientTemp = installation.ambientTemp;
    in.mediumTemp = installation.mediumTemp;
    in.pipeDiameter = installation.pipeDiameter;
    const double h = calc::value(form.inputLines[layout.surfaceCoeffLine()]);
    in.surfaceTempLimit = calc::value(form.inputLines[layout.lineOfField(&CurrentValues::SurfaceTempLimit)]);
    in.maxThickness = calc::value(form.inputLines[layout.lineOfField(&CurrentValues::MaxThickness)]) / 1000;

    if (!quiet && !checkMaterialLimits(form.material(material), in.ambientTemp, in.mediumTemp,
                                       materialLine.MaterialText(), ui))
        return std::nullopt;
    in.law = form.conductivityLaw(material);
    in.surface = dialogSurface ? *dialogSurface : calc::outerSurface(form, h);
    if (in.surfaceTempLimit <= in.ambientTemp) {
        if (!quiet)
            ui.plain(tx(txtMsgLimitAtOrBelowAmbient));
        return std::nullopt;
    }
    if (!acceptsPersonnelProtection(in)) {
        if (!quiet)
            calc::refuseInputs(form);
        return std::nullopt;
    }
    return in;
}

// Surface temperature against thickness up to a little beyond the chosen one, with the limit, in units.
Plot surfaceTempPlot(const PersonnelProtectionInputs& in, double chosen, UnitChoice units)
{
    const auto thicknessShown = [units](double thickness) {
        return toShown(Quantity::Thickness, thickness * 1000, units);
    };
    const auto tempShown = [units](double temp) { return toShown(Quantity::Temperature, temp, units); };
    Plot plot;
    plot.xLabel = axisLabelInUnits(tx(txtPlotThickness), Quantity::Thickness, units);
    plot.yLabel = axisLabelInUnits(tx(txtPlotSurfaceTemp), Quantity::Temperature, units);
    const double last = std::min(in.maxThickness, std::max(2.0 * chosen, 0.02));
    Plot::Series curve;
    curve.label = tx(txtSurfaceTemp);
    constexpr int Steps = 40;
    for (int i = 0; i <= Steps; ++i) {
        const double thickness = last * i / Steps;
        const MultiLayerResult result = insulatedWith(in, thickness);
        curve.points.push_back({thicknessShown(thickness), tempShown(result.outerFaceTemps[0])});
    }
    plot.series.push_back(std::move(curve));
    plot.guides.push_back({Plot::Guide::Direction::Horizontal, tempShown(in.surfaceTempLimit),
                           tx(txtPlotLimit) + u' ' +
                               shownNumber(Quantity::Temperature, in.surfaceTempLimit, units, "#0.#") +
                               unitText(Quantity::Temperature, txtUnitCelsius, units)});
    const double chosenTemp = insulatedWith(in, chosen).outerFaceTemps[0];
    plot.markers.push_back({{thicknessShown(chosen), tempShown(chosenTemp)},
                            tx(txtPlotChosen) + u' ' +
                                shownNumber(Quantity::Thickness, chosen * 1000, units, "#0.#", "#0.##") +
                                u' ' + unitText(Quantity::Thickness, txtUnitMillimetre, units)});
    return plot;
}

} // namespace

bool calculatePersonnelProtection(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    const bool pipe = isPipeKind(form.kind());
    const std::optional<PersonnelProtectionInputs> read = readInputs(form);
    if (!read)
        return false;
    const PersonnelProtectionInputs& in = *read;

    const PersonnelProtectionResult found = personnelProtectionThickness(in);
    if (found.outcome == PersonnelProtectionResult::Outcome::NotReachable) {
        ui.plain(calc::limitNotReachableMessage(in.maxThickness, found.surfaceTempAtMax, session.units()));
        return false;
    }

    const ParameterLine& materialLine = form.inputLines[form.layout().materialLine()];
    const bool userDefined = calc::isUserDefinedMaterial(materialLine);
    const bool needed = found.outcome == PersonnelProtectionResult::Outcome::Found;

    // What gets installed is the next product size; its surface temperature and heat flow are what the
    // user will meet. Without a product (a user-defined material, a size no table row covers) the
    // thickness found is taken as it is.
    double installed = found.thickness;
    QString product;
    if (!needed) {
        product = tx(txtNoInsulationNeeded);
    } else if (userDefined) {
        product = QStringLiteral("-/-");
    } else {
        const double millimetres = found.thickness * 1000;
        product = pipe ? session.tables.LookupPipeProduct(in.pipeDiameter, millimetres, ui)
                       : session.tables.LookupSheetProduct(millimetres, ui);
        const ProductRow* row = pipe ? session.tables.findPipeProduct(in.pipeDiameter, millimetres)
                                     : session.tables.findSheetProduct(millimetres);
        if (row && row->ThicknessTo / 1000 <= in.maxThickness)
            installed = row->ThicknessTo / 1000;
    }
    const MultiLayerResult atInstalled = insulatedWith(in, installed);

    if (pipe && needed)
        calc::recommendSlabsFor(form, in.pipeDiameter);
    calc::setValue(form.resultLines[0], "#########0.0", found.thickness * 1000);
    form.resultLines[1].setParaLineEditText(product);
    calc::setValue(form.resultLines[2], "#########0.0", atInstalled.outerFaceTemps[0]);
    // Heat lost counts negative, as in the heat-loss kinds.
    calc::setValue(form.resultLines[3], "#########0.00", -atInstalled.heatFlow);
    calc::showSurfaceCoefficient(form, atInstalled.surfaceCoefficient);
    if (needed)
        session.values.InsulationThickness = found.thickness;

    form.plotSource = [in, installed, units = session.units()] {
        return surfaceTempPlot(in, installed, units);
    };

    form.reportLines.append(calc::rowOfLines(form));
    return true;
}

std::optional<double> personnelProtectionSurfaceCoefficient(CalculationWindow& form,
                                                            const OuterSurface& surface)
{
    const std::optional<PersonnelProtectionInputs> in = readInputs(form, surface);
    if (!in)
        return std::nullopt;
    const PersonnelProtectionResult found = personnelProtectionThickness(*in);
    const double thickness = found.outcome == PersonnelProtectionResult::Outcome::NotReachable
                                 ? in->maxThickness
                                 : found.thickness;
    return insulatedWith(*in, thickness).surfaceCoefficient;
}

} // namespace tervo
