#include "desktop/NumericEditWidget.h"

#include "util/MessageSink.h"
#include "util/NumericEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace tervo {

namespace {

Qt::Alignment qtAlignment(NumericEdit::Alignment alignment)
{
    switch (alignment) {
    case NumericEdit::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case NumericEdit::Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case NumericEdit::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

NumericEditWidget::NumericEditWidget(NumericEdit& model, MessageSink& ui, QWidget* parent)
    : ElidingLineEdit(parent), m_model(model), m_ui(ui)
{
    // The context menu's paste would put text in the field without passing the key filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    refresh();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_model.text() != text)
            m_model.setText(text);
    });
}

void NumericEditWidget::refresh()
{
    if (text() != m_model.text())
        setText(m_model.text());
    const Qt::Alignment wanted = qtAlignment(m_model.alignment);
    if (alignment() != wanted)
        setAlignment(wanted);
}

void NumericEditWidget::keyPressEvent(QKeyEvent* event)
{
    // Pasted text would arrive without passing the key filter, so the field does not take it.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed.front() >= u' ' && typed.front() != QChar(0x7f);
    if (!character || isReadOnly()) {
        // Navigation, deletion, copying, Enter and Escape keep their usual meaning.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QChar key : typed) {
        const QChar taken = m_model.keyPress(key);
        if (!taken.isNull())
            insert(QString(taken));
    }
}

void NumericEditWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Only a move to another control of the window leaves the field; switching windows (a message box,
    // another program) does not, or the empty-field message would show itself again and again.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_model.exit(m_ui))
        emit exited();
    else
        refresh();
}

} // namespace tervo
