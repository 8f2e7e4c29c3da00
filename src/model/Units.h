#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <span>

namespace tervo {

// The units the windows, the reports and the command line show. The calculations always work in the
// metric units of the Russian interface (degC, mm, m, W, ...); a line converts its text from and to
// the units shown as it is read and written, so that switching units loses nothing.
enum class UnitSystem
{
    Metric,
    Us, // US customary: degF, in, ft, lb, Btu
};

// What an energy price is quoted per in US units.
enum class PriceBasis
{
    Kwh,
    Mmbtu,
};

struct UnitChoice
{
    UnitSystem system = UnitSystem::Metric;
    PriceBasis price = PriceBasis::Kwh;

    bool isUs() const { return system == UnitSystem::Us; }
    friend bool operator==(const UnitChoice&, const UnitChoice&) = default;
};

// What a value measures, which decides how it converts. Each is named by its metric unit.
enum class Quantity
{
    OfUnit,                // the quantity the line's metric unit entry stands for (quantityOfUnit)
    Plain,                 // no conversion: %, h, days, years, ratios, money per hour
    Temperature,           // degC -> degF
    TemperatureDifference, // K -> degF
    Thickness,             // mm -> in
    Length,                // m -> ft
    Area,                  // m2 -> ft2
    Density,               // kg/m3 -> lb/ft3
    SpecificHeat,          // J/kgK -> Btu/lb.degF
    LatentHeat,            // kJ/kg -> Btu/lb
    SurfaceCoefficient,    // W/m2K -> Btu/h.ft2.degF
    LinearTransmittance,   // W/mK of pipe length -> Btu/h.ft.degF
    Conductivity,          // W/mK -> Btu.in/h.ft2.degF
    HeatFlow,              // W -> Btu/h
    LinearHeatFlow,        // W/m -> Btu/h.ft
    HeatFlux,              // W/m2 -> Btu/h.ft2
    EnergyPrice,           // money/kWh -> $/kWh or $/MMBtu
    Money,                 // money -> $
    MoneyPerLength,        // money/m -> $/ft
    MoneyPerArea,          // money/m2 -> $/ft2
    MoneyPerVolume,        // money/m3 -> $/ft3
    MoneyPerLengthYear,    // money/(m.year) -> $/(ft.yr)
    MoneyPerAreaYear,      // money/(m2.year) -> $/(ft2.yr)
    MoneyPerLitre,         // money/l -> $/gal
    Speed,                 // m/s -> mph
    Volume,                // l -> gal
    VolumePerLength,       // l/m -> gal/ft
    VolumePerArea,         // l/m2 -> gal/ft2
    Mass,                  // kg -> lb
    MassPerLength,         // kg/m -> lb/ft
    MassPerArea,           // kg/m2 -> lb/ft2
};

// The quantity a metric unit entry of the text table stands for; Plain for the others and for none.
Quantity quantityOfUnit(int unitEntry);

// A value in the quantity's metric unit, in the unit units shows it in, and back.
double toShown(Quantity quantity, double metric, UnitChoice units);
double fromShown(Quantity quantity, double shown, UnitChoice units);

// The pattern (util/NumberText) for a value of quantity shown in units: metricPattern in metric units
// and for the quantities that do not convert, else one with the places the US unit needs.
const char* shownPattern(Quantity quantity, const char* metricPattern, UnitChoice units);

// The unit text beside a value of quantity: the metric unit entry (none: empty) in metric units, the
// US unit's symbol in US units; a quantity that does not convert keeps its metric entry.
QString unitText(Quantity quantity, int metricUnit, UnitChoice units);

// A label that ends in its metric unit in brackets, "Wind speed (m/s)", with the unit of quantity in
// units instead; a label without brackets at its end is left as it is.
QString labelInUnits(const QString& label, Quantity quantity, UnitChoice units);

// A label that starts with a value in its metric unit, "60 °C: public areas", with the value and unit
// of quantity in units instead ("140 °F: public areas"); any other label is left as it is.
QString leadingValueInUnits(const QString& label, Quantity quantity, int metricUnit, UnitChoice units);

// An axis label of a diagram that ends in its metric unit after a comma, "Температура, °C", with the
// unit of quantity in units instead; a label without a comma is left as it is.
QString axisLabelInUnits(const QString& label, Quantity quantity, UnitChoice units);

// A message format whose numbers stand as a placeholder, a blank and a metric unit entry ("%1 мм"),
// with the unit units shows for each of metricUnits after every placeholder that entry follows.
QString formatInUnits(const QString& format, std::initializer_list<int> metricUnits, UnitChoice units);

// A value of quantity as a message or a diagram's label writes it, without its unit: converted to
// units, with metricPattern in metric units and usPattern (none: metricPattern) in US units.
QString shownNumber(Quantity quantity, double metric, UnitChoice units, const char* metricPattern,
                    const char* usPattern = nullptr);

// "metric" and "us", as stored in the configuration and given on the command line.
QString unitsCode(UnitSystem system);
// The system of a code, ignoring case and surrounding blanks; nothing for an unknown code.
std::optional<UnitSystem> unitSystemOfCode(QStringView code);
// "kwh" and "mmbtu".
QString priceBasisCode(PriceBasis basis);
std::optional<PriceBasis> priceBasisOfCode(QStringView code);

// A standard steel pipe size: its nominal pipe size as written ("1-1/2") and its outside diameter.
struct NominalPipeSize
{
    const char* nps;
    double outsideInches;
};
// NPS 1/2 to 24, ascending.
std::span<const NominalPipeSize> nominalPipeSizes();

} // namespace tervo
