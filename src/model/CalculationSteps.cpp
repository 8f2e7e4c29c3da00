#include "model/CalculationSteps.h"

#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/FloatMath.h"
#include "util/NumberText.h"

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

namespace calc {

double value(const ParameterLine& line)
{
    return parseNumber(line.ParaLineEditText());
}

void setValue(ParameterLine& line, const char* pattern, double value)
{
    line.setParaLineEditText(formatNumber(pattern, value));
}

bool isUserDefinedMaterial(const ParameterLine& materialLine)
{
    return materialLine.MaterialText() == tx(txtConductivity);
}

Conductivity meanConductivity(CalculationWindow& form, const ParameterLine& materialLine, int materialIndex,
                              double thetaAmbient, double thetaMedium)
{
    Conductivity result;
    if (isUserDefinedMaterial(materialLine)) {
        result.lambda = form.session().values.UserConductivity;
        result.note = formatNumber("#0.0000", result.lambda);
    } else {
        result.lambda =
            conductivityAt(form.conductivityLaw(materialIndex), (thetaAmbient + thetaMedium) * 0.5);
    }
    return result;
}

double bareSurfaceCoefficient(CalculationWindow& form, ParameterLine& hLine, double thickness, double h)
{
    if (form.session().SurfaceCoeffFromDialog || thickness != 0.0)
        return h;
    try {
        const double automatic = form.AutoSurfaceCoefficient();
        hLine.setParaLineEditText(formatNumber("#0.000", form.session().values.SurfaceCoeff));
        return automatic;
    } catch (const Error&) {
        return h;
    }
}

void recommendSlabsFor(CalculationWindow& form, double diameter)
{
    if (diameter >= 0.115)
        form.session().ui.information(tx(txtRecommendSlabs));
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

} // namespace calc
} // namespace tervo
