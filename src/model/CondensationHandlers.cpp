#include "model/CalculationHandlers.h"

#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "engine/Condensation.h"
#include "engine/HeatTransfer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/NumberText.h"

#include <optional>

namespace tervo {

bool calculateCondensationPipe(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    ParameterLine& materialLine = form.inputLines[3];
    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    const double diameter = calc::value(form.inputLines[2]) / 1000;
    const double h = calc::value(form.inputLines[4]);
    const double humidity = calc::value(form.inputLines[5]);

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;
    const CondensationInputs in{thetaAmbient, thetaMedium, diameter, h, humidity};
    if (!acceptsPipeCondensation(in))
        return calc::refuseInputs(form);

    const bool userDefined = calc::isUserDefinedMaterial(materialLine);
    const QString note = userDefined ? formatNumber("#0.0000", session.values.UserConductivity) : QString();

    // The dew point is known before the thickness search; when the search is refused it is shown all
    // the same, grey like the results of the previous inputs that stay beside it.
    const CondensationResult found = pipeCondensation(in, form.conductivityLaw(material));
    calc::setValue(form.resultLines[0], "#########0.00", found.dewPoint);
    if (found.risk && !found.thickness)
        return calc::refuseInputs(form);
    const std::optional<double>& minThickness = found.thickness;

    if (minThickness) {
        calc::recommendSlabsFor(form, diameter);
        calc::setValue(form.resultLines[1], "#########0.000", *minThickness * 1000);
        form.resultLines[2].setParaLineEditText(
            userDefined ? QStringLiteral("-/-")
                        : session.tables.LookupPipeProduct(diameter, *minThickness * 1000, ui));
        // The other kinds open with this as their thickness. A run without condensation risk computes no
        // thickness and leaves the last one alone.
        session.values.InsulationThickness = *minThickness;
    } else {
        form.resultLines[1].setParaLineEditText(QStringLiteral("- / -"));
        form.resultLines[2].setParaLineEditText(QStringLiteral("- / -"));
    }

    form.reportLines.append(
        calc::reportRow({form.inputLines[0].ParaLineEditText(), form.inputLines[1].ParaLineEditText(),
                         form.inputLines[2].ParaLineEditText(), materialLine.MaterialText() + u' ' + note,
                         form.inputLines[4].ParaLineEditText(), form.inputLines[5].ParaLineEditText(),
                         form.resultLines[0].ParaLineEditText(), form.resultLines[1].ParaLineEditText(),
                         form.resultLines[2].ParaLineEditText()},
                        false));
    return true;
}

bool calculateCondensationSheet(CalculationWindow& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    ParameterLine& materialLine = form.inputLines[2];
    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    const double h = calc::value(form.inputLines[3]);
    const double humidity = calc::value(form.inputLines[4]);

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;
    const CondensationInputs in{thetaAmbient, thetaMedium, 0, h, humidity};
    if (!acceptsSheetCondensation(in))
        return calc::refuseInputs(form);

    // The dew point is known before the thickness search and shown even when the search is refused
    // (grey, as a refusal leaves all results).
    const CondensationResult found = sheetCondensation(in, form.conductivityLaw(material));
    calc::setValue(form.resultLines[0], "#########0.00", found.dewPoint);
    if (!found.risk) {
        // No condensate can form: there is nothing to report or to remember.
        form.resultLines[1].setParaLineEditText(QStringLiteral("-/-"));
        form.resultLines[2].setParaLineEditText(QStringLiteral("-/-"));
        return true;
    }
    if (!found.thickness)
        return calc::refuseInputs(form);
    const std::optional<double>& thickness = found.thickness;

    calc::setValue(form.resultLines[1], "#########0.00", *thickness * 1000);
    form.resultLines[2].setParaLineEditText(calc::isUserDefinedMaterial(materialLine)
                                                ? QStringLiteral("-/-")
                                                : session.tables.LookupSheetProduct(*thickness * 1000, ui));
    session.values.InsulationThickness = *thickness;

    form.reportLines.append(
        calc::reportRow({form.inputLines[0].ParaLineEditText(), form.inputLines[1].ParaLineEditText(),
                         materialLine.MaterialText() + u' ', form.inputLines[3].ParaLineEditText(),
                         form.inputLines[4].ParaLineEditText(), form.resultLines[0].ParaLineEditText(),
                         form.resultLines[1].ParaLineEditText(), form.resultLines[2].ParaLineEditText()}));
    return true;
}

} // namespace tervo
