/*
 * Computes how much a medium's temperature changes along an insulated pipe, with the mean
 * conductivity and the heat flow, from the lines of a calculation window. It copies the window's
 * input lines into a TemperatureDropInput, converting millimetre lines to metres, and passes it to
 * calculation::temperatureDrop. It then writes the outcome back in a fixed order: notices, an
 * automatically derived h, the three result lines, the RecommendSlabs notice, and finally one
 * report row. A failed outcome is told and returns before any result line is written.
 */
#include "model/CalculationHandlers.h"

#include "calculation/TemperatureDropCalculation.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"

namespace tervo {

using CV = CurrentValues;
using calculation::NoticeCode;

bool calculateTempDropPipe(CalculationWindow& form)
{
    Session& session = form.session();
    ParameterLine& materialLine = form.inputOfKind(lkMaterial);
    ParameterLine& flowLine = form.input(&CV::Flow);
    ParameterLine& hLine = form.inputOfKind(lkSurfaceCoeff);

    calculation::TemperatureDropInput in;
    in.material = materialOf(form, materialLine);
    // A negative index means no unit is chosen in the line's list and becomes an empty optional,
    // which stops the reading below; any other index is cast straight to FlowUnit, so the list's
    // order must match the enum's.
    const int flowUnit = flowLine.FlowRateIndex();
    if (flowUnit < 0)
        in.flowUnit = std::nullopt;
    else
        in.flowUnit = static_cast<FlowUnit>(flowUnit);
    // Nothing is read before a material and a flow unit are chosen.
    if (!in.material.chosen || !in.flowUnit)
        return tellOutcome(session, calculation::temperatureDrop(in));
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    in.density = calc::value(form.input(&CV::MediumDensity));
    in.heatCapacity = calc::value(form.input(&CV::HeatCapacity));
    in.flow = calc::value(flowLine);
    // Diameter and thickness are typed in mm and passed in metres, e.g. 89 mm becomes 0.089; the
    // pipe length is already in metres and is read as it is.
    in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000.0;
    in.thickness = calc::value(form.input(&CV::InsulationThickness)) / 1000.0;
    in.length = calc::value(form.input(&CV::PipeLength));
    in.surfaceCoeff = calc::value(hLine);
    // Besides the h line's value the calculation gets the dialog flag, the held SurfaceCoeff and
    // the steel emissivity; when it derives h itself it sets surfaceCoeffAutomatic, handled below.
    in.surfaceCoeffFromDialog = session.SurfaceCoeffFromDialog;
    in.steelEmissivity = session.config.SteelEmissivity;
    in.reportSurfaceTemp = session.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = session.values.SurfaceCoeff;

    const calculation::Outcome<calculation::TemperatureDropResult> outcome = calculation::temperatureDrop(in);
    if (!outcome.ok())
        return tellOutcome(session, outcome);
    const calculation::TemperatureDropResult& r = outcome.result;

    // Every notice but RecommendSlabs is told before the results are written, and RecommendSlabs
    // only after them, at the end of the result block.
    tellNoticesExcept(session, outcome.notices, NoticeCode::RecommendSlabs);
    if (r.surfaceCoeffAutomatic)
        calc::showBareSurfaceCoefficient(form, r.surfaceCoeff);
    // The result lines are kept as references because the report row below reads back the text
    // these setValue calls format.
    ParameterLine& conductivityLine = form.result(txtMeanConductivity);
    ParameterLine& changeLine = form.result(txtTempChange);
    ParameterLine& heatLine = form.result(txtHeatLossQ);
    calc::setValue(conductivityLine, "#########0.0000", r.conductivity);
    calc::setValue(changeLine, "#########0.00", r.temperatureChange);
    calc::setValue(heatLine, "#########0.000", r.heatFlow);
    // A bare pipe has no insulation whose conductivity could be shown; its thickness line keeps its text.
    if (r.bare)
        conductivityLine.setParaLineEditText(QStringLiteral("-/-"));
    tellNoticesOf(session, outcome.notices, NoticeCode::RecommendSlabs);

    // The flow's cell names the flow's unit, which its line chooses from a list.
    form.reportLines.append(calc::reportRow({
        form.input(&CV::AmbientTemp).ParaLineEditText(),
        form.input(&CV::MediumTemp).ParaLineEditText(),
        form.input(&CV::MediumDensity).ParaLineEditText(),
        form.input(&CV::HeatCapacity).ParaLineEditText(),
        flowLine.ParaLineEditText() + u'[' + flowLine.FlowRateText() + u']',
        form.input(&CV::PipeDiameter).ParaLineEditText(),
        form.input(&CV::InsulationThickness).ParaLineEditText(),
        form.input(&CV::PipeLength).ParaLineEditText(),
        calc::materialCell(form, materialLine),
        hLine.ParaLineEditText(),
        conductivityLine.ParaLineEditText(),
        changeLine.ParaLineEditText(),
        heatLine.ParaLineEditText(),
    }));
    return true;
}

} // namespace tervo
