#include "util/Snumericedit.h"

#include "app/UserInterface.h"
#include "util/Errors.h"
#include "util/QixUtils.h"

namespace tervo {

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t Tab = 9;

} // namespace

TsNumericEdit::TsNumericEdit()
{
    // The empty text reads as 0, so a new field starts showing 0 in the general format, which is "0"
    // whatever the separators.
    m_text = QStringLiteral("0");
}

double TsNumericEdit::Float() const
{
    if (m_text.isEmpty())
        return 0.0;
    // Whatever the user left in the field, the owner computes with a number: half-typed text such as
    // "-" or "1-2" counts as 0 rather than interrupting the computation.
    try {
        return WideStrToFloatQix(m_text);
    } catch (const Error&) {
        return 0.0;
    }
}

void TsNumericEdit::setFloat(double value)
{
    try {
        m_text = FormatString.isEmpty() ? WideFloatToStrQix(value)
                                        : WideFormatFloatQix(FormatString.constData(), value);
    } catch (const Error&) {
        // A value that cannot be shown leaves the previous text, which still reads as a number.
    }
}

QChar TsNumericEdit::keyPress(QChar key) const
{
    const QChar decimal = systemSeparators().decimal;
    if (key == u',' || key == u'.')
        key = decimal;
    if (key == decimal)
        return m_text.contains(decimal) ? QChar() : key;
    if (key == QChar(Backspace) || key == QChar(Tab) || key == u'-' || (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

void TsNumericEdit::typeKey(QChar key)
{
    const QChar taken = keyPress(key);
    if (taken.isNull() || taken == QChar(Tab))
        return;
    if (taken == QChar(Backspace))
        m_text.chop(1);
    else
        m_text.append(taken);
}

bool TsNumericEdit::exit(UserInterface& ui)
{
    if (!m_text.isEmpty())
        return true;
    ui.error(ErrorMsg);
    setFloat(ErrorDefault);
    return false;
}

} // namespace tervo
