#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "cli/CommandRun.h"
#include "cli/CommandSupport.h"
#include "model/CalcType.h"
#include "model/CalculationWindow.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The command line calculates every kind on the calculation layer directly, without a program or a
// window. What it writes must be what the calculation window shows when the same texts are typed into
// it and its dialogs played: every row here runs both ways, the window's way (a run that wants the
// calculated window) being the oracle, and the two outcomes (status, messages and their kinds, result
// texts, report row, title, labels, units) must be the same to the character. The rows mix sensible
// installations with empty cells (the window's defaults), texts a field does not take, refused inputs,
// failing dialogs, media with their presets, flow units and the h and CO2 columns, in metric and US
// units and with either decimal separator.

namespace tervo::test {
namespace {

using C = InputColumn;

// Texts to choose from per column; one chance in `empty` that the cell is blank.
struct ColumnTexts
{
    InputColumn column;
    std::vector<const char*> texts;
};

const std::vector<ColumnTexts>& columnTexts()
{
    static const std::vector<ColumnTexts> all = {
        {C::AmbientTemp,
         {"-30", "-10", "0", "5", "10", "20", "25", "30", "40", "20,5", " 12 ", "abc", "1e3", "99"}},
        {C::MediumTemp,
         {"-60", "-20", "-5", "2", "5", "20", "40", "60", "80.5", "150", "300", "450", "700", "x", "+5",
          "25"}},
        {C::PipeDiameter,
         {"15", "22", "28", "48", "89", "114", "115", "160", "273", "508", "0", "-5", "1 000"}},
        {C::InsulationThickness, {"0", "0.0", "3", "9", "19", "40", "100", "250", "-1", "1-2", "600"}},
        {C::PipeLength, {"1", "25", "120", "0", "-"}},
        {C::SurfaceArea, {"1", "12", "0,5", "0"}},
        {C::SurfaceCoeff, {"9", "25", "3,5", "0", "100", "."}},
        {C::CostPerKw, {"0.05", "0.12", "0", "-1"}},
        {C::Material,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "Stone wool slabs", "CELLULAR GLASS", "99"}},
        {C::UserConductivity, {"0.04", "0,025", "0.065", "0.07", "0", "abc", "-0.03"}},
        {C::HeatingDays, {"200", "365", "0", "400", "1.5.", "-30"}},
        {C::OperatingHours, {"24", "8", "0", "30", "x"}},
        {C::OilPrice, {"0.9", "1,25", "0", "x", "2..5"}},
        {C::Efficiency, {"80", "95", "100", "0", "-5", "120", "90,5"}},
        {C::HLocation, {"inside", "outside", "Outside", "INSIDE", "middle"}},
        {C::Orientation, {"vertical", "horizontal", "Vertical", "up"}},
        {C::WindSpeed, {"0", "1", "5", "12", "x", "-1"}},
        {C::Cladding, {"0", "1", "2", "3", "4", "5", "Aluminium foil", "bad"}},
        {C::Emissivity, {"0.9", "0,3", "0.05", "1.5", "-0.2", "x", "0.1.2"}},
        {C::SheetWidth, {"1", "2.5", "0", "-1", "x"}},
        {C::SurfaceTempLimit, {"60", "52", "45", "30", "10", "x"}},
        {C::MaxThickness, {"500", "200", "30", "0", "2000"}},
        {C::Material2, {"0", "2", "3", "5", "6", "7", "8", "99"}},
        {C::Thickness2, {"20", "50", "5", "0", "-3"}},
        {C::Material3, {"7", "0", "3", "8", "bad"}},
        {C::Thickness3, {"0", "0", "30", "10", "-1"}},
        {C::OperatingHoursYear, {"8000", "4000", "9000", "0"}},
        {C::EnergyPrice, {"0.06", "0.2", "-1", "0"}},
        {C::InterestRate, {"6", "0", "12", "40"}},
        {C::ServiceLife, {"15", "30", "0", "60"}},
        {C::PriceEscalation, {"2", "-2", "25"}},
        {C::Maintenance, {"1", "0", "3"}},
        {C::CostFixed, {"25", "0", "-5"}},
        {C::CostPerVolume, {"1200", "400", "3000"}},
        {C::CostJacket, {"30", "0", "80"}},
        {C::ThicknessFrom, {"10", "20", "0", "350"}},
        {C::ThicknessTo, {"300", "150", "5", "700"}},
        {C::Thicknesses, {"30; 40; 50", "20;60;100", "600; 30", "30;x", "40 ; ; 80", "25"}},
        {C::RelHumidity, {"30", "60", "95", "120"}},
        // The medium kinds' columns, and more humidities for condensation.
        {C::Medium, {"0", "1", "2", "3", "4", "5", "99", "bad"}},
        {C::MediumDensity, {"1000", "998,2", "800", "0", "30000", "x", "1e3"}},
        {C::HeatCapacity, {"4190", "2000", "0", "30000", "x"}},
        {C::Flow, {"1", "0.5", "2,5", "0.0001", "0", "2000", "x"}},
        {C::FlowUnit, {"m/s", "l/s", "ft/s", "gal/min", "0", "3", "M/S", "bad"}},
        {C::FreezingTemp, {"0", "-5", "5", "-30", "x"}},
        {C::LatentHeat, {"334", "200", "0", "20000", "x"}},
        {C::MaxIce, {"25", "50", "100", "0", "150", "x"}},
    };
    return all;
}

// The columns of the surface coefficient dialog, given in some rows only.
bool dialogColumn(InputColumn column)
{
    return column == C::HLocation || column == C::Orientation || column == C::WindSpeed ||
           column == C::Cladding || column == C::Emissivity || column == C::SheetWidth;
}

// A well-mixed number for each row and column (splitmix64), so that the columns vary independently.
std::uint64_t mixed(std::uint64_t row, std::uint64_t column)
{
    std::uint64_t z = row * 0x9E3779B97F4A7C15ULL + column * 0xBF58476D1CE4E5B9ULL + 7;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Most cells take one of the first, sensible texts (a third are blank); now and then any text of the
// column, and the dialog's columns in two rows of five.
QStringList row(int i)
{
    const auto n = static_cast<std::uint64_t>(i);
    const std::vector<ColumnTexts>& all = columnTexts();
    const bool dialog = mixed(n, 1000) % 5 < 2;
    const bool wild = mixed(n, 1001) % 3 == 0;
    QStringList cells;
    for (std::size_t c = 0; c < all.size(); ++c) {
        const std::vector<const char*>& texts = all[c].texts;
        const std::uint64_t pick = mixed(n, c);
        QString text;
        if (dialogColumn(all[c].column) && !dialog) {
            text.clear();
        } else if (pick % 3 == 0 && all[c].column != C::Material) {
            text.clear();
        } else {
            // A wild row may take any text; the others the first half of the list, which holds the
            // sensible ones.
            const std::size_t range = wild ? texts.size() : (texts.size() + 1) / 2;
            text = QString::fromUtf8(texts[(pick / 3) % range]);
        }
        cells.append(text);
    }
    return cells;
}

QString described(const CalcOutcome& o)
{
    QStringList kinds;
    for (const UserInterface::MessageKind kind : o.messageKinds)
        kinds.append(QString::number(static_cast<int>(kind)));
    return QStringList{calcStatusName(o.status),
                       o.messages.join(u'|'),
                       kinds.join(u','),
                       o.results.join(u'|'),
                       o.reportRow,
                       o.title,
                       o.resultLabels.join(u'|'),
                       o.resultUnits.join(u'|')}
        .join(u'\n');
}

struct Variant
{
    CalcType kind;
    UnitChoice units;
    QChar decimal;
};

std::vector<Variant> variants()
{
    std::vector<Variant> all;
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        all.push_back({kind, {}, u'.'});
        all.push_back({kind, {UnitSystem::Us, PriceBasis::Mmbtu}, u'.'});
        all.push_back({kind, {}, u','});
    }
    return all;
}

class DirectCalculationTest : public testing::TestWithParam<Variant>
{
};

TEST_P(DirectCalculationTest, EveryRowComesOutAsTheWindowShowsIt)
{
    const Variant variant = GetParam();
    const SeparatorScope separators(variant.decimal);
    QList<InputColumn> columns;
    for (const ColumnTexts& column : columnTexts())
        columns.append(column.column);
    const ShippedData& data = shippedData();
    const CalcRunner runner(data.config, data.tables, variant.kind, columns, variant.units);
    CalcRunner::Worker direct(runner);
    // A run that wants the calculated window is played on one.
    const auto onWindow = [](const CalculationWindow&) {};
    constexpr int Rows = 1500;
    int differing = 0;
    int ok = 0;
    int rejected = 0;
    int failed = 0;
    for (int i = 0; i < Rows; ++i) {
        const QStringList cells = row(i);
        const bool describe = i % 7 == 0;
        const QString shown = described(runner.run(cells, i + 2, describe, onWindow));
        const CalcOutcome outcome = direct.run(cells, i + 2, describe);
        ok += outcome.status == CalcStatus::Ok ? 1 : 0;
        rejected += outcome.status == CalcStatus::Rejected ? 1 : 0;
        failed += outcome.status == CalcStatus::Error ? 1 : 0;
        if (described(outcome) != shown && ++differing <= 3)
            ADD_FAILURE() << "row " << i << ": " << cells.join(u',').toStdString() << "\ndirect:\n"
                          << described(outcome).toStdString() << "\nwindow:\n"
                          << shown.toStdString();
    }
    EXPECT_EQ(differing, 0);
    // Each way a row can end must come up often enough to mean something. In US units the texts,
    // meant as degrees Celsius and millimetres, are read as degrees Fahrenheit and inches: many more of
    // the economic thickness's rows are out of its ranges there.
    EXPECT_GT(ok, variant.units.isUs() ? Rows / 40 : Rows / 10) << "rows calculated: " << ok;
    EXPECT_GT(rejected, Rows / 20) << "rows rejected: " << rejected;
    EXPECT_GT(failed, Rows / 20) << "rows failed: " << failed;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DirectCalculationTest, testing::ValuesIn(variants()),
                         [](const auto& info) {
                             const Variant& v = info.param;
                             return calcKindName(v.kind).replace(u'-', u'_').toStdString() +
                                    (v.units.isUs() ? "_us" : "_metric") +
                                    (v.decimal == u',' ? "_comma" : "");
                         });

} // namespace
} // namespace tervo::test
