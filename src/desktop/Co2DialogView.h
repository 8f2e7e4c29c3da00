#pragma once

class QWidget;

namespace tervo {

class Co2Dialog;

// Shows the CO2 and energy savings dialog bound to dialog and returns once the model has closed.
void execCo2Dialog(Co2Dialog& dialog, QWidget* parent);

} // namespace tervo
