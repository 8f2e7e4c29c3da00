// LoadConfiguration on an arbitrary configuration file.
//
// Whatever the file holds, the load never crashes, every name list stays index-aligned with its record
// list, the built-in entries (the user-defined conductivity last among the materials, "no cladding"
// first among the claddings) are present, and no number read is an infinity or a NaN.

#include "FuzzSupport.h"
#include "SilentUserInterface.h"

#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/TextTable.h"

#include <cmath>

using namespace tervo;

namespace {

bool finite(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::writeScratchFile(QStringLiteral("tervo.dat"), fuzz::bytesOf(data, size));
    const DataLocation location{fuzz::scratchDirectory(), QStringLiteral("tervo")};
    fuzz::SilentUserInterface ui;
    Configuration config;
    // Both answers of the font query, so that the file's FontName is read in one half of the runs.
    const bool preferredFontInstalled = size % 2 == 1;
    config.LoadConfiguration(location, ui, [=](const QString&) { return preferredFontInstalled; });

    TERVO_FUZZ_CHECK(config.MaterialNames.size() == config.Materials.size(),
                     QString::number(config.Materials.size()));
    TERVO_FUZZ_CHECK(config.CladdingNames.size() == config.Claddings.size(),
                     QString::number(config.Claddings.size()));
    TERVO_FUZZ_CHECK(config.MediumNames.size() == config.Media.size(), QString::number(config.Media.size()));
    TERVO_FUZZ_CHECK(config.MaterialDataNames.size() == config.Materials.size(), {});
    TERVO_FUZZ_CHECK(config.CladdingDataNames.size() == config.Claddings.size(), {});
    TERVO_FUZZ_CHECK(config.MediumDataNames.size() == config.Media.size(), {});
    // Whatever English names the file gives, English renames no built-in entry and moves no entry.
    config.nameEntriesIn(Language::English);
    TERVO_FUZZ_CHECK(config.MaterialNames.size() == config.Materials.size(), {});
    TERVO_FUZZ_CHECK(config.CladdingNames.size() == config.Claddings.size(), {});
    TERVO_FUZZ_CHECK(config.MediumNames.size() == config.Media.size(), {});

    TERVO_FUZZ_CHECK(!config.Materials.isEmpty() && config.Materials.last().isUserDefined(), {});
    TERVO_FUZZ_CHECK(config.MaterialNames.last() == tx(txtConductivity), config.MaterialNames.last());
    TERVO_FUZZ_CHECK(!config.Claddings.isEmpty() && config.Claddings.first().SurfaceEmissivity == 0.93, {});
    TERVO_FUZZ_CHECK(config.CladdingNames.first() == tx(txtNone), config.CladdingNames.first());
    TERVO_FUZZ_CHECK(config.SteelEmissivity != 0.0 && std::isfinite(config.SteelEmissivity), {});

    for (const MaterialRecord& m : config.Materials)
        TERVO_FUZZ_CHECK(finite({m.LambdaAt0, m.LambdaSlope, m.MinTemp, m.MaxTemp}), {});
    for (const CladdingRecord& c : config.Claddings)
        TERVO_FUZZ_CHECK(finite({c.SurfaceEmissivity}), {});
    for (const MediumRecord& m : config.Media)
        TERVO_FUZZ_CHECK(finite({m.Density, m.SpecificHeat, m.LatentHeat, m.FreezingPoint}), {});
    TERVO_FUZZ_CHECK(config.ConfigFile == location.configFile(), config.ConfigFile);
    return 0;
}
