#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tervo {

// The one family of exceptions the program raises. The engine and the parsers throw; the window,
// dialog or command that started the user's action catches and shows a text-table prefix followed by
// message().
class Error : public std::exception
{
public:
    explicit Error(QString message);

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number.
class ConversionError : public Error
{
public:
    using Error::Error;
    static ConversionError notAFloat(const QString& text);
};

// Division by zero, an invalid operation or an overflow in a computation. Results never carry an
// infinity or a NaN: the arithmetic that would produce one raises this instead.
class FloatingPointError : public Error
{
public:
    enum class Kind
    {
        DivisionByZero,
        InvalidOperation,
        Overflow
    };

    explicit FloatingPointError(Kind kind);
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// A file that cannot be read or written.
class FileError : public Error
{
public:
    using Error::Error;
};

// An index outside a list: a stored choice or a configuration entry that no longer exists.
Error listIndexOutOfBounds(int index);

// The text a failure shows after its text-table prefix: the message of one of our own errors, or what
// the standard library said.
QString failureText(const std::exception& e);

} // namespace tervo
