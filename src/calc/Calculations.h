#pragma once

namespace tervo {

class TPipeForm;

// The eight calculations. Each reads the inputs of the calculation window, checks them, writes its
// result lines and appends one data row to the report. It returns false after telling the user why the
// inputs were refused, leaving the results as they were; a text that does not parse or a fault of the
// arithmetic is thrown, for the calculate button to report.
bool CalcCondensationPipe(TPipeForm& form);
bool CalcSurfaceTempPipe(TPipeForm& form);
bool CalcHeatLossPipe(TPipeForm& form);
bool CalcTempDropPipe(TPipeForm& form);
bool CalcFreezePipe(TPipeForm& form);
bool CalcCondensationSheet(TPipeForm& form);
bool CalcHeatLossSheet(TPipeForm& form);
bool CalcSurfaceTempSheet(TPipeForm& form);

// The freezing time in hours of the freezing kind's inputs with another insulation thickness (m); used
// for the table of standard thicknesses.
double FreezeTimeForThickness(TPipeForm& form, double thickness);

} // namespace tervo
