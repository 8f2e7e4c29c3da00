/*
 * Reads and writes a ParameterLine's value in its metric unit: value and listValues parse the text
 * and convert it from the shown units, and they wrap any ConversionError in a LineValueError that
 * names the line and the failing text. shownText and setValue convert back and format the value
 * for the line.
 */
#include "model/LineValues.h"

#include "config/TextTable.h"
#include "model/ParameterLine.h"
#include "model/Units.h"
#include "util/NumberText.h"

namespace tervo {

LineValueError::LineValueError(QString lineName, QString text, const QString& message)
    : ConversionError(message), m_lineName(std::move(lineName)), m_text(std::move(text))
{
}

namespace calc {

QString lineName(const ParameterLine& line)
{
    // The flow line shows the chosen flow unit in place of a unit of its own.
    const QString unit = line.hasFlowRateBox() ? line.flowRateText()
                         : line.hasUnit()      ? line.unitText()
                                               : QString();
    const QString label = line.labelText().trimmed();
    // Joined as "label, unit"; a blank unit leaves the label alone.
    return unit.trimmed().isEmpty() ? label : label + QStringLiteral(", ") + unit.trimmed();
}

double value(const ParameterLine& line)
{
    const QString& text = line.editText();
    // Errors from both parsing and unit conversion become a LineValueError carrying the whole
    // text.
    try {
        return fromShown(line.quantity(), parseNumber(text), line.units());
    } catch (const ConversionError& e) {
        throw LineValueError(lineName(line), text, e.message());
    }
}

QString shownText(const ParameterLine& line, const char* pattern, double value)
{
    const UnitChoice units = line.units();
    return formatNumber(shownPattern(line.quantity(), pattern, units),
                        toShown(line.quantity(), value, units));
}

void setValue(ParameterLine& line, const char* pattern, double value)
{
    line.setEditText(shownText(line, pattern, value));
}

bool isUserDefinedMaterial(const ParameterLine& materialLine)
{
    // True only when the shown entry equals the translated conductivity text.
    return materialLine.materialText() == tx(txtConductivity);
}

std::vector<double> parseList(const QString& text)
{
    std::vector<double> values;
    // No unit conversion here, and a ConversionError escapes unwrapped; "30; ;40" gives {30, 40}.
    for (const QString& part : text.split(u';')) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        values.push_back(parseNumber(item));
    }
    return values;
}

std::vector<double> listValues(const ParameterLine& line)
{
    std::vector<double> values;
    for (const QString& part : line.editText().split(u';')) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        try {
            values.push_back(fromShown(line.quantity(), parseNumber(item), line.units()));
        } catch (const ConversionError& e) {
            // Only the failing entry is reported, not the whole list.
            throw LineValueError(lineName(line), item, e.message());
        }
    }
    return values;
}

} // namespace calc
} // namespace tervo
