/*
 * Keeps everything one calculation window row shows in a single State and tells an optional
 * observer after each change. Setters called by the program only store state, except setEditText
 * and setMediumIndex, which also run the host's change rules. The user actions check the line kind
 * and the index range, select the item and then call the matching ParameterLineHost handler.
 * ParameterLineList owns the lines, and a line's index is its position in that list.
 */
#include "model/ParameterLine.h"

#include "config/TextTable.h"
#include "util/FieldKeys.h"

namespace tervo {

ParameterLineHost::~ParameterLineHost() = default;
ParameterLineObserver::~ParameterLineObserver() = default;

// The three choice boxes start with txtSelect and index -1, as if nothing is chosen. The
// alternatives and preset boxes start with empty text.
ParameterLine::ParameterLine(ParameterLineHost* host, ParameterLineKind kind) : m_host(host), m_kind(kind)
{
    const QString& select = tx(txtSelect);
    m_state.material.text = select;
    m_state.flowRate.text = select;
    m_state.medium.text = select;
}

bool ParameterLine::hasEdit() const
{
    // Material and alternatives lines show only a box; every other kind, results included, has an
    // edit.
    return m_kind != lkMaterial && m_kind != lkAlternatives;
}

void ParameterLine::notify()
{
    if (m_observer)
        m_observer->lineChanged(*this);
}

void ParameterLine::setEditText(const QString& text)
{
    // The text is stored and the observer told before the host rule runs, so the host reads the
    // new text. The rule runs even when the text is unchanged. A medium line marks the results
    // stale only after armMediumEdit().
    m_state.editText = text;
    notify();
    if (!m_host)
        return;
    switch (m_kind) {
    case lkValue:
    case lkList:
    case lkPreset:
        m_host->MarkResultsStale();
        break;
    case lkSurfaceCoeff:
        m_host->SurfaceCoeffEdited();
        break;
    case lkMedium:
        if (m_state.mediumEditArmed)
            m_host->MarkResultsStale();
        break;
    default:
        // The flow value and the read-only results have no change rule.
        break;
    }
}

void ParameterLine::setLabelText(const QString& text)
{
    m_state.labelText = text;
    notify();
}

void ParameterLine::setUnitText(const QString& text)
{
    m_state.unitText = text;
    notify();
}

// Most boxes get their items once: sharing the list costs less than copying it item by item.
static void appendItems(QStringList& box, const QStringList& items)
{
    // Nothing is cleared: calling twice with {A, B} leaves {A, B, A, B}.
    if (box.isEmpty())
        box = items;
    else
        box += items;
}

void ParameterLine::setMaterialItems(const QStringList& items)
{
    appendItems(m_state.material.items, items);
    notify();
}

void ParameterLine::setFlowRateItems(const QStringList& items)
{
    appendItems(m_state.flowRate.items, items);
    notify();
}

void ParameterLine::setMediumItems(const QStringList& items)
{
    appendItems(m_state.medium.items, items);
    notify();
}

void ParameterLine::setCo2Text(const QString& text)
{
    m_state.co2Text = text;
    notify();
}

void ParameterLine::setCo2Enabled(bool enabled)
{
    m_state.co2Enabled = enabled;
    notify();
}

void ParameterLine::setCo2Visible(bool visible)
{
    m_state.co2Visible = visible;
    notify();
}

void ParameterLine::setButtonText(const QString& text)
{
    m_state.buttonText = text;
    notify();
}

void ParameterLine::setSurfaceCoeffButtonEnabled(bool enabled)
{
    m_state.hEnabled = enabled;
    notify();
}

// A pick-only box shows its selected item; a text set by the program that is not an item leaves the
// box without a selection.
static void setBoxText(QStringList& items, int& index, QString& boxText, const QString& text)
{
    // The text is kept even when it is no item. Example: with items {A, B}, "C" gives index -1
    // while the box text stays "C".
    boxText = text;
    index = static_cast<int>(items.indexOf(text));
}

void ParameterLine::setMaterialText(const QString& text)
{
    setBoxText(m_state.material.items, m_state.material.index, m_state.material.text, text);
    notify();
}

void ParameterLine::setAlternativeText(const QString& text)
{
    setBoxText(m_state.alternatives.items, m_state.alternatives.index, m_state.alternatives.text, text);
    notify();
}

void ParameterLine::setFlowRateText(const QString& text)
{
    setBoxText(m_state.flowRate.items, m_state.flowRate.index, m_state.flowRate.text, text);
    notify();
}

void ParameterLine::setMediumText(const QString& text)
{
    setBoxText(m_state.medium.items, m_state.medium.index, m_state.medium.text, text);
    notify();
}

void ParameterLine::select(Box& box, int index)
{
    // Callers check the range first, because at() requires a valid position. Index -1 clears only
    // the alternatives box; every other box, presets included, then shows txtSelect. Selecting
    // never runs a host rule.
    box.index = index;
    if (index >= 0)
        box.text = box.items.at(index);
    else if (&box == &m_state.alternatives)
        box.text.clear();
    else
        box.text = tx(txtSelect); // the choice boxes ask for a choice while none is made
    notify();
}

void ParameterLine::setMaterialIndex(int index)
{
    // Indexes below -1 or past the end change nothing; -1 clears the selection.
    if (index >= m_state.material.items.size() || index < -1)
        return;
    select(m_state.material, index);
    // The check is on the chosen item's text, so the user-defined conductivity entry is selected
    // for a moment and then undone, with a second notification.
    if (m_state.material.text == tx(txtConductivity)) {
        m_state.material.index = -1;
        m_state.material.text = tx(txtSelect);
        notify();
    }
}

void ParameterLine::setFlowRateIndex(int index)
{
    // No host rule runs: the flow-unit choice is only shown.
    if (index < m_state.flowRate.items.size() && index >= -1)
        select(m_state.flowRate, index);
}

void ParameterLine::setMediumIndex(int index)
{
    if (index >= m_state.medium.items.size() || index < -1)
        return;
    select(m_state.medium, index);
    // Clearing with -1 skips the medium rule; any valid item runs MediumChanged even if it was
    // already selected.
    if (index != -1 && m_host)
        m_host->MediumChanged(*this);
}

void ParameterLine::setAlternativesKind(AlternativesKind kind)
{
    m_state.alternativesKind = kind;
    notify();
}

void ParameterLine::setAlternatives(const QStringList& items)
{
    // An empty list leaves the box with no selection and empty text.
    m_state.alternatives.items = items;
    select(m_state.alternatives, items.isEmpty() ? -1 : 0);
}

void ParameterLine::setEditColor(int color)
{
    m_state.editColor = color;
    notify();
}

QChar ParameterLine::keyFilter(QChar key) const
{
    return fieldKey(fieldKeys(), key);
}

FieldKeys ParameterLine::fieldKeys() const
{
    switch (m_kind) {
    case lkValue:
    case lkSurfaceCoeff:
    case lkFlowRate:
    case lkPreset:
        return FieldKeys::Number;
    case lkList:
        // Several values: separated by ';', with blanks for legibility.
        return FieldKeys::NumberList;
    case lkMedium:
        return FieldKeys::Any;
    default:
        // Boxes are pick-only and results read-only.
        return FieldKeys::None;
    }
}

void ParameterLine::chooseMaterial(int index)
{
    // Unlike the setters, user choices reject -1, so the user cannot clear a box. A call on a line
    // of another kind is ignored.
    if (m_kind != lkMaterial || index < 0 || index >= m_state.material.items.size())
        return;
    select(m_state.material, index);
    if (m_host)
        m_host->MaterialChanged(*this);
}

void ParameterLine::chooseFlowRate(int index)
{
    if (m_kind != lkFlowRate || index < 0 || index >= m_state.flowRate.items.size())
        return;
    select(m_state.flowRate, index);
    if (m_host)
        m_host->MarkResultsStale();
}

void ParameterLine::chooseMedium(int index)
{
    if (m_kind != lkMedium || index < 0 || index >= m_state.medium.items.size())
        return;
    select(m_state.medium, index);
    if (m_host)
        m_host->MediumChanged(*this);
}

void ParameterLine::setPresets(const QStringList& items, const QStringList& values)
{
    m_state.presets.items = items;
    m_state.presetValues = values;
    select(m_state.presets, -1);
}

void ParameterLine::choosePreset(int index)
{
    // The index must fit both lists, so if the items outnumber the values, the extra items cannot
    // be chosen.
    if (m_kind != lkPreset || index < 0 || index >= m_state.presets.items.size() ||
        index >= m_state.presetValues.size())
        return;
    select(m_state.presets, index);
    // Going through setEditText makes a preset line mark the results stale, as typing does.
    setEditText(m_state.presetValues.at(index));
}

void ParameterLine::chooseAlternative(int index)
{
    if (m_kind != lkAlternatives || index < 0 || index >= m_state.alternatives.items.size())
        return;
    select(m_state.alternatives, index);
    if (m_host)
        m_host->AlternativeChosen(*this);
}

void ParameterLine::clickHButton()
{
    // Ignored unless the program enabled the button; hEnabled starts false.
    if (m_kind == lkSurfaceCoeff && m_state.hEnabled && m_host)
        m_host->HButtonClicked(*this);
}

void ParameterLine::clickCo2Button()
{
    // co2Visible starts false and co2Enabled starts true, so setCo2Visible(true) is what first
    // makes the button clickable.
    if (m_kind == lkResultCo2 && m_state.co2Visible && m_state.co2Enabled && m_host)
        m_host->Co2ButtonClicked(*this);
}

int ParameterLineList::add(std::unique_ptr<ParameterLine> line)
{
    m_lines.push_back(std::move(line));
    // The returned index is the new line's position: the first line added gets 0.
    return count() - 1;
}

} // namespace tervo
