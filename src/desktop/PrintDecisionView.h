#pragma once

class QString;
class QWidget;

namespace tervo {

class PrintDecision;

// Shows the print decision dialog bound to dialog (whose show and activation steps have run) and
// returns once the model has closed.
void execPrintDecisionDialog(PrintDecision& dialog, QWidget* parent);

// Puts text on the system clipboard as Unicode text.
void putTextOnClipboard(const QString& text);

} // namespace tervo
