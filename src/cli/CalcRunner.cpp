#include "cli/CalcRunner.h"

#include "config/Configuration.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"

#include <QLatin1StringView>

#include <array>

namespace tervo {

namespace {

constexpr int ColumnCount = InputColumnCount;

QString quoted(const QString& text)
{
    return u'\'' + text + u'\'';
}

// An entry of a pick list by its text, by its text in any case, or by its position (as `tervo config`
// lists them).
int listIndex(const QStringList& items, const QString& text)
{
    if (const qsizetype exact = items.indexOf(text); exact >= 0)
        return static_cast<int>(exact);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].size() == text.size() && items[i].compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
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
class RowUserInterface : public UserInterface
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
            dialog.ME_lambda = *lambda;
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
            dialog.TntEdit2 = *speed;
        if (const QString* cladding = text(InputColumn::Cladding)) {
            if (!dialog.claddingVisible) {
                problem(InputColumn::Cladding,
                        QStringLiteral("no cladding is offered for a bare surface (insulation thickness 0)"));
                return;
            }
            dialog.chooseCladding(listIndex(dialog.claddingItems, *cladding));
            // A cladding without emissivity has closed the dialog as cancelled.
            if (!dialog.isOpen())
                return;
        }
        if (const QString* emissivity = text(InputColumn::Emissivity)) {
            // Replacing the text: the user empties the field and types the new value.
            while (!dialog.TntEdit1.isEmpty())
                dialog.typeEmissivityKey(QChar(8));
            for (const QChar key : *emissivity) {
                if (dialog.typeEmissivityKey(key).isNull()) {
                    problem(InputColumn::Emissivity, quoted(*emissivity) + keysMessage());
                    return;
                }
            }
        }
        if (const QString* width = text(InputColumn::SheetWidth); width && dialog.sheetWidthVisible)
            dialog.TntEdit3 = *width;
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
        line.setParaLineEditText(text);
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
    line.setParaLineEditText(typed);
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
        return &co2.sEdit9;
    case InputColumn::OperatingHours:
        return &co2.sEdit15;
    case InputColumn::OilPrice:
        return &co2.sNumericEdit1;
    case InputColumn::Efficiency:
        return &co2.sEdit11;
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
    const QStringList items = line.Alternatives();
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
                       QList<InputColumn> columns)
    : m_config(config), m_tables(tables), m_kind(kind), m_columns(std::move(columns))
{
    const KindLayout& layout = kindLayout(kind);
    for (const InputColumn column : m_columns) {
        Slot slot{column};
        slot.used = inputColumnUsedBy(column, kind);
        if (double CurrentValues::*field = inputColumnField(column))
            slot.line = layout.lineOfField(field);
        m_slots.push_back(slot);
    }
}

CalcOutcome CalcRunner::run(const QStringList& cells, qint64 line, bool describe,
                            const std::function<void(const CalculationWindow&)>& calculatedForm) const
{
    const KindLayout& layout = kindLayout(m_kind);
    RowUserInterface ui;
    ui.line = line;

    // Trimmed texts by column; a blank cell counts as not given.
    std::array<QString, ColumnCount> texts;
    for (std::size_t i = 0; i < m_slots.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
        const Slot& slot = m_slots[i];
        if (!slot.used)
            continue;
        QString text = cells[static_cast<qsizetype>(i)].trimmed();
        if (text.isEmpty())
            continue;
        const auto c = static_cast<std::size_t>(slot.column);
        texts[c] = std::move(text);
        ui.given[c] = &texts[c];
    }

    // Values that name a choice must name one that exists before anything is entered.
    if (const QString* location = ui.text(InputColumn::HLocation)) {
        if (location->compare(QLatin1StringView("inside"), Qt::CaseInsensitive) != 0 &&
            location->compare(QLatin1StringView("outside"), Qt::CaseInsensitive) != 0)
            ui.problem(InputColumn::HLocation,
                       quoted(*location) + QStringLiteral(" is neither inside nor outside"));
    }
    if (const QString* orientation = ui.text(InputColumn::Orientation)) {
        if (orientation->compare(QLatin1StringView("vertical"), Qt::CaseInsensitive) != 0 &&
            orientation->compare(QLatin1StringView("horizontal"), Qt::CaseInsensitive) != 0)
            ui.problem(InputColumn::Orientation,
                       quoted(*orientation) + QStringLiteral(" is neither vertical nor horizontal"));
    }
    if (const QString* cladding = ui.text(InputColumn::Cladding);
        cladding && listIndex(m_config.CladdingNames, *cladding) < 0) {
        ui.problem(InputColumn::Cladding, QStringLiteral("unknown cladding ") + quoted(*cladding) +
                                              QStringLiteral("; the claddings are: ") +
                                              listChoices(m_config.CladdingNames));
    }

    int medium = -1;
    if (const QString* name = ui.text(InputColumn::Medium)) {
        medium = listIndex(m_config.MediumNames, *name);
        if (medium < 0)
            ui.problem(InputColumn::Medium, QStringLiteral("unknown medium ") + quoted(*name) +
                                                QStringLiteral("; the media are: ") +
                                                listChoices(m_config.MediumNames));
    }
    int flowUnit = -1;
    if (const QString* unit = ui.text(InputColumn::FlowUnit)) {
        flowUnit = listIndex(flowUnits(), *unit);
        if (flowUnit < 0)
            ui.problem(InputColumn::FlowUnit, QStringLiteral("unknown flow unit ") + quoted(*unit) +
                                                  QStringLiteral("; the units are: ") +
                                                  listChoices(flowUnits()));
    }
    int material = -1;
    if (const QString* name = ui.text(InputColumn::Material)) {
        material = listIndex(m_config.MaterialNames, *name);
        if (material < 0)
            ui.problem(InputColumn::Material, QStringLiteral("unknown material ") + quoted(*name) +
                                                  QStringLiteral("; the materials are: ") +
                                                  listChoices(m_config.MaterialNames));
    }

    Session session(m_config, m_tables, ui);
    CalculationWindow form(session, m_kind);
    form.show();

    if (ui.problems.isEmpty()) {
        if (medium >= 0)
            form.inputLines[layout.mediumLine()].chooseMedium(medium);
        for (int index = 0; index < form.inputLines.count(); ++index) {
            for (const Slot& slot : m_slots) {
                const QString* text = ui.text(slot.column);
                if (slot.line != index || !text)
                    continue;
                if (!typeInto(form.inputLines[index], *text))
                    ui.problem(slot.column, quoted(*text) + keysMessage());
            }
        }
        if (flowUnit >= 0)
            form.inputLines[layout.flowRateLine()].chooseFlowRate(flowUnit);
    }
    bool calculated = false;
    // A step the program refused ends the run: rejected, unless it showed an error box.
    const auto refusedSince = [&ui](qsizetype first) {
        return ui.errorShownSince(first) ? CalcStatus::Error : CalcStatus::Rejected;
    };
    const auto play = [&]() {
        if (!ui.problems.isEmpty())
            return CalcStatus::Error;
        qsizetype first = ui.messages.size();
        if (material >= 0) {
            form.inputLines[layout.materialLine()].chooseMaterial(material);
            if (ui.refused)
                return refusedSince(first);
        }
        for (const InputColumn column : {InputColumn::HeatingDays, InputColumn::OperatingHours,
                                         InputColumn::OilPrice, InputColumn::Efficiency}) {
            const QString* text = ui.text(column);
            if (text && !typeInto(*co2Field(session.co2, column), *text))
                ui.problem(column, quoted(*text) + keysMessage());
        }
        if (!ui.problems.isEmpty())
            return CalcStatus::Error;
        if (ui.text(InputColumn::HLocation)) {
            first = ui.messages.size();
            form.inputLines[layout.surfaceCoeffLine()].clickHButton();
            if (!ui.problems.isEmpty())
                return CalcStatus::Error;
            if (ui.refused)
                return refusedSince(first);
        }
        first = ui.messages.size();
        calculated = form.calculate();
        return calculated ? CalcStatus::Ok : refusedSince(first);
    };

    CalcOutcome outcome;
    outcome.status = play();
    if (calculated && calculatedForm)
        calculatedForm(form);
    outcome.messages = std::move(ui.messages);
    outcome.messageKinds = std::move(ui.kinds);
    for (const QString& problem : std::as_const(ui.problems)) {
        outcome.messages.append(problem);
        outcome.messageKinds.append(UserInterface::MessageKind::Error);
    }
    outcome.results.reserve(form.resultLines.count());
    for (const auto& line : form.resultLines)
        outcome.results.append(line->AlternativesAvailable() ? joinedAlternatives(*line)
                                                             : line->ParaLineEditText());
    if (calculated && form.reportLines.size() > 2)
        outcome.reportRow = form.reportLines.last();
    if (describe) {
        outcome.title = form.caption();
        for (const auto& line : form.resultLines) {
            outcome.resultLabels.append(line->ParaLineLabelText());
            outcome.resultUnits.append(line->UnitText());
        }
    }
    return outcome;
}

} // namespace tervo
