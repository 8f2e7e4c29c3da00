#pragma once

#include "config/TextTable.h"
#include "model/Units.h"

#include <optional>

namespace tervo {

class Configuration;

// The language and units given for one run (--lang, --units, --price-per); each overrides what the
// configuration stores.
struct RunChoices
{
    std::optional<Language> language;
    std::optional<UnitSystem> units;
    std::optional<PriceBasis> price;
};

// The language of a run: the one given for it, else the one stored, else Russian on a system whose
// locale is Russian and English on any other. An unknown stored code counts as none.
Language chosenLanguage(const Configuration& config, const RunChoices& run);
// The units of a run: those given for it, else those stored, else metric with prices per kWh.
UnitChoice chosenUnits(const Configuration& config, const RunChoices& run);

// Switches the texts to language and renames the configuration's entries and texts: those of the data
// file that have an English name, and those the configuration adds itself (the user-defined
// conductivity, no cladding), which are named in the current language.
void applyLanguage(Configuration& config, Language language);

} // namespace tervo
