#pragma once

#include "cli/CalcRowSteps.h"
#include "cli/CalcRunner.h"
#include "model/CalcType.h"
#include "model/Units.h"

#include <memory>
#include <vector>

namespace tervo {

class Configuration;
class ProductTables;

// Runs a calculation as CalcRunner describes it without a program or a window: the row's texts become
// the input of the kind's function of the calculation layer as the window's lines would hold them, the
// dialogs' steps are taken on plain values, and the outcome is written as the window would show it.
// For every kind.
class DirectCalculation
{
public:
    // What a fresh window of the kind shows is learnt once, here.
    DirectCalculation(const Configuration& config, const ProductTables& tables, CalcType kind,
                      UnitChoice units, const std::vector<rowsteps::Slot>& columnSlots);
    ~DirectCalculation();
    DirectCalculation(const DirectCalculation&) = delete;
    DirectCalculation& operator=(const DirectCalculation&) = delete;

    // May be called by several threads at once.
    CalcOutcome run(const QStringList& cells, qint64 line, bool describe) const;

    struct Fresh;
    struct Kind;

private:
    const Configuration& m_config;
    const ProductTables& m_tables;
    const std::vector<rowsteps::Slot>& m_slots;
    const Kind* m_adapter;
    std::unique_ptr<const Fresh> m_fresh;
};

} // namespace tervo
