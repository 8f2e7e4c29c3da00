#pragma once

#include <QChar>
#include <QString>

namespace tervo {

// Key filter of the numeric fields: a comma becomes a full stop; digits, '.', '-' and backspace pass;
// every other key gives 0 (discard).
QChar NumericKeyFilter(QChar key);

// Replaces every "<CR>" marker (upper case, as written) by a carriage return.
QString ExpandLineBreaks(const QString& text);

} // namespace tervo
