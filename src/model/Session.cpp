/*
 * Builds a session's dialogs over its shared values and keeps their units in step with the
 * session's.
 */
#include "model/Session.h"

#include "model/ReportPrinter.h"

namespace tervo {

// values is declared before co2, so it is constructed before the dialogs receive it.
Session::Session(const Configuration& config, const ProductTables& tables, UserInterface& ui)
    : config(config), tables(tables), ui(ui), co2(ui, config, values), thermalConductivity(ui, values)
{
}

void Session::setUnits(UnitChoice chosen)
{
    m_units = chosen;
    co2.setUnits(chosen);
    thermalConductivity.setUnits(chosen);
}

ReportPrinter::~ReportPrinter() = default;

} // namespace tervo
