/*
 * Checks how metric values are turned into the units shown to a US user and back. Each Example row
 * is converted both ways under the US choice and must stay unchanged under the default metric
 * choice. The other tests cover unit texts, unit swaps inside labels, axis titles and message
 * formats, numbers formatted with a pattern per unit system, reading unit codes back, and the
 * nominal pipe size table. The language is global state, so tests whose text depends on it set it
 * first.
 */
#include "model/Units.h"

#include <gtest/gtest.h>

#include "config/TextTable.h"

#include <QString>

#include <initializer_list>

namespace tervo {
namespace {

// Both choices use US units and differ only in the price basis, which only changes EnergyPrice
// conversions.
const UnitChoice Us{UnitSystem::Us, PriceBasis::Kwh};
const UnitChoice UsPerMmbtu{UnitSystem::Us, PriceBasis::Mmbtu};

// One conversion case: the value in metric units, the value expected in US units, and the
// tolerance allowed for the metric-to-US direction.
struct Example
{
    const char* what;
    Quantity quantity;
    double metric;
    double us;
    double tolerance;
};

// Lets gtest name a failing parameter by its description instead of printing the struct's bytes.
void PrintTo(const Example& example, std::ostream* os)
{
    *os << example.what;
}

class UnitsExampleTest : public testing::TestWithParam<Example>
{
};

// Published equivalences and values worked out from the definitions of the units.
TEST_P(UnitsExampleTest, ConvertsBothWays)
{
    const Example& e = GetParam();
    // Only an energy price above 1 is read per MMBtu, as in 0.06 per kWh times 293.07 kWh per
    // MMBtu giving 17.58; every other row uses the per-kWh choice.
    const UnitChoice units = e.quantity == Quantity::EnergyPrice && e.us > 1.0 ? UsPerMmbtu : Us;
    EXPECT_NEAR(toShown(e.quantity, e.metric, units), e.us, e.tolerance);
    // The reverse check allows ten times the tolerance.
    EXPECT_NEAR(fromShown(e.quantity, e.us, units), e.metric, e.tolerance * 10.0);
    // Metric units show the metric value itself.
    EXPECT_DOUBLE_EQ(toShown(e.quantity, e.metric, UnitChoice{}), e.metric);
}

// No name generator is given, so cases are numbered and PrintTo shows which description failed;
// for example 250 degC times 1.8 plus 32 gives 482 degF.
INSTANTIATE_TEST_SUITE_P(
    Examples, UnitsExampleTest,
    testing::Values(
        Example{"water boils at 212 degF", Quantity::Temperature, 100.0, 212.0, 1e-9},
        Example{"-40 is the same on both scales", Quantity::Temperature, -40.0, -40.0, 1e-9},
        Example{"482 degF is 250 degC", Quantity::Temperature, 250.0, 482.0, 1e-9},
        Example{"a difference of 10 K is 18 degF", Quantity::TemperatureDifference, 10.0, 18.0, 1e-9},
        Example{"NPS 4 is 4.5 in, 114.3 mm outside", Quantity::Thickness, 114.3, 4.5, 1e-9},
        Example{"1 ft is 0.3048 m", Quantity::Length, 0.3048, 1.0, 1e-12},
        Example{"1 ft2 is 0.09290304 m2", Quantity::Area, 0.09290304, 1.0, 1e-12},
        // lambda 0.034 W/mK: 0.034 * 6.933472 = 0.23574 Btu in/h ft2 degF
        Example{"lambda 0.034 W/mK", Quantity::Conductivity, 0.034, 0.23574, 5e-5},
        Example{"h 5.678263 W/m2K is 1 Btu/h ft2 degF", Quantity::SurfaceCoefficient, 5.678263, 1.0, 1e-6},
        Example{"120.3 Btu/h ft is 115.67 W/m", Quantity::LinearHeatFlow, 115.67, 120.3, 0.01},
        Example{"1 Btu/h is 0.29307107 W", Quantity::HeatFlow, 0.29307107, 1.0, 1e-7},
        Example{"1 Btu/h ft2 is 3.154591 W/m2", Quantity::HeatFlux, 3.154591, 1.0, 1e-6},
        Example{"water: 1000 kg/m3 is 62.428 lb/ft3", Quantity::Density, 1000.0, 62.428, 1e-3},
        Example{"water: 4186.8 J/kgK is 1 Btu/lb degF", Quantity::SpecificHeat, 4186.8, 1.0, 1e-9},
        Example{"ice: 335 kJ/kg is 144.02 Btu/lb", Quantity::LatentHeat, 335.0, 144.02, 0.01},
        Example{"0.06 per kWh is 17.58 per MMBtu", Quantity::EnergyPrice, 0.06, 17.58, 0.005},
        Example{"1 US gallon is 3.785411784 l", Quantity::Volume, 3.785411784, 1.0, 1e-12},
        Example{"1 lb is 0.45359237 kg", Quantity::Mass, 0.45359237, 1.0, 1e-12},
        Example{"0.90 per litre is 0.90 x 3.785411784 per gallon", Quantity::MoneyPerLitre, 0.9, 3.4068706056,
                1e-12},
        Example{"10 per m of pipe is 3.048 per ft", Quantity::MoneyPerLength, 10.0, 3.048, 1e-9}));

// A Plain value and its percent unit pass through unchanged, while Temperature swaps its unit text
// only under US units and MoneyPerLitre keeps the plain currency text under metric.
TEST(Units, QuantitiesThatDoNotConvertKeepValueAndUnit)
{
    EXPECT_DOUBLE_EQ(toShown(Quantity::Plain, 42.5, Us), 42.5);
    EXPECT_EQ(unitText(Quantity::Plain, txtUnitPercent, Us), QStringLiteral("%"));
    EXPECT_EQ(unitText(Quantity::Temperature, txtUnitCelsius, Us), QStringLiteral("°F"));
    EXPECT_EQ(unitText(Quantity::Temperature, txtUnitCelsius, UnitChoice{}), QStringLiteral("°C"));
    EXPECT_EQ(unitText(Quantity::EnergyPrice, txtUnitCurrency, UsPerMmbtu), QStringLiteral("$/MMBtu"));
    EXPECT_EQ(unitText(Quantity::MoneyPerLitre, txtUnitCurrency, Us), QStringLiteral("$/gal"));
    EXPECT_EQ(unitText(Quantity::MoneyPerLitre, txtUnitCurrency, UnitChoice{}), tx(txtUnitCurrency));
}

TEST(Units, LabelsNameTheUnitsShown)
{
    EXPECT_EQ(labelInUnits(QStringLiteral("Wind speed (m/s)"), Quantity::Speed, Us),
              QStringLiteral("Wind speed (mph)"));
    // The swap acts on the unit in parentheses whatever language the label is in, so the Cyrillic
    // metre sign becomes ft.
    EXPECT_EQ(labelInUnits(QStringLiteral("Ширина поверхности (м)"), Quantity::Length, Us),
              QStringLiteral("Ширина поверхности (ft)"));
    EXPECT_EQ(labelInUnits(QStringLiteral("Wind speed (m/s)"), Quantity::Speed, UnitChoice{}),
              QStringLiteral("Wind speed (m/s)"));
    // A label with no unit in parentheses is kept as it is.
    EXPECT_EQ(labelInUnits(QStringLiteral("Wind speed"), Quantity::Speed, Us), QStringLiteral("Wind speed"));
    // A label led by its value: 52 degC is 125.6 degF; other labels, and metric units, keep their text.
    EXPECT_EQ(
        leadingValueInUnits(QStringLiteral("52 °C: public areas"), Quantity::Temperature, txtUnitCelsius, Us),
        QStringLiteral("125.6 °F: public areas"));
    EXPECT_EQ(leadingValueInUnits(QStringLiteral("52 °C: public areas"), Quantity::Temperature,
                                  txtUnitCelsius, UnitChoice{}),
              QStringLiteral("52 °C: public areas"));
    // Only a value at the start of the label is converted (52 times 1.8 plus 32 is 125.6); a value
    // later in the text stays metric.
    EXPECT_EQ(leadingValueInUnits(QStringLiteral("Limit: 52 °C"), Quantity::Temperature, txtUnitCelsius, Us),
              QStringLiteral("Limit: 52 °C"));
    // 1 mph = 0.44704 m/s.
    EXPECT_NEAR(toShown(Quantity::Speed, 0.44704, Us), 1.0, 1e-12);
}

TEST(Units, AxisLabelsNameTheUnitsShown)
{
    // Sets the global language before the table; the English labels are converted all the same.
    setLanguage(Language::Russian);
    struct Row
    {
        const char* label;
        Quantity quantity;
        const char* us;
    };
    // The unit after the comma is replaced by the US unit of the quantity, e.g. the rouble cost
    // per metre per year becomes $/(ft·yr).
    const Row rows[] = {
        {"Толщина изоляции, мм", Quantity::Thickness, "Толщина изоляции, in"},
        {"Температура, °C", Quantity::Temperature, "Температура, °F"},
        {"Годовые затраты, руб.", Quantity::MoneyPerLengthYear, "Годовые затраты, $/(ft·yr)"},
        {"Annual cost, RUB", Quantity::MoneyPerAreaYear, "Annual cost, $/(ft²·yr)"},
        {"Temperature, °C", Quantity::Temperature, "Temperature, °F"},
        // Nothing to swap: no comma, or a quantity that keeps its unit.
        {"Thickness", Quantity::Thickness, "Thickness"},
        {"Operating time, h/year", Quantity::Plain, "Operating time, h/year"},
    };
    for (const Row& row : rows) {
        const QString label = QString::fromUtf8(row.label);
        EXPECT_EQ(axisLabelInUnits(label, row.quantity, Us), QString::fromUtf8(row.us)) << row.label;
        EXPECT_EQ(axisLabelInUnits(label, row.quantity, UnitChoice{}), label) << row.label;
    }
}

// The unit after a placeholder is swapped wherever it stands, in either language's words, and only
// where it is a word of its own.
TEST(Units, MessageFormatsNameTheUnitsShown)
{
    struct Row
    {
        Language language;
        const char* format;
        std::initializer_list<int> units;
        const char* us;
    };
    // Each format is paired with the unit ids to swap; only those units change, so the metre row
    // leaves the millimetre sign alone.
    const Row rows[] = {
        {Language::Russian,
         "Даже при толщине %1 мм температура поверхности составит %2 °C, что выше допустимой!",
         {txtUnitMillimetre, txtUnitCelsius},
         "Даже при толщине %1 in температура поверхности составит %2 °F, что выше допустимой!"},
        {Language::Russian,
         "температура %3 °C выше допустимой для материала %4 °C!",
         {txtUnitCelsius},
         "температура %3 °F выше допустимой для материала %4 °F!"},
        // Metres are not the first letter of millimetres.
        {Language::Russian, "не тоньше %3 мм.", {txtUnitMetre}, "не тоньше %3 мм."},
        {Language::Russian, "не тоньше %3 мм.", {txtUnitMillimetre}, "не тоньше %3 in."},
        {Language::English, "layer %1: %2 K", {txtUnitKelvin}, "layer %1: %2 °F"},
        {Language::English, "at least %3 mm thick", {txtUnitMillimetre}, "at least %3 in thick"},
        // A unit that follows no placeholder is a word of the text.
        {Language::English, "enter thicknesses in mm", {txtUnitMillimetre}, "enter thicknesses in mm"},
    };
    for (const Row& row : rows) {
        // Each row sets its own language because the unit words searched for are that language's.
        setLanguage(row.language);
        const QString format = QString::fromUtf8(row.format);
        EXPECT_EQ(formatInUnits(format, row.units, Us), QString::fromUtf8(row.us)) << row.format;
        EXPECT_EQ(formatInUnits(format, row.units, UnitChoice{}), format) << row.format;
    }
    // Leaves the language Russian for whichever test runs next.
    setLanguage(Language::Russian);
}

TEST(Units, NumbersInTextsAreConvertedWithTheirOwnPlaces)
{
    // 12.857 mm = 0.50618 in; 60 degC = 140 degF.
    EXPECT_EQ(shownNumber(Quantity::Thickness, 12.857, UnitChoice{}, "#0.#", "#0.##"),
              QStringLiteral("12.9"));
    // Under US units the second pattern is used, so 0.50618 in shows as 0.51, while metric uses
    // the first and gives 12.9.
    EXPECT_EQ(shownNumber(Quantity::Thickness, 12.857, Us, "#0.#", "#0.##"), QStringLiteral("0.51"));
    // With one pattern it serves both systems: 60 degC is 140 degF, shown with no decimals.
    EXPECT_EQ(shownNumber(Quantity::Temperature, 60.0, Us, "#0.#"), QStringLiteral("140"));
    // A Plain value keeps the first pattern even under US units, so 0.125 shows as 0.1.
    EXPECT_EQ(shownNumber(Quantity::Plain, 0.125, Us, "#0.#", "#0.###"), QStringLiteral("0.1"));
}

TEST(Units, CodesReadBackAndUnknownOnesAreRefused)
{
    // Each system's code must read back as the same system.
    for (UnitSystem system : {UnitSystem::Metric, UnitSystem::Us})
        EXPECT_EQ(unitSystemOfCode(unitsCode(system)), system);
    // Surrounding spaces are ignored and the price basis code MMBtu is matched; unknown codes give
    // nullopt rather than a default.
    EXPECT_EQ(unitSystemOfCode(u" US "), UnitSystem::Us);
    EXPECT_EQ(unitSystemOfCode(u"imperial"), std::nullopt);
    EXPECT_EQ(priceBasisOfCode(u"MMBtu"), PriceBasis::Mmbtu);
    EXPECT_EQ(priceBasisOfCode(u"therm"), std::nullopt);
}

TEST(Units, NominalPipeSizesRunFromHalfAnInchToTwentyFour)
{
    const auto sizes = nominalPipeSizes();
    // The table holds 21 sizes, from NPS 1/2 at 0.840 in to NPS 24 at 24.0 in outside diameter.
    ASSERT_EQ(sizes.size(), 21u);
    EXPECT_STREQ(sizes.front().nps, "1/2");
    EXPECT_DOUBLE_EQ(sizes.front().outsideInches, 0.840);
    EXPECT_STREQ(sizes.back().nps, "24");
    EXPECT_DOUBLE_EQ(sizes.back().outsideInches, 24.0);
    // Outside diameters must rise strictly from one size to the next.
    for (std::size_t i = 1; i < sizes.size(); ++i)
        EXPECT_GT(sizes[i].outsideInches, sizes[i - 1].outsideInches) << sizes[i].nps;
}

} // namespace
} // namespace tervo
