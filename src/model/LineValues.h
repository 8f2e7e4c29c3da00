#pragma once

#include "util/Errors.h"

#include <QString>

#include <vector>

namespace tervo {

class ParameterLine;

// A line whose text is not a number. The calculation that met it names the line as the window shows
// it, so that the user knows which field to correct; message() is the parser's own.
class LineValueError : public ConversionError
{
public:
    LineValueError(QString lineName, QString text, const QString& message);

    // The line's label and, when it has one, its unit: "Толщина изоляции, мм".
    const QString& lineName() const noexcept { return m_lineName; }
    // What the line holds that is not a number: its text, or the entry of a list.
    const QString& text() const noexcept { return m_text; }

private:
    QString m_lineName;
    QString m_text;
};

// Reading and writing the value of one line, in the line's metric unit whatever units it shows.
namespace calc {

// The line's label and unit as the window shows them, for a message about the line.
QString lineName(const ParameterLine& line);
// The value of a line's text in the line's metric unit, whatever units it shows; throws
// LineValueError for a text that is not a number.
double value(const ParameterLine& line);
// A value in the line's metric unit as the line shows it: in its units, formatted with pattern (in
// metric units) or with the pattern its US unit needs.
QString shownText(const ParameterLine& line, const char* pattern, double value);
// Writes value (in the line's metric unit) as the line's text, as shownText gives it.
void setValue(ParameterLine& line, const char* pattern, double value);

// Whether the material line shows the user-defined conductivity entry.
bool isUserDefinedMaterial(const ParameterLine& materialLine);

// The values of a list such as "30; 40; 50" (blank entries skipped); raises ConversionError for an
// entry that is not a number.
std::vector<double> parseList(const QString& text);
// The values of a list line, in its metric unit; raises LineValueError, naming the line and the entry, for an
// entry that is not a number.
std::vector<double> listValues(const ParameterLine& line);

} // namespace calc
} // namespace tervo
