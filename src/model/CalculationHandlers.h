#pragma once

namespace tervo {

class CalculationWindow;

// The eight calculations. Each reads the inputs of the calculation window, checks them, writes its
// result lines and appends one data row to the report. It returns false after telling the user why the
// inputs were refused, leaving the results as they were; a text that does not parse or a fault of the
// arithmetic is thrown, for the calculate button to report.
bool CalcCondensationPipe(CalculationWindow& form);
bool CalcSurfaceTempPipe(CalculationWindow& form);
bool CalcHeatLossPipe(CalculationWindow& form);
bool CalcTempDropPipe(CalculationWindow& form);
bool CalcFreezePipe(CalculationWindow& form);
bool CalcCondensationSheet(CalculationWindow& form);
bool CalcHeatLossSheet(CalculationWindow& form);
bool CalcSurfaceTempSheet(CalculationWindow& form);

// The freezing time in hours of the freezing kind's inputs with another insulation thickness (m); used
// for the table of standard thicknesses.
double FreezeTimeForThickness(CalculationWindow& form, double thickness);

} // namespace tervo
