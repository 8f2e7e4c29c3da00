#pragma once

#include "config/Configuration.h"
#include "engine/MultiLayer.h"
#include "model/CalculationMessages.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/CurrentValues.h"
#include "model/Units.h"

#include <functional>
#include <optional>

namespace tervo {

class CalculationWindow;
class ProductTables;
class ReportPrinter;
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
    // The units the windows of this session show. setUnits shows the CO2 dialog's fields (they live
    // for the whole run) in them as well.
    UnitChoice units() const { return m_units; }
    void setUnits(UnitChoice chosen);
    // Where the calculations' messages go: the session's user interface, in its units.
    MessageTarget messages() const { return {ui, m_units}; }

    // Set by the surface coefficient dialog's continue action; cleared by any edit of the h line.
    // After the h button it stays set only for an h computed for the outside case, and it survives
    // from one calculation window to the next.
    bool SurfaceCoeffFromDialog = false;
    // The cladding chosen in the surface coefficient dialog for the outside case, -1 for none.
    int CladdingChoice = -1;
    // The outer surface the surface coefficient dialog described last (h 0: computed). The advanced
    // kinds compute h with it at the surface temperature they find, while SurfaceCoeffFromDialog holds.
    OuterSurface DialogSurface;
    // The medium record chosen last.
    std::optional<MediumRecord> CurrentMedium;

    Co2Dialog co2;
    ConductivityDialog thermalConductivity;
    // Where the print buttons send their report; none in a session that prints nothing.
    ReportPrinter* printer = nullptr;
    // What the windows of this session do that lies above them, so that a window knows neither its
    // handlers nor its dialogs: calculate runs the kind's handler (a session without one refuses to
    // calculate with an error), followUp fills the alternatives after a successful calculate, and
    // chooseSurfaceCoefficient is what the h button opens once a material is chosen.
    // attachWindowActions (WindowActions.h) gives a session the program's own.
    struct WindowActions
    {
        std::function<bool(CalculationWindow&)> calculate;
        std::function<void(CalculationWindow&)> followUp;
        std::function<void(CalculationWindow&)> chooseSurfaceCoefficient;
    };
    WindowActions windowActions;

private:
    UnitChoice m_units;
};

} // namespace tervo
