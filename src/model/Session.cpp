#include "model/Session.h"

#include "model/ReportPrinter.h"

namespace tervo {

Session::Session(const Configuration& config, const ProductTables& tables, UserInterface& ui)
    : config(config), tables(tables), ui(ui), co2(*this), thermalConductivity(*this)
{
}

ReportPrinter::~ReportPrinter() = default;

} // namespace tervo
