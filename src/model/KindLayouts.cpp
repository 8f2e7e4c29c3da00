#include "model/KindLayouts.h"

#include <QVarLengthArray>

#include <array>
#include <vector>

namespace tervo {

namespace {

using CV = CurrentValues;

constexpr const char* Temp = "#########0.00";
constexpr const char* Length = "#########0.000";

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
    return {lkValue, txtPipeDiameter, txtUnitMillimetre, &CV::PipeDiameter, 1000.0, Length};
}
InputLineSpec thickness()
{
    return {lkValue, txtInsulationThickness, txtUnitMillimetre, &CV::InsulationThickness, 1000.0, Length};
}
InputLineSpec material()
{
    return {lkMaterial, txtInsulationMaterial};
}
InputLineSpec surfaceCoeff()
{
    return {lkSurfaceCoeff, txtSurfaceCoefficient, txtUnitCoefficient, &CV::SurfaceCoeff, 1.0, Length};
}
InputLineSpec humidity()
{
    return {lkValue, txtRelHumidity, txtUnitPercent, &CV::RelHumidity, 1.0, Temp};
}
InputLineSpec mediumDensity()
{
    return {lkMedium, txtMediumDensity, txtUnitDensity, &CV::MediumDensity, 1.0, Temp};
}
InputLineSpec heatCapacity()
{
    return {lkValue, txtHeatCapacity, txtUnitSpecificHeat, &CV::HeatCapacity, 1.0, Temp};
}

std::vector<ResultLineSpec> heatLossResults()
{
    return {
        {lkResult, txtMeanConductivity, NoText, txtUnitConductivity},
        {lkResult, txtTransmittanceK, NoText, txtUnitCoefficient},
        {lkResult, txtHeatLossQ, NoText, txtUnitWatt},
        {lkResultCo2, txtHeatLossReduction, NoText, txtUnitPercent},
        {lkResult, txtCostPerHour, NoText, txtUnitCurrency},
        {lkAlternatives, txtAltProductSize, NoText, txtUnitMillimetre},
    };
}

std::vector<HeadingCell> co2Heading()
{
    return {{txtCo2HeatingDays},
            {txtCo2OperatingHours},
            {txtCo2OilPrice},
            {txtCo2Efficiency},
            {txtCo2OilSavings, txtUnitLitre},
            {txtCo2CostSavings, txtUnitCurrency},
            {txtCo2Reduction, txtCo2ReductionUnit}};
}

std::vector<HeadingCell> operator+(std::vector<HeadingCell> a, const std::vector<HeadingCell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::array<KindLayout, CalcTypeCount> buildLayouts()
{
    std::array<KindLayout, CalcTypeCount> layouts;

    layouts[ctCondensationPipe] = {ctCondensationPipe,
                                   txtTitleCondensationPipe,
                                   txtInfoCondensationPipe,
                                   {ambient(), medium(), diameter(), material(), surfaceCoeff(), humidity()},
                                   {{lkResult, txtDewPoint, NoText, txtUnitCelsius},
                                    {lkResult, txtMinThickness, NoText, txtUnitMillimetre},
                                    {lkResult, txtProductSize, txtProductSizeSuffix, txtUnitMillimetre}},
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

    layouts[ctSurfaceTempPipe] = {ctSurfaceTempPipe,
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

    layouts[ctHeatLossPipe] = {ctHeatLossPipe,
                               txtTitleHeatLossPipe,
                               txtInfoHeatLossPipe,
                               {ambient(),
                                medium(),
                                diameter(),
                                thickness(),
                                {lkValue, txtPipeLength, txtUnitMetre, &CV::PipeLength, 1.0, Length},
                                material(),
                                surfaceCoeff(),
                                {lkValue, txtCostPerKw, txtUnitCurrency, &CV::CostPerKw, 1.0, "#0.000"}},
                               heatLossResults(),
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

    layouts[ctTempDropPipe] = {ctTempDropPipe,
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
                                {lkResult, txtTempChange, NoText, txtUnitCelsius},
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

    layouts[ctFreezePipe] = {ctFreezePipe,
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

    layouts[ctCondensationSheet] = {ctCondensationSheet,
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

    layouts[ctHeatLossSheet] = {ctHeatLossSheet,
                                txtTitleHeatLossSheet,
                                txtInfoHeatLossSheet,
                                {ambient(),
                                 medium(),
                                 thickness(),
                                 {lkValue, txtSurfaceArea, txtUnitSquareMetre, &CV::SurfaceArea, 1.0, Length},
                                 material(),
                                 surfaceCoeff(),
                                 {lkValue, txtCostPerKw, txtUnitCurrency, &CV::CostPerKw, 1.0, Length}},
                                heatLossResults(),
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

    layouts[ctSurfaceTempSheet] = {ctSurfaceTempSheet,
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

    return layouts;
}

} // namespace

QString KindLayout::headingRow() const
{
    // Every window of the kind builds this same row from the text table, a batch thousands of times.
    // So each thread keeps the row it made last together with the entries it was made from, and gives
    // it out again while every entry is still the same string. The kept copies hold the entries'
    // storage, so an entry that was replaced cannot turn up again at the same address.
    struct Made
    {
        std::vector<QString> entries;
        QString row;
    };
    thread_local std::array<Made, CalcTypeCount> made;
    Made& last = made.at(static_cast<std::size_t>(kind));
    QVarLengthArray<TextId, 48> ids;
    for (const HeadingCell& cell : heading) {
        ids.append(cell.label);
        if (cell.suffix != NoText)
            ids.append(static_cast<TextId>(cell.suffix));
    }
    bool same = last.entries.size() == static_cast<std::size_t>(ids.size());
    for (qsizetype i = 0; same && i < ids.size(); ++i) {
        const QString& entry = tx(ids[i]);
        const QString& kept = last.entries[static_cast<std::size_t>(i)];
        same = entry.constData() == kept.constData() && entry.size() == kept.size();
    }
    if (same)
        return last.row;

    qsizetype length = static_cast<qsizetype>(heading.size());
    last.entries.clear();
    for (const TextId id : ids) {
        last.entries.push_back(tx(id));
        length += last.entries.back().size();
    }
    QString row;
    row.reserve(length);
    for (std::size_t i = 0; i < heading.size(); ++i) {
        if (i > 0 && !headingTrailingTab)
            row += u'\t';
        row += tx(heading[i].label);
        if (heading[i].suffix != NoText)
            row += tx(static_cast<TextId>(heading[i].suffix));
        if (headingTrailingTab)
            row += u'\t';
    }
    last.row = row;
    return row;
}

int KindLayout::lineOfKind(ParameterLineKind lineKind) const
{
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].kind == lineKind)
            return static_cast<int>(i);
    }
    return -1;
}

int KindLayout::lineOfField(double CurrentValues::*field) const
{
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].field == field)
            return static_cast<int>(i);
    }
    return -1;
}

const KindLayout& kindLayout(CalcType kind)
{
    static const std::array<KindLayout, CalcTypeCount> layouts = buildLayouts();
    return layouts.at(static_cast<std::size_t>(kind));
}

QStringList flowUnits()
{
    return {QStringLiteral("m/s"), QStringLiteral("l/s"), QStringLiteral("ft/s"), QStringLiteral("gal/min")};
}

} // namespace tervo
