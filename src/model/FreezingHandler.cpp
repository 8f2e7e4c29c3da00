#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/HeatTransfer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/FloatMath.h"

#include <optional>

namespace tervo {

namespace {

constexpr double Pi = 3.14159;

// The inputs of the freezing kind except the insulation thickness, in SI units.
struct FreezeInputs
{
    double thetaAmbient = 0.0;
    double thetaMedium = 0.0;
    double density = 0.0;
    double heatCapacity = 0.0;
    double thetaFreezing = 0.0;
    double latentHeat = 0.0; // J/kg
    double ice = 0.0;        // the share of the medium allowed to freeze, 0..1
    double diameter = 0.0;
    double h = 0.0;
};

// Reads the lines in their order; the thickness line only when the thickness is not given.
FreezeInputs readInputs(const CalculationWindow& form, double* thickness)
{
    FreezeInputs in;
    in.thetaAmbient = calc::value(form.inputLines[0]);
    in.thetaMedium = calc::value(form.inputLines[1]);
    in.density = calc::value(form.inputLines[2]);
    in.heatCapacity = calc::value(form.inputLines[3]);
    in.thetaFreezing = calc::value(form.inputLines[4]);
    in.latentHeat = calc::value(form.inputLines[5]);
    in.ice = calc::value(form.inputLines[6]);
    in.diameter = calc::value(form.inputLines[7]);
    if (thickness)
        *thickness = calc::value(form.inputLines[8]);
    in.h = calc::value(form.inputLines[10]);
    in.diameter /= 1000.0;
    if (thickness)
        *thickness /= 1000.0;
    in.latentHeat *= 1000.0;
    in.ice *= 0.01;
    return in;
}

// Everything but the thickness, which the table varies and the main calculation checks itself.
bool sensible(const FreezeInputs& in)
{
    return calc::within(in.thetaAmbient, -200, 300) && calc::within(in.thetaMedium, -200, 300) &&
           calc::within(in.thetaFreezing, -200, 300) && in.diameter >= 0.001 && calc::within(in.h, 1, 50) &&
           calc::within(in.density, 0.001, 22580) && calc::within(in.heatCapacity, 1, 25000) &&
           calc::within(in.latentHeat, 0, 10000000) && calc::within(in.ice, 0, 1);
}

// The time to freeze in hours when the medium does freeze, otherwise nothing. Whether it can freeze
// depends on how the three temperatures lie; result line 0 gets the answer for the orderings in which
// it never freezes or is frozen already. An ordering with an equality writes nothing.
std::optional<double> freezeTime(CalculationWindow& form, const FreezeInputs& in, double k)
{
    const double a = in.thetaAmbient;
    const double m = in.thetaMedium;
    const double f = in.thetaFreezing;
    ParameterLine& resultLine = form.resultLines[0];
    if (f < m && m < a) {
        resultLine.setParaLineEditText(tx(txtNever));
    } else if (m < f && f <= a) {
        resultLine.setParaLineEditText(tx(txtFrozenMedium));
    } else if (f <= a && a < m) {
        resultLine.setParaLineEditText(tx(txtNever));
    } else if (a < m && m < f) {
        resultLine.setParaLineEditText(tx(txtFrozenMedium));
    } else if (m < a && a < f) {
        resultLine.setParaLineEditText(tx(txtFrozenMedium));
    } else if (a < f && f < m) {
        // The pipe's outer diameter stands for the medium's cross-section.
        const double mass = (0.5 * in.diameter * Pi) * (0.5 * in.diameter) * in.density;
        const double massPerTransmittance = fp::div(mass, k);
        const double cooling = fp::ln(fp::div(m - a, f - a)) * (massPerTransmittance * in.heatCapacity);
        const double freezing = fp::div(massPerTransmittance * in.latentHeat * in.ice, f - a);
        return (cooling + freezing) / 3600.0;
    }
    return std::nullopt;
}

} // namespace

bool CalcFreezePipe(CalculationWindow& form)
{
    UserInterface& ui = form.session().ui;
    ParameterLine& materialLine = form.inputLines[9];

    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    double thickness = 0.0;
    const FreezeInputs in = readInputs(form, &thickness);

    if (!checkMaterialLimits(form.materials(), material, in.thetaAmbient, in.thetaMedium,
                             materialLine.MaterialText(), ui))
        return false;

    if (!sensible(in) || thickness < 0) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return false;
    }

    const double h = calc::bareSurfaceCoefficient(form, form.inputLines[10], thickness, in.h);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, in.thetaAmbient, in.thetaMedium);
    const double k = calc::pipeTransmittance(in.diameter, thickness, conductivity.lambda, h);

    if (const std::optional<double> hours = freezeTime(form, in, k))
        calc::setValue(form.resultLines[0], "#0.00", *hours);

    calc::recommendSlabsFor(form, in.diameter);

    form.reportLines.append(calc::reportRow({
        form.inputLines[0].ParaLineEditText(),
        form.inputLines[1].ParaLineEditText(),
        form.inputLines[2].ParaLineEditText(),
        form.inputLines[3].ParaLineEditText(),
        form.inputLines[4].ParaLineEditText() + QStringLiteral("[°C]"),
        form.inputLines[5].ParaLineEditText(),
        form.inputLines[6].ParaLineEditText(),
        form.inputLines[7].ParaLineEditText(),
        form.inputLines[8].ParaLineEditText(),
        materialLine.MaterialText() + u' ' + conductivity.note,
        form.inputLines[10].ParaLineEditText(),
        form.resultLines[0].ParaLineEditText(),
    }));
    return true;
}

double FreezeTimeForThickness(CalculationWindow& form, double thickness)
{
    const FreezeInputs in = readInputs(form, nullptr);
    if (!sensible(in)) {
        form.session().ui.plain(tx(txtMsgEnterSensibleValues));
        return 0.0;
    }

    const double h = calc::bareSurfaceCoefficient(form, form.inputLines[10], thickness, in.h);

    ParameterLine& materialLine = form.inputLines[9];
    const calc::Conductivity conductivity = calc::meanConductivity(
        form, materialLine, materialLine.MaterialIndex(), in.thetaAmbient, in.thetaMedium);
    const double k = calc::pipeTransmittance(in.diameter, thickness, conductivity.lambda, h);

    // The table is only filled when the medium freezes; in the other cases there is no time to give.
    return freezeTime(form, in, k).value_or(0.0);
}

} // namespace tervo
