#include "model/CalculationMessages.h"

#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/UserInterface.h"
#include "util/NumberText.h"

#include <algorithm>
#include <optional>

namespace tervo {

using calculation::NoticeCode;
using calculation::RefusalCode;

namespace {

// The message that no thickness up to thickness (m) brings the surface down to its limit, where the
// surface would still be surfaceTemp (degC): both in units.
QString limitNotReachableMessage(double thickness, double surfaceTemp, UnitChoice units)
{
    return formatInUnits(tx(txtMsgLimitNotReachableFmt), {txtUnitMillimetre, txtUnitCelsius}, units)
        .arg(shownNumber(Quantity::Thickness, thickness * 1000, units, "#0.#", "#0.##"),
             shownNumber(Quantity::Temperature, surfaceTemp, units, "#0.0"));
}

} // namespace

void tellNotices(MessageTarget target, const calculation::Notices& notices)
{
    UserInterface& ui = target.ui;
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
            const UnitChoice units = target.units;
            ui.plain(tx(txtSurfaceTemp) + QStringLiteral(": ") +
                     formatNumber("#0.0", toShown(Quantity::Temperature, notice.value, units)) +
                     unitText(Quantity::Temperature, txtUnitCelsius, units));
            break;
        }
        case NoticeCode::RecommendSlabs:
            ui.information(tx(txtRecommendSlabs));
            break;
        case NoticeCode::LimitNotReachable:
            ui.plain(limitNotReachableMessage(notice.value, notice.limit, target.units));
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
            ui.error(ProductTables::notLoadedMessage(notice.code == NoticeCode::PipeProductTableMissing));
            break;
        }
    }
}

namespace {

calculation::Notices noticesWhere(const calculation::Notices& notices,
                                  std::initializer_list<NoticeCode> codes, bool ofCodes)
{
    calculation::Notices chosen;
    for (const calculation::Notice& notice : notices) {
        const bool listed = std::find(codes.begin(), codes.end(), notice.code) != codes.end();
        if (listed == ofCodes)
            chosen.add(notice);
    }
    return chosen;
}

} // namespace

void tellNoticesOf(MessageTarget target, const calculation::Notices& notices,
                   std::initializer_list<calculation::NoticeCode> codes)
{
    tellNotices(target, noticesWhere(notices, codes, true));
}

void tellNoticesExcept(MessageTarget target, const calculation::Notices& notices,
                       std::initializer_list<calculation::NoticeCode> codes)
{
    tellNotices(target, noticesWhere(notices, codes, false));
}

void tellCo2AssumptionRefusal(MessageTarget target, const calculation::Refusal& refusal)
{
    // Each assumption has its message, an error: the dialog then puts the field's default back. The
    // fields are the CO2 dialog's own; another kind's field of the same name (the economic thickness's
    // yearly operating hours) is not meant.
    switch (refusal.field) {
    case calculation::Field::HeatingDays:
        target.ui.error(tx(txtMsgHeatingDaysRange));
        return;
    case calculation::Field::OperatingHours:
        target.ui.error(tx(txtMsgOperatingHoursRange));
        return;
    case calculation::Field::Efficiency:
        target.ui.error(tx(txtMsgEfficiencyRange));
        return;
    default:
        tellRefusal(target, refusal);
        return;
    }
}

void tellRefusal(MessageTarget target, const calculation::Refusal& refusal)
{
    UserInterface& ui = target.ui;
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
    case RefusalCode::InputsOutOfRange:
    case RefusalCode::Unsolvable:
        ui.plain(tx(txtMsgEnterSensibleValues));
        break;
    // Personnel protection and the economic thickness:
    case RefusalCode::LimitAtOrBelowAmbient:
        ui.plain(tx(txtMsgLimitAtOrBelowAmbient));
        break;
    case RefusalCode::LimitNotReachable:
        ui.plain(limitNotReachableMessage(refusal.value, refusal.high, target.units));
        break;
    case RefusalCode::ThicknessListOutOfRange:
        ui.plain(tx(target.units.isUs() ? txtMsgThicknessListInches : txtMsgThicknessList));
        break;
    case RefusalCode::LayerTooHot:
    case RefusalCode::LayerTooCold:
        // The multi-layer window words it with the layer's material; without one the message names none.
        ui.plain(layerLimitMessage(refusal, {}, QString(), target.units));
        break;
    }
}

QString layerLimitMessage(const calculation::Refusal& refusal, const calculation::Notices& notices,
                          const QString& materialName, UnitChoice units)
{
    const bool tooHot = refusal.code == RefusalCode::LayerTooHot;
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

calculation::ProductSizes productSizesOf(const ProductTable* table)
{
    calculation::ProductSizes sizes;
    sizes.loaded = table != nullptr;
    if (!table)
        return sizes;
    sizes.sizes.reserve(static_cast<std::size_t>(table->count()));
    for (int i = 0; i < table->count(); ++i) {
        const ProductRow& row = table->at(i);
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
        return ProductTables::designationOf(table ? &table->at(match.index) : nullptr);
    case Kind::NoneCovers:
    case Kind::NotLookedUp:
        break;
    }
    return ProductTables::designationOf(nullptr);
}

} // namespace tervo
