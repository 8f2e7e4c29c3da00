#include "engine/SurfaceCoefficient.h"

#include "engine/Ranges.h"
#include "util/FloatMath.h"

#include <bit>
#include <cstdint>

namespace tervo {

namespace {

using Shape = SurfaceDescription::Shape;
using Location = SurfaceDescription::Location;

constexpr int PassesPerThickness = 21;
constexpr int ThicknessSearchRounds = 10;

class Iteration
{
public:
    Iteration(const SurfaceDescription& surface, const ConductivityLaw& law)
        : m_surface(surface), m_law(law), m_convection(convectionCaseOf(surface))
    {
    }

    // The passes for a layer of thickness s, started from a surface nine tenths of the way from the
    // medium to the air; leaves the surface temperature of the last pass in surfaceTemp.
    double h(double s)
    {
        const double thetaM = m_surface.mediumTemp;
        const double thetaA = m_surface.ambientTemp;
        const double diameter = m_surface.pipeDiameter;
        const double outer = sheet() ? 0.0 : diameter + 2 * s;
        const double length = sheet() ? m_surface.sheetHeight : outer;
        surfaceTemp = thetaM + 0.9 * (thetaA - thetaM);
        double h = 0.0;
        for (int pass = 0; pass < PassesPerThickness; ++pass) {
            const double conductance =
                sheet() ? layerConductance(thetaM, surfaceTemp, s, 0, m_law, Geometry::Flat)
                        : layerConductance(thetaM, surfaceTemp, diameter, outer, m_law, Geometry::Pipe);
            h = surfaceCoefficientAt(surfaceTemp, thetaA, m_surface.emissivity, length, m_surface.windSpeed,
                                     m_convection);
            const double next = surfaceTemperature(thetaM, thetaA, conductance, h, outer, geometry());
            // A pass depends on the surface temperature of the pass before alone, so once that comes back
            // unchanged, to the last bit, every further pass would repeat this one. A bare surface gets
            // there in the second pass.
            const bool settled =
                std::bit_cast<std::uint64_t>(next) == std::bit_cast<std::uint64_t>(surfaceTemp);
            surfaceTemp = next;
            if (settled)
                break;
        }
        return h;
    }

    bool sheet() const { return m_surface.shape == Shape::Sheet; }
    Geometry geometry() const { return sheet() ? Geometry::Flat : Geometry::Pipe; }

    double surfaceTemp = 0.0;

private:
    const SurfaceDescription& m_surface;
    const ConductivityLaw& m_law;
    ConvectionCase m_convection;
};

// No condensation to fear: h of the surface at the dew point of the stored humidity, radiation
// linearised at the mean of air and dew point plus free convection of a large surface.
double hWithoutCondensationRisk(const SurfaceDescription& surface)
{
    const double thetaA = surface.ambientTemp;
    const double theta = fp::pow(0.01 * surface.storedHumidity, 0.1246882793) * (109.8 + thetaA) - 109.8;
    const double meanKelvin = (thetaA + theta) / 2 + 273.15;
    return fp::checked(2.268e-7 * surface.emissivity * fp::pow(meanKelvin, 3.0) +
                       1.74 * fp::pow(thetaA - theta, 0.333333333333));
}

} // namespace

ConvectionCase convectionCaseOf(const SurfaceDescription& surface)
{
    const bool sheet = surface.shape == Shape::Sheet;
    if (surface.location == Location::Outside)
        return sheet ? ConvectionCase::WallWind : ConvectionCase::PipeWind;
    if (sheet || !surface.horizontal)
        return ConvectionCase::VerticalFree;
    return ConvectionCase::HorizontalPipeFree;
}

bool acceptsSurface(const SurfaceDescription& surface)
{
    if (surface.condensation && surface.ambientTemp < surface.mediumTemp)
        return false;
    if (!within(surface.emissivity, 0.0, 1.0) || !within(surface.thickness, 0.0, 0.5))
        return false;
    return !(surface.location == Location::Outside && surface.windSpeed > 10);
}

SurfaceCoefficientResult surfaceCoefficient(const SurfaceDescription& surface, const ConductivityLaw& law)
{
    SurfaceCoefficientResult result;
    if (!acceptsSurface(surface)) {
        result.refused = true;
        return result;
    }

    Iteration iteration(surface, law);
    double s = surface.thickness;
    double h = iteration.h(s);

    if (surface.condensation) {
        const double dew = dewPoint(surface.ambientTemp, surface.relativeHumidity);
        if (dew < surface.mediumTemp) {
            h = hWithoutCondensationRisk(surface);
        } else {
            for (int round = 0; round < ThicknessSearchRounds; ++round) {
                const double target = dewPoint(surface.ambientTemp, surface.relativeHumidity);
                const std::optional<double> thickness = thicknessForSurfaceTemp(
                    surface.mediumTemp, surface.ambientTemp, iteration.sheet() ? 0.0 : surface.pipeDiameter,
                    h, target, law, iteration.geometry());
                if (!thickness) {
                    result.refused = true;
                    return result;
                }
                s = *thickness;
                h = iteration.h(s);
            }
        }
    }

    result.h = h;
    result.surfaceTemp = iteration.surfaceTemp;
    result.thickness = s;
    return result;
}

} // namespace tervo
