#include "support/FakeUserInterface.h"

#include "report/Fprintdecision.h"
#include "ui/Fco2.h"
#include "ui/Finsideoutside.h"
#include "ui/Fthermal_con.h"

namespace tervo::test {

void FakeUserInterface::showMessage(MessageKind kind, const QString& text)
{
    messages.append({kind, text});
}

bool FakeUserInterface::confirm(const QString& text)
{
    confirmations.append(text);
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

void FakeUserInterface::runSurfaceCoefficientDialog(TInsideOutside& dialog)
{
    ++surfaceCoefficientDialogs;
    if (surfaceCoefficientScript)
        surfaceCoefficientScript(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::runThermalConductivityDialog(TThermal_Cond& dialog)
{
    ++thermalConductivityDialogs;
    if (thermalConductivityScript)
        thermalConductivityScript(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::runCo2Dialog(TF_CO2& dialog)
{
    ++co2Dialogs;
    if (co2Script)
        co2Script(dialog);
    if (dialog.isOpen())
        dialog.closeWindow();
}

void FakeUserInterface::runPrintDecisionDialog(TPrintDecision& dialog)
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

QStringList FakeUserInterface::texts() const
{
    QStringList result;
    for (const Message& m : messages)
        result.append(m.text);
    return result;
}

void FakeUserInterface::clear()
{
    messages.clear();
    confirmations.clear();
    openedDocuments.clear();
    helpTexts.clear();
    previews.clear();
    clipboardTexts.clear();
}

} // namespace tervo::test
