#pragma once

#include "config/Configuration.h"

#include <QList>
#include <QString>

#include <optional>

namespace tervo {

// The heat-transfer relations of ISO 12241 for insulated pipes and flat surfaces. Temperatures in
// degC, lengths in m, speeds in m/s, surface coefficients in W/m2K, conductivities in W/mK. pi is
// taken as 3.14159 and 2 pi as 6.28318 throughout, as the published examples are computed with them.
// Faults (division by zero, invalid operation, overflow) raise FloatingPointError.

enum ConvectionCase : int
{
    ccVerticalFree = 0,       // vertical walls and vertical pipes, free convection
    ccHorizontalPipeFree = 1, // horizontal pipes, free convection
    ccPipeWind = 2,           // pipes in wind
    ccWallWind = 3,           // walls in wind
};

// Values below lgFlat are taken as a pipe, the others as a flat layer.
enum LayerGeometry : int
{
    lgPipe = 0, // cylindrical layer, quantities per metre of pipe
    lgFlat = 2, // plane layer, quantities per square metre
};

// The insulation materials of the configuration together with the conductivity the user typed for
// the user-defined entry.
struct MaterialTable
{
    const QList<MaterialRecord>& materials;
    double userConductivity;

    // Throws Error for an index outside the list.
    const MaterialRecord& at(int index) const;
};

// h = radiation part + convection part. Never raises: after a fault (a characteristic length of 0 or
// less) it returns the radiation part alone, or 0 if even that failed.
double surfaceCoefficientAt(double theta1, double theta2, double emissivity, double length, double speed,
                            int convectionCase);
double surfaceTemperature(double thetaInner, double thetaAmbient, double conductance, double h,
                          double outerDiameter, int geometry);
double materialConductivity(double theta, const MaterialTable& materials, int materialIndex);
double layerConductance(double theta1, double theta2, double innerDiameterOrThickness, double outerDiameter,
                        const MaterialTable& materials, int materialIndex, int geometry);
double dewPoint(double theta, double relativeHumidity);
// The insulation thickness (m) that puts the outer surface at thetaTarget: the result of ten secant
// passes started at 1 mm where they get through to a positive thickness, otherwise the thickness found by
// bisection on (0, 0.5 m], or nullopt when even 0.5 m does not reach the target.
std::optional<double> thicknessForSurfaceTemp(double thetaMedium, double thetaAmbient, double pipeDiameter,
                                              double h, double thetaTarget, const MaterialTable& materials,
                                              int materialIndex, int geometry);

double materialMinTemp(const MaterialTable& materials, int materialIndex);
double materialMaxTemp(const MaterialTable& materials, int materialIndex);
bool materialPolyethyleneNote(const MaterialTable& materials, int materialIndex);

} // namespace tervo
