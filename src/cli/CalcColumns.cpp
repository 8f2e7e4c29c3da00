/*
 * Maps calculation kinds and input columns to and from the names used on the command line and in
 * CSV headers, and tells which columns a kind actually reads. Kind names and the column table are
 * both indexed by enum value, so their order must match CalcType and InputColumn. Each column
 * either points at a numeric or text member of CurrentValues or is handled by name.
 * inputColumnUsedBy decides from the kind's layout whether such a member appears on one of its
 * lines. resultColumnNames derives output headers from the layout's result lines.
 */
#include "cli/CalcColumns.h"

#include "config/TextTable.h"
#include "model/KindLayouts.h"

#include <QLatin1StringView>

#include <array>

namespace tervo {

namespace {

// Indexed by CalcType value, so the order here must follow the enum; calcKindName and
// calcKindByName go by position.
constexpr std::array<const char*, CalcTypeCount> KindNames = {
    "condensation-pipe",
    "surface-temp-pipe",
    "heat-loss-pipe",
    "temp-drop-pipe",
    "freeze-pipe",
    "condensation-sheet",
    "heat-loss-sheet",
    "surface-temp-sheet",
    "personnel-protection-pipe",
    "personnel-protection-sheet",
    "economic-thickness-pipe",
    "economic-thickness-sheet",
    "multilayer-pipe",
    "multilayer-sheet",
};

// One input column: its header name and where its value lands in CurrentValues, as a number
// (field) or as text; an entry with both null is settled by name in inputColumnUsedBy.
struct ColumnSpec
{
    const char* name;
    double CurrentValues::*field;
    QString CurrentValues::*text = nullptr;
};

using CV = CurrentValues;

// In the order of InputColumn.
constexpr std::array<ColumnSpec, InputColumnCount> Columns = {{
    {"AmbientTemp", &CV::AmbientTemp},
    {"MediumTemp", &CV::MediumTemp},
    {"PipeDiameter", &CV::PipeDiameter},
    {"InsulationThickness", &CV::InsulationThickness},
    {"PipeLength", &CV::PipeLength},
    {"SurfaceCoeff", &CV::SurfaceCoeff},
    {"CostPerKw", &CV::CostPerKw},
    {"MediumDensity", &CV::MediumDensity},
    {"HeatCapacity", &CV::HeatCapacity},
    {"Flow", &CV::Flow},
    {"FlowUnit", nullptr},
    {"FreezingTemp", &CV::FreezingTemp},
    {"LatentHeat", &CV::LatentHeat},
    {"MaxIce", &CV::MaxIce},
    {"RelHumidity", &CV::RelHumidity},
    {"SurfaceArea", &CV::SurfaceArea},
    {"Material", nullptr},
    {"Medium", nullptr},
    {"UserConductivity", nullptr},
    {"HeatingDays", nullptr},
    {"OperatingHours", nullptr},
    {"OilPrice", nullptr},
    {"Efficiency", &CV::HeatingEfficiency},
    {"HLocation", nullptr},
    {"Orientation", nullptr},
    {"WindSpeed", nullptr},
    {"Cladding", nullptr},
    {"Emissivity", nullptr},
    {"SheetWidth", nullptr},
    {"SurfaceTempLimit", &CV::SurfaceTempLimit},
    {"MaxThickness", &CV::MaxThickness},
    {"Material2", nullptr},
    {"Thickness2", &CV::InsulationThickness2},
    {"Material3", nullptr},
    {"Thickness3", &CV::InsulationThickness3},
    {"OperatingHoursYear", &CV::OperatingHoursYear},
    {"EnergyPrice", &CV::EnergyPrice},
    {"InterestRate", &CV::InterestRate},
    {"ServiceLife", &CV::ServiceLife},
    {"PriceEscalation", &CV::PriceEscalation},
    {"Maintenance", &CV::Maintenance},
    {"CostFixed", &CV::CostFixed},
    {"CostPerVolume", &CV::CostPerVolume},
    {"CostJacket", &CV::CostJacket},
    {"ThicknessFrom", &CV::ThicknessFrom},
    {"ThicknessTo", &CV::ThicknessTo},
    {"Thicknesses", nullptr, &CV::Thicknesses},
}};

// Kinds with a CO2 result line read Efficiency, HeatingDays, OperatingHours and OilPrice even
// without an input line for them.
bool hasCo2Result(const KindLayout& layout)
{
    for (const ResultLineSpec& spec : layout.results) {
        if (spec.kind == lkResultCo2)
            return true;
    }
    return false;
}

} // namespace

QString calcKindName(CalcType kind)
{
    // at() throws std::out_of_range for a value outside the table rather than reading past it.
    return QLatin1StringView(KindNames.at(static_cast<std::size_t>(kind)));
}

std::optional<CalcType> calcKindByName(QStringView name)
{
    // Matches the exact, case-sensitive name, or the kind's index as decimal text: "2" gives the
    // kind at position 2, heat-loss-pipe.
    for (int i = 0; i < CalcTypeCount; ++i) {
        if (name == QLatin1StringView(KindNames[static_cast<std::size_t>(i)]) || name == QString::number(i))
            return static_cast<CalcType>(i);
    }
    return std::nullopt;
}

QStringList calcKindNames()
{
    QStringList names;
    for (const char* name : KindNames)
        names.append(QLatin1StringView(name));
    return names;
}

QString inputColumnName(InputColumn column)
{
    return QLatin1StringView(Columns.at(static_cast<std::size_t>(column)).name);
}

std::optional<InputColumn> inputColumnByName(QStringView name)
{
    // Unlike kind names, header names match case-insensitively, so "ambienttemp" finds
    // AmbientTemp.
    for (int i = 0; i < InputColumnCount; ++i) {
        if (name.compare(QLatin1StringView(Columns[static_cast<std::size_t>(i)].name), Qt::CaseInsensitive) ==
            0)
            return static_cast<InputColumn>(i);
    }
    return std::nullopt;
}

QStringList inputColumnNames()
{
    QStringList names;
    for (const ColumnSpec& spec : Columns)
        names.append(QLatin1StringView(spec.name));
    return names;
}

double CurrentValues::*inputColumnField(InputColumn column)
{
    return Columns.at(static_cast<std::size_t>(column)).field;
}

QString CurrentValues::*inputColumnText(InputColumn column)
{
    return Columns.at(static_cast<std::size_t>(column)).text;
}

bool inputColumnUsedBy(InputColumn column, CalcType kind)
{
    const KindLayout& layout = kindLayout(kind);
    // Checked before the field lookup, so Efficiency counts as read for a CO2 kind even when the
    // layout has no line for its field.
    if (column == InputColumn::Efficiency && hasCo2Result(layout))
        return true;
    // A column with a member counts as read only when the layout places that member on a line; a
    // negative line means absent.
    if (double CurrentValues::*field = inputColumnField(column))
        return layout.lineOfField(field) >= 0;
    if (QString CurrentValues::*text = inputColumnText(column))
        return layout.lineOfText(text) >= 0;
    switch (column) {
    // Multilayer columns need as many material lines as their layer number.
    case InputColumn::Material2:
        return layout.materialLines().size() >= 2;
    case InputColumn::Material3:
        return layout.materialLines().size() >= 3;
    case InputColumn::FlowUnit:
        return layout.flowRateLine() >= 0;
    case InputColumn::Medium:
        return layout.mediumLine() >= 0;
    case InputColumn::HeatingDays:
    case InputColumn::OperatingHours:
    case InputColumn::OilPrice:
        return hasCo2Result(layout);
    case InputColumn::Orientation:
        // The sheet kinds hide the orientation in the surface coefficient dialog.
        return isPipeKind(kind);
    case InputColumn::SheetWidth:
        return !isPipeKind(kind);
    // The other nameless columns (Material, UserConductivity, HLocation, WindSpeed, Cladding,
    // Emissivity) count as read by every kind.
    default:
        return true;
    }
}

QStringList resultColumnNames(CalcType kind)
{
    QStringList names;
    for (const ResultLineSpec& spec : kindLayout(kind).results) {
        QString name = QLatin1StringView(textName(spec.label));
        // Result headers drop a leading "txt" from the label's name, in the layout's result order.
        if (name.startsWith(QLatin1StringView("txt")))
            name.remove(0, 3);
        names.append(name);
    }
    return names;
}

} // namespace tervo
