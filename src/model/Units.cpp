/*
 * Converts values, unit texts, labels and message formats between the metric units the
 * calculations use and US customary units. usUnit holds, for each quantity that converts, how many
 * metric units one US unit is, its symbol and a number pattern. converts() allows a conversion
 * only when US units are chosen and that quantity has a symbol, and every public conversion checks
 * it first and otherwise returns its input unchanged. The file also maps unit system and price
 * basis codes to text and back, and lists standard steel pipe sizes.
 */
#include "model/Units.h"

#include "config/TextTable.h"
#include "util/NumberText.h"

#include <QRegularExpression>

#include <array>

namespace tervo {

namespace {

// Exact by definition: the international foot, inch and pound, and the International Table Btu
// (1055.05585262 J). One degree Fahrenheit is 5/9 K.
constexpr double Foot = 0.3048;                // m
// In millimetres rather than metres, because Thickness, the quantity shown in inches, is metric in
// mm.
constexpr double Inch = 25.4;                  // mm
constexpr double Pound = 0.45359237;           // kg
constexpr double Btu = 1055.05585262;          // J
// One Btu per hour in watts: 1055.05585262 / 3600, about 0.29307 W.
constexpr double BtuPerHour = Btu / 3600.0;    // W
// A Fahrenheit degree as a difference; the 32-degree offset of a temperature is added and removed
// only in toShown and fromShown.
constexpr double FahrenheitDegree = 5.0 / 9.0; // K
constexpr double SquareFoot = Foot * Foot;
constexpr double CubicFoot = Foot * Foot * Foot;
constexpr double UsGallon = 3.785411784; // l
constexpr double Mile = 1609.344;        // m
// Kilowatt-hours in one MMBtu: 1.0e6 Btu in joules over 3.6e6 J per kWh, about 293.07.
constexpr double KwhPerMmbtu = 1.0e6 * Btu / 3.6e6;

struct UsUnit
{
    // E.g. Foot, 0.3048: one ft is 0.3048 m, so a shown value is the metric one divided by this.
    double metricPerUs; // how many metric units one US unit is
    const char* symbol;
    // Null keeps the caller's metric pattern (shownPattern, shownNumber).
    const char* pattern;
};

// The US unit of every quantity that converts (temperature also has an offset, see toShown).
UsUnit usUnit(Quantity quantity, PriceBasis price)
{
    switch (quantity) {
    case Quantity::Temperature:
        return {FahrenheitDegree, "°F", "#########0.00"};
    case Quantity::TemperatureDifference:
        return {FahrenheitDegree, "°F", "#########0.00"};
    case Quantity::Thickness:
        return {Inch, "in", "#########0.000"};
    case Quantity::Length:
        return {Foot, "ft", "#########0.00"};
    case Quantity::Area:
        return {SquareFoot, "ft²", "#########0.00"};
    case Quantity::Density:
        return {Pound / CubicFoot, "lb/ft³", "#########0.000"};
    case Quantity::SpecificHeat:
        // Metric is J/kgK: 1055.056 / (0.45359 × 0.5556) gives about 4186.8 J/kgK per Btu/lb·°F.
        return {Btu / (Pound * FahrenheitDegree), "Btu/lb·°F", "#########0.0000"};
    case Quantity::LatentHeat:
        // Divided by 1000 because the metric unit is kJ/kg: 1 Btu/lb is about 2.326 kJ/kg.
        return {Btu / Pound / 1000.0, "Btu/lb", "#########0.00"};
    case Quantity::SurfaceCoefficient:
        return {BtuPerHour / (SquareFoot * FahrenheitDegree), "Btu/h·ft²·°F", "#########0.000"};
    case Quantity::LinearTransmittance:
        return {BtuPerHour / (Foot * FahrenheitDegree), "Btu/h·ft·°F", "#########0.0000"};
    case Quantity::Conductivity:
        // Inch / 1000 turns the inch of thickness into metres: 0.29307 × 0.0254 / (0.092903 ×
        // 0.5556) gives about 0.1442 W/mK per US unit.
        return {BtuPerHour * (Inch / 1000.0) / (SquareFoot * FahrenheitDegree), "Btu·in/h·ft²·°F",
                "#########0.0000"};
    case Quantity::HeatFlow:
        return {BtuPerHour, "Btu/h", "#########0.0"};
    case Quantity::LinearHeatFlow:
        return {BtuPerHour / Foot, "Btu/h·ft", "#########0.00"};
    case Quantity::HeatFlux:
        return {BtuPerHour / SquareFoot, "Btu/h·ft²", "#########0.00"};
    case Quantity::EnergyPrice:
        // One $/MMBtu is a price per about 293.07 kWh, so a metric price is multiplied by 293.07:
        // 0.05 per kWh shows as about 14.65 $/MMBtu.
        if (price == PriceBasis::Mmbtu)
            return {1.0 / KwhPerMmbtu, "$/MMBtu", "#########0.00"};
        return {1.0, "$/kWh", "#0.000"};
    case Quantity::Money:
        // A factor of 1.0: money amounts are not converted between currencies, only their symbol
        // changes.
        return {1.0, "$", nullptr};
    case Quantity::MoneyPerLength:
        // Money per unit of length scales inversely to the length: 10 per m shows as 10 × 0.3048 =
        // 3.048 $/ft.
        return {1.0 / Foot, "$/ft", nullptr};
    case Quantity::MoneyPerArea:
        return {1.0 / SquareFoot, "$/ft²", nullptr};
    case Quantity::MoneyPerVolume:
        return {1.0 / CubicFoot, "$/ft³", nullptr};
    case Quantity::MoneyPerLengthYear:
        return {1.0 / Foot, "$/(ft·yr)", nullptr};
    case Quantity::MoneyPerAreaYear:
        return {1.0 / SquareFoot, "$/(ft²·yr)", nullptr};
    case Quantity::MoneyPerLitre:
        return {1.0 / UsGallon, "$/gal", nullptr};
    case Quantity::Speed:
        // One mph is 1609.344 / 3600 = 0.44704 m/s.
        return {Mile / 3600.0, "mph", "#########0.0"};
    case Quantity::Volume:
        return {UsGallon, "gal", "#########0.0"};
    case Quantity::VolumePerLength:
        return {UsGallon / Foot, "gal/ft", "#########0.00"};
    case Quantity::VolumePerArea:
        return {UsGallon / SquareFoot, "gal/ft²", "#########0.00"};
    case Quantity::Mass:
        return {Pound, "lb", "#########0.0"};
    case Quantity::MassPerLength:
        return {Pound / Foot, "lb/ft", "#########0.0"};
    case Quantity::MassPerArea:
        return {Pound / SquareFoot, "lb/ft²", "#########0.0"};
    // OfUnit must be resolved through quantityOfUnit before converting; left as it is, it gets no
    // symbol, like Plain.
    case Quantity::OfUnit:
    case Quantity::Plain:
        break;
    }
    // A null symbol is what converts() treats as "no conversion".
    return {1.0, nullptr, nullptr};
}

bool converts(Quantity quantity, UnitChoice units)
{
    return units.isUs() && usUnit(quantity, units.price).symbol != nullptr;
}

} // namespace

// Both the coefficient and the transmittance entries map to SurfaceCoefficient, so both convert as
// W/m²K.
Quantity quantityOfUnit(int unitEntry)
{
    switch (unitEntry) {
    case txtUnitCelsius:
        return Quantity::Temperature;
    case txtUnitKelvin:
        return Quantity::TemperatureDifference;
    case txtUnitMillimetre:
        return Quantity::Thickness;
    case txtUnitMetre:
        return Quantity::Length;
    case txtUnitSquareMetre:
        return Quantity::Area;
    case txtUnitDensity:
        return Quantity::Density;
    case txtUnitSpecificHeat:
        return Quantity::SpecificHeat;
    case txtUnitLatentHeat:
        return Quantity::LatentHeat;
    case txtUnitCoefficient:
    case txtUnitTransmittance:
        return Quantity::SurfaceCoefficient;
    case txtUnitConductivity:
        return Quantity::Conductivity;
    case txtUnitWatt:
        return Quantity::HeatFlow;
    case txtUnitWattPerMetre:
        return Quantity::LinearHeatFlow;
    case txtUnitWattPerSquareMetre:
        return Quantity::HeatFlux;
    case txtUnitCurrency:
        return Quantity::Money;
    case txtUnitCurrencyPerMetre:
        return Quantity::MoneyPerLength;
    case txtUnitCurrencyPerSquareMetre:
        return Quantity::MoneyPerArea;
    case txtUnitCurrencyPerCubicMetre:
        return Quantity::MoneyPerVolume;
    case txtUnitCurrencyPerMetreYear:
        return Quantity::MoneyPerLengthYear;
    case txtUnitCurrencyPerSquareMetreYear:
        return Quantity::MoneyPerAreaYear;
    // The heating oil and the CO2 of the CO2 dialog.
    case txtUnitLitre:
        return Quantity::Volume;
    case txtUnitLitrePerMetre:
        return Quantity::VolumePerLength;
    case txtUnitLitrePerSquareMetre:
        return Quantity::VolumePerArea;
    case txtUnitKilogram:
    case txtCo2ReductionUnit:
        return Quantity::Mass;
    case txtUnitKilogramPerMetre:
        return Quantity::MassPerLength;
    case txtUnitKilogramPerSquareMetre:
        return Quantity::MassPerArea;
    // Unlisted entries, and a negative entry for no unit, give Plain and so never convert.
    default:
        return Quantity::Plain;
    }
}

double toShown(Quantity quantity, double metric, UnitChoice units)
{
    if (!converts(quantity, units))
        return metric;
    // E.g. 100 °C: 100 / (5/9) = 180, plus 32 gives 212 °F; a TemperatureDifference of 10 K gives
    // 18 °F with no offset.
    const double shown = metric / usUnit(quantity, units.price).metricPerUs;
    return quantity == Quantity::Temperature ? shown + 32.0 : shown;
}

double fromShown(Quantity quantity, double shown, UnitChoice units)
{
    if (!converts(quantity, units))
        return shown;
    // The inverse in reverse order, offset first: 212 °F minus 32 is 180, times 5/9 gives 100 °C.
    const double degrees = quantity == Quantity::Temperature ? shown - 32.0 : shown;
    return degrees * usUnit(quantity, units.price).metricPerUs;
}

const char* shownPattern(Quantity quantity, const char* metricPattern, UnitChoice units)
{
    if (!converts(quantity, units))
        return metricPattern;
    const char* pattern = usUnit(quantity, units.price).pattern;
    return pattern ? pattern : metricPattern;
}

QString unitText(Quantity quantity, int metricUnit, UnitChoice units)
{
    // In metric units a negative metricUnit gives an empty text.
    if (converts(quantity, units))
        return QString::fromUtf8(usUnit(quantity, units.price).symbol);
    return metricUnit < 0 ? QString() : tx(static_cast<TextId>(metricUnit));
}

QString labelInUnits(const QString& label, Quantity quantity, UnitChoice units)
{
    // The last bracket is taken, so brackets earlier in the label are kept; "Wind speed (m/s)"
    // keeps "Wind speed (" and ends with "mph)".
    const qsizetype open = label.lastIndexOf(u'(');
    if (!converts(quantity, units) || open < 0 || !label.endsWith(u')'))
        return label;
    return label.first(open + 1) + unitText(quantity, -1, units) + u')';
}

QString leadingValueInUnits(const QString& label, Quantity quantity, int metricUnit, UnitChoice units)
{
    if (!converts(quantity, units) || metricUnit < 0)
        return label;
    const QString metricSymbol = tx(static_cast<TextId>(metricUnit));
    // The label needs a number, one blank and then the metric symbol: "60 °C: public areas" splits
    // into "60" and ": public areas", and 60 °C becomes 140 °F with the pattern "#0.#".
    const qsizetype space = label.indexOf(u' ');
    if (space <= 0 || !QStringView(label).sliced(space + 1).startsWith(metricSymbol))
        return label;
    bool ok = false;
    const double metric = label.first(space).toDouble(&ok);
    // A leading word that isn't a number leaves the label as it is.
    if (!ok)
        return label;
    return shownNumber(quantity, metric, units, "#0.#") + u' ' + unitText(quantity, metricUnit, units) +
           label.sliced(space + 1 + metricSymbol.size());
}

QString axisLabelInUnits(const QString& label, Quantity quantity, UnitChoice units)
{
    // Only the last ", " counts; everything after it is replaced by the US symbol, so anything
    // following the unit is dropped.
    const qsizetype comma = label.lastIndexOf(QStringLiteral(", "));
    if (!converts(quantity, units) || comma < 0)
        return label;
    return label.first(comma + 2) + unitText(quantity, -1, units);
}

QString formatInUnits(const QString& format, std::initializer_list<int> metricUnits, UnitChoice units)
{
    QString result = format;
    // Each metric unit is handled on its own, and entries whose quantity doesn't convert in these
    // units are skipped.
    for (const int unit : metricUnits) {
        const Quantity quantity = quantityOfUnit(unit);
        if (!converts(quantity, units))
            continue;
        // The unit as a word of its own: "м" must not take the first letter of "мм".
        const QRegularExpression metric(QStringLiteral("(%\\d+ )") +
                                            QRegularExpression::escape(tx(static_cast<TextId>(unit))) +
                                            QStringLiteral("(?!\\w)"),
                                        QRegularExpression::UseUnicodePropertiesOption);
        // Group 1 holds the placeholder and its blank, so "\\1" puts them back in front of the US
        // symbol: "%1 мм" becomes "%1 in" for the millimetre entry.
        result.replace(metric, QStringLiteral("\\1") + unitText(quantity, unit, units));
    }
    return result;
}

QString shownNumber(Quantity quantity, double metric, UnitChoice units, const char* metricPattern,
                    const char* usPattern)
{
    // usPattern counts only when a conversion happens; metric values and quantities that don't
    // convert always use metricPattern.
    const char* pattern = converts(quantity, units) && usPattern ? usPattern : metricPattern;
    return formatNumber(pattern, toShown(quantity, metric, units));
}

QString unitsCode(UnitSystem system)
{
    return system == UnitSystem::Us ? QStringLiteral("us") : QStringLiteral("metric");
}

std::optional<UnitSystem> unitSystemOfCode(QStringView code)
{
    const QStringView trimmed = code.trimmed();
    // "si" is read as metric too, although unitsCode only ever writes "metric".
    if (trimmed.compare(u"metric", Qt::CaseInsensitive) == 0 ||
        trimmed.compare(u"si", Qt::CaseInsensitive) == 0)
        return UnitSystem::Metric;
    if (trimmed.compare(u"us", Qt::CaseInsensitive) == 0)
        return UnitSystem::Us;
    return std::nullopt;
}

QString priceBasisCode(PriceBasis basis)
{
    return basis == PriceBasis::Mmbtu ? QStringLiteral("mmbtu") : QStringLiteral("kwh");
}

std::optional<PriceBasis> priceBasisOfCode(QStringView code)
{
    const QStringView trimmed = code.trimmed();
    // Trimmed and case-insensitive like unitSystemOfCode, so " MMBtu " is accepted.
    if (trimmed.compare(u"kwh", Qt::CaseInsensitive) == 0)
        return PriceBasis::Kwh;
    if (trimmed.compare(u"mmbtu", Qt::CaseInsensitive) == 0)
        return PriceBasis::Mmbtu;
    return std::nullopt;
}

std::span<const NominalPipeSize> nominalPipeSizes()
{
    // Outside diameters of steel pipe by nominal size; from NPS 14 on the outside diameter is the size.
    static constexpr std::array<NominalPipeSize, 21> sizes{{
        {"1/2", 0.840}, {"3/4", 1.050},   {"1", 1.315},   {"1-1/4", 1.660}, {"1-1/2", 1.900},
        {"2", 2.375},   {"2-1/2", 2.875}, {"3", 3.500},   {"3-1/2", 4.000}, {"4", 4.500},
        {"5", 5.563},   {"6", 6.625},     {"8", 8.625},   {"10", 10.750},   {"12", 12.750},
        {"14", 14.000}, {"16", 16.000},   {"18", 18.000}, {"20", 20.000},   {"22", 22.000},
        {"24", 24.000},
    }};
    // The span refers to a function-local static array, so it stays valid after the call and is
    // the same 21 entries every time.
    return sizes;
}

} // namespace tervo
