#pragma once

#include "config/Configuration.h"
#include "engine/HeatTransfer.h"

#include <QList>

namespace tervo::test {

// A material whose conductivity is the same at every temperature, for results checked by hand.
inline MaterialRecord constantConductivity(double lambda)
{
    MaterialRecord record;
    record.LambdaAt0 = lambda;
    record.MinTemp = -200;
    record.MaxTemp = 600;
    return record;
}

// The same, as the engine takes it.
inline constexpr ConductivityLaw constantLaw(double lambda)
{
    return {lambda, 0.0, false};
}

} // namespace tervo::test

// Three materials for the tests of the heat-transfer relations and of the material checks.
namespace tervo::test::sampleMaterials {

inline MaterialRecord material(double lambdaAt0, double slope, double minTemp, double maxTemp,
                               bool polyethylene)
{
    MaterialRecord record;
    record.LambdaAt0 = lambdaAt0;
    record.LambdaSlope = slope;
    record.MinTemp = minTemp;
    record.MaxTemp = maxTemp;
    record.PolyethyleneNote = polyethylene;
    return record;
}

// 0: an ordinary foam, 1: a polyethylene, 2: the user-defined entry (its note flag set on purpose: only
// the material text may suppress the note).
inline const QList<MaterialRecord> testMaterials = {
    material(0.035, 0.0001, -50, 105, false),
    material(0.033, 0.0002, -40, 100, true),
    material(MaterialRecord::UserDefinedMarker, -99, -200, 200, true),
};
inline constexpr int foam = 0;
inline constexpr int polyethylene = 1;
inline constexpr int userDefined = 2;

// The foam's conductivity, and the user-defined entry's with 0.04 W/mK typed.
inline constexpr ConductivityLaw foamLaw{0.035, 0.0001, false};
inline constexpr ConductivityLaw typedLaw{0.04, 0.0, true};

} // namespace tervo::test::sampleMaterials
