#pragma once

#include <span>
#include <vector>

namespace tervo {

class CalculationWindow;

// The eight calculations. Each reads the inputs of the calculation window, checks them, writes its
// result lines and appends one data row to the report. It returns false after telling the user why the
// inputs were refused, leaving the results as they were; a text that does not parse or a fault of the
// arithmetic is thrown, for the calculate button to report.
bool calculateCondensationPipe(CalculationWindow& form);
bool calculateSurfaceTempPipe(CalculationWindow& form);
bool calculateHeatLossPipe(CalculationWindow& form);
bool calculateTempDropPipe(CalculationWindow& form);
bool calculateFreezePipe(CalculationWindow& form);
bool calculateCondensationSheet(CalculationWindow& form);
bool calculateHeatLossSheet(CalculationWindow& form);
bool calculateSurfaceTempSheet(CalculationWindow& form);

// The freezing times in hours of the freezing kind's inputs with other insulation thicknesses (m), one
// per thickness; used for the table of standard thicknesses.
std::vector<double> freezeTimesForThicknesses(CalculationWindow& form, std::span<const double> thicknesses);

} // namespace tervo
