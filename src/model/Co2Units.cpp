/*
 * Picks the oil, money and CO2 unit entries that match a heat loss's unit, so savings count per
 * metre, per square metre or for the whole installation.
 */
#include "model/Co2Units.h"

#include "config/TextTable.h"

namespace tervo {

Co2Units Co2Units::countedAs(int lossUnit)
{
    switch (lossUnit) {
    case txtUnitWattPerMetre:
        return {txtUnitWattPerMetre, txtUnitLitrePerMetre, txtUnitCurrencyPerMetre, txtUnitKilogramPerMetre};
    case txtUnitWattPerSquareMetre:
        return {txtUnitWattPerSquareMetre, txtUnitLitrePerSquareMetre, txtUnitCurrencyPerSquareMetre,
                txtUnitKilogramPerSquareMetre};
    // Any other entry, watts included, gives whole-installation units.
    default:
        return {txtUnitWatt, txtUnitLitre, txtUnitCurrency, txtUnitKilogram};
    }
}

} // namespace tervo
