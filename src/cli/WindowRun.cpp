#include "cli/WindowRun.h"

#include "config/Configuration.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"
#include "model/WindowActions.h"

#include <QLatin1StringView>

#include <array>

namespace tervo {

using rowsteps::keysMessage;
using rowsteps::quoted;
using rowsteps::Slot;

namespace {

// The user of one run: records what the program shows and plays the dialogs with the row's values.
class RowUserInterface : public rowsteps::RowMessages
{
public:
    rowsteps::RowCells cells;
    // Set when a dialog did not take what the row gave.
    bool refused = false;

    const QString* text(InputColumn column) const { return cells.text(column); }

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
            dialog.chooseCladding(rowsteps::listIndex(dialog.claddingItems, *cladding,
                                                      dialog.form().session().config.CladdingDataNames));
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
    const std::optional<QString> typed = typedText(line.fieldKeys(), text);
    if (!typed)
        return false;
    line.setEditText(*typed);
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

// The program a run plays on: its user, its session and the calculation window of the kind, shown.
// Showing reads nothing of what a run gives, so a window shown before the run's cells are taken shows
// what one shown after them would.
struct Desk
{
    explicit Desk(const WindowRunSetup& setup)
        : session(setup.config, setup.tables, ui), form(session, setup.kind)
    {
        attachWindowActions(session);
        session.setUnits(setup.units);
        form.show();
    }

    RowUserInterface ui;
    Session session;
    CalculationWindow form;
};

// One run: the user's steps in the order CalcRunner gives, each a function of its own.
class Run
{
public:
    Run(const WindowRunSetup& setup, Desk& desk, qint64 line)
        : m_setup(setup), m_layout(kindLayout(setup.kind)), m_ui(desk.ui), m_session(desk.session),
          m_form(desk.form)
    {
        m_ui.line = line;
    }

    CalcOutcome play(const QStringList& cells, bool describe,
                     const std::function<void(const CalculationWindow&)>& calculatedForm)
    {
        m_ui.cells.take(m_setup.columnSlots, cells);
        m_choices = rowsteps::checkChoices(m_ui.cells, m_setup.config, m_ui);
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
    // The medium first, so that its presets fill the lines below it; then the value columns, in the
    // order of the lines; then the flow unit.
    void enterValues()
    {
        if (m_choices.medium >= 0)
            m_form.inputLines[m_layout.mediumLine()].chooseMedium(m_choices.medium);
        for (int index = 0; index < m_form.inputLines.count(); ++index) {
            for (const Slot& slot : m_setup.columnSlots) {
                const QString* text = m_ui.text(slot.column);
                if (slot.line != index || !text)
                    continue;
                if (!typeInto(m_form.inputLines[index], *text))
                    m_ui.problem(slot.column, quoted(*text) + keysMessage());
            }
        }
        if (m_choices.flowUnit >= 0)
            m_form.inputLines[m_layout.flowRateLine()].chooseFlowRate(m_choices.flowUnit);
    }

    // The material (with its dialog), the CO2 fields, the h button, and calculate.
    CalcStatus pressButtons()
    {
        if (!m_ui.problems.isEmpty())
            return CalcStatus::Error;
        qsizetype first = m_ui.messages.size();
        const std::vector<int> materialLines = m_layout.materialLines();
        const std::array<int, 3>& materials = m_choices.materials;
        for (std::size_t layer = 0; layer < materials.size() && layer < materialLines.size(); ++layer) {
            if (materials[layer] < 0)
                continue;
            m_form.inputLines[materialLines[layer]].chooseMaterial(materials[layer]);
            if (m_ui.refused)
                return m_ui.refusedSince(first);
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
                return m_ui.refusedSince(first);
        }
        first = m_ui.messages.size();
        m_calculated = m_form.calculate();
        return m_calculated ? CalcStatus::Ok : m_ui.refusedSince(first);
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
        rowsteps::takeMessages(outcome, m_ui);
        outcome.results.reserve(m_form.resultLines.count());
        for (const auto& line : m_form.resultLines)
            outcome.results.append(line->hasAlternatives()
                                       ? line->alternatives().join(QLatin1StringView("; "))
                                       : line->editText());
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

    const WindowRunSetup& m_setup;
    const KindLayout& m_layout;
    RowUserInterface& m_ui;
    Session& m_session;
    CalculationWindow& m_form;
    rowsteps::Choices m_choices;
    bool m_calculated = false;
};

} // namespace

CalcOutcome runOnWindow(const WindowRunSetup& setup, const QStringList& cells, qint64 line, bool describe,
                        const std::function<void(const CalculationWindow&)>& calculated)
{
    Desk desk(setup);
    return Run(setup, desk, line).play(cells, describe, calculated);
}

} // namespace tervo
