#pragma once

#include "model/UserInterface.h"

namespace tervo {

// A user interface that shows no windows: it closes every modal dialog at once through its close box,
// as a user who dismisses it would, and shows a calculation window only to close it again, as a user
// who only looks would. The command line, the fuzz targets and the tests' fakes build on it.
class DismissingUserInterface : public UserInterface
{
public:
    void runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog) override;
    void runThermalConductivityDialog(ConductivityDialog& dialog) override;
    void runCo2Dialog(Co2Dialog& dialog) override;
    void runCalculationWindow(CalculationWindow& form) override;
};

} // namespace tervo
