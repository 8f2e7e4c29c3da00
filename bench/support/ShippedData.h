#pragma once

#include "cli/ConsoleUserInterface.h"
#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/ProductTables.h"

#include <cstdlib>

namespace tervo::bench {

// The configuration and product tables shipped in data/, loaded once; a message while loading them
// ends the benchmark, since every figure would then be of something else.
struct ShippedData
{
    ShippedData()
    {
        const DataLocation location =
            DataLocation::resolve(QStringLiteral("/opt/tervo/tervo"), QStringLiteral(TERVO_SOURCE_DATA_DIR));
        ConsoleUserInterface ui;
        config.LoadConfiguration(location, ui);
        tables.LoadPipeProductTable(location, ui);
        tables.LoadSheetProductTable(location, ui);
        if (!ui.messages().isEmpty())
            std::abort();
    }
    Configuration config;
    ProductTables tables;
};

inline const ShippedData& shippedData()
{
    static const ShippedData shipped;
    return shipped;
}

} // namespace tervo::bench
