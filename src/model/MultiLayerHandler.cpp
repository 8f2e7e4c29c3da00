#include "model/CalculationHandlers.h"

#include "calculation/MultiLayerCalculation.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/Errors.h"

#include <array>
#include <cstdint>

namespace tervo {

namespace {

using CV = CurrentValues;
using calculation::MultiLayerInsulationInput;
using calculation::MultiLayerInsulationResult;

// The lines of a layer: its material's choice and its thickness, inner layer first.
struct LayerFields
{
    std::int32_t CV::*material;
    double CV::*thickness;
};
constexpr std::array<LayerFields, MaxLayers> Layers = {{{&CV::MaterialIndex, &CV::InsulationThickness},
                                                        {&CV::Material2Index, &CV::InsulationThickness2},
                                                        {&CV::Material3Index, &CV::InsulationThickness3}}};

// The material line of a layer, the one whose choice is written back to choice.
const ParameterLine& materialLine(const CalculationWindow& form, std::int32_t CV::*choice)
{
    const std::vector<InputLineSpec>& inputs = form.layout().inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].materialIndex == choice)
            return form.inputLines[static_cast<int>(i)];
    }
    throw Error(QStringLiteral("The window has no material line for this layer"));
}

// The inputs as the lines hold them, in the window's order. Reading stops at a layer without a
// material, which the calculation refuses before anything else; a third layer 0 thick is left out, and
// its material is not read. The surface is the dialog's when it asks, otherwise the one the h line
// and the session give.
MultiLayerInsulationInput readInputs(CalculationWindow& form,
                                     const std::optional<OuterSurface>& dialogSurface)
{
    MultiLayerInsulationInput in;
    in.pipe = isPipeKind(form.kind());
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    if (in.pipe)
        in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000;
    for (int layer = 0; layer < MaxLayers; ++layer) {
        const auto j = static_cast<std::size_t>(layer);
        calculation::InsulationLayerInput& insulation = in.layers[j];
        insulation.thickness = calc::value(form.input(Layers[j].thickness)) / 1000;
        if (layer == MaxLayers - 1 && insulation.thickness == 0.0)
            break;
        insulation.material = materialOf(form, materialLine(form, Layers[j].material));
        if (!insulation.material.chosen)
            return in;
    }
    const double h = calc::value(form.inputOfKind(lkSurfaceCoeff));
    in.lengthOrArea = calc::value(form.input(in.pipe ? &CV::PipeLength : &CV::SurfaceArea));
    in.costPerKwh = calc::value(form.input(&CV::CostPerKw));
    in.surface = dialogSurface ? *dialogSurface : calc::outerSurface(form, h);
    return in;
}

// Tells why the calculation refused: a layer beyond its limits by its number and its material.
bool refuse(CalculationWindow& form, const calculation::Outcome<MultiLayerInsulationResult>& outcome)
{
    Session& session = form.session();
    const calculation::Refusal& refusal = *outcome.refusal;
    if (refusal.code != calculation::RefusalCode::LayerTooHot &&
        refusal.code != calculation::RefusalCode::LayerTooCold)
        return tellOutcome(session.messages(), outcome);
    const ParameterLine& line =
        materialLine(form, Layers.at(static_cast<std::size_t>(refusal.layer)).material);
    session.ui.plain(layerLimitMessage(refusal, outcome.notices, line.materialText(), session.units()));
    return false;
}

QString marginsText(const MultiLayerInsulationResult& result, UnitChoice units)
{
    // The format gives the margin in kelvin; in US units it is a difference in degrees Fahrenheit.
    const QString format = formatInUnits(tx(txtLayerMarginFmt), {txtUnitKelvin}, units);
    QStringList margins;
    for (int layer = 0; layer < result.layerCount; ++layer) {
        const double margin = result.layers[static_cast<std::size_t>(layer)].margin;
        margins.append(format.arg(QString::number(layer + 1),
                                  shownNumber(Quantity::TemperatureDifference, margin, units, "#0.0")));
    }
    return margins.join(QStringLiteral("; "));
}

// The temperature from the medium through each layer to the air, with each layer's upper limit, in
// units.
Plot profilePlot(const MultiLayerInsulationResult& result, double ambientTemp, UnitChoice units)
{
    const auto tempShown = [units](double temp) { return toShown(Quantity::Temperature, temp, units); };
    const auto distanceShown = [units](double distance) {
        return toShown(Quantity::Thickness, distance * 1000, units);
    };
    Plot plot;
    plot.xLabel = axisLabelInUnits(tx(txtPlotDistance), Quantity::Thickness, units);
    plot.yLabel = axisLabelInUnits(tx(txtPlotTemperature), Quantity::Temperature, units);
    Plot::Series profile{
        tx(txtPlotProfile), {{0.0, tempShown(result.layers[0].innerTemp)}}, Plot::Series::Style::Solid};
    for (int layer = 0; layer < result.layerCount; ++layer) {
        const calculation::InsulationLayerFigures& figures = result.layers[static_cast<std::size_t>(layer)];
        const double from = distanceShown(figures.innerDistance);
        const double x = distanceShown(figures.outerDistance);
        profile.points.push_back({x, tempShown(figures.outerTemp)});
        plot.guides.push_back({Plot::Guide::Direction::Vertical, x, QString()});
        const double limit = tempShown(figures.maxTemp);
        plot.segments.push_back(
            {{from, limit}, {x, limit}, tx(txtPlotLimit) + u' ' + QString::number(layer + 1)});
    }
    // The air: a short stretch beyond the surface, where the boundary layer takes the rest.
    const double surface = result.layers[static_cast<std::size_t>(result.layerCount - 1)].outerDistance;
    const double outside = distanceShown(surface) * 1.1;
    Plot::Series air{
        QString(), {profile.points.back(), {outside, tempShown(ambientTemp)}}, Plot::Series::Style::Dashed};
    plot.series = {std::move(profile), std::move(air)};
    return plot;
}

} // namespace

bool calculateMultiLayer(CalculationWindow& form)
{
    const MultiLayerInsulationInput in = readInputs(form, std::nullopt);
    const calculation::Outcome<MultiLayerInsulationResult> outcome = calculation::multiLayerInsulation(in);
    if (!outcome.ok())
        return refuse(form, outcome);
    const MultiLayerInsulationResult& r = outcome.result;

    calc::setValue(form.result(txtHeatLossQ), "#########0.000", r.heatLoss);
    calc::setValue(form.result(txtCostPerHour), "#########0.000", r.costPerHour);
    calc::setValue(form.result(txtSurfaceTemp), "#########0.00", r.surfaceTemp);
    calc::setValue(form.result(txtInterfaceTemp1), "#########0.00", r.layers[0].outerTemp);
    // Two layers have no second interface.
    if (r.layerCount == MaxLayers)
        calc::setValue(form.result(txtInterfaceTemp2), "#########0.00", r.layers[1].outerTemp);
    else
        form.result(txtInterfaceTemp2).setEditText(QStringLiteral("-/-"));
    form.result(txtLayerCheck).setEditText(marginsText(r, form.session().units()));
    calc::showSurfaceCoefficient(form, r.surfaceCoeff);

    form.plotSource = [r, ambientTemp = in.ambientTemp, units = form.session().units()] {
        return profilePlot(r, ambientTemp, units);
    };
    form.reportLines.append(calc::rowOfLines(form));
    return true;
}

std::optional<double> multiLayerSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface)
{
    const calculation::Outcome<calculation::MultiLayerSurface> outcome =
        calculation::multiLayerOuterSurface(readInputs(form, surface));
    if (!outcome.ok())
        return std::nullopt;
    return outcome.result.h;
}

} // namespace tervo
