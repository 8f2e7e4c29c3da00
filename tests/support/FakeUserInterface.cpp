/*
 * Implements the recording user interface: each confirmation, opened document, help request,
 * report preview and clipboard text is appended to a public list that a test reads afterwards.
 * Confirmations take their answers from the front of confirmAnswers. Each modal dialog runs its
 * script and is then closed if still open, so a call into a dialog never waits for a user.
 */
#include "support/FakeUserInterface.h"

#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/SurfaceCoefficientDialog.h"
#include "report/PrintDecision.h"

namespace tervo::test {

bool FakeUserInterface::confirm(const QString& text)
{
    confirmations.append(text);
    // With no scripted answer left, the answer is No; the text is recorded all the same.
    if (confirmAnswers.empty())
        return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

bool FakeUserInterface::openDocument(const QString& pathOrUrl)
{
    openedDocuments.append(pathOrUrl);
    return openSucceeds;
}

void FakeUserInterface::showHelpText(const QString& text)
{
    helpTexts.append(text);
}

bool FakeUserInterface::showHelpDocument(const QString& path)
{
    helpDocuments.append(path);
    return helpDocumentShown;
}

void FakeUserInterface::runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog)
{
    ++surfaceCoefficientDialogs;
    // The close box is used only when the script left the dialog open, so a script that already
    // closed it is not closed a second time.
    if (surfaceCoefficientScript)
        surfaceCoefficientScript(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::runThermalConductivityDialog(ConductivityDialog& dialog)
{
    ++thermalConductivityDialogs;
    if (thermalConductivityScript)
        thermalConductivityScript(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::runCo2Dialog(Co2Dialog& dialog)
{
    ++co2Dialogs;
    if (co2Script)
        co2Script(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::runPrintDecisionDialog(PrintDecision& dialog)
{
    ++printDecisionDialogs;
    if (printDecisionScript)
        printDecisionScript(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::showReportPreview(const ReportDocument& report)
{
    previews.push_back(report);
}

void FakeUserInterface::setClipboardText(const QString& text)
{
    clipboardTexts.append(text);
}

// Counters, scripts, queued answers and the success flags are kept, so a test can empty the
// records between steps without setting the fake up again.
void FakeUserInterface::clear()
{
    messages.clear();
    confirmations.clear();
    openedDocuments.clear();
    helpTexts.clear();
    helpDocuments.clear();
    previews.clear();
    clipboardTexts.clear();
}

} // namespace tervo::test
