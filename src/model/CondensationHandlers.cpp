#include "model/CalculationHandlers.h"

#include "calculation/CondensationCalculation.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "util/NumberText.h"

#include <initializer_list>

namespace tervo {

namespace {

using CV = CurrentValues;
using calculation::NoticeCode;

// The notices of codes, or all others: the window tells the slab advice and a missing product table
// where the results that follow them are written.
calculation::Notices noticesWhere(const calculation::Notices& notices,
                                  std::initializer_list<NoticeCode> codes, bool ofCodes)
{
    calculation::Notices chosen;
    for (const calculation::Notice& notice : notices) {
        bool listed = false;
        for (const NoticeCode code : codes)
            listed = listed || notice.code == code;
        if (listed == ofCodes)
            chosen.add(notice);
    }
    return chosen;
}

// The inputs in the order the window reads them: the first text that is not a number is the one
// reported. Nothing is read before a material is chosen.
calculation::CondensationInput readInput(CalculationWindow& form, bool pipe)
{
    calculation::CondensationInput in;
    in.pipe = pipe;
    in.material = materialOf(form, form.inputOfKind(lkMaterial));
    if (!in.material.chosen)
        return in;
    in.ambientTemp = calc::value(form.input(&CV::AmbientTemp));
    in.mediumTemp = calc::value(form.input(&CV::MediumTemp));
    if (pipe)
        in.pipeDiameter = calc::value(form.input(&CV::PipeDiameter)) / 1000;
    in.surfaceCoeff = calc::value(form.inputOfKind(lkSurfaceCoeff));
    in.relativeHumidity = calc::value(form.input(&CV::RelHumidity));
    if (!in.material.userDefined) {
        const ProductTables& tables = form.session().tables;
        in.products = productSizesOf(pipe ? tables.PipeProductTable.get() : tables.SheetProductTable.get());
    }
    return in;
}

// Tells the outcome and writes the results, all but the report row; false when it was refused. The dew
// point is shown even when the thickness search is refused, grey like the results of the previous inputs
// beside it.
bool showResults(CalculationWindow& form, const calculation::CondensationInput& in,
                 const calculation::Outcome<calculation::CondensationResult>& outcome)
{
    Session& session = form.session();
    const calculation::CondensationResult& r = outcome.result;
    const std::initializer_list<NoticeCode> placed = {NoticeCode::RecommendSlabs,
                                                      NoticeCode::PipeProductTableMissing,
                                                      NoticeCode::SheetProductTableMissing};
    tellNotices(session, noticesWhere(outcome.notices, placed, false));
    if (r.dewPointFound)
        calc::setValue(form.result(txtDewPoint), "#########0.00", r.dewPoint);
    if (!outcome.ok()) {
        tellRefusal(session, *outcome.refusal);
        return false;
    }

    ParameterLine& thicknessLine = form.result(txtMinThickness);
    ParameterLine& productLine = form.result(txtProductSize);
    if (!r.risk) {
        // No condensate can form: there is no thickness, and the other kinds keep the last one found.
        const QString none = in.pipe ? QStringLiteral("- / -") : QStringLiteral("-/-");
        thicknessLine.setParaLineEditText(none);
        productLine.setParaLineEditText(none);
        return true;
    }
    tellNotices(session, noticesWhere(outcome.notices, {NoticeCode::RecommendSlabs}, true));
    calc::setValue(thicknessLine, in.pipe ? "#########0.000" : "#########0.00", r.thickness * 1000);
    tellNotices(session,
                noticesWhere(outcome.notices,
                             {NoticeCode::PipeProductTableMissing, NoticeCode::SheetProductTableMissing},
                             true));
    const ProductTables& tables = session.tables;
    productLine.setParaLineEditText(
        in.material.userDefined
            ? QStringLiteral("-/-")
            : productText(in.pipe ? tables.PipeProductTable.get() : tables.SheetProductTable.get(),
                          r.product));
    // The other kinds open with this as their thickness.
    session.values.InsulationThickness = r.thickness;
    return true;
}

} // namespace

bool calculateCondensationPipe(CalculationWindow& form)
{
    const calculation::CondensationInput in = readInput(form, true);
    const calculation::Outcome<calculation::CondensationResult> outcome = calculation::condensation(in);
    if (!showResults(form, in, outcome))
        return false;

    // The user-defined conductivity is noted as typed, whatever units the window shows.
    const QString note =
        in.material.userDefined ? formatNumber("#0.0000", form.session().values.UserConductivity) : QString();
    ParameterLine& materialLine = form.inputOfKind(lkMaterial);
    form.reportLines.append(calc::reportRow(
        {form.input(&CV::AmbientTemp).ParaLineEditText(), form.input(&CV::MediumTemp).ParaLineEditText(),
         form.input(&CV::PipeDiameter).ParaLineEditText(), materialLine.MaterialText() + u' ' + note,
         form.inputOfKind(lkSurfaceCoeff).ParaLineEditText(), form.input(&CV::RelHumidity).ParaLineEditText(),
         form.result(txtDewPoint).ParaLineEditText(), form.result(txtMinThickness).ParaLineEditText(),
         form.result(txtProductSize).ParaLineEditText()},
        false));
    return true;
}

bool calculateCondensationSheet(CalculationWindow& form)
{
    const calculation::CondensationInput in = readInput(form, false);
    const calculation::Outcome<calculation::CondensationResult> outcome = calculation::condensation(in);
    if (!showResults(form, in, outcome))
        return false;
    // Without the risk there is nothing to report.
    if (!outcome.result.risk)
        return true;

    form.reportLines.append(calc::reportRow(
        {form.input(&CV::AmbientTemp).ParaLineEditText(), form.input(&CV::MediumTemp).ParaLineEditText(),
         form.inputOfKind(lkMaterial).MaterialText() + u' ',
         form.inputOfKind(lkSurfaceCoeff).ParaLineEditText(), form.input(&CV::RelHumidity).ParaLineEditText(),
         form.result(txtDewPoint).ParaLineEditText(), form.result(txtMinThickness).ParaLineEditText(),
         form.result(txtProductSize).ParaLineEditText()}));
    return true;
}

} // namespace tervo
