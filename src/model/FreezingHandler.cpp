#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/Freezing.h"
#include "engine/HeatLoss.h"
#include "engine/HeatTransfer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"

#include <optional>

namespace tervo {

namespace {

// Reads the lines in their order; the thickness line only when the thickness is not given.
FreezingInputs readInputs(const CalculationWindow& form, double* thickness)
{
    FreezingInputs in;
    in.ambientTemp = calc::value(form.inputLines[0]);
    in.mediumTemp = calc::value(form.inputLines[1]);
    in.density = calc::value(form.inputLines[2]);
    in.heatCapacity = calc::value(form.inputLines[3]);
    in.freezingTemp = calc::value(form.inputLines[4]);
    in.latentHeat = calc::value(form.inputLines[5]);
    in.ice = calc::value(form.inputLines[6]);
    in.diameter = calc::value(form.inputLines[7]);
    if (thickness)
        *thickness = calc::value(form.inputLines[8]);
    in.surfaceCoeff = calc::value(form.inputLines[10]);
    in.diameter /= 1000.0;
    if (thickness)
        *thickness /= 1000.0;
    in.latentHeat *= 1000.0;
    in.ice *= 0.01;
    return in;
}

// The time to freeze in hours when the medium does freeze, otherwise nothing; result line 0 gets the
// answer for the orderings in which it never freezes or is frozen already.
std::optional<double> showFreezeTime(CalculationWindow& form, const FreezingInputs& in, double k)
{
    const FreezeTime time = freezeTime(in, k);
    switch (time.outcome) {
    case FreezeTime::Outcome::Freezes:
        return time.hours;
    case FreezeTime::Outcome::Never:
        form.resultLines[0].setParaLineEditText(tx(txtNever));
        break;
    case FreezeTime::Outcome::Frozen:
        form.resultLines[0].setParaLineEditText(tx(txtFrozenMedium));
        break;
    case FreezeTime::Outcome::Undetermined:
        break;
    }
    return std::nullopt;
}

} // namespace

bool calculateFreezePipe(CalculationWindow& form)
{
    UserInterface& ui = form.session().ui;
    ParameterLine& materialLine = form.inputLines[9];

    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    double thickness = 0.0;
    const FreezingInputs in = readInputs(form, &thickness);

    if (!checkMaterialLimits(form.material(material), in.ambientTemp, in.mediumTemp,
                             materialLine.MaterialText(), ui))
        return false;

    if (!acceptsFreezing(in) || thickness < 0) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return false;
    }

    const double h = calc::bareSurfaceCoefficient(form, form.inputLines[10], thickness, in.surfaceCoeff);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, in.ambientTemp, in.mediumTemp);
    const double k = pipeTransmittance(in.diameter, thickness, conductivity.lambda, h);

    if (const std::optional<double> hours = showFreezeTime(form, in, k))
        calc::setValue(form.resultLines[0], "#0.00", *hours);

    calc::recommendSlabsFor(form, in.diameter);

    form.reportLines.append(calc::reportRow({
        form.inputLines[0].ParaLineEditText(),
        form.inputLines[1].ParaLineEditText(),
        form.inputLines[2].ParaLineEditText(),
        form.inputLines[3].ParaLineEditText(),
        form.inputLines[4].ParaLineEditText() + u'[' + form.inputLines[4].UnitText() + u']',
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

std::vector<double> freezeTimesForThicknesses(CalculationWindow& form, std::span<const double> thicknesses)
{
    // Nothing below changes the lines, so they are read once for all thicknesses.
    const FreezingInputs in = readInputs(form, nullptr);
    std::vector<double> hours;
    hours.reserve(thicknesses.size());
    if (!acceptsFreezing(in)) {
        for (std::size_t i = 0; i < thicknesses.size(); ++i) {
            form.session().ui.plain(tx(txtMsgEnterSensibleValues));
            hours.push_back(0.0);
        }
        return hours;
    }

    ParameterLine& materialLine = form.inputLines[9];
    const calc::Conductivity conductivity = calc::meanConductivity(
        form, materialLine, materialLine.MaterialIndex(), in.ambientTemp, in.mediumTemp);
    for (const double thickness : thicknesses) {
        const double h = calc::bareSurfaceCoefficient(form, form.inputLines[10], thickness, in.surfaceCoeff);
        const double k = pipeTransmittance(in.diameter, thickness, conductivity.lambda, h);
        // The table is only filled when the medium freezes; in the other cases there is no time to give.
        hours.push_back(showFreezeTime(form, in, k).value_or(0.0));
    }
    return hours;
}

} // namespace tervo
