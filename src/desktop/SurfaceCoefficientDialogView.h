#pragma once

class QWidget;

namespace tervo {

class SurfaceCoefficientDialog;

// Shows the surface coefficient dialog bound to dialog (whose show and activation steps have run)
// and returns once the model has closed.
void execSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog, QWidget* parent);

} // namespace tervo
