/*
 * Names the statuses and routes each run. The constructor works out the slots once and builds one
 * DirectCalculation from them. run uses that DirectCalculation unless a callback wants the
 * calculated window; then it plays the row on a window through runOnWindow, with a setup made from
 * the runner's own members. A Worker builds its own DirectCalculation from the same runner.
 */
#include "cli/CalcRunner.h"

#include "cli/CalcRowSteps.h"
#include "cli/DirectCalculation.h"
#include "cli/WindowRun.h"

namespace tervo {

// Error, and any value outside the enum, are named "error".
QString calcStatusName(CalcStatus status)
{
    switch (status) {
    case CalcStatus::Ok:
        return QStringLiteral("ok");
    case CalcStatus::Rejected:
        return QStringLiteral("rejected");
    case CalcStatus::Error:
        break;
    }
    return QStringLiteral("error");
}

// m_slots is built from m_columns and m_direct from m_slots. This relies on the header declaring
// m_columns, m_slots and m_direct in that order.
CalcRunner::CalcRunner(const Configuration& config, const ProductTables& tables, CalcType kind,
                       QList<InputColumn> columns, UnitChoice units)
    : m_config(config), m_tables(tables), m_kind(kind), m_columns(std::move(columns)), m_units(units),
      m_slots(rowsteps::slotsOf(kind, m_columns)),
      m_direct(std::make_unique<const DirectCalculation>(config, tables, kind, units, m_slots))
{
}

CalcRunner::~CalcRunner() = default;

WindowRunSetup CalcRunner::windowRunSetup() const
{
    return {m_config, m_tables, m_kind, m_units, m_slots};
}

CalcOutcome CalcRunner::run(const QStringList& cells, qint64 line, bool describe,
                            const std::function<void(const CalculationWindow&)>& calculated) const
{
    if (!calculated)
        return m_direct->run(cells, line, describe);
    return runOnWindow(windowRunSetup(), cells, line, describe, calculated);
}

CalcRunner::Worker::Worker(const CalcRunner& runner)
    : m_direct(std::make_unique<const DirectCalculation>(runner.m_config, runner.m_tables, runner.m_kind,
                                                         runner.m_units, runner.m_slots))
{
}

CalcRunner::Worker::~Worker() = default;

CalcOutcome CalcRunner::Worker::run(const QStringList& cells, qint64 line, bool describe) const
{
    return m_direct->run(cells, line, describe);
}

} // namespace tervo
