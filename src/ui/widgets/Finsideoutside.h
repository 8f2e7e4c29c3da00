#pragma once

class QWidget;

namespace tervo {

class TInsideOutside;

// Shows the surface coefficient dialog bound to dialog (whose show and activation steps have run)
// and returns once the model has closed.
void execSurfaceCoefficientDialog(TInsideOutside& dialog, QWidget* parent);

} // namespace tervo
