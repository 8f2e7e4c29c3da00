#include "engine/MultiLayer.h"

#include "engine/Ranges.h"
#include "engine/RootFinding.h"
#include "util/FloatMath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tervo {

namespace {

bool isPipe(const MultiLayerInputs& in)
{
    return in.pipeDiameter > 0.0;
}

// The temperature at the outer face of a layer whose inner face is at inner when the heat flow q
// passes it, qg being q times the layer's shape (ln(Do/Di) / 2 pi per metre of pipe, the thickness
// per square metre): the root of lambda(mean of the faces) * (inner - outer) = qg. With
// lambda = a + s theta and F = a inner + s inner^2 / 2 - qg, that is s/2 outer^2 + a outer - F = 0,
// whose root near inner is 2F / (a + sqrt(a^2 + 2 s F)), which also holds for s = 0. Nothing when no
// temperature lets so much heat through.
std::optional<double> outerFace(const ConductivityLaw& law, double inner, double qg)
{
    const double a = law.atZero;
    const double s = law.fixed ? 0.0 : law.slope;
    const double f = fp::checked(a * inner + s * inner * inner * 0.5 - qg);
    const double radicand = fp::checked(a * a + 2 * s * f);
    if (radicand < 0.0)
        return std::nullopt;
    const double outer = fp::div(2 * f, a + std::sqrt(radicand));
    if (s == 0.0 || (inner + outer) * 0.5 >= LowestConductivityTemp)
        return outer;
    // Below the lowest temperature of the law its conductivity there holds.
    return fp::checked(inner - fp::div(qg, conductivityAt(law, LowestConductivityTemp)));
}

// A surface temperature and the h at it.
struct SurfaceState
{
    double temperature = 0.0;
    double h = 0.0;
};

class Layers
{
public:
    explicit Layers(const MultiLayerInputs& in) : m_in(in)
    {
        double inner = in.pipeDiameter;
        for (int j = 0; j < in.layerCount; ++j) {
            const double thickness = in.layers[static_cast<std::size_t>(j)].thickness;
            double shape = thickness;
            if (isPipe(in)) {
                const double outer = inner + 2 * thickness;
                shape = fp::div(fp::ln(fp::div(outer, inner)), TwoPi);
                inner = outer;
            }
            m_shapes[static_cast<std::size_t>(j)] = shape;
        }
        m_outerDiameter = inner;
    }

    // No layer has any thickness: the surface is at the medium temperature.
    bool bare() const
    {
        return std::all_of(m_shapes.begin(), m_shapes.end(), [](double shape) { return shape == 0.0; });
    }

    // The faces' temperatures for a trial heat flow, nothing when a layer cannot let it through.
    std::optional<std::array<double, MaxLayers>> march(double q) const
    {
        std::array<double, MaxLayers> faces{};
        double inner = m_in.mediumTemp;
        for (int j = 0; j < m_in.layerCount; ++j) {
            const auto index = static_cast<std::size_t>(j);
            const std::optional<double> outer = outerFace(m_in.layers[index].law, inner, q * m_shapes[index]);
            if (!outer)
                return std::nullopt;
            faces[index] = *outer;
            inner = *outer;
        }
        return faces;
    }

    double surfaceCoefficient(double surfaceTemp) const
    {
        const OuterSurface& surface = m_in.surface;
        if (surface.h > 0.0)
            return surface.h;
        const double length = isPipe(m_in) ? m_outerDiameter : surface.wallHeight;
        return surfaceCoefficientAt(surfaceTemp, m_in.ambientTemp, surface.emissivity, length,
                                    surface.windSpeed, surface.convectionCase);
    }

    // The outer surface per metre of pipe or square metre.
    double area() const { return isPipe(m_in) ? Pi * m_outerDiameter : 1.0; }

    // What the surface gives to the air at its temperature, per metre of pipe or square metre.
    double surfaceFlow(double surfaceTemp) const
    {
        return fp::checked(surfaceCoefficient(surfaceTemp) * area() * (surfaceTemp - m_in.ambientTemp));
    }

    // The heat flow that would drop the whole difference with every layer at its best conductivity
    // over the range: the layers let less through at that flow, so the true one lies between it and 0.
    double flowBound() const
    {
        double resistance = 0.0;
        for (int j = 0; j < m_in.layerCount; ++j) {
            const auto index = static_cast<std::size_t>(j);
            const ConductivityLaw& law = m_in.layers[index].law;
            const double best =
                std::max(conductivityAt(law, m_in.mediumTemp), conductivityAt(law, m_in.ambientTemp));
            resistance += fp::div(m_shapes[index], best);
        }
        return fp::div(m_in.mediumTemp - m_in.ambientTemp, resistance);
    }

    // How far the trial flow exceeds what the surface gives off at the temperature it leaves there; rises
    // with the flow. A flow the layers cannot let through counts as too large.
    double excess(double q) const
    {
        const std::optional<std::array<double, MaxLayers>> faces = march(q);
        if (!faces)
            return q > 0.0 ? 1.0 : -1.0;
        return q - surfaceFlow((*faces)[static_cast<std::size_t>(m_in.layerCount - 1)]);
    }

    // The surface temperature of a single layer, h taken at that temperature: the fixed point of
    // theta -> oneLayerSurfaceWith(h(theta)). Its gap, the image less theta, is positive at the colder
    // of the two temperatures and negative at the warmer, so secant steps on the gap from start are
    // kept between the two, halving the bracket where a step would leave it. Nothing when that does
    // not settle, for the general march to take over.
    std::optional<SurfaceState> oneLayerSurface(double start) const
    {
        try {
            return settleOneLayerSurface(start);
        } catch (const FloatingPointError&) {
            return std::nullopt;
        }
    }

private:
    // With h held, the temperature at the outer face of a single layer: the flow the surface gives off,
    // h A (theta - theta_a), is the flow the layer carries, lambda(mean) (theta_i - theta) / shape, which
    // for lambda = a + s theta is s/2 theta^2 + (a + G) theta - F = 0 with G = shape h A and
    // F = a theta_i + s theta_i^2 / 2 + G theta_a; its root near theta_i as in outerFace.
    double oneLayerSurfaceWith(double h) const
    {
        const ConductivityLaw& law = m_in.layers[0].law;
        const double a = law.atZero;
        const double s = law.fixed ? 0.0 : law.slope;
        const double inner = m_in.mediumTemp;
        const double g = fp::checked(m_shapes[0] * h * area());
        const double f = fp::checked(a * inner + s * inner * inner * 0.5 + g * m_in.ambientTemp);
        const double b = a + g;
        const double surface = fp::div(2 * f, b + fp::sqrt(fp::checked(b * b + 2 * s * f)));
        if (s == 0.0 || (inner + surface) * 0.5 >= LowestConductivityTemp)
            return surface;
        // Below the lowest temperature of the law its conductivity there holds.
        const double lambda = conductivityAt(law, LowestConductivityTemp);
        return fp::div(lambda * inner + g * m_in.ambientTemp, lambda + g);
    }

    std::optional<SurfaceState> settleOneLayerSurface(double start) const
    {
        double lo = std::min(m_in.mediumTemp, m_in.ambientTemp);
        double hi = std::max(m_in.mediumTemp, m_in.ambientTemp);
        const double tolerance = 1e-13 * (hi - lo);
        // The last image, and the h it was found with.
        double image = 0.0;
        double h = 0.0;
        const auto gap = [&](double theta) {
            h = surfaceCoefficient(theta);
            image = oneLayerSurfaceWith(h);
            const double g = image - theta;
            (g > 0.0 ? lo : hi) = theta;
            return g;
        };
        double x0 = std::isfinite(start) ? std::clamp(start, lo, hi) : (lo + hi) * 0.5;
        double g0 = gap(x0);
        // With h given the first image is the answer.
        if (m_in.surface.h == 0.0 && std::abs(g0) > tolerance) {
            // The first step is the plain fixed-point step, which stays between the two temperatures.
            double x1 = image;
            double g1 = gap(x1);
            for (int pass = 0; pass < 60 && std::abs(g1) > tolerance; ++pass) {
                double x2 = g1 != g0 ? x1 - g1 * (x1 - x0) / (g1 - g0) : lo;
                if (!(x2 > lo && x2 < hi))
                    x2 = lo + (hi - lo) * 0.5;
                x0 = x1;
                g0 = g1;
                x1 = x2;
                g1 = gap(x1);
            }
            if (std::abs(g1) > tolerance)
                return std::nullopt;
        }
        if (!within(image, std::min(m_in.mediumTemp, m_in.ambientTemp),
                    std::max(m_in.mediumTemp, m_in.ambientTemp)))
            return std::nullopt;
        return SurfaceState{image, h};
    }

    const MultiLayerInputs& m_in;
    std::array<double, MaxLayers> m_shapes{};
    double m_outerDiameter = 0.0;
};

bool lawPositive(const ConductivityLaw& law, double theta1, double theta2)
{
    return conductivityAt(law, theta1) > 0.0 && conductivityAt(law, theta2) > 0.0;
}

// A given h of 1 to 100 W/m2K, an emissivity of 0 to 1, wind up to 10 m/s, a wall of some height.
bool acceptsOuterSurface(const OuterSurface& surface)
{
    if (surface.h != 0.0 && !within(surface.h, 1, 100))
        return false;
    return within(surface.emissivity, 0.0, 1.0) && within(surface.windSpeed, 0.0, 10.0) &&
           surface.wallHeight > 0.0;
}

} // namespace

bool acceptsMultiLayer(const MultiLayerInputs& in)
{
    if (in.layerCount < 1 || in.layerCount > MaxLayers)
        return false;
    if (!within(in.mediumTemp, -200, 1000) || !within(in.ambientTemp, -200, 1000))
        return false;
    if (in.pipeDiameter != 0.0 && !(in.pipeDiameter >= 0.001))
        return false;
    for (int j = 0; j < in.layerCount; ++j) {
        const InsulationLayer& layer = in.layers[static_cast<std::size_t>(j)];
        if (!within(layer.thickness, 0.0, 0.5) || !lawPositive(layer.law, in.mediumTemp, in.ambientTemp))
            return false;
    }
    return acceptsOuterSurface(in.surface);
}

MultiLayerInputs singleLayer(double mediumTemp, double ambientTemp, double pipeDiameter,
                             const InsulationLayer& layer, const OuterSurface& surface)
{
    MultiLayerInputs in;
    in.mediumTemp = mediumTemp;
    in.ambientTemp = ambientTemp;
    in.pipeDiameter = pipeDiameter;
    in.layers[0] = layer;
    in.layerCount = 1;
    in.surface = surface;
    return in;
}

MultiLayerResult multiLayerHeatFlow(const MultiLayerInputs& in, std::optional<double> surfaceStart)
{
    const Layers layers(in);
    MultiLayerResult result;
    std::optional<SurfaceState> oneLayer;
    if (!layers.bare() && in.layerCount == 1 && in.mediumTemp != in.ambientTemp)
        oneLayer = layers.oneLayerSurface(surfaceStart.value_or((in.mediumTemp + in.ambientTemp) * 0.5));
    if (oneLayer) {
        result.heatFlow = fp::checked(oneLayer->h * layers.area() * (oneLayer->temperature - in.ambientTemp));
        result.outerFaceTemps[0] = oneLayer->temperature;
        result.surfaceCoefficient = oneLayer->h;
    } else {
        double q = 0.0;
        if (layers.bare()) {
            q = layers.surfaceFlow(in.mediumTemp);
        } else if (in.mediumTemp != in.ambientTemp) {
            // Between 0 and the bound, down to the last bits of the flow.
            const double bound = layers.flowBound();
            const double lo = std::min(0.0, bound);
            const double hi = std::max(0.0, bound);
            const auto excess = [&](double flow) { return layers.excess(flow); };
            q = risingRoot(excess, lo, hi, excess(lo), excess(hi), 1e-14);
        }
        result.heatFlow = q;
        const std::optional<std::array<double, MaxLayers>> faces = layers.march(q);
        if (faces)
            result.outerFaceTemps = *faces;
        result.surfaceCoefficient =
            layers.surfaceCoefficient(result.outerFaceTemps[static_cast<std::size_t>(in.layerCount - 1)]);
    }
    double inner = in.mediumTemp;
    for (int j = 0; j < in.layerCount; ++j) {
        const auto index = static_cast<std::size_t>(j);
        const double outer = result.outerFaceTemps[index];
        result.meanConductivity[index] = conductivityAt(in.layers[index].law, (inner + outer) * 0.5);
        inner = outer;
    }
    return result;
}

LayerCheck checkLayer(const MultiLayerInputs& in, const MultiLayerResult& result, int layer,
                      const ServiceLimits& limits)
{
    const auto index = static_cast<std::size_t>(layer);
    const double inner = layer == 0 ? in.mediumTemp : result.outerFaceTemps[index - 1];
    const double outer = result.outerFaceTemps[index];
    const double hotter = std::max(inner, outer);
    const double colder = std::min(inner, outer);
    LayerCheck check;
    if (limits.maxTemp - hotter <= colder - limits.minTemp)
        check = {hotter, limits.maxTemp, limits.maxTemp - hotter};
    else
        check = {colder, limits.minTemp, colder - limits.minTemp};
    return check;
}

std::optional<double> layerThicknessFor(const MultiLayerInputs& in, int layer, double temperature)
{
    const auto index = static_cast<std::size_t>(layer);
    // The face after the layer moves away from the medium's temperature as the layer grows.
    const auto gap = [&](double thickness) {
        MultiLayerInputs trial = in;
        trial.layers[index].thickness = thickness;
        return multiLayerHeatFlow(trial).outerFaceTemps[index] - temperature;
    };
    double lo = 0.0;
    double hi = 0.5;
    const double gapLo = gap(lo);
    const double gapHi = gap(hi);
    if (gapLo == 0.0)
        return lo;
    if ((gapLo > 0.0) == (gapHi > 0.0))
        return std::nullopt;
    while (hi - lo > 1e-9) {
        const double mid = lo + (hi - lo) * 0.5;
        if ((gap(mid) > 0.0) == (gapLo > 0.0))
            lo = mid;
        else
            hi = mid;
    }
    return lo + (hi - lo) * 0.5;
}

} // namespace tervo
