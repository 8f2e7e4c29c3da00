#include "app/UserInterface.h"

#include "ui/Fco2.h"
#include "ui/Finsideoutside.h"
#include "ui/Fthermal_con.h"

namespace tervo {

UserInterface::~UserInterface() = default;

void UserInterface::showHelpText(const QString&) {}

void UserInterface::runSurfaceCoefficientDialog(TInsideOutside& dialog)
{
    dialog.closeWindow();
}

void UserInterface::runThermalConductivityDialog(TThermal_Cond& dialog)
{
    dialog.closeWindow();
}

void UserInterface::runCo2Dialog(TF_CO2& dialog)
{
    dialog.closeWindow();
}

} // namespace tervo
