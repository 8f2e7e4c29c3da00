#pragma once

#include <QString>

namespace tervo {

// Where the lower layers send the messages they have for the user (a configuration that cannot be
// read, a number field left with a wrong text). The program's user interface is one; the layers
// below it know nothing else of it.
class MessageSink
{
public:
    enum class MessageKind
    {
        Plain,       // a plain message box
        Information, // information icon, OK
        Warning,     // warning icon, OK
        Error,       // error icon, OK
    };

    virtual ~MessageSink();

    virtual void showMessage(MessageKind kind, const QString& text) = 0;

    void plain(const QString& text) { showMessage(MessageKind::Plain, text); }
    void information(const QString& text) { showMessage(MessageKind::Information, text); }
    void warning(const QString& text) { showMessage(MessageKind::Warning, text); }
    void error(const QString& text) { showMessage(MessageKind::Error, text); }
};

} // namespace tervo
