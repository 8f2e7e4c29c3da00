#pragma once

class QWidget;

namespace tervo {

class TF_CO2;

// Shows the CO2 and energy savings dialog bound to dialog and returns once the model has closed.
void execCo2Dialog(TF_CO2& dialog, QWidget* parent);

} // namespace tervo
