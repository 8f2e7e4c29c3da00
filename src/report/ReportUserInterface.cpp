#include "report/ReportUserInterface.h"

#include "report/PrintDecision.h"

namespace tervo {

ReportUserInterface::~ReportUserInterface() = default;

void ReportUserInterface::runPrintDecisionDialog(PrintDecision& dialog)
{
    dialog.closeWindow();
}

void ReportUserInterface::showReportPreview(const ReportDocument&) {}

} // namespace tervo
