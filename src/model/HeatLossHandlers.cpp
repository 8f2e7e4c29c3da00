#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/HeatLoss.h"
#include "engine/HeatTransfer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/NumberText.h"

#include <cmath>

namespace tervo {

namespace {

const QString& noResult()
{
    static const QString text = QStringLiteral("-/-");
    return text;
}

// Q and the saving against the bare surface; with no temperature difference there is nothing to save.
void writeHeatFlowAndReduction(CalculationWindow& form, double q, double qBare, double thetaAmbient,
                               double thetaMedium)
{
    calc::setValue(form.resultLines[2], "#########0.000", q);
    if (thetaAmbient == thetaMedium)
        form.resultLines[3].setParaLineEditText(QStringLiteral("0"));
    else
        calc::setValue(form.resultLines[3], "#########0.00", heatLossReduction(q, qBare));
}

} // namespace

bool calculateHeatLossPipe(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    CurrentValues& values = session.values;
    ParameterLine& materialLine = form.inputLines[5];

    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    double diameter = calc::value(form.inputLines[2]);
    double thickness = calc::value(form.inputLines[3]);
    const double length = calc::value(form.inputLines[4]);
    double h = calc::value(form.inputLines[6]);
    const double cost = calc::value(form.inputLines[7]);
    diameter /= 1000.0;
    thickness /= 1000.0;

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;

    if (!acceptsPipeHeatLoss({thetaAmbient, thetaMedium, diameter, thickness, length, h, cost})) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return false;
    }

    values.AmbientTemp = thetaAmbient;
    values.MediumTemp = thetaMedium;
    values.PipeLength = length;

    h = calc::bareSurfaceCoefficient(form, form.inputLines[6], thickness, h);

    // The saving is measured against the same pipe bare, with the h the surface coefficient dialog's
    // defaults give it. The dialog reads the thickness from the window, so the line shows 0 while it
    // computes; afterwards the line, SurfaceCoeff and the dialog flag get back what they held.
    const bool fromDialog = session.SurfaceCoeffFromDialog;
    form.inputLines[3].setParaLineEditText(QStringLiteral("0"));
    form.AutoSurfaceCoefficient();
    values.BarePipeLinearCoeff = barePipeTransmittance(diameter, values.SurfaceCoeff);
    calc::setValue(form.inputLines[3], "#0.000", thickness * 1000.0);
    values.SurfaceCoeff = h;
    if (!fromDialog)
        session.SurfaceCoeffFromDialog = false;

    const double qBare = heatFlow(values.BarePipeLinearCoeff, length, thetaAmbient, thetaMedium);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[0], "#########0.0000", conductivity.lambda);

    const double k = pipeTransmittance(diameter, thickness, conductivity.lambda, h);
    calc::setValue(form.resultLines[1], "#########0.000", k);

    const double q = heatFlow(k, length, thetaAmbient, thetaMedium);
    writeHeatFlowAndReduction(form, q, qBare, thetaAmbient, thetaMedium);
    form.resultLines[3].setCO2Visible(thetaAmbient < thetaMedium);
    calc::setValue(form.resultLines[4], "#########0.000", costPerHour(q, cost));

    if (thickness == 0.0) {
        form.resultLines[1].setParaLineEditText(noResult());
        form.resultLines[0].setParaLineEditText(noResult());
    }

    calc::recommendSlabsFor(form, diameter);

    form.reportLines.append(calc::reportRow({
        form.inputLines[0].ParaLineEditText(),
        form.inputLines[1].ParaLineEditText(),
        form.inputLines[2].ParaLineEditText(),
        form.inputLines[3].ParaLineEditText(),
        form.inputLines[4].ParaLineEditText(),
        materialLine.MaterialText() + u' ' + conductivity.note,
        form.inputLines[6].ParaLineEditText(),
        form.inputLines[7].ParaLineEditText(),
        form.resultLines[0].ParaLineEditText(),
        form.resultLines[1].ParaLineEditText(),
        form.resultLines[2].ParaLineEditText(),
        form.resultLines[3].ParaLineEditText(),
        form.resultLines[4].ParaLineEditText(),
    }));
    calc::appendCo2Cells(form.reportLines.last(), form, form.resultLines[2], form.resultLines[3]);
    return true;
}

bool calculateHeatLossSheet(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    CurrentValues& values = session.values;
    ParameterLine& materialLine = form.inputLines[4];

    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    double thickness = calc::value(form.inputLines[2]);
    const double area = calc::value(form.inputLines[3]);
    double h = calc::value(form.inputLines[5]);
    const double cost = calc::value(form.inputLines[6]);
    thickness /= 1000.0;

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;

    if (!acceptsSheetHeatLoss({thetaAmbient, thetaMedium, thickness, area, h, cost})) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return false;
    }

    values.AmbientTemp = thetaAmbient;
    values.MediumTemp = thetaMedium;
    values.SurfaceArea = area;

    h = calc::bareSurfaceCoefficient(form, form.inputLines[5], thickness, h);

    // The same bare-surface reference as for pipes.
    const bool fromDialog = session.SurfaceCoeffFromDialog;
    form.inputLines[2].setParaLineEditText(QStringLiteral("0"));
    form.AutoSurfaceCoefficient();
    values.BareSurfaceCoeff = values.SurfaceCoeff;
    const double qBare = heatFlow(values.BareSurfaceCoeff, area, thetaAmbient, thetaMedium);
    calc::setValue(form.inputLines[2], "#0.000", thickness * 1000.0);
    values.SurfaceCoeff = h;
    if (!fromDialog)
        session.SurfaceCoeffFromDialog = false;

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[0], "#########0.0000", conductivity.lambda);

    const double k = sheetTransmittance(thickness, conductivity.lambda, h);
    calc::setValue(form.resultLines[1], "#########0.000", k);

    const double q = heatFlow(k, area, thetaAmbient, thetaMedium);
    writeHeatFlowAndReduction(form, q, qBare, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[4], "#########0.000", costPerHour(q, cost));

    if (thickness == 0.0) {
        form.resultLines[1].setParaLineEditText(noResult());
        form.resultLines[0].setParaLineEditText(noResult());
    }

    form.resultLines[3].setCO2Visible(thetaAmbient < thetaMedium);

    form.reportLines.append(calc::reportRow({
        form.inputLines[0].ParaLineEditText(),
        form.inputLines[1].ParaLineEditText(),
        form.inputLines[2].ParaLineEditText(),
        form.inputLines[3].ParaLineEditText(),
        materialLine.MaterialText() + u' ' + conductivity.note,
        form.inputLines[5].ParaLineEditText(),
        form.inputLines[6].ParaLineEditText(),
        form.resultLines[0].ParaLineEditText(),
        form.resultLines[1].ParaLineEditText(),
        form.resultLines[2].ParaLineEditText(),
        form.resultLines[3].ParaLineEditText(),
        form.resultLines[4].ParaLineEditText(),
    }));
    calc::appendCo2Cells(form.reportLines.last(), form, form.resultLines[2], form.resultLines[3]);
    return true;
}

} // namespace tervo
