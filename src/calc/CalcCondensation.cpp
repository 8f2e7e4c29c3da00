/*
 * Computes, for pipes and for flat sheets, the dew point of the ambient air and, when the cold
 * surface can reach it, the insulation thickness found by a search with the dew point as the
 * target surface temperature, together with the matching sold product. Each routine checks the
 * material and the inputs first and refuses with a message before touching any result line. A
 * successful run writes the result lines and stores the thickness in the session for the other
 * calculation kinds. The pipe routine appends a report row on every success, the sheet routine
 * only when a thickness was computed.
 */
#include "calc/Calculations.h"

#include "app/Session.h"
#include "app/UserInterface.h"
#include "calc/CalcCommon.h"
#include "calc/Ucalc.h"
#include "config/Uresources.h"
#include "config/Utolerance.h"
#include "ui/Fpipessheets.h"
#include "ui/Uclasses.h"
#include "util/QixUtils.h"

#include <optional>

namespace tervo {

bool CalcCondensationPipe(TPipeForm& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    // The pipe form's lines are, in order: ambient temperature, medium temperature, diameter in
    // mm, material, h and relative humidity; the result lines hold dew point, thickness in mm and
    // product.
    TParaLine& materialLine = form.ParaLines[3];
    const int material = materialLine.MaterialIndex();
    if (!CheckMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.ParaLines[0]);
    const double thetaMedium = calc::value(form.ParaLines[1]);
    const double diameter = calc::value(form.ParaLines[2]) / 1000;
    const double h = calc::value(form.ParaLines[4]);
    const double humidity = calc::value(form.ParaLines[5]);

    const MaterialTable materials = form.materials();
    if (!CheckMaterialLimits(materials, material, thetaAmbient, thetaMedium, materialLine.MaterialText(), ui))
        return false;
    // Only cold pipes can collect condensate.
    if (thetaAmbient < thetaMedium || !calc::within(thetaAmbient, -200, 300) ||
        !calc::within(thetaMedium, -200, 300) || diameter < 0.001 || !calc::within(h, 1, 50) ||
        !calc::within(humidity, 25, 96))
        return calc::refuseInputs(form);

    const bool userDefined = calc::isUserDefinedMaterial(materialLine);
    // The conductivity note goes only into the report row, after the material name.
    const QString note =
        userDefined ? WideFormatFloatQix("#0.0000", session.values.UserConductivity) : QString();

    const double dewPoint = DewPoint(thetaAmbient, humidity);
    // The search runs before anything is shown, so that inputs no sold thickness can satisfy leave the
    // previous results standing.
    std::optional<double> minThickness;
    // Condensation is possible only when the dew point is at or above the medium temperature: a
    // medium of 5 degC with a dew point of 12 degC is at risk, one of 15 degC is not.
    if (dewPoint >= thetaMedium) {
        minThickness = ThicknessForSurfaceTemp(thetaMedium, thetaAmbient, diameter, h, dewPoint, materials,
                                               material, lgPipe);
        if (!minThickness)
            return calc::refuseInputs(form);
    }

    calc::setValue(form.ResultLines[0], "#########0.00", dewPoint);
    if (minThickness) {
        calc::recommendSlabsFor(form, diameter);
        // The search returns metres; the display, the product look-up and the report use
        // millimetres, e.g. 0.0254 becomes 25.400.
        calc::setValue(form.ResultLines[1], "#########0.000", *minThickness * 1000);
        // No product is looked up for a user-defined conductivity.
        form.ResultLines[2].setParaLineEditText(
            userDefined ? QStringLiteral("-/-")
                        : session.tables.LookupPipeProduct(diameter, *minThickness * 1000, ui));
        // The other kinds open with this as their thickness. A run without condensation risk computes no
        // thickness and leaves the last one alone.
        session.values.InsulationThickness = *minThickness;
    } else {
        form.ResultLines[1].setParaLineEditText(QStringLiteral("- / -"));
        form.ResultLines[2].setParaLineEditText(QStringLiteral("- / -"));
    }

    form.ReportLines.append(
        calc::reportRow({form.ParaLines[0].ParaLineEditText(), form.ParaLines[1].ParaLineEditText(),
                         form.ParaLines[2].ParaLineEditText(), materialLine.MaterialText() + u' ' + note,
                         form.ParaLines[4].ParaLineEditText(), form.ParaLines[5].ParaLineEditText(),
                         form.ResultLines[0].ParaLineEditText(), form.ResultLines[1].ParaLineEditText(),
                         form.ResultLines[2].ParaLineEditText()},
                        false));
    // Success is reported even when no thickness was needed; false comes only from a check that
    // refused.
    return true;
}

bool CalcCondensationSheet(TPipeForm& form)
{
    Session& session = form.session();
    UserInterface& ui = session.ui;
    // The sheet form has no diameter line, so the material is the third line and h and humidity
    // move up by one; humidity is only checked against its upper limit.
    TParaLine& materialLine = form.ParaLines[2];
    const int material = materialLine.MaterialIndex();
    if (!CheckMaterialChosen(material, ui))
        return false;

    const double thetaAmbient = calc::value(form.ParaLines[0]);
    const double thetaMedium = calc::value(form.ParaLines[1]);
    const double h = calc::value(form.ParaLines[3]);
    const double humidity = calc::value(form.ParaLines[4]);

    const MaterialTable materials = form.materials();
    if (!CheckMaterialLimits(materials, material, thetaAmbient, thetaMedium, materialLine.MaterialText(), ui))
        return false;
    if (thetaAmbient < thetaMedium || !calc::within(thetaAmbient, -200, 300) ||
        !calc::within(thetaMedium, -200, 300) || !calc::within(h, 1, 50) || humidity > 96)
        return calc::refuseInputs(form);

    const double dewPoint = DewPoint(thetaAmbient, humidity);
    if (dewPoint < thetaMedium) {
        // No condensate can form: there is nothing to report or to remember.
        calc::setValue(form.ResultLines[0], "#########0.00", dewPoint);
        form.ResultLines[1].setParaLineEditText(QStringLiteral("-/-"));
        form.ResultLines[2].setParaLineEditText(QStringLiteral("-/-"));
        return true;
    }

    // A diameter of 0 together with lgFlat asks the search for a flat layer.
    const std::optional<double> thickness =
        ThicknessForSurfaceTemp(thetaMedium, thetaAmbient, 0, h, dewPoint, materials, material, lgFlat);
    // Refusing here happens before any result line changes, as in the pipe routine.
    if (!thickness)
        return calc::refuseInputs(form);

    calc::setValue(form.ResultLines[0], "#########0.00", dewPoint);
    // Sheet thicknesses are shown with two decimals, pipe thicknesses with three.
    calc::setValue(form.ResultLines[1], "#########0.00", *thickness * 1000);
    form.ResultLines[2].setParaLineEditText(calc::isUserDefinedMaterial(materialLine)
                                                ? QStringLiteral("-/-")
                                                : session.tables.LookupSheetProduct(*thickness * 1000, ui));
    session.values.InsulationThickness = *thickness;

    form.ReportLines.append(
        calc::reportRow({form.ParaLines[0].ParaLineEditText(), form.ParaLines[1].ParaLineEditText(),
                         materialLine.MaterialText() + u' ', form.ParaLines[3].ParaLineEditText(),
                         form.ParaLines[4].ParaLineEditText(), form.ResultLines[0].ParaLineEditText(),
                         form.ResultLines[1].ParaLineEditText(), form.ResultLines[2].ParaLineEditText()}));
    return true;
}

} // namespace tervo
