/*
 * Checks, for every calculation kind, that one reused CalcRunner::Worker gives each of 1500
 * generated rows the same outcome as the runner's own run, which stands for the fresh program.
 * Rows are built column by column from per-column lists of accepted and refused texts, picked by a
 * mixing hash so that the columns vary independently, and every third row carries one refused
 * text. Each outcome is flattened by described into a single string, and the worker's string must
 * equal the runner's for every row. More than an eighth of the rows must also reach a successful
 * calculation.
 */
#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "cli/CommandRun.h"
#include "model/CalcType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The batch runs its rows through a worker, which keeps its own copy of what a fresh window shows and
// calculates row after row from it. Each row must come out exactly as in a fresh program, whatever the
// rows before it did: accepted, refused, failed, with dialogs, media and CO2 assumptions.

namespace tervo::test {
namespace {

// Texts to choose from per column: ones the program takes (a blank leaves the window's default) and
// ones it refuses.
struct ColumnTexts
{
    // The column the texts belong to; its position in columnTexts is also its position in each row
    // and the index that row passes to mixed.
    InputColumn column;
    // Must not be empty, since row picks an index modulo its size; a text listed twice, such as
    // the blanks of SurfaceCoeff, is picked twice as often.
    std::vector<const char*> taken;
    // May be empty; a row that spoils such a column keeps the accepted text chosen for it.
    std::vector<const char*> refused;
};

// Built once on the first call as a function-local static and returned by reference; its order
// fixes the column order of both the rows and the runner's column list.
const std::vector<ColumnTexts>& columnTexts()
{
    using C = InputColumn;
    static const std::vector<ColumnTexts> all = {
        {C::AmbientTemp,
         {"-30", "-10", "0", "5", "10", "20", "25", "30", "35", "20,5", ""},
         {"abc", "-", "1e400"}},
        {C::MediumTemp, {"-20", "-5", "2", "5", "10", "40", "60", "80.5", "150", "300", ""}, {"x", "600"}},
        {C::PipeDiameter, {"15", "22", "28", "48", "89", "115", "160", "273", ""}, {"0", "-5"}},
        {C::InsulationThickness, {"0", "3", "9", "19", "40", "100", ""}, {"-1", "250"}},
        {C::PipeLength, {"1", "25", "120", ""}, {"0"}},
        {C::SurfaceCoeff, {"", "", "9", "25"}, {"0"}},
        {C::CostPerKw, {"0.05", "0.12", "", "0"}, {}},
        {C::MediumDensity, {"", "1000", "850"}, {"0"}},
        {C::HeatCapacity, {"", "4180", "2000"}, {}},
        {C::Flow, {"0.1", "0.5", "2", ""}, {"0"}},
        {C::FlowUnit, {"", "0", "1", "2"}, {"bad"}},
        {C::FreezingTemp, {"", "0", "-2"}, {}},
        {C::LatentHeat, {"", "335"}, {"0"}},
        {C::MaxIce, {"", "20", "50"}, {"100"}},
        {C::RelHumidity, {"30", "60", "80", "95", ""}, {"100", "120"}},
        {C::SurfaceArea, {"1", "12", ""}, {}},
        {C::Material, {"0", "1", "2", "3", "4", "5", "6", "7", "8", ""}, {"99"}},
        {C::Medium, {"", "", "0", "1", "2"}, {"bad"}},
        {C::UserConductivity, {"", "0.04"}, {"0.2", "abc"}},
        {C::HeatingDays, {"", "200", "365", "0"}, {}},
        {C::OperatingHours, {"", "24", "8"}, {}},
        {C::OilPrice, {"", "0.9"}, {"x"}},
        {C::Efficiency, {"", "80", "0"}, {"-5"}},
        {C::HLocation, {"", "", "", "inside", "outside", "Outside"}, {"middle"}},
        {C::Orientation, {"", "vertical", "horizontal"}, {}},
        {C::WindSpeed, {"", "0", "5"}, {}},
        {C::Cladding, {"", "0", "1", "2"}, {"bad"}},
        {C::Emissivity, {"", "", "0.9", "0,3"}, {"x"}},
        {C::SheetWidth, {"", "1", "2.5"}, {}},
        {C::SurfaceTempLimit, {"", "60", "52", "45"}, {"x"}},
        {C::MaxThickness, {"", "500", "200"}, {"0"}},
        {C::Material2, {"2", "3", "6", "7"}, {"99"}},
        {C::Thickness2, {"20", "50", ""}, {"-3"}},
        {C::Material3, {"", "7", "0"}, {"bad"}},
        {C::Thickness3, {"", "0", "0", "30"}, {"-1"}},
        {C::OperatingHoursYear, {"", "8000"}, {"9000"}},
        {C::EnergyPrice, {"", "0.06"}, {"-1"}},
        {C::InterestRate, {"", "6", "0"}, {"40"}},
        {C::ServiceLife, {"", "15"}, {"0"}},
        {C::PriceEscalation, {"", "2"}, {}},
        {C::Maintenance, {"", "1"}, {}},
        {C::CostFixed, {"", "25"}, {}},
        {C::CostPerVolume, {"", "1200"}, {}},
        {C::CostJacket, {"", "30"}, {}},
        {C::ThicknessFrom, {"", "10", "20"}, {}},
        {C::ThicknessTo, {"", "300", "150"}, {"5"}},
        {C::Thicknesses, {"", "", "30; 40; 50"}, {"30;x"}},
    };
    return all;
}

// A well-mixed number for each row and column (splitmix64), so that the columns vary independently.
std::size_t mixed(std::size_t row, std::size_t column)
{
    // Row and column each get their own multiplier, and the +1 keeps row 0, column 0 from starting
    // at zero.
    std::uint64_t z = row * 0x9E3779B97F4A7C15ULL + column * 0xBF58476D1CE4E5B9ULL + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(z ^ (z >> 31));
}

// Every third row has one column with a text the program refuses.
QStringList row(int i)
{
    const auto n = static_cast<std::size_t>(i);
    const std::vector<ColumnTexts>& all = columnTexts();
    // Rows 0, 3, 6 and so on spoil column (n / 3) mod the column count, so successive spoilt rows
    // walk through the columns in turn; every other row gets all.size(), an index no column has,
    // so none of its columns is spoilt.
    const std::size_t spoilt = n % 3 == 0 ? (n / 3) % all.size() : all.size();
    QStringList cells;
    for (std::size_t c = 0; c < all.size(); ++c) {
        const ColumnTexts& column = all[c];
        // Every column first gets an accepted text, the spoilt one included, which the refused
        // text then replaces.
        const char* text = column.taken[mixed(n, c) % column.taken.size()];
        if (c == spoilt && !column.refused.empty())
            text = column.refused[(n / 3) % column.refused.size()];
        // Latin-1 is enough because every text in the table is plain ASCII.
        cells.append(QString::fromLatin1(text));
    }
    return cells;
}

// Message kinds become their integer values, and each list is joined with its own separator, so
// two outcomes compare equal only when all eight parts match.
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

class CalcWorkerTest : public testing::TestWithParam<int>
{
};

TEST_P(CalcWorkerTest, EveryRowComesOutAsInAFreshProgram)
{
    QList<InputColumn> columns;
    for (const ColumnTexts& column : columnTexts())
        columns.append(column.column);
    const ShippedData& data = shippedData();
    // The parameter is the CalcType value itself, running from 0 to CalcTypeCount - 1.
    const CalcRunner runner(data.config, data.tables, static_cast<CalcType>(GetParam()), columns);
    // One worker serves all rows, so anything it carries over from a row into the next shows up as
    // a difference.
    CalcRunner::Worker worker(runner);
    constexpr int Rows = 1500;
    int differing = 0;
    int ok = 0;
    for (int i = 0; i < Rows; ++i) {
        const QStringList cells = row(i);
        // Every fifth row asks for the description, and the runner and the worker receive the same
        // flag.
        const bool describe = i % 5 == 0;
        // Both get the same cells and the same row number, i + 2, so any difference comes from the
        // worker alone.
        const QString fresh = described(runner.run(cells, i + 2, describe));
        const CalcOutcome outcome = worker.run(cells, i + 2, describe);
        ok += outcome.status == CalcStatus::Ok ? 1 : 0;
        // Every differing row is counted, but only the first three are printed in full to keep the
        // output short.
        if (described(outcome) != fresh && ++differing <= 3)
            ADD_FAILURE() << "row " << i << ": " << cells.join(u',').toStdString() << "\nworker:\n"
                          << described(outcome).toStdString() << "\nfresh:\n"
                          << fresh.toStdString();
    }
    // Checked separately, so rows past the third printed one still fail the test.
    EXPECT_EQ(differing, 0);
    // The rows must reach the calculation often enough to mean something.
    EXPECT_GT(ok, Rows / 8) << "rows calculated: " << ok;
}

// Instances are named after the kind, with hyphens turned into underscores because gtest accepts
// only letters, digits and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(EveryKind, CalcWorkerTest, testing::Range(0, CalcTypeCount), [](const auto& info) {
    return calcKindName(static_cast<CalcType>(info.param)).replace(u'-', u'_').toStdString();
});

} // namespace
} // namespace tervo::test
