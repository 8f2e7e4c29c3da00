#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/HeatTransfer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/FloatMath.h"

#include <cmath>

namespace tervo {

namespace {

constexpr double Pi = 3.14159;

// The flow units in the order of the unit box.
enum FlowUnit : int
{
    fuMetresPerSecond = 0,
    fuLitresPerSecond = 1,
    fuFeetPerSecond = 2,
    fuGallonsPerMinute = 3,
};

bool isVelocity(int unit)
{
    return unit == fuMetresPerSecond || unit == fuFeetPerSecond;
}

} // namespace

bool CalcTempDropPipe(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    ParameterLine& flowLine = form.inputLines[4];
    ParameterLine& materialLine = form.inputLines[8];

    const QString flowUnitText = flowLine.FlowRateText();

    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;
    const int flowUnit = flowLine.FlowRateIndex();
    if (flowUnit < 0) {
        ui.plain(tx(txtMsgSelectFlowUnit));
        return false;
    }

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    const double density = calc::value(form.inputLines[2]);
    const double heatCapacity = calc::value(form.inputLines[3]);
    double flow = calc::value(flowLine);
    double diameter = calc::value(form.inputLines[5]);
    double thickness = calc::value(form.inputLines[6]);
    const double length = calc::value(form.inputLines[7]);
    double h = calc::value(form.inputLines[9]);

    // Feet per second become metres per second, US gallons per minute litres per second.
    if (flowUnit == fuFeetPerSecond)
        flow = flow * 0.12 * 2.54;
    else if (flowUnit == fuGallonsPerMinute)
        flow = flow * 0.0630901964;
    diameter /= 1000.0;
    thickness /= 1000.0;

    if (!checkMaterialLimits(form.materials(), material, thetaAmbient, thetaMedium,
                             materialLine.MaterialText(), ui))
        return false;

    if (!(calc::within(thetaAmbient, -200, 300) && calc::within(thetaMedium, -200, 300) &&
          diameter >= 0.001 && length >= 0.001 && calc::within(h, 1, 50) &&
          calc::within(density, 0.001, 22580) && calc::within(heatCapacity, 1, 25000) &&
          calc::within(flow, 0.001, 1000) && thickness >= 0)) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return false;
    }

    h = calc::bareSurfaceCoefficient(form, form.inputLines[9], thickness, h);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[0], "#########0.0000", conductivity.lambda);

    const double k = calc::pipeTransmittance(diameter, thickness, conductivity.lambda, h);

    // A velocity is turned into mass flow through the pipe's cross-section, a volume flow directly. A
    // mass flow beyond the range of a double is an overflow here: k divided by it would quietly give no
    // temperature change at all, and the fault would surface later as an invalid operation.
    const double massFlow =
        fp::checked(isVelocity(flowUnit) ? (diameter * 0.5 * Pi) * (diameter * 0.5) * flow * density
                                         : 0.001 * flow * density);

    // The medium approaches the ambient temperature exponentially along the pipe.
    const double change =
        (1.0 - fp::exp(-fp::div(fp::div(k, massFlow), heatCapacity) * length)) * (thetaMedium - thetaAmbient);
    const bool cools = thetaMedium > thetaAmbient;
    calc::setValue(form.resultLines[1], "#########0.00", cools ? std::fabs(change) : -std::fabs(change));

    const double q = massFlow * heatCapacity * change;
    calc::setValue(form.resultLines[2], "#########0.000", cools ? -std::fabs(q) : std::fabs(q));

    if (thickness == 0.0)
        form.resultLines[0].setParaLineEditText(QStringLiteral("-/-"));
    calc::recommendSlabsFor(form, diameter);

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
