/*
 * Finds the insulation thickness that keeps a hot pipe or wall at or below a touch limit, the h
 * the surface coefficient dialog shows for it, and the points of the surface-temperature diagram.
 * Each entry first turns the window's input into the engine's inputs with engineInputs. The first
 * two then run inputRefusal before asking personnelProtectionThickness. Every surface figure comes
 * from insulatedWith, a one-layer run of the multi-layer heat flow, so the thickness found, the
 * product installed and the diagram all use the same relations. personnelProtection checks the
 * material's choice and limits before anything else, so notices and refusals come in the order the
 * user is told them.
 */
#include "calculation/PersonnelProtectionCalculation.h"

#include "engine/PersonnelProtection.h"
#include "engine/Ranges.h"

#include <algorithm>

namespace tervo::calculation {

namespace {

PersonnelProtectionInputs engineInputs(const PersonnelProtectionInput& in)
{
    PersonnelProtectionInputs engine;
    engine.mediumTemp = in.mediumTemp;
    engine.ambientTemp = in.ambientTemp;
    // A flat surface goes to the engine with diameter 0, so a diameter left over in the input from
    // a pipe never reaches it.
    engine.pipeDiameter = in.pipe ? in.pipeDiameter : 0.0;
    engine.law = in.material.law;
    engine.surface = in.surface;
    engine.surfaceTempLimit = in.surfaceTempLimit;
    engine.maxThickness = in.maxThickness;
    return engine;
}

// The surface, its heat flow and h with a layer of the given thickness.
MultiLayerResult insulatedWith(const PersonnelProtectionInputs& in, double thickness)
{
    // Callers read outerFaceTemps[0] of this result as the surface temperature, the outer face of
    // the one layer.
    return multiLayerHeatFlow(
        singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {thickness, in.law}, in.surface));
}

// The checks after the material's: the limit first, as the user is told about it before the ranges.
std::optional<Refusal> inputRefusal(const PersonnelProtectionInputs& in)
{
    // Checked before the thickness range, so a limit at or below the air is the refusal told even
    // when the largest thickness is out of range as well. A high of 1e300 marks no upper bound, as
    // in RangeRule.
    if (in.surfaceTempLimit <= in.ambientTemp)
        return Refusal{RefusalCode::LimitAtOrBelowAmbient, Field::SurfaceTempLimit, in.surfaceTempLimit,
                       in.ambientTemp, 1e300};
    if (!within(in.maxThickness, 0.001, 1.0))
        return Refusal{RefusalCode::InputsOutOfRange, Field::MaxThickness, in.maxThickness, 0.001, 1.0};
    // Anything acceptsPersonnelProtection turns down past the two checks above is refused with no
    // field (Field::None) and no figures.
    if (!acceptsPersonnelProtection(in))
        return Refusal{RefusalCode::InputsOutOfRange};
    return std::nullopt;
}

} // namespace

Outcome<PersonnelProtectionFigures> personnelProtection(const PersonnelProtectionInput& in)
{
    Outcome<PersonnelProtectionFigures> outcome;
    // A material not chosen or too hot refuses here; one too cold only adds a notice, and the
    // checks go on.
    if (!checkMaterialChosen(in.material, outcome) ||
        !checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    const PersonnelProtectionInputs engine = engineInputs(in);
    if (const std::optional<Refusal> refusal = inputRefusal(engine)) {
        outcome.refuse(*refusal);
        return outcome;
    }

    const PersonnelProtectionResult found = personnelProtectionThickness(engine);
    if (found.outcome == PersonnelProtectionResult::Outcome::NotReachable) {
        // Laid out as LimitNotReachable expects: value the largest thickness, low the limit, high
        // the surface temperature still reached there.
        outcome.refuse({RefusalCode::LimitNotReachable, Field::SurfaceTempLimit, in.maxThickness,
                        in.surfaceTempLimit, found.surfaceTempAtMax});
        return outcome;
    }

    PersonnelProtectionFigures& r = outcome.result;
    // Any outcome other than Found or NotReachable leaves needed false, and the engine's thickness
    // is installed unchanged.
    r.needed = found.outcome == PersonnelProtectionResult::Outcome::Found;
    r.thickness = found.thickness;
    // What gets installed is the next product size; its surface temperature and heat flow are what the
    // user will meet.
    r.installedThickness = found.thickness;
    // Only a needed thickness is looked up, and a product above maxThickness or no product keeps
    // the thickness found. For example, 37 mm found with a 40 mm product and a largest thickness
    // of 0.5 m installs 40 mm, and the surface and heat flow below are then for 40 mm.
    if (r.needed && in.productThickness) {
        const std::optional<double> product = in.productThickness(found.thickness);
        if (product && *product <= in.maxThickness)
            r.installedThickness = *product;
    }
    const MultiLayerResult installed = insulatedWith(engine, r.installedThickness);
    r.surfaceTemp = installed.outerFaceTemps[0];
    // Heat lost counts negative, as in the heat-loss kinds.
    r.heatFlow = -installed.heatFlow;
    r.surfaceCoeff = installed.surfaceCoefficient;

    // Told only for a pipe that needs insulation, with its diameter of 0.115 m or more as the
    // notice's value.
    if (in.pipe && r.needed && in.pipeDiameter >= 0.115)
        outcome.notices.add({NoticeCode::RecommendSlabs, in.pipeDiameter});
    return outcome;
}

Outcome<PersonnelProtectionSurface> personnelProtectionSurfaceCoefficient(const PersonnelProtectionInput& in)
{
    Outcome<PersonnelProtectionSurface> outcome;
    // There is no checkMaterialLimits here, so this outcome never carries notices, and a material
    // beyond its limits still gets an h.
    if (!checkMaterialChosen(in.material, outcome))
        return outcome;
    const PersonnelProtectionInputs engine = engineInputs(in);
    if (const std::optional<Refusal> refusal = inputRefusal(engine)) {
        outcome.refuse(*refusal);
        return outcome;
    }
    // Out of reach, the thickness is the largest (as the engine leaves it).
    const double thickness = personnelProtectionThickness(engine).thickness;
    // This is the same insulatedWith run the installed figures use, but at the thickness found
    // rather than the product's.
    outcome.result = {insulatedWith(engine, thickness).surfaceCoefficient, thickness};
    return outcome;
}

SurfaceTempCurve personnelProtectionCurve(const PersonnelProtectionInput& in, double chosenThickness)
{
    // No checks are made here; the inputs are taken to be ones personnelProtection accepted.
    const PersonnelProtectionInputs engine = engineInputs(in);
    SurfaceTempCurve curve;
    // The range ends at twice the chosen thickness, at least 0.02 m and at most maxThickness. With
    // a largest thickness of 0.5 m: 30 mm gives 60 mm, 5 mm gives 20 mm, and 0.4 m gives 0.5 m.
    const double last = std::min(in.maxThickness, std::max(2.0 * chosenThickness, 0.02));
    constexpr int Steps = 40;
    curve.surfaceTemps.reserve(Steps + 1);
    for (int i = 0; i <= Steps; ++i) {
        // There are Steps + 1 points from thickness 0, the bare surface, upward. With last at 0.06
        // m, each step is 1.5 mm.
        const double thickness = last * i / Steps;
        curve.surfaceTemps.push_back({thickness, insulatedWith(engine, thickness).outerFaceTemps[0]});
    }
    // Computed on its own, as the chosen thickness need not fall on a step.
    curve.chosen = {chosenThickness, insulatedWith(engine, chosenThickness).outerFaceTemps[0]};
    return curve;
}

} // namespace tervo::calculation
