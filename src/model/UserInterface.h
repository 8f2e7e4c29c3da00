#pragma once

#include "util/MessageSink.h"

#include <QString>

namespace tervo {

class Co2Dialog;
class SurfaceCoefficientDialog;
class CalculationWindow;
class ConductivityDialog;

// Everything the program's logic asks of the user goes through this interface: the desktop program
// answers with real windows, the command line with text, and tests with a recording fake. The logic
// never shows a window itself.
class UserInterface : public MessageSink
{
public:
    // A question with the buttons Yes and No; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // Hands a document or an address to the desktop's default handler; false when nothing was opened.
    virtual bool openDocument(const QString& pathOrUrl) = 0;

    // The help window with an explanation text, shown modally.
    virtual void showHelpText(const QString& text);
    // The help window with the help document at path (a page of the help folder), shown modally;
    // false when it could not be shown. The default hands the document to the desktop's handler.
    virtual bool showHelpDocument(const QString& path);

    // The modal dialogs. Each call shows the dialog for its model and returns once the model has
    // closed; the model itself has already run its show and activation steps. DismissingUserInterface
    // closes each at once, for a user interface that shows no windows.
    virtual void runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog) = 0;
    virtual void runThermalConductivityDialog(ConductivityDialog& dialog) = 0;
    virtual void runCo2Dialog(Co2Dialog& dialog) = 0;
    // The calculation window for form (constructed for its kind, not yet shown), modal: returns once
    // it has closed.
    virtual void runCalculationWindow(CalculationWindow& form) = 0;

    // Puts text on the clipboard as Unicode text. The default does nothing.
    virtual void setClipboardText(const QString& text);
};

} // namespace tervo
