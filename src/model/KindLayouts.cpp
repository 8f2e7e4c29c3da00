/*
 * Builds one fixed table of layouts, one per calculation kind, each giving that kind's input
 * lines, result lines and report heading. Each input line ties a label and unit to a CurrentValues
 * member, with a display scale and a number pattern. Small factory functions make the lines that
 * recur; personnelProtection, economicThickness and multiLayer build their pipe and sheet variants
 * through plottedLayout, which derives the heading from the lines. buildLayouts writes out the
 * other kinds' headings by hand. kindLayout builds the array on its first call and afterwards
 * returns const references into it; the KindLayout lookups scan the lines for the first match and
 * return -1 when none matches.
 */
#include "model/KindLayouts.h"

#include <QVarLengthArray>

#include <array>
#include <vector>

namespace tervo {

namespace {

using CV = CurrentValues;

// Two-decimal pattern. It is also used for values that are not temperatures: humidity, density,
// heat capacity, flow and the temperature-drop pipe length.
constexpr const char* Temp = "#########0.00";
// Three-decimal pattern, used for lengths and also for the surface coefficient, the surface area
// and the sheet kind's cost per kW.
constexpr const char* Length = "#########0.000";

// The aggregate order is kind, label, unit, field, scale, format; a scale of 1.0 keeps the stored
// Celsius value as shown.
InputLineSpec ambient()
{
    return {lkValue, txtAmbientTemp, txtUnitCelsius, &CV::AmbientTemp, 1.0, Temp};
}
InputLineSpec medium()
{
    return {lkValue, txtMediumTemp, txtUnitCelsius, &CV::MediumTemp, 1.0, Temp};
}
InputLineSpec diameter()
{
    // With a scale of 1000, a diameter stored as 0.0603 m shows as 60.300 mm.
    return {lkValue, txtPipeDiameter, txtUnitMillimetre, &CV::PipeDiameter, 1000.0, Length};
}
InputLineSpec thickness()
{
    return {lkValue, txtInsulationThickness, txtUnitMillimetre, &CV::InsulationThickness, 1000.0, Length};
}
// Only kind and label are set, so field and format stay null and lineOfField never finds a
// material line; the defaults suit single-layer kinds, and multiLayer passes the second and third
// layer's index members.
InputLineSpec material(TextId label = txtInsulationMaterial, std::int32_t CV::*index = &CV::MaterialIndex)
{
    InputLineSpec spec{lkMaterial, label};
    spec.materialIndex = index;
    return spec;
}
InputLineSpec surfaceCoeff()
{
    // Its kind lkSurfaceCoeff is what lets surfaceCoeffLine() find this line.
    return {lkSurfaceCoeff, txtSurfaceCoefficient, txtUnitCoefficient, &CV::SurfaceCoeff, 1.0, Length};
}
InputLineSpec humidity()
{
    return {lkValue, txtRelHumidity, txtUnitPercent, &CV::RelHumidity, 1.0, Temp};
}
InputLineSpec mediumDensity()
{
    // This density line carries kind lkMedium, so mediumLine() returns this line's index.
    return {lkMedium, txtMediumDensity, txtUnitDensity, &CV::MediumDensity, 1.0, Temp};
}
InputLineSpec heatCapacity()
{
    return {lkValue, txtHeatCapacity, txtUnitSpecificHeat, &CV::HeatCapacity, 1.0, Temp};
}

// The format is a parameter because the pipe kinds pass "#0.000" and the sheet kind passes Length;
// EnergyPrice is set because the currency unit alone does not tell shownQuantity what is measured.
InputLineSpec costPerKw(const char* format)
{
    InputLineSpec spec{lkValue, txtCostPerKw, txtUnitCurrency, &CV::CostPerKw, 1.0, format};
    spec.quantity = Quantity::EnergyPrice;
    return spec;
}
// Like costPerKw, the quantity is marked EnergyPrice so that shownQuantity does not fall back to
// the plain currency unit.
InputLineSpec energyPrice()
{
    InputLineSpec spec{lkValue, txtEnergyPrice, txtUnitCurrency, &CV::EnergyPrice, 1.0, "#0.000"};
    spec.quantity = Quantity::EnergyPrice;
    return spec;
}

// Shared by the pipe and sheet heat-loss kinds, which differ only in k's quantity; the last line
// passes Quantity::OfUnit explicitly so it can reach the alternatives member, and the hand-written
// headings give that line no cell.
std::vector<ResultLineSpec> heatLossResults(bool pipe)
{
    // A pipe's k is per metre of pipe, not per square metre of surface, whatever its unit entry says.
    return {
        {lkResult, txtMeanConductivity, NoText, txtUnitConductivity},
        {lkResult, txtTransmittanceK, NoText, txtUnitCoefficient,
         pipe ? Quantity::LinearTransmittance : Quantity::SurfaceCoefficient},
        {lkResult, txtHeatLossQ, NoText, txtUnitWatt},
        {lkResultCo2, txtHeatLossReduction, NoText, txtUnitPercent},
        {lkResult, txtCostPerHour, NoText, txtUnitCurrency},
        {lkAlternatives, txtAltProductSize, NoText, txtUnitMillimetre, Quantity::OfUnit,
         AlternativesKind::Thicknesses},
    };
}

// The CO2 cells, whose figures are counted as the kind's heat loss (in lossUnit) is.
std::vector<HeadingCell> co2Heading(int lossUnit = txtUnitWatt)
{
    // The units of the savings and reduction figures follow the unit of the heat loss passed in;
    // txtUnitWatt by default, as in the heat-loss kinds.
    const Co2Units counted = Co2Units::countedAs(lossUnit);
    // The first four cells carry no suffix; the reduction cell uses txtCo2ReductionUnit in place
    // of a plain kilogram unit, and otherwise uses the counted CO2 unit.
    return {{txtCo2HeatingDays},
            {txtCo2OperatingHours},
            {txtCo2OilPrice},
            {txtCo2Efficiency},
            {txtCo2OilSavings, counted.oil},
            {txtCo2CostSavings, counted.money},
            {txtCo2Reduction, counted.co2 == txtUnitKilogram ? int(txtCo2ReductionUnit) : counted.co2}};
}

// Takes the left vector by value, appends the right one after it and returns it, so cell order is
// a then b; used to add the CO2 cells to a heading.
std::vector<HeadingCell> operator+(std::vector<HeadingCell> a, const std::vector<HeadingCell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The parameter order is label, unit, field, format, scale, not the aggregate's order; format
// defaults to two decimals and scale to 1.0.
InputLineSpec value(TextId label, TextId unit, double CV::*field, const char* format = Temp,
                    double scale = 1.0)
{
    return {lkValue, label, unit, field, scale, format};
}
InputLineSpec millimetres(TextId label, double CV::*field)
{
    // A one-decimal millimetre line: a stored 0.25 m shows as 250.0.
    return {lkValue, label, txtUnitMillimetre, field, 1000.0, "#########0.0"};
}
// The preset box's entries and values pair up by position: Industrial puts 60, Public 52 and
// Jacket 45 into the edit.
InputLineSpec surfaceTempLimit()
{
    InputLineSpec spec{lkPreset, txtSurfaceTempLimit, txtUnitCelsius, &CV::SurfaceTempLimit,
                       1.0,      "#########0.0"};
    spec.presetLabels = {txtPresetIndustrial, txtPresetPublic, txtPresetJacket};
    spec.presetValues = {60.0, 52.0, 45.0};
    return spec;
}

// The heading of a kind: one cell per input line and per result line, labelled as the lines are.
std::vector<HeadingCell> headingOf(const std::vector<InputLineSpec>& inputs,
                                   const std::vector<ResultLineSpec>& results)
{
    // Cells carry no suffix, so the headings of plotted kinds show labels only; the cell count is
    // inputs plus results, with inputs first.
    std::vector<HeadingCell> heading;
    for (const InputLineSpec& spec : inputs)
        heading.push_back({spec.label});
    for (const ResultLineSpec& spec : results)
        heading.push_back({spec.label});
    return heading;
}

// The first lines of every advanced kind: the air, the medium and, around a pipe, its diameter.
std::vector<InputLineSpec> installation(bool pipe)
{
    // Pipe kinds get three lines (ambient, medium, diameter); sheet kinds get two, which shifts
    // every later index by one.
    std::vector<InputLineSpec> inputs = {ambient(), medium()};
    if (pipe)
        inputs.push_back(diameter());
    return inputs;
}

// An advanced kind: its heading names every line, and a calculation leaves a diagram.
KindLayout plottedLayout(CalcType kind, TextId title, TextId explanation, std::vector<InputLineSpec> inputs,
                         std::vector<ResultLineSpec> results,
                         const std::vector<HeadingCell>& extraHeading = {})
{
    // The heading must be derived before inputs and results are moved into the layout below,
    // because headingOf reads them.
    std::vector<HeadingCell> heading = headingOf(inputs, results) + extraHeading;
    KindLayout layout{kind, title, explanation, std::move(inputs), std::move(results), std::move(heading),
                      false};
    // plotted comes after headingTrailingTab in the struct, so it is set after the aggregate
    // initialisation, which stops at false for the tab.
    layout.plotted = true;
    return layout;
}

KindLayout personnelProtection(CalcType kind)
{
    // A pipe has seven input lines (three installation lines plus four) and a sheet has six.
    const bool pipe = isPipeKind(kind);
    std::vector<InputLineSpec> inputs = installation(pipe);
    inputs.insert(inputs.end(), {material(), surfaceCoeff(), surfaceTempLimit(),
                                 millimetres(txtMaxThickness, &CV::MaxThickness)});
    // A product's designation gives its sizes in millimetres whatever the units shown.
    std::vector<ResultLineSpec> results = {
        {lkResult, txtMinThickness, NoText, txtUnitMillimetre},
        {lkResult, txtProductSize, pipe ? txtProductSizeSuffix : NoText, pipe ? txtUnitMillimetre : NoText,
         Quantity::Plain},
        {lkResult, txtSurfaceTemp, NoText, txtUnitCelsius},
        {lkResult, txtHeatLossQ, NoText, pipe ? txtUnitWattPerMetre : txtUnitWattPerSquareMetre},
    };
    // With no extra heading, this kind's heading has one cell per line: 7 + 4 = 11 for a pipe.
    return plottedLayout(kind, pipe ? txtTitlePersonnelPipe : txtTitlePersonnelSheet, txtInfoPersonnel,
                         std::move(inputs), std::move(results));
}

KindLayout economicThickness(CalcType kind)
{
    const bool pipe = isPipeKind(kind);
    std::vector<InputLineSpec> inputs = installation(pipe);
    // Built on its own so its text member can point at Thicknesses; its field stays null, so
    // lineOfField skips it and only lineOfText finds it.
    InputLineSpec list{lkList, txtThicknesses, txtUnitMillimetre};
    list.text = &CV::Thicknesses;
    // Seventeen lines follow the installation lines: twenty inputs for a pipe and nineteen for a
    // sheet.
    inputs.insert(inputs.end(),
                  {material(), surfaceCoeff(),
                   value(txtHeatingEfficiency, txtUnitPercent, &CV::HeatingEfficiency, "#########0.0"),
                   value(txtOperatingHoursYear, txtUnitHoursPerYear, &CV::OperatingHoursYear, "#########0"),
                   energyPrice(),
                   value(txtInterestRate, txtUnitPercentPerYear, &CV::InterestRate, "#########0.0#"),
                   value(txtServiceLife, txtUnitYears, &CV::ServiceLife, "#########0"),
                   value(txtPriceEscalation, txtUnitPercentPerYear, &CV::PriceEscalation, "#########0.0#"),
                   value(txtMaintenance, txtUnitPercentPerYear, &CV::Maintenance, "#########0.0#"),
                   value(txtCostFixed, pipe ? txtUnitCurrencyPerMetre : txtUnitCurrencyPerSquareMetre,
                         &CV::CostFixed, "#########0.00"),
                   value(txtCostPerVolume, txtUnitCurrencyPerCubicMetre, &CV::CostPerVolume, "#########0.00"),
                   value(txtCostJacket, txtUnitCurrencyPerSquareMetre, &CV::CostJacket, "#########0.00"),
                   millimetres(txtThicknessFrom, &CV::ThicknessFrom),
                   millimetres(txtThicknessTo, &CV::ThicknessTo), list, surfaceTempLimit(), humidity()});
    // The heat loss is per metre of pipe or square metre of surface, and so are the CO2 figures.
    const int heatLoss = pipe ? txtUnitWattPerMetre : txtUnitWattPerSquareMetre;
    // Ten results; only the pipe's product size carries a suffix and a millimetre unit, and
    // Quantity::Plain keeps it from being converted.
    std::vector<ResultLineSpec> results = {
        {lkResult, txtEconomicThickness, NoText, txtUnitMillimetre},
        {lkResult, txtAnnualCost, NoText,
         pipe ? txtUnitCurrencyPerMetreYear : txtUnitCurrencyPerSquareMetreYear},
        {lkResult, txtHeatLossQ, NoText, heatLoss},
        {lkResultCo2, txtHeatLossReduction, NoText, txtUnitPercent},
        {lkResult, txtSurfaceTemp, NoText, txtUnitCelsius},
        {lkResult, txtPayback, NoText, txtUnitYears},
        {lkResult, txtPaybackDiscounted, NoText, txtUnitYears},
        {lkResult, txtRecommendedThickness, NoText, txtUnitMillimetre},
        {lkResult, txtGoverning, NoText, NoText},
        {lkResult, txtProductSize, pipe ? txtProductSizeSuffix : NoText, pipe ? txtUnitMillimetre : NoText,
         Quantity::Plain},
    };
    // The heading adds the seven CO2 cells to one cell per line: for a pipe, 20 + 10 + 7 = 37
    // cells.
    return plottedLayout(kind, pipe ? txtTitleEconomicPipe : txtTitleEconomicSheet, txtInfoEconomic,
                         std::move(inputs), std::move(results), co2Heading(heatLoss));
}

KindLayout multiLayer(CalcType kind)
{
    // Layer 1 uses the single-layer members MaterialIndex and InsulationThickness, so
    // materialLine() and thicknessLine() point at layer 1.
    const bool pipe = isPipeKind(kind);
    std::vector<InputLineSpec> inputs = installation(pipe);
    // For a pipe, materialLines() gives indices 3, 5 and 7; for a sheet, 2, 4 and 6.
    inputs.insert(
        inputs.end(),
        {material(txtLayerMaterial1, &CV::MaterialIndex),
         millimetres(txtLayerThickness1, &CV::InsulationThickness),
         material(txtLayerMaterial2, &CV::Material2Index),
         millimetres(txtLayerThickness2, &CV::InsulationThickness2),
         material(txtLayerMaterial3, &CV::Material3Index),
         millimetres(txtLayerThickness3, &CV::InsulationThickness3), surfaceCoeff(),
         pipe ? InputLineSpec{lkValue, txtPipeLength, txtUnitMetre, &CV::PipeLength, 1.0, Length}
              : InputLineSpec{lkValue, txtSurfaceArea, txtUnitSquareMetre, &CV::SurfaceArea, 1.0, Length},
         costPerKw("#0.000")});
    // No CO2 cells are appended, so this kind's CO2 figures, if any, fall back to co2Units().
    std::vector<ResultLineSpec> results = {
        {lkResult, txtHeatLossQ, NoText, txtUnitWatt},
        {lkResult, txtCostPerHour, NoText, txtUnitCurrency},
        {lkResult, txtSurfaceTemp, NoText, txtUnitCelsius},
        {lkResult, txtInterfaceTemp1, NoText, txtUnitCelsius},
        {lkResult, txtInterfaceTemp2, NoText, txtUnitCelsius},
        {lkResult, txtLayerCheck, NoText, NoText},
    };
    return plottedLayout(kind, pipe ? txtTitleMultiLayerPipe : txtTitleMultiLayerSheet, txtInfoMultiLayer,
                         std::move(inputs), std::move(results));
}

std::array<KindLayout, CalcTypeCount> buildLayouts()
{
    // Default-constructed first; each kind's slot is then filled by assignment at indexOf(kind).
    std::array<KindLayout, CalcTypeCount> layouts;

    // The hand-written kinds list every member up to headingTrailingTab, leaving plotted false;
    // this heading has 6 + 3 = 9 cells, one for each line.
    layouts[indexOf(ctCondensationPipe)] = {
        ctCondensationPipe,
        txtTitleCondensationPipe,
        txtInfoCondensationPipe,
        {ambient(), medium(), diameter(), material(), surfaceCoeff(), humidity()},
        {{lkResult, txtDewPoint, NoText, txtUnitCelsius},
         {lkResult, txtMinThickness, NoText, txtUnitMillimetre},
         {lkResult, txtProductSize, txtProductSizeSuffix, txtUnitMillimetre, Quantity::Plain}},
        {{txtAmbientTemp},
         {txtMediumTemp},
         {txtPipeDiameter},
         {txtInsulationMaterial},
         {txtSurfaceCoefficient},
         {txtRelHumidity},
         {txtDewPoint},
         {txtMinThickness},
         {txtProductSize}},
        false};

    layouts[indexOf(ctSurfaceTempPipe)] = {
        ctSurfaceTempPipe,
        txtTitleSurfaceTempPipe,
        txtInfoSurfaceTempPipe,
        {ambient(), medium(), diameter(), thickness(), material(), surfaceCoeff()},
        {{lkResult, txtMeanConductivity, NoText, txtUnitConductivity},
         {lkResult, txtSurfaceTemp, NoText, txtUnitCelsius}},
        {{txtAmbientTemp},
         {txtMediumTemp},
         {txtPipeDiameter},
         {txtInsulationThickness},
         {txtInsulationMaterial},
         {txtSurfaceCoefficient},
         {txtMeanConductivity},
         {txtSurfaceTemp}},
        false};

    // The trailing-tab flag is true here; the heading is the 13 cells listed plus 7 CO2 cells, and
    // the alternatives result gets none.
    layouts[indexOf(ctHeatLossPipe)] = {ctHeatLossPipe,
                                        txtTitleHeatLossPipe,
                                        txtInfoHeatLossPipe,
                                        {ambient(),
                                         medium(),
                                         diameter(),
                                         thickness(),
                                         {lkValue, txtPipeLength, txtUnitMetre, &CV::PipeLength, 1.0, Length},
                                         material(),
                                         surfaceCoeff(),
                                         costPerKw("#0.000")},
                                        heatLossResults(true),
                                        std::vector<HeadingCell>{{txtAmbientTemp},
                                                                 {txtMediumTemp},
                                                                 {txtPipeDiameter},
                                                                 {txtInsulationThickness},
                                                                 {txtPipeLength},
                                                                 {txtInsulationMaterial},
                                                                 {txtSurfaceCoefficient},
                                                                 {txtCostPerKw},
                                                                 {txtMeanConductivity},
                                                                 {txtTransmittanceK},
                                                                 {txtHeatLossQ},
                                                                 {txtHeatLossReduction},
                                                                 {txtCostPerHour}} +
                                            co2Heading(),
                                        true};

    // The flow line has no unit of its own; its unit comes from a box offering flowUnits(). The
    // pipe length here uses two decimals, not the heat-loss kind's three.
    layouts[indexOf(ctTempDropPipe)] = {
        ctTempDropPipe,
        txtTitleTempDropPipe,
        txtInfoTempDropPipe,
        {ambient(),
         medium(),
         mediumDensity(),
         heatCapacity(),
         {lkFlowRate, txtFlow, NoText, &CV::Flow, 1.0, Temp},
         diameter(),
         thickness(),
         {lkValue, txtPipeLength, txtUnitMetre, &CV::PipeLength, 1.0, Temp},
         material(),
         surfaceCoeff()},
        {{lkResult, txtMeanConductivity, NoText, txtUnitConductivity},
         {lkResult, txtTempChange, NoText, txtUnitCelsius, Quantity::TemperatureDifference},
         {lkResult, txtHeatLossQ, NoText, txtUnitWatt}},
        {{txtAmbientTemp},
         {txtMediumTemp},
         {txtMediumDensity},
         {txtHeatCapacity},
         {txtFlow},
         {txtPipeDiameter},
         {txtInsulationThickness},
         {txtPipeLength},
         {txtInsulationMaterial},
         {txtSurfaceCoefficient},
         {txtMeanConductivity},
         {txtTempChange},
         {txtHeatLossQ}},
        false};

    // The maximum ice share has an integer pattern; the alternatives result gets no heading cell,
    // giving 11 + 1 = 12 cells.
    layouts[indexOf(ctFreezePipe)] = {
        ctFreezePipe,
        txtTitleFreezePipe,
        txtInfoFreezePipe,
        {ambient(),
         medium(),
         mediumDensity(),
         heatCapacity(),
         {lkValue, txtFreezingTemp, txtUnitCelsius, &CV::FreezingTemp, 1.0, Temp},
         {lkValue, txtLatentHeat, txtUnitLatentHeat, &CV::LatentHeat, 1.0, Temp},
         {lkValue, txtMaxIce, txtUnitPercent, &CV::MaxIce, 1.0, "#########0"},
         diameter(),
         thickness(),
         material(),
         surfaceCoeff()},
        {{lkResult, txtCriticalFreezeTime, NoText, txtUnitHour},
         {lkAlternatives, txtAltFreezeTime, NoText, txtUnitHour}},
        {{txtAmbientTemp},
         {txtMediumTemp},
         {txtMediumDensity},
         {txtHeatCapacity},
         {txtFreezingTemp},
         {txtLatentHeat},
         {txtMaxIce},
         {txtPipeDiameter},
         {txtInsulationThickness},
         {txtInsulationMaterial},
         {txtSurfaceCoefficient},
         {txtCriticalFreezeTime}},
        false};

    // Unlike the pipe variant, the product size here has no suffix, no unit and the default
    // quantity.
    layouts[indexOf(ctCondensationSheet)] = {ctCondensationSheet,
                                             txtTitleCondensationSheet,
                                             txtInfoCondensationSheet,
                                             {ambient(), medium(), material(), surfaceCoeff(), humidity()},
                                             {{lkResult, txtDewPoint, NoText, txtUnitCelsius},
                                              {lkResult, txtMinThickness, NoText, txtUnitMillimetre},
                                              {lkResult, txtProductSize, NoText, NoText}},
                                             {{txtAmbientTemp},
                                              {txtMediumTemp},
                                              {txtInsulationMaterial},
                                              {txtSurfaceCoefficient},
                                              {txtRelHumidity},
                                              {txtDewPoint},
                                              {txtMinThickness},
                                              {txtProductSize}},
                                             false};

    // The cost per kW uses the three-decimal Length pattern, where the pipe variant uses "#0.000".
    layouts[indexOf(ctHeatLossSheet)] = {
        ctHeatLossSheet,
        txtTitleHeatLossSheet,
        txtInfoHeatLossSheet,
        {ambient(),
         medium(),
         thickness(),
         {lkValue, txtSurfaceArea, txtUnitSquareMetre, &CV::SurfaceArea, 1.0, Length},
         material(),
         surfaceCoeff(),
         costPerKw(Length)},
        heatLossResults(false),
        std::vector<HeadingCell>{{txtAmbientTemp},
                                 {txtMediumTemp},
                                 {txtInsulationThickness},
                                 {txtSurfaceArea},
                                 {txtInsulationMaterial},
                                 {txtSurfaceCoefficient},
                                 {txtCostPerKw},
                                 {txtMeanConductivity},
                                 {txtTransmittanceK},
                                 {txtHeatLossQ},
                                 {txtHeatLossReduction},
                                 {txtCostPerHour}} +
            co2Heading(),
        true};

    layouts[indexOf(ctSurfaceTempSheet)] = {ctSurfaceTempSheet,
                                            txtTitleSurfaceTempSheet,
                                            txtInfoSurfaceTempSheet,
                                            {ambient(), medium(), thickness(), material(), surfaceCoeff()},
                                            {{lkResult, txtMeanConductivity, NoText, txtUnitConductivity},
                                             {lkResult, txtSurfaceTemp, NoText, txtUnitCelsius}},
                                            {{txtAmbientTemp},
                                             {txtMediumTemp},
                                             {txtInsulationThickness},
                                             {txtInsulationMaterial},
                                             {txtSurfaceCoefficient},
                                             {txtMeanConductivity},
                                             {txtSurfaceTemp}},
                                            false};

    // These six slots come from the builders; pipe and sheet differ only where isPipeKind
    // branches.
    for (const CalcType kind : {ctPersonnelProtectionPipe, ctPersonnelProtectionSheet})
        layouts[indexOf(kind)] = personnelProtection(kind);
    for (const CalcType kind : {ctEconomicThicknessPipe, ctEconomicThicknessSheet})
        layouts[indexOf(kind)] = economicThickness(kind);
    for (const CalcType kind : {ctMultiLayerPipe, ctMultiLayerSheet})
        layouts[indexOf(kind)] = multiLayer(kind);

    return layouts;
}

} // namespace

QString KindLayout::headingRow(UnitChoice units) const
{
    QString row;
    // Without the trailing-tab flag, tabs go only between cells ("A\tB"); with it, each cell, the
    // last included, ends with a tab ("A\tB\t").
    for (std::size_t i = 0; i < heading.size(); ++i) {
        if (i > 0 && !headingTrailingTab)
            row += u'\t';
        // Labels pass through shownLabel, so US units may rename price cells.
        row += tx(shownLabel(heading[i].label, units));
        if (const int suffix = heading[i].suffix; suffix != NoText) {
            // The unit stands a blank apart from its label: the label's own, the one a unit entry
            // starts with (" kg"), or one put in.
            const QString unit = unitText(quantityOfUnit(suffix), suffix, units);
            // A blank is added only when neither the row nor the unit text already supplies one,
            // so " kg" is appended as it stands.
            if (!row.endsWith(u' ') && !unit.startsWith(u' '))
                row += u' ';
            row += unit;
        }
        if (headingTrailingTab)
            row += u'\t';
    }
    return row;
}

int KindLayout::lineOfKind(ParameterLineKind lineKind) const
{
    // Returns the first match; for multi-layer kinds that is layer 1's material line.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].kind == lineKind)
            return static_cast<int>(i);
    }
    return -1;
}

int KindLayout::lineOfText(QString CurrentValues::*text) const
{
    // Compares member pointers; lines that are not list lines hold a null text member, so a null
    // argument matches the first such line.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> KindLayout::materialLines() const
{
    std::vector<int> lines;
    // Collects every lkMaterial line in display order; the result is empty for kinds without one.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].kind == lkMaterial)
            lines.push_back(static_cast<int>(i));
    }
    return lines;
}

int KindLayout::lineOfField(double CurrentValues::*field) const
{
    // Material, list and flow-less lines compare by their field pointer; material and list lines
    // hold null.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].field == field)
            return static_cast<int>(i);
    }
    return -1;
}

int KindLayout::resultOfLabel(TextId label) const
{
    // First result with that label; -1 when none has it, as for the condensation kinds and
    // txtHeatLossQ.
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].label == label)
            return static_cast<int>(i);
    }
    return -1;
}

Co2Units KindLayout::co2Units() const
{
    // The economic kind's heat loss is per metre or per square metre, and the heat-loss kinds' is
    // in watts; kinds with no heat-loss result count in watts.
    const int heatLoss = resultOfLabel(txtHeatLossQ);
    return Co2Units::countedAs(heatLoss >= 0 ? results[static_cast<std::size_t>(heatLoss)].unit
                                             : txtUnitWatt);
}

const KindLayout& kindLayout(CalcType kind)
{
    // The function-local static is built once, on the first call, and that initialisation is
    // thread-safe; later calls reuse it.
    static const std::array<KindLayout, CalcTypeCount> layouts = buildLayouts();
    // at() throws std::out_of_range for a kind outside the array.
    return layouts.at(static_cast<std::size_t>(kind));
}

TextId shownLabel(TextId label, UnitChoice units)
{
    // Metric units keep every label; in US units, the three labels below are renamed whatever the
    // price basis.
    if (!units.isUs())
        return label;
    if (label == txtCo2OilPrice)
        return txtCo2OilPricePerGallon;
    if (label == txtCostPerVolume)
        return txtCostPerCubicFoot;
    if (label == txtCostJacket)
        return txtCostJacketPerSquareFoot;
    // The energy price labels change only when prices are quoted per MMBtu.
    if (units.price != PriceBasis::Mmbtu)
        return label;
    if (label == txtCostPerKw)
        return txtCostPerMmbtu;
    if (label == txtEnergyPrice)
        return txtPricePerMmbtu;
    return label;
}

QStringList flowUnits()
{
    // Four entries whose positions must match FlowUnitIndex.
    return {QStringLiteral("m/s"), QStringLiteral("l/s"), QStringLiteral("ft/s"), QStringLiteral("gal/min")};
}

} // namespace tervo
