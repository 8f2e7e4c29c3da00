#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace tervo {

// Which keys a field of a calculation window takes.
enum class FieldKeys
{
    Number,     // one number: see numericKey
    NumberList, // several numbers: also ';' between them and blanks for legibility
    Any,        // any key as it is
    None,       // pick-only boxes and read-only results
};

// The key a field takes for a typed key, or 0 to discard it.
QChar fieldKey(FieldKeys keys, QChar key);

// What a field holds after text is typed into it key by key, its old text selected (a backspace takes
// back the last character typed), or nothing when it discards one of the keys: such a text cannot be
// entered at all.
std::optional<QString> typedText(FieldKeys keys, const QString& text);

} // namespace tervo
