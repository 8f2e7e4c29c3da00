#include "model/Co2Dialog.h"

#include "config/Configuration.h"
#include "config/TextTable.h"
#include "model/CalculationMessages.h"
#include "model/CurrentValues.h"
#include "model/HelpDocuments.h"
#include "model/KindLayouts.h"
#include "model/LineValues.h"
#include "model/ParameterLine.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/FloatMath.h"
#include "util/NumberText.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tervo {

namespace {

// The CO2 cells at the end of a heat-loss report row.
constexpr int Co2CellCount = 7;

// A field of the dialog: its label, what it measures and how it starts, in metric units. A figure
// counted as the heat loss is takes its unit from Co2Units, and per metre or square metre the finer
// pattern: the figures of a metre of pipe are small.
struct Field
{
    NumericEdit Co2Dialog::*edit;
    TextId label;
    int unit;
    Quantity quantity;
    const char* pattern;
    double initial;
    double errorDefault;
    int Co2Units::*figure = nullptr;
    const char* perMetrePattern = nullptr;
};

// In the order the dialog shows them.
const Field Fields[] = {
    {&Co2Dialog::heatingDaysEdit, txtCo2HeatingDays, txtUnitDays, Quantity::Plain, "#0", 185, 185},
    {&Co2Dialog::operatingHoursEdit, txtCo2OperatingHours, txtUnitHour, Quantity::Plain, "#0.0", 16, 16},
    {&Co2Dialog::oilPriceEdit, txtCo2OilPrice, txtUnitCurrency, Quantity::MoneyPerLitre, "#0.00", 0.9, 0.75},
    {&Co2Dialog::efficiencyEdit, txtCo2Efficiency, txtUnitPercent, Quantity::Plain, "#0.0", 80, 80},
    {&Co2Dialog::insulatedLossEdit, txtCo2LossInsulated, txtUnitWatt, Quantity::HeatFlow, "#0", 0, 0,
     &Co2Units::loss, "#0.0"},
    {&Co2Dialog::bareLossEdit, txtCo2LossBare, txtUnitWatt, Quantity::HeatFlow, "#0", 0, 0, &Co2Units::loss,
     "#0.0"},
    {&Co2Dialog::savingEdit, txtCo2SavingsPercent, txtUnitPercent, Quantity::Plain, "#0.0", 0, 0},
    {&Co2Dialog::oilSavedEdit, txtCo2OilSavings, txtUnitLitre, Quantity::Volume, "#0", 0, 0, &Co2Units::oil,
     "#0.00"},
    {&Co2Dialog::moneySavedEdit, txtCo2CostSavings, txtUnitCurrency, Quantity::Money, "#0.00", 0, 0,
     &Co2Units::money, "#0.00"},
    {&Co2Dialog::co2SavedEdit, txtCo2Reduction, txtUnitKilogram, Quantity::Mass, "#0", 0, 0, &Co2Units::co2,
     "#0.00"},
};

// The unit entry, the quantity and the metric pattern of field for figures counted as counted.
struct FieldUnit
{
    int unit;
    Quantity quantity;
    const char* pattern;
};

FieldUnit unitOf(const Field& field, const Co2Units& counted)
{
    if (!field.figure || counted.*field.figure == field.unit)
        return {field.unit, field.quantity, field.pattern};
    const int unit = counted.*field.figure;
    return {unit, quantityOfUnit(unit), field.perMetrePattern};
}

const Field* fieldOf(NumericEdit Co2Dialog::*edit)
{
    for (const Field& field : Fields) {
        if (field.edit == edit)
            return &field;
    }
    return nullptr;
}

// A number the field converts when the units change; money is the same in any units.
bool scales(Quantity quantity)
{
    return quantity != Quantity::Plain && quantity != Quantity::Money;
}

void setPattern(NumericEdit& edit, const char* pattern)
{
    // The patterns are literals, which live for the whole run.
    edit.format = QByteArray::fromRawData(pattern, static_cast<qsizetype>(std::strlen(pattern)));
}

void setUp(NumericEdit& edit, const char* format, double initial, double errorDefault)
{
    edit.alignment = NumericEdit::Alignment::Centre;
    setPattern(edit, format);
    edit.errorMessage = tx(txtMsgFieldEmpty);
    edit.errorDefault = errorDefault;
    edit.setValue(initial);
}

// The number in edit, or nothing for a text that is not one (the field is left as it is).
std::optional<double> numberIn(const NumericEdit& edit)
{
    try {
        return parseNumber(edit.text());
    } catch (const Error&) {
        return std::nullopt;
    }
}

// row with its last seven tab-terminated cells replaced by cells; a row without seven such cells at
// its end is returned unchanged.
QString withCo2Cells(const QString& row, const QStringList& cells)
{
    if (!row.endsWith(u'\t'))
        return row;
    int tabs = 0;
    qsizetype cut = row.size() - 1;
    // Walk back over the seven cells to the tab that ends the cell before them (or the row's start).
    while (cut > 0) {
        --cut;
        if (row[cut] == u'\t' && ++tabs == Co2CellCount)
            break;
    }
    if (tabs < Co2CellCount - 1)
        return row;
    const qsizetype keep = tabs == Co2CellCount ? cut + 1 : 0;
    QString result = row.left(keep);
    for (const QString& cell : cells)
        result += cell + u'\t';
    return result;
}

} // namespace

Co2Dialog::Co2Dialog(UserInterface& ui, const Configuration& config, const CurrentValues& values)
    : m_ui(ui), m_config(config), m_values(values)
{
    for (const Field& field : Fields)
        setUp(this->*field.edit, field.pattern, field.initial, field.errorDefault);
    printEnabled = false;
}

void Co2Dialog::setUnits(UnitChoice units)
{
    const UnitChoice from = m_units;
    m_units = units;
    // What energy prices are quoted per does not touch the dialog's quantities.
    if (units.system == from.system)
        return;
    for (const Field& field : Fields) {
        const FieldUnit shown = unitOf(field, m_figureUnits);
        if (!scales(shown.quantity))
            continue;
        NumericEdit& edit = this->*field.edit;
        std::optional<double> metric = numberIn(edit);
        if (metric)
            metric = fromShown(shown.quantity, *metric, from);
        if (field.edit == &Co2Dialog::oilPriceEdit && !m_convertedPrice.isEmpty() &&
            edit.text() == m_convertedPrice)
            metric = m_convertedPricePerLitre;
        setPattern(edit, shownPattern(shown.quantity, shown.pattern, units));
        edit.errorDefault = toShown(shown.quantity, field.errorDefault, units);
        if (!metric)
            continue;
        edit.setValue(toShown(shown.quantity, *metric, units));
        if (field.edit == &Co2Dialog::oilPriceEdit) {
            m_convertedPrice = edit.text();
            m_convertedPricePerLitre = *metric;
        }
    }
    changed();
}

QString Co2Dialog::label(NumericEdit Co2Dialog::*edit) const
{
    const Field* field = fieldOf(edit);
    return field ? tx(shownLabel(field->label, m_units)) : QString();
}

QString Co2Dialog::unit(NumericEdit Co2Dialog::*edit) const
{
    const Field* field = fieldOf(edit);
    if (!field)
        return QString();
    const FieldUnit shown = unitOf(*field, m_figureUnits);
    return unitText(shown.quantity, shown.unit, m_units);
}

void Co2Dialog::countFiguresAs(const Co2Units& counted)
{
    m_figureUnits = counted;
    for (const Field& field : Fields) {
        if (!field.figure)
            continue;
        const FieldUnit shown = unitOf(field, counted);
        setPattern(this->*field.edit, shownPattern(shown.quantity, shown.pattern, m_units));
    }
}

double Co2Dialog::oilPricePerLitre() const
{
    return fromShown(Quantity::MoneyPerLitre, oilPriceEdit.value(), m_units);
}

void Co2Dialog::showModal(Co2Source& form)
{
    m_form = &form;
    show();
    m_open = true;
    changed();
    m_ui.runCo2Dialog(*this);
    m_form = nullptr;
}

void Co2Dialog::show()
{
    try {
        holdAssumptionsTo(calculation::Co2Checks::EfficiencyAboveZero);
        ComputeCo2Savings();
    } catch (const std::exception& e) {
        // The dialog still opens, so that the user can correct an assumption the figures failed on.
        m_ui.error(failureText(e));
    }
    changed();
}

calculation::Co2Input Co2Dialog::assumptions(calculation::Co2Checks checks) const
{
    calculation::Co2Input in;
    in.heatingDays = heatingDaysEdit.value();
    in.operatingHours = operatingHoursEdit.value();
    in.oilPricePerLitre = oilPricePerLitre();
    in.efficiency = efficiencyEdit.value();
    in.checks = checks;
    return in;
}

void Co2Dialog::holdAssumptionsTo(calculation::Co2Checks checks)
{
    // Each field refused is told and takes its default, which lies in its range; then the next is
    // checked, in the order the calculation checks them.
    for (int field = 0; field < 3; ++field) {
        const std::optional<calculation::Refusal> refusal =
            calculation::co2AssumptionRefusal(assumptions(checks));
        if (!refusal)
            return;
        tellCo2AssumptionRefusal({m_ui, m_units}, *refusal);
        NumericEdit* edit = refusal->field == calculation::Field::HeatingDays      ? &heatingDaysEdit
                            : refusal->field == calculation::Field::OperatingHours ? &operatingHoursEdit
                                                                                   : &efficiencyEdit;
        edit->setValue(edit->errorDefault);
    }
}

void Co2Dialog::ComputeCo2Savings()
{
    printEnabled = false;
    if (!m_form)
        throw Error(QStringLiteral("The CO2 savings need the results of a heat-loss calculation"));
    const Co2Source& form = *m_form;
    const CurrentValues& values = m_values;

    // The dialog shows the heat loss in its own units, whatever units the window shows, and counts the
    // figures as the window's heat loss is: for the installation, per metre or per square metre.
    countFiguresAs(form.layout().co2Units());
    const UnitChoice units = m_units;
    const auto setShown = [units](NumericEdit& edit, int unit, double metric) {
        edit.setValue(toShown(quantityOfUnit(unit), metric, units));
    };
    const Co2Units counted = m_figureUnits;
    setShown(insulatedLossEdit, counted.loss, std::fabs(calc::value(form.result(txtHeatLossQ))));
    savingEdit.setValue(parseNumber(form.result(txtHeatLossReduction).editText()));

    const double difference = values.AmbientTemp - values.MediumTemp;
    double bareLoss = 0.0;
    if (form.kind() == ctHeatLossPipe)
        bareLoss = std::fabs(fp::checked(values.BarePipeLinearCoeff * values.PipeLength * difference));
    else if (form.kind() == ctHeatLossSheet)
        bareLoss = std::fabs(fp::checked(values.BareSurfaceCoeff * values.SurfaceArea * difference));
    else if (form.kind() == ctEconomicThicknessPipe || form.kind() == ctEconomicThicknessSheet)
        bareLoss = std::fabs(values.BareHeatFlow);
    setShown(bareLossEdit, counted.loss, bareLoss);

    // Everything typed or shown is read back from the fields' texts, so the figures agree with what the
    // user sees: the insulated loss enters rounded as shown (whole watts; US units: tenths of a Btu/h), the
    // bare loss unrounded.
    calculation::Co2Input in = assumptions(calculation::Co2Checks::EfficiencyAboveZero);
    in.savedHeatFlow =
        bareLoss - std::fabs(fromShown(quantityOfUnit(counted.loss), insulatedLossEdit.value(), units));
    const calculation::Outcome<calculation::Co2SavingsResult> outcome = calculation::co2Savings(in);
    // Showing the dialog and calculating have put a refused efficiency right before.
    if (!outcome.ok())
        throw Error(QStringLiteral("The CO2 savings need an efficiency of the heating above 0"));
    const calculation::Co2SavingsResult& saved = outcome.result;
    setShown(oilSavedEdit, counted.oil, saved.oil);
    setShown(moneySavedEdit, counted.money, saved.cost);
    setShown(co2SavedEdit, counted.co2, saved.co2);

    printEnabled = true;
    replaceReportCells();
    changed();
}

void Co2Dialog::replaceReportCells()
{
    QStringList& rows = m_form->co2ReportRows();
    // Rows 0 and 1 are the title and the heading; only a data row carries figures.
    if (rows.size() <= 2)
        return;
    rows.last() = withCo2Cells(rows.last(), {heatingDaysEdit.text(), operatingHoursEdit.text(),
                                             oilPriceEdit.text(), efficiencyEdit.text(), oilSavedEdit.text(),
                                             moneySavedEdit.text(), co2SavedEdit.text()});
}

void Co2Dialog::calculate()
{
    printEnabled = false;
    holdAssumptionsTo(calculation::Co2Checks::AllRanges);
    try {
        ComputeCo2Savings();
    } catch (const std::exception& e) {
        m_ui.error(failureText(e));
    }
    changed();
}

void Co2Dialog::showHelp()
{
    const int document = m_form ? helpDocumentOf(m_form->kind()) : -1;
    if (!OpenHelpDocument(m_config, m_ui, document))
        m_ui.showHelpText(tx(txtInfoCo2));
}

void Co2Dialog::print()
{
    if (m_form)
        m_form->printCo2Report();
}

void Co2Dialog::close()
{
    m_open = false;
    changed();
}

Co2Dialog::Co2Figures Co2Dialog::figuresFor(double insulatedLoss, double reductionPercent) const
{
    Co2Figures figures;
    figures.days = heatingDaysEdit.text();
    figures.hours = operatingHoursEdit.text();
    figures.oilPrice = oilPriceEdit.text();
    figures.efficiency = efficiencyEdit.text();
    try {
        calculation::Co2Input in = assumptions(calculation::Co2Checks::EfficiencyAboveZero);
        in.savedHeatFlow = calculation::savedHeatFlow(insulatedLoss, reductionPercent);
        const calculation::Outcome<calculation::Co2SavingsResult> outcome = calculation::co2Savings(in);
        if (!outcome.ok())
            return figures;
        figures.oil = outcome.result.oil;
        figures.cost = outcome.result.cost;
        figures.co2 = outcome.result.co2;
        figures.valid = true;
    } catch (const Error&) {
        figures.oil = figures.cost = figures.co2 = 0.0;
    }
    return figures;
}

void Co2Dialog::changed()
{
    if (onChange)
        onChange();
}

} // namespace tervo
