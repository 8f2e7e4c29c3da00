#include "util/NumericEdit.h"

#include "util/Errors.h"
#include "util/KeyFilter.h"
#include "util/MessageSink.h"
#include "util/NumberText.h"

namespace tervo {

namespace {

constexpr char16_t Tab = 9;

} // namespace

NumericEdit::NumericEdit()
{
    // The empty text reads as 0, so a new field starts showing 0 in the general format, which is "0"
    // whatever the separators.
    m_text = QStringLiteral("0");
}

double NumericEdit::value() const
{
    if (m_text.isEmpty())
        return 0.0;
    // Whatever the user left in the field, the owner computes with a number: half-typed text such as
    // "-" or "1-2" counts as 0 rather than interrupting the computation.
    try {
        return parseNumber(m_text);
    } catch (const Error&) {
        return 0.0;
    }
}

void NumericEdit::setValue(double value)
{
    try {
        m_text = format.isEmpty() ? numberToText(value) : formatNumber(format.constData(), value);
    } catch (const Error&) {
        // A value that cannot be shown leaves the previous text, which still reads as a number.
    }
}

QChar NumericEdit::keyPress(QChar key) const
{
    const QChar decimal = systemSeparators().decimal;
    if (key == u',' || key == u'.')
        key = decimal;
    if (key == decimal)
        return m_text.contains(decimal) ? QChar() : key;
    if (key == BackspaceKey || key == QChar(Tab) || key == u'-' || (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

void NumericEdit::typeKey(QChar key)
{
    const QChar taken = keyPress(key);
    if (taken.isNull() || taken == QChar(Tab))
        return;
    if (taken == BackspaceKey)
        m_text.chop(1);
    else
        m_text.append(taken);
}

bool NumericEdit::exit(MessageSink& ui)
{
    if (!m_text.isEmpty())
        return true;
    ui.error(errorMessage);
    setValue(errorDefault);
    return false;
}

} // namespace tervo
