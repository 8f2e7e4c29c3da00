#pragma once

#include "app/UserInterface.h"
#include "report/Fprint.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace tervo::test {

// Records every message and answers confirmations from a script, so a test can drive the logic and
// then read what the user would have seen.
class FakeUserInterface : public UserInterface
{
public:
    struct Message
    {
        MessageKind kind;
        QString text;
    };

    void showMessage(MessageKind kind, const QString& text) override;
    bool confirm(const QString& text) override;
    bool openDocument(const QString& pathOrUrl) override;
    void showHelpText(const QString& text) override;
    // The modal dialogs run the script set for them, which plays the user (fills fields, presses
    // buttons); without a script, or when the script leaves the dialog open, the dialog is closed
    // through its close box.
    void runSurfaceCoefficientDialog(TInsideOutside& dialog) override;
    void runThermalConductivityDialog(TThermal_Cond& dialog) override;
    void runCo2Dialog(TF_CO2& dialog) override;
    void runPrintDecisionDialog(TPrintDecision& dialog) override;
    // The preview keeps a copy of every report it was shown; the clipboard every text put on it.
    void showReportPreview(const ReportDocument& report) override;
    void setClipboardText(const QString& text) override;

    std::function<void(TInsideOutside&)> surfaceCoefficientScript;
    std::function<void(TThermal_Cond&)> thermalConductivityScript;
    std::function<void(TF_CO2&)> co2Script;
    std::function<void(TPrintDecision&)> printDecisionScript;
    int surfaceCoefficientDialogs = 0;
    int thermalConductivityDialogs = 0;
    int co2Dialogs = 0;
    int printDecisionDialogs = 0;
    std::vector<ReportDocument> previews;
    QStringList clipboardTexts;
    QStringList helpTexts;

    // Answers for the next confirm() calls, in order; without one, confirm() answers No.
    std::deque<bool> confirmAnswers;
    // Whether openDocument() succeeds.
    bool openSucceeds = true;

    QList<Message> messages;
    QStringList confirmations;
    QStringList openedDocuments;

    QStringList texts() const;
    void clear();
};

} // namespace tervo::test
