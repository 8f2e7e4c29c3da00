#include "model/CalculationHandlers.h"

#include "calculation/SurfaceTemperatureCalculation.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"

namespace tervo {

namespace {

using CV = CurrentValues;
using calculation::NoticeCode;

// Both surface temperature windows: the pipe's lines and the flat surface's differ only in the pipe's
// diameter.
bool calculateSurfaceTemp(CalculationWindow& form, bool pipe)
{
    Session& session = form.session();
    calculation::SurfaceTemperatureInput in;
    in.pipe = pipe;
    in.material = materialOf(form, form.inputOfKind(lkMaterial));
    // Nothing is read before a material is chosen.
    if (!in.material.chosen)
        return tellOutcome(session, calculation::surfaceTemperature(in));
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    if (pipe)
        in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000;
    in.thickness = calc::value(form.input(&CV::InsulationThickness)) / 1000;
    in.surfaceCoeff = calc::value(form.inputOfKind(lkSurfaceCoeff));
    in.surfaceCoeffFromDialog = session.SurfaceCoeffFromDialog;
    in.steelEmissivity = session.config.SteelEmissivity;
    in.reportSurfaceTemp = session.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = session.values.SurfaceCoeff;

    const calculation::Outcome<calculation::SurfaceTemperatureResult> outcome =
        calculation::surfaceTemperature(in);
    if (!outcome.ok())
        return tellOutcome(session, outcome);
    const calculation::SurfaceTemperatureResult& r = outcome.result;

    tellNoticesExcept(session, outcome.notices, NoticeCode::RecommendSlabs);
    if (r.surfaceCoeffAutomatic) {
        // The dialog keeps the wall height of every flat surface it was given.
        if (!pipe && r.surfaceAccepted)
            session.values.SheetWidth = 1.0;
        calc::showBareSurfaceCoefficient(form, r.surfaceCoeff);
    }
    ParameterLine& conductivityLine = form.result(txtMeanConductivity);
    calc::setValue(conductivityLine, "#########0.0000", r.conductivity);
    calc::setValue(form.result(txtSurfaceTemp), "#########0.00", r.surfaceTemp);
    // A bare surface has no insulation whose conductivity could be shown.
    if (r.bare)
        conductivityLine.setParaLineEditText(QStringLiteral("-/-"));
    tellNoticesOf(session, outcome.notices, NoticeCode::RecommendSlabs);

    form.reportLines.append(calc::rowOfLines(form));
    return true;
}

} // namespace

bool calculateSurfaceTempPipe(CalculationWindow& form)
{
    return calculateSurfaceTemp(form, true);
}

bool calculateSurfaceTempSheet(CalculationWindow& form)
{
    return calculateSurfaceTemp(form, false);
}

} // namespace tervo
