/*
 * Implements the steps every run shares, whatever way it is calculated. slotsOf turns the given
 * columns into slots that say whether the kind reads each one and which input line takes it.
 * RowCells::take keeps the text of each used cell by column. checkChoices matches the pick-list
 * columns through listIndex and records any name it cannot match as a problem on RowMessages.
 * takeMessages then moves what was shown, followed by those problems as errors, into the outcome.
 * RowMessages stands in for the user: it records messages instead of showing them and answers
 * every question with no.
 */
#include "cli/CalcRowSteps.h"

#include "config/Configuration.h"
#include "config/TextTable.h"
#include "model/KindLayouts.h"

#include <QLatin1StringView>

namespace tervo::rowsteps {

namespace {

// Whether an entry of a pick list goes by name besides the text it shows, so that a row written in one
// language works in the other: the data file's own and English names, and for the entries the program
// adds itself their names in every language.
bool goesBy(const QString& shown, const DataText* dataName, const QString& name)
{
    // An empty name never matches, so an entry whose data file gives no own or English name cannot
    // be picked by that blank.
    const auto same = [&name](const QString& other) {
        return !other.isEmpty() && other.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (dataName && (same(dataName->own) || same(dataName->english)))
        return true;
    // Only the two entries the program adds itself (the user-defined conductivity and none) are
    // matched by their shipped Russian or English text. This applies only when the entry shown is
    // that entry's text in the current language.
    for (const TextId id : {txtConductivity, txtNone}) {
        if (shown == tx(id) &&
            (same(shippedText(Language::Russian, id)) || same(shippedText(Language::English, id))))
            return true;
    }
    return false;
}

// Numbers each entry by its position, e.g. {"Water", "Steam"} gives "0 Water; 1 Steam". Those
// positions are also accepted by listIndex.
QString listChoices(const QStringList& items)
{
    QStringList choices;
    for (qsizetype i = 0; i < items.size(); ++i)
        choices.append(QString::number(i) + u' ' + items[i]);
    return choices.join(QLatin1StringView("; "));
}

// A column that is not given passes. Otherwise its text must equal first or second in any case, so
// "Inside" passes for "inside".
void checkOneOf(const RowCells& cells, RowMessages& ui, InputColumn column, const char* first,
                const char* second)
{
    const QString* text = cells.text(column);
    if (text && text->compare(QLatin1StringView(first), Qt::CaseInsensitive) != 0 &&
        text->compare(QLatin1StringView(second), Qt::CaseInsensitive) != 0)
        ui.problem(column, quoted(*text) + QLatin1StringView(" is neither ") + QLatin1StringView(first) +
                               QLatin1StringView(" nor ") + QLatin1StringView(second));
}

// The entry of items that the column names, -1 when it names none (noted as a problem that lists
// the entries) or is not given.
int choose(const RowCells& cells, RowMessages& ui, InputColumn column, const QStringList& items,
           const char* what, const char* plural, const QList<DataText>& dataNames = {})
{
    const QString* text = cells.text(column);
    if (!text)
        return -1;
    const int index = listIndex(items, *text, dataNames);
    if (index < 0)
        ui.problem(column, QStringLiteral("unknown ") + QLatin1StringView(what) + u' ' + quoted(*text) +
                               QLatin1StringView("; the ") + QLatin1StringView(plural) +
                               QLatin1StringView(" are: ") + listChoices(items));
    return index;
}

} // namespace

// Builds one slot per column in the given order, so slot i describes cell i in RowCells::take. A
// value column is looked up first as a number field, then as a list-of-values text. A column with
// neither keeps line -1.
std::vector<Slot> slotsOf(CalcType kind, const QList<InputColumn>& columns)
{
    const KindLayout& layout = kindLayout(kind);
    std::vector<Slot> result;
    for (const InputColumn column : columns) {
        Slot slot{column};
        slot.used = inputColumnUsedBy(column, kind);
        if (double CurrentValues::*field = inputColumnField(column))
            slot.line = layout.lineOfField(field);
        else if (QString CurrentValues::*text = inputColumnText(column))
            slot.line = layout.lineOfText(text);
        result.push_back(slot);
    }
    return result;
}

QString quoted(const QString& text)
{
    return u'\'' + text + u'\'';
}

const QString& keysMessage()
{
    static const QString text = QStringLiteral(" cannot be typed into the field, which takes only digits, "
                                               "'-', ',' and '.'");
    return text;
}

void RowMessages::problem(InputColumn column, const QString& text)
{
    QString message;
    if (line > 0)
        message = QLatin1StringView("line ") + QString::number(line) + QLatin1StringView(", ");
    message += QLatin1StringView("column ") + inputColumnName(column) + QLatin1StringView(": ") + text;
    problems.append(message);
}

// Looks only at the kinds recorded from first on, so an error box shown before the step began does
// not count against it.
bool RowMessages::errorShownSince(qsizetype first) const
{
    for (qsizetype i = first; i < kinds.size(); ++i) {
        if (kinds[i] == MessageKind::Error)
            return true;
    }
    return false;
}

void RowMessages::showMessage(MessageKind kind, const QString& text)
{
    messages.append(text);
    kinds.append(kind);
}

// Records the question as a plain message and answers no.
bool RowMessages::confirm(const QString& text)
{
    showMessage(MessageKind::Plain, text);
    return false;
}

// Cells past the last slot, and slots past the last cell, are ignored. Skipped columns keep what
// they held before, so clear is needed between rows. An entry may point into cells itself, so
// cells must stay alive while the texts are read.
void RowCells::take(const std::vector<Slot>& columnSlots, const QStringList& cells)
{
    for (std::size_t i = 0; i < columnSlots.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
        const Slot& slot = columnSlots[i];
        if (!slot.used)
            continue;
        const QString& cell = cells[static_cast<qsizetype>(i)];
        const auto c = static_cast<std::size_t>(slot.column);
        // Most cells need no trimming, and the cells outlive the run: those are taken as they are.
        if (!cell.isEmpty() && !cell.front().isSpace() && !cell.back().isSpace()) {
            m_given[c] = &cell;
            continue;
        }
        // A cell that is blank after trimming, such as "  ", leaves the column not given.
        QString text = cell.trimmed();
        if (text.isEmpty())
            continue;
        // The trimmed copy lives in m_texts, so the pointer stays valid until the next take stores
        // into the same column.
        m_texts[c] = std::move(text);
        m_given[c] = &m_texts[c];
    }
}

// The cladding is only checked for a known name; its index is not kept in Choices. All three
// layers are matched against the same material list.
Choices checkChoices(const RowCells& cells, const Configuration& config, RowMessages& ui)
{
    Choices choices;
    checkOneOf(cells, ui, InputColumn::HLocation, "inside", "outside");
    checkOneOf(cells, ui, InputColumn::Orientation, "vertical", "horizontal");
    choose(cells, ui, InputColumn::Cladding, config.CladdingNames, "cladding", "claddings",
           config.CladdingDataNames);
    choices.medium =
        choose(cells, ui, InputColumn::Medium, config.MediumNames, "medium", "media", config.MediumDataNames);
    choices.flowUnit = choose(cells, ui, InputColumn::FlowUnit, flowUnits(), "flow unit", "units");
    choices.materials[0] = choose(cells, ui, InputColumn::Material, config.MaterialNames, "material",
                                  "materials", config.MaterialDataNames);
    choices.materials[1] = choose(cells, ui, InputColumn::Material2, config.MaterialNames, "material",
                                  "materials", config.MaterialDataNames);
    choices.materials[2] = choose(cells, ui, InputColumn::Material3, config.MaterialNames, "material",
                                  "materials", config.MaterialDataNames);
    return choices;
}

// Tries an exact match first, then a match in any case, then the other names an entry goes by, and
// last a position. The size test skips the compare for texts of another length. For example, "1"
// picks the second entry only when no entry is named "1".
int listIndex(const QStringList& items, const QString& text, const QList<DataText>& dataNames)
{
    if (const qsizetype exact = items.indexOf(text); exact >= 0)
        return static_cast<int>(exact);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].size() == text.size() && items[i].compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (goesBy(items[i], i < dataNames.size() ? &dataNames[i] : nullptr, text))
            return static_cast<int>(i);
    }
    bool number = false;
    const int index = text.toInt(&number);
    // Anything that is not a whole number, and a negative position or one past the end, gives -1.
    return number && index >= 0 && index < items.size() ? index : -1;
}

// Every shown message comes first in its original order. Each entry problem follows, marked as an
// error.
void takeMessages(CalcOutcome& outcome, RowMessages& ui)
{
    outcome.messages = std::move(ui.messages);
    outcome.messageKinds = std::move(ui.kinds);
    for (const QString& problem : std::as_const(ui.problems)) {
        outcome.messages.append(problem);
        outcome.messageKinds.append(UserInterface::MessageKind::Error);
    }
}

} // namespace tervo::rowsteps
