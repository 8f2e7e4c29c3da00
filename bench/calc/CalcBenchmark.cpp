/*
 * Times the batch path of each calculation kind, from the texts of one row to a finished outcome.
 * For each kind, the benchmark pairs the columns and texts that row() gives and builds a
 * CalcRunner on the shipped configuration and tables, which shippedData() loads once per process.
 * It makes one untimed run through a Worker to check that it succeeds, then repeats the same run
 * in the timed loop. main fixes the system separators to '.' and ',' before Google Benchmark reads
 * its arguments, so the number texts are read the same way on any machine.
 */
#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "support/ShippedData.h"
#include "util/NumberText.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace tervo;

namespace {

// Forwards to shippedData(); the first call loads the data and aborts the process on any loading
// message, so no figure is taken on half-loaded tables.
const bench::ShippedData& data()
{
    return bench::shippedData();
}

// One typical installation per kind, as a row of a batch file gives it.
std::vector<std::pair<InputColumn, const char*>> row(CalcType kind)
{
    using C = InputColumn;
    // The switch has no default, so a kind it does not list gets the empty row at the end.
    switch (kind) {
    case ctCondensationPipe:
        // Each pair names the column its text goes into. The pairs reach the runner in the order
        // written here, and the texts use '.' as the decimal point, matching the separators main
        // sets.
        return {{C::AmbientTemp, "25"},
                {C::MediumTemp, "5"},
                {C::PipeDiameter, "22"},
                {C::Material, "0"},
                {C::RelHumidity, "80"}};
    case ctSurfaceTempPipe:
        return {{C::AmbientTemp, "20"},
                {C::MediumTemp, "90"},
                {C::PipeDiameter, "60"},
                {C::InsulationThickness, "25"},
                {C::Material, "2"}};
    case ctHeatLossPipe:
        return {{C::AmbientTemp, "10"},         {C::MediumTemp, "80.5"}, {C::PipeDiameter, "89"},
                {C::InsulationThickness, "40"}, {C::PipeLength, "25"},   {C::Material, "2"},
                {C::CostPerKw, "0.12"}};
    case ctTempDropPipe:
        return {{C::AmbientTemp, "5"},   {C::MediumTemp, "70"},          {C::Flow, "0.5"},
                {C::PipeDiameter, "48"}, {C::InsulationThickness, "30"}, {C::PipeLength, "120"},
                {C::Material, "6"}};
    case ctFreezePipe:
        return {{C::AmbientTemp, "-20"},
                {C::MediumTemp, "10"},
                {C::PipeDiameter, "28"},
                {C::InsulationThickness, "19"},
                {C::Material, "0"}};
    case ctCondensationSheet:
        return {{C::AmbientTemp, "30"}, {C::MediumTemp, "2"}, {C::RelHumidity, "85"}, {C::Material, "0"}};
    case ctHeatLossSheet:
        return {{C::AmbientTemp, "15"}, {C::MediumTemp, "150"}, {C::InsulationThickness, "50"},
                {C::SurfaceArea, "12"}, {C::Material, "3"},     {C::CostPerKw, "0.12"}};
    case ctSurfaceTempSheet:
        return {{C::AmbientTemp, "20"},
                {C::MediumTemp, "60"},
                {C::InsulationThickness, "30"},
                {C::Material, "3"}};
    case ctPersonnelProtectionPipe:
        return {{C::AmbientTemp, "25"}, {C::MediumTemp, "180"}, {C::PipeDiameter, "60"}, {C::Material, "2"}};
    case ctPersonnelProtectionSheet:
        return {{C::AmbientTemp, "25"}, {C::MediumTemp, "250"}, {C::Material, "3"}};
    case ctEconomicThicknessPipe:
        return {
            {C::AmbientTemp, "10"}, {C::MediumTemp, "150"}, {C::PipeDiameter, "114.3"}, {C::Material, "2"}};
    case ctEconomicThicknessSheet:
        return {{C::AmbientTemp, "10"}, {C::MediumTemp, "150"}, {C::Material, "3"}};
    case ctMultiLayerPipe:
        // The two-layer rows give a second material and a second thickness through Material2 and
        // Thickness2, beside the first layer's Material and InsulationThickness.
        return {{C::AmbientTemp, "20"}, {C::MediumTemp, "400"},         {C::PipeDiameter, "168.3"},
                {C::Material, "3"},     {C::InsulationThickness, "80"}, {C::Material2, "2"},
                {C::Thickness2, "60"}};
    case ctMultiLayerSheet:
        return {{C::AmbientTemp, "20"},         {C::MediumTemp, "300"}, {C::Material, "3"},
                {C::InsulationThickness, "60"}, {C::Material2, "2"},    {C::Thickness2, "60"}};
    }
    // Reached only for a kind the switch does not list; the runner then gets no columns and no
    // cells.
    return {};
}

// From the texts of a row to the result texts and the report row, as every row of `tervo batch` runs:
// calculated directly from what a freshly shown window holds, as the window would.
void BM_Calculation(benchmark::State& state)
{
    // range(0) runs over 0 to CalcTypeCount - 1 (see the registration below), so each kind value
    // is benchmarked once.
    const auto kind = static_cast<CalcType>(state.range(0));
    QList<InputColumn> columns;
    QStringList cells;
    // columns and cells grow together, so the text at index i belongs to the column at index i.
    for (const auto& [column, text] : row(kind)) {
        columns.append(column);
        cells.append(QString::fromUtf8(text));
    }
    // The runner is built outside the loop, so its construction is never timed; only Worker::run
    // is.
    const CalcRunner runner(data().config, data().tables, kind, columns);
    CalcRunner::Worker worker(runner);
    // After SkipWithError the benchmark loop is not entered, so a kind whose row fails reports an
    // error rather than the time of a quick refusal.
    if (worker.run(cells).status != CalcStatus::Ok)
        state.SkipWithError("the calculation did not succeed");
    for (auto _ : state) {
        CalcOutcome outcome = worker.run(cells);
        benchmark::DoNotOptimize(outcome);
    }
    // Labels the result with the kind's name, since the argument shown is only its index.
    state.SetLabel(calcKindName(kind).toStdString());
}

// Reports in microseconds, one benchmark per kind index.
BENCHMARK(BM_Calculation)->DenseRange(0, CalcTypeCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before any number text is parsed; the rows use '.' as the decimal point.
    setSystemSeparators({u'.', u','});
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the program with exit code 1 before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
