#pragma once

#include "calculation/Co2Calculation.h"
#include "config/TextTable.h"
#include "model/Co2Source.h"
#include "model/Co2Units.h"
#include "model/Units.h"
#include "util/NumericEdit.h"

#include <QString>

#include <functional>

namespace tervo {

class Configuration;
struct CurrentValues;
class UserInterface;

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
    // values are the session's, for the bare installation's heat loss the heat-loss calculations keep.
    Co2Dialog(UserInterface& ui, const Configuration& config, const CurrentValues& values);
    Co2Dialog(const Co2Dialog&) = delete;
    Co2Dialog& operator=(const Co2Dialog&) = delete;

    // Assumptions.
    NumericEdit heatingDaysEdit;    // heating days per year
    NumericEdit operatingHoursEdit; // operating hours per day
    NumericEdit oilPriceEdit;       // heating-oil price per litre (US units: per gallon)
    NumericEdit efficiencyEdit;     // efficiency of the heating, %
    // Figures, counted as the heat loss of the window they were last computed for is (Co2Units).
    NumericEdit insulatedLossEdit; // loss with insulation, W (US units: Btu/h)
    NumericEdit bareLossEdit;      // loss without insulation, W (US units: Btu/h)
    NumericEdit savingEdit;        // saving, %
    NumericEdit oilSavedEdit;      // oil saved per year, l (US units: gal)
    NumericEdit moneySavedEdit;    // money saved per year
    NumericEdit co2SavedEdit;      // CO2 saved per year, kg (US units: lb)

    bool printEnabled = false; // print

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
    void showModal(Co2Source& form);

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
    UserInterface& ui() const { return m_ui; }
    // The window the dialog is shown for; none while it is closed.
    Co2Source* form() const { return m_form; }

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

    UserInterface& m_ui;
    const Configuration& m_config;
    const CurrentValues& m_values;
    Co2Source* m_form = nullptr;
    bool m_open = false;
    UnitChoice m_units;
    Co2Units m_figureUnits = Co2Units::countedAs(txtUnitWatt);
    // The price text the last change of units wrote, and the price per litre it was converted from:
    // the next change converts that price again while the field still holds the text.
    QString m_convertedPrice;
    double m_convertedPricePerLitre = 0.0;
};

} // namespace tervo
