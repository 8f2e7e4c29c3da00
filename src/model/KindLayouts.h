#pragma once

#include "config/TextTable.h"
#include "model/CalcType.h"
#include "model/CurrentValues.h"
#include "model/ParameterLine.h"
#include "model/Units.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tervo {

// An entry that may be absent (a line without a unit, a heading cell without a suffix).
inline constexpr int NoText = -1;

// One input line of a kind: what it shows and which CurrentValues field it is prefilled from and
// written back to.
struct InputLineSpec
{
    ParameterLineKind kind;
    TextId label;
    int unit = NoText;
    double CurrentValues::*field = nullptr; // none for the material line
    double scale = 1.0;                     // 1000 for lengths stored in metres and shown in millimetres
    const char* format = nullptr;
    // A material line: the CurrentValues field of its choice.
    std::int32_t CurrentValues::*materialIndex = nullptr;
    // A list line: the CurrentValues field of its text, taken as it stands.
    QString CurrentValues::*text = nullptr;
    // A preset line: what its box offers and the value each entry puts into the edit.
    std::vector<TextId> presetLabels = {};
    std::vector<double> presetValues = {};
    // What the value measures, when its metric unit alone does not tell (see quantityOfUnit).
    Quantity quantity = Quantity::OfUnit;

    Quantity shownQuantity() const { return quantity == Quantity::OfUnit ? quantityOfUnit(unit) : quantity; }
};

struct ResultLineSpec
{
    ParameterLineKind kind;
    TextId label;
    int labelSuffix = NoText; // glued directly to the label
    int unit = NoText;
    Quantity quantity = Quantity::OfUnit;
    // An alternatives line: what it offers.
    AlternativesKind alternatives = AlternativesKind::Table;

    Quantity shownQuantity() const { return quantity == Quantity::OfUnit ? quantityOfUnit(unit) : quantity; }
};

struct HeadingCell
{
    TextId label;
    int suffix = NoText; // a unit glued directly to the label
};

// Everything the calculation window builds for one kind: the lines in display order, the window
// title and the report's heading row.
struct KindLayout
{
    CalcType kind;
    TextId title;
    TextId explanation; // shown by the help button when no help document is available
    std::vector<InputLineSpec> inputs;
    std::vector<ResultLineSpec> results;
    std::vector<HeadingCell> heading;
    bool headingTrailingTab = false; // heat-loss headings end every cell with a tab
    bool plotted = false;            // a successful calculation leaves a diagram in the window's plot

    // The report's heading row, its unit suffixes in units.
    QString headingRow(UnitChoice units = {}) const;

    // Index of the input line of that kind or field, -1 when the kind has none.
    int lineOfKind(ParameterLineKind lineKind) const;
    int lineOfField(double CurrentValues::*field) const;
    // Index of the result line labelled label, -1 when the kind has none.
    int resultOfLabel(TextId label) const;
    int materialLine() const { return lineOfKind(lkMaterial); }
    int surfaceCoeffLine() const { return lineOfKind(lkSurfaceCoeff); }
    int mediumLine() const { return lineOfKind(lkMedium); }
    int flowRateLine() const { return lineOfKind(lkFlowRate); }
    int thicknessLine() const { return lineOfField(&CurrentValues::InsulationThickness); }
    int lineOfText(QString CurrentValues::*text) const;
    // The material lines in display order: one for the single-layer kinds, one per layer for
    // multi-layer insulation.
    std::vector<int> materialLines() const;
    int diameterLine() const { return lineOfField(&CurrentValues::PipeDiameter); }
    int humidityLine() const { return lineOfField(&CurrentValues::RelHumidity); }
};

const KindLayout& kindLayout(CalcType kind);

// The label of a line or heading cell in units: the energy price labels, the CO2 dialog's oil price and
// the economic thickness's insulation and cladding costs name the unit the price is quoted per.
TextId shownLabel(TextId label, UnitChoice units);

// The flow units of the temperature-drop kind, in the order of FlowUnitIndex.
QStringList flowUnits();

} // namespace tervo
