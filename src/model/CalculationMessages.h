#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"

namespace tervo {

class CalculationWindow;
class ParameterLine;
class Session;

// Where a calculation's codes become what the user reads: each notice and refusal as its text-table
// message, in the interface's language and units, shown through the session's user interface.
void tellNotices(Session& session, const calculation::Notices& notices);
void tellRefusal(Session& session, const calculation::Refusal& refusal);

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

// The material a material line of the window has chosen, as the calculations take it: the
// user-defined entry (recognised by its text) with the conductivity the user typed.
calculation::Material materialOf(const CalculationWindow& form, const ParameterLine& materialLine);

} // namespace tervo
