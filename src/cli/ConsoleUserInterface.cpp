/*
 * Implements the text-mode user interface. Messages and questions both go into one ordered list,
 * and each is echoed at once when an echo stream was given. Help documents are recorded by path
 * only.
 */
#include "cli/ConsoleUserInterface.h"

#include <QTextStream>

namespace tervo {

ConsoleUserInterface::ConsoleUserInterface(QTextStream* echo) : m_echo(echo) {}

void ConsoleUserInterface::showMessage(MessageKind kind, const QString& text)
{
    m_messages.append({kind, text});
    if (m_echo)
        *m_echo << kindName(kind) << ": " << text << Qt::endl;
}

bool ConsoleUserInterface::confirm(const QString& text)
{
    // A question is stored as a plain message, so it still appears in order among the others.
    m_messages.append({MessageKind::Plain, text});
    if (m_echo)
        *m_echo << "question (answered No): " << text << Qt::endl;
    return false;
}

bool ConsoleUserInterface::openDocument(const QString&)
{
    // Records nothing and always reports failure.
    return false;
}

bool ConsoleUserInterface::showHelpDocument(const QString& path)
{
    m_helpDocuments.append(path);
    if (m_echo)
        *m_echo << "help document: " << path << Qt::endl;
    // Counts as shown once the path is recorded.
    return true;
}

QString ConsoleUserInterface::kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain:
        return QStringLiteral("message");
    case MessageKind::Information:
        return QStringLiteral("information");
    case MessageKind::Warning:
        return QStringLiteral("warning");
    case MessageKind::Error:
        // Error shares the fallback return, so any value outside the listed kinds also reads
        // "error".
        break;
    }
    return QStringLiteral("error");
}

} // namespace tervo
