/*
 * Binds a session to the shared configuration, tables and interface, and hands the session itself
 * to its three dialogs.
 */
#include "app/Session.h"

namespace tervo {

Session::Session(const Configuration& config, const ProductTables& tables, UserInterface& ui)
    : config(config), tables(tables), ui(ui), co2(*this), thermalConductivity(*this), printDecision(*this)
{
}

} // namespace tervo
