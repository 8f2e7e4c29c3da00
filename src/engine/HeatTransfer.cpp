#include "engine/HeatTransfer.h"

#include "engine/Ranges.h"
#include "util/Errors.h"
#include "util/FloatMath.h"

#include <algorithm>
#include <cmath>

namespace tervo {

namespace {

constexpr double KelvinOffset = 273.15;
constexpr double StefanBoltzmann = 5.67e-8;

// The bracketed thickness search looks no further than the thickest layer the program accepts as an
// input anywhere.
constexpr double MaxSearchThickness = 0.5;
constexpr double SearchTolerance = 1e-9;

bool isPipe(Geometry geometry)
{
    return geometry == Geometry::Pipe;
}

int signOf(double value)
{
    return (value > 0.0) - (value < 0.0);
}

// The ten secant passes on the thickness, started at 1 mm and 1.1 mm. Each pass takes the conductance of
// both trials from the surface temperatures of the pass before, and only then updates both surface
// temperatures. The result of the last pass is returned whatever it is; the caller judges it.
double secantThickness(double thetaMedium, double thetaAmbient, double pipeDiameter, double h,
                       double thetaTarget, const ConductivityLaw& law, Geometry geometry)
{
    double x0 = 0.001;
    double x1 = 0.0011;
    double s0 = thetaTarget;
    double s1 = thetaTarget;
    for (int pass = 0; pass < 10; ++pass) {
        if (isPipe(geometry)) {
            const double outer0 = pipeDiameter + 2 * x0;
            const double outer1 = pipeDiameter + 2 * x1;
            const double c0 = layerConductance(thetaMedium, s0, pipeDiameter, outer0, law, geometry);
            const double c1 = layerConductance(thetaMedium, s1, pipeDiameter, outer1, law, geometry);
            s0 = surfaceTemperature(thetaMedium, thetaAmbient, c0, h, outer0, geometry);
            s1 = surfaceTemperature(thetaMedium, thetaAmbient, c1, h, outer1, geometry);
        } else {
            const double c0 = layerConductance(thetaMedium, s0, x0, 0, law, geometry);
            const double c1 = layerConductance(thetaMedium, s1, x1, 0, law, geometry);
            s0 = surfaceTemperature(thetaMedium, thetaAmbient, c0, h, 0, geometry);
            s1 = surfaceTemperature(thetaMedium, thetaAmbient, c1, h, 0, geometry);
        }
        x0 = fp::checked(x0 + fp::div(fp::checked((x1 - x0) * (thetaTarget - s0)), fp::checked(s1 - s0)));
        x1 = x0 + 0.0001;
    }
    return x0;
}

// Bisection for the thickness at which the surface reaches the target, with the conductance taken at the
// mean of medium and target, which is where the secant search settles when it converges. The surface
// temperature moves monotonically from the medium temperature (no layer) towards the ambient one as the
// layer grows, so the target is bracketed by comparing signs, for a cold medium as for a hot one.
std::optional<double> bisectedThickness(double thetaMedium, double thetaAmbient, double pipeDiameter,
                                        double h, double thetaTarget, const ConductivityLaw& law,
                                        Geometry geometry)
{
    const auto excess = [&](double x) {
        if (isPipe(geometry)) {
            const double outer = pipeDiameter + 2 * x;
            const double c = layerConductance(thetaMedium, thetaTarget, pipeDiameter, outer, law, geometry);
            return surfaceTemperature(thetaMedium, thetaAmbient, c, h, outer, geometry) - thetaTarget;
        }
        const double c = layerConductance(thetaMedium, thetaTarget, x, 0, law, geometry);
        return surfaceTemperature(thetaMedium, thetaAmbient, c, h, 0, geometry) - thetaTarget;
    };

    double lo = 0.0;
    double excessLo = thetaMedium - thetaTarget; // no layer leaves the surface at the medium temperature
    double hi = MaxSearchThickness;
    double excessHi = excess(hi);
    if (excessHi == 0.0)
        return hi;
    if (signOf(excessHi) == signOf(excessLo))
        return std::nullopt;

    while (hi - lo > SearchTolerance) {
        const double mid = lo + (hi - lo) * 0.5;
        const double excessMid = excess(mid);
        if (excessMid == 0.0)
            return mid;
        if (signOf(excessMid) == signOf(excessHi)) {
            hi = mid;
            excessHi = excessMid;
        } else {
            lo = mid;
            excessLo = excessMid;
        }
    }
    // Within a nanometre the surface temperature is linear in the thickness: interpolating puts the surface
    // on the target to well below a microkelvin, where the bracket alone leaves a few microkelvin for thin
    // layers. A medium exactly at the target would interpolate to no layer at all; the thinnest bracketed
    // layer is returned then.
    const double x = lo + (hi - lo) * fp::div(excessLo, excessLo - excessHi);
    return x > 0.0 ? x : hi;
}

} // namespace

double surfaceCoefficientAt(double theta1, double theta2, double emissivity, double length, double speed,
                            ConvectionCase convectionCase)
{
    // A fault here (in practice a characteristic length of 0 or less, which the input checks exclude) is
    // not reported. The radiation part does not depend on the length, so it is returned alone when it was
    // computed; 0 when even it failed.
    double radiation = 0.0;
    try {
        const double t1 = theta1 + KelvinOffset;
        const double t2 = theta2 + KelvinOffset;
        // (t1^4 - t2^4) / (t1 - t2), factored: no cancellation when the two are close, and the same
        // 4 t^3 where they are equal.
        radiation = fp::checked(emissivity * StefanBoltzmann * (t1 * t1 + t2 * t2) * (t1 + t2));

        // Powers of 1/3 and 1/4 as roots, which are several times faster than pow and as exact.
        const double dT = std::abs(t1 - t2);
        const bool turbulent = fp::checked(length * length * length * dT) > 10;
        double convection = 0.0;
        switch (convectionCase) {
        case ConvectionCase::VerticalFree:
            convection = turbulent ? 1.74 * std::cbrt(dT) : 1.32 * std::sqrt(std::sqrt(fp::div(dT, length)));
            break;
        case ConvectionCase::HorizontalPipeFree:
            convection = turbulent ? 1.21 * std::cbrt(dT) : 1.25 * std::sqrt(std::sqrt(fp::div(dT, length)));
            break;
        case ConvectionCase::PipeWind:
            if (fp::checked(speed * length) > 0.000855)
                convection = fp::div(8.9 * fp::pow(speed, 0.9), fp::pow(length, 0.1));
            else
                convection = Pi * fp::pow(fp::div(speed, length), 0.5) + fp::div(0.0081, length);
            break;
        case ConvectionCase::WallWind:
            if (fp::checked(speed * length) > 8)
                convection = 5.76 * fp::pow(fp::div(fp::pow(speed, 4.0), length), 0.2);
            else
                convection = 3.96 * fp::pow(fp::div(speed, length), 0.5);
            break;
        default:
            break;
        }
        return fp::checked(radiation + fp::checked(convection));
    } catch (const FloatingPointError&) {
        return radiation;
    }
}

double surfaceTemperature(double thetaInner, double thetaAmbient, double conductance, double h,
                          double outerDiameter, Geometry geometry)
{
    if (conductance == 0.0)
        return thetaInner;
    const double outerResistance =
        isPipe(geometry) ? fp::div(1.0, fp::checked(Pi * outerDiameter * h)) : fp::div(1.0, h);
    return fp::checked(thetaAmbient + fp::div(fp::checked((thetaInner - thetaAmbient) * outerResistance),
                                              fp::checked(fp::div(1.0, conductance) + outerResistance)));
}

double conductivityAt(const ConductivityLaw& law, double theta)
{
    if (law.fixed)
        return law.atZero;
    return fp::checked(law.atZero + law.slope * std::max(theta, LowestConductivityTemp));
}

double layerConductance(double theta1, double theta2, double innerDiameterOrThickness, double outerDiameter,
                        const ConductivityLaw& law, Geometry geometry)
{
    if (isPipe(geometry)) {
        const double lambda = conductivityAt(law, (theta1 + theta2) * 0.5);
        const double logRatio = fp::ln(fp::div(outerDiameter, innerDiameterOrThickness));
        if (logRatio > 0)
            return fp::checked(fp::div(lambda, logRatio) * TwoPi);
        return 0.0;
    }
    if (innerDiameterOrThickness > 0)
        return fp::div(conductivityAt(law, (theta1 + theta2) * 0.5), innerDiameterOrThickness);
    return 0.0;
}

double dewPoint(double theta, double relativeHumidity)
{
    return fp::checked(fp::pow(0.01 * relativeHumidity, 0.12468827930174564) * (109.8 + theta) - 109.8);
}

std::optional<double> thicknessForSurfaceTemp(double thetaMedium, double thetaAmbient, double pipeDiameter,
                                              double h, double thetaTarget, const ConductivityLaw& law,
                                              Geometry geometry)
{
    // The secant search starts at 1 mm. When less than that is needed (a medium a few kelvin below the dew
    // point, a high h) its first step can land on a negative thickness, where both trials see the bare
    // medium temperature and the next step divides by zero. Its results are kept wherever it gets through,
    // and only there does the slower bracketed search take over.
    try {
        const double x =
            secantThickness(thetaMedium, thetaAmbient, pipeDiameter, h, thetaTarget, law, geometry);
        if (std::isfinite(x) && x > 0.0)
            return x;
    } catch (const FloatingPointError&) {
    }
    return bisectedThickness(thetaMedium, thetaAmbient, pipeDiameter, h, thetaTarget, law, geometry);
}

} // namespace tervo
