#pragma once

#include "desktop/ElidingLineEdit.h"

class QFocusEvent;
class QKeyEvent;

namespace tervo {

class NumericEdit;
class MessageSink;

// A numeric field on screen, bound to its NumericEdit. The model keeps the text and decides which
// keys a field takes and what happens to a field left empty; this widget only forwards the user's
// keys and focus changes to it and shows its text (shortened, with the whole text as tooltip, while
// it is too long for the field).
class NumericEditWidget : public ElidingLineEdit
{
    Q_OBJECT

public:
    NumericEditWidget(NumericEdit& model, MessageSink& ui, QWidget* parent = nullptr);

    NumericEdit& model() const { return m_model; }

    // Shows the model's text and alignment.
    void refresh();

signals:
    // Focus left a field that is not empty: the owner's own exit handling may run.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    NumericEdit& m_model;
    MessageSink& m_ui;
};

} // namespace tervo
