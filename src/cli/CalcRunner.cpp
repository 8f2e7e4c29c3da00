#include "cli/CalcRunner.h"

#include "config/Configuration.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/DismissingUserInterface.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"
#include "model/WindowActions.h"

#include <QLatin1StringView>

#include <array>

namespace tervo {

namespace {

constexpr int ColumnCount = InputColumnCount;

QString quoted(const QString& text)
{
    return u'\'' + text + u'\'';
}

// The names an entry of a pick list goes by besides the one shown, so that a row written in one
// language works in the other: the data file's own and English names, and for the entries the program
// adds itself their names in every language.
QStringList otherNames(const QString& shown, const DataText* dataName)
{
    QStringList names;
    if (dataName)
        names << dataName->own << dataName->english;
    for (const TextId id : {txtConductivity, txtNone}) {
        if (shown == tx(id))
            names << shippedText(Language::Russian, id) << shippedText(Language::English, id);
    }
    return names;
}

// An entry of a pick list by its text, by its text in any case, by another name it goes by (in any
// case; dataNames index-aligned with items), or by its position (as `tervo config` lists them).
int listIndex(const QStringList& items, const QString& text, const QList<DataText>& dataNames = {})
{
    if (const qsizetype exact = items.indexOf(text); exact >= 0)
        return static_cast<int>(exact);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].size() == text.size() && items[i].compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStringList names = otherNames(items[i], i < dataNames.size() ? &dataNames[i] : nullptr);
        for (const QString& name : names) {
            if (!name.isEmpty() && name.compare(text, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        }
    }
    bool number = false;
    const int index = text.toInt(&number);
    return number && index >= 0 && index < items.size() ? index : -1;
}

QString listChoices(const QStringList& items)
{
    QStringList choices;
    for (qsizetype i = 0; i < items.size(); ++i)
        choices.append(QString::number(i) + u' ' + items[i]);
    return choices.join(QLatin1StringView("; "));
}

const QString& keysMessage()
{
    static const QString text = QStringLiteral(" cannot be typed into the field, which takes only digits, "
                                               "'-', ',' and '.'");
    return text;
}

// The user of one run: records what the program shows and plays the dialogs with the row's values.
class RowUserInterface : public DismissingUserInterface
{
public:
    // The row's texts by column, null where the row gives none.
    std::array<const QString*, ColumnCount> given{};
    QStringList messages;
    QList<MessageKind> kinds;
    QStringList problems;
    qint64 line = 0;
    // Set when a dialog did not take what the row gave.
    bool refused = false;

    // What other has shown, and nothing given yet.
    void takeStateOf(const RowUserInterface& other)
    {
        given = {};
        messages = other.messages;
        kinds = other.kinds;
        problems.clear();
        line = 0;
        refused = false;
    }

    const QString* text(InputColumn column) const { return given[static_cast<std::size_t>(column)]; }

    void problem(InputColumn column, const QString& text)
    {
        QString message;
        if (line > 0)
            message = QLatin1StringView("line ") + QString::number(line) + QLatin1StringView(", ");
        message += QLatin1StringView("column ") + inputColumnName(column) + QLatin1StringView(": ") + text;
        problems.append(message);
    }

    bool errorShownSince(qsizetype first) const
    {
        for (qsizetype i = first; i < kinds.size(); ++i) {
            if (kinds[i] == MessageKind::Error)
                return true;
        }
        return false;
    }

    void showMessage(MessageKind kind, const QString& text) override
    {
        messages.append(text);
        kinds.append(kind);
    }

    bool confirm(const QString& text) override
    {
        // Nobody is there to answer.
        showMessage(MessageKind::Plain, text);
        return false;
    }

    bool openDocument(const QString&) override { return false; }

    void runThermalConductivityDialog(ConductivityDialog& dialog) override
    {
        if (const QString* lambda = text(InputColumn::UserConductivity)) {
            dialog.conductivityText = *lambda;
            dialog.confirm();
            if (dialog.isOpen())
                refused = true;
        }
        if (dialog.isOpen())
            dialog.closeWindow();
    }

    void runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog) override
    {
        playSurfaceCoefficient(dialog);
        if (dialog.isOpen() || !dialog.form().session().SurfaceCoeffFromDialog)
            refused = true;
        if (dialog.isOpen())
            dialog.closeWindow();
    }

private:
    void playSurfaceCoefficient(SurfaceCoefficientDialog& dialog)
    {
        const bool outside =
            text(InputColumn::HLocation)->compare(QLatin1StringView("outside"), Qt::CaseInsensitive) == 0;
        if (outside) {
            if (!dialog.outsideVisible) {
                problem(InputColumn::HLocation,
                        QStringLiteral("outside is not offered for a bare surface (insulation thickness 0)"));
                return;
            }
            dialog.selectOutside();
        } else {
            dialog.selectInside();
        }
        if (const QString* orientation = text(InputColumn::Orientation);
            orientation && dialog.orientationVisible) {
            if (orientation->compare(QLatin1StringView("vertical"), Qt::CaseInsensitive) == 0)
                dialog.selectVertical();
            else
                dialog.selectHorizontal();
        }
        if (const QString* speed = text(InputColumn::WindSpeed); speed && dialog.windSpeedVisible)
            dialog.windSpeedText = *speed;
        if (const QString* cladding = text(InputColumn::Cladding)) {
            if (!dialog.claddingVisible) {
                problem(InputColumn::Cladding,
                        QStringLiteral("no cladding is offered for a bare surface (insulation thickness 0)"));
                return;
            }
            dialog.chooseCladding(
                listIndex(dialog.claddingItems, *cladding, dialog.form().session().config.CladdingDataNames));
            // A cladding without emissivity has closed the dialog as cancelled.
            if (!dialog.isOpen())
                return;
        }
        if (const QString* emissivity = text(InputColumn::Emissivity)) {
            // Replacing the text: the user empties the field and types the new value.
            while (!dialog.emissivityText.isEmpty())
                dialog.typeEmissivityKey(QChar(8));
            for (const QChar key : *emissivity) {
                if (dialog.typeEmissivityKey(key).isNull()) {
                    problem(InputColumn::Emissivity, quoted(*emissivity) + keysMessage());
                    return;
                }
            }
        }
        if (const QString* width = text(InputColumn::SheetWidth); width && dialog.sheetWidthVisible)
            dialog.sheetWidthText = *width;
        dialog.computeAndClose();
    }
};

// Types text into a line of the window as the user does after selecting the field's old text: every
// key goes through the field's key filter. False when the filter discards a key.
bool typeInto(ParameterLine& line, const QString& text)
{
    // Usually every key is taken as it is, and the field ends up with the text itself.
    qsizetype changed = 0;
    while (changed < text.size() && line.keyFilter(text[changed]) == text[changed] &&
           text[changed] != QChar(8))
        ++changed;
    if (changed == text.size()) {
        line.setEditText(text);
        return true;
    }
    QString typed = text.first(changed);
    for (const QChar key : QStringView(text).sliced(changed)) {
        const QChar taken = line.keyFilter(key);
        if (taken.isNull())
            return false;
        if (taken == QChar(8))
            typed.chop(1);
        else
            typed.append(taken);
    }
    line.setEditText(typed);
    return true;
}

bool typeInto(NumericEdit& edit, const QString& text)
{
    edit.setText(QString());
    for (const QChar key : text) {
        if (edit.keyPress(key).isNull())
            return false;
        edit.typeKey(key);
    }
    return true;
}

NumericEdit* co2Field(Co2Dialog& co2, InputColumn column)
{
    switch (column) {
    case InputColumn::HeatingDays:
        return &co2.heatingDaysEdit;
    case InputColumn::OperatingHours:
        return &co2.operatingHoursEdit;
    case InputColumn::OilPrice:
        return &co2.oilPriceEdit;
    case InputColumn::Efficiency:
        return &co2.efficiencyEdit;
    default:
        return nullptr;
    }
}

// The alternatives of a line joined by "; ". The heat-loss kinds offer the same list every time, so the
// list joined last is kept per thread (holding it keeps its storage from being reused for another).
QString joinedAlternatives(const ParameterLine& line)
{
    struct Joined
    {
        QStringList items;
        QString text;
    };
    thread_local Joined last;
    const QStringList items = line.alternatives();
    if (items.constData() != last.items.constData() || items.size() != last.items.size()) {
        last.items = items;
        last.text = items.join(QLatin1StringView("; "));
    }
    return last.text;
}

} // namespace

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
    : m_config(config), m_tables(tables), m_kind(kind), m_columns(std::move(columns)), m_units(units)
{
    const KindLayout& layout = kindLayout(kind);
    for (const InputColumn column : m_columns) {
        Slot slot{column};
        slot.used = inputColumnUsedBy(column, kind);
        if (double CurrentValues::*field = inputColumnField(column))
            slot.line = layout.lineOfField(field);
        else if (QString CurrentValues::*text = inputColumnText(column))
            slot.line = layout.lineOfText(text);
        m_slots.push_back(slot);
    }
}

// The program a run plays on: its user, its session and the calculation window of the kind, shown.
// Showing reads nothing of what a run gives, so a window shown before the run's cells are taken shows
// what one shown after them would.
struct CalcRunner::Desk
{
    explicit Desk(const CalcRunner& runner)
        : session(runner.m_config, runner.m_tables, ui), form(session, runner.m_kind)
    {
        attachWindowActions(session);
        session.setUnits(runner.m_units);
        form.show();
    }

    void takeStateOf(const Desk& other)
    {
        ui.takeStateOf(other.ui);
        session.takeStateOf(other.session);
        form.takeStateOf(other.form);
    }

    RowUserInterface ui;
    Session session;
    CalculationWindow form;
};

// One run: the user's steps in the order the class comment gives, each a function of its own.
class CalcRunner::Run
{
public:
    Run(const CalcRunner& runner, Desk& desk, qint64 line)
        : m_runner(runner), m_layout(kindLayout(runner.m_kind)), m_ui(desk.ui), m_session(desk.session),
          m_form(desk.form)
    {
        m_ui.line = line;
    }

    CalcOutcome play(const QStringList& cells, bool describe,
                     const std::function<void(const CalculationWindow&)>& calculatedForm)
    {
        takeCells(cells);
        checkChoices();
        if (m_ui.problems.isEmpty())
            enterValues();
        CalcOutcome outcome;
        outcome.status = pressButtons();
        if (m_calculated && calculatedForm)
            calculatedForm(m_form);
        collectOutcome(outcome, describe);
        return outcome;
    }

private:
    // The trimmed texts by column; a blank cell, and a column the kind does not read, count as not
    // given.
    void takeCells(const QStringList& cells)
    {
        const std::vector<Slot>& columnSlots = m_runner.m_slots;
        for (std::size_t i = 0; i < columnSlots.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
            const Slot& slot = columnSlots[i];
            if (!slot.used)
                continue;
            const QString& cell = cells[static_cast<qsizetype>(i)];
            const auto c = static_cast<std::size_t>(slot.column);
            // Most cells need no trimming, and the cells outlive the run: those are taken as they are.
            if (!cell.isEmpty() && !cell.front().isSpace() && !cell.back().isSpace()) {
                m_ui.given[c] = &cell;
                continue;
            }
            QString text = cell.trimmed();
            if (text.isEmpty())
                continue;
            m_texts[c] = std::move(text);
            m_ui.given[c] = &m_texts[c];
        }
    }

    // Values that name a choice must name one that exists before anything is entered.
    void checkChoices()
    {
        checkOneOf(InputColumn::HLocation, "inside", "outside");
        checkOneOf(InputColumn::Orientation, "vertical", "horizontal");
        const Configuration& config = m_runner.m_config;
        choose(InputColumn::Cladding, config.CladdingNames, "cladding", "claddings",
               config.CladdingDataNames);
        m_medium = choose(InputColumn::Medium, config.MediumNames, "medium", "media", config.MediumDataNames);
        m_flowUnit = choose(InputColumn::FlowUnit, flowUnits(), "flow unit", "units");
        m_materials[0] = choose(InputColumn::Material, config.MaterialNames, "material", "materials",
                                config.MaterialDataNames);
        m_materials[1] = choose(InputColumn::Material2, config.MaterialNames, "material", "materials",
                                config.MaterialDataNames);
        m_materials[2] = choose(InputColumn::Material3, config.MaterialNames, "material", "materials",
                                config.MaterialDataNames);
    }

    void checkOneOf(InputColumn column, const char* first, const char* second)
    {
        const QString* text = m_ui.text(column);
        if (text && text->compare(QLatin1StringView(first), Qt::CaseInsensitive) != 0 &&
            text->compare(QLatin1StringView(second), Qt::CaseInsensitive) != 0)
            m_ui.problem(column, quoted(*text) + QLatin1StringView(" is neither ") +
                                     QLatin1StringView(first) + QLatin1StringView(" nor ") +
                                     QLatin1StringView(second));
    }

    // The entry of items that the column names, -1 when it names none (noted as a problem that lists
    // the entries) or is not given.
    int choose(InputColumn column, const QStringList& items, const char* what, const char* plural,
               const QList<DataText>& dataNames = {})
    {
        const QString* text = m_ui.text(column);
        if (!text)
            return -1;
        const int index = listIndex(items, *text, dataNames);
        if (index < 0)
            m_ui.problem(column, QStringLiteral("unknown ") + QLatin1StringView(what) + u' ' + quoted(*text) +
                                     QLatin1StringView("; the ") + QLatin1StringView(plural) +
                                     QLatin1StringView(" are: ") + listChoices(items));
        return index;
    }

    // The medium first, so that its presets fill the lines below it; then the value columns, in the
    // order of the lines; then the flow unit.
    void enterValues()
    {
        if (m_medium >= 0)
            m_form.inputLines[m_layout.mediumLine()].chooseMedium(m_medium);
        for (int index = 0; index < m_form.inputLines.count(); ++index) {
            for (const Slot& slot : m_runner.m_slots) {
                const QString* text = m_ui.text(slot.column);
                if (slot.line != index || !text)
                    continue;
                if (!typeInto(m_form.inputLines[index], *text))
                    m_ui.problem(slot.column, quoted(*text) + keysMessage());
            }
        }
        if (m_flowUnit >= 0)
            m_form.inputLines[m_layout.flowRateLine()].chooseFlowRate(m_flowUnit);
    }

    // A step the program refused ends the run: rejected, unless it showed an error box.
    CalcStatus refusedSince(qsizetype first) const
    {
        return m_ui.errorShownSince(first) ? CalcStatus::Error : CalcStatus::Rejected;
    }

    // The material (with its dialog), the CO2 fields, the h button, and calculate.
    CalcStatus pressButtons()
    {
        if (!m_ui.problems.isEmpty())
            return CalcStatus::Error;
        qsizetype first = m_ui.messages.size();
        const std::vector<int> materialLines = m_layout.materialLines();
        for (std::size_t layer = 0; layer < m_materials.size() && layer < materialLines.size(); ++layer) {
            if (m_materials[layer] < 0)
                continue;
            m_form.inputLines[materialLines[layer]].chooseMaterial(m_materials[layer]);
            if (m_ui.refused)
                return refusedSince(first);
        }
        typeCo2Fields();
        if (!m_ui.problems.isEmpty())
            return CalcStatus::Error;
        if (m_ui.text(InputColumn::HLocation)) {
            first = m_ui.messages.size();
            m_form.inputLines[m_layout.surfaceCoeffLine()].clickHButton();
            if (!m_ui.problems.isEmpty())
                return CalcStatus::Error;
            if (m_ui.refused)
                return refusedSince(first);
        }
        first = m_ui.messages.size();
        m_calculated = m_form.calculate();
        return m_calculated ? CalcStatus::Ok : refusedSince(first);
    }

    void typeCo2Fields()
    {
        for (const InputColumn column : {InputColumn::HeatingDays, InputColumn::OperatingHours,
                                         InputColumn::OilPrice, InputColumn::Efficiency}) {
            const QString* text = m_ui.text(column);
            if (text && !typeInto(*co2Field(m_session.co2, column), *text))
                m_ui.problem(column, quoted(*text) + keysMessage());
        }
    }

    // Messages, then the problems of entering values as errors; the result lines as shown; the report
    // row of a successful calculation; with describe, the title, labels and units.
    void collectOutcome(CalcOutcome& outcome, bool describe)
    {
        outcome.messages = std::move(m_ui.messages);
        outcome.messageKinds = std::move(m_ui.kinds);
        for (const QString& problem : std::as_const(m_ui.problems)) {
            outcome.messages.append(problem);
            outcome.messageKinds.append(UserInterface::MessageKind::Error);
        }
        outcome.results.reserve(m_form.resultLines.count());
        for (const auto& line : m_form.resultLines)
            outcome.results.append(line->hasAlternatives() ? joinedAlternatives(*line) : line->editText());
        if (m_calculated && m_form.reportLines.size() > 2)
            outcome.reportRow = m_form.reportLines.last();
        if (describe) {
            outcome.title = m_form.caption();
            for (const auto& line : m_form.resultLines) {
                outcome.resultLabels.append(line->labelText());
                outcome.resultUnits.append(line->unitText());
            }
        }
    }

    const CalcRunner& m_runner;
    const KindLayout& m_layout;
    RowUserInterface& m_ui;
    Session& m_session;
    CalculationWindow& m_form;
    std::array<QString, ColumnCount> m_texts;
    int m_medium = -1;
    int m_flowUnit = -1;
    std::array<int, 3> m_materials = {-1, -1, -1}; // the material of each layer
    bool m_calculated = false;
};

CalcOutcome CalcRunner::run(const QStringList& cells, qint64 line, bool describe,
                            const std::function<void(const CalculationWindow&)>& calculatedForm) const
{
    Desk desk(*this);
    return Run(*this, desk, line).play(cells, describe, calculatedForm);
}

CalcRunner::Worker::Worker(const CalcRunner& runner)
    : m_runner(runner), m_shown(std::make_unique<const Desk>(runner)), m_desk(std::make_unique<Desk>(runner))
{
}

CalcRunner::Worker::~Worker() = default;

CalcOutcome CalcRunner::Worker::run(const QStringList& cells, qint64 line, bool describe,
                                    const std::function<void(const CalculationWindow&)>& calculatedForm)
{
    m_desk->takeStateOf(*m_shown);
    return Run(m_runner, *m_desk, line).play(cells, describe, calculatedForm);
}

} // namespace tervo
