#include "model/CalculationSteps.h"

#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/FloatMath.h"
#include "util/NumberText.h"

#include <cmath>

namespace tervo {

bool checkMaterialChosen(int materialIndex, UserInterface& ui)
{
    if (materialIndex < 0) {
        ui.plain(tx(txtMsgSelectMaterial));
        return false;
    }
    return true;
}

bool checkMaterialLimits(const MaterialRecord& material, double thetaAmbient, double thetaMedium,
                         const QString& materialText, UserInterface& ui)
{
    if (material.MaxTemp < thetaAmbient || material.MaxTemp < thetaMedium) {
        ui.plain(tx(txtErrTempTooHigh));
        return false;
    }
    if (material.MinTemp > thetaAmbient || material.MinTemp > thetaMedium)
        ui.plain(tx(txtErrTempTooLow));
    // The user-defined entry is told apart by its name: its own flag is not something the user can set.
    const bool cold =
        (thetaAmbient < 5 && material.PolyethyleneNote) || (thetaMedium < 5 && material.PolyethyleneNote);
    if (cold && materialText != tx(txtConductivity))
        ui.plain(tx(txtInfoPolyethylene));
    return true;
}

LineValueError::LineValueError(QString lineName, QString text, const QString& message)
    : ConversionError(message), m_lineName(std::move(lineName)), m_text(std::move(text))
{
}

namespace calc {

namespace {

// The user-defined conductivity as a report row notes it, in the units the session shows.
QString userConductivityText(const Session& session)
{
    const UnitChoice units = session.units();
    return formatNumber(shownPattern(Quantity::Conductivity, "#0.0000", units),
                        toShown(Quantity::Conductivity, session.values.UserConductivity, units));
}

} // namespace

QString lineName(const ParameterLine& line)
{
    // The flow line shows the chosen flow unit in place of a unit of its own.
    const QString unit = line.ParaLineFlowRateAvailable() ? line.FlowRateText()
                         : line.ParaLineUnitAvailable()   ? line.UnitText()
                                                          : QString();
    const QString label = line.ParaLineLabelText().trimmed();
    return unit.trimmed().isEmpty() ? label : label + QStringLiteral(", ") + unit.trimmed();
}

double value(const ParameterLine& line)
{
    const QString& text = line.ParaLineEditText();
    try {
        return fromShown(line.quantity(), parseNumber(text), line.units());
    } catch (const ConversionError& e) {
        throw LineValueError(lineName(line), text, e.message());
    }
}

QString shownText(const ParameterLine& line, const char* pattern, double value)
{
    const UnitChoice units = line.units();
    return formatNumber(shownPattern(line.quantity(), pattern, units),
                        toShown(line.quantity(), value, units));
}

void setValue(ParameterLine& line, const char* pattern, double value)
{
    line.setParaLineEditText(shownText(line, pattern, value));
}

bool isUserDefinedMaterial(const ParameterLine& materialLine)
{
    return materialLine.MaterialText() == tx(txtConductivity);
}

QString materialCell(const CalculationWindow& form, const ParameterLine& materialLine)
{
    if (isUserDefinedMaterial(materialLine))
        return materialLine.MaterialText() + u' ' + userConductivityText(form.session());
    return materialLine.MaterialText() + u' ';
}

void showBareSurfaceCoefficient(CalculationWindow& form, double h)
{
    form.session().values.SurfaceCoeff = h;
    setValue(form.inputOfKind(lkSurfaceCoeff), "#0.000", h);
}

void recommendSlabsFor(CalculationWindow& form, double diameter)
{
    if (diameter >= 0.115)
        form.session().ui.information(tx(txtRecommendSlabs));
}

QString limitNotReachableMessage(double thickness, double surfaceTemp, UnitChoice units)
{
    return formatInUnits(tx(txtMsgLimitNotReachableFmt), {txtUnitMillimetre, txtUnitCelsius}, units)
        .arg(shownNumber(Quantity::Thickness, thickness * 1000, units, "#0.#", "#0.##"),
             shownNumber(Quantity::Temperature, surfaceTemp, units, "#0.0"));
}

bool refuseInputs(CalculationWindow& form)
{
    form.session().ui.plain(tx(txtMsgEnterSensibleValues));
    return false;
}

QString reportRow(std::initializer_list<QStringView> cells, bool trailingTab)
{
    qsizetype length = static_cast<qsizetype>(cells.size());
    for (const QStringView cell : cells)
        length += cell.size();
    QString row;
    // Room for the CO2 cells that the heat-loss rows append.
    row.reserve(length + 64);
    bool first = true;
    for (const QStringView cell : cells) {
        if (!first && !trailingTab)
            row += u'\t';
        row += cell;
        if (trailingTab)
            row += u'\t';
        first = false;
    }
    return row;
}

void appendReportCells(QString& row, std::initializer_list<QStringView> cells)
{
    qsizetype length = row.size() + static_cast<qsizetype>(cells.size());
    for (const QStringView cell : cells)
        length += cell.size();
    row.reserve(length);
    for (const QStringView cell : cells) {
        row += cell;
        row += u'\t';
    }
}

// Appends the yearly savings columns of a heat-loss row. They only mean something when the insulation keeps
// heat in (the CO2 button is shown); otherwise the seven cells say that there is no value. The
// figures are the CO2 dialog's, computed from the texts just written so that the row matches what the
// dialog shows for the same results.
void appendCo2Cells(QString& row, const CalculationWindow& form, const ParameterLine& heatLossLine,
                    const ParameterLine& reductionLine)
{
    const QString& none = tx(txtNoCo2Value);
    if (!reductionLine.CO2Visible()) {
        appendReportCells(row, {none, none, none, none, none, none, none});
        return;
    }

    // The dialog computes with watts, whatever units the line shows.
    const double insulatedLoss = std::fabs(value(heatLossLine));
    const double reduction = std::fabs(parseNumber(reductionLine.ParaLineEditText()));
    const Co2Dialog& co2 = form.session().co2;
    const Co2Dialog::Co2Figures figures = co2.figuresFor(insulatedLoss, reduction);
    if (!figures.valid) {
        appendReportCells(
            row, {figures.days, figures.hours, figures.oilPrice, figures.efficiency, none, none, none});
        return;
    }
    // The oil and the CO2 in the units of the dialog's price (gallons and pounds in US units), counted as
    // the heat loss is: for the installation, or (with a place more) per metre or per square metre.
    const UnitChoice units = co2.units();
    const Co2Units counted = Co2Units::of(form);
    const char* pattern = counted.loss == txtUnitWatt ? "#0.0" : "#0.00";
    const auto shown = [&](int unit, double figure) {
        return formatNumber(pattern, toShown(quantityOfUnit(unit), figure, units));
    };
    appendReportCells(row, {figures.days, figures.hours, figures.oilPrice, figures.efficiency,
                            shown(counted.oil, figures.oil), shown(counted.money, figures.cost),
                            shown(counted.co2, figures.co2)});
}

QString rowOfLines(const CalculationWindow& form)
{
    const QString conductivity = userConductivityText(form.session());
    QString row;
    for (const auto& line : form.inputLines) {
        if (!line->ParaLineMaterialAvailable())
            appendReportCells(row, {line->ParaLineEditText()});
        else if (isUserDefinedMaterial(*line))
            appendReportCells(row, {line->MaterialText() + u' ' + conductivity});
        else
            appendReportCells(row, {line->MaterialText() + u' '});
    }
    for (const auto& line : form.resultLines) {
        if (!line->AlternativesAvailable())
            appendReportCells(row, {line->ParaLineEditText()});
    }
    return row;
}

OuterSurface outerSurface(const CalculationWindow& form, double typedH)
{
    const Session& session = form.session();
    if (session.SurfaceCoeffFromDialog)
        return session.DialogSurface;
    OuterSurface surface;
    surface.h = typedH;
    return surface;
}

void showSurfaceCoefficient(CalculationWindow& form, double h)
{
    Session& session = form.session();
    if (!session.SurfaceCoeffFromDialog)
        return;
    // Writing the line counts as an edit of it; the h is still the dialog's.
    setValue(form.inputLines[form.layout().surfaceCoeffLine()], "#0.000", h);
    session.values.SurfaceCoeff = h;
    session.SurfaceCoeffFromDialog = true;
}

std::vector<double> parseList(const QString& text)
{
    std::vector<double> values;
    for (const QString& part : text.split(u';')) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        values.push_back(parseNumber(item));
    }
    return values;
}

std::vector<double> listValues(const ParameterLine& line)
{
    std::vector<double> values;
    for (const QString& part : line.ParaLineEditText().split(u';')) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        try {
            values.push_back(fromShown(line.quantity(), parseNumber(item), line.units()));
        } catch (const ConversionError& e) {
            throw LineValueError(lineName(line), item, e.message());
        }
    }
    return values;
}

} // namespace calc
} // namespace tervo
