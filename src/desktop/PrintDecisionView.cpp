/*
 * Builds the print decision dialog as a fixed-layout Qt view over a PrintDecision model. User
 * actions go one way, into the model: radio clicks choose the action, typed text is written into
 * the model's fields, printable key presses in an edit are reported before the edit applies them,
 * and the two buttons call proceed or cancel. refresh copies the other way, from the model's
 * action, continue flag and field texts into the widgets, and the constructor calls it once so the
 * dialog opens showing the model's state. execPrintDecisionDialog builds the view on the stack and
 * runs it; putTextOnClipboard is a small clipboard helper kept beside it.
 */
#include "desktop/PrintDecisionView.h"

#include "config/TextTable.h"
#include "desktop/ModelDialog.h"
#include "desktop/Skins.h"
#include "model/Session.h"
#include "report/PrintDecision.h"

#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tervo {

namespace {

// Point size of the bold heading above the radio group.
constexpr int TitleFontSize = 11;

// The two buttons stand side by side about this middle, this far apart.
constexpr int ButtonsMiddle = 192;
constexpr int ButtonGap = 20;
// Shared top edge of both buttons, below the last field row.
constexpr int ButtonsTop = 257;

// The captions of the three fields are right-aligned against the fields.
constexpr int FieldLeft = 110;
// Each caption's box ends at FieldLeft - CaptionGap = 105, so its right-aligned text stops 5 px
// short of the edit.
constexpr int CaptionGap = 5;

// One caption and edit pair: the object names of the label and edit, the caption text, the model
// field the edit is bound to, and the two top edges; in every row the caption sits 3 px lower than
// its edit.
struct FieldRow
{
    const char* label;
    TextId caption;
    const char* edit;
    PrintDecision::Field field;
    int labelTop;
    int editTop;
};

// The order of these rows is also the order of m_edits: the constructor, eventFilter and refresh
// all use the same index i to pair an edit with its model field.
const FieldRow FieldRows[] = {
    {"Label2", txtProject, "E_project", PrintDecision::Field::Project, 138, 135},
    {"Label3", txtCompany, "E_company", PrintDecision::Field::Company, 172, 169},
    {"Label4", txtRemarks, "E_remarks", PrintDecision::Field::Remarks, 207, 204},
};

class PrintDecisionView final : public ModelDialog<PrintDecision>
{
public:
    PrintDecisionView(PrintDecision& dialog, QWidget* parent);

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* m_print = nullptr;
    QRadioButton* m_copy = nullptr;
    QPushButton* m_continue = nullptr;
    // Filled by the constructor in FieldRows order.
    QLineEdit* m_edits[3] = {};
};

PrintDecisionView::PrintDecisionView(PrintDecision& dialog, QWidget* parent)
    : ModelDialog(dialog, QStringLiteral("PrintDecision"), QSize(389, 295), false, parent)
{
    setWindowTitle(dialog.caption());

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, 389, 295);

    auto* title = new QLabel(tx(txtChooseNextStep), panel);
    title->setObjectName(QStringLiteral("TntLabel1"));
    title->setFont(sizedFont(TitleFontSize, true));
    title->move(17, 8);
    title->adjustSize();

    auto* group = new QGroupBox(panel);
    group->setObjectName(QStringLiteral("TntRadioGroup1"));
    group->setGeometry(60, 32, 281, 74);
    m_print = new QRadioButton(tx(txtPrintResult), group);
    m_print->setObjectName(QStringLiteral("RB1"));
    m_print->setGeometry(16, 20, 257, 22);
    m_copy = new QRadioButton(tx(txtCopyResults), group);
    m_copy->setObjectName(QStringLiteral("RB2"));
    m_copy->setGeometry(16, 46, 257, 22);
    // clicked fires only on a user click, not on the setChecked calls in refresh, so refreshing
    // the buttons does not call back into the model.
    connect(m_print, &QRadioButton::clicked, this, [this] { model().choosePrint(); });
    connect(m_copy, &QRadioButton::clicked, this, [this] { model().chooseCopy(); });

    // Each edit gets this dialog as its event filter, so that key presses reach eventFilter before
    // the edit applies them.
    for (int i = 0; i < 3; ++i) {
        const FieldRow& row = FieldRows[i];
        auto* label = new QLabel(tx(row.caption), panel);
        label->setObjectName(QString::fromLatin1(row.label));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setGeometry(0, row.labelTop, FieldLeft - CaptionGap, 20);

        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(row.edit));
        edit->setGeometry(FieldLeft, row.editTop, 250, 25);
        edit->installEventFilter(this);
        // Copied out of the row so the lambda holds the field value itself rather than a reference
        // into the loop.
        const PrintDecision::Field field = row.field;
        // textEdited, unlike textChanged, is not emitted by setText, so refresh writing the
        // model's text into an edit does not write it back again.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { model().text(field) = text; });
        // Lets the caption's mnemonic move focus to its edit.
        label->setBuddy(edit);
        m_edits[i] = edit;
    }

    m_continue = new QPushButton(tx(txtContinue), panel);
    m_continue->setObjectName(QStringLiteral("Button1"));
    m_continue->resize(76, 26);
    m_continue->setDefault(true);
    auto* close = new QPushButton(tx(txtCloseLower), panel);
    close->setObjectName(QStringLiteral("Button2"));
    close->resize(75, 26);
    setCancelButton(close);
    // The classic sizes where the captions fit; a skin that keeps more room around a caption widens
    // its button, and the pair stays centred.
    const int continueWidth = widthForCaption(*m_continue);
    const int closeWidth = widthForCaption(*close);
    // Centres the pair on ButtonsMiddle. With the classic widths 76 and 75: 192 - (76 + 20 + 75) /
    // 2 = 192 - 85 = 107, so Continue spans 107 to 183 and Close 203 to 278.
    const int buttonsLeft = ButtonsMiddle - (continueWidth + ButtonGap + closeWidth) / 2;
    m_continue->setGeometry(buttonsLeft, ButtonsTop, continueWidth, 26);
    close->setGeometry(buttonsLeft + continueWidth + ButtonGap, ButtonsTop, closeWidth, 26);
    connect(m_continue, &QPushButton::clicked, this, [this] { model().proceed(); });
    connect(close, &QPushButton::clicked, this, [this] { model().cancel(); });

    refresh();
}

// Keys that produce no text, such as arrows or Shift, are not reported. The base class result is
// still returned, so the key then reaches the edit as usual.
bool PrintDecisionView::eventFilter(QObject* watched, QEvent* event)
{
    // The length rule looks at the text before the key changes it, so it runs ahead of the edit.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        for (int i = 0; i < 3; ++i) {
            if (watched == m_edits[i])
                model().fieldKeyPress(FieldRows[i].field);
        }
    }
    return ModelDialog::eventFilter(watched, event);
}

void PrintDecisionView::refresh()
{
    PrintDecision& dialog = model();
    m_print->setChecked(dialog.action == PrintDecision::Action::Print);
    m_copy->setChecked(dialog.action == PrintDecision::Action::Copy);
    m_continue->setEnabled(dialog.continueEnabled);
    for (int i = 0; i < 3; ++i) {
        const QString& text = dialog.text(FieldRows[i].field);
        // Compared first because setText moves the cursor to the end and clears undo; an unchanged
        // field is left alone while the user types in it.
        if (m_edits[i]->text() != text)
            m_edits[i]->setText(text);
    }
}

} // namespace

// The view lives only for this call; run returns once the model has closed, and the view is
// destroyed on return.
void execPrintDecisionDialog(PrintDecision& dialog, QWidget* parent)
{
    PrintDecisionView view(dialog, parent);
    view.run();
}

void putTextOnClipboard(const QString& text)
{
    // When no clipboard object is returned, the text is silently dropped.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

} // namespace tervo
