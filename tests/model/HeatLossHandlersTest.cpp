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

QString fmt(const char* pattern, double value)
{
    return formatNumber(pattern, value);
}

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

// Heat transmission per metre of pipe, ISO 12241 with the program's pi.
double pipeK(double d, double s, double lambda, double h)
{
    const double de = d + 2 * s;
    return 1 / (std::log(de / d) / (6.28318 * lambda) + 1 / (de * h * 3.14159));
}

double foamLambda(double thetaA, double thetaM)
{
    return 0.035 + 0.0001 * (thetaA + thetaM) / 2;
}

// The yearly savings cells from the texts of the Q and reduction results and the CO2 dialog's
// assumptions, figured by hand: saved power, energy over the heating season, oil at the efficiency.
QString co2Cells(const Co2Dialog& co2, const QString& qText, const QString& reductionText, double days,
                 double hours, double oilPrice, double efficiencyPercent)
{
    const double q = std::fabs(parseNumber(qText));
    const double r = std::fabs(parseNumber(reductionText));
    const double saved = q / (1 - r / 100) - q;
    const double kwhPerYear = days * hours * saved / 1000;
    const double oil = kwhPerYear / (efficiencyPercent / 10);
    return row({co2.sEdit9.text(), co2.sEdit15.text(), co2.sNumericEdit1.text(), co2.sEdit11.text(),
                fmt("#0.0", oil), fmt("#0.0", oilPrice * oil), fmt("#0.0", oil * 2.7)});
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
    form->inputLines[5].chooseMaterial(CalcFixture::Foam);
    type(*form, 0, in.ambient);
    type(*form, 1, in.medium);
    type(*form, 2, in.diameter);
    type(*form, 3, in.thickness);
    type(*form, 4, in.length);
    type(*form, 6, in.h);
    type(*form, 7, in.cost);
    return form;
}

// The h the surface coefficient dialog's defaults give the bare pipe the window describes, asked of the
// dialog directly with the thickness line at 0; the window is left as it was.
double bareH(CalculationWindow& form, int thicknessLine)
{
    CurrentValues& values = form.session().values;
    const double before = values.SurfaceCoeff;
    const QString thickness = form.inputLines[thicknessLine].ParaLineEditText();
    type(form, thicknessLine, "0");
    form.AutoSurfaceCoefficient();
    const double h = values.SurfaceCoeff;
    type(form, thicknessLine, thickness);
    values.SurfaceCoeff = before;
    form.session().SurfaceCoeffFromDialog = false;
    return h;
}

// A hot medium: every result, the stored values and the whole report row including the yearly savings
// at the CO2 dialog's default assumptions (185 days, 16 h, 0.9 per litre, 80 %).
TEST(calculateHeatLossPipe, HotMediumWritesResultsRowAndSavings)
{
    CalcFixture fx;
    auto form = openPipe(fx);
    const double hBare = bareH(*form, 3);
    ASSERT_TRUE(form->calculate());

    const double d = 0.0254, s = 0.03, length = 10, dTheta = 20 - 80;
    const double lambda = foamLambda(20, 80);
    const double k = pipeK(d, s, lambda, 9);
    const double q = k * length * dTheta;
    const double bareLinear = hBare * 3.14159 * d;
    const double reduction = (1 - q / (bareLinear * length * dTheta)) * 100;

    EXPECT_EQ(result(*form, 0), QStringLiteral("0.0400"));
    EXPECT_EQ(result(*form, 1), fmt("#0.000", k));
    EXPECT_EQ(result(*form, 2), fmt("#0.000", q));
    EXPECT_EQ(result(*form, 3), fmt("#0.00", reduction));
    EXPECT_EQ(result(*form, 4), fmt("#0.000", std::fabs(q * 0.5 / 1000)));
    EXPECT_TRUE(form->resultLines[3].CO2Visible());
    EXPECT_TRUE(fx.ui.messages.isEmpty());

    const CurrentValues& values = fx.session.values;
    EXPECT_EQ(values.AmbientTemp, 20);
    EXPECT_EQ(values.MediumTemp, 80);
    EXPECT_EQ(values.PipeLength, 10);
    EXPECT_DOUBLE_EQ(values.BarePipeLinearCoeff, bareLinear);
    EXPECT_EQ(values.SurfaceCoeff, 9); // the typed h, not the bare pipe's
    EXPECT_FALSE(fx.session.SurfaceCoeffFromDialog);

    ASSERT_EQ(form->reportLines.size(), 3);
    EXPECT_EQ(form->reportLines[2],
              row({"20", "80", "25.4", "30.000", "10", "Foam ", "9", "0.5", result(*form, 0),
                   result(*form, 1), result(*form, 2), result(*form, 3), result(*form, 4)}) +
                  co2Cells(fx.session.co2, result(*form, 2), result(*form, 3), 185, 16, 0.9, 80));
}

// An efficiency of 0 would divide by zero in the savings: the row keeps the four assumptions as shown
// and has no figures.
TEST(calculateHeatLossPipe, EfficiencyZeroGivesNoSavingsFigures)
{
    CalcFixture fx;
    Co2Dialog& co2 = fx.session.co2;
    co2.sEdit11.setText(QStringLiteral("0"));
    auto form = openPipe(fx);
    ASSERT_TRUE(form->calculate());
    const QString none = tx(txtNoCo2Value);
    EXPECT_TRUE(
        form->reportLines[2].endsWith(row({co2.sEdit9.text(), co2.sEdit15.text(), co2.sNumericEdit1.text(),
                                           QStringLiteral("0"), none, none, none})))
        << qPrintable(form->reportLines[2]);
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

// Without a temperature difference nothing flows and nothing is saved; with a colder medium heat flows
// in, and the savings (which are about heating) do not apply.
TEST(calculateHeatLossPipe, NoSavingsUnlessTheMediumIsWarmer)
{
    struct Case
    {
        const char* medium;
        const char* reduction; // nullptr: computed
    };
    for (const Case c : {Case{"20", "0"}, Case{"5", nullptr}}) {
        SCOPED_TRACE(c.medium);
        CalcFixture fx;
        PipeInputs in;
        in.medium = QString::fromLatin1(c.medium);
        auto form = openPipe(fx, in);
        ASSERT_TRUE(form->calculate());
        const double thetaM = in.medium.toDouble();
        const double q = pipeK(0.0254, 0.03, foamLambda(20, thetaM), 9) * 10 * (20 - thetaM);
        EXPECT_EQ(result(*form, 2), fmt("#0.000", q));
        EXPECT_GE(q, 0.0);
        if (c.reduction) {
            EXPECT_EQ(result(*form, 3), QString::fromLatin1(c.reduction));
        }
        EXPECT_EQ(result(*form, 4), fmt("#0.000", q * 0.5 / 1000));
        EXPECT_FALSE(form->resultLines[3].CO2Visible());
        EXPECT_EQ(form->reportLines[2],
                  row({"20", in.medium, "25.4", "30.000", "10", "Foam ", "9", "0.5", result(*form, 0),
                       result(*form, 1), result(*form, 2), result(*form, 3), result(*form, 4)}) +
                      sevenNoValues());
    }
}

// A bare pipe: with h left to the program, h is the one of the bare-pipe reference, so the saving is 0;
// conductivity and transmittance have no meaning and show "-/-".
TEST(calculateHeatLossPipe, BarePipeWithAutomaticH)
{
    CalcFixture fx;
    PipeInputs in;
    in.thickness = QStringLiteral("0");
    auto form = openPipe(fx, in);
    ASSERT_TRUE(form->calculate());
    const double hAuto = fx.session.values.SurfaceCoeff;
    EXPECT_EQ(form->inputLines[6].ParaLineEditText(), fmt("#0.000", hAuto));
    EXPECT_EQ(form->inputLines[3].ParaLineEditText(), QStringLiteral("0.000"));
    EXPECT_EQ(result(*form, 0), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, 1), QStringLiteral("-/-"));
    EXPECT_NEAR(parseNumber(result(*form, 2)), hAuto * 3.14159 * 0.0254 * 10 * (20 - 80), 0.0005);
    EXPECT_EQ(result(*form, 3), QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(fx.session.values.BarePipeLinearCoeff, hAuto * 3.14159 * 0.0254);
    EXPECT_TRUE(form->reportLines[2].startsWith(
        row({"20", "80", "25.4", "0.000", "10", "Foam ", fmt("#0.000", hAuto), "0.5", "-/-", "-/-"})));
}

// An h the user had computed in the surface coefficient dialog is kept for the bare pipe; the saving is
// then measured against the default h of the bare-pipe reference.
TEST(calculateHeatLossPipe, BarePipeKeepsTheHFromTheDialog)
{
    CalcFixture fx;
    PipeInputs in;
    in.thickness = QStringLiteral("0");
    in.h = QStringLiteral("12.5");
    auto form = openPipe(fx, in);
    fx.session.SurfaceCoeffFromDialog = true;
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(form->inputLines[6].ParaLineEditText(), QStringLiteral("12.5"));
    EXPECT_EQ(fx.session.values.SurfaceCoeff, 12.5);
    const double q = 12.5 * 3.14159 * 0.0254 * 10 * (20 - 80);
    EXPECT_NEAR(parseNumber(result(*form, 2)), q, 0.0005);
    const double qBare = fx.session.values.BarePipeLinearCoeff * 10 * (20 - 80);
    EXPECT_NE(fx.session.values.BarePipeLinearCoeff, 12.5 * 3.14159 * 0.0254);
    EXPECT_EQ(result(*form, 3), fmt("#0.00", (1 - q / qBare) * 100));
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
    const QString thickness = form->inputLines[3].ParaLineEditText();
    EXPECT_EQ(form->calculate(), r.accepted);
    if (r.accepted) {
        EXPECT_FALSE(result(*form, 2).isEmpty());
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
            EXPECT_TRUE(line->ParaLineEditText().isEmpty());
        EXPECT_EQ(form->reportLines.size(), 2);
        EXPECT_FALSE(form->Button3Enabled());
        EXPECT_EQ(fx.session.values.AmbientTemp, before.AmbientTemp);
        EXPECT_EQ(fx.session.values.MediumTemp, before.MediumTemp);
        EXPECT_EQ(fx.session.values.PipeLength, before.PipeLength);
        EXPECT_EQ(fx.session.values.SurfaceCoeff, before.SurfaceCoeff);
        EXPECT_EQ(fx.session.values.BarePipeLinearCoeff, before.BarePipeLinearCoeff);
        EXPECT_EQ(form->inputLines[3].ParaLineEditText(), thickness);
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

// Choosing a standard thickness puts it into the thickness line and computes again with it.
TEST(calculateHeatLossPipe, AlternativeThicknessRecomputes)
{
    CalcFixture fx;
    auto form = openPipe(fx);
    ASSERT_TRUE(form->calculate());
    form->resultLines[5].chooseAlternative(4);
    EXPECT_EQ(form->inputLines[3].ParaLineEditText(), QStringLiteral("25.000"));
    EXPECT_EQ(result(*form, 1), fmt("#0.000", pipeK(0.0254, 0.025, foamLambda(20, 80), 9)));
    ASSERT_EQ(form->reportLines.size(), 4);
    EXPECT_TRUE(form->reportLines[3].startsWith(row({"20", "80", "25.4", "25.000"})));
    for (const auto& line : form->resultLines)
        EXPECT_EQ(line->EditColor(), 0);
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
    form->inputLines[4].chooseMaterial(CalcFixture::Foam);
    type(*form, 0, in.ambient);
    type(*form, 1, in.medium);
    type(*form, 2, in.thickness);
    type(*form, 3, in.area);
    type(*form, 5, in.h);
    type(*form, 6, in.cost);
    return form;
}

TEST(calculateHeatLossSheet, HotMediumWritesResultsRowAndSavings)
{
    CalcFixture fx;
    auto form = openSheet(fx);
    const double hBare = bareH(*form, 2);
    ASSERT_TRUE(form->calculate());

    const double s = 0.03, area = 2, dTheta = 20 - 80;
    const double k = 1 / (s / foamLambda(20, 80) + 1.0 / 9);
    const double q = k * area * dTheta;
    const double reduction = (1 - q / (hBare * area * dTheta)) * 100;

    EXPECT_EQ(result(*form, 0), QStringLiteral("0.0400"));
    EXPECT_EQ(result(*form, 1), fmt("#0.000", k));
    EXPECT_EQ(result(*form, 2), fmt("#0.000", q));
    EXPECT_EQ(result(*form, 3), fmt("#0.00", reduction));
    EXPECT_EQ(result(*form, 4), fmt("#0.000", std::fabs(q * 0.5 / 1000)));
    EXPECT_TRUE(form->resultLines[3].CO2Visible());

    const CurrentValues& values = fx.session.values;
    EXPECT_EQ(values.AmbientTemp, 20);
    EXPECT_EQ(values.MediumTemp, 80);
    EXPECT_EQ(values.SurfaceArea, 2);
    EXPECT_DOUBLE_EQ(values.BareSurfaceCoeff, hBare);
    EXPECT_EQ(values.SurfaceCoeff, 9);

    ASSERT_EQ(form->reportLines.size(), 3);
    EXPECT_EQ(form->reportLines[2],
              row({"20", "80", "30.000", "2", "Foam ", "9", "0.5", result(*form, 0), result(*form, 1),
                   result(*form, 2), result(*form, 3), result(*form, 4)}) +
                  co2Cells(fx.session.co2, result(*form, 2), result(*form, 3), 185, 16, 0.9, 80));
}

TEST(calculateHeatLossSheet, NoSavingsUnlessTheMediumIsWarmer)
{
    for (const char* medium : {"20", "5"}) {
        SCOPED_TRACE(medium);
        CalcFixture fx;
        SheetInputs in;
        in.medium = QString::fromLatin1(medium);
        auto form = openSheet(fx, in);
        ASSERT_TRUE(form->calculate());
        const double thetaM = in.medium.toDouble();
        const double q = 1 / (0.03 / foamLambda(20, thetaM) + 1.0 / 9) * 2 * (20 - thetaM);
        EXPECT_EQ(result(*form, 2), fmt("#0.000", q));
        if (thetaM == 20) {
            EXPECT_EQ(result(*form, 3), QStringLiteral("0"));
        }
        EXPECT_EQ(result(*form, 4), fmt("#0.000", q * 0.5 / 1000));
        EXPECT_FALSE(form->resultLines[3].CO2Visible());
        EXPECT_TRUE(form->reportLines[2].endsWith(row({result(*form, 4)}) + sevenNoValues()));
    }
}

TEST(calculateHeatLossSheet, BareSurfaceWithAutomaticH)
{
    CalcFixture fx;
    SheetInputs in;
    in.thickness = QStringLiteral("0");
    auto form = openSheet(fx, in);
    ASSERT_TRUE(form->calculate());
    const double hAuto = fx.session.values.SurfaceCoeff;
    EXPECT_EQ(form->inputLines[5].ParaLineEditText(), fmt("#0.000", hAuto));
    EXPECT_EQ(result(*form, 0), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, 1), QStringLiteral("-/-"));
    EXPECT_EQ(result(*form, 2), fmt("#0.000", hAuto * 2 * (20 - 80)));
    EXPECT_EQ(result(*form, 3), QStringLiteral("0.00"));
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
        EXPECT_EQ(form->inputLines[2].ParaLineEditText(), QStringLiteral("30.000"));
    } else {
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgEnterSensibleValues)});
        EXPECT_TRUE(result(*form, 2).isEmpty());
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
    form->resultLines[5].chooseAlternative(4);
    EXPECT_EQ(form->inputLines[2].ParaLineEditText(), QStringLiteral("25.000"));
    const double k = 1 / (0.025 / foamLambda(20, 80) + 1.0 / 9);
    EXPECT_EQ(result(*form, 1), fmt("#0.000", k));
    EXPECT_EQ(result(*form, 2), fmt("#0.000", k * 2 * (20 - 80)));
    EXPECT_EQ(form->reportLines.size(), 4);
}

// ---------------------------------------------------------------------------------------------------
// What the four kinds of pipe and sheet losses, temperature drop and freezing share: the material
// checks and the report of a fault of the arithmetic.

struct KindRow
{
    const char* name;
    CalcType kind;
    int materialLine;
    int thicknessLine;
};

const KindRow kinds[] = {
    {"HeatLossPipe", ctHeatLossPipe, 5, 3},
    {"HeatLossSheet", ctHeatLossSheet, 4, 2},
    {"TempDropPipe", ctTempDropPipe, 8, 6},
    {"FreezePipe", ctFreezePipe, 9, 8},
};

// Inputs every kind accepts: -10 degC air, a medium at 20 degC (for the freezing kind: water that
// will freeze), 10 mm insulation.
std::unique_ptr<CalculationWindow> openKind(CalcFixture& fx, const KindRow& k, int material,
                                            const char* ambient)
{
    auto form = fx.open(k.kind);
    if (material >= 0)
        form->inputLines[k.materialLine].chooseMaterial(material);
    type(*form, 0, ambient);
    type(*form, 1, "20");
    type(*form, k.thicknessLine, "10");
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
        EXPECT_TRUE(line->ParaLineEditText().isEmpty());
    EXPECT_EQ(form->reportLines.size(), 2);
    EXPECT_EQ(fx.session.values.AmbientTemp, before.AmbientTemp);
    EXPECT_EQ(fx.session.values.SurfaceCoeff, before.SurfaceCoeff);
}

TEST_P(CalcCommonChecks, MediumAboveTheMaterialsLimitStops)
{
    CalcFixture fx;
    auto form = openKind(fx, GetParam(), CalcFixture::Foam, "-10");
    type(*form, 1, "110.01");
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtErrTempTooHigh)});
    EXPECT_TRUE(result(*form, 0).isEmpty());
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
    EXPECT_FALSE(form->Button3Enabled());
    QStringList texts = form->reportLines;
    for (const auto& line : form->inputLines)
        texts << line->ParaLineEditText();
    for (const auto& line : form->resultLines)
        texts << line->ParaLineEditText();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << qPrintable(text);
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << qPrintable(text);
    }
    EXPECT_EQ(form->reportLines.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CalcCommonChecks, testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
