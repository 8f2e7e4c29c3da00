/*
 * Runs one calculation kind for rows of the command line without showing a window. The constructor
 * opens one real CalculationWindow in a Session and keeps a Fresh snapshot of it: line texts,
 * labels, units, quantities, session values, CO2 texts and product sizes. Each run builds a Form
 * from that snapshot, and a Run plays the row's cells on it in the window's order: medium, typed
 * lines, flow unit, material choices, conductivity dialog, CO2 fields, the optional h dialog, then
 * the kind's handler. The handler comes from the Kinds table; it reads the Form's lines, calls its
 * calculation and writes result texts and the report row. Run::collectOutcome moves those into a
 * CalcOutcome.
 */
#include "cli/DirectCalculation.h"

#include "calculation/CondensationCalculation.h"
#include "calculation/EconomicThicknessCalculation.h"
#include "calculation/FreezingCalculation.h"
#include "calculation/HeatLossCalculation.h"
#include "calculation/MultiLayerCalculation.h"
#include "calculation/PersonnelProtectionCalculation.h"
#include "calculation/SurfaceCoefficientCalculation.h"
#include "calculation/SurfaceTemperatureCalculation.h"
#include "calculation/TemperatureDropCalculation.h"
#include "config/Configuration.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/WindowActions.h"
#include "util/Errors.h"
#include "util/FieldKeys.h"
#include "util/NumberText.h"
#include "util/NumericEdit.h"

#include <QLatin1StringView>

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace tervo {

using rowsteps::keysMessage;
using rowsteps::quoted;
using CV = CurrentValues;

// A line of a fresh window: what it holds and how it reads.
struct FreshLine
{
    ParameterLineKind kind = lkValue;
    // The keys the line's edit lets through; enterValues passes them to typedText to filter a
    // typed cell.
    FieldKeys keys = FieldKeys::None;
    QString text;  // the edit's text, or the material box's
    QString name;  // the label and unit, as a message about the line names it
    QString label; // as shown
    QString unit;  // as shown
    // Decides how value() converts the shown text to metric and how setInput converts back.
    Quantity quantity = Quantity::Plain;
    // The CurrentValues field whose material this line chooses, taken from the layout;
    // materialLineOf finds a layer's line by comparing it.
    std::int32_t CV::*materialIndex = nullptr;
};

// What a fresh window of the kind shows, and the CO2 dialog of a fresh program.
struct DirectCalculation::Fresh
{
    // The units the window was opened with; every Form of this snapshot shows its lines in them.
    UnitChoice units;
    QString caption;
    std::vector<FreshLine> inputs;
    std::vector<FreshLine> results;
    // Texts the CO2 dialog's four fields hold when opened; typeCo2Fields resets the edits to them
    // at each run.
    std::array<QString, 4> co2; // heating days, operating hours, oil price, efficiency
    QString alternatives;       // the heat-loss kinds' product sizes joined by "; "
    // Form copies these, so each run starts from the fresh session's values and never changes the
    // snapshot.
    CurrentValues values;       // the session's
    // Only an lkFlowRate line sets these, so a kind without a flow line keeps -1 and an empty
    // text.
    int flowUnit = -1;          // the flow line's choice, and its text
    QString flowUnitText;
    // The product tables' sizes, which the condensation kinds look the thickness up in.
    calculation::ProductSizes pipeProducts;
    calculation::ProductSizes sheetProducts;
};

namespace {

// The state of one run: the window's lines and the session's values as a window of a fresh program
// would hold them, without the window.
class Form
{
public:
    // Copies the parts a run changes (texts, flow unit, values) and keeps the rest by reference,
    // so the shared snapshot stays as it was between runs.
    Form(const DirectCalculation::Fresh& fresh, const Configuration& config, const ProductTables& tables,
         CalcType kind, rowsteps::RowMessages& ui)
        : fresh(fresh), config(config), tables(tables), kind(kind), layout(kindLayout(kind)), ui(ui),
          units(fresh.units), flowUnit(fresh.flowUnit), flowUnitText(fresh.flowUnitText), values(fresh.values)
    {
        texts.reserve(fresh.inputs.size());
        for (const FreshLine& line : fresh.inputs)
            texts.push_back(line.text);
        // Every material line starts with no choice (-1), as in a fresh window; pressButtons sets
        // the chosen indices.
        materials.assign(fresh.inputs.size(), -1);
        // One empty text per result line; the handlers fill the lines they compute and leave the
        // rest empty.
        results.resize(fresh.results.size());
    }

    bool pipe() const { return isPipeKind(kind); }

    // The value of an input line in its metric unit; LineValueError for a text that is no number.
    double value(int line) const
    {
        // Reads the line's current text, so a value written earlier by setInput comes back with
        // the rounding of that write's pattern. A ConversionError from parsing or converting is
        // rethrown as LineValueError with the line's name, so calculate can tell which line holds
        // no number.
        const FreshLine& spec = fresh.inputs[static_cast<std::size_t>(line)];
        const QString& text = texts[static_cast<std::size_t>(line)];
        try {
            return fromShown(spec.quantity, parseNumber(text), units);
        } catch (const ConversionError& e) {
            throw LineValueError(lineName(spec), text, e.message());
        }
    }
    // Throws listIndexOutOfBounds when the kind's layout has no line for the field.
    double value(double CV::*field) const { return value(lineOf(field)); }
    const QString& text(double CV::*field) const { return texts[static_cast<std::size_t>(lineOf(field))]; }
    const QString& textOfKind(ParameterLineKind lineKind) const
    {
        return texts[static_cast<std::size_t>(lineOfKind(lineKind))];
    }

    // The flow line names the flow unit chosen in place of a unit of its own (see calc::lineName).
    QString lineName(const FreshLine& spec) const
    {
        // Other lines carry their name from the window; the flow line's unit comes from its chosen
        // flow unit, which a row may change.
        if (spec.kind != lkFlowRate)
            return spec.name;
        const QString label = spec.label.trimmed();
        const QString unit = flowUnitText.trimmed();
        // For example a label of "Flow " with a unit text of "U" gives "Flow, U"; with an empty
        // unit text only the label.
        return unit.isEmpty() ? label : label + QStringLiteral(", ") + unit;
    }

    // The layout answers -1 for a line the kind lacks; checked turns that into a thrown error
    // instead of an index.
    int lineOf(double CV::*field) const { return checked(layout.lineOfField(field)); }
    int lineOfKind(ParameterLineKind lineKind) const { return checked(layout.lineOfKind(lineKind)); }
    int resultOf(TextId label) const { return checked(layout.resultOfLabel(label)); }

    QString shown(Quantity quantity, const char* pattern, double value) const
    {
        // Converts the metric value into the chosen units and formats it with the pattern as
        // adjusted for that quantity and those units.
        return formatNumber(shownPattern(quantity, pattern, units), toShown(quantity, value, units));
    }
    void setInput(int line, const char* pattern, double value)
    {
        // Writes the line's text, which is what later reads and the report row see, not the exact
        // value.
        texts[static_cast<std::size_t>(line)] =
            shown(fresh.inputs[static_cast<std::size_t>(line)].quantity, pattern, value);
    }
    void setResult(TextId label, const char* pattern, double value)
    {
        const int line = resultOf(label);
        results[static_cast<std::size_t>(line)] =
            shown(fresh.results[static_cast<std::size_t>(line)].quantity, pattern, value);
    }
    void setResultText(TextId label, const QString& text)
    {
        results[static_cast<std::size_t>(resultOf(label))] = text;
    }
    const QString& result(TextId label) const { return results[static_cast<std::size_t>(resultOf(label))]; }

    // The text a material line shows: its entry, or the request to choose one.
    const QString& materialText(int line) const
    {
        // An index of -1 shows the line's fresh text, the request to choose a material.
        const int index = materials[static_cast<std::size_t>(line)];
        return index >= 0 ? config.MaterialNames.at(index)
                          : fresh.inputs[static_cast<std::size_t>(line)].text;
    }
    // Decided by the shown name alone: a material line counts as user-defined when its text equals
    // the txtConductivity text.
    bool userDefined(int line) const { return materialText(line) == tx(txtConductivity); }

    // The material line that holds the choice of field.
    int materialLineOf(std::int32_t CV::*field) const
    {
        // Linear search over the input lines; an Error when no line chooses that field.
        for (std::size_t i = 0; i < fresh.inputs.size(); ++i) {
            if (fresh.inputs[i].materialIndex == field)
                return static_cast<int>(i);
        }
        throw Error(QStringLiteral("The window has no material line for this layer"));
    }

    // The material of a material line as the calculations take it (see materialOf).
    calculation::Material material(int line) const
    {
        // With no choice only chosen is false; the handlers still pass such a material to their
        // calculation, which refuses with its own message.
        calculation::Material material;
        const int index = materials[static_cast<std::size_t>(line)];
        material.chosen = index >= 0;
        if (!material.chosen)
            return material;
        const MaterialRecord& record = materialRecord(index);
        material.law = conductivityLaw(index);
        material.minTemp = record.MinTemp;
        material.maxTemp = record.MaxTemp;
        material.polyethyleneNote = record.PolyethyleneNote;
        material.userDefined = userDefined(line);
        return material;
    }
    const MaterialRecord& materialRecord(int index) const
    {
        // Checked before at() so a bad index gives listIndexOutOfBounds rather than an
        // out-of-range access.
        if (index < 0 || index >= config.Materials.size())
            throw listIndexOutOfBounds(index);
        return config.Materials.at(index);
    }
    ConductivityLaw conductivityLaw(int index) const
    {
        const MaterialRecord& record = materialRecord(index);
        // The user-defined material has a constant conductivity: UserConductivity with slope 0 and
        // the flag set; others use the record's value at 0 and its slope.
        if (record.isUserDefined())
            return {values.UserConductivity, 0.0, true};
        return {record.LambdaAt0, record.LambdaSlope, false};
    }

    // The surface an advanced kind calculates with (see calc::outerSurface), and the h it computed
    // shown in the h line while the h is the dialog's.
    OuterSurface outerSurface(double typedH) const
    {
        // After the h dialog computed an outside h, the advanced kinds take its full description;
        // otherwise only h is set, from the typed line.
        if (fromDialog)
            return dialogSurface;
        OuterSurface surface;
        surface.h = typedH;
        return surface;
    }
    // The default h of a bare surface (see calc::showBareSurfaceCoefficient).
    void showBareSurfaceCoefficient(double h)
    {
        // Stored in the values too, so a later calculation's held h matches what the line shows.
        values.SurfaceCoeff = h;
        setInput(lineOfKind(lkSurfaceCoeff), "#0.000", h);
    }
    // The material's report cell (see calc::materialCell).
    QString materialCell(int line) const
    {
        // The name is followed by a space even when no conductivity is added, as the report cells
        // expect.
        if (userDefined(line))
            return materialText(line) + u' ' +
                   shown(Quantity::Conductivity, "#0.0000", values.UserConductivity);
        return materialText(line) + u' ';
    }

    void showSurfaceCoefficient(double h)
    {
        // Only an h from the outside dialog is replaced by the h the calculation arrived at; a
        // typed h stays as typed.
        if (!fromDialog)
            return;
        setInput(lineOfKind(lkSurfaceCoeff), "#0.000", h);
        values.SurfaceCoeff = h;
    }

    template <class Result> bool tell(const calculation::Outcome<Result>& outcome)
    {
        // tellOutcome's answer is returned, and the handlers return it as their own result for a
        // refused or failed outcome.
        return tellOutcome(MessageTarget{ui, units}, outcome);
    }
    void tellNoticesOf(const calculation::Notices& notices)
    {
        tellNotices(MessageTarget{ui, units}, notices);
    }
    MessageTarget messages() { return MessageTarget{ui, units}; }

    // The report row of every input line and result line (see calc::rowOfLines).
    QString rowOfLines() const
    {
        // Formatted once for every user-defined material cell of the row.
        const QString conductivity = shown(Quantity::Conductivity, "#0.0000", values.UserConductivity);
        QString row;
        // Room for the cells and the CO2 cells after them.
        row.reserve(320);
        // Input lines in window order: plain lines give their text, material lines their name,
        // with the conductivity for the user-defined one.
        for (std::size_t i = 0; i < fresh.inputs.size(); ++i) {
            const int line = static_cast<int>(i);
            if (fresh.inputs[i].kind != lkMaterial)
                calc::appendReportCells(row, {texts[i]});
            else if (userDefined(line))
                calc::appendReportCells(row, {materialText(line) + u' ' + conductivity});
            else
                calc::appendReportCells(row, {materialText(line) + u' '});
        }
        for (std::size_t i = 0; i < fresh.results.size(); ++i) {
            // The alternatives line is not a report cell; collectOutcome fills it separately.
            if (fresh.results[i].kind != lkAlternatives)
                calc::appendReportCells(row, {results[i]});
        }
        return row;
    }

    // The CO2 cells (see calc::appendCo2Cells), from the texts of the heat loss and reduction lines.
    void appendCo2Cells(QString& row) const
    {
        // Always appends seven cells: the four CO2 inputs, then oil, cost and CO2. While CO2 is
        // not offered all seven are the no-value text.
        const QString& none = tx(txtNoCo2Value);
        if (!co2Visible) {
            calc::appendReportCells(row, {none, none, none, none, none, none, none});
            return;
        }
        const int heatLossLine = resultOf(txtHeatLossQ);
        const FreshLine& heatLoss = fresh.results[static_cast<std::size_t>(heatLossLine)];
        const QString& heatLossText = results[static_cast<std::size_t>(heatLossLine)];
        double insulatedLoss = 0.0;
        try {
            // The heat loss is read back from its result text and converted to metric, so it
            // carries the text's rounding; the sign is dropped.
            insulatedLoss = std::fabs(fromShown(heatLoss.quantity, parseNumber(heatLossText), units));
        } catch (const ConversionError& e) {
            throw LineValueError(heatLoss.name, heatLossText, e.message());
        }
        // The reduction is parsed as shown, without a unit conversion.
        const double reduction = std::fabs(parseNumber(result(txtHeatLossReduction)));
        const std::array<QString, 4> texts = {co2[0].text(), co2[1].text(), co2[2].text(), co2[3].text()};
        bool valid = false;
        calculation::Co2SavingsResult figures;
        try {
            calculation::Co2Input in;
            in.heatingDays = co2[0].value();
            in.operatingHours = co2[1].value();
            // Only the oil price depends on the units; it is converted from the shown money per
            // litre.
            in.oilPricePerLitre = fromShown(Quantity::MoneyPerLitre, co2[2].value(), units);
            in.efficiency = co2[3].value();
            in.checks = calculation::Co2Checks::EfficiencyAboveZero;
            in.savedHeatFlow = calculation::savedHeatFlow(insulatedLoss, reduction);
            const calculation::Outcome<calculation::Co2SavingsResult> outcome = calculation::co2Savings(in);
            valid = outcome.ok();
            figures = outcome.result;
        } catch (const Error&) {
            valid = false;
        }
        if (!valid) {
            // Typed inputs are still reported, with the three figures as the no-value text.
            calc::appendReportCells(row, {texts[0], texts[1], texts[2], texts[3], none, none, none});
            return;
        }
        // The heat-loss line's unit decides the units the figures are counted in, and its
        // precision: watts get one decimal, other units two.
        const int lossUnit = layout.results[static_cast<std::size_t>(heatLossLine)].unit;
        const Co2Units counted = Co2Units::countedAs(lossUnit);
        const char* pattern = counted.loss == txtUnitWatt ? "#0.0" : "#0.00";
        const auto figure = [&](int unit, double value) {
            return formatNumber(pattern, toShown(quantityOfUnit(unit), value, units));
        };
        calc::appendReportCells(row,
                                {texts[0], texts[1], texts[2], texts[3], figure(counted.oil, figures.oil),
                                 figure(counted.money, figures.cost), figure(counted.co2, figures.co2)});
    }

    const DirectCalculation::Fresh& fresh;
    const Configuration& config;
    const ProductTables& tables;
    const CalcType kind;
    const KindLayout& layout;
    rowsteps::RowMessages& ui;
    const UnitChoice units;

    // Set from the fresh window and changed by a row's flow-unit column; temperatureDrop casts it
    // to FlowUnit.
    int flowUnit;                 // the flow line's choice, -1 for none
    QString flowUnitText;         // what its box shows
    // One text per input line, in window order; value() parses from here.
    std::vector<QString> texts;   // of the input lines
    std::vector<int> materials;   // the choice of each material line, -1 for none
    std::vector<QString> results; // of the result lines
    // Set by heatLoss and economicThickness from the calculation's keepsHeatIn; appendCo2Cells
    // reads it.
    bool co2Visible = false;
    // Set by heatLoss after a calculation; collectOutcome then reports fresh.alternatives on the
    // alternatives line.
    bool alternativesShown = false;
    // Set by freezing, as the table or as empty; when set, collectOutcome reports it and ignores
    // alternativesShown.
    std::optional<QString> alternativesText; // a table of the run's own, in place of fresh.alternatives
    CurrentValues values;
    // True only after pressHButton computed an outside h; the kinds pass it on and outerSurface
    // relies on it.
    bool fromDialog = false; // SurfaceCoeffFromDialog
    // Filled only by the advanced branch of surfaceCoefficient; meaningful while fromDialog is
    // true.
    OuterSurface dialogSurface;
    // The four CO2 dialog edits, retyped by typeCo2Fields each run; appendCo2Cells reads their
    // texts and values.
    std::array<NumericEdit, 4> co2;
    // Written by the handler that calculated; collectOutcome moves it into the outcome only when
    // the calculation succeeded.
    QString reportRow;

private:
    // Turns the layout's -1 for a missing line into listIndexOutOfBounds so callers never index
    // with it.
    static int checked(int line)
    {
        if (line < 0)
            throw listIndexOutOfBounds(line);
        return line;
    }
};

// ---- The kinds: each reads its input from the lines, calls its calculation and writes its lines,
// as its handler in the model does.

QString noResult()
{
    // The text a result line shows when the case has no figure for it.
    return QStringLiteral("-/-");
}

// Reads the material first and returns before any number is parsed, so a missing material is told
// even when other lines hold no number. Diameter and thickness lines are in millimetres and
// divided by 1000 for the calculation.
bool heatLoss(Form& form)
{
    const bool pipe = form.pipe();
    double CV::*const extent = pipe ? &CV::PipeLength : &CV::SurfaceArea;
    const int thicknessLine = form.lineOf(&CV::InsulationThickness);
    const int hLine = form.lineOfKind(lkSurfaceCoeff);

    calculation::HeatLossInput in;
    in.pipe = pipe;
    in.material = form.material(form.lineOfKind(lkMaterial));
    if (!in.material.chosen)
        return form.tell(calculation::heatLoss(in));
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    if (pipe)
        in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000.0;
    in.thickness = form.value(thicknessLine) / 1000.0;
    in.lengthOrArea = form.value(extent);
    in.surfaceCoeff = form.value(hLine);
    in.costPerKwh = form.value(&CV::CostPerKw);
    in.surfaceCoeffFromDialog = form.fromDialog;
    in.steelEmissivity = form.config.SteelEmissivity;
    in.reportSurfaceTemp = form.config.ShowSurfaceTemp;
    // The session's current h, which the calculation receives alongside the typed one and the
    // dialog flag.
    in.heldSurfaceCoeff = form.values.SurfaceCoeff;

    const calculation::Outcome<calculation::HeatLossResult> outcome = calculation::heatLoss(in);
    if (!outcome.ok())
        return form.tell(outcome);
    const calculation::HeatLossResult& r = outcome.result;

    // A bare surface shows the h the calculation used, unless the h came from the outside dialog.
    if (r.bare && !form.fromDialog)
        form.setInput(hLine, "#0.000", r.surfaceCoeff);
    // The thickness line is rewritten at three decimals, so the report row shows it in that form.
    form.setInput(thicknessLine, "#0.000", in.thickness * 1000.0);
    form.setResult(txtMeanConductivity, "#########0.0000", r.conductivity);
    form.setResult(txtTransmittanceK, "#########0.000", r.transmittance);
    form.setResult(txtHeatLossQ, "#########0.000", r.heatFlow);
    // Equal temperatures report a reduction of exactly "0" instead of the calculation's figure.
    if (in.ambientTemp == in.mediumTemp)
        form.setResultText(txtHeatLossReduction, QStringLiteral("0"));
    else
        form.setResult(txtHeatLossReduction, "#########0.00", r.reduction);
    form.co2Visible = r.keepsHeatIn;
    form.setResult(txtCostPerHour, "#########0.000", r.costPerHour);
    // A bare surface has no transmittance or mean conductivity, so both are replaced after being
    // set.
    if (r.bare) {
        form.setResultText(txtTransmittanceK, noResult());
        form.setResultText(txtMeanConductivity, noResult());
    }
    form.tellNoticesOf(outcome.notices);

    // The row is built only after every result text is written, since it copies the result lines;
    // the CO2 cells then follow it.
    form.reportRow = form.rowOfLines();
    form.appendCo2Cells(form.reportRow);
    form.alternativesShown = true;
    return true;
}

// Shared by the handler and personnelSurface, so the dialog's h is computed from the same inputs
// the calculation reads. The surface holds only the typed h; the handler replaces it.
calculation::PersonnelProtectionInput personnelInput(const Form& form, const calculation::Material& material)
{
    calculation::PersonnelProtectionInput in;
    in.pipe = form.pipe();
    in.material = material;
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    if (in.pipe)
        in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000;
    in.surface.h = form.value(form.lineOfKind(lkSurfaceCoeff));
    in.surfaceTempLimit = form.value(&CV::SurfaceTempLimit);
    in.maxThickness = form.value(&CV::MaxThickness) / 1000;
    return in;
}

bool personnelProtection(Form& form)
{
    using calculation::NoticeCode;
    const calculation::Material material = form.material(form.lineOfKind(lkMaterial));
    if (!material.chosen) {
        calculation::PersonnelProtectionInput none;
        none.material = material;
        return form.tell(calculation::personnelProtection(none));
    }
    calculation::PersonnelProtectionInput in = personnelInput(form, material);
    in.surface = form.outerSurface(in.surface.h);
    // Only a catalogue material may be snapped to product thicknesses; the user-defined one has
    // none.
    if (!material.userDefined) {
        // Takes a thickness in metres, looks up the pipe or sheet product for it in millimetres
        // and returns that product's upper thickness in metres; nothing when no product covers it.
        // For example 0.03 m looks up 30 mm.
        in.productThickness = [&tables = form.tables, pipe = in.pipe,
                               diameter = in.pipeDiameter](double thickness) -> std::optional<double> {
            const double millimetres = thickness * 1000;
            const ProductRow* row =
                pipe ? tables.findPipeProduct(diameter, millimetres) : tables.findSheetProduct(millimetres);
            if (!row)
                return std::nullopt;
            return row->ThicknessTo / 1000;
        };
    }

    const calculation::Outcome<calculation::PersonnelProtectionFigures> outcome =
        calculation::personnelProtection(in);
    if (!outcome.ok())
        return form.tell(outcome);
    const calculation::PersonnelProtectionFigures& r = outcome.result;

    // The slab recommendation is held back and told after the product lookup, which may add
    // messages of its own through form.ui.
    tellNoticesExcept(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    QString product;
    // Three cases: no insulation needed, no product for the user-defined material, or the product
    // table's entry for the thickness.
    if (!r.needed) {
        product = tx(txtNoInsulationNeeded);
    } else if (material.userDefined) {
        product = noResult();
    } else {
        const double millimetres = r.thickness * 1000;
        product = in.pipe ? form.tables.LookupPipeProduct(in.pipeDiameter, millimetres, form.ui)
                          : form.tables.LookupSheetProduct(millimetres, form.ui);
    }
    tellNoticesOf(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});

    form.setResult(txtMinThickness, "#########0.0", r.thickness * 1000);
    form.setResultText(txtProductSize, product);
    form.setResult(txtSurfaceTemp, "#########0.0", r.surfaceTemp);
    form.setResult(txtHeatLossQ, "#########0.00", r.heatFlow);
    // Shows the h the calculation used, only when it came from the outside dialog.
    form.showSurfaceCoefficient(r.surfaceCoeff);
    form.reportRow = form.rowOfLines();
    return true;
}

// The h of the surface the dialog described, at the surface temperature the kind arrives at with the
// row's inputs; nothing when no material is chosen or the calculation refuses.
template <class Input, class Result>
std::optional<double> dialogSurfaceCoefficient(Form& form, const OuterSurface& surface,
                                               Input (*inputOf)(const Form&, const calculation::Material&),
                                               calculation::Outcome<Result> (*calculate)(const Input&))
{
    // The same material check as the handlers, so the dialog answers nothing where the calculation
    // would refuse for the material.
    const calculation::Material material = form.material(form.lineOfKind(lkMaterial));
    if (!material.chosen)
        return std::nullopt;
    Input in = inputOf(form, material);
    in.surface = surface;
    // Any refusal, for whatever reason, gives no h; surfaceCoefficient then tells the
    // sensible-values message.
    const calculation::Outcome<Result> outcome = calculate(in);
    if (!outcome.ok())
        return std::nullopt;
    return outcome.result.h;
}

std::optional<double> personnelSurface(Form& form, const OuterSurface& surface)
{
    return dialogSurfaceCoefficient(form, surface, personnelInput,
                                    calculation::personnelProtectionSurfaceCoefficient);
}

// A blank or whitespace-only line is an absent value; any other text must parse, or value throws
// LineValueError.
std::optional<double> optionalValue(const Form& form, double CV::*field)
{
    const int line = form.lineOf(field);
    if (form.texts[static_cast<std::size_t>(line)].trimmed().isEmpty())
        return std::nullopt;
    return form.value(line);
}

calculation::EconomicThicknessInput economicInput(const Form& form, const calculation::Material& material)
{
    calculation::EconomicThicknessInput in;
    in.pipe = form.pipe();
    in.material = material;
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    if (in.pipe)
        in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000;
    in.surfaceCoeff = form.value(form.lineOfKind(lkSurfaceCoeff));
    in.heatingEfficiency = form.value(&CV::HeatingEfficiency);
    in.operatingHours = form.value(&CV::OperatingHoursYear);
    in.energyPrice = form.value(&CV::EnergyPrice);
    in.interestRate = form.value(&CV::InterestRate);
    in.serviceLife = form.value(&CV::ServiceLife);
    in.priceEscalation = form.value(&CV::PriceEscalation);
    in.maintenance = form.value(&CV::Maintenance);
    in.costFixed = form.value(&CV::CostFixed);
    in.costPerVolume = form.value(&CV::CostPerVolume);
    in.costJacket = form.value(&CV::CostJacket);
    in.thicknessFrom = form.value(&CV::ThicknessFrom) / 1000;
    in.thicknessTo = form.value(&CV::ThicknessTo) / 1000;
    // The thickness list line holds several numbers separated by semicolons. Each trimmed item is
    // converted from the line's unit and divided by 1000; empty items are skipped, so "20; 30;;
    // 40" gives three thicknesses.
    const int listLine = form.layout.lineOfText(&CV::Thicknesses);
    const FreshLine& list = form.fresh.inputs.at(static_cast<std::size_t>(listLine));
    for (const QString& part : form.texts[static_cast<std::size_t>(listLine)].split(u';')) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        try {
            in.thicknesses.push_back(fromShown(list.quantity, parseNumber(item), form.units) / 1000);
        } catch (const ConversionError& e) {
            // The failing item, not the whole list, is named in the error.
            throw LineValueError(list.name, item, e.message());
        }
    }
    // Both may be blank; the calculation then receives no value for them.
    in.surfaceTempLimit = optionalValue(form, &CV::SurfaceTempLimit);
    in.relativeHumidity = optionalValue(form, &CV::RelHumidity);
    return in;
}

TextId governingText(calculation::GoverningNeed need)
{
    // Economy, and any value the switch does not name, fall through to the economic text.
    switch (need) {
    case calculation::GoverningNeed::PersonnelProtection:
        return txtGovPersonnel;
    case calculation::GoverningNeed::Condensation:
        return txtGovCondensation;
    case calculation::GoverningNeed::Economy:
        break;
    }
    return txtGovEconomic;
}

bool economicThickness(Form& form)
{
    using calculation::NoticeCode;
    const calculation::Material material = form.material(form.lineOfKind(lkMaterial));
    if (!material.chosen) {
        calculation::EconomicThicknessInput none;
        none.material = material;
        return form.tell(calculation::economicThickness(none));
    }
    calculation::EconomicThicknessInput in = economicInput(form, material);
    // The typed h is the fallback; after an outside dialog the dialog's surface is used instead.
    in.surface = form.outerSurface(in.surfaceCoeff);

    const calculation::Outcome<calculation::EconomicThicknessFigures> outcome =
        calculation::economicThickness(in);
    if (!outcome.ok())
        return form.tell(outcome);
    const calculation::EconomicThicknessFigures& r = outcome.result;

    // The range-extension notice is held back and told after the product lookup's own messages.
    tellNoticesExcept(form.messages(), outcome.notices, {NoticeCode::ExtendRange});
    QString product = noResult();
    // A product is looked up only for a catalogue material with a positive recommended thickness;
    // otherwise the line shows the no-result text.
    if (!material.userDefined && r.recommendedThickness > 0.0) {
        const double millimetres = r.recommendedThickness * 1000;
        product = in.pipe ? form.tables.LookupPipeProduct(in.pipeDiameter, millimetres, form.ui)
                          : form.tables.LookupSheetProduct(millimetres, form.ui);
    }
    tellNoticesOf(form.messages(), outcome.notices, {NoticeCode::ExtendRange});

    const auto years = [](double value) { return formatNumber("#########0.00", value); };
    form.setResult(txtEconomicThickness, "#########0.0", r.thickness * 1000);
    form.setResult(txtAnnualCost, "#########0.00", r.annualCost);
    form.setResult(txtHeatLossQ, "#########0.00", r.heatFlow);
    // As in heatLoss, equal temperatures report a reduction of exactly "0".
    if (in.ambientTemp == in.mediumTemp)
        form.setResultText(txtHeatLossReduction, QStringLiteral("0"));
    else
        form.setResult(txtHeatLossReduction, "#########0.00", r.reduction);
    form.co2Visible = r.keepsHeatIn;
    form.setResult(txtSurfaceTemp, "#########0.0", r.surfaceTemp);
    // When the insulation never pays back both payback lines show no result; otherwise a
    // discounted payback that is absent reads as the never-pays-back text.
    if (!r.paysBack) {
        form.setResultText(txtPayback, noResult());
        form.setResultText(txtPaybackDiscounted, noResult());
    } else {
        form.setResultText(txtPayback, years(r.simplePayback));
        form.setResultText(txtPaybackDiscounted,
                           r.discountedPayback ? years(*r.discountedPayback) : tx(txtNeverPaysBack));
    }
    form.setResult(txtRecommendedThickness, "#########0.0", r.recommendedThickness * 1000);
    // The governing need is shown as its text, picked by governingText.
    form.setResultText(txtGoverning, tx(governingText(r.governing)));
    form.setResultText(txtProductSize, product);
    form.showSurfaceCoefficient(r.surfaceCoeff);

    form.reportRow = form.rowOfLines();
    form.appendCo2Cells(form.reportRow);
    return true;
}

std::optional<double> economicSurface(Form& form, const OuterSurface& surface)
{
    return dialogSurfaceCoefficient(form, surface, economicInput, calculation::economicSurfaceCoefficient);
}

// The CurrentValues fields of one layer: which material it has and how thick it is.
struct LayerFields
{
    std::int32_t CV::*material;
    double CV::*thickness;
};
// One entry per layer, in order from the inside; multiLayerInput and the refusal message index it
// by layer.
constexpr std::array<LayerFields, MaxLayers> Layers = {{{&CV::MaterialIndex, &CV::InsulationThickness},
                                                        {&CV::Material2Index, &CV::InsulationThickness2},
                                                        {&CV::Material3Index, &CV::InsulationThickness3}}};

// With dialogSurface given the candidate surface is used, which multiLayerSurface needs; the
// handler passes nothing and gets outerSurface of the typed h.
calculation::MultiLayerInsulationInput multiLayerInput(const Form& form,
                                                       const std::optional<OuterSurface>& dialogSurface)
{
    calculation::MultiLayerInsulationInput in;
    in.pipe = form.pipe();
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    if (in.pipe)
        in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000;
    // Every layer's thickness is read; only the last may be left out, by a thickness of 0, which
    // ends the loop before its material is read.
    for (int layer = 0; layer < MaxLayers; ++layer) {
        const auto j = static_cast<std::size_t>(layer);
        calculation::InsulationLayerInput& insulation = in.layers[j];
        insulation.thickness = form.value(Layers[j].thickness) / 1000;
        if (layer == MaxLayers - 1 && insulation.thickness == 0.0)
            break;
        insulation.material = form.material(form.materialLineOf(Layers[j].material));
        // A layer without a material returns the input as far as filled, without h or length, so
        // the calculation sees the unchosen material and refuses.
        if (!insulation.material.chosen)
            return in;
    }
    const double h = form.value(form.lineOfKind(lkSurfaceCoeff));
    in.lengthOrArea = form.value(in.pipe ? &CV::PipeLength : &CV::SurfaceArea);
    in.costPerKwh = form.value(&CV::CostPerKw);
    // The h line is still parsed before this choice, so a text that is no number fails the row
    // even with a dialog surface.
    in.surface = dialogSurface ? *dialogSurface : form.outerSurface(h);
    return in;
}

QString marginsText(const calculation::MultiLayerInsulationResult& result, UnitChoice units)
{
    // The format's temperature difference is put in the chosen units; each layer then gives its
    // number, counted from 1, and its margin at one decimal. Two layers give two entries joined by
    // "; ".
    const QString format = formatInUnits(tx(txtLayerMarginFmt), {txtUnitKelvin}, units);
    QStringList margins;
    for (int layer = 0; layer < result.layerCount; ++layer) {
        const double margin = result.layers[static_cast<std::size_t>(layer)].margin;
        margins.append(format.arg(QString::number(layer + 1),
                                  shownNumber(Quantity::TemperatureDifference, margin, units, "#0.0")));
    }
    return margins.join(QStringLiteral("; "));
}

bool multiLayer(Form& form)
{
    const calculation::MultiLayerInsulationInput in = multiLayerInput(form, std::nullopt);
    const calculation::Outcome<calculation::MultiLayerInsulationResult> outcome =
        calculation::multiLayerInsulation(in);
    if (!outcome.ok()) {
        // A layer too hot or too cold for its material is told with the material's name and the
        // layer's limits; other refusals go through the usual telling.
        const calculation::Refusal& refusal = *outcome.refusal;
        if (refusal.code != calculation::RefusalCode::LayerTooHot &&
            refusal.code != calculation::RefusalCode::LayerTooCold)
            return form.tell(outcome);
        // The refusal's layer indexes Layers to find the material line, whose shown name goes into
        // the message.
        const int line = form.materialLineOf(Layers.at(static_cast<std::size_t>(refusal.layer)).material);
        form.ui.plain(layerLimitMessage(refusal, outcome.notices, form.materialText(line), form.units));
        return false;
    }
    const calculation::MultiLayerInsulationResult& r = outcome.result;

    form.setResult(txtHeatLossQ, "#########0.000", r.heatLoss);
    form.setResult(txtCostPerHour, "#########0.000", r.costPerHour);
    form.setResult(txtSurfaceTemp, "#########0.00", r.surfaceTemp);
    form.setResult(txtInterfaceTemp1, "#########0.00", r.layers[0].outerTemp);
    // The second interface temperature exists only when every layer is in use; with fewer it shows
    // no result.
    if (r.layerCount == MaxLayers)
        form.setResult(txtInterfaceTemp2, "#########0.00", r.layers[1].outerTemp);
    else
        form.setResultText(txtInterfaceTemp2, noResult());
    // The layer check line lists each layer's margin, built by marginsText.
    form.setResultText(txtLayerCheck, marginsText(r, form.units));
    form.showSurfaceCoefficient(r.surfaceCoeff);
    form.reportRow = form.rowOfLines();
    return true;
}

std::optional<double> multiLayerSurface(Form& form, const OuterSurface& surface)
{
    const auto outcome = calculation::multiLayerOuterSurface(multiLayerInput(form, surface));
    if (!outcome.ok())
        return std::nullopt;
    return outcome.result.h;
}

// Reads only the material before a possible refusal, like heatLoss; the thickness line is in
// millimetres.
bool surfaceTemperature(Form& form)
{
    using calculation::NoticeCode;
    const bool pipe = form.pipe();
    calculation::SurfaceTemperatureInput in;
    in.pipe = pipe;
    in.material = form.material(form.lineOfKind(lkMaterial));
    // Nothing is read before a material is chosen.
    if (!in.material.chosen)
        return form.tell(calculation::surfaceTemperature(in));
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    if (pipe)
        in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000;
    in.thickness = form.value(&CV::InsulationThickness) / 1000;
    in.surfaceCoeff = form.value(form.lineOfKind(lkSurfaceCoeff));
    in.surfaceCoeffFromDialog = form.fromDialog;
    in.steelEmissivity = form.config.SteelEmissivity;
    in.reportSurfaceTemp = form.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = form.values.SurfaceCoeff;

    const calculation::Outcome<calculation::SurfaceTemperatureResult> outcome =
        calculation::surfaceTemperature(in);
    if (!outcome.ok())
        return form.tell(outcome);
    const calculation::SurfaceTemperatureResult& r = outcome.result;

    tellNoticesExcept(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    // When the calculation picked h itself it is shown in the h line; for a sheet whose surface it
    // accepted, the sheet width is also reset to 1.0.
    if (r.surfaceCoeffAutomatic) {
        if (!pipe && r.surfaceAccepted)
            form.values.SheetWidth = 1.0;
        form.showBareSurfaceCoefficient(r.surfaceCoeff);
    }
    form.setResult(txtMeanConductivity, "#########0.0000", r.conductivity);
    form.setResult(txtSurfaceTemp, "#########0.00", r.surfaceTemp);
    // A bare surface has no mean conductivity, so the line is replaced after being written.
    if (r.bare)
        form.setResultText(txtMeanConductivity, noResult());
    tellNoticesOf(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    form.reportRow = form.rowOfLines();
    return true;
}

bool temperatureDrop(Form& form)
{
    using calculation::NoticeCode;
    const int materialLine = form.lineOfKind(lkMaterial);
    const int hLine = form.lineOfKind(lkSurfaceCoeff);
    calculation::TemperatureDropInput in;
    in.material = form.material(materialLine);
    // A flow line without a choice (-1) gives no flow unit, which the calculation refuses.
    if (form.flowUnit < 0)
        in.flowUnit = std::nullopt;
    else
        in.flowUnit = static_cast<FlowUnit>(form.flowUnit);
    // Nothing is read before a material and a flow unit are chosen.
    if (!in.material.chosen || !in.flowUnit)
        return form.tell(calculation::temperatureDrop(in));
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    in.density = form.value(&CV::MediumDensity);
    in.heatCapacity = form.value(&CV::HeatCapacity);
    in.flow = form.value(&CV::Flow);
    in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000.0;
    in.thickness = form.value(&CV::InsulationThickness) / 1000.0;
    in.length = form.value(&CV::PipeLength);
    in.surfaceCoeff = form.value(hLine);
    in.surfaceCoeffFromDialog = form.fromDialog;
    in.steelEmissivity = form.config.SteelEmissivity;
    in.reportSurfaceTemp = form.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = form.values.SurfaceCoeff;

    const calculation::Outcome<calculation::TemperatureDropResult> outcome = calculation::temperatureDrop(in);
    if (!outcome.ok())
        return form.tell(outcome);
    const calculation::TemperatureDropResult& r = outcome.result;

    tellNoticesExcept(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    if (r.surfaceCoeffAutomatic)
        form.showBareSurfaceCoefficient(r.surfaceCoeff);
    form.setResult(txtMeanConductivity, "#########0.0000", r.conductivity);
    form.setResult(txtTempChange, "#########0.00", r.temperatureChange);
    form.setResult(txtHeatLossQ, "#########0.000", r.heatFlow);
    if (r.bare)
        form.setResultText(txtMeanConductivity, noResult());
    tellNoticesOf(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});

    // The flow's cell names the flow's unit, which its line chooses from a list.
    form.reportRow = calc::reportRow({
        form.text(&CV::AmbientTemp),
        form.text(&CV::MediumTemp),
        form.text(&CV::MediumDensity),
        form.text(&CV::HeatCapacity),
        form.text(&CV::Flow) + u'[' + form.flowUnitText + u']',
        form.text(&CV::PipeDiameter),
        form.text(&CV::InsulationThickness),
        form.text(&CV::PipeLength),
        form.materialCell(materialLine),
        form.texts[static_cast<std::size_t>(hLine)],
        form.result(txtMeanConductivity),
        form.result(txtTempChange),
        form.result(txtHeatLossQ),
    });
    return true;
}

// The inputs as the lines hold them, in the order the window reads them; the thickness only when it is
// asked for (see the freezing handler).
calculation::FreezingInput freezingInput(const Form& form, const calculation::Material& material,
                                         bool withThickness)
{
    // Reads the lines in the window's order, so the first line that is no number is the one the
    // window would name.
    calculation::FreezingInput in;
    in.material = material;
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    in.density = form.value(&CV::MediumDensity);
    in.heatCapacity = form.value(&CV::HeatCapacity);
    in.freezingTemp = form.value(&CV::FreezingTemp);
    // The latent heat line is scaled by 1000 and the ice line by 0.01, so 30 on the ice line gives
    // an iceShare of 0.3.
    in.latentHeat = form.value(&CV::LatentHeat) * 1000.0;
    in.iceShare = form.value(&CV::MaxIce) * 0.01;
    in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000.0;
    // The thickness is left out for the table, which supplies its own thicknesses.
    if (withThickness)
        in.thickness = form.value(&CV::InsulationThickness) / 1000.0;
    in.surfaceCoeff = form.value(form.lineOfKind(lkSurfaceCoeff));
    in.surfaceCoeffFromDialog = form.fromDialog;
    in.steelEmissivity = form.config.SteelEmissivity;
    in.reportSurfaceTemp = form.config.ShowSurfaceTemp;
    in.heldSurfaceCoeff = form.values.SurfaceCoeff;
    return in;
}

// The freezing table's rows in US units: nominal thicknesses from 1/2 in to 3 in; in metric units the
// standard thicknesses (there is no 9 mm row). As the calculation window lists them.
constexpr std::array<double, 6> FreezeTableInches = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
// Indexed in step with the computed hours when the table is written, so each row prints its own
// thickness.
constexpr std::array<int, 7> FreezeTableMillimetres = {6, 13, 19, 25, 32, 40, 50};

// Freezes is left out: its line shows the hours, written by the caller.
void showFreezingState(Form& form, calculation::FreezingState state)
{
    if (state == calculation::FreezingState::Never)
        form.setResultText(txtCriticalFreezeTime, tx(txtNever));
    else if (state == calculation::FreezingState::Frozen)
        form.setResultText(txtCriticalFreezeTime, tx(txtFrozenMedium));
}

// The times for the standard thicknesses, after a calculation in which the medium freezes (see
// CalculationWindow::followUp and freezeTimesForThicknesses).
void freezingTable(Form& form)
{
    // Thicknesses in metres: 1.5 in gives 0.0381 and 13 mm gives 0.013.
    const bool us = form.units.isUs();
    std::vector<double> thicknesses;
    if (us) {
        for (const double inches : FreezeTableInches)
            thicknesses.push_back(inches * 0.0254);
    } else {
        for (const int millimetres : FreezeTableMillimetres)
            thicknesses.push_back(millimetres / 1000.0);
    }
    const calculation::FreezingInput in =
        freezingInput(form, form.material(form.lineOfKind(lkMaterial)), false);
    const calculation::Outcome<calculation::FreezingTable> outcome =
        calculation::freezingTable(in, thicknesses);
    std::vector<double> hours;
    if (!outcome.ok()) {
        // A refused table tells the refusal once for each thickness, and every time is written as
        // 0.
        for (std::size_t i = 0; i < thicknesses.size(); ++i)
            tellRefusal(form.messages(), *outcome.refusal);
        hours.assign(thicknesses.size(), 0.0);
    } else {
        if (!thicknesses.empty())
            showFreezingState(form, outcome.result.state);
        hours = outcome.result.hours;
    }
    QStringList table;
    // Rows read like "1.5 in : 3.25" or "13 mm : 3.25", joined by "; ".
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const QString time = formatNumber("###0.00", hours[i]);
        if (us)
            table.append(formatNumber("0.0", FreezeTableInches[i]) + QStringLiteral(" in : ") + time);
        else
            table.append(QString::number(FreezeTableMillimetres[i]) + QStringLiteral(" mm : ") + time);
    }
    form.alternativesText = table.join(QLatin1StringView("; "));
}

bool freezing(Form& form)
{
    using calculation::FreezingState;
    using calculation::NoticeCode;
    // The time line is emptied before the calculation.
    form.setResultText(txtCriticalFreezeTime, QString());
    const int materialLine = form.lineOfKind(lkMaterial);
    const calculation::Material material = form.material(materialLine);
    if (!material.chosen) {
        calculation::FreezingInput none;
        none.material = material;
        return form.tell(calculation::freezing(none));
    }
    const calculation::FreezingInput in = freezingInput(form, material, true);

    const calculation::Outcome<calculation::FreezingResult> outcome = calculation::freezing(in);
    if (!outcome.ok())
        return form.tell(outcome);
    const calculation::FreezingResult& r = outcome.result;

    tellNoticesExcept(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    if (r.surfaceCoeffAutomatic)
        form.showBareSurfaceCoefficient(r.surfaceCoeff);
    // Only a medium that freezes gets hours; never-freezing and frozen media show their texts.
    if (r.state == FreezingState::Freezes)
        form.setResult(txtCriticalFreezeTime, "#0.00", r.hours);
    else
        showFreezingState(form, r.state);
    tellNoticesOf(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});

    // The freezing point's cell names its unit.
    const FreshLine& freezingLine =
        form.fresh.inputs[static_cast<std::size_t>(form.lineOf(&CV::FreezingTemp))];
    form.reportRow = calc::reportRow({
        form.text(&CV::AmbientTemp),
        form.text(&CV::MediumTemp),
        form.text(&CV::MediumDensity),
        form.text(&CV::HeatCapacity),
        form.text(&CV::FreezingTemp) + u'[' + freezingLine.unit + u']',
        form.text(&CV::LatentHeat),
        form.text(&CV::MaxIce),
        form.text(&CV::PipeDiameter),
        form.text(&CV::InsulationThickness),
        form.materialCell(materialLine),
        form.textOfKind(lkSurfaceCoeff),
        form.result(txtCriticalFreezeTime),
    });

    // Times for the standard thicknesses only when the medium does freeze.
    const QString& time = form.result(txtCriticalFreezeTime);
    // The table needs a time of the Freezes case; an empty text, never or frozen set an empty
    // table instead, which collectOutcome reports as empty.
    if (!time.isEmpty() && time != tx(txtNever) && time != tx(txtFrozenMedium))
        freezingTable(form);
    else
        form.alternativesText = QString();
    return true;
}

// The inputs in the order the window reads them; nothing is read before a material is chosen.
calculation::CondensationInput condensationInput(const Form& form)
{
    // Returns as soon as the material is missing, with no value read, so the calculation refuses
    // for the material alone.
    calculation::CondensationInput in;
    in.pipe = form.pipe();
    in.material = form.material(form.lineOfKind(lkMaterial));
    if (!in.material.chosen)
        return in;
    in.ambientTemp = form.value(&CV::AmbientTemp);
    in.mediumTemp = form.value(&CV::MediumTemp);
    if (in.pipe)
        in.pipeDiameter = form.value(&CV::PipeDiameter) / 1000;
    in.surfaceCoeff = form.value(form.lineOfKind(lkSurfaceCoeff));
    in.relativeHumidity = form.value(&CV::RelHumidity);
    // The product sizes go in only for a catalogue material; the user-defined one gets no product.
    if (!in.material.userDefined)
        in.products = in.pipe ? form.fresh.pipeProducts : form.fresh.sheetProducts;
    return in;
}

// Tells the outcome and writes the results, all but the report row; false when it was refused (see the
// condensation handlers).
bool condensationResults(Form& form, const calculation::CondensationInput& in,
                         const calculation::Outcome<calculation::CondensationResult>& outcome)
{
    using calculation::NoticeCode;
    const calculation::CondensationResult& r = outcome.result;
    // These notices are held back and told at the point where their line is written, after the dew
    // point and minimum thickness.
    const std::initializer_list<NoticeCode> placed = {NoticeCode::RecommendSlabs,
                                                      NoticeCode::PipeProductTableMissing,
                                                      NoticeCode::SheetProductTableMissing};
    tellNoticesExcept(form.messages(), outcome.notices, placed);
    // The dew point is written when found, even if the calculation then refuses.
    if (r.dewPointFound)
        form.setResult(txtDewPoint, "#########0.00", r.dewPoint);
    if (!outcome.ok()) {
        tellRefusal(form.messages(), *outcome.refusal);
        return false;
    }
    // Without a condensation risk both lines show a dash, spaced for a pipe and unspaced for a
    // sheet, and the held-back notices are not told.
    if (!r.risk) {
        const QString none = in.pipe ? QStringLiteral("- / -") : QStringLiteral("-/-");
        form.setResultText(txtMinThickness, none);
        form.setResultText(txtProductSize, none);
        return true;
    }
    tellNoticesOf(form.messages(), outcome.notices, {NoticeCode::RecommendSlabs});
    form.setResult(txtMinThickness, in.pipe ? "#########0.000" : "#########0.00", r.thickness * 1000);
    tellNoticesOf(form.messages(), outcome.notices,
                  {NoticeCode::PipeProductTableMissing, NoticeCode::SheetProductTableMissing});
    const ProductTables& tables = form.tables;
    // The product is named from the product table the kind uses; the user-defined material shows
    // no result.
    form.setResultText(txtProductSize, in.material.userDefined
                                           ? noResult()
                                           : productText(in.pipe ? tables.PipeProductTable.get()
                                                                 : tables.SheetProductTable.get(),
                                                         r.product));
    // The found thickness, in metres, is kept in the values as the window keeps it.
    form.values.InsulationThickness = r.thickness;
    return true;
}

bool condensation(Form& form)
{
    const calculation::CondensationInput in = condensationInput(form);
    const calculation::Outcome<calculation::CondensationResult> outcome = calculation::condensation(in);
    if (!condensationResults(form, in, outcome))
        return false;
    const int materialLine = form.lineOfKind(lkMaterial);
    if (in.pipe) {
        // The user-defined conductivity is noted as typed, whatever units the window shows.
        const QString note =
            in.material.userDefined ? formatNumber("#0.0000", form.values.UserConductivity) : QString();
        form.reportRow = calc::reportRow(
            {form.text(&CV::AmbientTemp), form.text(&CV::MediumTemp), form.text(&CV::PipeDiameter),
             form.materialText(materialLine) + u' ' + note, form.textOfKind(lkSurfaceCoeff),
             form.text(&CV::RelHumidity), form.result(txtDewPoint), form.result(txtMinThickness),
             form.result(txtProductSize)},
            false);
        return true;
    }
    // Without the risk there is nothing to report.
    if (!outcome.result.risk)
        return true;
    form.reportRow = calc::reportRow({form.text(&CV::AmbientTemp), form.text(&CV::MediumTemp),
                                      form.materialText(materialLine) + u' ', form.textOfKind(lkSurfaceCoeff),
                                      form.text(&CV::RelHumidity), form.result(txtDewPoint),
                                      form.result(txtMinThickness), form.result(txtProductSize)});
    return true;
}

} // namespace

// A kind the command line calculates directly: its calculation, and for the advanced kinds the h at the
// surface they arrive at, which the surface coefficient dialog shows.
struct DirectCalculation::Kind
{
    // The kind this entry serves; adapterOf looks it up by this.
    CalcType kind;
    bool (*calculate)(Form&);
    // Null for the kinds whose h dialog computes h directly; set, it makes surfaceCoefficient take
    // the advanced branch.
    std::optional<double> (*advancedSurface)(Form&, const OuterSurface&);
};

namespace {

// Each kind of the table appears once; pipe and sheet variants share a handler that asks
// Form::pipe() which it is.
constexpr std::array<DirectCalculation::Kind, CalcTypeCount> Kinds = {{
    {ctCondensationPipe, condensation, nullptr},
    {ctCondensationSheet, condensation, nullptr},
    {ctSurfaceTempPipe, surfaceTemperature, nullptr},
    {ctSurfaceTempSheet, surfaceTemperature, nullptr},
    {ctTempDropPipe, temperatureDrop, nullptr},
    {ctFreezePipe, freezing, nullptr},
    {ctHeatLossPipe, heatLoss, nullptr},
    {ctHeatLossSheet, heatLoss, nullptr},
    {ctPersonnelProtectionPipe, personnelProtection, personnelSurface},
    {ctPersonnelProtectionSheet, personnelProtection, personnelSurface},
    {ctEconomicThicknessPipe, economicThickness, economicSurface},
    {ctEconomicThicknessSheet, economicThickness, economicSurface},
    {ctMultiLayerPipe, multiLayer, multiLayerSurface},
    {ctMultiLayerSheet, multiLayer, multiLayerSurface},
}};

// Linear search of Kinds; null for a kind the table lacks, which the constructor turns into an
// Error.
const DirectCalculation::Kind* adapterOf(CalcType kind)
{
    for (const DirectCalculation::Kind& adapter : Kinds) {
        if (adapter.kind == kind)
            return &adapter;
    }
    return nullptr;
}

std::unique_ptr<DirectCalculation::Fresh>
freshWindow(const Configuration& config, const ProductTables& tables, CalcType kind, UnitChoice units)
{
    // Built once per DirectCalculation and shared read-only by its runs.
    auto fresh = std::make_unique<DirectCalculation::Fresh>();
    // The one window shown to learn what a fresh window holds; what it might show is not kept.
    rowsteps::RowMessages ui;
    Session session(config, tables, ui);
    // The window's actions are attached before it opens, so showing it runs the same setup as in
    // the program.
    attachWindowActions(session);
    session.setUnits(units);
    CalculationWindow form(session, kind);
    // Shown before its lines are read, so they hold the texts the window displays after opening.
    form.show();
    const KindLayout& layout = form.layout();
    fresh->units = units;
    fresh->caption = form.caption();
    for (int i = 0; i < form.inputLines.count(); ++i) {
        const ParameterLine& line = form.inputLines[i];
        FreshLine spec;
        spec.kind = line.kind();
        spec.keys = line.fieldKeys();
        // A material line's text is its box's text, the request to choose one; other lines keep
        // the edit's text.
        spec.text = line.hasMaterialBox() ? line.materialText() : line.editText();
        spec.name = calc::lineName(line);
        spec.label = line.labelText();
        spec.unit = line.unitText();
        spec.quantity = line.quantity();
        // The flow line's choice and text are kept apart from the line, since a row can change
        // them.
        if (spec.kind == lkFlowRate) {
            fresh->flowUnit = line.flowRateIndex();
            fresh->flowUnitText = line.flowRateText();
        }
        // The layout's input at the same index gives the material field, so window lines and
        // layout inputs are read in step.
        spec.materialIndex = layout.inputs.at(static_cast<std::size_t>(i)).materialIndex;
        fresh->inputs.push_back(std::move(spec));
    }
    for (const auto& line : form.resultLines) {
        FreshLine spec;
        spec.kind = line->kind();
        spec.name = calc::lineName(*line);
        spec.label = line->labelText();
        spec.unit = line->unitText();
        spec.quantity = line->quantity();
        fresh->results.push_back(std::move(spec));
    }
    // A copy of the session's values after opening, so runs start from the window's defaults.
    fresh->values = session.values;
    fresh->pipeProducts = productSizesOf(tables.PipeProductTable.get());
    fresh->sheetProducts = productSizesOf(tables.SheetProductTable.get());
    // The texts of the CO2 dialog's four fields, in the order typeCo2Fields types them.
    fresh->co2 = {session.co2.heatingDaysEdit.text(), session.co2.operatingHoursEdit.text(),
                  session.co2.oilPriceEdit.text(), session.co2.efficiencyEdit.text()};
    // The product sizes the heat-loss kinds offer after a calculation, in millimetres or nominal inches.
    fresh->alternatives = units.isUs() ? QStringLiteral("0.5; 1; 1.5; 2; 2.5; 3; 3.5; 4; 4.5; 5")
                                       : QStringLiteral("6; 9; 13; 19; 25; 32; 40; 50");
    return fresh;
}

} // namespace

namespace {

// One run: the user's steps in the order CalcRunner gives, on the lines and values of form.
class Run
{
public:
    // Keeps references only; the Form, slots and messages must outlive the Run, as they do inside
    // DirectCalculation::run.
    Run(Form& form, const DirectCalculation::Kind& adapter, const std::vector<rowsteps::Slot>& columnSlots,
        rowsteps::RowMessages& ui)
        : m_form(form), m_adapter(adapter), m_slots(columnSlots), m_ui(ui)
    {
    }

    CalcOutcome play(const QStringList& cells, bool describe)
    {
        // The row's cells are assigned to their columns by the slots before anything is checked.
        m_cells.take(m_slots, cells);
        m_choices = rowsteps::checkChoices(m_cells, m_form.config, m_ui);
        // Values are entered only when the choices had no problem; pressButtons then returns
        // Error, and collectOutcome still gathers the messages.
        if (m_ui.problems.isEmpty())
            enterValues();
        CalcOutcome outcome;
        outcome.status = pressButtons();
        collectOutcome(outcome, describe);
        return outcome;
    }

private:
    // The medium first, so that its presets fill the lines below it; then the value columns, typed into
    // their lines in the order of the lines; then the flow unit.
    void enterValues()
    {
        // The medium is chosen before the typed columns so that a typed value overrides its
        // preset.
        if (m_choices.medium >= 0)
            chooseMedium(m_choices.medium);
        // Lines in window order, then for each line every slot that targets it, so the column
        // order of the row does not matter.
        for (std::size_t index = 0; index < m_form.texts.size(); ++index) {
            for (const rowsteps::Slot& slot : m_slots) {
                const QString* text = m_cells.text(slot.column);
                if (slot.line != static_cast<int>(index) || !text)
                    continue;
                // A cell with a character the line's edit would refuse is a problem for its
                // column; the line keeps its previous text.
                std::optional<QString> typed = typedText(m_form.fresh.inputs[index].keys, *text);
                if (typed)
                    m_form.texts[index] = std::move(*typed);
                else
                    m_ui.problem(slot.column, quoted(*text) + keysMessage());
            }
        }
        // A flow unit is applied only when the kind has a flow line.
        if (m_choices.flowUnit >= 0 && m_form.layout.flowRateLine() >= 0) {
            m_form.flowUnit = m_choices.flowUnit;
            m_form.flowUnitText = flowUnits().at(m_choices.flowUnit);
        }
    }

    // The medium's density goes into its line, and its presets into the lines of the kind that are
    // what they are expected to be (see CalculationWindow::MediumChanged).
    void chooseMedium(int index)
    {
        Form& form = m_form;
        const int mediumLine = form.layout.mediumLine();
        // A kind without a medium line ignores the medium.
        if (mediumLine < 0)
            return;
        try {
            if (index < 0 || index >= form.config.Media.size())
                throw listIndexOutOfBounds(index);
            const MediumRecord& medium = form.config.Media.at(index);
            form.setInput(mediumLine, "#0.00", medium.Density);
            const auto fill = [&](double CV::*field, TextId label, double value) {
                const int line = form.lineOf(field);
                const FreshLine& spec = form.fresh.inputs[static_cast<std::size_t>(line)];
                // A preset fills a line only while the line still carries the expected label,
                // matching the window's check for lines that are what they are expected to be.
                if (spec.kind != lkMaterial && spec.label == tx(label))
                    form.setInput(line, "#0.00", value);
            };
            if (form.kind == ctTempDropPipe) {
                fill(&CV::HeatCapacity, txtHeatCapacity, medium.SpecificHeat);
            } else if (form.kind == ctFreezePipe) {
                fill(&CV::HeatCapacity, txtHeatCapacity, medium.SpecificHeat);
                fill(&CV::FreezingTemp, txtFreezingTemp, medium.FreezingPoint);
                fill(&CV::LatentHeat, txtLatentHeat, medium.LatentHeat);
            }
        } catch (const std::exception& e) {
            m_ui.error(tx(txtErrMedium) + failureText(e));
        }
    }

    CalcStatus pressButtons()
    {
        // Problems in the row's cells stop the run before any button is pressed.
        if (!m_ui.problems.isEmpty())
            return CalcStatus::Error;
        // The first message of this step; refusedSince uses it to decide the status from what the
        // step said.
        qsizetype first = m_ui.messages.size();
        const std::vector<int> materialLines = m_form.layout.materialLines();
        // Material choices beyond the kind's material lines are ignored, as are layers the row
        // left unchosen (-1).
        for (std::size_t layer = 0; layer < m_choices.materials.size() && layer < materialLines.size();
             ++layer) {
            const int index = m_choices.materials[layer];
            if (index < 0)
                continue;
            m_form.materials[static_cast<std::size_t>(materialLines[layer])] = index;
            // Choosing the user-defined material opens the conductivity dialog; if it takes no
            // value the run ends refused.
            if (m_form.userDefined(materialLines[layer]) && !enterConductivity())
                return m_ui.refusedSince(first);
        }
        // The CO2 fields are typed for every row, before the h dialog, and problems in them end
        // the run with Error.
        typeCo2Fields();
        if (!m_ui.problems.isEmpty())
            return CalcStatus::Error;
        // The h dialog is played only when the row gives its location column.
        if (m_cells.text(InputColumn::HLocation)) {
            first = m_ui.messages.size();
            const bool refused = !pressHButton();
            if (!m_ui.problems.isEmpty())
                return CalcStatus::Error;
            if (refused)
                return m_ui.refusedSince(first);
        }
        first = m_ui.messages.size();
        // The calculation's own messages are judged from this point, after any from the h dialog.
        m_calculated = calculate();
        return m_calculated ? CalcStatus::Ok : m_ui.refusedSince(first);
    }

    // The conductivity dialog of the user-defined material: UserConductivity typed and confirmed, or
    // closed without it. False when it did not take the value.
    bool enterConductivity()
    {
        const QString* text = m_cells.text(InputColumn::UserConductivity);
        // Without a conductivity column the dialog closes without a value; UserConductivity keeps
        // the session's value and the run goes on.
        if (!text)
            return true;
        double lambda = 0.0;
        try {
            lambda = fromShown(Quantity::Conductivity, parseNumber(*text), m_form.units);
        } catch (const Error& e) {
            m_ui.error(e.message());
            return false;
        }
        // The largest conductivity an insulation material can sensibly have, W/mK.
        constexpr double MaxUserConductivity = 0.065;
        // The accepted range is above 0 up to 0.065 W/mK: 0.04 is taken, 0 and 0.07 are refused
        // with the sensible-values message.
        if (lambda > MaxUserConductivity || lambda <= 0.0) {
            QString message = tx(txtMsgEnterSensibleValuesFmt);
            // The message's "%s" is replaced by the conductivity's name, when the text has one.
            const qsizetype placeholder = message.indexOf(QStringLiteral("%s"));
            if (placeholder >= 0)
                message.replace(placeholder, 2, tx(txtConductivityLambda));
            m_ui.plain(message);
            return false;
        }
        m_form.values.UserConductivity = lambda;
        return true;
    }

    // Typed into the fields of the CO2 dialog, whose key filter lets one decimal separator through.
    void typeCo2Fields()
    {
        const std::array<InputColumn, 4> columns = {InputColumn::HeatingDays, InputColumn::OperatingHours,
                                                    InputColumn::OilPrice, InputColumn::Efficiency};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            NumericEdit& edit = m_form.co2[i];
            // Each field is reset to the fresh dialog's text, so a row without the column uses the
            // default.
            edit.setText(m_form.fresh.co2[i]);
            const QString* text = m_cells.text(columns[i]);
            if (!text)
                continue;
            edit.setText(QString());
            // The cell is typed key by key through the edit's filter; the first refused key ends
            // the field with a problem, the keys before it stay typed.
            for (const QChar key : *text) {
                if (edit.keyPress(key).isNull()) {
                    m_ui.problem(columns[i], quoted(*text) + keysMessage());
                    break;
                }
                edit.typeKey(key);
            }
        }
    }

    // The h button with the dialog played as the row says. False when the dialog did not give an h; a
    // value that could not be entered is noted as a problem.
    bool pressHButton()
    {
        Form& form = m_form;
        bool materialChosen = false;
        // Any material line with a choice counts.
        for (const int index : form.materials) {
            if (index >= 0)
                materialChosen = true;
        }
        if (!materialChosen) {
            // The window says so and opens no dialog; calculate says it again.
            m_ui.plain(tx(txtMsgSelectMaterial));
            // True lets the run go on to calculate, which tells the missing material again.
            return true;
        }
        const bool sheet = !form.pipe();
        // The dialog as it opens.
        bool outsideVisible = true;
        bool claddingVisible = true;
        // A thickness of 0 makes the dialog open as bare steel: steel emissivity and neither the
        // outside location nor cladding offered. Any other number gives 0.93; a thickness that is
        // no number leaves the emissivity and the dialog as they were.
        if (const int thicknessLine = form.layout.thicknessLine(); thicknessLine >= 0) {
            try {
                if (parseNumber(form.texts[static_cast<std::size_t>(thicknessLine)]) == 0.0) {
                    // A bare surface is taken as steel without cladding.
                    outsideVisible = false;
                    claddingVisible = false;
                    form.values.Emissivity = form.config.SteelEmissivity;
                } else {
                    form.values.Emissivity = 0.93;
                }
            } catch (const Error&) {
            }
        }
        QString emissivity = formatNumber("#0.00", form.values.Emissivity);
        // The default wind speed is 1 m/s, shown converted in US units and as "1" in metric.
        QString windSpeed = form.units.isUs()
                                ? formatNumber("#0.0", toShown(Quantity::Speed, 1.0, form.units))
                                : QStringLiteral("1");
        // Only a sheet has a width, shown in the chosen length unit from the stored metres.
        QString sheetWidth =
            sheet ? formatNumber("#0.00", toShown(Quantity::Length, form.values.SheetWidth, form.units))
                  : QString();
        int cladding = -1;
        bool horizontal = true;

        // The location column is present here (pressButtons checked it); only "outside", in any
        // letter case, means outside, anything else inside.
        const bool outside = m_cells.text(InputColumn::HLocation)
                                 ->compare(QLatin1StringView("outside"), Qt::CaseInsensitive) == 0;
        if (outside && !outsideVisible) {
            m_ui.problem(
                InputColumn::HLocation,
                QStringLiteral("outside is not offered for a bare surface (insulation thickness 0)"));
            return false;
        }
        // The orientation is offered inside, around a pipe.
        if (const QString* orientation = m_cells.text(InputColumn::Orientation);
            orientation && !outside && !sheet)
            horizontal = orientation->compare(QLatin1StringView("vertical"), Qt::CaseInsensitive) != 0;
        // A wind speed is taken only outside; inside the default text stays.
        if (const QString* speed = m_cells.text(InputColumn::WindSpeed); speed && outside)
            windSpeed = *speed;
        if (const QString* name = m_cells.text(InputColumn::Cladding)) {
            if (!claddingVisible) {
                m_ui.problem(
                    InputColumn::Cladding,
                    QStringLiteral("no cladding is offered for a bare surface (insulation thickness 0)"));
                return false;
            }
            // The cladding's name is looked up in the shown names and the data names; an index
            // outside the list or a zero emissivity closes the dialog as cancelled.
            cladding = rowsteps::listIndex(form.config.CladdingNames, *name, form.config.CladdingDataNames);
            try {
                if (cladding < 0 || cladding >= form.config.Claddings.count())
                    throw listIndexOutOfBounds(cladding);
                const double claddingEmissivity = form.config.Claddings.at(cladding).SurfaceEmissivity;
                if (claddingEmissivity == 0.0)
                    throw Error(tx(txtErrZeroEpsilon));
                emissivity = formatNumber("#0.00", claddingEmissivity);
                form.values.Emissivity = claddingEmissivity;
            } catch (const std::exception& e) {
                // The dialog closes as cancelled.
                m_ui.error(tx(txtErrCladding) + failureText(e));
                return false;
            }
        }
        if (const QString* typed = m_cells.text(InputColumn::Emissivity)) {
            // Typing the emissivity clears the cladding's choice.
            std::optional<QString> text = typedText(FieldKeys::Number, *typed);
            if (!text) {
                m_ui.problem(InputColumn::Emissivity, quoted(*typed) + keysMessage());
                return false;
            }
            emissivity = std::move(*text);
            cladding = -1;
        }
        if (const QString* width = m_cells.text(InputColumn::SheetWidth); width && sheet)
            sheetWidth = *width;

        // Continue.
        try {
            bool valid = false;
            if (outside) {
                // Outside needs a cladding, an emissivity and a wind speed above 0; inside only an
                // emissivity and a wind speed of at least 0.
                valid = cladding >= 0 && !emissivity.isEmpty() && !windSpeed.isEmpty() &&
                        parseNumber(windSpeed) >= 0;
                if (valid && !(parseNumber(windSpeed) > 0))
                    valid = false;
            } else {
                valid = !emissivity.isEmpty() && !windSpeed.isEmpty() && parseNumber(windSpeed) >= 0;
            }
            if (!valid) {
                m_ui.warning(tx(txtMsgEnterSensibleValues));
                return false;
            }
            // Only inside and for a sheet is the width checked, and it must be above 0.
            if (!outside && sheet && parseNumber(sheetWidth) <= 0) {
                m_ui.plain(tx(txtErrSheetWidth));
                return false;
            }
            // surfaceCoefficient tells its own reason, so a false here adds nothing.
            if (!surfaceCoefficient(outside, horizontal, emissivity, windSpeed, sheetWidth))
                return false;
        } catch (const std::exception& e) {
            m_ui.error(tx(txtErrCalculateH) + failureText(e));
            return false;
        }
        // The h line shows the dialog's h; only an h for the outside stays the dialog's.
        form.setInput(form.lineOfKind(lkSurfaceCoeff), "#0.000", form.values.SurfaceCoeff);
        form.fromDialog = outside;
        return true;
    }

    // One computation of h by the dialog for the installation the lines describe; false after telling
    // why the inputs were refused.
    bool surfaceCoefficient(bool outside, bool horizontal, const QString& emissivity,
                            const QString& windSpeed, const QString& sheetWidth)
    {
        Form& form = m_form;
        const bool sheet = !form.pipe();
        const KindLayout& layout = form.layout;
        // The advanced kinds have their h computed by the kind at the surface it arrives at, not
        // by the dialog's own calculation.
        const bool advanced = m_adapter.advancedSurface != nullptr;
        calculation::SurfaceCoefficientInput input;
        SurfaceDescription& surface = input.surface;
        surface.shape = sheet ? SurfaceDescription::Shape::Sheet : SurfaceDescription::Shape::Pipe;
        surface.location =
            outside ? SurfaceDescription::Location::Outside : SurfaceDescription::Location::Inside;
        surface.horizontal = horizontal;
        // Condensation kinds compute h for condensation, which the first refusal check below
        // considers.
        surface.condensation = form.kind == ctCondensationPipe || form.kind == ctCondensationSheet;
        // The lines are read in this order, and a refusal of condensation comes before the rest is read.
        surface.ambientTemp = form.value(&CV::AmbientTemp);
        surface.mediumTemp = form.value(&CV::MediumTemp);
        // The first check sees only the temperatures, so a condensation refusal comes before the
        // remaining lines are parsed.
        if (calculation::surfaceRefusal(surface)) {
            m_ui.plain(tx(txtMsgEnterSensibleValues));
            return false;
        }
        const double diameter = sheet ? 0.0 : form.value(&CV::PipeDiameter);
        // The condensation kinds seek the thickness; the stored one only seeds the search.
        const double thickness = advanced               ? 0.0
                                 : surface.condensation ? form.values.InsulationThickness
                                                        : form.value(&CV::InsulationThickness);
        if (surface.condensation)
            surface.relativeHumidity = form.value(&CV::RelHumidity);
        // A pipe inside is the one case that tolerates an emissivity that is no number, using the
        // stored emissivity; elsewhere parseNumber's Error reaches pressHButton, which tells it as
        // a failed h.
        if (!sheet && !outside) {
            // Only this variant forgives a half-typed emissivity: it computes with the one stored last.
            try {
                surface.emissivity = parseNumber(emissivity);
            } catch (const Error&) {
                surface.emissivity = form.values.Emissivity;
            }
        } else {
            surface.emissivity = parseNumber(emissivity);
        }
        if (outside)
            surface.windSpeed = fromShown(Quantity::Speed, parseNumber(windSpeed), form.units);
        // Diameter and thickness go from millimetres to metres before the second check, which sees
        // the whole description.
        surface.pipeDiameter = diameter * 0.001;
        surface.thickness = thickness * 0.001;
        if (calculation::surfaceRefusal(surface)) {
            m_ui.plain(tx(txtMsgEnterSensibleValues));
            return false;
        }
        if (sheet) {
            // The width is kept in metres in the values, and the sheet's height is set from it.
            form.values.SheetWidth = fromShown(Quantity::Length, parseNumber(sheetWidth), form.units);
            surface.sheetHeight = form.values.SheetWidth;
        }
        if (advanced) {
            // The dialog's description is handed to the kind, which computes h at its own surface;
            // on success it is kept for outerSurface.
            OuterSurface outer;
            outer.emissivity = surface.emissivity;
            outer.convectionCase = convectionCaseOf(surface);
            outer.windSpeed = surface.windSpeed;
            if (sheet)
                outer.wallHeight = surface.sheetHeight;
            const std::optional<double> h = m_adapter.advancedSurface(form, outer);
            if (!h) {
                m_ui.plain(tx(txtMsgEnterSensibleValues));
                return false;
            }
            form.dialogSurface = outer;
            form.values.SurfaceCoeff = *h;
            return true;
        }
        // The standard dialog uses the conductivity law of the kind's material line and the stored
        // humidity.
        surface.storedHumidity = form.values.RelHumidity;
        input.law = form.conductivityLaw(form.materials[static_cast<std::size_t>(layout.materialLine())]);
        input.reportSurfaceTemp = form.config.ShowSurfaceTemp;
        const calculation::Outcome<calculation::SurfaceCoefficientFigures> outcome =
            calculation::surfaceCoefficientOf(input);
        if (!outcome.ok()) {
            m_ui.plain(tx(txtMsgEnterSensibleValues));
            return false;
        }
        form.values.SurfaceCoeff = outcome.result.h;
        // The dialog's notices are told now, before any message of the calculation.
        form.tellNoticesOf(outcome.notices);
        return true;
    }

    // Calculate: a text that is no number is named by its line, any other failure told as such.
    bool calculate()
    {
        try {
            // The handler's bool says whether the kind calculated; exceptions from its reads or
            // calculation are caught below.
            return m_adapter.calculate(m_form);
        } catch (const LineValueError& e) {
            // A line that holds no number is named with its text.
            m_ui.error(tx(txtErrLineNotANumberFmt).arg(e.lineName(), e.text()));
        } catch (const std::exception& e) {
            // Any other failure is told as a calculation error with its text.
            m_ui.error(tx(txtErrCalculation) + failureText(e));
        }
        return false;
    }

    void collectOutcome(CalcOutcome& outcome, bool describe)
    {
        // The messages are moved into the outcome first, then one result per result line in window
        // order.
        rowsteps::takeMessages(outcome, m_ui);
        const DirectCalculation::Fresh& fresh = m_form.fresh;
        outcome.results.reserve(static_cast<qsizetype>(fresh.results.size()));
        for (std::size_t i = 0; i < fresh.results.size(); ++i) {
            // The alternatives line shows the run's own table when one was set, and only if the
            // run calculated; otherwise the fixed product sizes when heatLoss offered them.
            if (fresh.results[i].kind == lkAlternatives && m_form.alternativesText)
                outcome.results.append(m_calculated ? std::move(*m_form.alternativesText) : QString());
            else if (fresh.results[i].kind == lkAlternatives)
                outcome.results.append(m_form.alternativesShown && m_calculated ? fresh.alternatives
                                                                                : QString());
            else
                outcome.results.append(std::move(m_form.results[i]));
        }
        // A refused or failed run reports no row, whatever a handler wrote before failing.
        if (m_calculated)
            outcome.reportRow = std::move(m_form.reportRow);
        // The caption, labels and units are added only when describe asks for them.
        if (describe) {
            outcome.title = fresh.caption;
            for (const FreshLine& line : fresh.results) {
                outcome.resultLabels.append(line.label);
                outcome.resultUnits.append(line.unit);
            }
        }
    }

    Form& m_form;
    const DirectCalculation::Kind& m_adapter;
    const std::vector<rowsteps::Slot>& m_slots;
    rowsteps::RowMessages& m_ui;
    rowsteps::RowCells m_cells;
    rowsteps::Choices m_choices;
    bool m_calculated = false;
};

} // namespace

DirectCalculation::DirectCalculation(const Configuration& config, const ProductTables& tables, CalcType kind,
                                     UnitChoice units, const std::vector<rowsteps::Slot>& columnSlots)
    : m_config(config), m_tables(tables), m_slots(columnSlots), m_adapter(adapterOf(kind)),
      m_fresh(freshWindow(config, tables, kind, units))
{
    // A kind that Kinds does not list cannot be run.
    if (!m_adapter)
        throw Error(QStringLiteral("No such calculation kind"));
}

DirectCalculation::~DirectCalculation() = default;

CalcOutcome DirectCalculation::run(const QStringList& cells, qint64 line, bool describe) const
{
    // Each run has its own message list carrying the input line's number, and its own Form from
    // the snapshot, so runs do not affect each other.
    rowsteps::RowMessages ui;
    ui.line = line;
    Form form(*m_fresh, m_config, m_tables, m_adapter->kind, ui);
    return Run(form, *m_adapter, m_slots, ui).play(cells, describe);
}

} // namespace tervo
