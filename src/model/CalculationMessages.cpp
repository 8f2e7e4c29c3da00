/*
 * Turns a calculation's notice and refusal codes into text-table messages, shown through a user
 * interface in the chosen units. It also copies window materials and product tables into the
 * calculation's input types. The Session overloads forward to the ones taking a UserInterface and
 * a UnitChoice, which hold the mapping from each code to its message and to its kind: plain,
 * information or error. The filtering variants build a subset of the notices and pass it through
 * the same mapping, so the notices keep their order. productText turns a look-up result back into
 * a product designation.
 */
#include "model/CalculationMessages.h"

#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/NumberText.h"

#include <optional>

namespace tervo {

using calculation::NoticeCode;
using calculation::RefusalCode;

void tellNotices(Session& session, const calculation::Notices& notices)
{
    // The session supplies both the interface and its current unit choice.
    tellNotices(session.ui, session.units(), notices);
}

void tellRefusal(Session& session, const calculation::Refusal& refusal)
{
    tellRefusal(session.ui, session.units(), refusal);
}

void tellNotices(UserInterface& ui, UnitChoice units, const calculation::Notices& notices)
{
    // Each notice is told on its own and in its stored order, so several notices give several
    // messages.
    for (const calculation::Notice& notice : notices) {
        switch (notice.code) {
        case NoticeCode::MaterialBelowMinTemp:
            ui.plain(tx(txtErrTempTooLow));
            break;
        case NoticeCode::PolyethyleneCold:
            ui.plain(tx(txtInfoPolyethylene));
            break;
        case NoticeCode::SurfaceInputsRefused:
            ui.plain(tx(txtMsgEnterSensibleValues));
            break;
        case NoticeCode::SurfaceTemperature: {
            // The value is held in degC. It is converted to the shown unit and formatted to one
            // decimal, and the unit's label is appended.
            ui.plain(tx(txtSurfaceTemp) + QStringLiteral(": ") +
                     formatNumber("#0.0", toShown(Quantity::Temperature, notice.value, units)) +
                     unitText(Quantity::Temperature, txtUnitCelsius, units));
            break;
        }
        case NoticeCode::RecommendSlabs:
            ui.information(tx(txtRecommendSlabs));
            break;
        case NoticeCode::LimitNotReachable:
            ui.plain(calc::limitNotReachableMessage(notice.value, notice.limit, units));
            break;
        case NoticeCode::LimitAtOrBelowAmbient:
            ui.plain(tx(txtMsgLimitAtOrBelowAmbient));
            break;
        case NoticeCode::NoInsulationNeeded:
            ui.plain(tx(txtNoInsulationNeeded));
            break;
        case NoticeCode::ExtendRange:
            ui.information(tx(txtMsgExtendRange));
            break;
        case NoticeCode::FrozenMedium:
            ui.plain(tx(txtFrozenMedium));
            break;
        case NoticeCode::LayerThicknessHint:
            // Told within the refusal of the layer after it (layerLimitMessage).
            break;
        case NoticeCode::PipeProductTableMissing:
        case NoticeCode::SheetProductTableMissing:
            // One message serves both codes; the flag picks the pipe table's text over the
            // flat-surface one.
            ui.error(ProductTables::notLoadedMessage(notice.code == NoticeCode::PipeProductTableMissing));
            break;
        }
    }
}

namespace {

calculation::Notices noticesWhere(const calculation::Notices& notices, NoticeCode code, bool ofCode)
{
    calculation::Notices chosen;
    for (const calculation::Notice& notice : notices) {
        // With ofCode true this keeps the notices of the code; with false, every other notice. For
        // the codes RecommendSlabs and ExtendRange, asking for RecommendSlabs with false keeps
        // only ExtendRange.
        if ((notice.code == code) == ofCode)
            chosen.add(notice);
    }
    return chosen;
}

} // namespace

void tellNoticesOf(Session& session, const calculation::Notices& notices, NoticeCode code)
{
    tellNotices(session, noticesWhere(notices, code, true));
}

void tellNoticesExcept(Session& session, const calculation::Notices& notices, NoticeCode code)
{
    tellNotices(session, noticesWhere(notices, code, false));
}

void tellCo2AssumptionRefusal(Session& session, const calculation::Refusal& refusal)
{
    // Each assumption has its message, an error: the dialog then puts the field's default back. The
    // fields are the CO2 dialog's own; another kind's field of the same name (the economic thickness's
    // yearly operating hours) is not meant.
    switch (refusal.field) {
    case calculation::Field::HeatingDays:
        session.ui.error(tx(txtMsgHeatingDaysRange));
        return;
    case calculation::Field::OperatingHours:
        session.ui.error(tx(txtMsgOperatingHoursRange));
        return;
    case calculation::Field::Efficiency:
        session.ui.error(tx(txtMsgEfficiencyRange));
        return;
    // Any other field gets the general refusal message.
    default:
        tellRefusal(session, refusal);
        return;
    }
}

void tellRefusal(UserInterface& ui, UnitChoice units, const calculation::Refusal& refusal)
{
    switch (refusal.code) {
    case RefusalCode::NoMaterial:
        ui.plain(tx(txtMsgSelectMaterial));
        break;
    case RefusalCode::MaterialTooHot:
        ui.plain(tx(txtErrTempTooHigh));
        break;
    case RefusalCode::NoFlowUnit:
        ui.plain(tx(txtMsgSelectFlowUnit));
        break;
    case RefusalCode::NoMedium:
    // These three codes share the one generic request for sensible values.
    case RefusalCode::InputsOutOfRange:
    case RefusalCode::Unsolvable:
        ui.plain(tx(txtMsgEnterSensibleValues));
        break;
    // Personnel protection and the economic thickness:
    case RefusalCode::LimitAtOrBelowAmbient:
        ui.plain(tx(txtMsgLimitAtOrBelowAmbient));
        break;
    case RefusalCode::LimitNotReachable:
        ui.plain(calc::limitNotReachableMessage(refusal.value, refusal.high, units));
        break;
    case RefusalCode::ThicknessListOutOfRange:
        // In US units the list is described in inches.
        ui.plain(tx(units.isUs() ? txtMsgThicknessListInches : txtMsgThicknessList));
        break;
    case RefusalCode::LayerTooHot:
    case RefusalCode::LayerTooCold:
        // The multi-layer window words it with the layer's material; without one the message names none.
        ui.plain(layerLimitMessage(refusal, {}, QString(), units));
        break;
    }
}

QString layerLimitMessage(const calculation::Refusal& refusal, const calculation::Notices& notices,
                          const QString& materialName, UnitChoice units)
{
    const bool tooHot = refusal.code == RefusalCode::LayerTooHot;
    // A layer too hot is compared with the upper limit, a layer too cold with the lower one.
    const double limit = tooHot ? refusal.high : refusal.low;
    QString message =
        formatInUnits(tx(tooHot ? txtErrLayerTooHot : txtErrLayerTooCold), {txtUnitCelsius}, units)
            .arg(QString::number(refusal.layer + 1), materialName,
                 shownNumber(Quantity::Temperature, refusal.value, units, "#0.0"),
                 shownNumber(Quantity::Temperature, limit, units, "#0.0"));
    for (const calculation::Notice& notice : notices) {
        if (notice.code != NoticeCode::LayerThicknessHint)
            continue;
        // The layer refused, and the layer before it whose thickness would keep it within.
        message +=
            u' ' + formatInUnits(tx(txtLayerThicknessHintFmt), {txtUnitMillimetre}, units)
                       .arg(QString::number(refusal.layer + 1), QString::number(notice.layer + 1),
                            shownNumber(Quantity::Thickness, notice.value * 1000, units, "#0.0", "#0.00"));
    }
    return message;
}

calculation::Material materialOf(const CalculationWindow& form, const ParameterLine& materialLine)
{
    calculation::Material material;
    const int index = materialLine.MaterialIndex();
    // A negative index means no material is chosen. The record is not read, and the law and limits
    // keep their defaults.
    material.chosen = index >= 0;
    if (!material.chosen)
        return material;
    const MaterialRecord& record = form.material(index);
    material.law = form.conductivityLaw(index);
    material.minTemp = record.MinTemp;
    material.maxTemp = record.MaxTemp;
    material.polyethyleneNote = record.PolyethyleneNote;
    // Whether the material is user-defined is read from the line itself, not from the record.
    material.userDefined = calc::isUserDefinedMaterial(materialLine);
    return material;
}

calculation::ProductSizes productSizesOf(const ProductTable* table)
{
    calculation::ProductSizes sizes;
    // A null table is marked as not loaded and returns with no sizes.
    sizes.loaded = table != nullptr;
    if (!table)
        return sizes;
    sizes.sizes.reserve(static_cast<std::size_t>(table->count()));
    for (int i = 0; i < table->count(); ++i) {
        const ProductRow& row = table->at(i);
        // Each row keeps only its diameter range and thickness range.
        sizes.sizes.push_back({row.DiameterFrom, row.DiameterTo, row.ThicknessFrom, row.ThicknessTo});
    }
    return sizes;
}

QString productText(const ProductTable* table, const calculation::ProductMatch& match)
{
    using Kind = calculation::ProductMatch::Kind;
    switch (match.kind) {
    case Kind::NoTable:
        return ProductTables::notLoadedText();
    case Kind::Found:
        // A Found match with no table still yields a designation, that of a null row.
        return ProductTables::designationOf(table ? &table->at(match.index) : nullptr);
    case Kind::NoneCovers:
    case Kind::NotLookedUp:
        break;
    }
    // NoneCovers and NotLookedUp get the designation of a null row.
    return ProductTables::designationOf(nullptr);
}

} // namespace tervo
