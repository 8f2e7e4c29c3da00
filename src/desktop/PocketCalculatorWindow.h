#pragma once

#include "util/PocketCalculator.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tervo {

// The pocket calculator the calculation window opens beside itself: the usual keys on screen and on
// the keyboard, and its result can be copied to the clipboard (the copy button or Ctrl+C) to be pasted
// into a field. The arithmetic is PocketCalculator's.
//
// Control names: "sCalculator1" (the window), "Display", "PendingOperation", "Digit0" to "Digit9",
// "Point", "Add", "Subtract", "Multiply", "Divide", "Equals", "Percent", "ChangeSign", "Backspace",
// "Clear", "Copy".
class PocketCalculatorWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PocketCalculatorWindow(QWidget* parent = nullptr);

    const PocketCalculator& model() const { return m_model; }
    // Puts the number shown on the clipboard; an error is not a number and is not copied.
    void copyResult();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addKey(const char* name, const QString& caption, int row, int column, int columnSpan = 1);
    void refresh();

    PocketCalculator m_model;
    QLineEdit* m_display;
    QLabel* m_pending;
};

} // namespace tervo
