#pragma once

#include "config/TextTable.h"
#include "model/CalcType.h"
#include "model/CurrentValues.h"
#include "model/ParameterLine.h"

#include <QString>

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
};

struct ResultLineSpec
{
    ParameterLineKind kind;
    TextId label;
    int labelSuffix = NoText; // glued directly to the label
    int unit = NoText;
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

    QString headingRow() const;

    // Index of the input line of that kind or field, -1 when the kind has none.
    int lineOfKind(ParameterLineKind lineKind) const;
    int lineOfField(double CurrentValues::*field) const;
    int materialLine() const { return lineOfKind(lkMaterial); }
    int surfaceCoeffLine() const { return lineOfKind(lkSurfaceCoeff); }
    int mediumLine() const { return lineOfKind(lkMedium); }
    int flowRateLine() const { return lineOfKind(lkFlowRate); }
    int thicknessLine() const { return lineOfField(&CurrentValues::InsulationThickness); }
    int diameterLine() const { return lineOfField(&CurrentValues::PipeDiameter); }
    int humidityLine() const { return lineOfField(&CurrentValues::RelHumidity); }
};

const KindLayout& kindLayout(CalcType kind);

// The flow units of the temperature-drop kind, in the order of FlowUnitIndex.
QStringList flowUnits();

} // namespace tervo
