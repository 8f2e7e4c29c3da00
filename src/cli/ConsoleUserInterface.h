#pragma once

#include "model/DismissingUserInterface.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace tervo {

// The user interface of the text mode: messages are kept in order (a command may print them with its
// results) and, when an echo stream is given, written to it at once. Questions get No, since nobody
// can answer them, and no document is opened; a help document is named by its path, which is all a
// text mode can show of it.
class ConsoleUserInterface : public DismissingUserInterface
{
public:
    struct Message
    {
        MessageKind kind;
        QString text;
    };

    explicit ConsoleUserInterface(QTextStream* echo = nullptr);

    void showMessage(MessageKind kind, const QString& text) override;
    bool confirm(const QString& text) override;
    bool openDocument(const QString& pathOrUrl) override;
    bool showHelpDocument(const QString& path) override;

    const QList<Message>& messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    // The help documents asked for, in order.
    const QStringList& helpDocuments() const { return m_helpDocuments; }

    static QString kindName(MessageKind kind);

private:
    QTextStream* m_echo;
    QList<Message> m_messages;
    QStringList m_helpDocuments;
};

} // namespace tervo
