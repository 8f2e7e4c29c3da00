/*
 * Builds the texts of the program's errors; failureText gives an Error's own message and otherwise
 * decodes what() as local 8-bit text.
 */
#include "util/Errors.h"

namespace tervo {

// m_utf8 is made from m_message after the move, because members are initialised in declaration
// order; what() hands out its bytes.
Error::Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

ConversionError ConversionError::notAFloat(const QString& text)
{
    return ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

static QString floatingPointMessage(FloatingPointError::Kind kind)
{
    switch (kind) {
    case FloatingPointError::Kind::DivisionByZero:
        return QStringLiteral("Floating point division by zero");
    case FloatingPointError::Kind::InvalidOperation:
        return QStringLiteral("Invalid floating point operation");
    case FloatingPointError::Kind::Overflow:
        break;
    }
    // Overflow falls through to here, as would any value outside the enum.
    return QStringLiteral("Floating point overflow");
}

FloatingPointError::FloatingPointError(Kind kind) : Error(floatingPointMessage(kind)), m_kind(kind) {}

Error listIndexOutOfBounds(int index)
{
    return Error(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString failureText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace tervo
