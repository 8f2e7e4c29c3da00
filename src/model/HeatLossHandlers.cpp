#include "model/CalculationHandlers.h"

#include "calculation/HeatLossCalculation.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"

namespace tervo {

namespace {

using CV = CurrentValues;

const QString& noResult()
{
    static const QString text = QStringLiteral("-/-");
    return text;
}

// Both heat-loss windows: the pipe's lines and the flat surface's differ only in the pipe's diameter
// and in a length of pipe where the other has an area.
bool calculateHeatLoss(CalculationWindow& form, bool pipe)
{
    Session& session = form.session();
    CurrentValues& values = session.values;
    ParameterLine& materialLine = form.inputOfKind(lkMaterial);
    ParameterLine& thicknessLine = form.input(&CV::InsulationThickness);
    ParameterLine& hLine = form.inputOfKind(lkSurfaceCoeff);
    double CV::*const extent = pipe ? &CV::PipeLength : &CV::SurfaceArea;

    calculation::HeatLossInput in;
    in.pipe = pipe;
    in.material = materialOf(form, materialLine);
    // Nothing is read before a material is chosen.
    if (!in.material.chosen)
        return tellOutcome(session.messages(), calculation::heatLoss(in));
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    if (pipe)
        in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000.0;
    in.thickness = calc::value(thicknessLine) / 1000.0;
    in.lengthOrArea = calc::value(form.input(extent));
    in.surfaceCoeff = calc::value(hLine);
    in.costPerKwh = calc::value(form.input(&CV::CostPerKw));
    in.surfaceCoeffFromDialog = session.SurfaceCoeffFromDialog;
    in.steelEmissivity = session.config.SteelEmissivity;
    in.reportSurfaceTemp = session.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = values.SurfaceCoeff;

    const calculation::Outcome<calculation::HeatLossResult> outcome = calculation::heatLoss(in);
    if (!outcome.ok())
        return tellOutcome(session.messages(), outcome);
    const calculation::HeatLossResult& r = outcome.result;

    values.AmbientTemp = in.ambientTemp;
    values.MediumTemp = in.mediumTemp;
    values.*extent = in.lengthOrArea;

    // A bare surface shows the h it was computed with; writing the line counts as an edit of it.
    const bool fromDialog = session.SurfaceCoeffFromDialog;
    if (r.bare && !fromDialog)
        calc::setValue(hLine, "#0.000", r.surfaceCoeff);
    // The reference computes the dialog's default h, which takes the dialog's flag with it; an h that
    // came from the dialog keeps it only while the reference could be computed.
    if (pipe)
        values.BarePipeLinearCoeff = r.bareTransmittance;
    else
        values.BareSurfaceCoeff = r.bareSurfaceCoeff;
    // The dialog keeps the wall height of every flat surface it was given.
    if (!pipe && r.bareSurfaceAccepted)
        values.SheetWidth = 1.0;
    calc::setValue(thicknessLine, "#0.000", in.thickness * 1000.0);
    values.SurfaceCoeff = r.surfaceCoeff;
    session.SurfaceCoeffFromDialog = fromDialog && r.bareSurfaceCoeffComputed;

    calc::setValue(form.result(txtMeanConductivity), "#########0.0000", r.conductivity);
    calc::setValue(form.result(txtTransmittanceK), "#########0.000", r.transmittance);
    ParameterLine& heatLossLine = form.result(txtHeatLossQ);
    ParameterLine& reductionLine = form.result(txtHeatLossReduction);
    calc::setValue(heatLossLine, "#########0.000", r.heatFlow);
    if (in.ambientTemp == in.mediumTemp)
        reductionLine.setEditText(QStringLiteral("0"));
    else
        calc::setValue(reductionLine, "#########0.00", r.reduction);
    reductionLine.setCo2Visible(r.keepsHeatIn);
    calc::setValue(form.result(txtCostPerHour), "#########0.000", r.costPerHour);
    if (r.bare) {
        form.result(txtTransmittanceK).setEditText(noResult());
        form.result(txtMeanConductivity).setEditText(noResult());
    }
    tellNotices(session.messages(), outcome.notices);

    form.reportLines.append(calc::rowOfLines(form));
    calc::appendCo2Cells(form.reportLines.last(), form, heatLossLine, reductionLine);
    return true;
}

} // namespace

bool calculateHeatLossPipe(CalculationWindow& form)
{
    return calculateHeatLoss(form, true);
}

bool calculateHeatLossSheet(CalculationWindow& form)
{
    return calculateHeatLoss(form, false);
}

} // namespace tervo
