#pragma once

#include "model/UserInterface.h"
#include "report/ReportUserInterface.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace tervo {

class HelpDocumentWindow;
class HelpWindow;

// The desktop program's answer to the logic's questions: message boxes, the help window, the modal
// dialogs and the calculation window as real windows, and documents handed to the desktop.
class GuiUserInterface : public UserInterface, public ReportUserInterface
{
public:
    // Hands a document or an address to the desktop; true when it was accepted.
    using Opener = std::function<bool(const QUrl&)>;

    GuiUserInterface();
    ~GuiUserInterface() override;

    // The window the dialogs and message boxes belong to while no other modal window is open.
    void setParentWindow(QWidget* window) { m_parent = window; }
    // Tests replace the opener so that nothing is launched.
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // The help window, created on first use and kept for the whole run.
    HelpWindow& helpWindow();
    // The window of the help documents, likewise; its links outside the help go to the opener.
    HelpDocumentWindow& helpDocumentWindow();

    // A local file becomes a file URL; anything with a scheme is taken as an address.
    static QUrl urlFor(const QString& pathOrUrl);

    void showMessage(MessageKind kind, const QString& text) override;
    bool confirm(const QString& text) override;
    bool openDocument(const QString& pathOrUrl) override;
    void showHelpText(const QString& text) override;
    bool showHelpDocument(const QString& path) override;
    void runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog) override;
    void runThermalConductivityDialog(ConductivityDialog& dialog) override;
    void runCo2Dialog(Co2Dialog& dialog) override;
    void runCalculationWindow(CalculationWindow& form) override;
    void runPrintDecisionDialog(PrintDecision& dialog) override;
    void showReportPreview(const ReportDocument& report) override;
    const TextMetrics& reportTextMetrics() const override;
    void setClipboardText(const QString& text) override;

private:
    // The innermost open modal window, else the parent window.
    QWidget* owner() const;
    // Shows window modally, centred over the parent window.
    void execCentred(QDialog& window);

    QPointer<QWidget> m_parent;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<HelpDocumentWindow> m_helpDocument;
    Opener m_opener;
};

} // namespace tervo
