/*
 * Implements each run method by dismissing at once: the three modal dialogs are closed through
 * their close box, which for the conductivity dialog cancels, and a calculation window is shown
 * and then closed.
 */
#include "model/DismissingUserInterface.h"

#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/SurfaceCoefficientDialog.h"

namespace tervo {

void DismissingUserInterface::runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog)
{
    dialog.closeWindow();
}

void DismissingUserInterface::runThermalConductivityDialog(ConductivityDialog& dialog)
{
    dialog.closeWindow();
}

void DismissingUserInterface::runCo2Dialog(Co2Dialog& dialog)
{
    dialog.closeWindow();
}

void DismissingUserInterface::runCalculationWindow(CalculationWindow& form)
{
    form.show();
    form.close();
}

} // namespace tervo
