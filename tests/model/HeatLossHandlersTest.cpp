#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "model/Co2Dialog.h"
#include "support/CalcFixture.h"
#include "support/TableRows.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <utility>

using namespace tervo;
using namespace tervo::test;

namespace {

using test::PrintTo;

// A report cell given as a literal or as a text read from the window.
struct Cell
{
    Cell(const char* text) : text(QString::fromUtf8(text)) {}
    Cell(QString text) : text(std::move(text)) {}
    QString text;
};

// Every cell followed by a tab, as the report rows are written.
QString row(std::initializer_list<Cell> cells)
{
    QString text;
    for (const Cell& cell : cells)
        text += cell.text + u'\t';
    return text;
}

QString sevenNoValues()
{
    const QString none = tx(txtNoCo2Value);
    return row({none, none, none, none, none, none, none});
}

// The yearly savings cells after the CO2 dialog's four assumptions as it shows them.
QString co2Cells(const Co2Dialog& co2, const char* oil, const char* cost, const char* co2Mass)
{
    return row({co2.heatingDaysEdit.text(), co2.operatingHoursEdit.text(), co2.oilPriceEdit.text(),
                co2.efficiencyEdit.text(), oil, cost, co2Mass});
}

// ---------------------------------------------------------------------------------------------------
// Pipe heat loss

struct PipeInputs
{
    QString ambient = QStringLiteral("20");
    QString medium = QStringLiteral("80");
    QString diameter = QStringLiteral("25.4");
    QString thickness = QStringLiteral("30");
    QString length = QStringLiteral("10");
    QString h = QStringLiteral("9");
    QString cost = QStringLiteral("0.5");
};

std::unique_ptr<CalculationWindow> openPipe(CalcFixture& fx, const PipeInputs& in = {})
{
    auto form = fx.open(ctHeatLossPipe);
    form->inputOfKind(lkMaterial).chooseMaterial(CalcFixture::Foam);
    type(*form, &CurrentValues::AmbientTemp, in.ambient);
    type(*form, &CurrentValues::MediumTemp, in.medium);
    type(*form, &CurrentValues::PipeDiameter, in.diameter);
    type(*form, &CurrentValues::InsulationThickness, in.thickness);
    type(*form, &CurrentValues::PipeLength, in.length);
    type(*form, &CurrentValues::SurfaceCoeff, in.h);
    type(*form, &CurrentValues::CostPerKw, in.cost);
    return form;
}

// A hot medium: every result, the stored values and the whole report row including the yearly savings
// at the CO2 dialog's default assumptions (185 days, 16 h, 0.9 per litre, 80 %).
//
// By hand: the foam's lambda at (20 + 80) / 2 = 50 degC is 0.035 + 0.0001 * 50 = 0.04. Per metre of the
// 25.4 mm pipe under 30 mm: ln(85.4 / 25.4) = 1.212597, layer 1.212597 / (6.28318 * 0.04) = 4.824774,
// surface 1 / (0.0854 * 9 * 3.14159) = 0.414143 m K/W, k = 1 / 5.238917 = 0.190879 W/mK; over 10 m and
// -60 K, Q = -114.527 W, at 0.5 per kWh 0.057 per hour.
// The bare pipe's h (steel, emissivity 0.44, inside, horizontal, its surface at the medium's 80 degC):
// radiation 0.44 * 5.67e-8 * (353.15^2 + 293.15^2) * (353.15 + 293.15) = 0.44 * 5.67e-8 * 210651.845
// * 646.3 = 3.396528, laminar convection 1.25 * (60 / 0.0254)^0.25 = 1.25 * 6.971551 = 8.714438; h
// = 12.110966, 12.110966 * 3.14159 * 0.0254 = 0.966411 W/mK, Qbare = -579.847 W, and the reduction
// (1 - 114.527 / 579.847) * 100 = 80.25 %.
// Savings from the shown 114.527 W and 80.25 %: 114.527 / 0.1975 - 114.527 = 465.357 W saved, 185 * 16
// * 0.465357 = 1377.455 kWh a year, / (80 % of 10 kWh per litre) = 172.18 l of oil, 0.9 * 172.18 = 154.96,
// and 2.7 * 172.18 = 464.89 kg of CO2.
TEST(calculateHeatLossPipe, HotMediumWritesResultsRowAndSavings)
{
    CalcFixture fx;
    auto form = openPipe(fx);
    ASSERT_TRUE(form->calculate());

    EXPECT_EQ(result(*form, txtMeanConductivity), QStringLiteral("0.0400"));
    EXPECT_EQ(result(*form, txtTransmittanceK), QStringLiteral("0.191"));
    EXPECT_EQ(result(*form, txtHeatLossQ), QStringLiteral("-114.527"));
    EXPECT_EQ(result(*form, txtHeatLossReduction), QStringLiteral("80.25"));
    EXPECT_EQ(result(*form, txtCostPerHour), QStringLiteral("0.057"));
    EXPECT_TRUE(form->result(txtHeatLossReduction).co2Visible());
    EXPECT_TRUE(fx.ui.messages.isEmpty());

    const CurrentValues& values = fx.session.values;
    EXPECT_EQ(values.AmbientTemp, 20);
    EXPECT_EQ(values.MediumTemp, 80);
    EXPECT_EQ(values.PipeLength, 10);
    EXPECT_NEAR(values.BarePipeLinearCoeff, 0.966411, 1e-6);
    EXPECT_EQ(values.SurfaceCoeff, 9); // the typed h, not the bare pipe's
    EXPECT_FALSE(fx.session.SurfaceCoeffFromDialog);

    ASSERT_EQ(form->reportLines.size(), 3);
    EXPECT_EQ(dataRows(*form)[0], row({"20", "80", "25.4", "30.000", "10", "Foam ", "9", "0.5", "0.0400",
                                       "0.191", "-114.527", "80.25", "0.057"}) +
                                      co2Cells(fx.session.co2, "172.2", "155.0", "464.9"));
}

// An efficiency of 0 would divide by zero in the savings: the row keeps the four assumptions as shown
// and has no figures.
TEST(calculateHeatLossPipe, EfficiencyZeroGivesNoSavingsFigures)
{
    CalcFixture fx;
    Co2Dialog& co2 = fx.session.co2;
    co2.efficiencyEdit.setText(QStringLiteral("0"));
    auto form = openPipe(fx);
    ASSERT_TRUE(form->calculate());
    const QString none = tx(txtNoCo2Value);
    EXPECT_TRUE(
        dataRows(*form)[0].endsWith(row({co2.heatingDaysEdit.text(), co2.operatingHoursEdit.text(),
                                         co2.oilPriceEdit.text(), QStringLiteral("0"), none, none, none})))
        << qPrintable(dataRows(*form)[0]);
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

// Without a temperature difference nothing flows and nothing is saved; with a colder medium heat flows
// in, and the savings (which are about heating) do not apply.
//
// By hand, per metre under 30 mm (surface 0.414143 m K/W as above): at 20 degC lambda is 0.037, the layer
// 1.212597 / (6.28318 * 0.037) = 5.215972, and no heat flows; at 5 degC lambda at 12.5 degC is 0.03625,
// the layer 5.323888, k = 1 / 5.738031 = 0.174276 W/mK and Q = 0.174276 * 10 * 15 = 26.141 W into the
// medium, 0.013 per hour. The bare pipe's surface at 5 degC has 0.44 * 5.67e-8 * (278.15^2 + 293.15^2)
// * (278.15 + 293.15) = 2.327543 of radiation and 1.25 * (15 / 0.0254)^0.25 = 6.162038 of convection:
// Qbare = 8.489581 * 3.14159 * 0.0254 * 10 * 15 = 101.616 W, and the reduction is 74.27 %.
TEST(calculateHeatLossPipe, NoSavingsUnlessTheMediumIsWarmer)
{
    struct Case
    {
        const char* medium;
        const char* heat;
        const char* reduction;
        const char* cost;
    };
    for (const Case c : {Case{"20", "0.000", "0", "0.000"}, Case{"5", "26.141", "74.27", "0.013"}}) {
        SCOPED_TRACE(c.medium);
        CalcFixture fx;
        PipeInputs in;
        in.medium = QString::fromLatin1(c.medium);
        auto form = openPipe(fx, in);
        ASSERT_TRUE(form->calculate());
        EXPECT_EQ(result(*form, txtHeatLossQ), QString::fromLatin1(c.heat));
        EXPECT_GE(parseNumber(result(*form, txtHeatLossQ)), 0.0);
        EXPECT_EQ(result(*form, txtHeatLossReduction), QString::fromLatin1(c.reduction));
        EXPECT_EQ(result(*form, txtCostPerHour), QString::fromLatin1(c.cost));
        EXPECT_FALSE(form->result(txtHeatLossReduction).co2Visible());
        EXPECT_EQ(dataRows(*form)[0],
                  row({"20", in.medium, "25.4", "30.000", "10", "Foam ", "9", "0.5",
                       result(*form, txtMeanConductivity), result(*form, txtTransmittanceK),
                       result(*form, txtHeatLossQ), result(*form, txtHeatLossReduction),
                       result(*form, txtCostPerHour)}) +
                      sevenNoValues());
    }
}

// A bare pipe: with h left to the program, h is the one of the bare-pipe reference, so the saving is 0;
// conductivity and transmittance have no meaning and show "-/-". The bare pipe's h at 80 degC is 12.110966
// (worked out above), so Q = 12.110966 * 3.14159 * 0.0254 * 10 * -60 = -579.847 W.
TEST(calculateHeatLossPipe, BarePipeWithAutomaticH)
{
    CalcFixture fx;
    PipeInputs in;
    in.thickness = QStringLiteral("0");
    auto form = openPipe(fx, in);
    ASSERT_TRUE(form->calculate());
    EXPECT_NEAR(fx.session.values.SurfaceCoeff, 12.110966, 1e-6);
    EXPECT_EQ(form->inputOfKind(lkSurfaceCoeff).editText(), QStringLiteral("12.111"));
    EXPECT_EQ(form->input(&CurrentValues::InsulationThickness).editText(), QStringLiteral("0.000"));
    EXPECT_EQ(result(*form, txtMeanConductivity), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, txtTransmittanceK), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, txtHeatLossQ), QStringLiteral("-579.847"));
    EXPECT_EQ(result(*form, txtHeatLossReduction), QStringLiteral("0.00"));
    EXPECT_NEAR(fx.session.values.BarePipeLinearCoeff, 0.966411, 1e-6);
    EXPECT_TRUE(dataRows(*form)[0].startsWith(
        row({"20", "80", "25.4", "0.000", "10", "Foam ", "12.111", "0.5", "-/-", "-/-"})));
}

// An h the user had computed in the surface coefficient dialog is kept for the bare pipe; the saving is
// then measured against the default h of the bare-pipe reference: Q = 12.5 * 3.14159 * 0.0254 * 10 * -60
// = -598.473 W against the reference's -579.847 W, a reduction of (1 - 598.473 / 579.847) * 100 = -3.21 %.
TEST(calculateHeatLossPipe, BarePipeKeepsTheHFromTheDialog)
{
    CalcFixture fx;
    PipeInputs in;
    in.thickness = QStringLiteral("0");
    in.h = QStringLiteral("12.5");
    auto form = openPipe(fx, in);
    fx.session.SurfaceCoeffFromDialog = true;
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(form->inputOfKind(lkSurfaceCoeff).editText(), QStringLiteral("12.5"));
    EXPECT_EQ(fx.session.values.SurfaceCoeff, 12.5);
    EXPECT_EQ(result(*form, txtHeatLossQ), QStringLiteral("-598.473"));
    EXPECT_NEAR(fx.session.values.BarePipeLinearCoeff, 0.966411, 1e-6);
    EXPECT_EQ(result(*form, txtHeatLossReduction), QStringLiteral("-3.21"));
}

struct PipeRangeRow
{
    const char* name;
    int line;
    const char* text;
    bool accepted;
    bool slabMessage = false;
};

class CalcHeatLossPipeRange : public testing::TestWithParam<PipeRangeRow>
{
};

// A refused input leaves results, report and CurrentValues alone; the slab advice starts at 115 mm.
TEST_P(CalcHeatLossPipeRange, AcceptsOrRefuses)
{
    const PipeRangeRow& r = GetParam();
    CalcFixture fx;
    const CurrentValues before = fx.session.values;
    auto form = openPipe(fx);
    type(*form, r.line, r.text);
    const QString thickness = form->input(&CurrentValues::InsulationThickness).editText();
    EXPECT_EQ(form->calculate(), r.accepted);
    if (r.accepted) {
        EXPECT_FALSE(result(*form, txtHeatLossQ).isEmpty());
        EXPECT_EQ(form->reportLines.size(), 3);
        if (r.slabMessage) {
            ASSERT_EQ(fx.ui.messages.size(), 1);
            EXPECT_EQ(fx.ui.messages[0].kind, UserInterface::MessageKind::Information);
            EXPECT_EQ(fx.ui.messages[0].text, tx(txtRecommendSlabs));
        } else {
            EXPECT_TRUE(fx.ui.messages.isEmpty());
        }
    } else {
        ASSERT_EQ(fx.ui.messages.size(), 1);
        EXPECT_EQ(fx.ui.messages[0].kind, UserInterface::MessageKind::Plain);
        EXPECT_EQ(fx.ui.messages[0].text, tx(txtMsgEnterSensibleValues));
        for (const auto& line : form->resultLines)
            EXPECT_TRUE(line->editText().isEmpty());
        EXPECT_EQ(form->reportLines.size(), 2);
        EXPECT_FALSE(form->printEnabled());
        EXPECT_EQ(fx.session.values.AmbientTemp, before.AmbientTemp);
        EXPECT_EQ(fx.session.values.MediumTemp, before.MediumTemp);
        EXPECT_EQ(fx.session.values.PipeLength, before.PipeLength);
        EXPECT_EQ(fx.session.values.SurfaceCoeff, before.SurfaceCoeff);
        EXPECT_EQ(fx.session.values.BarePipeLinearCoeff, before.BarePipeLinearCoeff);
        EXPECT_EQ(form->input(&CurrentValues::InsulationThickness).editText(), thickness);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, CalcHeatLossPipeRange,
                         testing::Values(PipeRangeRow{"h0_99", 6, "0.99", false},
                                         PipeRangeRow{"h1", 6, "1", true}, PipeRangeRow{"h50", 6, "50", true},
                                         PipeRangeRow{"h50_01", 6, "50.01", false},
                                         PipeRangeRow{"Diameter0_999", 2, "0.999", false},
                                         PipeRangeRow{"Diameter1", 2, "1", true},
                                         PipeRangeRow{"Diameter114_999", 2, "114.999", true, false},
                                         PipeRangeRow{"Diameter115", 2, "115", true, true},
                                         PipeRangeRow{"Length0_0009", 4, "0.0009", false},
                                         PipeRangeRow{"Length0_001", 4, "0.001", true},
                                         PipeRangeRow{"CostNegative", 7, "-0.01", false},
                                         PipeRangeRow{"CostMillion", 7, "1000000", true},
                                         PipeRangeRow{"CostAboveMillion", 7, "1000000.01", false},
                                         PipeRangeRow{"ThicknessNegative", 3, "-0.001", false},
                                         PipeRangeRow{"CommaDecimal", 6, "9,5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Choosing a standard thickness puts it into the thickness line and computes again with it. Under 25 mm:
// ln(75.4 / 25.4) = 1.088058, layer 1.088058 / (6.28318 * 0.04) = 4.329249, surface 1 / (0.0754 * 9
// * 3.14159) = 0.469069 m K/W, k = 1 / 4.798318 = 0.208406 W/mK.
TEST(calculateHeatLossPipe, AlternativeThicknessRecomputes)
{
    CalcFixture fx;
    auto form = openPipe(fx);
    ASSERT_TRUE(form->calculate());
    form->result(txtAltProductSize).chooseAlternative(4);
    EXPECT_EQ(form->input(&CurrentValues::InsulationThickness).editText(), QStringLiteral("25.000"));
    EXPECT_EQ(result(*form, txtTransmittanceK), QStringLiteral("0.208"));
    ASSERT_EQ(form->reportLines.size(), 4);
    EXPECT_TRUE(dataRows(*form)[1].startsWith(row({"20", "80", "25.4", "25.000"})));
    for (const auto& line : form->resultLines)
        EXPECT_EQ(line->editColor(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Sheet heat loss

struct SheetInputs
{
    QString ambient = QStringLiteral("20");
    QString medium = QStringLiteral("80");
    QString thickness = QStringLiteral("30");
    QString area = QStringLiteral("2");
    QString h = QStringLiteral("9");
    QString cost = QStringLiteral("0.5");
};

std::unique_ptr<CalculationWindow> openSheet(CalcFixture& fx, const SheetInputs& in = {})
{
    auto form = fx.open(ctHeatLossSheet);
    form->inputOfKind(lkMaterial).chooseMaterial(CalcFixture::Foam);
    type(*form, &CurrentValues::AmbientTemp, in.ambient);
    type(*form, &CurrentValues::MediumTemp, in.medium);
    type(*form, &CurrentValues::InsulationThickness, in.thickness);
    type(*form, &CurrentValues::SurfaceArea, in.area);
    type(*form, &CurrentValues::SurfaceCoeff, in.h);
    type(*form, &CurrentValues::CostPerKw, in.cost);
    return form;
}

// By hand: lambda 0.04 as for the pipe; k = 1 / (0.03 / 0.04 + 1 / 9) = 1 / 0.861111 = 1.161290 W/m2K,
// Q = 1.161290 * 2 * -60 = -139.355 W, 0.070 per hour. The bare surface's h (steel at the medium's 80 degC,
// the dialog's sheet width of 1 m, so 1^3 * 60 = 60 m3K is turbulent): radiation 3.396528 as for the
// bare pipe, convection 1.74 * 60^(1/3) = 1.74 * 3.914868 = 6.811870, h = 10.208397; Qbare = 10.208397
// * 2 * -60 = -1225.008 W and the reduction (1 - 139.355 / 1225.008) * 100 = 88.62 %.
// Savings: 139.355 / 0.1138 - 139.355 = 1085.206 W, 185 * 16 * 1.085206 = 3212.209 kWh, 401.53 l of oil,
// 0.9 * 401.53 = 361.37 and 2.7 * 401.53 = 1084.12 kg of CO2.
TEST(calculateHeatLossSheet, HotMediumWritesResultsRowAndSavings)
{
    CalcFixture fx;
    auto form = openSheet(fx);
    ASSERT_TRUE(form->calculate());

    EXPECT_EQ(result(*form, txtMeanConductivity), QStringLiteral("0.0400"));
    EXPECT_EQ(result(*form, txtTransmittanceK), QStringLiteral("1.161"));
    EXPECT_EQ(result(*form, txtHeatLossQ), QStringLiteral("-139.355"));
    EXPECT_EQ(result(*form, txtHeatLossReduction), QStringLiteral("88.62"));
    EXPECT_EQ(result(*form, txtCostPerHour), QStringLiteral("0.070"));
    EXPECT_TRUE(form->result(txtHeatLossReduction).co2Visible());

    const CurrentValues& values = fx.session.values;
    EXPECT_EQ(values.AmbientTemp, 20);
    EXPECT_EQ(values.MediumTemp, 80);
    EXPECT_EQ(values.SurfaceArea, 2);
    EXPECT_NEAR(values.BareSurfaceCoeff, 10.208397, 1e-6);
    EXPECT_EQ(values.SurfaceCoeff, 9);

    ASSERT_EQ(form->reportLines.size(), 3);
    EXPECT_EQ(dataRows(*form)[0], row({"20", "80", "30.000", "2", "Foam ", "9", "0.5", "0.0400", "1.161",
                                       "-139.355", "88.62", "0.070"}) +
                                      co2Cells(fx.session.co2, "401.5", "361.4", "1084.1"));
}

// At 20 degC nothing flows; at 5 degC lambda is 0.03625, k = 1 / (0.03 / 0.03625 + 1 / 9) = 1.065306 W/m2K
// and Q = 1.065306 * 2 * 15 = 31.959 W into the medium, 0.016 per hour.
TEST(calculateHeatLossSheet, NoSavingsUnlessTheMediumIsWarmer)
{
    struct Case
    {
        const char* medium;
        const char* heat;
        const char* cost;
    };
    for (const Case c : {Case{"20", "0.000", "0.000"}, Case{"5", "31.959", "0.016"}}) {
        SCOPED_TRACE(c.medium);
        CalcFixture fx;
        SheetInputs in;
        in.medium = QString::fromLatin1(c.medium);
        auto form = openSheet(fx, in);
        ASSERT_TRUE(form->calculate());
        EXPECT_EQ(result(*form, txtHeatLossQ), QString::fromLatin1(c.heat));
        if (in.medium == u"20") {
            EXPECT_EQ(result(*form, txtHeatLossReduction), QStringLiteral("0"));
        }
        EXPECT_EQ(result(*form, txtCostPerHour), QString::fromLatin1(c.cost));
        EXPECT_FALSE(form->result(txtHeatLossReduction).co2Visible());
        EXPECT_TRUE(dataRows(*form)[0].endsWith(row({result(*form, txtCostPerHour)}) + sevenNoValues()));
    }
}

// The bare surface's h is 10.208397 (worked out above): Q = 10.208397 * 2 * -60 = -1225.008 W.
TEST(calculateHeatLossSheet, BareSurfaceWithAutomaticH)
{
    CalcFixture fx;
    SheetInputs in;
    in.thickness = QStringLiteral("0");
    auto form = openSheet(fx, in);
    ASSERT_TRUE(form->calculate());
    EXPECT_NEAR(fx.session.values.SurfaceCoeff, 10.208397, 1e-6);
    EXPECT_EQ(form->inputOfKind(lkSurfaceCoeff).editText(), QStringLiteral("10.208"));
    EXPECT_EQ(result(*form, txtMeanConductivity), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, txtTransmittanceK), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, txtHeatLossQ), QStringLiteral("-1225.008"));
    EXPECT_EQ(result(*form, txtHeatLossReduction), QStringLiteral("0.00"));
}

struct SheetRangeRow
{
    const char* name;
    int line;
    const char* text;
    bool accepted;
};

class CalcHeatLossSheetRange : public testing::TestWithParam<SheetRangeRow>
{
};

TEST_P(CalcHeatLossSheetRange, AcceptsOrRefuses)
{
    const SheetRangeRow& r = GetParam();
    CalcFixture fx;
    auto form = openSheet(fx);
    type(*form, r.line, r.text);
    EXPECT_EQ(form->calculate(), r.accepted);
    if (r.accepted) {
        EXPECT_TRUE(fx.ui.messages.isEmpty());
        EXPECT_EQ(form->input(&CurrentValues::InsulationThickness).editText(), QStringLiteral("30.000"));
    } else {
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgEnterSensibleValues)});
        EXPECT_TRUE(result(*form, txtHeatLossQ).isEmpty());
        EXPECT_EQ(form->reportLines.size(), 2);
        EXPECT_EQ(fx.session.values.AmbientTemp, 25);
        EXPECT_EQ(fx.session.values.SurfaceArea, 1);
        EXPECT_EQ(fx.session.values.BareSurfaceCoeff, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CalcHeatLossSheetRange,
    testing::Values(SheetRangeRow{"Area0_0099", 3, "0.0099", false},
                    SheetRangeRow{"Area0_01", 3, "0.01", true}, SheetRangeRow{"h0_99", 5, "0.99", false},
                    SheetRangeRow{"h1", 5, "1", true}, SheetRangeRow{"h50", 5, "50", true},
                    SheetRangeRow{"h50_01", 5, "50.01", false}, SheetRangeRow{"CostNegative", 6, "-1", false},
                    SheetRangeRow{"ThicknessNegative", 2, "-1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(calculateHeatLossSheet, AlternativeThicknessRecomputes)
{
    CalcFixture fx;
    auto form = openSheet(fx);
    ASSERT_TRUE(form->calculate());
    form->result(txtAltProductSize).chooseAlternative(4);
    EXPECT_EQ(form->input(&CurrentValues::InsulationThickness).editText(), QStringLiteral("25.000"));
    // k = 1 / (0.025 / 0.04 + 1 / 9) = 1 / 0.736111 = 1.358491 W/m2K, Q = 1.358491 * 2 * -60 = -163.019 W.
    EXPECT_EQ(result(*form, txtTransmittanceK), QStringLiteral("1.358"));
    EXPECT_EQ(result(*form, txtHeatLossQ), QStringLiteral("-163.019"));
    EXPECT_EQ(form->reportLines.size(), 4);
}

// ---------------------------------------------------------------------------------------------------
// What the four kinds of pipe and sheet losses, temperature drop and freezing share: the material
// checks and the report of a fault of the arithmetic.

struct KindRow
{
    const char* name;
    CalcType kind;
};

const KindRow kinds[] = {
    {"HeatLossPipe", ctHeatLossPipe},
    {"HeatLossSheet", ctHeatLossSheet},
    {"TempDropPipe", ctTempDropPipe},
    {"FreezePipe", ctFreezePipe},
};

// Inputs every kind accepts: -10 degC air, a medium at 20 degC (for the freezing kind: water that
// will freeze), 10 mm insulation.
std::unique_ptr<CalculationWindow> openKind(CalcFixture& fx, const KindRow& k, int material,
                                            const char* ambient)
{
    auto form = fx.open(k.kind);
    if (material >= 0)
        form->inputOfKind(lkMaterial).chooseMaterial(material);
    type(*form, &CurrentValues::AmbientTemp, ambient);
    type(*form, &CurrentValues::MediumTemp, "20");
    type(*form, &CurrentValues::InsulationThickness, "10");
    return form;
}

class CalcCommonChecks : public testing::TestWithParam<KindRow>
{
};

TEST_P(CalcCommonChecks, NoMaterialStopsBeforeAnythingIsRead)
{
    CalcFixture fx;
    const CurrentValues before = fx.session.values;
    auto form = openKind(fx, GetParam(), -1, "not a number");
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)});
    for (const auto& line : form->resultLines)
        EXPECT_TRUE(line->editText().isEmpty());
    EXPECT_EQ(form->reportLines.size(), 2);
    EXPECT_EQ(fx.session.values.AmbientTemp, before.AmbientTemp);
    EXPECT_EQ(fx.session.values.SurfaceCoeff, before.SurfaceCoeff);
}

TEST_P(CalcCommonChecks, MediumAboveTheMaterialsLimitStops)
{
    CalcFixture fx;
    auto form = openKind(fx, GetParam(), CalcFixture::Foam, "-10");
    type(*form, &CurrentValues::MediumTemp, "110.01");
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtErrTempTooHigh)});
    EXPECT_TRUE(results(*form).join(QString()).isEmpty());
    EXPECT_EQ(form->reportLines.size(), 2);
    EXPECT_EQ(fx.session.values.AmbientTemp, 25);
}

TEST_P(CalcCommonChecks, PolyethyleneNoteInTheColdGoesOn)
{
    CalcFixture fx;
    auto form = openKind(fx, GetParam(), CalcFixture::PeFoam, "4");
    EXPECT_TRUE(form->calculate());
    ASSERT_FALSE(fx.ui.messages.isEmpty());
    EXPECT_EQ(fx.ui.messages[0].text, tx(txtInfoPolyethylene));
    EXPECT_EQ(form->reportLines.size(), 3);
}

// A user conductivity of 0 under a layer of insulation divides by zero: the window reports it, no
// infinity or NaN shows anywhere and printing stays off.
TEST_P(CalcCommonChecks, ConductivityZeroIsReportedAsAFault)
{
    CalcFixture fx;
    auto form = openKind(fx, GetParam(), CalcFixture::UserDefined, "-10");
    fx.session.values.UserConductivity = 0;
    fx.ui.clear();
    EXPECT_FALSE(form->calculate());
    ASSERT_EQ(fx.ui.messages.size(), 1);
    EXPECT_EQ(fx.ui.messages[0].kind, UserInterface::MessageKind::Error);
    EXPECT_EQ(fx.ui.messages[0].text,
              tx(txtErrCalculation) + QStringLiteral("Floating point division by zero"));
    EXPECT_FALSE(form->printEnabled());
    QStringList texts = form->reportLines;
    for (const auto& line : form->inputLines)
        texts << line->editText();
    for (const auto& line : form->resultLines)
        texts << line->editText();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << qPrintable(text);
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << qPrintable(text);
    }
    EXPECT_EQ(form->reportLines.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CalcCommonChecks, testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
