#include "cli/CalcRunner.h"

#include "cli/CalcRowSteps.h"
#include "cli/DirectCalculation.h"
#include "cli/WindowReplay.h"

namespace tervo {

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

CalcRunner::CalcRunner(const Configuration& config, const ProductTables& tables, CalcType kind,
                       QList<InputColumn> columns, UnitChoice units)
    : m_config(config), m_tables(tables), m_kind(kind), m_columns(std::move(columns)), m_units(units),
      m_slots(rowsteps::slotsOf(kind, m_columns))
{
    if (DirectCalculation::hasDirectCalculation(kind))
        m_direct = std::make_unique<const DirectCalculation>(config, tables, kind, units, m_slots);
}

CalcRunner::~CalcRunner() = default;

ReplaySetup CalcRunner::replaySetup() const
{
    return {m_config, m_tables, m_kind, m_units, m_slots};
}

CalcOutcome CalcRunner::run(const QStringList& cells, qint64 line, bool describe,
                            const std::function<void(const CalculationWindow&)>& calculated) const
{
    if (m_direct && !calculated)
        return m_direct->run(cells, line, describe);
    return WindowReplay::runOnce(replaySetup(), cells, line, describe, calculated);
}

CalcRunner::Worker::Worker(const CalcRunner& runner, Path path) : m_runner(runner)
{
    if (runner.m_direct && path == Path::Direct)
        m_direct = std::make_unique<const DirectCalculation>(runner.m_config, runner.m_tables, runner.m_kind,
                                                             runner.m_units, runner.m_slots);
}

CalcRunner::Worker::~Worker() = default;

CalcOutcome CalcRunner::Worker::run(const QStringList& cells, qint64 line, bool describe,
                                    const std::function<void(const CalculationWindow&)>& calculated)
{
    if (m_direct && !calculated)
        return m_direct->run(cells, line, describe);
    if (!m_replay)
        m_replay = std::make_unique<WindowReplay>(m_runner.replaySetup());
    return m_replay->run(cells, line, describe, calculated);
}

} // namespace tervo
