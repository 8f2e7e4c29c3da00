/*
 * Builds the thermal conductivity window over a ConductivityDialog model. The window has a
 * read-only explanation, one line edit for the lambda value with its caption and unit, and cancel
 * and confirm buttons. The typed text goes straight into the model's conductivityText, and the
 * buttons only call the model's confirm and cancel. refresh copies the explanation and the value
 * text back from the model.
 */
#include "desktop/ConductivityDialogView.h"

#include "config/TextTable.h"
#include "desktop/ModelDialog.h"
#include "desktop/Skins.h"
#include "model/ConductivityDialog.h"
#include "model/Session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tervo {

namespace {

class ConductivityDialogView final : public ModelDialog<ConductivityDialog>
{
public:
    ConductivityDialogView(ConductivityDialog& dialog, QWidget* parent);

protected:
    void refresh() override;

private:
    QPlainTextEdit* m_memo = nullptr;
    QLineEdit* m_lambda = nullptr;
};

ConductivityDialogView::ConductivityDialogView(ConductivityDialog& dialog, QWidget* parent)
    : ModelDialog(dialog, QStringLiteral("Thermal_Cond"), QSize(520, 235), true, parent)
{
    const QFont bold = sizedFont(ControlFontSize, true);
    setWindowTitle(tx(txtConductivity));

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("TntMemo1"));
    m_memo->setGeometry(8, 8, 504, 118);
    m_memo->setReadOnly(true);
    m_memo->setFont(bold);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the value rather than into the explanation.
    m_memo->setFocusPolicy(Qt::NoFocus);

    auto* caption = new QLabel(tx(txtConductivityLambda), this);
    caption->setObjectName(QStringLiteral("TntLabel2"));
    caption->setGeometry(8, 140, 244, 24);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setFont(bold);

    m_lambda = new QLineEdit(this);
    m_lambda->setObjectName(QStringLiteral("ME_lambda"));
    m_lambda->setGeometry(260, 140, 110, 24);

    auto* unit = new QLabel(model().unit(), this);
    unit->setObjectName(QStringLiteral("TntLabel1"));
    // The unit starts 8 pixels right of the field (260 + 110 + 8 = 378), the same gap that lies
    // between the caption's right edge at 252 and the field.
    unit->setGeometry(378, 140, 134, 24);
    unit->setFont(bold);

    auto* cancel = new QPushButton(tx(txtCloseLower), this);
    cancel->setObjectName(QStringLiteral("Cmd_cancel"));
    // The two buttons are 108 wide with an 8-pixel gap and end at 512, eight pixels inside the
    // 520-wide window.
    cancel->setGeometry(288, 192, 108, 30);
    setCancelButton(cancel);

    auto* finished = new QPushButton(tx(txtConfirm), this);
    finished->setObjectName(QStringLiteral("Cmd_finished"));
    finished->setGeometry(404, 192, 108, 30);
    finished->setDefault(true);

    // textEdited fires only on the user's own edits, not on setText, so refresh writing the
    // model's text into the field is not fed back into the model.
    connect(m_lambda, &QLineEdit::textEdited, this,
            [this](const QString& text) { model().conductivityText = text; });
    connect(finished, &QPushButton::clicked, this, [this] { model().confirm(); });
    connect(cancel, &QPushButton::clicked, this, [this] { model().cancel(); });

    refresh();
    // Focus is given after refresh so the field already holds the model's text.
    m_lambda->setFocus();
}

void ConductivityDialogView::refresh()
{
    // Each widget is rewritten only when its text differs, because setText and setPlainText reset
    // the cursor and scroll position of text the user may be reading or typing.
    if (m_memo->toPlainText() != model().explanation)
        m_memo->setPlainText(model().explanation);
    if (m_lambda->text() != model().conductivityText)
        m_lambda->setText(model().conductivityText);
}

} // namespace

void execThermalConductivityDialog(ConductivityDialog& dialog, QWidget* parent)
{
    ConductivityDialogView view(dialog, parent);
    view.run();
}

} // namespace tervo
