/*
 * Decides, by field kind, which typed keys a calculation field keeps, and replays a typed text key
 * by key to find the text the field ends up with.
 */
#include "util/FieldKeys.h"

#include "util/KeyFilter.h"

#include <QStringView>

namespace tervo {

QChar fieldKey(FieldKeys keys, QChar key)
{
    switch (keys) {
    case FieldKeys::Number:
        return numericKey(key);
    case FieldKeys::NumberList:
        if (key == u';' || key == u' ')
            return key;
        return numericKey(key);
    case FieldKeys::Any:
        return key;
    case FieldKeys::None:
        break;
    }
    // None, like any value outside the enum, discards every key.
    return QChar(0);
}

std::optional<QString> typedText(FieldKeys keys, const QString& text)
{
    // Usually every key is taken as it is, and the field ends up with the text itself.
    qsizetype same = 0;
    while (same < text.size() && text[same] != BackspaceKey && fieldKey(keys, text[same]) == text[same])
        ++same;
    if (same == text.size())
        return text;
    // From the first backspace or altered key on, keys are replayed: in an Any field, "ab", a
    // backspace and "c" give "ac"; a backspace with nothing typed removes nothing.
    QString typed = text.first(same);
    for (const QChar key : QStringView(text).sliced(same)) {
        const QChar taken = fieldKey(keys, key);
        if (taken.isNull())
            return std::nullopt;
        if (taken == BackspaceKey)
            typed.chop(1);
        else
            typed.append(taken);
    }
    return typed;
}

} // namespace tervo
