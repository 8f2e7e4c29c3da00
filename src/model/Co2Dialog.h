#pragma once

#include "calculation/Co2Calculation.h"
#include "config/TextTable.h"
#include "model/Units.h"
#include "util/NumericEdit.h"

#include <QString>

#include <functional>

namespace tervo {

class Session;
class CalculationWindow;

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
    // The units for the heat loss of form's kind.
    static Co2Units of(const CalculationWindow& form);
};

// The CO2 and energy savings dialog: turns the heat saved by the insulation of a heat-loss calculation
// into yearly energy, heating oil, cost and CO2 savings. It lives for the whole run, so its four
// assumptions keep the user's last entries; the heat-loss calculations read them for their report
// rows.
//
// The dialog computes in litres, kilograms and watts; in US units its fields show gallons, pounds and
// Btu/h, and the oil price is per gallon (see setUnits). The losses and savings are counted as the
// window's heat loss is: for the whole installation of a heat-loss window, per metre of pipe or per
// square metre of surface of an economic-thickness window (see Co2Units).
class Co2Dialog
{
public:
    explicit Co2Dialog(Session& session);
    Co2Dialog(const Co2Dialog&) = delete;
    Co2Dialog& operator=(const Co2Dialog&) = delete;

    // Assumptions.
    NumericEdit sEdit9;        // heating days per year
    NumericEdit sEdit15;       // operating hours per day
    NumericEdit sNumericEdit1; // heating-oil price per litre (US units: per gallon)
    NumericEdit sEdit11;       // efficiency of the heating, %
    // Figures, counted as the heat loss of the window they were last computed for is (Co2Units).
    NumericEdit sEdit6;  // loss with insulation, W (US units: Btu/h)
    NumericEdit sEdit14; // loss without insulation, W (US units: Btu/h)
    NumericEdit sEdit7;  // saving, %
    NumericEdit sEdit12; // oil saved per year, l (US units: gal)
    NumericEdit sEdit8;  // money saved per year
    NumericEdit sEdit13; // CO2 saved per year, kg (US units: lb)

    bool Button3Enabled = false; // print

    // The units the fields are in: those of the session (Session::setUnits keeps them the same).
    UnitChoice units() const { return m_units; }
    // Shows the fields in units. The oil price and its default, the losses and the savings are
    // converted, so that what the user typed keeps its meaning; a price converted and converted back
    // is the one typed, not a rounded copy of it. Days, hours, percentages and money stay as they are.
    void setUnits(UnitChoice units);

    // The label and the unit beside field, naming the units the fields are in.
    QString label(NumericEdit Co2Dialog::*field) const;
    QString unit(NumericEdit Co2Dialog::*field) const;

    // Shows the dialog modally for the results of form; returns when it has closed.
    void showModal(CalculationWindow& form);

    void show(); // recomputes from the calculation window's results
    // Raises on a fault (a result text that is not a number, an overflow); show() and calculate()
    // report it to the user.
    void ComputeCo2Savings();
    void calculate(); // range checks, then ComputeCo2Savings
    void showHelp();
    void print(); // the CO2 report
    void close();
    void closeWindow() { close(); }

    bool isOpen() const { return m_open; }
    Session& session() const { return m_session; }
    CalculationWindow* form() const { return m_form; }

    // What a heat-loss calculation writes into the CO2 cells of its report row, computed from the
    // four assumptions as the dialog shows them now. The assumptions come as their displayed texts (in
    // units()); oil (litres), cost and co2 (kg) are the yearly savings, in these units whatever the
    // units shown, meaningful only when valid. valid is false when the efficiency is 0 or below or the
    // arithmetic fails (a reduction of 100 %, an overflow); the calculation then writes txtNoCo2Value
    // in the place of the three figures.
    struct Co2Figures
    {
        QString days;
        QString hours;
        QString oilPrice;
        QString efficiency;
        bool valid = false;
        double oil = 0.0;
        double cost = 0.0;
        double co2 = 0.0;
    };
    // insulatedLoss is the heat loss with insulation (W, or per metre or square metre: the figures are
    // counted as it is) and reductionPercent its reduction against the bare installation (%); their
    // absolute values are used. Unlike ComputeCo2Savings this does not take the absolute values of
    // days and hours and never raises.
    Co2Figures figuresFor(double insulatedLoss, double reductionPercent) const;

    // Told after the dialog's state changed (a view refreshes, or ends its modal loop once closed).
    std::function<void()> onChange;

private:
    // Counts the figures as counted says, with the patterns that go with its units.
    void countFiguresAs(const Co2Units& counted);
    // The four assumptions as the fields show them, the oil price per litre.
    calculation::Co2Input assumptions(calculation::Co2Checks checks) const;
    // Tells each assumption outside the ranges checks holds them to and puts its default back.
    void holdAssumptionsTo(calculation::Co2Checks checks);
    void replaceReportCells();
    void changed();
    // The oil price the field shows, per litre.
    double oilPricePerLitre() const;

    Session& m_session;
    CalculationWindow* m_form = nullptr;
    bool m_open = false;
    UnitChoice m_units;
    Co2Units m_figureUnits = Co2Units::countedAs(txtUnitWatt);
    // The price text the last change of units wrote, and the price per litre it was converted from:
    // the next change converts that price again while the field still holds the text.
    QString m_convertedPrice;
    double m_convertedPricePerLitre = 0.0;
};

} // namespace tervo
