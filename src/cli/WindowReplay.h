#pragma once

#include "cli/CalcRowSteps.h"
#include "cli/CalcRunner.h"
#include "model/CalcType.h"
#include "model/Units.h"

#include <functional>
#include <memory>
#include <vector>

namespace tervo {

class Configuration;
class ProductTables;
class CalculationWindow;

// What a run of one kind is played on and with.
struct ReplaySetup
{
    const Configuration& config;
    const ProductTables& tables;
    CalcType kind;
    UnitChoice units;
    const std::vector<rowsteps::Slot>& columnSlots;
};

// Runs a calculation by playing the user on a calculation window of a freshly started program, in the
// order CalcRunner describes: for the kinds whose calculation the command line does not call directly
// yet, and for a run that wants the calculated window itself (its report).
//
// A replay keeps one program and window shown, and sets the one it plays on back to that state before
// each run, instead of starting a program and showing a window for every run.
class WindowReplay
{
public:
    explicit WindowReplay(const ReplaySetup& setup);
    ~WindowReplay();
    WindowReplay(const WindowReplay&) = delete;
    WindowReplay& operator=(const WindowReplay&) = delete;

    CalcOutcome run(const QStringList& cells, qint64 line, bool describe,
                    const std::function<void(const CalculationWindow&)>& calculated);

    // One run on a program started for it alone.
    static CalcOutcome runOnce(const ReplaySetup& setup, const QStringList& cells, qint64 line, bool describe,
                               const std::function<void(const CalculationWindow&)>& calculated);

private:
    struct Desk;
    class Run;

    const ReplaySetup m_setup;
    std::unique_ptr<const Desk> m_shown; // as shown, never played on
    std::unique_ptr<Desk> m_desk;
};

} // namespace tervo
