/*
 * Holds a calculation to its material's temperature limits and gives the conductivity at the mean
 * temperature. A temperature above the maximum refuses; below the minimum, or cold with a
 * polyethylene material, only adds notices.
 */
#include "calculation/Material.h"

#include <algorithm>

namespace tervo::calculation {

bool checkMaterialLimits(const Material& material, double ambientTemp, double mediumTemp, Notices& notices,
                         std::optional<Refusal>& refusal)
{
    // Either temperature above the maximum refuses; the refusal reports the higher of the two
    // along with both limits.
    if (material.maxTemp < ambientTemp || material.maxTemp < mediumTemp) {
        refusal = Refusal{RefusalCode::MaterialTooHot, Field::None, std::max(ambientTemp, mediumTemp),
                          material.minTemp, material.maxTemp};
        return false;
    }
    if (material.minTemp > ambientTemp || material.minTemp > mediumTemp)
        notices.add({NoticeCode::MaterialBelowMinTemp, std::min(ambientTemp, mediumTemp), material.minTemp});
    // Under 5 degC on either side counts as cold; ambient 3 with medium 60 is cold.
    const bool cold = ambientTemp < 5 || mediumTemp < 5;
    if (cold && material.polyethyleneNote && !material.userDefined)
        notices.add({NoticeCode::PolyethyleneCold});
    return true;
}

double meanConductivity(const Material& material, double ambientTemp, double mediumTemp)
{
    // Ambient 20 and medium 80 read the law at 50 degC.
    return conductivityAt(material.law, (ambientTemp + mediumTemp) * 0.5);
}

} // namespace tervo::calculation
