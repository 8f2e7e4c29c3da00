#include "model/Co2Dialog.h"
#include "config/TextTable.h"
#include "model/CalculationSteps.h"
#include "support/CalcFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tervo {
namespace {

using test::CalcFixture;
using Kind = UserInterface::MessageKind;

const QString RowStart = QStringLiteral("20\t-5\t");

const UnitChoice Metric{UnitSystem::Metric, PriceBasis::Kwh};
const UnitChoice Us{UnitSystem::Us, PriceBasis::Kwh};

// The seven CO2 cells of the defaults (185 days, 16 h, 0.90 per litre, 80 %) for a saving of 80 W:
// 236.8 kWh, 29.6 l, 26.64, 79.92 kg.
const QString DefaultCells = QStringLiteral("185\t16.0\t0.90\t80.0\t30\t26.64\t80\t");

// A heat-loss window whose last calculation left an insulated loss of 20 W, a reduction of 80 % and a
// bare loss of 100 W, with a data row whose CO2 cells are still empty.
class Co2Test : public CalcFixture, public ::testing::Test
{
protected:
    Co2Dialog& dialog() { return session.co2; }

    std::unique_ptr<CalculationWindow> openResults(CalcType kind)
    {
        auto form = open(kind);
        form->result(txtHeatLossQ).setEditText(QStringLiteral("-20.000"));
        form->result(txtHeatLossReduction).setEditText(QStringLiteral("80.000"));
        session.values.AmbientTemp = 0;
        session.values.MediumTemp = 20;
        if (kind == ctHeatLossPipe) {
            session.values.BarePipeLinearCoeff = 2.5;
            session.values.PipeLength = 2;
            session.values.BareSurfaceCoeff = 7;
        } else {
            session.values.BareSurfaceCoeff = 1.25;
            session.values.SurfaceArea = 4;
            session.values.BarePipeLinearCoeff = 7;
        }
        QString row = RowStart;
        for (int i = 0; i < 7; ++i)
            row += tx(txtNoCo2Value) + u'\t';
        form->reportLines.append(row);
        return form;
    }

    // Shows the dialog for form with script playing the user.
    void show(CalculationWindow& form, std::function<void(Co2Dialog&)> script = {})
    {
        ui.co2Script = std::move(script);
        dialog().showModal(form);
    }

    void expectDefaultFigures(const Co2Dialog& d)
    {
        EXPECT_EQ(d.oilSavedEdit.text(), QStringLiteral("30"));
        EXPECT_EQ(d.moneySavedEdit.text(), QStringLiteral("26.64"));
        EXPECT_EQ(d.co2SavedEdit.text(), QStringLiteral("80"));
    }

    // Shows the dialog for form and checks each field's text and unit, the print button and that nothing
    // was said.
    struct Shown
    {
        NumericEdit Co2Dialog::*field;
        const char* text;
        QString unit;
    };
    void expectShown(CalculationWindow& form, const std::vector<Shown>& shown)
    {
        show(form, [&](Co2Dialog& d) {
            for (const Shown& row : shown) {
                EXPECT_EQ((d.*row.field).text(), QString::fromLatin1(row.text)) << row.text;
                EXPECT_EQ(d.unit(row.field), row.unit) << row.text;
            }
            EXPECT_TRUE(d.printEnabled);
        });
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'|').toStdString();
    }
};

TEST_F(Co2Test, StartsWithDefaults)
{
    const Co2Dialog& d = dialog();
    const NumericEdit* inputs[] = {&d.heatingDaysEdit, &d.operatingHoursEdit, &d.oilPriceEdit,
                                   &d.efficiencyEdit};
    const char* inputTexts[] = {"185", "16.0", "0.90", "80.0"};
    const double errorDefaults[] = {185, 16, 0.75, 80};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(inputs[i]->text(), QString::fromUtf8(inputTexts[i])) << i;
        EXPECT_DOUBLE_EQ(inputs[i]->errorDefault, errorDefaults[i]) << i;
    }
    const NumericEdit* results[] = {&d.insulatedLossEdit, &d.bareLossEdit,   &d.savingEdit,
                                    &d.oilSavedEdit,      &d.moneySavedEdit, &d.co2SavedEdit};
    const char* formats[] = {"#0", "#0", "#0.0", "#0", "#0.00", "#0"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(results[i]->format, QByteArray(formats[i])) << i;
        EXPECT_DOUBLE_EQ(results[i]->value(), 0.0) << i;
    }
    for (const NumericEdit* edit :
         {&d.heatingDaysEdit, &d.efficiencyEdit, &d.insulatedLossEdit, &d.co2SavedEdit}) {
        EXPECT_EQ(edit->errorMessage, tx(txtMsgFieldEmpty));
        EXPECT_EQ(edit->alignment, NumericEdit::Alignment::Centre);
    }
    EXPECT_FALSE(d.printEnabled);
}

TEST_F(Co2Test, WorkedExampleOnShow)
{
    auto form = openResults(ctHeatLossPipe);
    const QStringList rowsBefore = form->reportLines;
    bool seen = false;
    show(*form, [&](Co2Dialog& d) {
        seen = true;
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.form(), form.get());
        EXPECT_EQ(d.insulatedLossEdit.text(), QStringLiteral("20"));
        EXPECT_EQ(d.bareLossEdit.text(), QStringLiteral("100"));
        EXPECT_EQ(d.savingEdit.text(), QStringLiteral("80.0"));
        expectDefaultFigures(d);
        EXPECT_TRUE(d.printEnabled);
        d.close();
        EXPECT_FALSE(d.isOpen());
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(ui.co2Dialogs, 1);
    EXPECT_EQ(dialog().form(), nullptr);
    EXPECT_TRUE(ui.messages.isEmpty());
    ASSERT_EQ(form->reportLines.size(), rowsBefore.size());
    EXPECT_EQ(form->reportLines.mid(0, 2), rowsBefore.mid(0, 2));
    EXPECT_EQ(form->reportLines.last(), RowStart + DefaultCells);
}

TEST_F(Co2Test, SheetUsesBareSurfaceCoefficientAndArea)
{
    auto form = openResults(ctHeatLossSheet);
    show(*form, [&](Co2Dialog& d) {
        EXPECT_EQ(d.bareLossEdit.text(), QStringLiteral("100"));
        expectDefaultFigures(d);
    });
    EXPECT_EQ(form->reportLines.last(), RowStart + DefaultCells);
}

TEST_F(Co2Test, BareLossEntersUnroundedInsulatedLossRounded)
{
    auto form = openResults(ctHeatLossPipe);
    form->result(txtHeatLossQ).setEditText(QStringLiteral("-20.4"));
    session.values.PipeLength = 2.002; // Qbare 100.1
    show(*form, [&](Co2Dialog& d) {
        EXPECT_EQ(d.insulatedLossEdit.text(), QStringLiteral("20"));
        EXPECT_EQ(d.bareLossEdit.text(), QStringLiteral("100"));
        // (100.1 - 20) W over 185 days of 16 h at 80 %: 29.637 l.
        EXPECT_EQ(d.moneySavedEdit.text(), QStringLiteral("26.67"));
    });
}

TEST_F(Co2Test, CalculatingAgainReplacesSameSevenCells)
{
    auto form = openResults(ctHeatLossPipe);
    show(*form, [&](Co2Dialog& d) {
        d.heatingDaysEdit.setText(QStringLiteral("100"));
        d.calculate();
        d.heatingDaysEdit.setText(QStringLiteral("185"));
        d.calculate();
        d.calculate();
    });
    EXPECT_EQ(form->reportLines.size(), 3);
    EXPECT_EQ(form->reportLines.last(), RowStart + DefaultCells);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Co2Test, HeadingRowIsLeftAloneWithoutDataRow)
{
    auto form = openResults(ctHeatLossPipe);
    form->reportLines.removeLast();
    const QStringList rowsBefore = form->reportLines;
    show(*form, [](Co2Dialog& d) { d.calculate(); });
    EXPECT_EQ(form->reportLines, rowsBefore);
}

struct RangeRow
{
    const char* name;
    const char* days;
    const char* hours;
    const char* efficiency;
    std::vector<TextId> messages;
    const char* daysAfter;
    const char* hoursAfter;
    const char* efficiencyAfter;
    const char* oilAfter;
};

class Co2RangeTest : public Co2Test, public ::testing::WithParamInterface<RangeRow>
{
};

TEST_P(Co2RangeTest, CalculateChecksAssumptions)
{
    const RangeRow& row = GetParam();
    auto form = openResults(ctHeatLossPipe);
    show(*form, [&](Co2Dialog& d) {
        d.heatingDaysEdit.setText(QString::fromUtf8(row.days));
        d.operatingHoursEdit.setText(QString::fromUtf8(row.hours));
        d.efficiencyEdit.setText(QString::fromUtf8(row.efficiency));
        d.calculate();
        EXPECT_EQ(d.heatingDaysEdit.text(), QString::fromUtf8(row.daysAfter));
        EXPECT_EQ(d.operatingHoursEdit.text(), QString::fromUtf8(row.hoursAfter));
        EXPECT_EQ(d.efficiencyEdit.text(), QString::fromUtf8(row.efficiencyAfter));
        EXPECT_EQ(d.oilSavedEdit.text(), QString::fromUtf8(row.oilAfter));
        EXPECT_TRUE(d.printEnabled);
    });
    QStringList expected;
    for (const TextId id : row.messages)
        expected.append(tx(id));
    EXPECT_EQ(ui.texts(), expected);
    for (const auto& message : ui.messages)
        EXPECT_EQ(message.kind, Kind::Error);
}

INSTANTIATE_TEST_SUITE_P(
    Assumptions, Co2RangeTest,
    ::testing::Values(
        RangeRow{"DaysAndHoursTooLarge",
                 "400",
                 "30",
                 "80.0",
                 {txtMsgHeatingDaysRange, txtMsgOperatingHoursRange},
                 "185",
                 "16.0",
                 "80.0",
                 "30"},
        RangeRow{"LimitsPass", "365", "24", "100", {}, "365", "24", "100", "70"},
        RangeRow{
            "EfficiencyTooLarge", "185", "16", "100.1", {txtMsgEfficiencyRange}, "185", "16", "80.0", "30"},
        RangeRow{"AllThree",
                 "366",
                 "24.1",
                 "101",
                 {txtMsgHeatingDaysRange, txtMsgOperatingHoursRange, txtMsgEfficiencyRange},
                 "185",
                 "16.0",
                 "80.0",
                 "30"},
        RangeRow{"EfficiencyZero", "185", "16", "0", {txtMsgEfficiencyRange}, "185", "16", "80.0", "30"},
        RangeRow{"EfficiencyNegative", "185", "16", "-5", {txtMsgEfficiencyRange}, "185", "16", "80.0", "30"},
        RangeRow{
            "EfficiencyUnreadable", "185", "16", "-", {txtMsgEfficiencyRange}, "185", "16", "80.0", "30"},
        RangeRow{"NegativeDays", "-185", "16", "80", {}, "-185", "16", "80", "30"},
        RangeRow{"NegativeHours", "185", "-16", "80", {}, "185", "-16", "80", "30"},
        RangeRow{"NegativeDaysAndHours", "-185", "-16", "80", {}, "-185", "-16", "80", "30"}),
    [](const ::testing::TestParamInfo<RangeRow>& info) { return std::string(info.param.name); });

TEST_F(Co2Test, ZeroEfficiencyIsRefusedOnShow)
{
    auto form = openResults(ctHeatLossPipe);
    dialog().efficiencyEdit.setText(QStringLiteral("0"));
    show(*form, [&](Co2Dialog& d) {
        EXPECT_EQ(d.efficiencyEdit.text(), QStringLiteral("80.0"));
        expectDefaultFigures(d);
        EXPECT_TRUE(d.printEnabled);
    });
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, Kind::Error);
    EXPECT_EQ(ui.messages[0].text, tx(txtMsgEfficiencyRange));
    EXPECT_EQ(form->reportLines.last(), RowStart + DefaultCells);
}

TEST_F(Co2Test, AssumptionsSurviveBetweenShowings)
{
    auto form = openResults(ctHeatLossPipe);
    show(*form, [](Co2Dialog& d) {
        d.oilPriceEdit.setText(QStringLiteral("1.20"));
        d.calculate();
    });
    show(*form, [](Co2Dialog& d) {
        EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("1.20"));
        EXPECT_EQ(d.moneySavedEdit.text(), QStringLiteral("35.52"));
    });
}

TEST_F(Co2Test, HelpOpensKindDocumentOrShowsExplanation)
{
    auto form = openResults(ctHeatLossPipe);
    show(*form, [](Co2Dialog& d) { d.showHelp(); });
    EXPECT_EQ(ui.helpTexts, QStringList{tx(txtInfoCo2)});
    EXPECT_TRUE(ui.helpDocuments.isEmpty());

    test::TempDir dir;
    for (int i = 0; i < 9; ++i)
        config.HelpFilePaths.append(dir.write(QStringLiteral("%1.pdf").arg(i), "help"));
    ui.clear();
    show(*form, [](Co2Dialog& d) { d.showHelp(); });
    EXPECT_EQ(ui.helpDocuments, QStringList{config.HelpFilePaths[2]});
    EXPECT_TRUE(ui.openedDocuments.isEmpty());
    EXPECT_TRUE(ui.helpTexts.isEmpty());
}

// --- US units --------------------------------------------------------------------------------------------

// The worked example in US units, where the window shows the insulated loss as 68.2 Btu/h = 68.2 x
// 0.29307107 = 19.98745 W; the bare loss is still 100 W = 100 / 0.29307107 = 341.2 Btu/h. 80.01255 W saved
// over 185 days of 16 h at 80 % is 236.837 kWh, 29.60464 l = 29.60464 / 3.785411784 = 7.8207 gal. The
// price of 0.90 per litre shows as 0.90 x 3.785411784 = 3.41 per gallon, and 3.41 x 7.8207 = 26.67 is saved.
// 29.60464 l x 2.7 = 79.9325 kg of CO2 = 79.9325 / 0.45359237 = 176.22 lb.
TEST_F(Co2Test, UsUnitsShowBtuPerHourGallonsAndPounds)
{
    session.setUnits(Us);
    auto form = openResults(ctHeatLossPipe);
    form->result(txtHeatLossQ).setEditText(QStringLiteral("-68.2"));
    expectShown(*form, {
                           {&Co2Dialog::heatingDaysEdit, "185", tx(txtUnitDays)},
                           {&Co2Dialog::operatingHoursEdit, "16.0", tx(txtUnitHour)},
                           {&Co2Dialog::oilPriceEdit, "3.41", QStringLiteral("$/gal")},
                           {&Co2Dialog::efficiencyEdit, "80.0", tx(txtUnitPercent)},
                           {&Co2Dialog::insulatedLossEdit, "68.2", QStringLiteral("Btu/h")},
                           {&Co2Dialog::bareLossEdit, "341.2", QStringLiteral("Btu/h")},
                           {&Co2Dialog::savingEdit, "80.0", tx(txtUnitPercent)},
                           {&Co2Dialog::oilSavedEdit, "7.8", QStringLiteral("gal")},
                           {&Co2Dialog::moneySavedEdit, "26.67", QStringLiteral("$")},
                           {&Co2Dialog::co2SavedEdit, "176.2", QStringLiteral("lb")},
                       });
    EXPECT_EQ(dialog().label(&Co2Dialog::oilPriceEdit), tx(txtCo2OilPricePerGallon));
    EXPECT_EQ(dialog().label(&Co2Dialog::oilSavedEdit), tx(txtCo2OilSavings));
    EXPECT_EQ(form->reportLines.last(),
              RowStart + QStringLiteral("185\t16.0\t3.41\t80.0\t7.8\t26.67\t176.2\t"));

    // Back in metric units the figures read as before, in litres and kilograms: 68.2 Btu/h is 20 W,
    // 7.8 gal is 29.5 l and 176.2 lb is 79.9 kg.
    session.setUnits(Metric);
    const Co2Dialog& d = dialog();
    EXPECT_EQ(d.insulatedLossEdit.text(), QStringLiteral("20"));
    EXPECT_EQ(d.oilSavedEdit.text(), QStringLiteral("30"));
    EXPECT_EQ(d.co2SavedEdit.text(), QStringLiteral("80"));
    EXPECT_EQ(d.moneySavedEdit.text(), QStringLiteral("26.67"));
    EXPECT_EQ(d.unit(&Co2Dialog::oilSavedEdit), tx(txtUnitLitre));
    EXPECT_EQ(d.unit(&Co2Dialog::co2SavedEdit), tx(txtUnitKilogram));
    EXPECT_EQ(d.unit(&Co2Dialog::oilPriceEdit), tx(txtUnitCurrency));
    EXPECT_EQ(d.label(&Co2Dialog::oilPriceEdit), tx(txtCo2OilPrice));
}

// The CO2 cells of a heat-loss row in US units and their headings. 68.2 Btu/h = 19.98745 W insulated at a
// reduction of 80 % is 4 x 19.98745 = 79.9498 W saved: 29.58142 l = 7.8146 gal, at 3.41 per gallon
// (3.41 / 3.785411784 = 0.90082 per litre) 26.65 saved, 79.870 kg = 176.08 lb of CO2.
TEST_F(Co2Test, UsReportCellsInGallonsAndPoundsUnderTheirHeadings)
{
    session.setUnits(Us);
    auto form = open(ctHeatLossPipe);
    form->result(txtHeatLossQ).setEditText(QStringLiteral("-68.2"));
    form->result(txtHeatLossReduction).setEditText(QStringLiteral("80.00"));
    form->result(txtHeatLossReduction).setCo2Visible(true);
    QString row;
    calc::appendCo2Cells(row, *form, form->result(txtHeatLossQ), form->result(txtHeatLossReduction));
    EXPECT_EQ(row, QStringLiteral("185\t16.0\t3.41\t80.0\t7.8\t26.6\t176.1\t"));

    const QString heading = form->reportLines[1];
    EXPECT_TRUE(heading.contains(u'\t' + tx(txtCo2OilPricePerGallon) + u'\t'));
    EXPECT_FALSE(heading.contains(tx(txtCo2OilPrice)));
    EXPECT_TRUE(heading.contains(tx(txtCo2OilSavings) + QStringLiteral("gal\t")));
    EXPECT_TRUE(heading.contains(tx(txtCo2CostSavings) + QStringLiteral("$\t")));
    EXPECT_TRUE(heading.endsWith(tx(txtCo2Reduction) + QStringLiteral(" lb\t")));
}

// A change of units converts the oil price, 0.90 per litre = 0.90 x 3.785411784 = 3.41 per gallon, and
// the default an emptied field takes, 0.75 x 3.785411784 = 2.84 per gallon; and back again. Days, hours
// and the efficiency are the same in any units and stay as typed.
TEST_F(Co2Test, AssumptionsSurviveAChangeOfUnits)
{
    Co2Dialog& d = dialog();
    d.operatingHoursEdit.setText(QStringLiteral("16"));
    session.setUnits(Us);
    EXPECT_TRUE(d.units().isUs());
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("3.41"));
    EXPECT_NEAR(d.oilPriceEdit.errorDefault, 2.8390588, 1e-7);
    EXPECT_EQ(d.heatingDaysEdit.text(), QStringLiteral("185"));
    EXPECT_EQ(d.operatingHoursEdit.text(), QStringLiteral("16"));
    EXPECT_EQ(d.efficiencyEdit.text(), QStringLiteral("80.0"));
    session.setUnits(Metric);
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("0.90"));
    EXPECT_DOUBLE_EQ(d.oilPriceEdit.errorDefault, 0.75);
    EXPECT_EQ(d.operatingHoursEdit.text(), QStringLiteral("16"));

    // A price typed per gallon comes back as typed, not through the rounded price per litre shown in
    // between: 3.50 per gallon is 0.9246 per litre, shown as 0.92, which would be 3.48 per gallon.
    session.setUnits(Us);
    d.oilPriceEdit.setText(QStringLiteral("3.50"));
    session.setUnits(Metric);
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("0.92"));
    session.setUnits(Us);
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("3.50"));
    // A price typed in between is converted afresh: 1.20 per litre is 1.20 x 3.785411784 = 4.54 per gallon.
    session.setUnits(Metric);
    d.oilPriceEdit.setText(QStringLiteral("1.20"));
    session.setUnits(Us);
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("4.54"));
    session.setUnits(Metric);
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("1.20"));

    // How energy prices are quoted does not concern the dialog: its fields stay as typed.
    d.oilPriceEdit.setText(QStringLiteral("1.2"));
    session.setUnits({UnitSystem::Metric, PriceBasis::Mmbtu});
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("1.2"));
    // A text that is no number is left for the user to correct.
    d.oilPriceEdit.setText(QStringLiteral("-"));
    session.setUnits(Us);
    EXPECT_EQ(d.oilPriceEdit.text(), QStringLiteral("-"));
}

// --- figures per metre or square metre ---------------------------------------------------------------

// An economic-thickness window gives its heat loss per metre of pipe (or square metre of surface), and
// the dialog counts every figure so: an insulated loss of 20 W/m against a bare 100 W/m saves 80 W/m,
// over 185 days of 16 h 236.8 kWh/m, at 80 % 29.6 l/m of oil (0.90 x 29.6 = 26.64 per metre) and
// 29.6 x 2.7 = 79.92 kg/m of CO2.
class Co2PerMetreTest : public Co2Test
{
protected:
    std::unique_ptr<CalculationWindow> openEconomic(CalcType kind, const char* insulatedLoss)
    {
        auto form = open(kind);
        form->result(txtHeatLossQ).setEditText(QString::fromLatin1(insulatedLoss));
        form->result(txtHeatLossReduction).setEditText(QStringLiteral("80.00"));
        session.values.BareHeatFlow = 100;
        return form;
    }
};

TEST_F(Co2PerMetreTest, EconomicPipeCountsEveryFigurePerMetre)
{
    auto form = openEconomic(ctEconomicThicknessPipe, "-20.00");
    expectShown(*form, {{&Co2Dialog::insulatedLossEdit, "20.0", tx(txtUnitWattPerMetre)},
                        {&Co2Dialog::bareLossEdit, "100.0", tx(txtUnitWattPerMetre)},
                        {&Co2Dialog::oilSavedEdit, "29.60", tx(txtUnitLitrePerMetre)},
                        {&Co2Dialog::moneySavedEdit, "26.64", tx(txtUnitCurrencyPerMetre)},
                        {&Co2Dialog::co2SavedEdit, "79.92", tx(txtUnitKilogramPerMetre)},
                        {&Co2Dialog::oilPriceEdit, "0.90", tx(txtUnitCurrency)}});

    // The next heat-loss window counts for its whole installation again.
    auto heatLoss = openResults(ctHeatLossPipe);
    show(*heatLoss, [](Co2Dialog& d) {
        EXPECT_EQ(d.unit(&Co2Dialog::oilSavedEdit), tx(txtUnitLitre));
        EXPECT_EQ(d.unit(&Co2Dialog::moneySavedEdit), tx(txtUnitCurrency));
    });
    expectDefaultFigures(dialog());
}

TEST_F(Co2PerMetreTest, EconomicSheetCountsEveryFigurePerSquareMetre)
{
    auto form = openEconomic(ctEconomicThicknessSheet, "-20.00");
    expectShown(*form, {{&Co2Dialog::insulatedLossEdit, "20.0", tx(txtUnitWattPerSquareMetre)},
                        {&Co2Dialog::oilSavedEdit, "29.60", tx(txtUnitLitrePerSquareMetre)},
                        {&Co2Dialog::moneySavedEdit, "26.64", tx(txtUnitCurrencyPerSquareMetre)},
                        {&Co2Dialog::co2SavedEdit, "79.92", tx(txtUnitKilogramPerSquareMetre)}});
}

// In US units the window shows the loss per foot: 20.80 Btu/(h ft) = 20.80 x 0.29307107 / 0.3048 =
// 19.99960 W/m, so 80.00040 W/m are saved: 236.8012 kWh/m, 29.60015 l/m = 29.60015 x 0.3048 / 3.785411784
// = 2.3834 gal/ft. The price shows as 3.41 per gallon = 0.9008267 per litre, so 26.66460 are saved per
// metre, 26.66460 x 0.3048 = 8.127 per foot; 79.92040 kg/m of CO2 = 79.92040 x 0.3048 / 0.45359237 =
// 53.70 lb/ft. The bare 100 W/m are 100 x 0.3048 / 0.29307107 = 104.00 Btu/(h ft).
TEST_F(Co2PerMetreTest, UsUnitsCountPerFoot)
{
    session.setUnits(Us);
    auto form = openEconomic(ctEconomicThicknessPipe, "-20.80");
    expectShown(*form, {{&Co2Dialog::insulatedLossEdit, "20.80", QStringLiteral("Btu/h·ft")},
                        {&Co2Dialog::bareLossEdit, "104.00", QStringLiteral("Btu/h·ft")},
                        {&Co2Dialog::oilSavedEdit, "2.38", QStringLiteral("gal/ft")},
                        {&Co2Dialog::moneySavedEdit, "8.13", QStringLiteral("$/ft")},
                        {&Co2Dialog::co2SavedEdit, "53.7", QStringLiteral("lb/ft")}});

    // Back in metric units the figures read per metre: 2.38 gal/ft = 2.38 x 3.785411784 / 0.3048 =
    // 29.56 l/m, 8.13 per foot = 26.67 per metre, 53.7 lb/ft = 79.91 kg/m.
    session.setUnits(Metric);
    const Co2Dialog& d = dialog();
    EXPECT_EQ(d.insulatedLossEdit.text(), QStringLiteral("20.0"));
    EXPECT_EQ(d.oilSavedEdit.text(), QStringLiteral("29.56"));
    EXPECT_EQ(d.moneySavedEdit.text(), QStringLiteral("26.67"));
    EXPECT_EQ(d.co2SavedEdit.text(), QStringLiteral("79.91"));
    EXPECT_EQ(d.unit(&Co2Dialog::co2SavedEdit), tx(txtUnitKilogramPerMetre));
}

// The report row of an economic-thickness window carries the figures per metre, under headings that say
// so: 20 W/m insulated at a reduction of 80 % is 80 W/m saved, 29.60 l/m, 26.64 per metre, 79.92 kg/m.
TEST_F(Co2PerMetreTest, ReportCellsAndHeadingsPerMetre)
{
    auto form = openEconomic(ctEconomicThicknessPipe, "-20.00");
    form->result(txtHeatLossReduction).setCo2Visible(true);
    QString row;
    calc::appendCo2Cells(row, *form, form->result(txtHeatLossQ), form->result(txtHeatLossReduction));
    EXPECT_EQ(row, QStringLiteral("185\t16.0\t0.90\t80.0\t29.60\t26.64\t79.92\t"));
    const QString heading = form->reportLines[1];
    EXPECT_TRUE(heading.contains(tx(txtCo2OilSavings) + tx(txtUnitLitrePerMetre) + u'\t'))
        << heading.toStdString();
    EXPECT_TRUE(heading.contains(tx(txtCo2CostSavings) + tx(txtUnitCurrencyPerMetre) + u'\t'));
    EXPECT_TRUE(heading.endsWith(tx(txtCo2Reduction) + u' ' + tx(txtUnitKilogramPerMetre)))
        << heading.toStdString();

    session.setUnits(Us);
    auto us = open(ctEconomicThicknessSheet);
    const QString usHeading = us->reportLines[1];
    EXPECT_TRUE(usHeading.contains(tx(txtCo2OilSavings) + QStringLiteral("gal/ft²\t")));
    EXPECT_TRUE(usHeading.contains(tx(txtCo2CostSavings) + QStringLiteral("$/ft²\t")));
    EXPECT_TRUE(usHeading.endsWith(tx(txtCo2Reduction) + QStringLiteral(" lb/ft²")));
}

// --- what the heat-loss calculations read ---------------------------------------------------------

struct FiguresRow
{
    const char* name;
    double insulatedLoss;
    double reduction;
    const char* efficiency;
    bool valid;
    double oil;
    double cost;
    double co2;
};

class Co2FiguresTest : public Co2Test, public ::testing::WithParamInterface<FiguresRow>
{
};

TEST_P(Co2FiguresTest, ComputesReportFigures)
{
    const FiguresRow& row = GetParam();
    dialog().efficiencyEdit.setText(QString::fromUtf8(row.efficiency));
    const Co2Dialog::Co2Figures figures = dialog().figuresFor(row.insulatedLoss, row.reduction);
    EXPECT_EQ(figures.days, QStringLiteral("185"));
    EXPECT_EQ(figures.hours, QStringLiteral("16.0"));
    EXPECT_EQ(figures.oilPrice, QStringLiteral("0.90"));
    EXPECT_EQ(figures.efficiency, QString::fromUtf8(row.efficiency));
    EXPECT_EQ(figures.valid, row.valid);
    if (row.valid) {
        EXPECT_NEAR(figures.oil, row.oil, 1e-9);
        EXPECT_NEAR(figures.cost, row.cost, 1e-9);
        EXPECT_NEAR(figures.co2, row.co2, 1e-9);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Figures, Co2FiguresTest,
    ::testing::Values(FiguresRow{"WorkedExample", 20, 80, "80.0", true, 29.6, 26.64, 79.92},
                      FiguresRow{"SignsIgnored", -20, -80, "80.0", true, 29.6, 26.64, 79.92},
                      // 10 W at 50 %: 10 W saved, 29.6 kWh, 2.96 l at full efficiency.
                      FiguresRow{"FullEfficiency", 10, 50, "100", true, 2.96, 2.664, 7.992},
                      FiguresRow{"NoReduction", 20, 0, "80.0", true, 0, 0, 0},
                      FiguresRow{"EfficiencyZero", 20, 80, "0", false, 0, 0, 0},
                      FiguresRow{"EfficiencyNegative", 20, 80, "-80", false, 0, 0, 0},
                      FiguresRow{"EfficiencyUnreadable", 20, 80, "-", false, 0, 0, 0},
                      FiguresRow{"FullReduction", 20, 100, "80.0", false, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FiguresRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo
