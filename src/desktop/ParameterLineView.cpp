#include "desktop/ParameterLineView.h"

#include "desktop/ElidingLineEdit.h"
#include "desktop/ModelDialog.h"
#include "desktop/Skins.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <array>

namespace tervo {

namespace {

constexpr std::array<int, CalcTypeCount> InputRows = {6, 6, 8, 10, 11, 5, 7, 5, 7, 6, 20, 19, 12, 11};
constexpr std::array<int, CalcTypeCount> ResultRows = {3, 2, 6, 3, 2, 3, 6, 2, 4, 4, 10, 10, 6, 6};

constexpr int EditLeft = 400;
constexpr int EditWidth = 100;
constexpr int SurfaceCoeffEditLeft = 505;
constexpr int SurfaceCoeffEditWidth = 50;
constexpr int MaterialBoxWidth = 200;
constexpr int SmallBoxLeft = 270; // flow-rate and medium boxes
constexpr int SmallBoxWidth = 100;
constexpr int AlternativesLeft = 350;
constexpr int AlternativesWidth = 150;
// Thicknesses to calculate again with stand further right, in a narrower box, than a table to read.
constexpr int ThicknessAlternativesShift = 60;
constexpr int ButtonWidth = 90;
constexpr int InputUnitDistance = 10;
constexpr int ResultUnitDistance = 5;
constexpr int Co2ButtonDistance = 25;
constexpr int FrameClearance = 3; // between a control and the right frame line of its group box

// A key that types a character; control keys, navigation and shortcuts are the widget's own business.
bool typesCharacter(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    const QString text = key.text();
    return text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127;
}

// A pick-only box whose text, when too long for it, first gets a slightly smaller font and is then
// shortened with an ellipsis (the whole text is in the list and the tooltip). The request to choose
// is shown as ordinary text rather than as a faint hint.
class PickBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // The font that shows text in the box; fits tells whether the text then needs no ellipsis.
    QFont fittedFont(const QString& text, bool* fits = nullptr) const
    {
        QFont fitted = font();
        const int width = textWidth();
        while (QFontMetrics(fitted).horizontalAdvance(text) > width &&
               fitted.pointSizeF() > ParameterLineView::MinBoxFontSize)
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        if (fits)
            *fits = QFontMetrics(fitted).horizontalAdvance(text) <= width;
        return fitted;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QString text = currentIndex() >= 0 ? currentText() : placeholderText();
        const QFont fitted = fittedFont(text);
        painter.setFont(fitted);
        option.currentText = QFontMetrics(fitted).elidedText(text, Qt::ElideRight, textWidth());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    int textWidth() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style draws the label a pixel inside the field on either side.
        return style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                   .width() -
               2;
    }
};

// Every box of a line is a PickBox (makeBox creates them).
void showItems(QComboBox* comboBox, const QStringList& items, int index, const QString& text)
{
    auto* box = static_cast<PickBox*>(comboBox);
    const QSignalBlocker blocker(box);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = box->itemText(i) == items.at(i);
    if (!same) {
        box->clear();
        box->addItems(items);
        // The list may be wider than the box, so that long names are readable when choosing.
        int widest = box->width();
        const QFontMetrics metrics(box->font());
        for (const QString& item : items)
            widest = std::max(widest, metrics.horizontalAdvance(item) + 30);
        box->view()->setMinimumWidth(widest);
    }
    // A box without a selection shows the line's text (for instance the request to choose).
    box->setPlaceholderText(text);
    box->setCurrentIndex(index);
    const QString shown = index >= 0 ? box->itemText(index) : text;
    bool fits = true;
    box->fittedFont(shown, &fits);
    box->setToolTip(fits ? QString() : shown);
}

} // namespace

int RowGrid::gapFor(int groupBoxHeight, int groupBoxFontSize, int rows)
{
    const int usable = groupBoxHeight - groupBoxFontSize - 1;
    return (usable - rows * RowHeight) / (rows + 1);
}

int inputRowCount(CalcType kind)
{
    return InputRows.at(static_cast<std::size_t>(kind));
}

int resultRowCount(CalcType kind)
{
    return ResultRows.at(static_cast<std::size_t>(kind));
}

ParameterLineView::ParameterLineView(ParameterLine& line, QGroupBox* host, const QString& prefix, int index,
                                     const RowGrid& grid)
    : m_line(line), m_host(host), m_name(prefix + QString::number(index)), m_top(grid.top(index))
{
    m_label = makeLabel(LabelFontSize, QStringLiteral("Label"));
    switch (line.kind()) {
    case lkValue:
    case lkResult:
    case lkResultCo2:
        m_edit = makeEdit(EditLeft, EditWidth, QStringLiteral("Edit"));
        break;
    case lkMaterial:
        m_materialBox = makeBox(EditLeft, MaterialBoxWidth, QStringLiteral("MaterialBox"),
                                &ParameterLine::chooseMaterial);
        break;
    case lkSurfaceCoeff:
        m_edit = makeEdit(SurfaceCoeffEditLeft, SurfaceCoeffEditWidth, QStringLiteral("Edit"));
        m_hButton = makeButton(ButtonWidth, QStringLiteral("HButton"));
        m_hButton->move(EditLeft, m_top);
        connect(m_hButton, &QPushButton::clicked, this, [this] {
            m_line.clickHButton();
            if (onHButtonDone)
                onHButtonDone();
        });
        break;
    case lkFlowRate:
        m_flowRateBox = makeBox(SmallBoxLeft, SmallBoxWidth, QStringLiteral("FlowRateBox"),
                                &ParameterLine::chooseFlowRate);
        m_edit = makeEdit(EditLeft, EditWidth, QStringLiteral("Edit"));
        break;
    case lkMedium:
        m_mediumBox =
            makeBox(SmallBoxLeft, SmallBoxWidth, QStringLiteral("MediumBox"), &ParameterLine::chooseMedium);
        m_edit = makeEdit(EditLeft, EditWidth, QStringLiteral("Edit"));
        break;
    case lkList:
        // A list of values needs more room than one value.
        m_edit = makeEdit(SmallBoxLeft, EditLeft + EditWidth - SmallBoxLeft, QStringLiteral("Edit"));
        break;
    case lkPreset:
        m_presetBox =
            makeBox(SmallBoxLeft, SmallBoxWidth, QStringLiteral("PresetBox"), &ParameterLine::choosePreset);
        m_edit = makeEdit(EditLeft, EditWidth, QStringLiteral("Edit"));
        break;
    case lkAlternatives:
        m_alternativesBox = makeBox(AlternativesLeft, AlternativesWidth, QStringLiteral("AlternativesBox"),
                                    &ParameterLine::chooseAlternative);
        break;
    }
    if (line.ParaLineUnitAvailable())
        m_unit = makeLabel(UnitFontSize, QStringLiteral("Unit"));
    if (line.co2ButtonAvailable()) {
        m_co2Button = makeButton(ButtonWidth, QStringLiteral("CO2Button"));
        connect(m_co2Button, &QPushButton::clicked, this, [this] { m_line.clickCo2Button(); });
    }
    if (m_edit) {
        m_edit->setReadOnly(line.isReadOnly());
        connect(m_edit, &QLineEdit::textEdited, this, &ParameterLineView::editTextEdited);
    }
    refresh();
    m_line.setObserver(this);
}

ParameterLineView::~ParameterLineView()
{
    m_line.setObserver(nullptr);
}

template <typename Control> Control* ParameterLineView::makePart(const QString& part, int pointSize)
{
    auto* control = new Control(m_host);
    control->setObjectName(m_name + u'.' + part);
    control->setFont(sizedFont(pointSize));
    return control;
}

QLabel* ParameterLineView::makeLabel(int fontSize, const QString& part)
{
    auto* label = makePart<QLabel>(part, fontSize);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->show();
    return label;
}

QLineEdit* ParameterLineView::makeEdit(int left, int width, const QString& part)
{
    auto* edit = makePart<ElidingLineEdit>(part, EditFontSize);
    edit->setGeometry(left, m_top, width, edit->sizeHint().height());
    // A dropped text would bypass the key filter just as a pasted one; both are filtered on change,
    // but a drop is never what the user means in a number field.
    edit->setAcceptDrops(false);
    edit->installEventFilter(this);
    edit->show();
    return edit;
}

QComboBox* ParameterLineView::makeBox(int left, int width, const QString& part,
                                      void (ParameterLine::*choose)(int))
{
    auto* box = makePart<PickBox>(part, EditFontSize);
    releaseListWithBox(box);
    box->setEditable(false);
    box->setGeometry(left, m_top, width, RowGrid::RowHeight);
    box->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this, choose](int index) { (m_line.*choose)(index); });
    box->show();
    return box;
}

QPushButton* ParameterLineView::makeButton(int width, const QString& part)
{
    auto* button = makePart<QPushButton>(part, ButtonFontSize);
    button->resize(width, RowGrid::RowHeight);
    // Enter belongs to the calculate button, whichever line button was clicked last.
    button->setAutoDefault(false);
    button->show();
    return button;
}

bool ParameterLineView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!typesCharacter(*key))
        return false;
    if (watched != m_edit)
        return true; // the boxes are pick-only
    const QChar typed = key->text().at(0);
    const QChar passed = m_line.keyFilter(typed);
    if (passed.isNull())
        return true;
    if (passed != typed) {
        // The key the filter turned it into is typed instead (a comma becomes a full stop).
        QKeyEvent replaced(QEvent::KeyPress, passed.toUpper().unicode(), key->modifiers(), QString(passed),
                           key->isAutoRepeat());
        QCoreApplication::sendEvent(m_edit, &replaced);
        return true;
    }
    return false;
}

void ParameterLineView::editTextEdited(const QString& text)
{
    // Typed keys have passed the filter already; this catches what was pasted.
    QString filtered;
    for (const QChar c : text) {
        const QChar passed = m_line.keyFilter(c);
        if (!passed.isNull())
            filtered += passed;
    }
    if (filtered != text) {
        const int cursor = m_edit->cursorPosition() - static_cast<int>(text.size() - filtered.size());
        m_edit->setText(filtered);
        m_edit->setCursorPosition(std::max(0, cursor));
    }
    m_line.setParaLineEditText(filtered);
}

QList<QWidget*> ParameterLineView::focusChain() const
{
    QList<QWidget*> chain;
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_flowRateBox, m_mediumBox, m_presetBox, m_materialBox,
                                         m_alternativesBox, m_hButton, m_edit, m_co2Button}) {
        if (part)
            chain.append(part);
    }
    return chain;
}

void ParameterLineView::lineChanged(const ParameterLine&)
{
    refresh();
}

int ParameterLineView::alternativesShift() const
{
    return m_line.alternativesKind() == AlternativesKind::Thicknesses ? ThicknessAlternativesShift : 0;
}

int ParameterLineView::firstControlLeft() const
{
    switch (m_line.kind()) {
    case lkFlowRate:
    case lkMedium:
    case lkPreset:
    case lkList:
        return SmallBoxLeft;
    case lkAlternatives:
        return AlternativesLeft + alternativesShift();
    default:
        return EditLeft;
    }
}

void ParameterLineView::showLabel()
{
    const QString& text = m_line.ParaLineLabelText();
    const int available = firstControlLeft() - LabelClearance - LabelLeft;
    // A label too long for its row first gets a slightly smaller font, then is elided; the tooltip
    // then tells the whole text.
    QFont font = m_label->font();
    double size = LabelFontSize;
    font.setPointSizeF(size);
    while (QFontMetrics(font).horizontalAdvance(text) > available && size > MinLabelFontSize) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, available);
    if (m_label->font() != font)
        m_label->setFont(font);
    m_label->setText(shown);
    m_label->setToolTip(shown == text ? QString() : text);
    m_label->adjustSize();
    m_label->move(LabelLeft, m_top + 2);
}

void ParameterLineView::fitResultEdit()
{
    if (!m_edit || !m_line.isResult())
        return;
    // A result too long for its field widens the field into the free room right of it, as far as
    // the unit and the CO2 button leave; beyond that the field shortens it visibly.
    int room = m_host->width() - FrameClearance - EditLeft;
    if (m_unit)
        room -= ResultUnitDistance + m_unit->width();
    if (m_co2Button)
        room -= Co2ButtonDistance + ButtonWidth;
    const int wanted = static_cast<ElidingLineEdit*>(m_edit)->widthFor(m_edit->text());
    const int width = std::max(EditWidth, std::min(wanted, room));
    if (m_edit->width() != width)
        m_edit->resize(width, m_edit->height());
}

void ParameterLineView::placeUnit()
{
    if (m_unit) {
        m_unit->setText(m_line.UnitText());
        m_unit->adjustSize();
    }
    fitResultEdit();
    if (!m_unit)
        return;
    const QWidget* before = m_alternativesBox ? static_cast<QWidget*>(m_alternativesBox) : m_edit;
    const int distance = m_line.isResult() ? ResultUnitDistance : InputUnitDistance;
    m_unit->move(before->x() + before->width() + distance, m_top + 4);
    if (m_co2Button) {
        // The button stays inside the group box's frame: after a wide unit it first gives up a few
        // pixels of its width, then, where its caption would no longer fit, moves closer to the unit.
        const int end = std::min(m_host->width() - FrameClearance, m_host->contentsRect().right() + 1);
        int left = m_unit->x() + m_unit->width() + Co2ButtonDistance;
        m_co2Button->setGeometry(left, m_top, std::min(ButtonWidth, end - left), RowGrid::RowHeight);
        if (const int width = widthForCaption(*m_co2Button); width > m_co2Button->width()) {
            left = end - width;
            m_co2Button->setGeometry(left, m_top, width, RowGrid::RowHeight);
        }
    }
}

void ParameterLineView::showColour()
{
    // White: the result belongs to the inputs shown; the button-face grey: an input changed since.
    // Input lines always stay white.
    // A style sheet of the widget's own wins over a skin's sheet, which would otherwise hide the state.
    const QColor colour =
        m_line.EditColor() == 0 ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button);
    if (m_edit) {
        const QString sheet = QStringLiteral("QLineEdit { background-color: %1; }").arg(colour.name());
        if (m_edit->styleSheet() != sheet)
            m_edit->setStyleSheet(sheet);
    }
    // Every box is drawn like the edits beside it; the narrow padding lets the request to choose fit
    // into the narrowed alternatives box. A box's background colour would also become the highlight of
    // its open list, behind the skin's highlighted text; the list keeps the skin's selection colours.
    const QPalette skin = QApplication::palette();
    const QString boxSheet = QStringLiteral("QComboBox { background-color: %1; padding-left: 2px;"
                                            " selection-background-color: %2; selection-color: %3; }")
                                 .arg(colour.name(), skin.color(QPalette::Highlight).name(),
                                      skin.color(QPalette::HighlightedText).name());
    for (QComboBox* box : {m_materialBox, m_flowRateBox, m_mediumBox, m_presetBox, m_alternativesBox}) {
        if (box && box->styleSheet() != boxSheet)
            box->setStyleSheet(boxSheet);
    }
}

void ParameterLineView::refresh()
{
    if (m_edit && m_edit->text() != m_line.ParaLineEditText()) {
        m_edit->setText(m_line.ParaLineEditText());
        m_edit->setCursorPosition(0);
    }
    if (m_materialBox)
        showItems(m_materialBox, m_line.materialItems(), m_line.MaterialIndex(), m_line.MaterialText());
    if (m_flowRateBox)
        showItems(m_flowRateBox, m_line.flowRateItems(), m_line.FlowRateIndex(), m_line.FlowRateText());
    if (m_mediumBox)
        showItems(m_mediumBox, m_line.mediumItems(), m_line.MediumIndex(), m_line.MediumText());
    if (m_presetBox)
        showItems(m_presetBox, m_line.presetItems(), m_line.presetIndex(), m_line.PresetText());
    if (m_alternativesBox) {
        const int move = alternativesShift();
        m_alternativesBox->setGeometry(AlternativesLeft + move, m_top, AlternativesWidth - move,
                                       RowGrid::RowHeight);
        showItems(m_alternativesBox, m_line.Alternatives(), m_line.alternativeIndex(),
                  m_line.AlternativeText());
    }
    if (m_hButton) {
        m_hButton->setText(m_line.ButtonText());
        m_hButton->setEnabled(m_line.Get_h_enabled());
    }
    if (m_co2Button) {
        m_co2Button->setText(m_line.CO2Text());
        m_co2Button->setEnabled(m_line.CO2Enabled());
        m_co2Button->setVisible(m_line.CO2Visible());
    }
    showLabel();
    placeUnit();
    showColour();
}

} // namespace tervo
