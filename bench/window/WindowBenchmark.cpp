// Each kind through the window model, texts in to texts out: the value texts of a calculation window
// typed again (every line, as a user who changes an input and presses Calculate), the calculation, and
// every result text read back. bench/run_benchmarks.sh checks the targets of docs/performance.md.
#include "cli/ConsoleUserInterface.h"
#include "model/CalculationWindow.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/WindowActions.h"
#include "support/ShippedData.h"
#include "util/NumberText.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace tervo;

namespace {

const bench::ShippedData& data()
{
    return bench::shippedData();
}

// The window of a kind with its shown values, every material line set to the first shipped material
// the calculation accepts with them.
bool prepare(CalculationWindow& form, ConsoleUserInterface& ui)
{
    form.show();
    for (const int material : {2, 3, 0, 1}) {
        for (const auto& line : form.inputLines)
            if (line->hasMaterialBox())
                line->chooseMaterial(material);
        ui.clearMessages();
        if (form.calculate())
            return true;
    }
    return false;
}

void BM_Window(benchmark::State& state)
{
    const auto kind = static_cast<CalcType>(state.range(0));
    ConsoleUserInterface ui;
    Session session(data().config, data().tables, ui);
    attachWindowActions(session);
    CalculationWindow form(session, kind);
    if (!prepare(form, ui)) {
        state.SkipWithError("no shipped material gives a result with the values shown");
        return;
    }
    std::vector<ParameterLine*> edits;
    std::vector<QString> texts;
    for (const auto& line : form.inputLines) {
        if (line->hasEdit()) {
            edits.push_back(line.get());
            texts.push_back(line->editText());
        }
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setEditText(texts[i]);
        const bool calculated = form.calculate();
        benchmark::DoNotOptimize(calculated);
        for (const auto& line : form.resultLines) {
            QString shown = line->editText();
            benchmark::DoNotOptimize(shown);
        }
        ui.clearMessages();
    }
    state.SetLabel(std::to_string(state.range(0)));
}

BENCHMARK(BM_Window)->DenseRange(0, CalcTypeCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setSystemSeparators({u'.', u','});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
