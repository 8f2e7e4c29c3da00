#pragma once

#include "cli/CalcRowSteps.h"
#include "cli/CalcRunner.h"
#include "model/CalcType.h"
#include "model/Units.h"

#include <functional>
#include <vector>

namespace tervo {

class Configuration;
class ProductTables;
class CalculationWindow;

// What a run on a window is played on and with.
struct WindowRunSetup
{
    const Configuration& config;
    const ProductTables& tables;
    CalcType kind;
    UnitChoice units;
    const std::vector<rowsteps::Slot>& columnSlots;
};

// Runs one calculation by playing the user on a calculation window of a program started for it alone,
// in the order CalcRunner describes, and hands the calculated window to calculated: for a run that wants
// the window itself, whose printed report is made from it. Every other run is calculated directly
// (DirectCalculation), with the same outcome.
CalcOutcome runOnWindow(const WindowRunSetup& setup, const QStringList& cells, qint64 line, bool describe,
                        const std::function<void(const CalculationWindow&)>& calculated);

} // namespace tervo
