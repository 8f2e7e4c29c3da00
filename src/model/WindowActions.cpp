/*
 * Fills the session's window action slots with the calculate handler, the offer of alternatives
 * and the surface coefficient chooser.
 */
#include "model/WindowActions.h"

#include "model/CalculationHandlers.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"

namespace tervo {

void attachWindowActions(Session& session)
{
    session.windowActions.calculate = &calculateKind;
    session.windowActions.followUp = &offerAlternatives;
    session.windowActions.chooseSurfaceCoefficient = &SurfaceCoefficientDialog::chooseFor;
}

} // namespace tervo
