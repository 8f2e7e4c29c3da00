#include "model/CalculationHandlers.h"

#include "calculation/FreezingCalculation.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"

namespace tervo {

namespace {

using CV = CurrentValues;
using calculation::FreezingState;
using calculation::NoticeCode;

// The inputs as the window's lines hold them, in the order the window reads them: the first text that
// is not a number is the one reported. The thickness line only when the thickness is asked for.
calculation::FreezingInput readInput(CalculationWindow& form, const calculation::Material& material,
                                     bool withThickness)
{
    const Session& session = form.session();
    calculation::FreezingInput in;
    in.material = material;
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    in.density = calc::value(form.input(&CV::MediumDensity));
    in.heatCapacity = calc::value(form.input(&CV::HeatCapacity));
    in.freezingTemp = calc::value(form.input(&CV::FreezingTemp));
    in.latentHeat = calc::value(form.input(&CV::LatentHeat)) * 1000.0;
    in.iceShare = calc::value(form.input(&CV::MaxIce)) * 0.01;
    in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000.0;
    if (withThickness)
        in.thickness = calc::value(form.input(&CV::InsulationThickness)) / 1000.0;
    in.surfaceCoeff = calc::value(form.inputOfKind(lkSurfaceCoeff));
    in.surfaceCoeffFromDialog = session.SurfaceCoeffFromDialog;
    in.steelEmissivity = session.config.SteelEmissivity;
    in.reportSurfaceTemp = session.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = session.values.SurfaceCoeff;
    return in;
}

// The answer for the orderings of air, medium and freezing point in which the medium never freezes or
// is frozen already; nothing for the others.
void showState(CalculationWindow& form, FreezingState state)
{
    if (state == FreezingState::Never)
        form.result(txtCriticalFreezeTime).setParaLineEditText(tx(txtNever));
    else if (state == FreezingState::Frozen)
        form.result(txtCriticalFreezeTime).setParaLineEditText(tx(txtFrozenMedium));
}

} // namespace

bool calculateFreezePipe(CalculationWindow& form)
{
    Session& session = form.session();
    ParameterLine& materialLine = form.inputOfKind(lkMaterial);
    const calculation::Material material = materialOf(form, materialLine);
    // Nothing is read before a material is chosen.
    if (!material.chosen) {
        calculation::FreezingInput none;
        none.material = material;
        return tellOutcome(session, calculation::freezing(none));
    }
    const calculation::FreezingInput in = readInput(form, material, true);

    const calculation::Outcome<calculation::FreezingResult> outcome = calculation::freezing(in);
    if (!outcome.ok())
        return tellOutcome(session, outcome);
    const calculation::FreezingResult& r = outcome.result;

    tellNoticesExcept(session, outcome.notices, NoticeCode::RecommendSlabs);
    if (r.surfaceCoeffAutomatic)
        calc::showBareSurfaceCoefficient(form, r.surfaceCoeff);
    ParameterLine& timeLine = form.result(txtCriticalFreezeTime);
    if (r.state == FreezingState::Freezes)
        calc::setValue(timeLine, "#0.00", r.hours);
    else
        showState(form, r.state);
    tellNoticesOf(session, outcome.notices, NoticeCode::RecommendSlabs);

    // The freezing point's cell names its unit.
    const ParameterLine& freezingLine = form.input(&CV::FreezingTemp);
    form.reportLines.append(calc::reportRow({
        form.input(&CV::AmbientTemp).ParaLineEditText(),
        form.input(&CV::MediumTemp).ParaLineEditText(),
        form.input(&CV::MediumDensity).ParaLineEditText(),
        form.input(&CV::HeatCapacity).ParaLineEditText(),
        freezingLine.ParaLineEditText() + u'[' + freezingLine.UnitText() + u']',
        form.input(&CV::LatentHeat).ParaLineEditText(),
        form.input(&CV::MaxIce).ParaLineEditText(),
        form.input(&CV::PipeDiameter).ParaLineEditText(),
        form.input(&CV::InsulationThickness).ParaLineEditText(),
        calc::materialCell(form, materialLine),
        form.inputOfKind(lkSurfaceCoeff).ParaLineEditText(),
        timeLine.ParaLineEditText(),
    }));
    return true;
}

std::vector<double> freezeTimesForThicknesses(CalculationWindow& form, std::span<const double> thicknesses)
{
    Session& session = form.session();
    // The h line as the calculation left it: a bare pipe's shows the h it was computed with.
    const calculation::FreezingInput in =
        readInput(form, materialOf(form, form.inputOfKind(lkMaterial)), false);
    const calculation::Outcome<calculation::FreezingTable> outcome =
        calculation::freezingTable(in, thicknesses);
    if (!outcome.ok()) {
        // Each thickness tells its refusal and gets no time.
        for (std::size_t i = 0; i < thicknesses.size(); ++i)
            tellRefusal(session, *outcome.refusal);
        return std::vector<double>(thicknesses.size(), 0.0);
    }
    if (!thicknesses.empty())
        showState(form, outcome.result.state);
    return outcome.result.hours;
}

} // namespace tervo
