#pragma once

#include <QChar>
#include <QString>

namespace tervo {

// The decimal and thousands separators of the user's locale. They are one process-wide setting: read
// from the locale at start-up and set by tests and the command line. Reading them is thread-safe.
struct NumberSeparators
{
    QChar decimal = u'.';
    QChar thousands = u',';
};

NumberSeparators systemSeparators();
void setSystemSeparators(NumberSeparators separators);
// Takes the separators of QLocale::system().
void initSystemSeparatorsFromLocale();

// Formats value with one of the fixed patterns ("#0.00", "#########0.000", ...): the value is taken to
// 15 significant digits, then rounded half away from zero to the pattern's places. The decimal point
// is written as the system decimal separator.
QString formatNumber(const char* pattern, double value);

// General text of value with up to 15 significant digits and the system decimal separator.
QString numberToText(double value);

// Parses a number typed with a comma or a full stop as decimal separator; earlier commas and full
// stops are group separators. Throws ConversionError for a text that is not a number and
// FloatingPointError (overflow) for a number beyond the range of a double.
double parseNumber(const QString& text);

// The last component of path (after the last '\' or '/'), without its extension when stripExtension.
QString TruncFileName(const QString& path, bool stripExtension);

} // namespace tervo
