/*
 * A Qt view over a SurfaceCoefficientDialog model: it builds the widgets at fixed places, forwards
 * clicks and edits to the model, and in refresh copies the model's checks, visibility, field
 * texts, cladding list and summary rows back into the widgets. Widget signals are chosen so that
 * only user actions reach the model, and refresh writes a widget only where it differs from the
 * model. Keys for the emissivity field pass through an event filter that hands each character to
 * the model and inserts only what it returns; m_typingEmissivity stops refresh from overwriting
 * the field during that. execSurfaceCoefficientDialog builds the view on the stack and runs it
 * over the given model.
 */
#include "desktop/SurfaceCoefficientDialogView.h"

#include "config/TextTable.h"
#include "desktop/ModelDialog.h"
#include "desktop/Skins.h"
#include "model/CalculationWindow.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"
#include "util/KeyFilter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tervo {

namespace {

// Point size of the summary rows and the heading above them.
constexpr int SummaryFontSize = 10;

// Summary columns inside the parameters box, the top of its first row and the height of a row (the
// rows are 16 apart).
constexpr int SummaryLabelLeft = 16;
constexpr int SummaryValueLeft = 260;
constexpr int SummaryUnitLeft = 350;
// Left edge of a row's third label when the row has no unit; the value's label then reaches the
// inner right edge.
constexpr int SummaryNoUnitLeft = 480;
constexpr int SummaryTop = 120;
constexpr int SummaryRowHeight = 16;
// The summary labels end 8 pixels short of this width, at 518.
constexpr int ParametersBoxWidth = 526;

// A text too long for its fixed place is shortened with an ellipsis and shown whole as a tooltip.
void setFittingText(QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    // Uses the label's current width, so the geometry must be set first, as the add helper in
    // rebuildSummary does.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    // An empty tooltip also clears one left by an earlier, longer text.
    label->setToolTip(shown == text ? QString() : text);
}

// Reads and writes the model only through model(); the widgets hold nothing the model does not
// also hold, except the summary labels built from it.
class SurfaceCoefficientDialogView final : public ModelDialog<SurfaceCoefficientDialog>
{
public:
    SurfaceCoefficientDialogView(SurfaceCoefficientDialog& dialog, QWidget* parent);

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(QWidget* parent, const char* name, TextId caption, QRect geometry);
    QRadioButton* radioButton(QWidget* parent, const char* name, TextId caption, QRect geometry);
    QLineEdit* edit(QWidget* parent, const char* name, QRect geometry);
    QPushButton* button(QWidget* parent, const char* name, TextId caption, QRect geometry);
    void typeEmissivity(const QString& keys);
    void rebuildSummary();
    void refreshCladdingBox();

    QGroupBox* m_parametersBox = nullptr;
    QRadioButton* m_inside = nullptr;
    QRadioButton* m_outside = nullptr;
    QRadioButton* m_vertical = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QLineEdit* m_emissivity = nullptr;
    QLabel* m_sheetWidthLabel = nullptr;
    QLineEdit* m_sheetWidth = nullptr;
    QLabel* m_windSpeedLabel = nullptr;
    QLineEdit* m_windSpeed = nullptr;
    QLabel* m_claddingLabel = nullptr;
    QComboBox* m_cladding = nullptr;
    // Children of m_parametersBox, deleted and rebuilt as a set by rebuildSummary.
    QList<QLabel*> m_summaryLabels;
    // The number of model summary rows the labels were built from; three labels per row.
    qsizetype m_summaryRowsShown = 0;
    // True while the model handles one emissivity key, so that a refresh in that time leaves the
    // field's text alone.
    bool m_typingEmissivity = false;
};

SurfaceCoefficientDialogView::SurfaceCoefficientDialogView(SurfaceCoefficientDialog& dialog, QWidget* parent)
    : ModelDialog(dialog, QStringLiteral("InsideOutside"), QSize(542, 516), false, parent)
{
    setWindowTitle(tx(txtTitleSurfaceCoefficient));

    m_parametersBox = new QGroupBox(tx(txtParameters), this);
    m_parametersBox->setObjectName(QStringLiteral("GroupBox1"));
    m_parametersBox->setGeometry(8, 4, ParametersBoxWidth, 292);
    label(m_parametersBox, "TntLabel1", txtCalculationType, {16, 24, 496, 18});
    m_inside = radioButton(m_parametersBox, "TntRadioButton1", txtInside, {16, 46, 236, 22});
    m_outside = radioButton(m_parametersBox, "TntRadioButton2", txtOutside, {260, 46, 252, 22});
    QLabel* heading = label(m_parametersBox, "TntLabel2", txtParameters, {16, 94, 496, 20});
    // The heading uses the summary's size in bold, matching the unit column below it.
    heading->setFont(sizedFont(SummaryFontSize, true));

    auto* buttonsBox = new QGroupBox(tx(txtCheck), this);
    buttonsBox->setObjectName(QStringLiteral("GroupBox3"));
    buttonsBox->setGeometry(8, 302, 150, 206);
    QPushButton* next = button(buttonsBox, "Button1", txtContinue, {12, 32, 126, 30});
    // As the default button, Enter presses Continue.
    next->setDefault(true);
    QPushButton* help = button(buttonsBox, "Button3", txtHelp, {12, 90, 126, 30});
    QPushButton* close = button(buttonsBox, "Button2", txtCloseLower, {12, 148, 126, 30});
    setCancelButton(close);

    auto* additionalBox = new QGroupBox(tx(txtAdditionalParameters), this);
    additionalBox->setObjectName(QStringLiteral("GroupBox2"));
    additionalBox->setGeometry(166, 302, 368, 206);
    // Orientation and sheet width share a row: the orientation is offered for pipes only, the width for
    // sheets only.
    label(additionalBox, "TntLabel3", txtEmissivity, {10, 28, 232, 18});
    m_emissivity = edit(additionalBox, "TntEdit1", {250, 25, 106, 24});
    m_vertical = radioButton(additionalBox, "TntRadioButton3", txtVertical, {10, 60, 150, 22});
    m_horizontal = radioButton(additionalBox, "TntRadioButton4", txtHorizontal, {170, 60, 186, 22});
    // This label and the width field sit on the orientation row; refresh shows whichever the
    // model's flags ask for.
    m_sheetWidthLabel = label(additionalBox, "TntLabel6", txtSheetWidth, {10, 63, 232, 18});
    m_sheetWidth = edit(additionalBox, "TntEdit3", {250, 60, 106, 24});
    m_windSpeedLabel = label(additionalBox, "TntLabel4", txtWindSpeed, {10, 98, 232, 18});
    m_windSpeed = edit(additionalBox, "TntEdit2", {250, 95, 106, 24});
    m_claddingLabel = label(additionalBox, "TntLabel5", txtCladdingType, {10, 134, 346, 18});
    m_cladding = new QComboBox(additionalBox);
    m_cladding->setObjectName(QStringLiteral("TntComboBox1"));
    m_cladding->setGeometry(10, 156, 346, 26);
    // Editable so that, with no entry chosen, the box can show the model's free text; NoInsert
    // keeps typed text out of the list.
    m_cladding->setEditable(true);
    m_cladding->setInsertPolicy(QComboBox::NoInsert);
    // A completion would turn typed text into a choice; typed text stands for no choice at all.
    m_cladding->setCompleter(nullptr);
    releaseListWithBox(m_cladding);

    // Location and orientation are two independent choices.
    auto* location = new QButtonGroup(this);
    location->addButton(m_inside);
    location->addButton(m_outside);
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(m_vertical);
    orientation->addButton(m_horizontal);

    // clicked fires only for user clicks, not for setChecked, so refresh's own updates do not call
    // back into the model.
    connect(m_inside, &QRadioButton::clicked, this, [this] { model().selectInside(); });
    connect(m_outside, &QRadioButton::clicked, this, [this] { model().selectOutside(); });
    connect(m_vertical, &QRadioButton::clicked, this, [this] { model().selectVertical(); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { model().selectHorizontal(); });
    // Every key for the emissivity field reaches eventFilter before the field itself.
    m_emissivity->installEventFilter(this);
    // The menu's paste would put text in the field without passing the key filter.
    m_emissivity->setContextMenuPolicy(Qt::NoContextMenu);
    // Delete, cut and undo change the text without a typed key: the text is taken as it is, and the
    // cladding stays chosen.
    connect(m_emissivity, &QLineEdit::textEdited, this,
            [this](const QString& text) { model().TntEdit1 = text; });
    connect(m_windSpeed, &QLineEdit::textEdited, this,
            [this](const QString& text) { model().TntEdit2 = text; });
    connect(m_sheetWidth, &QLineEdit::textEdited, this,
            [this](const QString& text) { model().TntEdit3 = text; });
    // activated fires only on a user's pick, with the row in the model's claddingItems.
    connect(m_cladding, &QComboBox::activated, this, [this](int index) { model().chooseCladding(index); });
    // Any typed change in the box's text tells the model that no list entry is chosen.
    connect(m_cladding->lineEdit(), &QLineEdit::textEdited, this, [this] { model().chooseCladding(-1); });
    connect(next, &QPushButton::clicked, this, [this] { model().computeAndClose(); });
    connect(help, &QPushButton::clicked, this, [this] { model().showHelp(); });
    connect(close, &QPushButton::clicked, this, [this] { model().cancel(); });

    // Brings every widget into line with the model before the dialog is shown.
    refresh();
}

// Creates a captioned label in parent at a fixed place; the three helpers below do the same for
// their widget types.
QLabel* SurfaceCoefficientDialogView::label(QWidget* parent, const char* name, TextId caption, QRect geometry)
{
    auto* result = new QLabel(tx(caption), parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

QRadioButton* SurfaceCoefficientDialogView::radioButton(QWidget* parent, const char* name, TextId caption,
                                                        QRect geometry)
{
    auto* result = new QRadioButton(tx(caption), parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

QLineEdit* SurfaceCoefficientDialogView::edit(QWidget* parent, const char* name, QRect geometry)
{
    auto* result = new QLineEdit(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

QPushButton* SurfaceCoefficientDialogView::button(QWidget* parent, const char* name, TextId caption,
                                                  QRect geometry)
{
    auto* result = new QPushButton(tx(caption), parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

bool SurfaceCoefficientDialogView::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the emissivity field are handled here; everything else goes to the base.
    if (watched != m_emissivity || event->type() != QEvent::KeyPress)
        return ModelDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Pasted text would not pass the key filter.
    if (key->matches(QKeySequence::Paste))
        return true;
    // Backspace without modifiers is turned into BackspaceKey so the model can accept or refuse it
    // like any other key.
    QString typed = key->text();
    if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier)
        typed = QString(BackspaceKey);
    else if (typed.isEmpty() || typed.front() < u' ' || typed.front() == QChar(0x7f))
        return ModelDialog::eventFilter(watched, event); // navigation, Delete, copying, Enter, Escape
    // Returning true keeps the key from the field, so the text changes only through
    // typeEmissivity; for example "a" is passed as a one-character string.
    typeEmissivity(typed);
    return true;
}

void SurfaceCoefficientDialogView::typeEmissivity(const QString& keys)
{
    // The model decides which keys count and forgets the cladding choice; where the key lands (the
    // cursor, a selection) is the edit's business.
    for (const QChar key : keys) {
        // The flag spans just the model call, so a refresh it triggers skips the emissivity text
        // while the field is still unchanged.
        m_typingEmissivity = true;
        const QChar taken = model().typeEmissivityKey(key);
        m_typingEmissivity = false;
        // A null character means the model refused the key, and the field is left as it was.
        if (taken.isNull())
            continue;
        if (taken == BackspaceKey)
            m_emissivity->backspace();
        else
            m_emissivity->insert(QString(taken));
        // The model learns the key but not where it landed, so the field's resulting text is
        // written back after each accepted key.
        model().TntEdit1 = m_emissivity->text();
    }
}

void SurfaceCoefficientDialogView::refresh()
{
    const SurfaceCoefficientDialog& dialog = model();
    // Writing only on a difference keeps the cursor and undo history, which QLineEdit::setText
    // resets.
    const auto setText = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text)
            edit->setText(text);
    };

    m_inside->setChecked(dialog.TntRadioButton1);
    m_outside->setChecked(dialog.TntRadioButton2);
    m_vertical->setChecked(dialog.TntRadioButton3);
    m_horizontal->setChecked(dialog.TntRadioButton4);
    // The outside choice and the orientation pair can be hidden; their checks are still copied
    // above.
    m_outside->setVisible(dialog.outsideVisible);
    m_vertical->setVisible(dialog.orientationVisible);
    m_horizontal->setVisible(dialog.orientationVisible);
    m_windSpeedLabel->setText(dialog.windSpeedLabel());
    m_windSpeedLabel->setVisible(dialog.windSpeedVisible);
    m_windSpeed->setVisible(dialog.windSpeedVisible);
    m_claddingLabel->setVisible(dialog.claddingVisible);
    m_cladding->setVisible(dialog.claddingVisible);
    m_sheetWidthLabel->setText(dialog.sheetWidthLabel());
    m_sheetWidthLabel->setVisible(dialog.sheetWidthVisible);
    m_sheetWidth->setVisible(dialog.sheetWidthVisible);

    // Skipped while a key is being handled, so the edit's cursor and selection decide where that
    // key lands.
    if (!m_typingEmissivity)
        setText(m_emissivity, dialog.TntEdit1);
    setText(m_windSpeed, dialog.TntEdit2);
    setText(m_sheetWidth, dialog.TntEdit3);
    refreshCladdingBox();

    // Only the count of rows is compared, so the labels are rebuilt when the model adds or drops
    // rows.
    if (dialog.summary.size() != m_summaryRowsShown)
        rebuildSummary();
}

void SurfaceCoefficientDialogView::refreshCladdingBox()
{
    const SurfaceCoefficientDialog& dialog = model();
    // Keeps the list and text changes below from emitting the combo box's signals.
    const QSignalBlocker blocker(m_cladding);
    QStringList items;
    for (int i = 0; i < m_cladding->count(); ++i)
        items.append(m_cladding->itemText(i));
    // The list is rebuilt only when its texts differ, since clear also drops the current entry and
    // the edit text.
    if (items != dialog.claddingItems) {
        m_cladding->clear();
        m_cladding->addItems(dialog.claddingItems);
    }
    if (m_cladding->currentIndex() != dialog.claddingIndex)
        m_cladding->setCurrentIndex(dialog.claddingIndex);
    // With no entry chosen the box's text comes from the model's claddingText instead.
    if (dialog.claddingIndex < 0 && m_cladding->currentText() != dialog.claddingText)
        m_cladding->setEditText(dialog.claddingText);
}

void SurfaceCoefficientDialogView::rebuildSummary()
{
    // Deleting the labels also removes them from the parameters box.
    qDeleteAll(m_summaryLabels);
    m_summaryLabels.clear();
    const QFont plain = sizedFont(SummaryFontSize);
    const QFont bold = sizedFont(SummaryFontSize, true);
    const auto add = [&](const QString& text, const QFont& font, int left, int right, int top) {
        auto* label = new QLabel(m_parametersBox);
        label->setFont(font);
        label->setGeometry(left, top, right - left, SummaryRowHeight);
        setFittingText(label, text);
        // Children added to a box that is already visible stay hidden until shown.
        label->show();
        m_summaryLabels.append(label);
    };
    // Every activation lays its rows over those of the one before, as the model lists them.
    const int innerRight = ParametersBoxWidth - 8;
    for (const SurfaceCoefficientDialog::SummaryRow& row : model().summary) {
        // The model's row number places each row; row 2 starts at 120 + 2 × 16 = 152.
        const int top = SummaryTop + SummaryRowHeight * row.row;
        add(row.label, plain, SummaryLabelLeft, SummaryValueLeft - 4, top);
        // With a unit the value ends at 346; without one it runs to 518.
        add(row.value, plain, SummaryValueLeft, row.hasUnit ? SummaryUnitLeft - 4 : innerRight, top);
        // The unit label spans 350 to 518, or 480 to 518 in a row without a unit.
        add(row.unit, bold, row.hasUnit ? SummaryUnitLeft : SummaryNoUnitLeft, innerRight, top);
    }
    m_summaryRowsShown = model().summary.size();
}

} // namespace

// The view lives only for this call; the model it edits is the caller's and outlives it.
void execSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog, QWidget* parent)
{
    SurfaceCoefficientDialogView view(dialog, parent);
    view.run();
}

} // namespace tervo
