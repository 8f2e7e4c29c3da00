#pragma once

#include "config/Configuration.h"
#include "engine/HeatTransfer.h"
#include "engine/MultiLayer.h"
#include "model/Units.h"
#include "util/Errors.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace tervo {

class UserInterface;

class ParameterLine;
class CalculationWindow;

// The material pre-check every calculation runs. Step one, before any input is read: no material
// chosen shows txtMsgSelectMaterial and stops.
bool checkMaterialChosen(int materialIndex, UserInterface& ui);
// The rest, once the temperatures are known: above the material's upper limit shows txtErrTempTooHigh
// and stops; below its lower limit shows txtErrTempTooLow and goes on; a polyethylene material below
// 5 degC shows txtInfoPolyethylene (not for the user-defined entry, recognised by materialText) and
// goes on. Returns false to stop.
bool checkMaterialLimits(const MaterialRecord& material, double thetaAmbient, double thetaMedium,
                         const QString& materialText, UserInterface& ui);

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

// Small steps every calculation takes in the same way.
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
// A material line's cell of a report row: the material's name and, for the user-defined entry, the
// conductivity typed (four places, in the units shown), separated by a space that is there either way.
QString materialCell(const CalculationWindow& form, const ParameterLine& materialLine);

// Shows the default h a calculation computed a bare surface with (or the held one it kept) in the h line,
// and holds it as the h the program has. Writing the line counts as an edit of it: the h is no longer
// the dialog's.
void showBareSurfaceCoefficient(CalculationWindow& form, double h);

// Pipe sections are made up to 115 mm; from there on the user is told to insulate with slabs or rolls.
void recommendSlabsFor(CalculationWindow& form, double diameter);

// The message that no thickness up to thickness (m) brings the surface down to its limit, where the
// surface would still be surfaceTemp (degC): both in units.
QString limitNotReachableMessage(double thickness, double surfaceTemp, UnitChoice units);

// Tells the user that the inputs make no sense and returns false, the outcome of a refused calculation.
bool refuseInputs(CalculationWindow& form);

// Joins cells for a report row, each followed by a tab, or separated by tabs when trailingTab is false.
QString reportRow(std::initializer_list<QStringView> cells, bool trailingTab = true);
// Appends cells to a report row, each followed by a tab.
void appendReportCells(QString& row, std::initializer_list<QStringView> cells);

// A report row of every input line and every result line but the product sizes as the window shows
// them, each cell followed by a tab; a material line gives its name and, for the user-defined entry,
// the conductivity typed.
QString rowOfLines(const CalculationWindow& form);

// Appends the yearly savings cells of a row whose results hold a heat loss and its reduction against
// the bare surface. They only mean something when the insulation keeps heat in (the CO2 button is
// shown); otherwise the seven cells say that there is no value. The figures are the CO2 dialog's,
// computed from the texts just written so that the row matches what the dialog shows.
void appendCo2Cells(QString& row, const CalculationWindow& form, const ParameterLine& heatLossLine,
                    const ParameterLine& reductionLine);

// The outer surface an advanced kind calculates with: the h of its h line, or, while the h comes from
// the surface coefficient dialog, the surface the dialog described with h computed at the surface
// temperature the calculation finds.
OuterSurface outerSurface(const CalculationWindow& form, double typedH);
// Shows the h a calculation computed at its surface in the h line, which still counts as the
// dialog's. Nothing happens for a typed h.
void showSurfaceCoefficient(CalculationWindow& form, double h);

// The values of a list such as "30; 40; 50" (blank entries skipped); raises ConversionError for an
// entry that is not a number.
std::vector<double> parseList(const QString& text);
// The values of a list line, in its metric unit; raises LineValueError, naming the line and the entry, for an
// entry that is not a number.
std::vector<double> listValues(const ParameterLine& line);

} // namespace calc
} // namespace tervo
