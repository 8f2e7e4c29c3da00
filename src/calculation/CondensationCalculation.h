#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "calculation/ProductSizes.h"

#include <optional>

namespace tervo::calculation {

// The least insulation thickness that keeps the outer surface of a cold pipe or flat surface at or
// above the dew point of the air, so that no condensate forms on it, and the product size that covers
// it. SI units: degC, m, W/m2K; the humidity in %.
struct CondensationInput
{
    bool pipe = true;
    double ambientTemp = 0.0;
    double mediumTemp = 0.0;
    double pipeDiameter = 0.0; // m, outside of the pipe; pipes only
    double surfaceCoeff = 0.0; // W/m2K
    double relativeHumidity = 0.0;
    Material material;
    // The kind's product table: the pipes' or the flat surfaces'. The user-defined material is never
    // looked up.
    ProductSizes products;
};

struct CondensationResult
{
    double dewPoint = 0.0; // degC; known (dewPointFound) before the thickness search
    bool dewPointFound = false;
    // The medium at or below the dew point: only then is there a thickness, and a product.
    bool risk = false;
    double thickness = 0.0; // m, with the risk
    ProductMatch product;   // with the risk; NotLookedUp otherwise and for the user-defined material
};

// The checks, in this order: the material (none chosen, too hot: refused; too cold, polyethylene in
// the cold: told), then the ranges, each refused as InputsOutOfRange naming its field: a medium warmer
// than the air (MediumTemp, high: the air), the air and the medium within -200..300 degC, a pipe of at
// least 1 mm, h within 1..50 W/m2K, the humidity within 25..96 % for a pipe and at most 96 % for a flat
// surface. With the risk, no thickness up to 0.5 m that brings the surface to the dew point refuses as
// Unsolvable, with the dew point found. A pipe of 115 mm or more that gets a thickness is told that
// slabs or rolls insulate it, before the product's look-up tells a missing table.
Outcome<CondensationResult> condensation(const CondensationInput& in);

// The range checks above alone, for a calculation that takes the condensation kinds' inputs.
std::optional<Refusal> condensationRangeRefusal(const CondensationInput& in);

} // namespace tervo::calculation
