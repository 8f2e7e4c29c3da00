#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "engine/HeatTransfer.h"
#include "engine/SurfaceTemperature.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"

namespace tervo {

bool calculateSurfaceTempPipe(CalculationWindow& form)
{
    UserInterface& ui = form.session().ui;
    ParameterLine& materialLine = form.inputLines[4];
    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    const double diameter = calc::value(form.inputLines[2]) / 1000;
    const double thickness = calc::value(form.inputLines[3]) / 1000;
    double h = calc::value(form.inputLines[5]);

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;
    if (!acceptsPipeSurfaceTemperature({thetaAmbient, thetaMedium, diameter, thickness, h}))
        return calc::refuseInputs(form);

    h = calc::bareSurfaceCoefficient(form, form.inputLines[5], thickness, h);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[0], "#########0.0000", conductivity.lambda);

    const double surface = pipeSurfaceTemperature({thetaAmbient, thetaMedium, diameter, thickness, h},
                                                  form.conductivityLaw(material));
    calc::setValue(form.resultLines[1], "#########0.00", surface);
    // A bare pipe has no insulation whose conductivity could be shown.
    if (thickness == 0)
        form.resultLines[0].setParaLineEditText(QStringLiteral("-/-"));

    calc::recommendSlabsFor(form, diameter);

    form.reportLines.append(calc::reportRow(
        {form.inputLines[0].ParaLineEditText(), form.inputLines[1].ParaLineEditText(),
         form.inputLines[2].ParaLineEditText(), form.inputLines[3].ParaLineEditText(),
         materialLine.MaterialText() + u' ' + conductivity.note, form.inputLines[5].ParaLineEditText(),
         form.resultLines[0].ParaLineEditText(), form.resultLines[1].ParaLineEditText()}));
    return true;
}

bool calculateSurfaceTempSheet(CalculationWindow& form)
{
    UserInterface& ui = form.session().ui;
    ParameterLine& materialLine = form.inputLines[3];
    const int material = materialLine.MaterialIndex();
    if (!checkMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.inputLines[0]);
    const double thetaMedium = calc::value(form.inputLines[1]);
    const double thickness = calc::value(form.inputLines[2]) / 1000;
    double h = calc::value(form.inputLines[4]);

    if (!checkMaterialLimits(form.material(material), thetaAmbient, thetaMedium, materialLine.MaterialText(),
                             ui))
        return false;
    if (!acceptsSheetSurfaceTemperature({thetaAmbient, thetaMedium, 0, thickness, h}))
        return calc::refuseInputs(form);

    h = calc::bareSurfaceCoefficient(form, form.inputLines[4], thickness, h);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.resultLines[0], "#########0.0000", conductivity.lambda);

    const double surface =
        sheetSurfaceTemperature({thetaAmbient, thetaMedium, 0, thickness, h}, form.conductivityLaw(material));
    calc::setValue(form.resultLines[1], "#########0.00", surface);
    if (thickness == 0)
        form.resultLines[0].setParaLineEditText(QStringLiteral("-/-"));

    form.reportLines.append(calc::reportRow(
        {form.inputLines[0].ParaLineEditText(), form.inputLines[1].ParaLineEditText(),
         form.inputLines[2].ParaLineEditText(), materialLine.MaterialText() + u' ' + conductivity.note,
         form.inputLines[4].ParaLineEditText(), form.resultLines[0].ParaLineEditText(),
         form.resultLines[1].ParaLineEditText()}));
    return true;
}

} // namespace tervo
