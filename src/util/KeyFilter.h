#pragma once

#include <QChar>
#include <QString>

namespace tervo {

// The backspace key as the key filters receive it: it takes back the last character typed.
inline constexpr QChar BackspaceKey{u'\b'};

// Key filter of the numeric fields: a comma becomes a full stop; digits, '.', '-' and backspace pass;
// every other key gives 0 (discard).
QChar numericKey(QChar key);

// Replaces every "<CR>" marker (upper case, as written) by a carriage return.
QString ExpandLineBreaks(const QString& text);

} // namespace tervo
