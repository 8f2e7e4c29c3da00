/*
 * Finds the least insulation thickness that keeps condensate off a cold pipe or flat surface.
 * condensation checks the material, then condensationRangeRefusal, then asks pipeCondensation or
 * sheetCondensation for the dew point, risk and thickness. Only with a risk and a thickness found
 * does it add the slab notice and look up the product size. Any refusal returns at once, keeping
 * what was filled so far.
 */
#include "calculation/CondensationCalculation.h"

#include "engine/Condensation.h"
#include "engine/Ranges.h"

namespace tervo::calculation {

namespace {

constexpr double NoLimit = 1e300;

Refusal outOfRange(Field field, double value, double low, double high)
{
    return {RefusalCode::InputsOutOfRange, field, value, low, high};
}

} // namespace

// Checks run in a fixed order and the first failing one is the refusal returned.
std::optional<Refusal> condensationRangeRefusal(const CondensationInput& in)
{
    // Only a medium colder than the air can collect condensate.
    if (in.ambientTemp < in.mediumTemp)
        return outOfRange(Field::MediumTemp, in.mediumTemp, -NoLimit, in.ambientTemp);
    if (!within(in.ambientTemp, -200, 300))
        return outOfRange(Field::AmbientTemp, in.ambientTemp, -200, 300);
    if (!within(in.mediumTemp, -200, 300))
        return outOfRange(Field::MediumTemp, in.mediumTemp, -200, 300);
    // Written as a negated comparison so that a NaN diameter is refused too.
    if (in.pipe && !(in.pipeDiameter >= 0.001))
        return outOfRange(Field::PipeDiameter, in.pipeDiameter, 0.001, NoLimit);
    if (!within(in.surfaceCoeff, 1, 50))
        return outOfRange(Field::SurfaceCoeff, in.surfaceCoeff, 1, 50);
    // A flat surface takes any humidity up to the limit; very dry air just has its dew point far down.
    if (in.pipe && !within(in.relativeHumidity, 25, 96))
        return outOfRange(Field::RelHumidity, in.relativeHumidity, 25, 96);
    if (!in.pipe && in.relativeHumidity > 96)
        return outOfRange(Field::RelHumidity, in.relativeHumidity, -NoLimit, 96);
    return std::nullopt;
}

Outcome<CondensationResult> condensation(const CondensationInput& in)
{
    Outcome<CondensationResult> outcome;
    if (!checkMaterialChosen(in.material, outcome) ||
        !checkMaterialLimits(in.material, in.ambientTemp, in.mediumTemp, outcome))
        return outcome;
    if (const std::optional<Refusal> refusal = condensationRangeRefusal(in)) {
        outcome.refuse(*refusal);
        return outcome;
    }

    // A flat surface passes 0 as the diameter to the engine.
    const CondensationInputs engine{in.ambientTemp, in.mediumTemp, in.pipe ? in.pipeDiameter : 0.0,
                                    in.surfaceCoeff, in.relativeHumidity};
    const tervo::CondensationResult found =
        in.pipe ? pipeCondensation(engine, in.material.law) : sheetCondensation(engine, in.material.law);
    CondensationResult& r = outcome.result;
    r.dewPoint = found.dewPoint;
    // Set before the risk and thickness are judged, so an Unsolvable refusal still carries the dew
    // point.
    r.dewPointFound = true;
    r.risk = found.risk;
    if (!r.risk)
        return outcome;
    // A risk with no thickness found is refused; the dew point and risk stay in the result.
    if (!found.thickness) {
        outcome.refuse({RefusalCode::Unsolvable});
        return outcome;
    }
    r.thickness = *found.thickness;

    // 0.115 m is 115 mm, compared against the pipe's own diameter, not the insulated one.
    if (in.pipe && in.pipeDiameter >= 0.115)
        outcome.notices.add({NoticeCode::RecommendSlabs, in.pipeDiameter});
    // The user-defined material is never looked up, so its product stays at the default.
    if (!in.material.userDefined) {
        r.product = in.pipe ? pipeProductSize(in.products, in.pipeDiameter, r.thickness)
                            : sheetProductSize(in.products, r.thickness);
        if (r.product.kind == ProductMatch::Kind::NoTable)
            outcome.notices.add(
                {in.pipe ? NoticeCode::PipeProductTableMissing : NoticeCode::SheetProductTableMissing});
    }
    return outcome;
}

} // namespace tervo::calculation
