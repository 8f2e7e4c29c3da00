/*
 * Sends a calculation window to the handler of its kind and fills the window's lists of
 * alternatives after a calculation. Heat-loss windows get a fixed list of thicknesses, in inches
 * or in millimetres according to the session's units. The pipe-freezing window gets a table of
 * freezing times, computed by freezeTimesForThicknesses for fixed thicknesses, but only when its
 * critical-time line holds an actual time.
 */
#include "config/TextTable.h"
#include "model/CalculationHandlers.h"
#include "model/CalculationWindow.h"
#include "model/Session.h"
#include "util/NumberText.h"

#include <array>

namespace tervo {

namespace {

// Thicknesses offered by the heat-loss kinds as alternatives, in millimetres.
const QStringList& alternativeThicknesses()
{
    // Kept as strings because they go straight into the alternatives list unchanged.
    static const QStringList list = {QStringLiteral("6"),  QStringLiteral("9"),  QStringLiteral("13"),
                                     QStringLiteral("19"), QStringLiteral("25"), QStringLiteral("32"),
                                     QStringLiteral("40"), QStringLiteral("50")};
    return list;
}

// The nominal thicknesses of pipe and block insulation in inches, 1/2 in to 5 in.
const QStringList& alternativeThicknessesInches()
{
    static const QStringList list = {QStringLiteral("0.5"), QStringLiteral("1"),   QStringLiteral("1.5"),
                                     QStringLiteral("2"),   QStringLiteral("2.5"), QStringLiteral("3"),
                                     QStringLiteral("3.5"), QStringLiteral("4"),   QStringLiteral("4.5"),
                                     QStringLiteral("5")};
    return list;
}

// The freezing table's rows in US units: nominal thicknesses from 1/2 in to 3 in, and in metres.
constexpr std::array<double, 6> freezeTableInches = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
constexpr std::array<double, 6> freezeTableInchesInMetres = [] {
    std::array<double, 6> metres{};
    for (std::size_t i = 0; i < metres.size(); ++i)
        metres[i] = freezeTableInches[i] * 0.0254;
    return metres;
}();

// The standard thicknesses of the freezing kind's table (there is no 9 mm row): the label of each row,
// and the thicknesses in metres.
constexpr std::array<int, 7> freezeTableMillimetres = {6, 13, 19, 25, 32, 40, 50};
// Each label must stay at the same index as its millimetre value, since labels and computed times
// are paired by index.
constexpr std::array<const char*, 7> freezeTableLabels = {
    "6 mm : ", "13 mm : ", "19 mm : ", "25 mm : ", "32 mm : ", "40 mm : ", "50 mm : "};
// 6 mm becomes 0.006 m, and so on for each entry.
constexpr std::array<double, 7> freezeTableMetres = [] {
    std::array<double, 7> metres{};
    for (std::size_t i = 0; i < metres.size(); ++i)
        metres[i] = freezeTableMillimetres[i] / 1000.0;
    return metres;
}();

} // namespace

bool calculateKind(CalculationWindow& form)
{
    // The pipe and sheet variants of personnel protection, economic thickness and multi-layer
    // share one handler, which tells them apart from the window's kind.
    switch (form.kind()) {
    case ctCondensationPipe:
        return calculateCondensationPipe(form);
    case ctSurfaceTempPipe:
        return calculateSurfaceTempPipe(form);
    case ctHeatLossPipe:
        return calculateHeatLossPipe(form);
    case ctTempDropPipe:
        return calculateTempDropPipe(form);
    case ctFreezePipe:
        return calculateFreezePipe(form);
    case ctCondensationSheet:
        return calculateCondensationSheet(form);
    case ctHeatLossSheet:
        return calculateHeatLossSheet(form);
    case ctSurfaceTempSheet:
        return calculateSurfaceTempSheet(form);
    case ctPersonnelProtectionPipe:
    case ctPersonnelProtectionSheet:
        return calculatePersonnelProtection(form);
    case ctEconomicThicknessPipe:
    case ctEconomicThicknessSheet:
        return calculateEconomicThickness(form);
    case ctMultiLayerPipe:
    case ctMultiLayerSheet:
        return calculateMultiLayer(form);
    }
    // A kind not listed in the switch calculates nothing and reports failure.
    return false;
}

void offerAlternatives(CalculationWindow& form)
{
    const CalcType kind = form.kind();
    const UnitChoice units = form.session().units();
    // Only the heat-loss kinds and the pipe-freezing kind get alternatives; other kinds leave
    // their lines untouched.
    if (kind == ctHeatLossPipe || kind == ctHeatLossSheet) {
        ParameterLine& alternatives = form.result(txtAltProductSize);
        alternatives.setAlternatives(units.isUs() ? alternativeThicknessesInches()
                                                  : alternativeThicknesses());
        alternatives.setAlternativeText(tx(txtSelect));
    } else if (kind == ctFreezePipe) {
        // Times for the standard thicknesses only make sense when the medium does freeze: for "never",
        // an already frozen medium or no result at all the table stays empty.
        const QString& time = form.result(txtCriticalFreezeTime).editText();
        QStringList table;
        // The result text is compared with the translated "never" and "frozen" texts, so these
        // comparisons must use the same texts that showState writes.
        const bool freezes = !time.isEmpty() && time != tx(txtNever) && time != tx(txtFrozenMedium);
        if (freezes && units.isUs()) {
            // Each hour is printed beside the inch thickness at the same index, for example "0.5
            // in : 12.34".
            const std::vector<double> hours = freezeTimesForThicknesses(form, freezeTableInchesInMetres);
            for (std::size_t i = 0; i < hours.size(); ++i)
                table.append(formatNumber("0.0", freezeTableInches[i]) + QStringLiteral(" in : ") +
                             formatNumber("###0.00", hours[i]));
        } else if (freezes) {
            // On refusal every thickness gets 0 hours, so the table still has one row per
            // thickness.
            const std::vector<double> hours = freezeTimesForThicknesses(form, freezeTableMetres);
            table.reserve(static_cast<qsizetype>(hours.size()));
            for (std::size_t i = 0; i < hours.size(); ++i) {
                // The fixed millimetre label is joined with the time, giving entries such as "6 mm
                // : 1.25".
                const QLatin1StringView label(freezeTableLabels[i]);
                const QString time = formatNumber("###0.00", hours[i]);
                QString entry;
                entry.reserve(label.size() + time.size());
                entry.append(label).append(time);
                table.append(std::move(entry));
            }
        }
        // The table is set even when empty, so a window whose medium does not freeze shows no
        // times.
        ParameterLine& alternatives = form.result(txtAltFreezeTime);
        alternatives.setAlternatives(table);
        alternatives.setAlternativeText(tx(txtSelect));
    }
}

} // namespace tervo
