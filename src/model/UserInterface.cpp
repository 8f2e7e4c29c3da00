#include "model/UserInterface.h"

#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/SurfaceCoefficientDialog.h"

namespace tervo {

void UserInterface::showHelpText(const QString&) {}

bool UserInterface::showHelpDocument(const QString& path)
{
    return openDocument(path);
}

void UserInterface::runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog)
{
    dialog.closeWindow();
}

void UserInterface::runThermalConductivityDialog(ConductivityDialog& dialog)
{
    dialog.closeWindow();
}

void UserInterface::runCo2Dialog(Co2Dialog& dialog)
{
    dialog.closeWindow();
}

void UserInterface::runCalculationWindow(CalculationWindow& form)
{
    form.show();
    form.close();
}

void UserInterface::setClipboardText(const QString&) {}

} // namespace tervo
