#pragma once

class QWidget;

namespace tervo {

class ConductivityDialog;

// Shows the thermal conductivity dialog bound to dialog and returns once the model has closed.
void execThermalConductivityDialog(ConductivityDialog& dialog, QWidget* parent);

} // namespace tervo
