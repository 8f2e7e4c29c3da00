#include "model/ParameterLine.h"

#include "config/TextTable.h"
#include "util/KeyFilter.h"

namespace tervo {

ParameterLineHost::~ParameterLineHost() = default;
ParameterLineObserver::~ParameterLineObserver() = default;

ParameterLine::ParameterLine(ParameterLineHost* host, ParameterLineKind kind) : m_host(host), m_kind(kind)
{
    const QString& select = tx(txtSelect);
    m_material.text = select;
    m_flowRate.text = select;
    m_medium.text = select;
}

bool ParameterLine::ParaLineEditAvailable() const
{
    return m_kind != lkMaterial && m_kind != lkAlternatives;
}

void ParameterLine::notify()
{
    if (m_observer)
        m_observer->lineChanged(*this);
}

void ParameterLine::setParaLineEditText(const QString& text)
{
    m_editText = text;
    notify();
    if (!m_host)
        return;
    switch (m_kind) {
    case lkValue:
        m_host->MarkResultsStale();
        break;
    case lkSurfaceCoeff:
        m_host->SurfaceCoeffEdited();
        break;
    case lkMedium:
        if (m_mediumEditArmed)
            m_host->MarkResultsStale();
        break;
    default:
        // The flow value and the read-only results have no change rule.
        break;
    }
}

void ParameterLine::setParaLineLabelText(const QString& text)
{
    m_labelText = text;
    notify();
}

void ParameterLine::setUnitText(const QString& text)
{
    m_unitText = text;
    notify();
}

// Most boxes get their items once: sharing the list costs less than copying it item by item.
static void appendItems(QStringList& box, const QStringList& items)
{
    if (box.isEmpty())
        box = items;
    else
        box += items;
}

void ParameterLine::setMaterialItems(const QStringList& items)
{
    appendItems(m_material.items, items);
    notify();
}

void ParameterLine::setFlowRateItems(const QStringList& items)
{
    appendItems(m_flowRate.items, items);
    notify();
}

void ParameterLine::setMediumItems(const QStringList& items)
{
    appendItems(m_medium.items, items);
    notify();
}

void ParameterLine::setCO2Text(const QString& text)
{
    m_co2Text = text;
    notify();
}

void ParameterLine::setCO2Enabled(bool enabled)
{
    m_co2Enabled = enabled;
    notify();
}

void ParameterLine::setCO2Visible(bool visible)
{
    m_co2Visible = visible;
    notify();
}

void ParameterLine::setButtonText(const QString& text)
{
    m_buttonText = text;
    notify();
}

void ParameterLine::setGet_h_enabled(bool enabled)
{
    m_hEnabled = enabled;
    notify();
}

// A pick-only box shows its selected item; a text set by the program that is not an item leaves the
// box without a selection.
static void setBoxText(QStringList& items, int& index, QString& boxText, const QString& text)
{
    boxText = text;
    index = static_cast<int>(items.indexOf(text));
}

void ParameterLine::setMaterialText(const QString& text)
{
    setBoxText(m_material.items, m_material.index, m_material.text, text);
    notify();
}

void ParameterLine::setAlternativeText(const QString& text)
{
    setBoxText(m_alternatives.items, m_alternatives.index, m_alternatives.text, text);
    notify();
}

void ParameterLine::setFlowRateText(const QString& text)
{
    setBoxText(m_flowRate.items, m_flowRate.index, m_flowRate.text, text);
    notify();
}

void ParameterLine::setMediumText(const QString& text)
{
    setBoxText(m_medium.items, m_medium.index, m_medium.text, text);
    notify();
}

void ParameterLine::select(Box& box, int index)
{
    box.index = index;
    if (index >= 0)
        box.text = box.items.at(index);
    else if (&box == &m_alternatives)
        box.text.clear();
    else
        box.text = tx(txtSelect); // the choice boxes ask for a choice while none is made
    notify();
}

void ParameterLine::setMaterialIndex(int index)
{
    if (index >= m_material.items.size() || index < -1)
        return;
    select(m_material, index);
    if (m_material.text == tx(txtConductivity)) {
        m_material.index = -1;
        m_material.text = tx(txtSelect);
        notify();
    }
}

void ParameterLine::setFlowRateIndex(int index)
{
    if (index < m_flowRate.items.size() && index >= -1)
        select(m_flowRate, index);
}

void ParameterLine::setMediumIndex(int index)
{
    if (index >= m_medium.items.size() || index < -1)
        return;
    select(m_medium, index);
    if (index != -1 && m_host)
        m_host->MediumChanged(*this);
}

void ParameterLine::setMoveAlternative(int pixels)
{
    m_moveAlternative = pixels;
    notify();
}

void ParameterLine::setAlternatives(const QStringList& items)
{
    m_alternatives.items = items;
    select(m_alternatives, items.isEmpty() ? -1 : 0);
}

void ParameterLine::setEditColor(int color)
{
    m_editColor = color;
    notify();
}

QChar ParameterLine::keyFilter(QChar key) const
{
    switch (m_kind) {
    case lkValue:
    case lkSurfaceCoeff:
    case lkFlowRate:
        return numericKey(key);
    case lkMedium:
        return key;
    default:
        // Boxes are pick-only and results read-only.
        return QChar(0);
    }
}

void ParameterLine::chooseMaterial(int index)
{
    if (m_kind != lkMaterial || index < 0 || index >= m_material.items.size())
        return;
    select(m_material, index);
    if (m_host)
        m_host->MaterialChanged(*this);
}

void ParameterLine::chooseFlowRate(int index)
{
    if (m_kind != lkFlowRate || index < 0 || index >= m_flowRate.items.size())
        return;
    select(m_flowRate, index);
    if (m_host)
        m_host->MarkResultsStale();
}

void ParameterLine::chooseMedium(int index)
{
    if (m_kind != lkMedium || index < 0 || index >= m_medium.items.size())
        return;
    select(m_medium, index);
    if (m_host)
        m_host->MediumChanged(*this);
}

void ParameterLine::chooseAlternative(int index)
{
    if (m_kind != lkAlternatives || index < 0 || index >= m_alternatives.items.size())
        return;
    select(m_alternatives, index);
    if (m_host)
        m_host->AlternativeChosen(*this);
}

void ParameterLine::clickHButton()
{
    if (m_kind == lkSurfaceCoeff && m_hEnabled && m_host)
        m_host->HButtonClicked(*this);
}

void ParameterLine::clickCo2Button()
{
    if (m_kind == lkResultCo2 && m_co2Visible && m_co2Enabled && m_host)
        m_host->Co2ButtonClicked(*this);
}

int ParameterLineList::add(std::unique_ptr<ParameterLine> line)
{
    m_lines.push_back(std::move(line));
    return count() - 1;
}

} // namespace tervo
