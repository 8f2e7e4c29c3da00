#pragma once

#include "model/DismissingUserInterface.h"
#include "report/ReportComposer.h"
#include "report/ReportUserInterface.h"
#include "support/RecordingMessageSink.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace tervo::test {

// Records every message and answers confirmations from a script, so a test can drive the logic and
// then read what the user would have seen.
class FakeUserInterface : public MessageRecorder<DismissingUserInterface>, public ReportUserInterface
{
public:
    bool confirm(const QString& text) override;
    bool openDocument(const QString& pathOrUrl) override;
    void showHelpText(const QString& text) override;
    bool showHelpDocument(const QString& path) override;
    // The modal dialogs run the script set for them, which plays the user (fills fields, presses
    // buttons); without a script, or when the script leaves the dialog open, the dialog is closed
    // through its close box.
    void runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog) override;
    void runThermalConductivityDialog(ConductivityDialog& dialog) override;
    void runCo2Dialog(Co2Dialog& dialog) override;
    void runPrintDecisionDialog(PrintDecision& dialog) override;
    // The preview keeps a copy of every report it was shown; the clipboard every text put on it.
    void showReportPreview(const ReportDocument& report) override;
    void setClipboardText(const QString& text) override;

    std::function<void(SurfaceCoefficientDialog&)> surfaceCoefficientScript;
    std::function<void(ConductivityDialog&)> thermalConductivityScript;
    std::function<void(Co2Dialog&)> co2Script;
    std::function<void(PrintDecision&)> printDecisionScript;
    int surfaceCoefficientDialogs = 0;
    int thermalConductivityDialogs = 0;
    int co2Dialogs = 0;
    int printDecisionDialogs = 0;
    std::vector<ReportDocument> previews;
    QStringList clipboardTexts;
    QStringList helpTexts;
    // The help documents asked for, in order, and whether showHelpDocument() succeeds.
    QStringList helpDocuments;
    bool helpDocumentShown = true;

    // Answers for the next confirm() calls, in order; without one, confirm() answers No.
    std::deque<bool> confirmAnswers;
    // Whether openDocument() succeeds.
    bool openSucceeds = true;

    QStringList confirmations;
    QStringList openedDocuments;

    void clear();
};

} // namespace tervo::test
