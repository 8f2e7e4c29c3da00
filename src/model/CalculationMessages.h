#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "calculation/ProductSizes.h"
#include "model/Units.h"

#include <QString>

namespace tervo {

class CalculationWindow;
class ParameterLine;
class ProductTable;
class Session;
class UserInterface;

// Where a calculation's codes become what the user reads: each notice and refusal as its text-table
// message, in the interface's language and units, shown through the session's user interface.
void tellNotices(Session& session, const calculation::Notices& notices);
void tellRefusal(Session& session, const calculation::Refusal& refusal);
// The same told to ui in units, for a calculation that runs without a session (the command line).
void tellNotices(UserInterface& ui, UnitChoice units, const calculation::Notices& notices);
void tellRefusal(UserInterface& ui, UnitChoice units, const calculation::Refusal& refusal);
// The notices of code alone, or all others: a window tells the slab advice after it wrote its results.
void tellNoticesOf(Session& session, const calculation::Notices& notices, calculation::NoticeCode code);
void tellNoticesExcept(Session& session, const calculation::Notices& notices, calculation::NoticeCode code);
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

// A product table's sizes as the calculations look them up (none loaded for a table not read), and
// the designation the window shows for what a look-up in it found: the size's product, txtSeeHelp
// where none covers, the look-up's error text without the table.
calculation::ProductSizes productSizesOf(const ProductTable* table);
QString productText(const ProductTable* table, const calculation::ProductMatch& match);

} // namespace tervo
