/*
 * Helpers shared by the calculation routines: reading and writing numbers in parameter lines,
 * choosing the conductivity and surface coefficient, the pipe transmittance formula, the refusal
 * message and tab-separated report rows.
 */
#include "calc/CalcCommon.h"

#include "app/Session.h"
#include "app/UserInterface.h"
#include "config/Uresources.h"
#include "ui/Fpipessheets.h"
#include "ui/Uclasses.h"
#include "util/Errors.h"
#include "util/FloatMath.h"
#include "util/QixUtils.h"

namespace tervo::calc {

double value(const TParaLine& line)
{
    return WideStrToFloatQix(line.ParaLineEditText());
}

void setValue(TParaLine& line, const char* pattern, double value)
{
    line.setParaLineEditText(WideFormatFloatQix(pattern, value));
}

bool isUserDefinedMaterial(const TParaLine& materialLine)
{
    return materialLine.MaterialText() == tx(txtConductivity);
}

// The mean of ambient and medium temperature picks the conductivity, e.g. 20 and 80 degC give 50;
// a user-defined conductivity ignores both and also returns a four-decimal note.
Conductivity meanConductivity(TPipeForm& form, const TParaLine& materialLine, int materialIndex,
                              double thetaAmbient, double thetaMedium)
{
    Conductivity result;
    if (isUserDefinedMaterial(materialLine)) {
        result.lambda = form.session().values.UserConductivity;
        result.note = WideFormatFloatQix("#0.0000", result.lambda);
    } else {
        result.lambda = MaterialConductivity((thetaAmbient + thetaMedium) * 0.5, form.materials(), materialIndex);
    }
    return result;
}

double bareSurfaceCoefficient(TPipeForm& form, TParaLine& hLine, double thickness, double h)
{
    // Only a bare surface (thickness exactly 0) without a dialog-set h gets the automatic
    // coefficient; if computing it throws, the typed h is kept.
    if (form.session().SurfaceCoeffFromDialog || thickness != 0.0)
        return h;
    try {
        const double automatic = form.AutoSurfaceCoefficient();
        hLine.setParaLineEditText(WideFormatFloatQix("#0.000", form.session().values.SurfaceCoeff));
        return automatic;
    } catch (const Error&) {
        return h;
    }
}

double pipeTransmittance(double diameter, double thickness, double lambda, double h)
{
    const double outer = diameter + 2.0 * thickness;
    // Per metre of pipe: 1 / (ln(outer/inner)/(2 pi lambda) + 1/(pi outer h)); with an inner
    // diameter of 0.1 m and a thickness of 0.05 m the outer diameter is 0.2 m.
    return fp::div(1.0, fp::div(fp::ln(fp::div(outer, diameter)), 6.28318 * lambda) +
                            fp::div(1.0, outer * h * 3.14159));
}

void recommendSlabsFor(TPipeForm& form, double diameter)
{
    if (diameter >= 0.115)
        form.session().ui.information(tx(txtRecommendSlabs));
}

bool refuseInputs(TPipeForm& form)
{
    form.session().ui.plain(tx(txtMsgEnterSensibleValues));
    return false;
}

QString reportRow(std::initializer_list<QString> cells, bool trailingTab)
{
    // One tab per cell is reserved; e.g. {"a","b"} gives "a\tb" without trailing tabs and "a\tb\t"
    // with them.
    qsizetype length = static_cast<qsizetype>(cells.size());
    for (const QString& cell : cells)
        length += cell.size();
    QString row;
    row.reserve(length);
    bool first = true;
    for (const QString& cell : cells) {
        if (!first && !trailingTab)
            row += u'\t';
        row += cell;
        if (trailingTab)
            row += u'\t';
        first = false;
    }
    return row;
}

} // namespace tervo::calc
