#pragma once

#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "config/Configuration.h"
#include "model/DismissingUserInterface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tervo {

// The steps of a run that do not depend on how it is calculated, shared by the direct calculation
// (DirectCalculation) and the run played on a calculation window for a report (runOnWindow).
namespace rowsteps {

inline constexpr int ColumnCount = InputColumnCount;

// A column of the runner: which column, whether the kind reads it, and the input line that takes it.
struct Slot
{
    InputColumn column;
    bool used = false; // read by this kind at all
    int line = -1;     // the input line of a value column
};
std::vector<Slot> slotsOf(CalcType kind, const QList<InputColumn>& columns);

QString quoted(const QString& text);
// " cannot be typed into the field, ..." after the quoted text.
const QString& keysMessage();

// The user of one run: records every message shown, and the problems of entering the row's values.
class RowMessages : public DismissingUserInterface
{
public:
    QStringList messages;
    QList<MessageKind> kinds;
    QStringList problems;
    qint64 line = 0;

    // A value of column that cannot be entered; named by line (when not 0) and column.
    void problem(InputColumn column, const QString& text);
    bool errorShownSince(qsizetype first) const;
    // A step the program refused ends the run: rejected, unless it showed an error box since first.
    CalcStatus refusedSince(qsizetype first) const
    {
        return errorShownSince(first) ? CalcStatus::Error : CalcStatus::Rejected;
    }

    void showMessage(MessageKind kind, const QString& text) override;
    // Nobody is there to answer.
    bool confirm(const QString& text) override;
    bool openDocument(const QString&) override { return false; }
};

// The trimmed texts of a row by column; a blank cell, and a column the kind does not read, count as
// not given.
class RowCells
{
public:
    void take(const std::vector<Slot>& columnSlots, const QStringList& cells);
    const QString* text(InputColumn column) const { return m_given[static_cast<std::size_t>(column)]; }
    void clear() { m_given = {}; }

private:
    std::array<const QString*, ColumnCount> m_given{};
    std::array<QString, ColumnCount> m_texts;
};

// The entries the row's choice columns name, -1 for none given. A name that names nothing, and an h
// location or orientation that is neither of its two, is noted as a problem.
struct Choices
{
    int medium = -1;
    int flowUnit = -1;
    std::array<int, 3> materials = {-1, -1, -1}; // the material of each layer
};
Choices checkChoices(const RowCells& cells, const Configuration& config, RowMessages& ui);

// The entry of a pick list by its text, in any case, by another name it goes by or by its position.
int listIndex(const QStringList& items, const QString& text, const QList<DataText>& dataNames = {});

// Messages, then the problems of entering values as errors.
void takeMessages(CalcOutcome& outcome, RowMessages& ui);

} // namespace rowsteps
} // namespace tervo
