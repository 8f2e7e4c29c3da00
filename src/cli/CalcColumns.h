#pragma once

#include "model/CalcType.h"
#include "model/CurrentValues.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tervo {

// The names the command line uses for the calculation kinds and for the values of one calculation.
// They are stable identifiers for scripts and spreadsheets, kept apart from the texts the windows
// show, which come from the text table and may change with the language.

// "condensation-pipe", ... "multilayer-sheet", in the order of CalcType.
QString calcKindName(CalcType kind);
// A kind by its name or by its number.
std::optional<CalcType> calcKindByName(QStringView name);
QStringList calcKindNames();

enum class InputColumn : int
{
    AmbientTemp,
    MediumTemp,
    PipeDiameter,
    InsulationThickness,
    PipeLength,
    SurfaceCoeff,
    CostPerKw,
    MediumDensity,
    HeatCapacity,
    Flow,
    FlowUnit,
    FreezingTemp,
    LatentHeat,
    MaxIce,
    RelHumidity,
    SurfaceArea,
    Material,
    Medium,
    UserConductivity,
    HeatingDays,
    OperatingHours,
    OilPrice,
    Efficiency,
    HLocation,
    Orientation,
    WindSpeed,
    Cladding,
    Emissivity,
    SheetWidth,
    SurfaceTempLimit,
    MaxThickness,
    Material2,
    Thickness2,
    Material3,
    Thickness3,
    OperatingHoursYear,
    EnergyPrice,
    InterestRate,
    ServiceLife,
    PriceEscalation,
    Maintenance,
    CostFixed,
    CostPerVolume,
    CostJacket,
    ThicknessFrom,
    ThicknessTo,
    Thicknesses,
};
inline constexpr int InputColumnCount = static_cast<int>(InputColumn::Thicknesses) + 1;

QString inputColumnName(InputColumn column);
// Header names are matched without regard to case.
std::optional<InputColumn> inputColumnByName(QStringView name);
QStringList inputColumnNames();

// The CurrentValues field whose input line takes the column's text, or null for the columns that
// choose from a list or go into a dialog only. The efficiency goes into the economic thickness's line
// and the CO2 dialog alike.
double CurrentValues::*inputColumnField(InputColumn column);
// The same for a column whose line takes a list of values.
QString CurrentValues::*inputColumnText(InputColumn column);

// Whether a calculation of kind reads the column at all. A column that it does not read (the pipe
// length of a surface temperature, say) is accepted and ignored, so that one table of installations
// can be run through several kinds.
bool inputColumnUsedBy(InputColumn column, CalcType kind);

// The result columns of kind: one per result line, named after its label entry without "txt"
// (txtHeatLossQ gives "HeatLossQ").
QStringList resultColumnNames(CalcType kind);

} // namespace tervo
