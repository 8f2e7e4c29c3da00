#pragma once

#include <optional>

namespace tervo {

// The heat-transfer relations of ISO 12241 for insulated pipes and flat surfaces. Temperatures in
// degC, lengths in m, speeds in m/s, surface coefficients in W/m2K, conductivities in W/mK. pi is
// taken as 3.14159 and 2 pi as 6.28318 throughout, as the published examples are computed with them.
// Faults (division by zero, invalid operation, overflow) raise FloatingPointError.

enum class ConvectionCase
{
    VerticalFree,       // vertical walls and vertical pipes, free convection
    HorizontalPipeFree, // horizontal pipes, free convection
    PipeWind,           // pipes in wind
    WallWind,           // walls in wind
};

// The shape of an insulation layer.
enum class Geometry
{
    Pipe, // cylindrical layer, quantities per metre of pipe
    Flat, // plane layer, quantities per square metre
};

// Below this mean temperature the conductivity laws of the materials are no longer valid, so the value
// at -160 degC is held.
inline constexpr double LowestConductivityTemp = -160.0;

// How an insulation material conducts heat: at a mean temperature theta (degC) its conductivity is
// atZero + slope * theta (W/mK), theta taken no lower than LowestConductivityTemp; a fixed law (a value
// the user typed) gives atZero at every temperature.
struct ConductivityLaw
{
    double atZero = 0.0; // W/mK
    double slope = 0.0;  // W/mK2
    bool fixed = false;
};

// h = radiation part + convection part. Never raises: after a fault (a characteristic length of 0 or
// less) it returns the radiation part alone, or 0 if even that failed.
double surfaceCoefficientAt(double theta1, double theta2, double emissivity, double length, double speed,
                            ConvectionCase convectionCase);
double surfaceTemperature(double thetaInner, double thetaAmbient, double conductance, double h,
                          double outerDiameter, Geometry geometry);
double conductivityAt(const ConductivityLaw& law, double theta);
double layerConductance(double theta1, double theta2, double innerDiameterOrThickness, double outerDiameter,
                        const ConductivityLaw& law, Geometry geometry);
double dewPoint(double theta, double relativeHumidity);
// The insulation thickness (m) that puts the outer surface at thetaTarget: the result of ten secant
// passes started at 1 mm where they get through to a positive thickness, otherwise the thickness found by
// bisection on (0, 0.5 m], or nullopt when even 0.5 m does not reach the target.
std::optional<double> thicknessForSurfaceTemp(double thetaMedium, double thetaAmbient, double pipeDiameter,
                                              double h, double thetaTarget, const ConductivityLaw& law,
                                              Geometry geometry);

} // namespace tervo
