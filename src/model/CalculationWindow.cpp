/*
 * Drives one calculation window over the session's shared state. show() builds the lines from the
 * kind's layout and prefills them from CurrentValues. calculate() hands the window to the
 * session's calculate action and then manages the print switch and the result colours. The
 * ParameterLineHost events react to edits, and close() writes the inputs back before it drops the
 * lines. SurfaceCoeffFromDialog is kept in the session and cleared by any edit of the h line, so
 * the steps that write that line themselves save the flag and restore it.
 */
#include "model/CalculationWindow.h"

#include "config/TextTable.h"
#include "model/Co2Dialog.h"
#include "model/HelpDocuments.h"
#include "model/LineValues.h"
#include "model/ReportPrinter.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <exception>

namespace tervo {

namespace {

// Every line accessor goes through here. An index from the layout that the list does not hold,
// negative ones included, becomes the listIndexOutOfBounds error instead of an out-of-range
// access.
ParameterLine& lineAt(const ParameterLineList& list, int index)
{
    if (index < 0 || index >= list.count())
        throw listIndexOutOfBounds(index);
    return list[index];
}

} // namespace

// The session is held by reference, so the window must not outlive it. The layout pointer is fixed
// for the kind for the window's whole life.
CalculationWindow::CalculationWindow(Session& session, CalcType kind)
    : m_session(session), m_kind(kind), m_layout(&kindLayout(kind))
{
}

CalculationWindow::~CalculationWindow() = default;

const MaterialRecord& CalculationWindow::material(int index) const
{
    const QList<MaterialRecord>& materials = m_session.config.Materials;
    if (index < 0 || index >= materials.size())
        throw listIndexOutOfBounds(index);
    return materials.at(index);
}

ParameterLine& CalculationWindow::input(double CurrentValues::*field)
{
    return lineAt(inputLines, m_layout->lineOfField(field));
}

const ParameterLine& CalculationWindow::input(double CurrentValues::*field) const
{
    return lineAt(inputLines, m_layout->lineOfField(field));
}

ParameterLine& CalculationWindow::input(QString CurrentValues::*text)
{
    return lineAt(inputLines, m_layout->lineOfText(text));
}

ParameterLine& CalculationWindow::inputOfKind(ParameterLineKind lineKind)
{
    return lineAt(inputLines, m_layout->lineOfKind(lineKind));
}

ParameterLine& CalculationWindow::result(TextId label)
{
    return lineAt(resultLines, m_layout->resultOfLabel(label));
}

const ParameterLine& CalculationWindow::result(TextId label) const
{
    return lineAt(resultLines, m_layout->resultOfLabel(label));
}

// The user-defined entry takes the conductivity from the session's values with a slope of 0 and
// the third member true; every other material takes the configuration's LambdaAt0 and LambdaSlope
// with it false.
ConductivityLaw CalculationWindow::conductivityLaw(int index) const
{
    const MaterialRecord& record = material(index);
    if (record.isUserDefined())
        return {m_session.values.UserConductivity, 0.0, true};
    return {record.LambdaAt0, record.LambdaSlope, false};
}

// onChange is told on every call, even when the state does not change.
void CalculationWindow::setPrintEnabled(bool enabled)
{
    m_printEnabled = enabled;
    if (onChange)
        onChange();
}

void CalculationWindow::show()
{
    // Prefilling the h line counts as an edit of it; the flag must survive that.
    const bool fromDialog = m_session.SurfaceCoeffFromDialog;
    // Each show starts the report again: row 0 gets the caption and row 1 the heading in the
    // session's units before any line is built.
    ReportHeaderPending = true;
    m_printEnabled = false;
    inputLines.clear();
    resultLines.clear();
    reportLines.clear();
    // With no recipe, plot() gives an empty Plot until a calculation sets one.
    plotSource = nullptr;
    MediumLineIndex = -1;
    try {
        m_caption = tx(m_layout->title);
        reportLines.append(m_caption);
        reportLines.append(m_layout->headingRow(m_session.units()));
        buildInputLines();
        buildResultLines();
    } catch (const std::exception& e) {
        // A failure while building is only reported, so the window can stay with part of its
        // lines; onChange is still told below.
        m_session.ui.error(tx(txtErrShowForm) + failureText(e));
    }
    m_session.SurfaceCoeffFromDialog = fromDialog;
    if (onChange)
        onChange();
}

void CalculationWindow::buildInputLines()
{
    const Configuration& config = m_session.config;
    const CurrentValues& values = m_session.values;
    const UnitChoice units = m_session.units();
    // One line is added per spec, in spec order, so input line i belongs to inputs[i]; writeBack
    // relies on that pairing.
    for (const InputLineSpec& spec : m_layout->inputs) {
        // In US units a pipe is chosen by its nominal size, or its outside diameter typed.
        const bool nominalSizes = units.isUs() && spec.field == &CurrentValues::PipeDiameter;
        const int index =
            inputLines.add(std::make_unique<ParameterLine>(this, nominalSizes ? lkPreset : spec.kind));
        ParameterLine& line = inputLines[index];
        const Quantity quantity = spec.shownQuantity();
        line.setMeasure(quantity, units);
        line.setLabelText(tx(shownLabel(spec.label, units)));
        // The stored value is multiplied by the spec's scale for display, and writeBack divides by
        // it again. With a scale of 1000, a stored 0.05 shows as 50 and goes back as 0.05.
        if (spec.field)
            calc::setValue(line, spec.format, values.*spec.field * spec.scale);
        if (spec.text)
            line.setEditText(values.*spec.text);
        line.setUnitText(unitText(quantity, spec.unit, units));
        switch (line.kind()) {
        case lkMaterial:
            line.setMaterialItems(config.MaterialNames);
            line.setMaterialIndex(values.*spec.materialIndex);
            break;
        case lkPreset: {
            QStringList labels;
            QStringList texts;
            // In US units the nominal pipe sizes come first, followed by any presets the spec
            // lists.
            if (nominalSizes) {
                for (const NominalPipeSize& size : nominalPipeSizes()) {
                    labels.append(QStringLiteral("NPS ") + QLatin1StringView(size.nps));
                    texts.append(
                        formatNumber(shownPattern(quantity, spec.format, units), size.outsideInches));
                }
            }
            // Labels and values are paired only up to the shorter of the two lists, so any surplus
            // entry is dropped.
            for (std::size_t i = 0; i < spec.presetLabels.size() && i < spec.presetValues.size(); ++i) {
                labels.append(leadingValueInUnits(tx(spec.presetLabels[i]), quantity, spec.unit, units));
                texts.append(calc::shownText(line, spec.format, spec.presetValues[i] * spec.scale));
            }
            line.setPresets(labels, texts);
            break;
        }
        case lkSurfaceCoeff:
            line.setButtonText(tx(txtCalculateH));
            line.setSurfaceCoeffButtonEnabled(true);
            break;
        case lkMedium:
            line.setMediumItems(config.MediumNames);
            // Only the last medium line of the layout is remembered.
            MediumLineIndex = index;
            break;
        case lkFlowRate:
            line.setFlowRateItems(flowUnits());
            line.setFlowRateIndex(values.FlowUnitIndex);
            break;
        default:
            break;
        }
    }
    // The medium is chosen once every line exists: its presets fill the lines below it.
    if (MediumLineIndex >= 0)
        inputLines[MediumLineIndex].setMediumIndex(values.MediumIndex);
}

void CalculationWindow::buildResultLines()
{
    for (const ResultLineSpec& spec : m_layout->results) {
        const int index = resultLines.add(std::make_unique<ParameterLine>(this, spec.kind));
        ParameterLine& line = resultLines[index];
        QString label = tx(spec.label);
        // The suffix is appended only when the spec names one.
        if (spec.labelSuffix != NoText)
            label += tx(static_cast<TextId>(spec.labelSuffix));
        line.setLabelText(label);
        line.setEditText(QString());
        const Quantity quantity = spec.shownQuantity();
        line.setMeasure(quantity, m_session.units());
        line.setUnitText(unitText(quantity, spec.unit, m_session.units()));
        if (spec.kind == lkResultCo2)
            line.setCo2Text(tx(txtCo2Info));
        if (spec.kind == lkAlternatives)
            line.setAlternativesKind(spec.alternatives);
    }
}

// The calculation itself belongs to the session; the window only hands itself over, and a session
// without a calculate action is an error.
bool CalculationWindow::runCalculation()
{
    if (!m_session.windowActions.calculate)
        throw Error(QStringLiteral("The session has no calculations attached"));
    return m_session.windowActions.calculate(*this);
}

void CalculationWindow::followUp()
{
    if (m_session.windowActions.followUp)
        m_session.windowActions.followUp(*this);
}

bool CalculationWindow::calculate()
{
    // Printing is switched off first, so a calculation that refuses or throws leaves it off.
    setPrintEnabled(false);
    try {
        // For the freeze kind the old critical freeze time is blanked first, so a run that does
        // not write it leaves no stale figure.
        if (m_kind == ctFreezePipe)
            result(txtCriticalFreezeTime).setEditText(QString());
        // A refused run leaves the results grey and followUp is not called.
        if (!runCalculation())
            return false;
        followUp();
        setPrintEnabled(true);
        MarkResultsCurrent();
        return true;
    } catch (const std::exception& e) {
        reportFailure(e);
        setPrintEnabled(false);
        return false;
    }
}

// The CO2 report in calculate() and AlternativeChosen share this wording.
void CalculationWindow::reportFailure(const std::exception& e)
{
    // A value that is no number is named by its line, so that the user knows which field to correct.
    if (const auto* line = dynamic_cast<const LineValueError*>(&e))
        m_session.ui.error(tx(txtErrLineNotANumberFmt).arg(line->lineName(), line->text()));
    else
        m_session.ui.error(tx(txtErrCalculation) + failureText(e));
}

void CalculationWindow::showHelp()
{
    // When the help document cannot be opened, the layout's explanation text is shown in its
    // place.
    if (!OpenHelpDocument(m_session.config, m_session.ui, helpDocumentOf(m_kind)))
        m_session.ui.showHelpText(tx(m_layout->explanation));
}

void CalculationWindow::print()
{
    // With no printer attached to the session, nothing happens.
    if (m_session.printer)
        m_session.printer->printReport(*this, ReportPrinter::Report::Calculation);
}

void CalculationWindow::printCo2Report()
{
    if (m_session.printer)
        m_session.printer->printReport(*this, ReportPrinter::Report::Co2);
}

void CalculationWindow::close()
{
    // The write-back must come first, because it reads the lines that are cleared next.
    writeBack();
    inputLines.clear();
    resultLines.clear();
    reportLines.clear();
    MediumLineIndex = -1;
}

void CalculationWindow::writeBack()
{
    CurrentValues& values = m_session.values;
    try {
        // Both loops stop at the shorter of the line list and the spec list.
        for (int i = 0; i < inputLines.count() && i < static_cast<int>(m_layout->inputs.size()); ++i) {
            const InputLineSpec& spec = m_layout->inputs[static_cast<std::size_t>(i)];
            if (spec.field)
                values.*spec.field = calc::value(inputLines[i]) / spec.scale;
        }
        // The choices and the texts after the numbers, so that a text that is not a number keeps them
        // as well.
        for (int i = 0; i < inputLines.count() && i < static_cast<int>(m_layout->inputs.size()); ++i) {
            const InputLineSpec& spec = m_layout->inputs[static_cast<std::size_t>(i)];
            if (spec.materialIndex)
                values.*spec.materialIndex = inputLines[i].materialIndex();
            else if (spec.text)
                values.*spec.text = inputLines[i].editText();
        }
        if (MediumLineIndex >= 0)
            values.MediumIndex = inputLines[MediumLineIndex].mediumIndex();
        // The flow unit is stored only when the layout names a flow line that exists.
        if (const int line = m_layout->flowRateLine(); line >= 0 && line < inputLines.count())
            values.FlowUnitIndex = inputLines[line].flowRateIndex();
    } catch (const Error&) {
        // The first text that is not a number ends the write-back; what was stored before it stays.
    }
}

void CalculationWindow::MarkResultsStale()
{
    // Colour 1 marks the results as stale; MarkResultsCurrent sets colour 0 again.
    for (const auto& line : resultLines)
        line->setEditColor(1);
}

void CalculationWindow::MarkResultsCurrent()
{
    for (const auto& line : resultLines)
        line->setEditColor(0);
}

void CalculationWindow::SurfaceCoeffEdited()
{
    // Any edit of the h line, including one the program makes, ends the dialog's ownership of h.
    // This is why show() and showSurfaceCoefficient restore the flag afterwards.
    m_session.SurfaceCoeffFromDialog = false;
}

void CalculationWindow::MaterialChanged(ParameterLine& line)
{
    // Choosing the user-defined entry opens the conductivity dialog modally, before the results
    // are greyed.
    if (line.materialText() == tx(txtConductivity))
        m_session.thermalConductivity.showModal();
    MarkResultsStale();
}

void CalculationWindow::MediumChanged(ParameterLine& line)
{
    try {
        // The session gets an empty medium first, so it holds one even when the index check below
        // throws.
        if (!m_session.CurrentMedium)
            m_session.CurrentMedium = MediumRecord{};
        const int selected = line.mediumIndex();
        if (selected < 0 || selected >= m_session.config.Media.size())
            throw listIndexOutOfBounds(selected);
        const MediumRecord& medium = m_session.config.Media.at(selected);
        m_session.CurrentMedium = medium;
        // The medium line itself shows the chosen medium's density.
        calc::setValue(line, "#0.00", medium.Density);

        // A preset goes only into a line that is what it is expected to be.
        auto fill = [&](double CurrentValues::*field, TextId label, double value) {
            ParameterLine& target = input(field);
            // The preset is written only when the line has an edit field and still carries its
            // expected label.
            if (target.hasEdit() && target.labelText() == tx(label))
                calc::setValue(target, "#0.00", value);
        };
        if (m_kind == ctTempDropPipe) {
            fill(&CurrentValues::HeatCapacity, txtHeatCapacity, medium.SpecificHeat);
        } else if (m_kind == ctFreezePipe) {
            fill(&CurrentValues::HeatCapacity, txtHeatCapacity, medium.SpecificHeat);
            fill(&CurrentValues::FreezingTemp, txtFreezingTemp, medium.FreezingPoint);
            fill(&CurrentValues::LatentHeat, txtLatentHeat, medium.LatentHeat);
        }
    } catch (const std::exception& e) {
        m_session.ui.error(tx(txtErrMedium) + failureText(e));
    }
    // The medium line is rearmed whether or not the presets could be filled.
    line.armMediumEdit();
}

void CalculationWindow::AlternativeChosen(ParameterLine& line)
{
    // Results that a refused or failed recalculation left behind belong to the previous thickness:
    // they stay grey, and are not printed as the chosen thickness's.
    setPrintEnabled(false);
    try {
        bool current = true;
        // Only the heat-loss kinds recalculate with the chosen thickness. For the other kinds,
        // choosing an alternative simply marks the results current and turns printing back on.
        if (m_kind == ctHeatLossPipe || m_kind == ctHeatLossSheet) {
            input(&CurrentValues::InsulationThickness).setEditText(line.alternativeText());
            current = runCalculation();
        }
        if (current) {
            MarkResultsCurrent();
            setPrintEnabled(true);
        }
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

void CalculationWindow::HButtonClicked(ParameterLine&)
{
    bool materialChosen = false;
    // One material line with a selection is enough to let the h dialog open.
    for (const auto& input : inputLines) {
        if (input->hasMaterialBox() && input->materialIndex() >= 0)
            materialChosen = true;
    }
    if (!materialChosen) {
        m_session.ui.plain(tx(txtMsgSelectMaterial));
        return;
    }

    if (m_session.windowActions.chooseSurfaceCoefficient)
        m_session.windowActions.chooseSurfaceCoefficient(*this);
}

void CalculationWindow::Co2ButtonClicked(ParameterLine&)
{
    // The window itself is the CO2 dialog's source, so that dialog reads reportLines and prints
    // through printCo2Report.
    m_session.co2.showModal(*this);
}

} // namespace tervo
