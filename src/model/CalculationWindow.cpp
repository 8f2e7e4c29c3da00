#include "model/CalculationWindow.h"

#include "config/TextTable.h"
#include "model/CalculationHandlers.h"
#include "model/CalculationSteps.h"
#include "model/HelpDocuments.h"
#include "model/ReportPrinter.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <array>
#include <exception>

namespace tervo {

namespace {

// Thicknesses offered by the heat-loss kinds as alternatives, in millimetres.
const QStringList& alternativeThicknesses()
{
    static const QStringList list = {QStringLiteral("6"),  QStringLiteral("9"),  QStringLiteral("13"),
                                     QStringLiteral("19"), QStringLiteral("25"), QStringLiteral("32"),
                                     QStringLiteral("40"), QStringLiteral("50")};
    return list;
}

// The nominal thicknesses of pipe and block insulation in inches, 1/2 in to 5 in.
const QStringList& alternativeThicknessesInches()
{
    static const QStringList list = {QStringLiteral("0.5"), QStringLiteral("1"),   QStringLiteral("1.5"),
                                     QStringLiteral("2"),   QStringLiteral("2.5"), QStringLiteral("3"),
                                     QStringLiteral("3.5"), QStringLiteral("4"),   QStringLiteral("4.5"),
                                     QStringLiteral("5")};
    return list;
}

// The freezing table's rows in US units: nominal thicknesses from 1/2 in to 3 in, and in metres.
constexpr std::array<double, 6> freezeTableInches = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
constexpr std::array<double, 6> freezeTableInchesInMetres = [] {
    std::array<double, 6> metres{};
    for (std::size_t i = 0; i < metres.size(); ++i)
        metres[i] = freezeTableInches[i] * 0.0254;
    return metres;
}();

// The standard thicknesses of the freezing kind's table (there is no 9 mm row): the label of each row,
// and the thicknesses in metres.
constexpr std::array<int, 7> freezeTableMillimetres = {6, 13, 19, 25, 32, 40, 50};
constexpr std::array<const char*, 7> freezeTableLabels = {
    "6 mm : ", "13 mm : ", "19 mm : ", "25 mm : ", "32 mm : ", "40 mm : ", "50 mm : "};
constexpr std::array<double, 7> freezeTableMetres = [] {
    std::array<double, 7> metres{};
    for (std::size_t i = 0; i < metres.size(); ++i)
        metres[i] = freezeTableMillimetres[i] / 1000.0;
    return metres;
}();

ParameterLine& lineAt(const ParameterLineList& list, int index)
{
    if (index < 0 || index >= list.count())
        throw listIndexOutOfBounds(index);
    return list[index];
}

} // namespace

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

ConductivityLaw CalculationWindow::conductivityLaw(int index) const
{
    const MaterialRecord& record = material(index);
    if (record.isUserDefined())
        return {m_session.values.UserConductivity, 0.0, true};
    return {record.LambdaAt0, record.LambdaSlope, false};
}

double CalculationWindow::AutoSurfaceCoefficient()
{
    return SurfaceCoefficientDialog::AutoSurfaceCoefficient(*this);
}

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
    ReportHeaderPending = true;
    m_printEnabled = false;
    inputLines.clear();
    resultLines.clear();
    reportLines.clear();
    plotSource = nullptr;
    MediumLineIndex = -1;
    try {
        m_caption = tx(m_layout->title);
        reportLines.append(m_caption);
        reportLines.append(m_layout->headingRow(m_session.units()));
        buildInputLines();
        buildResultLines();
    } catch (const std::exception& e) {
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
    for (const InputLineSpec& spec : m_layout->inputs) {
        // In US units a pipe is chosen by its nominal size, or its outside diameter typed.
        const bool nominalSizes = units.isUs() && spec.field == &CurrentValues::PipeDiameter;
        const int index =
            inputLines.add(std::make_unique<ParameterLine>(this, nominalSizes ? lkPreset : spec.kind));
        ParameterLine& line = inputLines[index];
        const Quantity quantity = spec.shownQuantity();
        line.setMeasure(quantity, units);
        line.setParaLineLabelText(tx(shownLabel(spec.label, units)));
        if (spec.field)
            calc::setValue(line, spec.format, values.*spec.field * spec.scale);
        if (spec.text)
            line.setParaLineEditText(values.*spec.text);
        line.setUnitText(unitText(quantity, spec.unit, units));
        switch (line.kind()) {
        case lkMaterial:
            line.setMaterialItems(config.MaterialNames);
            line.setMaterialIndex(values.*spec.materialIndex);
            break;
        case lkPreset: {
            QStringList labels;
            QStringList texts;
            if (nominalSizes) {
                for (const NominalPipeSize& size : nominalPipeSizes()) {
                    labels.append(QStringLiteral("NPS ") + QLatin1StringView(size.nps));
                    texts.append(
                        formatNumber(shownPattern(quantity, spec.format, units), size.outsideInches));
                }
            }
            for (std::size_t i = 0; i < spec.presetLabels.size() && i < spec.presetValues.size(); ++i) {
                labels.append(leadingValueInUnits(tx(spec.presetLabels[i]), quantity, spec.unit, units));
                texts.append(calc::shownText(line, spec.format, spec.presetValues[i] * spec.scale));
            }
            line.setPresets(labels, texts);
            break;
        }
        case lkSurfaceCoeff:
            line.setButtonText(tx(txtCalculateH));
            line.setGet_h_enabled(true);
            break;
        case lkMedium:
            line.setMediumItems(config.MediumNames);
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
        if (spec.labelSuffix != NoText)
            label += tx(static_cast<TextId>(spec.labelSuffix));
        line.setParaLineLabelText(label);
        line.setParaLineEditText(QString());
        const Quantity quantity = spec.shownQuantity();
        line.setMeasure(quantity, m_session.units());
        line.setUnitText(unitText(quantity, spec.unit, m_session.units()));
        if (spec.kind == lkResultCo2)
            line.setCO2Text(tx(txtCo2Info));
        if (spec.kind == lkAlternatives)
            line.setAlternativesKind(spec.alternatives);
    }
}

bool CalculationWindow::runCalculation()
{
    switch (m_kind) {
    case ctCondensationPipe:
        return calculateCondensationPipe(*this);
    case ctSurfaceTempPipe:
        return calculateSurfaceTempPipe(*this);
    case ctHeatLossPipe:
        return calculateHeatLossPipe(*this);
    case ctTempDropPipe:
        return calculateTempDropPipe(*this);
    case ctFreezePipe:
        return calculateFreezePipe(*this);
    case ctCondensationSheet:
        return calculateCondensationSheet(*this);
    case ctHeatLossSheet:
        return calculateHeatLossSheet(*this);
    case ctSurfaceTempSheet:
        return calculateSurfaceTempSheet(*this);
    case ctPersonnelProtectionPipe:
    case ctPersonnelProtectionSheet:
        return calculatePersonnelProtection(*this);
    case ctEconomicThicknessPipe:
    case ctEconomicThicknessSheet:
        return calculateEconomicThickness(*this);
    case ctMultiLayerPipe:
    case ctMultiLayerSheet:
        return calculateMultiLayer(*this);
    }
    return false;
}

void CalculationWindow::followUp()
{
    if (m_kind == ctHeatLossPipe || m_kind == ctHeatLossSheet) {
        ParameterLine& alternatives = result(txtAltProductSize);
        alternatives.setAlternatives(m_session.units().isUs() ? alternativeThicknessesInches()
                                                              : alternativeThicknesses());
        alternatives.setAlternativeText(tx(txtSelect));
    } else if (m_kind == ctFreezePipe) {
        // Times for the standard thicknesses only make sense when the medium does freeze: for "never",
        // an already frozen medium or no result at all the table stays empty.
        const QString& time = result(txtCriticalFreezeTime).ParaLineEditText();
        QStringList table;
        const bool freezes = !time.isEmpty() && time != tx(txtNever) && time != tx(txtFrozenMedium);
        if (freezes && m_session.units().isUs()) {
            const std::vector<double> hours = freezeTimesForThicknesses(*this, freezeTableInchesInMetres);
            for (std::size_t i = 0; i < hours.size(); ++i)
                table.append(formatNumber("0.0", freezeTableInches[i]) + QStringLiteral(" in : ") +
                             formatNumber("###0.00", hours[i]));
        } else if (freezes) {
            const std::vector<double> hours = freezeTimesForThicknesses(*this, freezeTableMetres);
            table.reserve(static_cast<qsizetype>(hours.size()));
            for (std::size_t i = 0; i < hours.size(); ++i) {
                const QLatin1StringView label(freezeTableLabels[i]);
                const QString time = formatNumber("###0.00", hours[i]);
                QString entry;
                entry.reserve(label.size() + time.size());
                entry.append(label).append(time);
                table.append(std::move(entry));
            }
        }
        ParameterLine& alternatives = result(txtAltFreezeTime);
        alternatives.setAlternatives(table);
        alternatives.setAlternativeText(tx(txtSelect));
    }
}

bool CalculationWindow::calculate()
{
    setPrintEnabled(false);
    try {
        if (m_kind == ctFreezePipe)
            result(txtCriticalFreezeTime).setParaLineEditText(QString());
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
    if (!OpenHelpDocument(m_session.config, m_session.ui, helpDocumentOf(m_kind)))
        m_session.ui.showHelpText(tx(m_layout->explanation));
}

void CalculationWindow::print()
{
    if (m_session.printer)
        m_session.printer->printReport(*this, ReportPrinter::Report::Calculation);
}

void CalculationWindow::close()
{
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
                values.*spec.materialIndex = inputLines[i].MaterialIndex();
            else if (spec.text)
                values.*spec.text = inputLines[i].ParaLineEditText();
        }
        if (MediumLineIndex >= 0)
            values.MediumIndex = inputLines[MediumLineIndex].MediumIndex();
        if (const int line = m_layout->flowRateLine(); line >= 0 && line < inputLines.count())
            values.FlowUnitIndex = inputLines[line].FlowRateIndex();
    } catch (const Error&) {
        // The first text that is not a number ends the write-back; what was stored before it stays.
    }
}

void CalculationWindow::MarkResultsStale()
{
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
    m_session.SurfaceCoeffFromDialog = false;
}

void CalculationWindow::MaterialChanged(ParameterLine& line)
{
    if (line.MaterialText() == tx(txtConductivity))
        m_session.thermalConductivity.showModal();
    MarkResultsStale();
}

void CalculationWindow::MediumChanged(ParameterLine& line)
{
    try {
        if (!m_session.CurrentMedium)
            m_session.CurrentMedium = MediumRecord{};
        const int selected = line.MediumIndex();
        if (selected < 0 || selected >= m_session.config.Media.size())
            throw listIndexOutOfBounds(selected);
        const MediumRecord& medium = m_session.config.Media.at(selected);
        m_session.CurrentMedium = medium;
        calc::setValue(line, "#0.00", medium.Density);

        // A preset goes only into a line that is what it is expected to be.
        auto fill = [&](double CurrentValues::*field, TextId label, double value) {
            ParameterLine& target = input(field);
            if (target.ParaLineEditAvailable() && target.ParaLineLabelText() == tx(label))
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
    line.armMediumEdit();
}

void CalculationWindow::AlternativeChosen(ParameterLine& line)
{
    // Results that a refused or failed recalculation left behind belong to the previous thickness:
    // they stay grey, and are not printed as the chosen thickness's.
    setPrintEnabled(false);
    try {
        bool current = true;
        if (m_kind == ctHeatLossPipe || m_kind == ctHeatLossSheet) {
            input(&CurrentValues::InsulationThickness).setParaLineEditText(line.AlternativeText());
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
    for (const auto& input : inputLines) {
        if (input->ParaLineMaterialAvailable() && input->MaterialIndex() >= 0)
            materialChosen = true;
    }
    if (!materialChosen) {
        m_session.ui.plain(tx(txtMsgSelectMaterial));
        return;
    }

    SurfaceCoefficientDialog dialog(*this);
    dialog.outsideVisible = true;
    const int thicknessLine = m_layout->thicknessLine();
    if (thicknessLine >= 0) {
        try {
            if (parseNumber(inputLines[thicknessLine].ParaLineEditText()) == 0.0) {
                // A bare surface is taken as steel without cladding.
                dialog.outsideVisible = false;
                dialog.claddingVisible = false;
                m_session.values.Emissivity = m_session.config.SteelEmissivity;
            } else {
                dialog.claddingVisible = true;
                m_session.values.Emissivity = 0.93;
            }
        } catch (const Error&) {
        }
    }
    dialog.showModal();

    bool fromDialog = false;
    if (m_session.SurfaceCoeffFromDialog && dialog.TntRadioButton2) {
        m_session.CladdingChoice = dialog.claddingIndex;
        fromDialog = true;
    } else {
        m_session.CladdingChoice = -1;
    }
    try {
        calc::setValue(inputLines[m_layout->surfaceCoeffLine()], "#0.000", m_session.values.SurfaceCoeff);
    } catch (const std::exception& e) {
        m_session.ui.error(tx(txtErrCalculateH) + failureText(e));
    }
    if (fromDialog)
        m_session.SurfaceCoeffFromDialog = true;
    MarkResultsStale();
}

void CalculationWindow::Co2ButtonClicked(ParameterLine&)
{
    m_session.co2.showModal(*this);
}

} // namespace tervo
