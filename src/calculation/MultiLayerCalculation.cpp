/*
 * Computes the heat flow and face temperatures through two or three insulation layers on a pipe or
 * flat surface, and the outer surface's h and temperature for the dialog. Both entry points go
 * through checkedLayers. It checks each counted layer's material, builds the engine's
 * MultiLayerInputs with layersOf, and names the first field out of range with rangeRefusal.
 * multiLayerInsulation then runs multiLayerHeatFlow and refuses, through checkLayerLimits, for the
 * first layer with a face beyond its limits. Otherwise it fills each layer's figures from the face
 * temperatures. multiLayerOuterSurface stops after the heat flow and skips the layer limits.
 */
#include "calculation/MultiLayerCalculation.h"

#include "engine/HeatLoss.h"
#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <algorithm>
#include <optional>

namespace tervo::calculation {

namespace {

// What stands for "no bound" in a range refusal.
constexpr double Unbounded = 1e300;

// The layers that count: the first two always, a third only when it has some thickness.
int layerCountOf(const MultiLayerInsulationInput& in)
{
    // Only the last layer's thickness decides. An exact 0 drops it; any other value, negative
    // included, keeps it, so the range check can refuse it.
    return in.layers[MaxLayers - 1].thickness == 0.0 ? MaxLayers - 1 : MaxLayers;
}

MultiLayerInputs layersOf(const MultiLayerInsulationInput& in)
{
    MultiLayerInputs layers;
    layers.ambientTemp = in.ambientTemp;
    layers.mediumTemp = in.mediumTemp;
    // A flat surface is passed with diameter 0, which the engine calculates as a flat surface.
    layers.pipeDiameter = in.pipe ? in.pipeDiameter : 0.0;
    layers.layerCount = layerCountOf(in);
    // Layers past layerCount keep their default values.
    for (int layer = 0; layer < layers.layerCount; ++layer) {
        const auto j = static_cast<std::size_t>(layer);
        layers.layers[j] = {in.layers[j].thickness, in.layers[j].material.law};
    }
    layers.surface = in.surface;
    return layers;
}

Refusal outOfRange(Field field, double value, double low, double high, int layer = -1)
{
    return {RefusalCode::InputsOutOfRange, field, value, low, high, layer};
}

// The ranges of acceptsMultiLayer, each named, and a length or area above 0 and a price not below 0.
std::optional<Refusal> rangeRefusal(const MultiLayerInsulationInput& in, const MultiLayerInputs& layers)
{
    // The order of these checks is the order in which refusals name fields; temperatures are
    // allowed up to 1000 degC here.
    if (!within(in.mediumTemp, -200, 1000))
        return outOfRange(Field::MediumTemp, in.mediumTemp, -200, 1000);
    if (!within(in.ambientTemp, -200, 1000))
        return outOfRange(Field::AmbientTemp, in.ambientTemp, -200, 1000);
    // A diameter of 0 is a flat surface and is not checked; the negated comparison also refuses
    // NaN.
    if (layers.pipeDiameter != 0.0 && !(layers.pipeDiameter >= 0.001))
        return outOfRange(Field::PipeDiameter, layers.pipeDiameter, 0.001, Unbounded);
    for (int layer = 0; layer < layers.layerCount; ++layer) {
        const InsulationLayer& insulation = layers.layers[static_cast<std::size_t>(layer)];
        // 0 is allowed, so the first two layers may be empty.
        if (!within(insulation.thickness, 0.0, 0.5))
            return outOfRange(Field::InsulationThickness, insulation.thickness, 0.0, 0.5, layer);
        // A law that reaches 0 between the temperatures describes no material.
        const double lowest = std::min(conductivityAt(insulation.law, in.mediumTemp),
                                       conductivityAt(insulation.law, in.ambientTemp));
        // Written negated so that a NaN conductivity is refused as well as 0 or below.
        if (!(lowest > 0.0))
            return outOfRange(Field::Conductivity, lowest, 0.0, Unbounded, layer);
    }
    const OuterSurface& surface = in.surface;
    // h 0 means the dialog's surface, whose h is computed later, so it skips this range.
    if (surface.h != 0.0 && !within(surface.h, 1, 100))
        return outOfRange(Field::SurfaceCoeff, surface.h, 1, 100);
    if (!within(surface.emissivity, 0.0, 1.0))
        return outOfRange(Field::Emissivity, surface.emissivity, 0.0, 1.0);
    if (!within(surface.windSpeed, 0.0, 10.0))
        return outOfRange(Field::WindSpeed, surface.windSpeed, 0.0, 10.0);
    // The height must be positive for a pipe as well as a wall.
    if (!(surface.wallHeight > 0.0))
        return outOfRange(Field::SheetHeight, surface.wallHeight, 0.0, Unbounded);
    // The engine's own check has the last word.
    if (!acceptsMultiLayer(layers))
        return outOfRange(Field::Other, 0.0, 0.0, 0.0);
    // These two fields are not engine inputs, so they are checked after the engine's verdict.
    if (!(in.lengthOrArea > 0.0))
        return outOfRange(in.pipe ? Field::PipeLength : Field::SurfaceArea, in.lengthOrArea, 0.0, Unbounded);
    if (in.costPerKwh < 0.0)
        return outOfRange(Field::CostPerKwh, in.costPerKwh, 0.0, Unbounded);
    return std::nullopt;
}

// The material checks and the ranges; the layers to calculate when they pass.
template <class Result>
std::optional<MultiLayerInputs> checkedLayers(const MultiLayerInsulationInput& in, Outcome<Result>& outcome)
{
    // Materials are checked only for counted layers, so a dropped third layer needs none; the
    // first layer without one is named.
    const int count = layerCountOf(in);
    for (int layer = 0; layer < count; ++layer) {
        if (!checkMaterialChosen(in.layers[static_cast<std::size_t>(layer)].material, outcome, layer))
            return std::nullopt;
    }
    MultiLayerInputs layers = layersOf(in);
    // layersOf runs first because rangeRefusal reads the derived diameter and layer count.
    if (const std::optional<Refusal> refusal = rangeRefusal(in, layers); refusal) {
        outcome.refuse(*refusal);
        return std::nullopt;
    }
    return layers;
}

ServiceLimits limitsOf(const Material& material)
{
    return {material.minTemp, material.maxTemp};
}

// Refuses for the first layer, from the inside, with a face beyond its material's limits. A layer too
// hot behind another is told first the thickness the one before it would need.
void checkLayerLimits(const MultiLayerInsulationInput& in, const MultiLayerInputs& layers,
                      const MultiLayerResult& flow, Outcome<MultiLayerInsulationResult>& outcome)
{
    for (int layer = 0; layer < layers.layerCount; ++layer) {
        const Material& material = in.layers[static_cast<std::size_t>(layer)].material;
        const LayerCheck check = checkLayer(layers, flow, layer, limitsOf(material));
        if (!check.violated())
            continue;
        // The violated limit is matched by value against the maximum; any other limit is taken as
        // too cold.
        const bool tooHot = check.limit == material.maxTemp;
        // The hint goes to the layer inside: the thickness it would need to bring this layer's hot
        // face to its maximum. There is no hint when layerThicknessFor finds none.
        if (tooHot && layer > 0) {
            if (const std::optional<double> needed = layerThicknessFor(layers, layer - 1, check.limit))
                outcome.notices.add({NoticeCode::LayerThicknessHint, *needed, 0.0, layer - 1});
        }
        outcome.refuse({tooHot ? RefusalCode::LayerTooHot : RefusalCode::LayerTooCold, Field::None,
                        check.faceTemp, material.minTemp, material.maxTemp, layer});
        // Only the first violating layer from the inside is refused.
        return;
    }
}

} // namespace

Outcome<MultiLayerInsulationResult> multiLayerInsulation(const MultiLayerInsulationInput& in)
{
    Outcome<MultiLayerInsulationResult> outcome;
    const std::optional<MultiLayerInputs> layers = checkedLayers(in, outcome);
    if (!layers)
        return outcome;
    const MultiLayerResult flow = multiLayerHeatFlow(*layers);
    checkLayerLimits(in, *layers, flow, outcome);
    // A layer refusal ends the calculation with the notices gathered so far, including any
    // thickness hint.
    if (!outcome.ok())
        return outcome;

    MultiLayerInsulationResult& r = outcome.result;
    r.layerCount = layers->layerCount;
    double distance = 0.0;
    // The first layer's inner face is at the medium's temperature; each later one starts at the
    // face before it.
    double inner = in.mediumTemp;
    for (int layer = 0; layer < r.layerCount; ++layer) {
        const auto j = static_cast<std::size_t>(layer);
        const Material& material = in.layers[j].material;
        InsulationLayerFigures& figures = r.layers[j];
        figures.innerDistance = distance;
        distance += layers->layers[j].thickness;
        figures.outerDistance = distance;
        figures.innerTemp = inner;
        figures.outerTemp = flow.outerFaceTemps[j];
        inner = figures.outerTemp;
        figures.conductivity = flow.meanConductivity[j];
        figures.maxTemp = material.maxTemp;
        // checkLayer is called again only for the margin; every layer passed it above.
        figures.margin = checkLayer(*layers, flow, layer, limitsOf(material)).margin;
    }
    r.heatFlow = flow.heatFlow;
    // Heat lost counts negative, as in the heat-loss kinds.
    r.heatLoss = fp::checked(-flow.heatFlow * in.lengthOrArea);
    r.costPerHour = costPerHour(r.heatLoss, in.costPerKwh);
    // The last counted layer's outer face is the surface: index 1 with two layers, 2 with three.
    r.surfaceTemp = flow.outerFaceTemps[static_cast<std::size_t>(r.layerCount - 1)];
    r.surfaceCoeff = flow.surfaceCoefficient;
    return outcome;
}

Outcome<MultiLayerSurface> multiLayerOuterSurface(const MultiLayerInsulationInput& in)
{
    Outcome<MultiLayerSurface> outcome;
    const std::optional<MultiLayerInputs> layers = checkedLayers(in, outcome);
    if (!layers)
        return outcome;
    const MultiLayerResult flow = multiLayerHeatFlow(*layers);
    // No layer limits are checked, so this can report a surface whose layers lie beyond their
    // materials' limits.
    outcome.result = {flow.surfaceCoefficient,
                      flow.outerFaceTemps[static_cast<std::size_t>(layers->layerCount - 1)]};
    return outcome;
}

} // namespace tervo::calculation
