/*
 * Tests the condensation calculations for pipes and flat sheets, driving the calculation window
 * that the test fixture builds. Each test calls prepare with a kind, a material and the input
 * texts, then runs calculate. It then checks the three result lines, the messages the fake user
 * interface collected, the report lines, the print button and the insulation thickness kept in the
 * session's CurrentValues. That kept thickness is shared session state: later windows of other
 * kinds open with it, so a run must leave it alone whenever it computes nothing or refuses its
 * inputs.
 */
#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "support/CalcFixture.h"
#include "support/TableRows.h"
#include "util/NumberText.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace tervo::test {
namespace {

using test::PrintTo;

using Kind = UserInterface::MessageKind;

// Turns a UTF-8 literal into a QString so the expected rows can be written as plain literals.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Inputs: ambient, medium, diameter, h, humidity (the material line is left out).
const QStringList pipeBase = {u8("20"), u8("0"), u8("22"), u8("9"), u8("80")};
// Inputs: ambient, medium, h, humidity.
const QStringList sheetBase = {u8("25"), u8("5"), u8("4"), u8("60")};

// The report writes this text in place of a material name for the user-defined conductivity. The
// pipe rows follow it with the conductivity; the sheet rows follow it with only a space.
const QString userDefined = tx(txtConductivity);
// Shown in the product column when the product table has no row for the computed thickness.
const QString seeHelp = tx(txtSeeHelp);

// Thicknesses are computed by hand: the dew point, lambda at the mean of medium and dew point, and the
// thickness whose outer surface is at the dew point. For a flat layer that is
// s = lambda / h * (dew - medium) / (ambient - dew); for a pipe the root of the cylinder relation.
struct ResultRow
{
    std::string name;
    // Selects the pipe or the sheet calculation, and with it the number and order of inputs.
    CalcType kind;
    // Material index from the fixture; UserDefined makes the calculation use
    // session.values.UserConductivity.
    int material;
    QStringList inputs;
    // The three expected result texts, in order: dew point in degC, minimum thickness in mm,
    // product size.
    QStringList results;
    std::optional<double> thickness; // m; none: nothing computed
    QString reportRow;               // empty: no row
};

// An empty fixture that only carries the row parameter.
class CondensationResults : public testing::TestWithParam<ResultRow>
{
};

TEST_P(CondensationResults, WritesResultsReportRowAndThickness)
{
    const ResultRow& row = GetParam();
    CalcFixture fx;
    // A known lambda for the user-defined rows; the pipe report shows it as " 0.0400".
    fx.session.values.UserConductivity = 0.04;
    auto form = prepare(fx, row.kind, row.material, row.inputs);
    // No look-up may be made for the user-defined material: without tables it would show an error.
    if (row.material == CalcFixture::UserDefined) {
        fx.tables.PipeProductTable.reset();
        fx.tables.SheetProductTable.reset();
    }
    // Drops messages left over from preparing the window, so only those raised by calculate are
    // checked.
    fx.ui.clear();

    ASSERT_TRUE(form->calculate());

    EXPECT_EQ(results(*form), row.results) << show(results(*form));
    EXPECT_TRUE(fx.ui.messages.isEmpty()) << show(fx.ui.texts());
    // A good run enables printing; the refusal tests below expect it disabled again.
    EXPECT_TRUE(form->Button3Enabled());
    // The report starts with two lines, and each good run appends one. A sheet run without risk
    // appends none.
    if (row.reportRow.isEmpty()) {
        EXPECT_EQ(form->reportLines.count(), 2);
    } else {
        ASSERT_EQ(form->reportLines.count(), 3);
        EXPECT_EQ(form->reportLines[2].toStdString(), row.reportRow.toStdString());
    }
    // With no thickness computed, the session keeps its default of 0.01 m.
    if (row.thickness)
        EXPECT_NEAR(fx.session.values.InsulationThickness, *row.thickness, 1e-8);
    else
        EXPECT_EQ(fx.session.values.InsulationThickness, 0.01); // the default, untouched
}

// In the pipe kind the "nothing to compute" mark is "- / -" with spaces, and a report row is
// written even without risk. Worked example for FirstProduct: the mean of medium 0 and dew point
// 16.4383 is 8.219, so lambda = 0.0358219. The cylinder relation then gives 12.801 mm, which the
// table fits with P22-13. At medium -5 the thickness grows to 15.760 mm, which needs P22-19.
INSTANTIATE_TEST_SUITE_P(Pipe, CondensationResults,
                         testing::Values(
                             // Air 20 degC at 60 %: dew point 11.9903 degC, just below a medium at 12 degC.
                             ResultRow{"NoRiskJustAboveDewPoint",
                                       ctCondensationPipe,
                                       CalcFixture::Foam,
                                       {u8("20"), u8("12"), u8("22"), u8("9"), u8("60")},
                                       {u8("11.99"), u8("- / -"), u8("- / -")},
                                       std::nullopt,
                                       u8("20\t12\t22\tFoam \t9\t60\t11.99\t- / -\t- / -")},
                             ResultRow{"NoRiskAirEqualsMedium",
                                       ctCondensationPipe,
                                       CalcFixture::Foam,
                                       {u8("20"), u8("20"), u8("22"), u8("9"), u8("96")},
                                       {u8("19.34"), u8("- / -"), u8("- / -")},
                                       std::nullopt,
                                       u8("20\t20\t22\tFoam \t9\t96\t19.34\t- / -\t- / -")},
                             // 0.0003 K below the dew point a film of 0.16 micrometres is enough.
                             ResultRow{"RiskJustBelowDewPoint",
                                       ctCondensationPipe,
                                       CalcFixture::Foam,
                                       {u8("20"), u8("11.99"), u8("22"), u8("9"), u8("60")},
                                       {u8("11.99"), u8("0.000"), seeHelp},
                                       1.5816e-7,
                                       u8("20\t11.99\t22\tFoam \t9\t60\t11.99\t0.000\t") + seeHelp},
                             ResultRow{"NoProductCovers",
                                       ctCondensationPipe,
                                       CalcFixture::Foam,
                                       {u8("20"), u8("0"), u8("22"), u8("9"), u8("60")},
                                       {u8("11.99"), u8("4.946"), seeHelp},
                                       0.0049462498,
                                       u8("20\t0\t22\tFoam \t9\t60\t11.99\t4.946\t") + seeHelp},
                             // Dew point 16.4383 degC; lambda 0.035 + 0.0001 * 8.219.
                             ResultRow{"FirstProduct",
                                       ctCondensationPipe,
                                       CalcFixture::Foam,
                                       pipeBase,
                                       {u8("16.44"), u8("12.801"), u8("P22-13")},
                                       0.0128007188,
                                       u8("20\t0\t22\tFoam \t9\t80\t16.44\t12.801\tP22-13")},
                             ResultRow{"SecondProduct",
                                       ctCondensationPipe,
                                       CalcFixture::Foam,
                                       {u8("20"), u8("-5"), u8("22"), u8("9"), u8("80")},
                                       {u8("16.44"), u8("15.760"), u8("P22-19")},
                                       0.0157601175,
                                       u8("20\t-5\t22\tFoam \t9\t80\t16.44\t15.760\tP22-19")},
                             ResultRow{"UserDefined",
                                       ctCondensationPipe,
                                       CalcFixture::UserDefined,
                                       pipeBase,
                                       {u8("16.44"), u8("13.993"), u8("-/-")},
                                       0.0139933757,
                                       u8("20\t0\t22\t") + userDefined +
                                           u8(" 0.0400\t9\t80\t16.44\t13.993\t-/-")}),
                         [](const auto& info) { return info.param.name; });

// The sheet kind writes "-/-" without spaces, shows the thickness with two decimals and ends each
// report row with a tab. For NoProductCovers, h 9 gives 0.036084 / 9 * 11.682 / 8.318 = 5.63 mm.
// For UserDefined, lambda 0.04 gives 0.04 / 4 * 1.40443 = 14.04 mm.
INSTANTIATE_TEST_SUITE_P(
    Sheet, CondensationResults,
    testing::Values(
        // Air 25 degC at 60 %: dew point 16.68 degC; the medium at 20 degC stays dry: no row, nothing kept.
        ResultRow{"NoRisk",
                  ctCondensationSheet,
                  CalcFixture::Foam,
                  {u8("25"), u8("20"), u8("4"), u8("60")},
                  {u8("16.68"), u8("-/-"), u8("-/-")},
                  std::nullopt,
                  QString()},
        // No lower humidity limit: very dry air has its dew point far below the medium.
        ResultRow{"DryAir",
                  ctCondensationSheet,
                  CalcFixture::Foam,
                  {u8("25"), u8("5"), u8("4"), u8("1")},
                  {u8("-33.89"), u8("-/-"), u8("-/-")},
                  std::nullopt,
                  QString()},
        // lambda 0.035 + 0.0001 * 10.841 = 0.036084; s = 0.036084 / 4 * 11.682 / 8.318 = 12.669 mm.
        ResultRow{"Product",
                  ctCondensationSheet,
                  CalcFixture::Foam,
                  sheetBase,
                  {u8("16.68"), u8("12.67"), u8("S13")},
                  0.0126687559,
                  u8("25\t5\tFoam \t4\t60\t16.68\t12.67\tS13\t")},
        ResultRow{"NoProductCovers",
                  ctCondensationSheet,
                  CalcFixture::Foam,
                  {u8("25"), u8("5"), u8("9"), u8("60")},
                  {u8("16.68"), u8("5.63"), seeHelp},
                  0.0056305582,
                  u8("25\t5\tFoam \t9\t60\t16.68\t5.63\t") + seeHelp + u8("\t")},
        // The report carries no conductivity note in this kind, only the space after the name.
        ResultRow{"UserDefined",
                  ctCondensationSheet,
                  CalcFixture::UserDefined,
                  sheetBase,
                  {u8("16.68"), u8("14.04"), u8("-/-")},
                  0.0140435924,
                  u8("25\t5\t") + userDefined + u8(" \t4\t60\t16.68\t14.04\t-/-\t")}),
    [](const auto& info) { return info.param.name; });

// A run without condensation risk computes no thickness, so the thickness the other kinds open with is
// the one of the last run that did compute one.
TEST(CondensationPipe, NoRiskKeepsTheLastComputedThickness)
{
    // The first run computes the thickness; the second run, without risk, must not overwrite it.
    CalcFixture fx;
    auto form = prepare(fx, ctCondensationPipe, CalcFixture::Foam, pipeBase);
    ASSERT_TRUE(form->calculate());
    const double computed = fx.session.values.InsulationThickness;
    ASSERT_NEAR(computed, 0.0128007188, 1e-8);

    type(*form, &CurrentValues::MediumTemp, "17"); // above the dew point of 16.44 degC
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(result(*form, txtMinThickness), u8("- / -"));
    EXPECT_EQ(fx.session.values.InsulationThickness, computed);

    // The next window reads the kept thickness from the session and shows it in mm with three
    // decimals: 0.0128007188 m gives "12.801".
    form->close();
    auto next = fx.open(ctSurfaceTempPipe);
    EXPECT_EQ(next->input(&CurrentValues::InsulationThickness).ParaLineEditText(), u8("12.801"));
}

// The sheet result of 0.0126687559 m reaches a heat-loss sheet window as "12.669".
TEST(CondensationSheet, ComputedThicknessPrefillsTheNextSheetWindow)
{
    CalcFixture fx;
    auto form = prepare(fx, ctCondensationSheet, CalcFixture::Foam, sheetBase);
    ASSERT_TRUE(form->calculate());
    form->close();

    auto next = fx.open(ctHeatLossSheet);
    EXPECT_EQ(next->input(&CurrentValues::InsulationThickness).ParaLineEditText(), u8("12.669"));
}

struct SlabRow
{
    std::string name;
    // Medium temperature text; the other pipe inputs are fixed, including a 115 mm diameter.
    const char* medium;
    // Whether the slabs recommendation is expected.
    bool recommended;
};

class CondensationPipeSlabs : public testing::TestWithParam<SlabRow>
{
};

// For a 115 mm pipe, the recommendation appears only when a thickness is computed. The recorder
// shows whether the message came before the thickness was written.
TEST_P(CondensationPipeSlabs, RecommendsSlabsOnlyWithAThickness)
{
    const SlabRow& row = GetParam();
    CalcFixture fx;
    auto form = prepare(fx, ctCondensationPipe, CalcFixture::Foam,
                        {u8("20"), u8(row.medium), u8("115"), u8("9"), u8("80")});
    fx.ui.clear();
    // The recorder observes the thickness result line and notes how many messages exist when that
    // line is written.
    WriteRecorder recorder(fx.ui);
    form->result(txtMinThickness).setObserver(&recorder);

    ASSERT_TRUE(form->calculate());

    // Detached here because the recorder is destroyed before the window, which would otherwise
    // keep a dangling observer.
    form->result(txtMinThickness).setObserver(nullptr);
    if (row.recommended) {
        ASSERT_EQ(fx.ui.messages.count(), 1);
        EXPECT_EQ(fx.ui.messages[0].kind, Kind::Information);
        EXPECT_EQ(fx.ui.messages[0].text, tx(txtRecommendSlabs));
        EXPECT_EQ(recorder.messagesAtWrite, 1); // before the thickness is shown
        // No product row covers a 115 mm pipe.
        EXPECT_EQ(result(*form, txtProductSize), seeHelp);
        EXPECT_NEAR(fx.session.values.InsulationThickness, 0.0162610486, 1e-8);
    } else {
        EXPECT_TRUE(fx.ui.messages.isEmpty()) << show(fx.ui.texts());
        EXPECT_EQ(result(*form, txtMinThickness), u8("- / -"));
    }
}

// Medium 0 lies below the dew point of 16.44 degC and gets a thickness; medium 17 lies above it
// and gets none.
INSTANTIATE_TEST_SUITE_P(Media, CondensationPipeSlabs,
                         testing::Values(SlabRow{"Thickness", "0", true}, SlabRow{"NoRisk", "17", false}),
                         [](const auto& info) { return info.param.name; });

// Without the pipe product table, the thickness is still computed and reported. Only the product
// column shows "Error!", and the error message names the missing table.
TEST(CondensationPipe, MissingProductTableIsReportedAndShownAsError)
{
    CalcFixture fx;
    auto form = prepare(fx, ctCondensationPipe, CalcFixture::Foam, pipeBase);
    fx.tables.PipeProductTable.reset();
    fx.ui.clear();

    ASSERT_TRUE(form->calculate());

    ASSERT_EQ(fx.ui.messages.count(), 1);
    EXPECT_EQ(fx.ui.messages[0].kind, Kind::Error);
    EXPECT_EQ(fx.ui.messages[0].text, tx(txtErrFindTolerance) + u8("Pipes Tolerance table not open!"));
    EXPECT_EQ(results(*form), (QStringList{u8("16.44"), u8("12.801"), u8("Error!")}));
    ASSERT_EQ(form->reportLines.count(), 3);
    EXPECT_TRUE(form->reportLines[2].endsWith(u8("\t12.801\tError!")));
}

// Inputs that the calculation refuses after a good run: the results, the report and CurrentValues stay
// as the good run left them, and printing is disabled.
using CV = CurrentValues;

struct RefusalRow
{
    // Becomes the generated test name's suffix.
    std::string name;
    CalcType kind;
    // The input line to retype, chosen by its CurrentValues member.
    double CurrentValues::*field;
    const char* text;
    // The exact message texts expected from the refused run.
    QStringList messages;
};

class CondensationRefusals : public testing::TestWithParam<RefusalRow>
{
};

// Captures the state after a good run, breaks one input and checks that the refused run changed
// none of it.
TEST_P(CondensationRefusals, LeavesEverythingAsItWas)
{
    const RefusalRow& row = GetParam();
    CalcFixture fx;
    auto form =
        prepare(fx, row.kind, CalcFixture::Foam, row.kind == ctCondensationPipe ? pipeBase : sheetBase);
    ASSERT_TRUE(form->calculate());
    const QStringList before = results(*form);
    const QStringList report = form->reportLines;
    const double thickness = fx.session.values.InsulationThickness;
    fx.ui.clear();

    type(*form, row.field, row.text);
    EXPECT_FALSE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), row.messages) << show(fx.ui.texts());
    EXPECT_EQ(results(*form), before) << show(results(*form));
    EXPECT_EQ(form->reportLines, report);
    EXPECT_EQ(fx.session.values.InsulationThickness, thickness);
    EXPECT_FALSE(form->Button3Enabled());
}

// Expected message lists shared by the refusal rows.
const QStringList sensible = {tx(txtMsgEnterSensibleValues)};
const QStringList tooHot = {tx(txtErrTempTooHigh)};

// Pipe refusals just past each limit: humidity 25 to 96 %, medium no warmer than the 20 degC air,
// diameter at least 1 mm, and h from 1 to 50. Ambient 110.01 degC gets the too-hot message instead
// of the plain one.
INSTANTIATE_TEST_SUITE_P(
    Pipe, CondensationRefusals,
    testing::Values(RefusalRow{"HumidityTooLow", ctCondensationPipe, &CV::RelHumidity, "24.9", sensible},
                    RefusalRow{"HumidityTooHigh", ctCondensationPipe, &CV::RelHumidity, "96.1", sensible},
                    RefusalRow{"MediumWarmerThanAir", ctCondensationPipe, &CV::MediumTemp, "20.01", sensible},
                    RefusalRow{"DiameterTooSmall", ctCondensationPipe, &CV::PipeDiameter, "0.999", sensible},
                    RefusalRow{"HTooSmall", ctCondensationPipe, &CV::SurfaceCoeff, "0.99", sensible},
                    RefusalRow{"HTooLarge", ctCondensationPipe, &CV::SurfaceCoeff, "50.01", sensible},
                    RefusalRow{"AboveMaterialLimit", ctCondensationPipe, &CV::AmbientTemp, "110.01", tooHot}),
    [](const auto& info) { return info.param.name; });

// The sheet rows have no humidity-too-low case; the limit rows below accept humidity 0.
INSTANTIATE_TEST_SUITE_P(
    Sheet, CondensationRefusals,
    testing::Values(
        RefusalRow{"HumidityTooHigh", ctCondensationSheet, &CV::RelHumidity, "96.01", sensible},
        RefusalRow{"MediumWarmerThanAir", ctCondensationSheet, &CV::MediumTemp, "25.01", sensible},
        RefusalRow{"HTooSmall", ctCondensationSheet, &CV::SurfaceCoeff, "0.99", sensible},
        RefusalRow{"HTooLarge", ctCondensationSheet, &CV::SurfaceCoeff, "50.01", sensible},
        RefusalRow{"AboveMaterialLimit", ctCondensationSheet, &CV::AmbientTemp, "110.01", tooHot}),
    [](const auto& info) { return info.param.name; });

struct AcceptedRow
{
    std::string name;
    CalcType kind;
    double CurrentValues::*field;
    const char* text;
};

// Each row types one value lying exactly on a limit; the run must succeed without any message.
class CondensationLimits : public testing::TestWithParam<AcceptedRow>
{
};

TEST_P(CondensationLimits, AcceptsTheLimit)
{
    const AcceptedRow& row = GetParam();
    CalcFixture fx;
    auto form =
        prepare(fx, row.kind, CalcFixture::Foam, row.kind == ctCondensationPipe ? pipeBase : sheetBase);
    type(*form, row.field, row.text);
    fx.ui.clear();

    EXPECT_TRUE(form->calculate());
    EXPECT_TRUE(fx.ui.messages.isEmpty()) << show(fx.ui.texts());
}

// These pair with the refusal rows, so each limit is tested from both sides.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CondensationLimits,
    testing::Values(AcceptedRow{"PipeHumidity25", ctCondensationPipe, &CV::RelHumidity, "25"},
                    AcceptedRow{"PipeHumidity96", ctCondensationPipe, &CV::RelHumidity, "96"},
                    AcceptedRow{"PipeDiameterOneMillimetre", ctCondensationPipe, &CV::PipeDiameter, "1"},
                    AcceptedRow{"PipeHOne", ctCondensationPipe, &CV::SurfaceCoeff, "1"},
                    AcceptedRow{"PipeHFifty", ctCondensationPipe, &CV::SurfaceCoeff, "50"},
                    AcceptedRow{"SheetHumidity96", ctCondensationSheet, &CV::RelHumidity, "96"},
                    AcceptedRow{"SheetHumidityZero", ctCondensationSheet, &CV::RelHumidity, "0"},
                    AcceptedRow{"SheetHOne", ctCondensationSheet, &CV::SurfaceCoeff, "1"},
                    AcceptedRow{"SheetHFifty", ctCondensationSheet, &CV::SurfaceCoeff, "50"}),
    [](const auto& info) { return info.param.name; });

class CondensationMaterial : public testing::TestWithParam<CalcType>
{
protected:
    // Picks the pipe or sheet input set for the shared material tests.
    bool pipe() const { return GetParam() == ctCondensationPipe; }
};

// Without a material, calculate stops at the selection message; the "x" ambient would otherwise
// raise a parse error.
TEST_P(CondensationMaterial, NoMaterialStopsBeforeAnyInputIsRead)
{
    CalcFixture fx;
    // A text that does not parse would raise a calculation error if it were read.
    auto form = prepare(fx, GetParam(), NoMaterial,
                        pipe() ? QStringList{u8("x"), u8("0"), u8("22"), u8("9"), u8("80")}
                               : QStringList{u8("x"), u8("5"), u8("4"), u8("60")});
    fx.ui.clear();

    EXPECT_FALSE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)}) << show(fx.ui.texts());
    // Nothing is written: results stay empty, the report keeps its two lines and the thickness its
    // default.
    EXPECT_EQ(results(*form), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(form->reportLines.count(), 2);
    EXPECT_EQ(fx.session.values.InsulationThickness, 0.01);
}

// Polyethylene foam with the medium below 5 degC gets an information note, yet the thickness is
// still computed and reported.
TEST_P(CondensationMaterial, PolyethyleneBelowFiveDegreesIsNotedAndCalculated)
{
    CalcFixture fx;
    auto form = prepare(fx, GetParam(), CalcFixture::PeFoam, pipe() ? pipeBase : sheetBase);
    type(*form, &CurrentValues::MediumTemp, "4.99");
    fx.ui.clear();

    EXPECT_TRUE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtInfoPolyethylene)}) << show(fx.ui.texts());
    EXPECT_GT(fx.session.values.InsulationThickness, 0.0);
    EXPECT_EQ(form->reportLines.count(), 3);
}

// A layer that carries no heat leaves the surface at the medium's temperature however thick it is, so no
// thickness reaches the dew point: the inputs are refused and the previous run's thickness stays. The
// dew point of the new inputs is known all the same and shown, grey like the rest: air at 20 degC and
// 60 % has its dew point at 11.9903 degC.
TEST_P(CondensationMaterial, NoThicknessReachingTheDewPointIsRefused)
{
    CalcFixture fx;
    fx.config.Materials[CalcFixture::Wool] = {0.0, 0.0, -50, 250, false};
    // A good Foam run first, so there is an earlier result and thickness that the refusal must
    // keep.
    auto form = prepare(fx, GetParam(), CalcFixture::Foam, pipe() ? pipeBase : sheetBase);
    ASSERT_TRUE(form->calculate());
    const QStringList before = results(*form);
    const QStringList report = form->reportLines;
    const double thickness = fx.session.values.InsulationThickness;
    // Switches to the redefined Wool only after that run.
    form->inputOfKind(lkMaterial).chooseMaterial(CalcFixture::Wool);
    type(*form, &CurrentValues::AmbientTemp, "20");
    type(*form, &CurrentValues::RelHumidity, "60");
    fx.ui.clear();

    EXPECT_FALSE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), sensible) << show(fx.ui.texts());
    // Only the dew point reflects the new inputs; thickness and product stay from the earlier run.
    EXPECT_EQ(results(*form), (QStringList{u8("11.99"), before[1], before[2]})) << show(results(*form));
    for (const auto& line : form->resultLines)
        EXPECT_NE(line->EditColor(), 0);
    EXPECT_EQ(form->reportLines, report);
    EXPECT_EQ(fx.session.values.InsulationThickness, thickness);
    EXPECT_FALSE(form->Button3Enabled());
}

// Names the two instances "Pipe" and "Sheet" after the kind.
INSTANTIATE_TEST_SUITE_P(Kinds, CondensationMaterial,
                         testing::Values(ctCondensationPipe, ctCondensationSheet), [](const auto& info) {
                             return std::string(info.param == ctCondensationPipe ? "Pipe" : "Sheet");
                         });

} // namespace
} // namespace tervo::test
