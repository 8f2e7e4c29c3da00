#pragma once

#include "engine/MultiLayer.h"

#include <optional>
#include <span>
#include <vector>

namespace tervo {

class CalculationWindow;

// The calculations. Each reads the inputs of the calculation window, checks them, writes its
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

// The advanced calculations, each for the pipe and the flat-surface kind.
bool calculatePersonnelProtection(CalculationWindow& form);
bool calculateEconomicThickness(CalculationWindow& form);
bool calculateMultiLayer(CalculationWindow& form);

// h at the outer surface that the advanced calculation of form arrives at with surface (h computed at
// the surface's own temperature): what the surface coefficient dialog shows for these kinds. Nothing
// when the calculation refuses the inputs; no message is shown for that.
std::optional<double> personnelProtectionSurfaceCoefficient(CalculationWindow& form,
                                                            const OuterSurface& surface);
std::optional<double> economicSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface);
std::optional<double> multiLayerSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface);

// The freezing times in hours of the freezing kind's inputs with other insulation thicknesses (m), one
// per thickness; used for the table of standard thicknesses. The lines are read as the calculation left
// them, the thickness line not at all; inputs out of range are told once per thickness and give 0 each,
// and a medium that never freezes or is frozen already shows so in the time line and gives 0.
std::vector<double> freezeTimesForThicknesses(CalculationWindow& form, std::span<const double> thicknesses);

} // namespace tervo
