#include "util/Errors.h"

namespace tervo {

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
    return QStringLiteral("Floating point overflow");
}

FloatingPointError::FloatingPointError(Kind kind) : Error(floatingPointMessage(kind)), m_kind(kind) {}

} // namespace tervo
