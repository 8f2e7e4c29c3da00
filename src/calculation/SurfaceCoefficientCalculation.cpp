/*
 * Computes h at the outer surface for the surface coefficient dialog, and the default h a bare
 * surface gets when nobody described one. surfaceRefusal holds the dialog's range checks.
 * surfaceCoefficientOf runs those checks, then the engine's surfaceCoefficient, and turns a
 * refusal from the engine into Unsolvable. defaultSurfaceCoefficient fills a description with the
 * dialog's first choices and runs surfaceCoefficientOf on it. It falls back on the held h whenever
 * that refuses or throws.
 */
#include "calculation/SurfaceCoefficientCalculation.h"

#include "engine/Ranges.h"
#include "util/Errors.h"

#include <cmath>

namespace tervo::calculation {

namespace {

// Two places, as the dialog's field shows the emissivity and the calculation reads it back.
double asShownInField(double emissivity)
{
    // For example, 0.934 becomes 93.4, rounds to 93 and gives 0.93, the figure the field would
    // hold.
    return std::round(emissivity * 100.0) / 100.0;
}

} // namespace

std::optional<Refusal> surfaceRefusal(const SurfaceDescription& surface)
{
    // Checked only for condensation: the air must be at least as warm as the medium, with 1e300
    // marking no upper bound.
    if (surface.condensation && surface.ambientTemp < surface.mediumTemp)
        return Refusal{RefusalCode::InputsOutOfRange, Field::AmbientTemp, surface.ambientTemp,
                       surface.mediumTemp, 1e300};
    if (!within(surface.emissivity, 0.0, 1.0))
        return Refusal{RefusalCode::InputsOutOfRange, Field::Emissivity, surface.emissivity, 0.0, 1.0};
    if (!within(surface.thickness, 0.0, 0.5))
        return Refusal{RefusalCode::InputsOutOfRange, Field::InsulationThickness, surface.thickness, 0.0,
                       0.5};
    // Wind is bounded only outside a building; inside, windSpeed is not checked.
    if (surface.location == SurfaceDescription::Location::Outside && surface.windSpeed > 10)
        return Refusal{RefusalCode::InputsOutOfRange, Field::WindSpeed, surface.windSpeed, 0.0, 10.0};
    return std::nullopt;
}

Outcome<SurfaceCoefficientFigures> surfaceCoefficientOf(const SurfaceCoefficientInput& in)
{
    Outcome<SurfaceCoefficientFigures> outcome;
    if (std::optional<Refusal> refusal = surfaceRefusal(in.surface); refusal) {
        outcome.refuse(*refusal);
        return outcome;
    }
    const SurfaceCoefficientResult result = surfaceCoefficient(in.surface, in.law);
    // The engine's own refusal comes back as Unsolvable, with no field or figures.
    if (result.refused) {
        outcome.refuse({RefusalCode::Unsolvable});
        return outcome;
    }
    outcome.result = {result.h, result.surfaceTemp, result.thickness};
    // Added only on success, carrying the surface temperature h was settled at.
    if (in.reportSurfaceTemp)
        outcome.notices.add({NoticeCode::SurfaceTemperature, result.surfaceTemp});
    return outcome;
}

DefaultSurfaceCoefficient defaultSurfaceCoefficient(const DefaultSurface& in, Notices& notices)
{
    SurfaceCoefficientInput input;
    SurfaceDescription& surface = input.surface;
    surface.shape = in.pipe ? SurfaceDescription::Shape::Pipe : SurfaceDescription::Shape::Sheet;
    surface.location = SurfaceDescription::Location::Inside;
    surface.horizontal = true;
    surface.ambientTemp = in.ambientTemp;
    surface.mediumTemp = in.mediumTemp;
    surface.pipeDiameter = in.pipe ? in.pipeDiameter : 0.0;
    surface.thickness = in.thickness;
    surface.emissivity = asShownInField(in.steelEmissivity);
    surface.sheetHeight = 1.0;
    input.law = in.law;
    input.reportSurfaceTemp = in.reportSurfaceTemp;
    // Taken apart from the outcome, so that a throw below still reports whether the description
    // passed the range checks.
    const bool accepted = !surfaceRefusal(surface);
    try {
        const Outcome<SurfaceCoefficientFigures> outcome = surfaceCoefficientOf(input);
        // The outcome's notices are passed on first and SurfaceInputsRefused after them, keeping
        // the order the user is told; Notices drops any beyond its eight.
        for (const Notice& notice : outcome.notices)
            notices.add(notice);
        if (!outcome.ok()) {
            notices.add({NoticeCode::SurfaceInputsRefused});
            return {in.heldH, false, accepted};
        }
        return {outcome.result.h, true, accepted};
    } catch (const Error&) {
        // A throw from surfaceCoefficientOf leaves notices as they were and computed false.
        return {in.heldH, false, accepted};
    }
}

} // namespace tervo::calculation
