#pragma once

#include "app/CurrentValues.h"
#include "config/Configuration.h"
#include "report/Fprintdecision.h"
#include "ui/Fco2.h"
#include "ui/Fthermal_con.h"

#include <optional>

namespace tervo {

class ProductTables;
class UserInterface;

// What one run of the program holds between calculation windows: the last-used values, the state the
// windows share, and the dialogs that live for the whole run (their fields keep the user's entries).
// The configuration and the product tables are read-only and may be shared by several sessions, as
// the batch mode does with one session per row.
class Session
{
public:
    Session(const Configuration& config, const ProductTables& tables, UserInterface& ui);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Configuration& config;
    const ProductTables& tables;
    UserInterface& ui;

    CurrentValues values;

    // Set by the surface coefficient dialog's continue action; cleared by any edit of the h line.
    // After the h button it stays set only for an h computed for the outside case, and it survives
    // from one calculation window to the next.
    bool SurfaceCoeffFromDialog = false;
    // The cladding chosen in the surface coefficient dialog for the outside case, -1 for none.
    int CladdingChoice = -1;
    // The medium record chosen last.
    std::optional<MediumRecord> CurrentMedium;

    TF_CO2 co2;
    TThermal_Cond thermalConductivity;
    TPrintDecision printDecision;
};

} // namespace tervo
