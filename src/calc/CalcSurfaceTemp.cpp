/*
 * Computes the outer surface temperature of an insulated or bare pipe, and of an insulated or bare
 * flat surface, from the calculation window's parameter lines. It writes the mean conductivity and
 * the surface temperature to the result lines and appends a report row. Both functions take the
 * same steps in the same order: material chosen, material limits, input ranges, the bare surface's
 * h, conductivity, layer conductance, surface temperature. Lengths typed in millimetres are
 * divided by 1000 into metres before any check or formula.
 */
#include "calc/Calculations.h"

#include "app/Session.h"
#include "app/UserInterface.h"
#include "calc/CalcCommon.h"
#include "calc/Ucalc.h"
#include "config/Uresources.h"
#include "ui/Fpipessheets.h"
#include "ui/Uclasses.h"

namespace tervo {

// Parameter lines here: 0 air and 1 medium temperature, 2 pipe diameter and 3 insulation thickness
// in mm, 4 the material, 5 h.
bool CalcSurfaceTempPipe(TPipeForm& form)
{
    UserInterface& ui = form.session().ui;
    TParaLine& materialLine = form.ParaLines[4];
    const int material = materialLine.MaterialIndex();
    if (!CheckMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.ParaLines[0]);
    const double thetaMedium = calc::value(form.ParaLines[1]);
    // For example, 60.3 typed becomes 0.0603 m; the range check below refuses anything under 0.001
    // m, that is 1 mm.
    const double diameter = calc::value(form.ParaLines[2]) / 1000;
    const double thickness = calc::value(form.ParaLines[3]) / 1000;
    double h = calc::value(form.ParaLines[5]);

    const MaterialTable materials = form.materials();
    // The material's own temperature limits are checked before the general ranges, so the user
    // hears about the material first.
    if (!CheckMaterialLimits(materials, material, thetaAmbient, thetaMedium, materialLine.MaterialText(), ui))
        return false;
    // A thickness of exactly 0 passes and means a bare pipe; h is checked as typed, before it may
    // be replaced below.
    if (!calc::within(thetaAmbient, -200, 300) || !calc::within(thetaMedium, -200, 300) || diameter < 0.001 ||
        thickness < 0 || !calc::within(h, 1, 50))
        return calc::refuseInputs(form);

    // The h computed with may differ from the typed one; it is settled from the typed thickness
    // and the h line.
    h = calc::bareSurfaceCoefficient(form, form.ParaLines[5], thickness, h);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.ResultLines[0], "#########0.0000", conductivity.lambda);

    // For example, a 0.06 m pipe with 0.03 m of insulation has an outer diameter of 0.12 m, which
    // is the surface giving heat to the air.
    const double outer = diameter + 2 * thickness;
    const double conductance =
        LayerConductance(thetaMedium, thetaAmbient, diameter, outer, materials, material, lgPipe);
    const double surface = SurfaceTemperature(thetaMedium, thetaAmbient, conductance, h, outer, lgPipe);
    calc::setValue(form.ResultLines[1], "#########0.00", surface);
    // A bare pipe has no insulation whose conductivity could be shown.
    if (thickness == 0)
        form.ResultLines[0].setParaLineEditText(QStringLiteral("-/-"));

    // The slab suggestion is judged on the pipe's own diameter, not on the insulated outer
    // diameter.
    calc::recommendSlabsFor(form, diameter);

    // Cells follow the inputs in window order, the material text joined with the conductivity
    // note, then both results as shown, including any "-/-".
    form.ReportLines.append(calc::reportRow(
        {form.ParaLines[0].ParaLineEditText(), form.ParaLines[1].ParaLineEditText(),
         form.ParaLines[2].ParaLineEditText(), form.ParaLines[3].ParaLineEditText(),
         materialLine.MaterialText() + u' ' + conductivity.note, form.ParaLines[5].ParaLineEditText(),
         form.ResultLines[0].ParaLineEditText(), form.ResultLines[1].ParaLineEditText()}));
    return true;
}

// Parameter lines here: 0 air and 1 medium temperature, 2 thickness in mm, 3 the material, 4 h; a
// flat surface has no diameter.
bool CalcSurfaceTempSheet(TPipeForm& form)
{
    UserInterface& ui = form.session().ui;
    TParaLine& materialLine = form.ParaLines[3];
    const int material = materialLine.MaterialIndex();
    if (!CheckMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.ParaLines[0]);
    const double thetaMedium = calc::value(form.ParaLines[1]);
    const double thickness = calc::value(form.ParaLines[2]) / 1000;
    double h = calc::value(form.ParaLines[4]);

    const MaterialTable materials = form.materials();
    if (!CheckMaterialLimits(materials, material, thetaAmbient, thetaMedium, materialLine.MaterialText(), ui))
        return false;
    if (!calc::within(thetaAmbient, -200, 300) || !calc::within(thetaMedium, -200, 300) ||
        !calc::within(h, 1, 50) || thickness < 0)
        return calc::refuseInputs(form);

    h = calc::bareSurfaceCoefficient(form, form.ParaLines[4], thickness, h);

    const calc::Conductivity conductivity =
        calc::meanConductivity(form, materialLine, material, thetaAmbient, thetaMedium);
    calc::setValue(form.ResultLines[0], "#########0.0000", conductivity.lambda);

    // The thickness goes where the pipe passes its inner diameter, and 0 where it passes the outer
    // diameter, with lgFlat in place of lgPipe.
    const double conductance =
        LayerConductance(thetaMedium, thetaAmbient, thickness, 0, materials, material, lgFlat);
    const double surface = SurfaceTemperature(thetaMedium, thetaAmbient, conductance, h, 0, lgFlat);
    calc::setValue(form.ResultLines[1], "#########0.00", surface);
    if (thickness == 0)
        form.ResultLines[0].setParaLineEditText(QStringLiteral("-/-"));

    // One cell fewer than the pipe's row, for the missing diameter; flat surfaces get no slab
    // suggestion.
    form.ReportLines.append(calc::reportRow(
        {form.ParaLines[0].ParaLineEditText(), form.ParaLines[1].ParaLineEditText(),
         form.ParaLines[2].ParaLineEditText(), materialLine.MaterialText() + u' ' + conductivity.note,
         form.ParaLines[4].ParaLineEditText(), form.ResultLines[0].ParaLineEditText(),
         form.ResultLines[1].ParaLineEditText()}));
    return true;
}

} // namespace tervo
