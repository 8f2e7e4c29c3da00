/*
 * Gives the optional user-interface calls defaults that need no windows: each dialog is closed at
 * once through its model, the calculation window is shown and closed, and help, preview and
 * clipboard calls do nothing.
 */
#include "app/UserInterface.h"

#include "report/Fprintdecision.h"
#include "ui/Fco2.h"
#include "ui/Finsideoutside.h"
#include "ui/Fpipessheets.h"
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

void UserInterface::runCalculationWindow(TPipeForm& form)
{
    // FormShow runs before FormClose, the same order a real window goes through.
    form.FormShow();
    form.FormClose();
}

void UserInterface::runPrintDecisionDialog(TPrintDecision& dialog)
{
    dialog.closeWindow();
}

void UserInterface::showReportPreview(const ReportDocument&) {}

void UserInterface::setClipboardText(const QString&) {}

} // namespace tervo
