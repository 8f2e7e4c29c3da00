#pragma once

#include "cli/CalcColumns.h"
#include "model/CalcType.h"
#include "model/Units.h"
#include "model/UserInterface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tervo {

class Configuration;
class ProductTables;
class CalculationWindow;
class DirectCalculation;
struct WindowRunSetup;

namespace rowsteps {
struct Slot;
}

// ok: the calculation wrote its results; rejected: a check of the program refused the input (a
// message says why); error: the calculation failed, or a value could not be entered at all.
enum class CalcStatus
{
    Ok,
    Rejected,
    Error
};
QString calcStatusName(CalcStatus status);

// What one calculation showed.
struct CalcOutcome
{
    CalcStatus status = CalcStatus::Ok;
    // Every message shown, in order, with its kind.
    QStringList messages;
    QList<UserInterface::MessageKind> messageKinds;
    // The text of each result line as the window shows it; an alternatives line gives its items
    // joined by "; ".
    QStringList results;
    // The data row the calculation appended to the report (tab-separated), empty when none.
    QString reportRow;

    // Only when asked for: the window's title and the label and unit of each result line.
    QString title;
    QStringList resultLabels;
    QStringList resultUnits;
};

// Runs one calculation as if its values had been entered into a calculation window of a freshly
// started program and calculate pressed: every run starts from the defaults, so runs never influence
// each other, and one runner may be used by several threads at once. The configuration and the
// product tables are only read. Runs on several threads go faster through a Worker each, which gives
// the same outcomes.
//
// A run takes one text per column, exactly as the user would type or choose it (an empty text leaves
// the field as the fresh window shows it), and plays the user in this order:
//  1. the medium is chosen from its list, so that its presets fill the lines below it;
//  2. the value columns are typed into their lines, in the order of the lines, through the key filter
//     of the field (a text with a key the field discards cannot be entered and fails the run);
//  3. the flow unit is chosen, then the material of each layer (the user-defined entry opens the thermal
//     conductivity dialog, which gets UserConductivity typed and confirmed, or is closed without it);
//  4. the CO2 assumptions are typed into the fields of the CO2 dialog, which the report row reads;
//  5. with HLocation, the h button: location, orientation, wind speed, cladding, emissivity (typed,
//     which clears the cladding choice as in the dialog) and sheet width are set and continue pressed;
//  6. calculate.
// A dialog that does not accept what was given (it shows its message and stays open, or closes
// without a result) ends the run before calculate: rejected, or error when it showed an error box.
//
// Every kind is calculated on the calculation layer directly (DirectCalculation), without a program or
// a window; only a run that wants the calculated window (for its report) is played on a window of a
// program started for it (runOnWindow). Both give the same outcome.
class CalcRunner
{
public:
    // units: what the values given and the results written are in.
    CalcRunner(const Configuration& config, const ProductTables& tables, CalcType kind,
               QList<InputColumn> columns, UnitChoice units = {});
    ~CalcRunner();
    CalcRunner(const CalcRunner&) = delete;
    CalcRunner& operator=(const CalcRunner&) = delete;

    CalcType kind() const { return m_kind; }
    const QList<InputColumn>& columns() const { return m_columns; }

    // cells: one text per column. line, when not 0, is named in the message about a value that cannot
    // be entered; describe fills title, resultLabels and resultUnits.
    // calculated, when given, is called with the window after a successful calculation (the report
    // is made from it); such a run is played on a window.
    CalcOutcome run(const QStringList& cells, qint64 line = 0, bool describe = false,
                    const std::function<void(const CalculationWindow&)>& calculated = {}) const;

    // Runs calculations one after another on one thread, each exactly as CalcRunner::run does without
    // calculated.
    class Worker
    {
    public:
        explicit Worker(const CalcRunner& runner);
        ~Worker();
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

        CalcOutcome run(const QStringList& cells, qint64 line = 0, bool describe = false) const;

    private:
        // A worker's own, so that the threads do not contend for the use counts of the texts of one.
        std::unique_ptr<const DirectCalculation> m_direct;
    };

private:
    WindowRunSetup windowRunSetup() const;

    const Configuration& m_config;
    const ProductTables& m_tables;
    CalcType m_kind;
    QList<InputColumn> m_columns;
    UnitChoice m_units;
    std::vector<rowsteps::Slot> m_slots;
    std::unique_ptr<const DirectCalculation> m_direct;
};

} // namespace tervo
