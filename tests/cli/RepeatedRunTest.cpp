#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "support/CalcFixture.h"
#include "support/HeapInUse.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

// Every calculation kind run again and again, through the calculation window's logic and through the
// command line's runner, accepted and refused: nothing may pile up in the session or on the heap.

namespace tervo::test {
namespace {

constexpr int WarmUpRuns = 5;
constexpr int Runs = 1000;
// What is left after the warm-up is allocator noise; a run that kept even 40 bytes would leave 40 KB.
constexpr std::size_t HeapGrowthBound = 32 * 1024;

// Ambient and medium temperatures the kind calculates with, with the fixture's materials.
struct KindRow
{
    const char* name;
    CalcType kind;
    const char* ambient;
    const char* medium;
};

// Typed by hand and through the runner alike: the key filter lets it in, the number parser refuses it.
const char* const Unparsable = "--1";

void PrintTo(const KindRow& row, std::ostream* os)
{
    *os << row.name;
}

// What the long-lived models of the session hold: a window that bound itself to one and did not
// hand it back, or anything else that grows from run to run, shows here.
using Tally = std::map<std::string, long long>;

Tally tallyOf(const CalcFixture& fx)
{
    return {
        {"co2.onChange set", fx.session.co2.onChange ? 1 : 0},
        {"co2.form set", fx.session.co2.form() ? 1 : 0},
        {"co2 open", fx.session.co2.isOpen() ? 1 : 0},
        {"thermalConductivity.onChange set", fx.session.thermalConductivity.onChange ? 1 : 0},
        {"thermalConductivity open", fx.session.thermalConductivity.isOpen() ? 1 : 0},
        {"printDecision.onChange set", fx.printDecision.onChange ? 1 : 0},
        {"printDecision.form set", fx.printDecision.form() ? 1 : 0},
        {"printDecision open", fx.printDecision.isOpen() ? 1 : 0},
        {"messages kept", fx.ui.messages.size()},
    };
}

class RepeatedRun : public CalcFixture, public testing::TestWithParam<KindRow>
{
protected:
    // One opening of the calculation window: a calculation that succeeds, one refused for a value
    // that is not a number (the exception path), the h button where the kind has one, and the close
    // that writes back and releases the lines.
    void windowRun()
    {
        CalculationWindow form(session, GetParam().kind);
        form.show();
        form.inputLines[form.layout().materialLine()].chooseMaterial(Foam);
        type(form, 0, GetParam().ambient);
        type(form, 1, GetParam().medium);
        if (!form.calculate())
            ADD_FAILURE() << "refused: " << ui.texts().join(u'|').toStdString();

        type(form, 0, Unparsable);
        if (form.calculate())
            ADD_FAILURE() << "calculated with an unparsable value";
        const QString notANumber =
            tx(txtErrLineNotANumberFmt)
                .arg(tx(txtAmbientTemp).trimmed() + QStringLiteral(", ") + tx(txtUnitCelsius),
                     QString::fromLatin1(Unparsable));
        if (ui.messages.isEmpty() || ui.messages.constLast().text != notANumber)
            ADD_FAILURE() << "no calculation error for an unparsable value: "
                          << ui.texts().join(u'|').toStdString();

        if (const int h = form.layout().surfaceCoeffLine(); h >= 0)
            form.inputLines[h].clickHButton();
        form.close();
        ui.clear();
    }

    // Two runs of the command line's runner: one that calculates, one whose value cannot be entered.
    void runnerRun(const CalcRunner& runner)
    {
        const QString medium = QString::fromLatin1(GetParam().medium);
        const CalcOutcome ok =
            runner.run({QString::fromLatin1(GetParam().ambient), medium, QStringLiteral("Foam")});
        if (ok.status != CalcStatus::Ok)
            ADD_FAILURE() << "runner refused: " << ok.messages.join(u'|').toStdString();
        const CalcOutcome refused =
            runner.run({QString::fromLatin1(Unparsable), medium, QStringLiteral("Foam")});
        if (refused.status != CalcStatus::Error)
            ADD_FAILURE() << "runner did not fail on an unparsable value: "
                          << calcStatusName(refused.status).toStdString();
    }

    // Runs run WarmUpRuns times, then Runs more, and checks that the second series left the session
    // and the heap as it found them.
    template <class Run> void expectFlat(Run run)
    {
        for (int i = 0; i < WarmUpRuns; ++i)
            run();
        ASSERT_FALSE(HasFailure());
        const Tally before = tallyOf(*this);
        const std::size_t heapBefore = heapInUse();
        for (int i = 0; i < Runs && !HasFailure(); ++i)
            run();
        const std::size_t heapAfter = heapInUse();
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(tallyOf(*this), before);
        if constexpr (heapMeasurable()) {
            EXPECT_LT(heapAfter, heapBefore + HeapGrowthBound)
                << "grew by " << (heapAfter - heapBefore) << " bytes over " << Runs << " runs";
        }
    }
};

TEST_P(RepeatedRun, CalculationWindowLeavesSessionAndHeapFlat)
{
    expectFlat([this] { windowRun(); });
}

TEST_P(RepeatedRun, RunnerLeavesHeapFlat)
{
    const CalcRunner runner(config, tables, GetParam().kind,
                            {InputColumn::AmbientTemp, InputColumn::MediumTemp, InputColumn::Material});
    expectFlat([&] { runnerRun(runner); });
}

TEST_P(RepeatedRun, WorkerLeavesHeapFlat)
{
    const CalcRunner runner(config, tables, GetParam().kind,
                            {InputColumn::AmbientTemp, InputColumn::MediumTemp, InputColumn::Material});
    CalcRunner::Worker worker(runner);
    const QString medium = QString::fromLatin1(GetParam().medium);
    expectFlat([&] {
        if (worker.run({QString::fromLatin1(GetParam().ambient), medium, QStringLiteral("Foam")}).status !=
            CalcStatus::Ok)
            ADD_FAILURE() << "worker refused";
        if (worker.run({QString::fromLatin1(Unparsable), medium, QStringLiteral("Foam")}).status !=
            CalcStatus::Error)
            ADD_FAILURE() << "worker did not fail on an unparsable value";
    });
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RepeatedRun,
                         testing::Values(KindRow{"CondensationPipe", ctCondensationPipe, "25", "5"},
                                         KindRow{"SurfaceTempPipe", ctSurfaceTempPipe, "20", "60"},
                                         KindRow{"HeatLossPipe", ctHeatLossPipe, "20", "60"},
                                         KindRow{"TempDropPipe", ctTempDropPipe, "20", "60"},
                                         KindRow{"FreezePipe", ctFreezePipe, "-10", "5"},
                                         KindRow{"CondensationSheet", ctCondensationSheet, "25", "5"},
                                         KindRow{"HeatLossSheet", ctHeatLossSheet, "20", "60"},
                                         KindRow{"SurfaceTempSheet", ctSurfaceTempSheet, "20", "60"}),
                         [](const testing::TestParamInfo<KindRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tervo::test
