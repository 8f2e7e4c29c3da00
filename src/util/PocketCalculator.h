#pragma once

#include <QChar>
#include <QString>

namespace tervo {

// The arithmetic of the small pocket calculator the calculation window offers beside its fields. It
// works like a desk calculator with immediate execution: every operation key first completes the
// pending one (2 + 3 × 4 gives 20), equals repeats the last operation when pressed again, and per
// cent takes a share of the first operand for + and − (200 + 10 % = 220) and a hundredth otherwise.
// A division by zero or an overflow shows "Error" until the next digit or clear.
class PocketCalculator
{
public:
    enum class Operation
    {
        None,
        Add,
        Subtract,
        Multiply,
        Divide
    };

    // More digits than a double holds exactly would only pretend to a precision it does not have.
    static constexpr int MaxDigits = 15;

    void digit(int value); // 0 to 9
    void decimalPoint();
    void operation(Operation op);
    void equals();
    void percent();
    void changeSign();
    void backspace();
    void clear();

    // A typed character: digits, '.' or ',', + - * / (and × ÷ :), '=', '%', 'c' to clear. Returns
    // false for a character that means nothing to the calculator.
    bool typeKey(QChar key);

    QString display() const;
    bool hasError() const { return m_error; }
    Operation pendingOperation() const { return m_pending; }

private:
    double currentValue() const;
    void showResult(double value);
    bool apply(double left, Operation op, double right, double& result);
    void recoverFromError();

    QString m_entry;       // the number being typed, as typed
    bool m_typing = false; // the display shows m_entry rather than m_value
    // The shown number was entered or changed after the last operation key, so the next operation
    // key uses it instead of correcting the previous one.
    bool m_operandEntered = false;
    double m_value = 0.0;       // the number shown when not typing
    double m_accumulator = 0.0; // the left operand of the pending operation
    Operation m_pending = Operation::None;
    Operation m_lastOperation = Operation::None; // repeated by a further equals
    double m_lastOperand = 0.0;
    bool m_error = false;
};

} // namespace tervo
