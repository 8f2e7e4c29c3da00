#pragma once

namespace tervo {

// The unit entries of the CO2 figures, which are counted as the heat loss they come from: for the
// whole installation (W: l, money, kg), per metre (W/m: l/m, money/m, kg/m) or per square metre.
struct Co2Units
{
    int loss;
    int oil;
    int money;
    int co2;

    // The units for a heat loss in lossUnit (txtUnitWatt, txtUnitWattPerMetre or
    // txtUnitWattPerSquareMetre).
    static Co2Units countedAs(int lossUnit);
};

} // namespace tervo
