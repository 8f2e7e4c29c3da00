#pragma once

#include "calculation/Material.h"
#include "calculation/Outcome.h"
#include "calculation/ProductSizes.h"
#include "model/Units.h"

#include <QString>

#include <initializer_list>

namespace tervo {

class ProductTable;
class UserInterface;

// Where messages go: the user interface that shows them, and the units their figures are given in
// (a session's messages() is the usual one).
struct MessageTarget
{
    UserInterface& ui;
    UnitChoice units;
};

// Where a calculation's codes become what the user reads: each notice and refusal as its text-table
// message, in the interface's language and units, shown through the target's user interface.
void tellNotices(MessageTarget target, const calculation::Notices& notices);
void tellRefusal(MessageTarget target, const calculation::Refusal& refusal);
// The notices of the codes alone, or all others, in their order: a window tells the slab advice and a
// missing product table where the results that follow them are written.
void tellNoticesOf(MessageTarget target, const calculation::Notices& notices,
                   std::initializer_list<calculation::NoticeCode> codes);
void tellNoticesExcept(MessageTarget target, const calculation::Notices& notices,
                       std::initializer_list<calculation::NoticeCode> codes);
// A refusal of the CO2 dialog's assumptions (co2AssumptionRefusal): each field has its own message.
void tellCo2AssumptionRefusal(MessageTarget target, const calculation::Refusal& refusal);

// Shows the notices, then the refusal if there is one; true when the calculation gave its result.
template <class Result> bool tellOutcome(MessageTarget target, const calculation::Outcome<Result>& outcome)
{
    tellNotices(target, outcome.notices);
    if (outcome.refusal) {
        tellRefusal(target, *outcome.refusal);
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

// A product table's sizes as the calculations look them up (none loaded for a table not read), and
// the designation the window shows for what a look-up in it found: the size's product, txtSeeHelp
// where none covers, the look-up's error text without the table.
calculation::ProductSizes productSizesOf(const ProductTable* table);
QString productText(const ProductTable* table, const calculation::ProductMatch& match);

} // namespace tervo
