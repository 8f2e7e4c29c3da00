#include "model/Session.h"

#include "model/ReportPrinter.h"

namespace tervo {

Session::Session(const Configuration& config, const ProductTables& tables, UserInterface& ui)
    : config(config), tables(tables), ui(ui), co2(ui, config, values), thermalConductivity(ui, values)
{
}

void Session::takeStateOf(const Session& other)
{
    values = other.values;
    m_units = other.m_units;
    SurfaceCoeffFromDialog = other.SurfaceCoeffFromDialog;
    CladdingChoice = other.CladdingChoice;
    DialogSurface = other.DialogSurface;
    CurrentMedium = other.CurrentMedium;
    co2.takeFieldsOf(other.co2);
    thermalConductivity.takeFieldsOf(other.thermalConductivity);
}

void Session::setUnits(UnitChoice chosen)
{
    m_units = chosen;
    co2.setUnits(chosen);
    thermalConductivity.setUnits(chosen);
}

ReportPrinter::~ReportPrinter() = default;

} // namespace tervo
