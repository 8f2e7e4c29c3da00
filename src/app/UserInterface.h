#pragma once

#include <QString>

namespace tervo {

class TF_CO2;
class TInsideOutside;
class TPipeForm;
class TPrintDecision;
struct ReportDocument;
class TThermal_Cond;

// Everything the program's logic asks of the user goes through this interface: the desktop program
// answers with real windows, the command line with text, and tests with a recording fake. The logic
// never shows a window itself.
class UserInterface
{
public:
    enum class MessageKind {
        Plain,       // a plain message box
        Information, // information icon, OK
        Warning,     // warning icon, OK
        Error,       // error icon, OK
    };

    virtual ~UserInterface();

    virtual void showMessage(MessageKind kind, const QString& text) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // Hands a document or an address to the desktop's default handler; false when nothing was opened.
    virtual bool openDocument(const QString& pathOrUrl) = 0;

    // The help window with an explanation text, shown modally.
    virtual void showHelpText(const QString& text);

    // The modal dialogs. Each call shows the dialog for its model and returns once the model has
    // closed; the model itself has already run its show and activation steps. The defaults close the
    // dialog at once through its close box, as a user who dismisses it would.
    virtual void runSurfaceCoefficientDialog(TInsideOutside& dialog);
    virtual void runThermalConductivityDialog(TThermal_Cond& dialog);
    virtual void runCo2Dialog(TF_CO2& dialog);
    // The calculation window for form (constructed for its kind, not yet shown), modal: returns once
    // it has closed. The default shows and closes it at once, as a user who only looks would.
    virtual void runCalculationWindow(TPipeForm& form);

    // The print decision dialog; the default closes it at once.
    virtual void runPrintDecisionDialog(TPrintDecision& dialog);
    // The preview window with a composed report, modal: returns once it has closed. The default shows
    // nothing.
    virtual void showReportPreview(const ReportDocument& report);
    // Puts text on the clipboard as Unicode text. The default does nothing.
    virtual void setClipboardText(const QString& text);

    void plain(const QString& text) { showMessage(MessageKind::Plain, text); }
    void information(const QString& text) { showMessage(MessageKind::Information, text); }
    void warning(const QString& text) { showMessage(MessageKind::Warning, text); }
    void error(const QString& text) { showMessage(MessageKind::Error, text); }
};

} // namespace tervo
