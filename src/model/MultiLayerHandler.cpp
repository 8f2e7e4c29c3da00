#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/HeatLoss.h"
#include "engine/MultiLayer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"

#include <array>

namespace tervo {

namespace {

using CV = CurrentValues;

constexpr std::array<double CV::*, MaxLayers> LayerThickness = {
    &CV::InsulationThickness, &CV::InsulationThickness2, &CV::InsulationThickness3};

struct MultiLayerRun
{
    MultiLayerInputs in;
    std::array<int, MaxLayers> materials{}; // index in the material list, per layer
    std::array<ServiceLimits, MaxLayers> limits{};
    double lengthOrArea = 0.0;
    double costPerKwh = 0.0;
};

// The inputs as the lines hold them. Nothing when a check refused them; the user has been told, unless
// the surface coefficient dialog asks with the surface it describes. A third layer 0 thick is left out
// and needs no material.
std::optional<MultiLayerRun> readInputs(CalculationWindow& form,
                                        const std::optional<OuterSurface>& dialogSurface = {})
{
    const bool quiet = dialogSurface.has_value();
    const KindLayout& layout = form.layout();
    UserInterface& ui = form.session().ui;
    const std::vector<int> materialLines = layout.materialLines();

    MultiLayerRun run;
    MultiLayerInputs& in = run.in;
    const calc::Installation installation = calc::readInstallation(form);
    in.ambientTemp = installation.ambientTemp;
    in.mediumTemp = installation.mediumTemp;
    in.pipeDiameter = installation.pipeDiameter;
    in.layerCount = 0;
    for (int layer = 0; layer < MaxLayers; ++layer) {
        const double thickness =
            calc::value(
                form.inputLines[layout.lineOfField(LayerThickness[static_cast<std::size_t>(layer)])]) /
            1000;
        if (layer == MaxLayers - 1 && thickness == 0.0)
            break;
        const int material =
            form.inputLines[materialLines.at(static_cast<std::size_t>(layer))].MaterialIndex();
        if (quiet ? material < 0 : !checkMaterialChosen(material, ui))
            return std::nullopt;
        const MaterialRecord& record = form.material(material);
        run.materials[static_cast<std::size_t>(layer)] = material;
        run.limits[static_cast<std::size_t>(layer)] = {record.MinTemp, record.MaxTemp};
        in.layers[static_cast<std::size_t>(layer)] = {thickness, form.conductivityLaw(material)};
        ++in.layerCount;
    }
    const double h = calc::value(form.inputLines[layout.surfaceCoeffLine()]);
    const int lengthLine =
        isPipeKind(form.kind()) ? layout.lineOfField(&CV::PipeLength) : layout.lineOfField(&CV::SurfaceArea);
    run.lengthOrArea = calc::value(form.inputLines[lengthLine]);
    run.costPerKwh = calc::value(form.inputLines[layout.lineOfField(&CV::CostPerKw)]);
    in.surface = dialogSurface ? *dialogSurface : calc::outerSurface(form, h);

    if (!acceptsMultiLayer(in) || !(run.lengthOrArea > 0.0) || run.costPerKwh < 0.0) {
        if (!quiet)
            calc::refuseInputs(form);
        return std::nullopt;
    }
    return run;
}

// The first layer whose faces leave its material's limits, told to the user with the temperature and
// the limit, and (for an inner layer that lets the next one get too hot) the thickness it would need.
bool checkLayers(CalculationWindow& form, const MultiLayerRun& run, const MultiLayerResult& result)
{
    UserInterface& ui = form.session().ui;
    const UnitChoice units = form.session().units();
    const std::vector<int> materialLines = form.layout().materialLines();
    for (int layer = 0; layer < run.in.layerCount; ++layer) {
        const auto j = static_cast<std::size_t>(layer);
        const LayerCheck check = checkLayer(run.in, result, layer, run.limits[j]);
        if (!check.violated())
            continue;
        const bool tooHot = check.limit == run.limits[j].maxTemp;
        QString message =
            formatInUnits(tx(tooHot ? txtErrLayerTooHot : txtErrLayerTooCold), {txtUnitCelsius}, units)
                .arg(QString::number(layer + 1), form.inputLines[materialLines.at(j)].MaterialText(),
                     shownNumber(Quantity::Temperature, check.faceTemp, units, "#0.0"),
                     shownNumber(Quantity::Temperature, check.limit, units, "#0.0"));
        if (tooHot && layer > 0) {
            if (const std::optional<double> needed = layerThicknessFor(run.in, layer - 1, check.limit)) {
                message +=
                    u' ' + formatInUnits(tx(txtLayerThicknessHintFmt), {txtUnitMillimetre}, units)
                               .arg(QString::number(layer + 1), QString::number(layer),
                                    shownNumber(Quantity::Thickness, *needed * 1000, units, "#0.0", "#0.00"));
            }
        }
        ui.plain(message);
        return false;
    }
    return true;
}

QString marginsText(const MultiLayerRun& run, const MultiLayerResult& result, UnitChoice units)
{
    // The format gives the margin in kelvin; in US units it is a difference in degrees Fahrenheit.
    const QString format = formatInUnits(tx(txtLayerMarginFmt), {txtUnitKelvin}, units);
    QStringList margins;
    for (int layer = 0; layer < run.in.layerCount; ++layer) {
        const LayerCheck check =
            checkLayer(run.in, result, layer, run.limits[static_cast<std::size_t>(layer)]);
        margins.append(format.arg(QString::number(layer + 1),
                                  shownNumber(Quantity::TemperatureDifference, check.margin, units, "#0.0")));
    }
    return margins.join(QStringLiteral("; "));
}

// The temperature from the medium through each layer to the air, with each layer's upper limit, in
// units.
Plot profilePlot(const MultiLayerRun& run, const MultiLayerResult& result, UnitChoice units)
{
    const auto tempShown = [units](double temp) { return toShown(Quantity::Temperature, temp, units); };
    Plot plot;
    plot.xLabel = axisLabelInUnits(tx(txtPlotDistance), Quantity::Thickness, units);
    plot.yLabel = axisLabelInUnits(tx(txtPlotTemperature), Quantity::Temperature, units);
    Plot::Series profile{
        tx(txtPlotProfile), {{0.0, tempShown(run.in.mediumTemp)}}, Plot::Series::Style::Solid};
    double distance = 0.0; // m
    for (int layer = 0; layer < run.in.layerCount; ++layer) {
        const auto j = static_cast<std::size_t>(layer);
        const double from = toShown(Quantity::Thickness, distance * 1000, units);
        distance += run.in.layers[j].thickness;
        const double x = toShown(Quantity::Thickness, distance * 1000, units);
        profile.points.push_back({x, tempShown(result.outerFaceTemps[j])});
        plot.guides.push_back({Plot::Guide::Direction::Vertical, x, QString()});
        const double limit = tempShown(run.limits[j].maxTemp);
        plot.segments.push_back(
            {{from, limit}, {x, limit}, tx(txtPlotLimit) + u' ' + QString::number(layer + 1)});
    }
    // The air: a short stretch beyond the surface, where the boundary layer takes the rest.
    const double outside = toShown(Quantity::Thickness, distance * 1000, units) * 1.1;
    Plot::Series air{QString(),
                     {profile.points.back(), {outside, tempShown(run.in.ambientTemp)}},
                     Plot::Series::Style::Dashed};
    plot.series = {std::move(profile), std::move(air)};
    return plot;
}

} // namespace

bool calculateMultiLayer(CalculationWindow& form)
{
    const std::optional<MultiLayerRun> read = readInputs(form);
    if (!read)
        return false;
    const MultiLayerRun& run = *read;
    const MultiLayerResult result = multiLayerHeatFlow(run.in);
    if (!checkLayers(form, run, result))
        return false;

    const int layers = run.in.layerCount;
    // Heat lost counts negative, as in the heat-loss kinds.
    const double q = -result.heatFlow * run.lengthOrArea;
    calc::setValue(form.resultLines[0], "#########0.000", q);
    calc::setValue(form.resultLines[1], "#########0.000", costPerHour(q, run.costPerKwh));
    calc::setValue(form.resultLines[2], "#########0.00",
                   result.outerFaceTemps[static_cast<std::size_t>(layers - 1)]);
    calc::setValue(form.resultLines[3], "#########0.00", result.outerFaceTemps[0]);
    if (layers == MaxLayers)
        calc::setValue(form.resultLines[4], "#########0.00", result.outerFaceTemps[1]);
    else
        form.resultLines[4].setParaLineEditText(QStringLiteral("-/-"));
    form.resultLines[5].setParaLineEditText(marginsText(run, result, form.session().units()));
    calc::showSurfaceCoefficient(form, result.surfaceCoefficient);

    form.plotSource = [run, result, units = form.session().units()] {
        return profilePlot(run, result, units);
    };
    form.reportLines.append(calc::rowOfLines(form));
    return true;
}

std::optional<double> multiLayerSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface)
{
    const std::optional<MultiLayerRun> run = readInputs(form, surface);
    if (!run)
        return std::nullopt;
    return multiLayerHeatFlow(run->in).surfaceCoefficient;
}

} // namespace tervo
