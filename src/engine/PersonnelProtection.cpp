#include "engine/PersonnelProtection.h"

#include "engine/Ranges.h"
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
    MultiLayerInputs layer;
    layer.mediumTemp = in.mediumTemp;
    layer.ambientTemp = in.ambientTemp;
    layer.pipeDiameter = in.pipeDiameter;
    layer.layers[0] = {thickness, in.law};
    layer.layerCount = 1;
    layer.surface = in.surface;
    return multiLayerHeatFlow(layer).outerFaceTemps[0];
}

// The outer diameter at which the pipe's layer and its surface carry the same heat with the surface at
// the limit: the root of De ln(De / Di) - 2 lambda (theta_i - theta_lim) / (h(De) (theta_lim -
// theta_a)), which rises with De, between Di and the largest outer diameter (Illinois regula falsi).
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
    double lo = inner;
    double hi = inner + 2 * in.maxThickness;
    double fLo = balance(lo);
    double fHi = balance(hi);
    if (fHi < 0.0)
        return std::nullopt;
    int side = 0;
    for (int pass = 0; pass < 200 && hi - lo > 1e-14 * hi; ++pass) {
        const double x = fp::checked(hi - fHi * (hi - lo) / (fHi - fLo));
        const double f = balance(x);
        if (f == 0.0)
            return x;
        if (f > 0.0) {
            hi = x;
            fHi = f;
            if (side == 1)
                fLo *= 0.5;
            side = 1;
        } else {
            lo = x;
            fLo = f;
            if (side == -1)
                fHi *= 0.5;
            side = -1;
        }
    }
    return lo + (hi - lo) * 0.5;
}

} // namespace

bool acceptsPersonnelProtection(const PersonnelProtectionInputs& in)
{
    if (!(in.surfaceTempLimit > in.ambientTemp) || !within(in.mediumTemp, -200, 1000) ||
        !within(in.ambientTemp, -200, 1000) || !within(in.maxThickness, 0.001, 1.0))
        return false;
    if (in.pipeDiameter != 0.0 && !(in.pipeDiameter >= 0.001))
        return false;
    if (!(conductivityAt(in.law, in.mediumTemp) > 0.0) || !(conductivityAt(in.law, in.ambientTemp) > 0.0))
        return false;
    const OuterSurface& surface = in.surface;
    if (surface.h != 0.0 && !within(surface.h, 1, 100))
        return false;
    return within(surface.emissivity, 0.0, 1.0) && within(surface.windSpeed, 0.0, 10.0) &&
           surface.wallHeight > 0.0;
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
