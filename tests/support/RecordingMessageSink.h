#pragma once

#include "util/MessageSink.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tervo::test {

// Records every message shown through Base (a MessageSink or an interface built on it), so a test can
// read what the user would have seen.
template <typename Base> class MessageRecorder : public Base
{
public:
    using MessageKind = MessageSink::MessageKind;

    struct Message
    {
        MessageKind kind;
        QString text;
    };

    void showMessage(MessageKind kind, const QString& text) override { messages.append({kind, text}); }

    QStringList texts() const
    {
        QStringList result;
        for (const Message& m : messages)
            result.append(m.text);
        return result;
    }

    QList<Message> messages;
};

// What the layers below the user interface report to, for their own tests.
class RecordingMessageSink : public MessageRecorder<MessageSink>
{
public:
    void clear() { messages.clear(); }
};

} // namespace tervo::test
