#pragma once

#include "config/TextTable.h"
#include "model/CalcType.h"

#include <QStringList>

namespace tervo {

struct KindLayout;
class ParameterLine;

// What the CO2 dialog needs of the window whose heat loss it turns into savings: the kind and its
// layout, the heat-loss and reduction result lines, the report whose last data row takes the dialog's
// figures, and the window's way of printing the CO2 report. The calculation window is one.
class Co2Source
{
public:
    virtual CalcType kind() const = 0;
    virtual const KindLayout& layout() const = 0;
    // The result line labelled label; raises Error when the kind has none.
    virtual const ParameterLine& result(TextId label) const = 0;
    // The report rows, title and heading first.
    virtual QStringList& co2ReportRows() = 0;
    virtual void printCo2Report() = 0;

protected:
    ~Co2Source() = default;
};

} // namespace tervo
