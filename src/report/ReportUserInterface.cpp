/*
 * Default answers for reports: the print decision dialog is closed at once, the preview shows
 * nothing, and layout uses the estimated text metrics.
 */
#include "report/ReportUserInterface.h"

#include "report/PrintDecision.h"
#include "report/TextMetrics.h"

namespace tervo {

ReportUserInterface::~ReportUserInterface() = default;

void ReportUserInterface::runPrintDecisionDialog(PrintDecision& dialog)
{
    dialog.closeWindow();
}

void ReportUserInterface::showReportPreview(const ReportDocument&) {}

const TextMetrics& ReportUserInterface::reportTextMetrics() const
{
    return estimatedTextMetrics();
}

} // namespace tervo
