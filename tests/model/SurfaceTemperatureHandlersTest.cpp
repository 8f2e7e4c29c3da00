#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "support/CalcFixture.h"
#include "support/TableRows.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tervo::test {
namespace {

using test::PrintTo;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

using CV = CurrentValues;

// Inputs: ambient, medium, diameter, thickness, h (the material line is left out).
const QStringList pipeBase = {u8("20"), u8("80"), u8("60.3"), u8("30"), u8("9")};
// Inputs: ambient, medium, thickness, h.
const QStringList sheetBase = {u8("20"), u8("80"), u8("50"), u8("10")};

// Opens a window of kind, chooses the material (none for NoMaterial) and types texts into the lines of
// the pipe's or the flat surface's inputs as listed above.
std::unique_ptr<CalculationWindow> openWith(CalcFixture& fx, CalcType kind, int material,
                                            const QStringList& texts)
{
    auto form = fx.open(kind);
    if (material != NoMaterial)
        form->inputOfKind(lkMaterial).chooseMaterial(material);
    const std::vector<double CV::*> fields =
        kind == ctSurfaceTempPipe
            ? std::vector<double CV::*>{&CV::AmbientTemp, &CV::MediumTemp, &CV::PipeDiameter,
                                        &CV::InsulationThickness, &CV::SurfaceCoeff}
            : std::vector<double CV::*>{&CV::AmbientTemp, &CV::MediumTemp, &CV::InsulationThickness,
                                        &CV::SurfaceCoeff};
    for (std::size_t i = 0; i < fields.size(); ++i)
        type(*form, fields[i], texts.at(static_cast<qsizetype>(i)));
    return form;
}

// Expected values below are computed by hand from ISO 12241: lambda at the mean of medium and ambient,
// C = 2 pi lambda / ln(De/D) per metre of pipe or lambda/s per square metre, Rse = 1/(pi De h) or 1/h,
// theta_s = theta_a + (theta_m - theta_a) Rse / (1/C + Rse).
struct ResultRow
{
    std::string name;
    CalcType kind;
    int material;
    QStringList inputs;
    double userConductivity;
    QString lambda;
    QString surface;
    QString reportRow;
};

class SurfaceTempResults : public testing::TestWithParam<ResultRow>
{
};

TEST_P(SurfaceTempResults, WritesResultsAndReportRow)
{
    const ResultRow& row = GetParam();
    CalcFixture fx;
    fx.session.values.UserConductivity = row.userConductivity;
    auto form = openWith(fx, row.kind, row.material, row.inputs);
    fx.ui.clear();

    ASSERT_TRUE(form->calculate());

    EXPECT_EQ(results(*form), (QStringList{row.lambda, row.surface})) << show(results(*form));
    ASSERT_EQ(form->reportLines.count(), 3);
    EXPECT_EQ(form->reportLines[2].toStdString(), row.reportRow.toStdString());
    EXPECT_TRUE(fx.ui.messages.isEmpty()) << show(fx.ui.texts());
    EXPECT_TRUE(form->Button3Enabled());
}

const QString userDefined = tx(txtConductivity);

INSTANTIATE_TEST_SUITE_P(
    Kinds, SurfaceTempResults,
    testing::Values(
        // lambda = 0.035 + 0.0001 * 50 = 0.04; C = 0.04 / ln(120.3/60.3) * 2 pi = 0.36390;
        // Rse = 1/(pi 0.1203 9) = 0.29400; theta_s = 20 + 60 * 0.29400 / (2.74804 + 0.29400) = 25.799.
        ResultRow{"PipeHotFoam", ctSurfaceTempPipe, CalcFixture::Foam, pipeBase, 0.036, u8("0.0400"),
                  u8("25.80"), u8("20\t80\t60.3\t30\tFoam \t9\t0.0400\t25.80\t")},
        // The same pipe with the user-defined 0.04, noted with four places after the material's name.
        ResultRow{"PipeUserDefined", ctSurfaceTempPipe, CalcFixture::UserDefined, pipeBase, 0.04,
                  u8("0.0400"), u8("25.80"),
                  u8("20\t80\t60.3\t30\t") + userDefined + u8(" 0.0400\t9\t0.0400\t25.80\t")},
        // Cold pipe: lambda 0.036 at 10 degC, theta_s = 18.016.
        ResultRow{"PipeCold",
                  ctSurfaceTempPipe,
                  CalcFixture::Foam,
                  {u8("25"), u8("-5"), u8("25.4"), u8("10"), u8("9")},
                  0.036,
                  u8("0.0360"),
                  u8("18.02"),
                  u8("25\t-5\t25.4\t10\tFoam \t9\t0.0360\t18.02\t")},
        // Wool 0.033 + 0.00019 * 80 = 0.0482; theta_s = 22.347.
        ResultRow{"PipeWool",
                  ctSurfaceTempPipe,
                  CalcFixture::Wool,
                  {u8("10"), u8("150"), u8("88.9"), u8("50"), u8("7")},
                  0.036,
                  u8("0.0482"),
                  u8("22.35"),
                  u8("10\t150\t88.9\t50\tWool \t7\t0.0482\t22.35\t")},
        // C = 0.04/0.05 = 0.8; theta_s = 20 + 60 * 0.1 / (1.25 + 0.1) = 24.444.
        ResultRow{"SheetUserDefined", ctSurfaceTempSheet, CalcFixture::UserDefined, sheetBase, 0.04,
                  u8("0.0400"), u8("24.44"),
                  u8("20\t80\t50\t") + userDefined + u8(" 0.0400\t10\t0.0400\t24.44\t")},
        // Nothing drives heat through the layer: the surface is at both temperatures; lambda 0.037.
        ResultRow{"SheetAmbientEqualsMedium",
                  ctSurfaceTempSheet,
                  CalcFixture::Foam,
                  {u8("20"), u8("20"), u8("50"), u8("10")},
                  0.036,
                  u8("0.0370"),
                  u8("20.00"),
                  u8("20\t20\t50\tFoam \t10\t0.0370\t20.00\t")},
        // Foam 0.035 + 0.0001 * 50 = 0.04, C = 0.04/0.025 = 1.6; theta_s = 20 + 60 * 0.125 / 0.75 = 30.
        ResultRow{"SheetFoam",
                  ctSurfaceTempSheet,
                  CalcFixture::Foam,
                  {u8("20"), u8("80"), u8("25"), u8("8")},
                  0.036,
                  u8("0.0400"),
                  u8("30.00"),
                  u8("20\t80\t25\tFoam \t8\t0.0400\t30.00\t")}),
    [](const auto& info) { return info.param.name; });

// A bare surface: the surface is at the medium's temperature and there is no insulation whose
// conductivity could be shown. Unless the h came from the dialog, the automatic h replaces the typed one.
// The automatic h, by hand: steel (emissivity 0.44) at the medium's 80 degC in air at 20 degC, inside,
// radiation 0.44 * 5.67e-8 * (353.15^2 + 293.15^2) * (353.15 + 293.15) = 3.396528; on the horizontal
// 60.3 mm pipe laminar convection 1.25 * (60 / 0.0603)^0.25 = 1.25 * 5.616406 = 7.020507, h = 10.417035;
// on the sheet, 1 m high (1^3 * 60 m3K, turbulent), 1.74 * 60^(1/3) = 6.811870, h = 10.208397.
struct BareRow
{
    std::string name;
    CalcType kind;
    QStringList inputs;
    bool hFromDialog;
    const char* h; // as the h line shows it after the run
};

class SurfaceTempBare : public testing::TestWithParam<BareRow>
{
};

TEST_P(SurfaceTempBare, ShowsMediumTemperatureAndNoConductivity)
{
    const BareRow& row = GetParam();
    CalcFixture fx;
    auto form = openWith(fx, row.kind, CalcFixture::Foam, row.inputs);
    fx.session.SurfaceCoeffFromDialog = row.hFromDialog;

    ASSERT_TRUE(form->calculate());

    const QString h = u8(row.h);
    EXPECT_EQ(form->inputOfKind(lkSurfaceCoeff).ParaLineEditText(), h);
    EXPECT_EQ(results(*form), (QStringList{u8("-/-"), u8("80.00")}));
    ASSERT_EQ(form->reportLines.count(), 3);
    const QString thicknessCells = row.kind == ctSurfaceTempPipe ? u8("60.3\t0\t") : u8("0\t");
    EXPECT_EQ(form->reportLines[2].toStdString(),
              (u8("20\t80\t") + thicknessCells + u8("Foam \t") + h + u8("\t-/-\t80.00\t")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SurfaceTempBare,
    testing::Values(
        BareRow{"PipeAutomaticH",
                ctSurfaceTempPipe,
                {u8("20"), u8("80"), u8("60.3"), u8("0"), u8("9")},
                false,
                "10.417"},
        BareRow{"PipeHFromDialog",
                ctSurfaceTempPipe,
                {u8("20"), u8("80"), u8("60.3"), u8("0"), u8("9")},
                true,
                "9"},
        BareRow{
            "SheetAutomaticH", ctSurfaceTempSheet, {u8("20"), u8("80"), u8("0"), u8("9")}, false, "10.208"},
        BareRow{"SheetHFromDialog", ctSurfaceTempSheet, {u8("20"), u8("80"), u8("0"), u8("9")}, true, "9"}),
    [](const auto& info) { return info.param.name; });

struct SlabRow
{
    std::string name;
    const char* diameter;
    bool recommended;
};

class SurfaceTempSlabs : public testing::TestWithParam<SlabRow>
{
};

TEST_P(SurfaceTempSlabs, RecommendsSlabsForLargePipesAfterTheResults)
{
    const SlabRow& row = GetParam();
    CalcFixture fx;
    auto form = openWith(fx, ctSurfaceTempPipe, CalcFixture::Foam,
                         {u8("20"), u8("80"), u8(row.diameter), u8("30"), u8("9")});
    fx.ui.clear();
    WriteRecorder recorder(fx.ui);
    form->result(txtSurfaceTemp).setObserver(&recorder);

    ASSERT_TRUE(form->calculate());

    form->result(txtSurfaceTemp).setObserver(nullptr);
    EXPECT_EQ(recorder.messagesAtWrite, 0);
    if (row.recommended) {
        ASSERT_EQ(fx.ui.messages.count(), 1);
        EXPECT_EQ(fx.ui.messages[0].kind, UserInterface::MessageKind::Information);
        EXPECT_EQ(fx.ui.messages[0].text, tx(txtRecommendSlabs));
    } else {
        EXPECT_TRUE(fx.ui.messages.isEmpty());
    }
    EXPECT_EQ(form->reportLines.count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Diameters, SurfaceTempSlabs,
                         testing::Values(SlabRow{"JustBelow", "114.999", false},
                                         SlabRow{"AtLimit", "115", true}, SlabRow{"Above", "219.1", true}),
                         [](const auto& info) { return info.param.name; });

// Inputs that the calculation refuses after a good run: the results, the report and CurrentValues stay
// as the good run left them, and printing is disabled.
struct RefusalRow
{
    std::string name;
    CalcType kind;
    double CV::*field;
    const char* text;
    QStringList messages;
};

class SurfaceTempRefusals : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(SurfaceTempRefusals, LeavesEverythingAsItWas)
{
    const RefusalRow& row = GetParam();
    CalcFixture fx;
    const bool pipe = row.kind == ctSurfaceTempPipe;
    auto form = openWith(fx, row.kind, CalcFixture::UserDefined, pipe ? pipeBase : sheetBase);
    ASSERT_TRUE(form->calculate());
    const QStringList before = results(*form);
    const QStringList report = form->reportLines;
    const double thickness = fx.session.values.InsulationThickness;
    const double h = fx.session.values.SurfaceCoeff;
    fx.ui.clear();

    type(*form, row.field, row.text);
    EXPECT_FALSE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), row.messages) << show(fx.ui.texts());
    EXPECT_EQ(results(*form), before);
    EXPECT_EQ(form->reportLines, report);
    EXPECT_EQ(fx.session.values.InsulationThickness, thickness);
    EXPECT_EQ(fx.session.values.SurfaceCoeff, h);
    EXPECT_FALSE(form->Button3Enabled());
}

const QStringList sensible = {tx(txtMsgEnterSensibleValues)};
const QStringList tooColdThenSensible = {tx(txtErrTempTooLow), tx(txtMsgEnterSensibleValues)};
const QStringList tooHot = {tx(txtErrTempTooHigh)};

// The user-defined entry allows -200..200 degC, so the lower temperature limit of the range check is
// reached (after the material's own too-cold note).
INSTANTIATE_TEST_SUITE_P(
    Inputs, SurfaceTempRefusals,
    testing::Values(
        RefusalRow{"PipeHTooSmall", ctSurfaceTempPipe, &CV::SurfaceCoeff, "0.99", sensible},
        RefusalRow{"PipeHTooLarge", ctSurfaceTempPipe, &CV::SurfaceCoeff, "50.01", sensible},
        RefusalRow{"PipeDiameterTooSmall", ctSurfaceTempPipe, &CV::PipeDiameter, "0.999", sensible},
        RefusalRow{"PipeNegativeThickness", ctSurfaceTempPipe, &CV::InsulationThickness, "-0.001", sensible},
        RefusalRow{"PipeAmbientTooCold", ctSurfaceTempPipe, &CV::AmbientTemp, "-200.01", tooColdThenSensible},
        RefusalRow{"PipeMediumTooCold", ctSurfaceTempPipe, &CV::MediumTemp, "-200.01", tooColdThenSensible},
        RefusalRow{"PipeAboveMaterialLimit", ctSurfaceTempPipe, &CV::MediumTemp, "200.01", tooHot},
        RefusalRow{"SheetHTooSmall", ctSurfaceTempSheet, &CV::SurfaceCoeff, "0.99", sensible},
        RefusalRow{"SheetHTooLarge", ctSurfaceTempSheet, &CV::SurfaceCoeff, "50.01", sensible},
        RefusalRow{"SheetNegativeThickness", ctSurfaceTempSheet, &CV::InsulationThickness, "-0.001",
                   sensible},
        RefusalRow{"SheetMediumTooCold", ctSurfaceTempSheet, &CV::MediumTemp, "-200.01", tooColdThenSensible},
        RefusalRow{"SheetAboveMaterialLimit", ctSurfaceTempSheet, &CV::AmbientTemp, "200.01", tooHot}),
    [](const auto& info) { return info.param.name; });

// The limits themselves are accepted.
struct AcceptedRow
{
    std::string name;
    CalcType kind;
    double CV::*field;
    const char* text;
};

class SurfaceTempLimits : public testing::TestWithParam<AcceptedRow>
{
};

TEST_P(SurfaceTempLimits, AcceptsTheLimit)
{
    const AcceptedRow& row = GetParam();
    CalcFixture fx;
    auto form = openWith(fx, row.kind, CalcFixture::UserDefined,
                         row.kind == ctSurfaceTempPipe ? pipeBase : sheetBase);
    type(*form, row.field, row.text);
    fx.ui.clear();

    EXPECT_TRUE(form->calculate());
    EXPECT_TRUE(fx.ui.messages.isEmpty()) << show(fx.ui.texts());
    EXPECT_EQ(form->reportLines.count(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SurfaceTempLimits,
    testing::Values(AcceptedRow{"PipeHOne", ctSurfaceTempPipe, &CV::SurfaceCoeff, "1"},
                    AcceptedRow{"PipeHFifty", ctSurfaceTempPipe, &CV::SurfaceCoeff, "50"},
                    AcceptedRow{"PipeDiameterOneMillimetre", ctSurfaceTempPipe, &CV::PipeDiameter, "1"},
                    AcceptedRow{"PipeMediumAtMaterialLimit", ctSurfaceTempPipe, &CV::MediumTemp, "200"},
                    AcceptedRow{"SheetHOne", ctSurfaceTempSheet, &CV::SurfaceCoeff, "1"},
                    AcceptedRow{"SheetHFifty", ctSurfaceTempSheet, &CV::SurfaceCoeff, "50"},
                    AcceptedRow{"SheetMediumAtMaterialLimit", ctSurfaceTempSheet, &CV::MediumTemp, "-200"}),
    [](const auto& info) { return info.param.name; });

class SurfaceTempMaterial : public testing::TestWithParam<CalcType>
{
};

TEST_P(SurfaceTempMaterial, NoMaterialStopsBeforeAnyInputIsRead)
{
    CalcFixture fx;
    const bool pipe = GetParam() == ctSurfaceTempPipe;
    // A text that does not parse would raise a calculation error if it were read.
    auto form = openWith(fx, GetParam(), NoMaterial,
                         pipe ? QStringList{u8("x"), u8("80"), u8("60.3"), u8("30"), u8("9")}
                              : QStringList{u8("x"), u8("80"), u8("50"), u8("10")});
    fx.ui.clear();

    EXPECT_FALSE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)}) << show(fx.ui.texts());
    EXPECT_EQ(results(*form), (QStringList{QString(), QString()}));
    EXPECT_EQ(form->reportLines.count(), 2);
}

TEST_P(SurfaceTempMaterial, PolyethyleneBelowFiveDegreesIsNotedAndCalculated)
{
    CalcFixture fx;
    const bool pipe = GetParam() == ctSurfaceTempPipe;
    auto form = openWith(fx, GetParam(), CalcFixture::PeFoam,
                         pipe ? QStringList{u8("20"), u8("4.99"), u8("60.3"), u8("30"), u8("9")}
                              : QStringList{u8("20"), u8("4.99"), u8("50"), u8("10")});
    fx.ui.clear();

    EXPECT_TRUE(form->calculate());

    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtInfoPolyethylene)}) << show(fx.ui.texts());
    // 0.038 + 0.0002 * 12.495 = 0.040499
    EXPECT_EQ(result(*form, txtMeanConductivity), u8("0.0405"));
    EXPECT_EQ(form->reportLines.count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SurfaceTempMaterial, testing::Values(ctSurfaceTempPipe, ctSurfaceTempSheet),
                         [](const auto& info) {
                             return std::string(info.param == ctSurfaceTempPipe ? "Pipe" : "Sheet");
                         });

} // namespace
} // namespace tervo::test
