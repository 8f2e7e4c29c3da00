#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

namespace tervo {

class TsNumericEdit;
class UserInterface;

// A numeric field on screen, bound to its TsNumericEdit. The model keeps the text and decides which
// keys a field takes and what happens to a field left empty; this widget only forwards the user's
// keys and focus changes to it and shows its text.
class TsNumericEditWidget : public QLineEdit
{
    Q_OBJECT

public:
    TsNumericEditWidget(TsNumericEdit& model, UserInterface& ui, QWidget* parent = nullptr);

    TsNumericEdit& model() const { return m_model; }

    // Shows the model's text and alignment.
    void refresh();

signals:
    // Focus left a field that is not empty: the owner's own exit handling may run.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TsNumericEdit& m_model;
    UserInterface& m_ui;
};

} // namespace tervo
