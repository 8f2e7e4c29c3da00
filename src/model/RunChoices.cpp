/*
 * Resolves a run's language and units, each from the run's own choice first, then from the
 * configuration's stored code, then from a default. Also switches the texts to a language and
 * renames the configuration's entries to match.
 */
#include "model/RunChoices.h"

#include "config/Configuration.h"

#include <QLocale>

namespace tervo {

Language chosenLanguage(const Configuration& config, const RunChoices& run)
{
    if (run.language)
        return *run.language;
    if (const std::optional<Language> stored = languageOfCode(config.Language))
        return *stored;
    // The languages the user reads, in order of preference (LANGUAGE, then the messages locale).
    const QStringList preferred = QLocale::system().uiLanguages();
    // Only the first preferred language counts: "ru-RU" gives Russian, while "en-US" or an empty
    // list gives English.
    return !preferred.isEmpty() && preferred.first().startsWith(QStringLiteral("ru")) ? Language::Russian
                                                                                      : Language::English;
}

UnitChoice chosenUnits(const Configuration& config, const RunChoices& run)
{
    // System and price are resolved separately; a field neither given nor stored keeps
    // UnitChoice's default.
    UnitChoice units;
    if (run.units)
        units.system = *run.units;
    else if (const std::optional<UnitSystem> stored = unitSystemOfCode(config.Units))
        units.system = *stored;
    if (run.price)
        units.price = *run.price;
    else if (const std::optional<PriceBasis> stored = priceBasisOfCode(config.PriceBasis))
        units.price = *stored;
    return units;
}

void applyLanguage(Configuration& config, Language language)
{
    // These texts are taken in the old language before switching, so that only entries still
    // holding the old wording are renamed.
    const QString conductivity = tx(txtConductivity);
    const QString none = tx(txtNone);
    setLanguage(language);
    config.nameEntriesIn(language);
    if (!config.MaterialNames.isEmpty() && config.MaterialNames.last() == conductivity)
        config.MaterialNames.last() = tx(txtConductivity);
    if (!config.CladdingNames.isEmpty() && config.CladdingNames.first() == none)
        config.CladdingNames.first() = tx(txtNone);
}

} // namespace tervo
