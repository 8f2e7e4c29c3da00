#include "engine/PersonnelProtection.h"

#include "engine/Ranges.h"
#include "engine/RootFinding.h"
#include "util/FloatMath.h"

#include <cmath>
#include <optional>

namespace tervo {

namespace {

// h of the surface at the limit temperature, on the characteristic length of the installation.
double hAtLimit(const PersonnelProtectionInputs& in, double outerDiameter)
{
    if (in.surface.h > 0.0)
        return in.surface.h;
    const double length = in.pipeDiameter > 0.0 ? outerDiameter : in.surface.wallHeight;
    return surfaceCoefficientAt(in.surfaceTempLimit, in.ambientTemp, in.surface.emissivity, length,
                                in.surface.windSpeed, in.surface.convectionCase);
}

// The surface temperature with a layer of the given thickness.
double surfaceTempWith(const PersonnelProtectionInputs& in, double thickness)
{
    return multiLayerHeatFlow(
               singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {thickness, in.law}, in.surface))
        .outerFaceTemps[0];
}

// The outer diameter at which the pipe's layer and its surface carry the same heat with the surface at
// the limit: the root of De ln(De / Di) - 2 lambda (theta_i - theta_lim) / (h(De) (theta_lim -
// theta_a)), which rises with De, between Di and the largest outer diameter.
// Nothing when it lies beyond that.
std::optional<double> outerDiameterAtLimit(const PersonnelProtectionInputs& in, double lambda)
{
    const double inner = in.pipeDiameter;
    const double drop = in.mediumTemp - in.surfaceTempLimit;
    const double rise = in.surfaceTempLimit - in.ambientTemp;
    const auto balance = [&](double outer) {
        return fp::checked(outer * fp::ln(outer / inner) -
                           fp::div(2 * lambda * drop, hAtLimit(in, outer) * rise));
    };
    const double lo = inner;
    const double hi = inner + 2 * in.maxThickness;
    const double fHi = balance(hi);
    if (fHi < 0.0)
        return std::nullopt;
    return risingRoot(balance, lo, hi, balance(lo), fHi, 1e-14);
}

} // namespace

bool acceptsPersonnelProtection(const PersonnelProtectionInputs& in)
{
    return in.surfaceTempLimit > in.ambientTemp && within(in.maxThickness, 0.001, 1.0) &&
           acceptsMultiLayer(
               singleLayer(in.mediumTemp, in.ambientTemp, in.pipeDiameter, {0.0, in.law}, in.surface));
}

PersonnelProtectionResult personnelProtectionThickness(const PersonnelProtectionInputs& in)
{
    PersonnelProtectionResult result;
    // Without insulation the surface is at the medium temperature.
    if (in.mediumTemp <= in.surfaceTempLimit)
        return result;

    const double lambda = conductivityAt(in.law, (in.mediumTemp + in.surfaceTempLimit) * 0.5);
    std::optional<double> thickness;
    if (in.pipeDiameter > 0.0) {
        if (const std::optional<double> outer = outerDiameterAtLimit(in, lambda))
            thickness = (*outer - in.pipeDiameter) * 0.5;
    } else {
        const double d = fp::div(lambda * (in.mediumTemp - in.surfaceTempLimit),
                                 fp::checked(hAtLimit(in, 0.0) * (in.surfaceTempLimit - in.ambientTemp)));
        if (d <= in.maxThickness)
            thickness = d;
    }
    if (!thickness) {
        result.outcome = PersonnelProtectionResult::Outcome::NotReachable;
        result.thickness = in.maxThickness;
        result.surfaceTempAtMax = surfaceTempWith(in, in.maxThickness);
        return result;
    }
    result.outcome = PersonnelProtectionResult::Outcome::Found;
    result.thickness = *thickness;
    return result;
}

} // namespace tervo
