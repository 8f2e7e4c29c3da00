/*
 * Checks condensation inputs for pipes and flat surfaces, then works out the dew point of the air
 * and, when the medium is at or below it, the insulation thickness that lifts the outer surface to
 * that dew point. Both kinds share one checker and one computation; the flat kind differs only in
 * a zeroed diameter and the flat geometry.
 */
#include "engine/Condensation.h"

#include "engine/Ranges.h"

namespace tervo {

namespace {

bool acceptsCommon(const CondensationInputs& in)
{
    // The first test passes only air at least as warm as the medium.
    return !(in.ambientTemp < in.mediumTemp) && within(in.ambientTemp, -200, 300) &&
           within(in.mediumTemp, -200, 300) && within(in.surfaceCoeff, 1, 50);
}

CondensationResult condensation(const CondensationInputs& in, const ConductivityLaw& law, Geometry geometry)
{
    CondensationResult result;
    result.dewPoint = dewPoint(in.ambientTemp, in.relativeHumidity);
    result.risk = result.dewPoint >= in.mediumTemp;
    if (result.risk) {
        result.thickness = thicknessForSurfaceTemp(in.mediumTemp, in.ambientTemp, in.diameter,
                                                   in.surfaceCoeff, result.dewPoint, law, geometry);
    }
    return result;
}

} // namespace

bool acceptsPipeCondensation(const CondensationInputs& in)
{
    return acceptsCommon(in) && in.diameter >= 0.001 && within(in.relativeHumidity, 25, 96);
}

bool acceptsSheetCondensation(const CondensationInputs& in)
{
    return acceptsCommon(in) && !(in.relativeHumidity > 96);
}

CondensationResult pipeCondensation(const CondensationInputs& in, const ConductivityLaw& law)
{
    return condensation(in, law, Geometry::Pipe);
}

CondensationResult sheetCondensation(const CondensationInputs& in, const ConductivityLaw& law)
{
    CondensationInputs flat = in;
    // With the diameter zeroed, no caller-supplied pipe size reaches the flat computation.
    flat.diameter = 0;
    return condensation(flat, law, Geometry::Flat);
}

} // namespace tervo
