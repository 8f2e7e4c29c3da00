#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "model/Units.h"

#include <QString>

namespace tervo {

class CalculationWindow;
class ParameterLine;
class Session;
class UserInterface;

// Where a calculation's codes become what the user reads: each notice and refusal as its text-table
// message, in the interface's language and units, shown through the session's user interface.
void tellNotices(Session& session, const calculation::Notices& notices);
void tellRefusal(Session& session, const calculation::Refusal& refusal);
// The same told to ui in units, for a calculation that runs without a session (the command line).
void tellNotices(UserInterface& ui, UnitChoice units, const calculation::Notices& notices);
void tellRefusal(UserInterface& ui, UnitChoice units, const calculation::Refusal& refusal);
// A refusal of the CO2 dialog's assumptions (co2AssumptionRefusal): each field has its own message.
void tellCo2AssumptionRefusal(Session& session, const calculation::Refusal& refusal);

// Shows the notices, then the refusal if there is one; true when the calculation gave its result.
template <class Result> bool tellOutcome(Session& session, const calculation::Outcome<Result>& outcome)
{
    tellNotices(session, outcome.notices);
    if (outcome.refusal) {
        tellRefusal(session, *outcome.refusal);
        return false;
    }
    return true;
}

template <class Result>
bool tellOutcome(UserInterface& ui, UnitChoice units, const calculation::Outcome<Result>& outcome)
{
    tellNotices(ui, units, outcome.notices);
    if (outcome.refusal) {
        tellRefusal(ui, units, *outcome.refusal);
        return false;
    }
    return true;
}

// The multi-layer kinds' refusal of a layer whose face lies beyond its material's limits: the layer by
// its number and its material (materialName, as the layer's line shows it), the face's temperature and
// the limit, in units. For a layer too hot, the thickness the layer before it would need follows when
// notices tell one.
QString layerLimitMessage(const calculation::Refusal& refusal, const calculation::Notices& notices,
                          const QString& materialName, UnitChoice units);

// The material a material line of the window has chosen, as the calculations take it: the
// user-defined entry (recognised by its text) with the conductivity the user typed.
calculation::Material materialOf(const CalculationWindow& form, const ParameterLine& materialLine);

} // namespace tervo
