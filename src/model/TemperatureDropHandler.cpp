#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/HeatLoss.h"
#include "engine/HeatTransfer.h"
#include "engine/TemperatureDrop.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"

namespace tervo {

bool calculateTempDropPipe(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    ParameterLine& flowLine = form.inputLines[4];
    ParameterLine& materialLine = form.inputLines[8];

    const QString flowUnitText = flowLine.FlowRateText();

    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;
    const int flowUnitIndex = flowLine.FlowRateIndex();
    if (flowUnitIndex < 0) {
        ui.plain(tx(txtMsgSelectFlowUnit));
        return false;
    }

    const auto flowUnit = static_cast<FlowUnit>(flowUnitIndex);
    TemperatureDropInputs in;
    in.ambientTemp = calc::value(form.inputLines[0]);
    in.mediumTemp = calc::value(form.inputLines[1]);
    in.density = calc::value(form.inputLines[2]);
    in.heatCapacity = calc::value(form.inputLines[3]);
    in.flow = calc::value(flowLine);
    in.diameter = calc::value(form.inputLines[5]);
    in.thickness = calc::value(form.inputLines[6]);
    in.length = calc::value(form.inputLines[7]);
    in.surfaceCoeff = calc::value(form.inputLines[9]);

    in.flow = siFlow(in.flow, flowUnit);
    in.diameter /= 1000.0;
    in.thickness /= 1000.0;
    const double thetaAmbient = in.ambientTemp;
    const double thetaMedium = in.mediumTemp;

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;

    if (!acceptsTemperatureDrop(in)) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return false;
    }

    in.surfaceCoeff = calc::bareSurfaceCoefficient(form, form.inputLines[9], in.thickness, in.surfaceCoeff);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[0], "#########0.0000", conductivity.lambda);

    const double k = pipeTransmittance(in.diameter, in.thickness, conductivity.lambda, in.surfaceCoeff);
    const double flowMass = massFlow(in, flowUnit);
    const double change = temperatureChange(in, k, flowMass);
    calc::setValue(form.resultLines[1], "#########0.00", change);
    calc::setValue(form.resultLines[2], "#########0.000", temperatureDropHeatFlow(in, flowMass, change));

    if (in.thickness == 0.0)
        form.resultLines[0].setParaLineEditText(QStringLiteral("-/-"));
    calc::recommendSlabsFor(form, in.diameter);

    form.reportLines.append(calc::reportRow({
        form.inputLines[0].ParaLineEditText(),
        form.inputLines[1].ParaLineEditText(),
        form.inputLines[2].ParaLineEditText(),
        form.inputLines[3].ParaLineEditText(),
        flowLine.ParaLineEditText() + u'[' + flowUnitText + u']',
        form.inputLines[5].ParaLineEditText(),
        form.inputLines[6].ParaLineEditText(),
        form.inputLines[7].ParaLineEditText(),
        materialLine.MaterialText() + u' ' + conductivity.note,
        form.inputLines[9].ParaLineEditText(),
        form.resultLines[0].ParaLineEditText(),
        form.resultLines[1].ParaLineEditText(),
        form.resultLines[2].ParaLineEditText(),
    }));
    return true;
}

} // namespace tervo
