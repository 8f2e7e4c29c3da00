#pragma once

namespace tervo {

class CalculationWindow;

// What the print buttons of the calculation window and the CO2 dialog hand their report to. The
// report layer above answers with the print decision dialog; a session without a printer (the
// command line, which writes its report itself) ignores the buttons.
class ReportPrinter
{
public:
    enum class Report
    {
        Calculation,
        Co2
    };

    virtual ~ReportPrinter();

    virtual void printReport(CalculationWindow& form, Report report) = 0;
};

} // namespace tervo
