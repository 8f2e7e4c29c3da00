/*
 * A key-driven pocket calculator that keeps the digits being typed as text while m_typing is set,
 * and otherwise a shown value. An operation key stores the shown value as the accumulator with a
 * pending operation, which the next operation or equals applies to the new operand. Equals
 * remembers the operation and operand, so pressing it again repeats them. A non-finite result sets
 * the error state, which blocks operations until a digit, a decimal point or clear resets
 * everything. display shows the error text, the typed entry or the value.
 */
#include "util/PocketCalculator.h"

#include <cmath>
#include <limits>

namespace tervo {

namespace {

// Twelve significant digits hide the binary noise of decimal fractions (0.1 + 0.2 shows 0.3).
constexpr int DisplayPrecision = 12;

// Only digits count towards MaxDigits, so a sign or point takes no place: "-12.5" counts 3.
int digitCount(const QString& entry)
{
    int count = 0;
    for (const QChar c : entry) {
        if (c.isDigit())
            ++count;
    }
    return count;
}

} // namespace

void PocketCalculator::recoverFromError()
{
    if (m_error)
        clear();
}

double PocketCalculator::currentValue() const
{
    // While typing, the value is read from the entry text, so "-0" reads as a negative zero.
    return m_typing ? m_entry.toDouble() : m_value;
}

void PocketCalculator::showResult(double value)
{
    m_typing = false;
    if (!std::isfinite(value)) {
        m_error = true;
        m_pending = Operation::None;
        m_lastOperation = Operation::None;
        return;
    }
    m_value = value == 0.0 ? 0.0 : value; // no "-0"
}

bool PocketCalculator::apply(double left, Operation op, double right, double& result)
{
    switch (op) {
    case Operation::Add:
        result = left + right;
        break;
    case Operation::Subtract:
        result = left - right;
        break;
    case Operation::Multiply:
        result = left * right;
        break;
    case Operation::Divide:
        // Dividing by zero goes through showResult with infinity, so it sets the same error state
        // as an overflowing result.
        if (right == 0.0) {
            showResult(std::numeric_limits<double>::infinity());
            return false;
        }
        result = left / right;
        break;
    // With no operation the right operand passes through unchanged.
    case Operation::None:
        result = right;
        break;
    }
    if (!std::isfinite(result)) {
        showResult(result);
        return false;
    }
    return true;
}

void PocketCalculator::digit(int value)
{
    if (value < 0 || value > 9)
        return;
    recoverFromError();
    if (!m_typing) {
        m_entry = QStringLiteral("0");
        m_typing = true;
    }
    m_operandEntered = true;
    if (digitCount(m_entry) >= MaxDigits)
        return;
    const QChar c(u'0' + value);
    if (m_entry == QStringLiteral("0"))
        m_entry = c;
    else if (m_entry == QStringLiteral("-0"))
        m_entry = QStringLiteral("-") + c;
    else
        m_entry += c;
}

void PocketCalculator::decimalPoint()
{
    recoverFromError();
    if (!m_typing) {
        m_entry = QStringLiteral("0.");
        m_typing = true;
    } else if (!m_entry.contains(u'.')) {
        m_entry += u'.';
    }
    m_operandEntered = true;
}

void PocketCalculator::operation(Operation op)
{
    if (m_error || op == Operation::None)
        return;
    if (!m_operandEntered && m_pending != Operation::None) {
        // A second operation key in a row corrects the first.
        m_pending = op;
        return;
    }
    // Without a pending operation the current value itself becomes the accumulator: typing 2 then
    // + stores 2. With one, 2 + 3 then × shows 5 and stores it.
    double result = currentValue();
    // A failed apply has already set the error state, so nothing else changes.
    if (m_pending != Operation::None && !apply(m_accumulator, m_pending, currentValue(), result))
        return;
    showResult(result);
    m_accumulator = m_value;
    m_pending = op;
    m_lastOperation = Operation::None;
    m_operandEntered = false;
}

void PocketCalculator::equals()
{
    if (m_error)
        return;
    double result = currentValue();
    if (m_pending != Operation::None) {
        const double operand = currentValue();
        if (!apply(m_accumulator, m_pending, operand, result))
            return;
        // Kept for repeated equals: 2 + 3 = shows 5, and a second = applies + 3 to 5, giving 8.
        m_lastOperation = m_pending;
        m_lastOperand = operand;
        m_pending = Operation::None;
    } else if (m_lastOperation != Operation::None) {
        if (!apply(currentValue(), m_lastOperation, m_lastOperand, result))
            return;
    }
    showResult(result);
}

void PocketCalculator::percent()
{
    if (m_error)
        return;
    const double value = currentValue();
    // After + or -, the percentage is taken of the accumulator: 200 + 10 % shows 20, so = gives
    // 220. Otherwise 50 % shows 0.5.
    if (m_pending == Operation::Add || m_pending == Operation::Subtract)
        showResult(m_accumulator * value / 100.0);
    else
        showResult(value / 100.0);
    // Counts as a new operand, so the next operation key applies the pending one rather than
    // replacing it.
    m_operandEntered = true;
}

void PocketCalculator::changeSign()
{
    if (m_error)
        return;
    if (!m_typing && m_value == 0.0) {
        // A sign in front of nothing starts a negative number.
        m_entry = QStringLiteral("-0");
        m_typing = true;
    } else if (m_typing) {
        if (m_entry.startsWith(u'-'))
            m_entry.remove(0, 1);
        else
            m_entry.prepend(u'-');
    } else {
        showResult(-m_value);
    }
    m_operandEntered = true;
}

void PocketCalculator::backspace()
{
    if (m_error || !m_typing)
        return;
    // Deleting the last digit, or leaving only a sign, goes back to "0", so the entry always reads
    // as a number.
    m_entry.chop(1);
    if (m_entry.isEmpty() || m_entry == QStringLiteral("-"))
        m_entry = QStringLiteral("0");
}

void PocketCalculator::clear()
{
    *this = PocketCalculator();
}

bool PocketCalculator::typeKey(QChar key)
{
    // Only ASCII digits, because isDigit also accepts digits of other scripts, for which key minus
    // '0' would not be 0 to 9.
    if (key.isDigit() && key.unicode() < 128) {
        digit(key.unicode() - u'0');
        return true;
    }
    switch (key.unicode()) {
    case u'.':
    case u',':
        decimalPoint();
        return true;
    case u'+':
        operation(Operation::Add);
        return true;
    case u'-':
    case u'\u2212':
        operation(Operation::Subtract);
        return true;
    case u'*':
    case u'x':
    case u'X':
    case u'\u00d7':
        operation(Operation::Multiply);
        return true;
    case u'/':
    case u':':
    case u'\u00f7':
        operation(Operation::Divide);
        return true;
    case u'=':
        equals();
        return true;
    case u'%':
        percent();
        return true;
    case u'c':
    case u'C':
        clear();
        return true;
    default:
        return false;
    }
}

QString PocketCalculator::display() const
{
    if (m_error)
        return QStringLiteral("Error");
    if (m_typing)
        return m_entry;
    // Twelve significant digits in the shortest of fixed or exponent notation.
    return QString::number(m_value, 'g', DisplayPrecision);
}

} // namespace tervo
