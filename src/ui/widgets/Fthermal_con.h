#pragma once

class QWidget;

namespace tervo {

class TThermal_Cond;

// Shows the thermal conductivity dialog bound to dialog and returns once the model has closed.
void execThermalConductivityDialog(TThermal_Cond& dialog, QWidget* parent);

} // namespace tervo
