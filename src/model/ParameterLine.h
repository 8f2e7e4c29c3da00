#pragma once

#include "model/Units.h"
#include "util/FieldKeys.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tervo {

class ParameterLine;

// The kinds of line of the calculation window and the parts each one has.
enum class ParameterLineKind : int
{
    lkValue = 0,        // label, value edit, unit
    lkMaterial = 1,     // label, material box
    lkSurfaceCoeff = 2, // label, narrow value edit, unit, h button
    lkFlowRate = 3,     // label, flow-unit box, value edit, unit
    lkResult = 4,       // label, read-only value edit, unit
    lkAlternatives = 5, // label, alternatives box, unit
    lkMedium = 6,       // label, medium box, value edit, unit
    lkResultCo2 = 7,    // label, read-only value edit, unit, CO2 button (hidden at first)
    lkList = 8,         // label, edit for several values separated by ';', unit
    lkPreset = 9,       // label, box of preset values, value edit, unit
};
using enum ParameterLineKind;

// What the choices of an alternatives line are: entries of a table to read, or thicknesses to
// calculate again with.
enum class AlternativesKind
{
    Table,
    Thicknesses,
};

// The window that hosts the lines: the rules that tie one line to the others live there.
class ParameterLineHost
{
public:
    virtual ~ParameterLineHost();

    virtual void MarkResultsStale() = 0;
    // The h line's value was edited: the h shown no longer comes from the surface coefficient dialog.
    virtual void SurfaceCoeffEdited() = 0;
    virtual void MaterialChanged(ParameterLine& line) = 0;
    virtual void MediumChanged(ParameterLine& line) = 0;
    virtual void AlternativeChosen(ParameterLine& line) = 0;
    virtual void HButtonClicked(ParameterLine& line) = 0;
    virtual void Co2ButtonClicked(ParameterLine& line) = 0;
};

// Told whenever something of a line changes, so that a view can show it.
class ParameterLineObserver
{
public:
    virtual ~ParameterLineObserver();
    virtual void lineChanged(const ParameterLine& line) = 0;
};

// One row of the calculation window: an input or a result. The calculations read and write their
// values only through these properties; the view shows them. Every text is what the user sees, so a
// value the program writes is formatted before it lands here.
class ParameterLine
{
public:
    ParameterLine(ParameterLineHost* host, ParameterLineKind kind);
    ParameterLine(const ParameterLine&) = delete;
    ParameterLine& operator=(const ParameterLine&) = delete;

    ParameterLineKind kind() const { return m_kind; }

    // What the line's number measures and the units it is shown in; the calculations read and write
    // the line through these (CalculationSteps), so that they see metric values whatever is shown.
    Quantity quantity() const { return m_quantity; }
    UnitChoice units() const { return m_units; }
    void setMeasure(Quantity quantity, UnitChoice units)
    {
        m_quantity = quantity;
        m_units = units;
    }
    void setObserver(ParameterLineObserver* observer) { m_observer = observer; }

    // Writing the value text runs the edit's change rule, as typing does: a value line marks the
    // results stale, the h line forgets that its h came from the dialog, a medium line marks the
    // results stale once the medium rule has run.
    const QString& editText() const { return m_state.editText; }
    void setEditText(const QString& text);

    const QString& labelText() const { return m_state.labelText; }
    void setLabelText(const QString& text);
    const QString& unitText() const { return m_state.unitText; }
    void setUnitText(const QString& text);

    // Appends to the items of the material, flow-unit or medium box (no clearing).
    void setMaterialItems(const QStringList& items);
    void setFlowRateItems(const QStringList& items);
    void setMediumItems(const QStringList& items);
    const QStringList& materialItems() const { return m_state.material.items; }
    const QStringList& flowRateItems() const { return m_state.flowRate.items; }
    const QStringList& mediumItems() const { return m_state.medium.items; }
    // The presets of a preset line: what the box shows and the value text each one puts into the edit.
    void setPresets(const QStringList& items, const QStringList& values);
    const QStringList& presetItems() const { return m_state.presets.items; }
    const QString& presetText() const { return m_state.presets.text; }
    int presetIndex() const { return m_state.presets.index; }

    const QString& co2Text() const { return m_state.co2Text; }
    void setCo2Text(const QString& text);
    bool co2Enabled() const { return m_state.co2Enabled; }
    void setCo2Enabled(bool enabled);
    bool co2Visible() const { return m_state.co2Visible; }
    void setCo2Visible(bool visible);

    const QString& buttonText() const { return m_state.buttonText; }
    void setButtonText(const QString& text);
    bool surfaceCoeffButtonEnabled() const { return m_state.hEnabled; }
    void setSurfaceCoeffButtonEnabled(bool enabled);

    const QString& materialText() const { return m_state.material.text; }
    void setMaterialText(const QString& text);
    const QString& alternativeText() const { return m_state.alternatives.text; }
    void setAlternativeText(const QString& text);
    const QString& flowRateText() const { return m_state.flowRate.text; }
    void setFlowRateText(const QString& text);
    const QString& mediumText() const { return m_state.medium.text; }
    void setMediumText(const QString& text);

    // Selecting by program. The user-defined conductivity entry (txtConductivity) is never preselected:
    // the material box then shows txtSelect with nothing selected. An index at or beyond the item count
    // changes nothing.
    int materialIndex() const { return m_state.material.index; }
    void setMaterialIndex(int index);
    int flowRateIndex() const { return m_state.flowRate.index; }
    void setFlowRateIndex(int index);
    // Runs the medium rule for any index other than -1.
    int mediumIndex() const { return m_state.medium.index; }
    void setMediumIndex(int index);
    int alternativeIndex() const { return m_state.alternatives.index; }

    // What the alternatives box offers; the view places each kind where it belongs.
    AlternativesKind alternativesKind() const { return m_state.alternativesKind; }
    void setAlternativesKind(AlternativesKind kind);

    // Reading gives a copy of the alternatives box's items; writing replaces them and selects the first.
    QStringList alternatives() const { return m_state.alternatives.items; }
    void setAlternatives(const QStringList& items);

    // 0: the result belongs to the inputs shown (white); anything else: stale (grey).
    int editColor() const { return m_state.editColor; }
    void setEditColor(int color);

    bool hasLabel() const { return true; }
    bool hasEdit() const;
    bool hasMaterialBox() const { return m_kind == lkMaterial; }
    bool hasFlowRateBox() const { return m_kind == lkFlowRate; }
    bool hasSurfaceCoeffButton() const { return m_kind == lkSurfaceCoeff; }
    bool hasMediumBox() const { return m_kind == lkMedium; }
    bool hasPresets() const { return m_kind == lkPreset; }
    bool hasUnit() const { return m_kind != lkMaterial; }
    bool hasAlternatives() const { return m_kind == lkAlternatives; }
    bool hasCo2Button() const { return m_kind == lkResultCo2; }
    bool isResult() const { return m_kind == lkResult || m_kind == lkAlternatives || m_kind == lkResultCo2; }
    bool isReadOnly() const { return m_kind == lkResult || m_kind == lkResultCo2; }

    // What the user does. A key typed into a value edit goes through keyFilter() first (0 = discard);
    // the boxes take no keys at all. Choosing in a box selects and runs the box's change rule.
    QChar keyFilter(QChar key) const;
    // The keys the line's edit takes.
    FieldKeys fieldKeys() const;
    void chooseMaterial(int index);
    void chooseFlowRate(int index);
    void chooseMedium(int index);
    // Puts the preset's value into the edit, as if typed.
    void choosePreset(int index);
    void chooseAlternative(int index);
    void clickHButton();
    void clickCo2Button();

    // Arms the medium line's edit: from now on editing its value marks the results stale.
    void armMediumEdit() { m_state.mediumEditArmed = true; }

private:
    struct Box
    {
        QStringList items;
        int index = -1;
        QString text;
    };

    // Everything a line shows, apart from its kind.
    struct State
    {
        QString editText;
        QString labelText;
        QString unitText;
        QString co2Text;
        QString buttonText;
        Box material;
        Box flowRate;
        Box medium;
        Box alternatives;
        Box presets;
        QStringList presetValues;
        AlternativesKind alternativesKind = AlternativesKind::Table;
        int editColor = 0;
        bool co2Enabled = true;
        bool co2Visible = false;
        bool hEnabled = false;
        bool mediumEditArmed = false;
    };

    void select(Box& box, int index);
    void notify();

    ParameterLineHost* m_host;
    ParameterLineObserver* m_observer = nullptr;
    ParameterLineKind m_kind;
    Quantity m_quantity = Quantity::Plain;
    UnitChoice m_units;
    State m_state;
};

// An owning list of lines in display order; a line's index is its position here.
class ParameterLineList
{
public:
    int add(std::unique_ptr<ParameterLine> line);
    ParameterLine& operator[](int index) const { return *m_lines.at(static_cast<std::size_t>(index)); }
    ParameterLine& at(int index) const { return *m_lines.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_lines.size()); }
    void clear() { m_lines.clear(); }

    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    std::vector<std::unique_ptr<ParameterLine>> m_lines;
};

// The input lines of the open calculation window.
class InputLines : public ParameterLineList
{
};

// The result lines of the open calculation window.
class ResultLines : public ParameterLineList
{
};

} // namespace tervo
