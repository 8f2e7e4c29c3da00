#include "model/SurfaceCoefficientDialog.h"

#include "config/TextTable.h"
#include "model/Session.h"
#include "support/CalcFixture.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tervo::test {
namespace {

using Kind = UserInterface::MessageKind;
using Script = std::function<void(SurfaceCoefficientDialog&)>;
using LineEdits = std::vector<std::pair<int, const char*>>;

struct Expected
{
    Kind kind;
    QString text;
};

// The expected h below are worked out by hand from ISO 12241 (sigma 5.67e-8, pi 3.14159): the surface
// temperature where the heat coming through the insulation equals what h carries off the surface, found
// by hand, and h evaluated once at that temperature. Foam conducts 0.035 + 0.0001 theta W/mK at the mean of
// medium and surface. Unless a row says otherwise: 25.4 mm pipe under 10 mm, medium -5 degC, air 25 degC.

// Drives the h button of a calculation window with a scripted dialog.
class DialogDriver : public CalcFixture
{
protected:
    std::unique_ptr<CalculationWindow> form;

    void openKind(CalcType kind, const LineEdits& edits = {})
    {
        session.values.MaterialIndex = Foam;
        form = open(kind);
        for (const auto& [line, text] : edits)
            type(*form, line, text);
        ui.clear();
    }
    int hLine() const { return form->layout().surfaceCoeffLine(); }
    QString hText() const { return form->inputLines[hLine()].ParaLineEditText(); }
    void pressH(Script script)
    {
        ui.surfaceCoefficientScript = std::move(script);
        form->inputLines[hLine()].clickHButton();
    }

    void expectMessages(const std::vector<Expected>& expected) const
    {
        ASSERT_EQ(ui.messages.size(), static_cast<qsizetype>(expected.size()))
            << ui.texts().join(u'\n').toStdString();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(ui.messages[static_cast<qsizetype>(i)].kind, expected[i].kind) << i;
            EXPECT_EQ(ui.messages[static_cast<qsizetype>(i)].text, expected[i].text) << i;
        }
    }
};

class SurfaceCoefficientDialogTest : public testing::Test, protected DialogDriver
{
};

QString h3(double h)
{
    return formatNumber("#0.000", h);
}

// --- Opening -------------------------------------------------------------------------------------------

struct OpeningRow
{
    const char* name;
    CalcType kind;
    LineEdits edits;
    bool outsideVisible;
    bool claddingVisible;
    bool orientationVisible;
    bool sheetWidthVisible;
    QString emissivity;
    QString sheetWidth;
};

void PrintTo(const OpeningRow& row, std::ostream* os)
{
    *os << row.name;
}

class Opening : public testing::TestWithParam<OpeningRow>, protected DialogDriver
{
};

TEST_P(Opening, ShowsTheChoicesTheSurfaceAllows)
{
    const OpeningRow& row = GetParam();
    session.values.Emissivity = 0.5;
    session.values.SheetWidth = 1.5;
    openKind(row.kind, row.edits);
    session.SurfaceCoeffFromDialog = true;
    bool ran = false;
    pressH([&](SurfaceCoefficientDialog& d) {
        ran = true;
        EXPECT_TRUE(d.isOpen());
        EXPECT_FALSE(session.SurfaceCoeffFromDialog);
        EXPECT_EQ(d.outsideVisible, row.outsideVisible);
        EXPECT_EQ(d.claddingVisible, row.claddingVisible);
        EXPECT_EQ(d.orientationVisible, row.orientationVisible);
        EXPECT_EQ(d.sheetWidthVisible, row.sheetWidthVisible);
        EXPECT_EQ(d.TntEdit1, row.emissivity);
        if (row.sheetWidthVisible) {
            EXPECT_EQ(d.TntEdit3, row.sheetWidth);
        }
        EXPECT_TRUE(d.TntRadioButton1);
        EXPECT_FALSE(d.TntRadioButton2);
        EXPECT_TRUE(d.TntRadioButton4);
        EXPECT_FALSE(d.windSpeedVisible);
        EXPECT_EQ(d.TntEdit2, QStringLiteral("1"));
        EXPECT_EQ(d.claddingItems, config.CladdingNames);
        EXPECT_EQ(d.claddingIndex, -1);
        EXPECT_EQ(d.claddingText, tx(txtSelect));
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(hText(), QStringLiteral("9.000")); // closed through the close box: h as it was
    EXPECT_FALSE(session.SurfaceCoeffFromDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Opening,
    testing::Values(
        // A bare surface is steel without cladding, so there is nothing to choose outside.
        OpeningRow{
            "BarePipe", ctSurfaceTempPipe, {{3, "0"}}, false, false, true, false, QStringLiteral("0.44"), {}},
        OpeningRow{"InsulatedPipe", ctHeatLossPipe, {}, true, true, true, false, QStringLiteral("0.93"), {}},
        OpeningRow{"BareSheet",
                   ctHeatLossSheet,
                   {{2, "0"}},
                   false,
                   false,
                   false,
                   true,
                   QStringLiteral("0.44"),
                   QStringLiteral("1.50")},
        OpeningRow{"InsulatedSheet",
                   ctSurfaceTempSheet,
                   {},
                   true,
                   true,
                   false,
                   true,
                   QStringLiteral("0.93"),
                   QStringLiteral("1.50")},
        // The condensation kinds have no thickness to judge: the stored emissivity stays.
        OpeningRow{
            "CondensationPipe", ctCondensationPipe, {}, true, true, true, false, QStringLiteral("0.50"), {}},
        OpeningRow{"CondensationSheet",
                   ctCondensationSheet,
                   {},
                   true,
                   true,
                   false,
                   true,
                   QStringLiteral("0.50"),
                   QStringLiteral("1.50")}),
    [](const testing::TestParamInfo<OpeningRow>& info) { return std::string(info.param.name); });

TEST_F(SurfaceCoefficientDialogTest, SummaryListsEveryLineButTheHLine)
{
    openKind(ctHeatLossPipe, {{3, "13"}});
    pressH([&](SurfaceCoefficientDialog& d) {
        ASSERT_EQ(d.summary.size(), 7);
        const SurfaceCoefficientDialog::SummaryRow& ambient = d.summary[0];
        EXPECT_EQ(ambient.label, tx(txtAmbientTemp));
        EXPECT_EQ(ambient.value, QStringLiteral("25.00"));
        EXPECT_TRUE(ambient.hasUnit);
        EXPECT_EQ(ambient.unit, tx(txtUnitCelsius));
        EXPECT_EQ(ambient.row, 0);
        EXPECT_EQ(d.summary[3].value, QStringLiteral("13"));
        const SurfaceCoefficientDialog::SummaryRow& material = d.summary[5];
        EXPECT_EQ(material.label, tx(txtInsulationMaterial));
        EXPECT_EQ(material.value, QStringLiteral("Foam"));
        EXPECT_FALSE(material.hasUnit);
        EXPECT_TRUE(material.unit.isEmpty());
        EXPECT_EQ(material.row, 5);
        // The cost line follows the material line directly: the h line in between is left out.
        EXPECT_EQ(d.summary[6].label, tx(txtCostPerKw));
        EXPECT_EQ(d.summary[6].row, 6);
        d.cancel();
        EXPECT_TRUE(d.summary.isEmpty());
    });
}

TEST_F(SurfaceCoefficientDialogTest, FlowLineWithoutUnitLeavesTheUnitEmpty)
{
    openKind(ctTempDropPipe);
    pressH([&](SurfaceCoefficientDialog& d) {
        ASSERT_EQ(d.summary.size(), 9);
        EXPECT_EQ(d.summary[4].label, tx(txtFlow));
        EXPECT_TRUE(d.summary[4].unit.isEmpty());
    });
}

TEST_F(SurfaceCoefficientDialogTest, HelpRunsTheActivationAgain)
{
    openKind(ctSurfaceTempPipe);
    pressH([&](SurfaceCoefficientDialog& d) {
        d.selectOutside();
        EXPECT_TRUE(d.windSpeedVisible);
        EXPECT_FALSE(d.orientationVisible);
        d.TntEdit2 = QStringLiteral("5");
        d.chooseCladding(2);
        EXPECT_EQ(d.TntEdit1, QStringLiteral("0.13"));
        d.showHelp();
        EXPECT_EQ(ui.helpTexts, QStringList{tx(txtInfoSurfaceCoefficient)});
        EXPECT_TRUE(d.TntRadioButton1);
        EXPECT_FALSE(d.TntRadioButton2);
        EXPECT_FALSE(d.windSpeedVisible);
        EXPECT_TRUE(d.orientationVisible);
        EXPECT_EQ(d.TntEdit1, QStringLiteral("0.13")); // the stored emissivity, which the cladding set
        EXPECT_EQ(d.TntEdit2, QStringLiteral("1"));
        EXPECT_EQ(d.claddingIndex, -1);
        EXPECT_EQ(d.claddingText, tx(txtSelect));
        ASSERT_EQ(d.summary.size(), 10);
        EXPECT_EQ(d.summary[5].label, d.summary[0].label);
        EXPECT_EQ(d.summary[5].row, 0);
        EXPECT_TRUE(d.isOpen());
    });
}

TEST_F(SurfaceCoefficientDialogTest, EmissivityKeysGoThroughTheNumericFilter)
{
    openKind(ctSurfaceTempPipe);
    pressH([&](SurfaceCoefficientDialog& d) {
        d.chooseCladding(1);
        EXPECT_EQ(d.typeEmissivityKey(u'x'), QChar(0));
        EXPECT_EQ(d.TntEdit1, QStringLiteral("0.44"));
        EXPECT_EQ(d.claddingIndex, 1); // a discarded key leaves the cladding chosen
        EXPECT_EQ(d.typeEmissivityKey(QChar(8)), QChar(8));
        EXPECT_EQ(d.typeEmissivityKey(u','), QChar(u'.'));
        EXPECT_EQ(d.typeEmissivityKey(u'5'), QChar(u'5'));
        EXPECT_EQ(d.TntEdit1, QStringLiteral("0.4.5"));
        EXPECT_EQ(d.claddingIndex, -1);
        EXPECT_EQ(d.claddingText, tx(txtSelect));
    });
}

// Emissivity 0.13, wind 3 m/s. At the settled surface, 22.736919 degC: radiation 0.13 * 5.67e-8 *
//   (295.886919^2 + 298.15^2) * (295.886919 + 298.15) = 0.772579, wind convection (v D = 0.1362 m2/s) 8.9 *
//   3^0.9 / 0.0454^0.1 = 32.590690, h = 33.363269. Check: lambda at 8.8685 degC is 0.035887; 6.28318 *
//   0.035887 * 27.736919 / ln(45.4 / 25.4) = 10.7690 W/m through the layer, 33.363269 * 3.14159 * 0.0454 *
//   2.263081 = 10.7690 W/m off the surface.
TEST_F(SurfaceCoefficientDialogTest, TypedEmissivityOutsideNeedsACladdingAgain)
{
    openKind(ctSurfaceTempPipe);
    bool closed = false;
    pressH([&](SurfaceCoefficientDialog& d) {
        d.selectOutside();
        d.chooseCladding(2);
        d.TntEdit2 = QStringLiteral("3");
        d.typeEmissivityKey(u'5');
        d.computeAndClose();
        EXPECT_TRUE(d.isOpen());
        d.chooseCladding(2);
        d.computeAndClose();
        closed = !d.isOpen();
    });
    EXPECT_TRUE(closed);
    expectMessages({{Kind::Warning, tx(txtMsgEnterSensibleValues)}});
    EXPECT_NEAR(session.values.SurfaceCoeff, 33.363269, 2e-6);
    EXPECT_EQ(hText(), QStringLiteral("33.363"));
    EXPECT_TRUE(session.SurfaceCoeffFromDialog);
    EXPECT_EQ(session.CladdingChoice, 2);
}

// --- Refused runs: h stays, the dialog stays open ------------------------------------------------------

struct RefusedRow
{
    const char* name;
    CalcType kind;
    LineEdits edits;
    Script setup;
    std::vector<Expected> messages;
};

void PrintTo(const RefusedRow& row, std::ostream* os)
{
    *os << row.name;
}

class Refused : public testing::TestWithParam<RefusedRow>, protected DialogDriver
{
};

TEST_P(Refused, KeepsTheDialogOpenAndHUnchanged)
{
    const RefusedRow& row = GetParam();
    session.CladdingChoice = 1;
    openKind(row.kind, row.edits);
    const double sheetWidth = session.values.SheetWidth;
    bool stayedOpen = false;
    pressH([&](SurfaceCoefficientDialog& d) {
        row.setup(d);
        d.computeAndClose();
        stayedOpen = d.isOpen();
        EXPECT_FALSE(session.SurfaceCoeffFromDialog);
    });
    EXPECT_TRUE(stayedOpen);
    expectMessages(row.messages);
    EXPECT_DOUBLE_EQ(session.values.SurfaceCoeff, 9.0);
    EXPECT_EQ(hText(), QStringLiteral("9.000"));
    EXPECT_FALSE(session.SurfaceCoeffFromDialog);
    EXPECT_EQ(session.CladdingChoice, -1);
    EXPECT_DOUBLE_EQ(session.values.SheetWidth, sheetWidth);
}

Script inside(const char* emissivity)
{
    return [=](SurfaceCoefficientDialog& d) { d.TntEdit1 = QString::fromUtf8(emissivity); };
}

Script outside(int cladding, const char* wind)
{
    return [=](SurfaceCoefficientDialog& d) {
        d.selectOutside();
        if (cladding >= 0)
            d.chooseCladding(cladding);
        d.TntEdit2 = QString::fromUtf8(wind);
    };
}

Script sheetWidth(const char* width)
{
    return [=](SurfaceCoefficientDialog& d) { d.TntEdit3 = QString::fromUtf8(width); };
}

const Expected sensible{Kind::Plain, tx(txtMsgEnterSensibleValues)};
const Expected sensibleWarning{Kind::Warning, tx(txtMsgEnterSensibleValues)};

Expected calculateH(const QString& failure)
{
    return {Kind::Error, tx(txtErrCalculateH) + failure};
}

QString notANumber(const char* text)
{
    return ConversionError::notAFloat(QString::fromUtf8(text)).message();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refused,
    testing::Values(
        RefusedRow{"EmissivityAboveOne", ctSurfaceTempPipe, {}, inside("1.2"), {sensible}},
        RefusedRow{"NegativeEmissivity", ctSurfaceTempPipe, {}, inside("-0.1"), {sensible}},
        RefusedRow{"EmptyEmissivity", ctSurfaceTempPipe, {}, inside(""), {sensibleWarning}},
        RefusedRow{"Thickness600mm", ctSurfaceTempPipe, {{3, "600"}}, inside("0.93"), {sensible}},
        RefusedRow{"Wind12Outside", ctSurfaceTempPipe, {}, outside(2, "12"), {sensible}},
        RefusedRow{"StillAirOutside", ctSurfaceTempPipe, {}, outside(2, "0"), {sensibleWarning}},
        RefusedRow{"NoCladdingOutside", ctSurfaceTempPipe, {}, outside(-1, "3"), {sensibleWarning}},
        RefusedRow{"NegativeWindInside",
                   ctSurfaceTempPipe,
                   {},
                   [](SurfaceCoefficientDialog& d) { d.TntEdit2 = QStringLiteral("-1"); },
                   {sensibleWarning}},
        RefusedRow{"AmbientBelowMediumCondensationPipe",
                   ctCondensationPipe,
                   {{0, "10"}, {1, "20"}},
                   inside("0.93"),
                   {sensible}},
        RefusedRow{"AmbientBelowMediumCondensationSheet",
                   ctCondensationSheet,
                   {{0, "10"}, {1, "20"}},
                   inside("0.93"),
                   {sensible}},
        RefusedRow{
            "SheetWidthZero", ctHeatLossSheet, {}, sheetWidth("0"), {{Kind::Plain, tx(txtErrSheetWidth)}}},
        RefusedRow{"SheetWidthNegative",
                   ctSurfaceTempSheet,
                   {},
                   sheetWidth("-1"),
                   {{Kind::Plain, tx(txtErrSheetWidth)}}},
        RefusedRow{"SheetThickness600mm", ctSurfaceTempSheet, {{2, "600"}}, sheetWidth("2"), {sensible}},
        RefusedRow{"UnparsableWind",
                   ctSurfaceTempPipe,
                   {},
                   [](SurfaceCoefficientDialog& d) { d.TntEdit2 = QStringLiteral("x"); },
                   {calculateH(notANumber("x"))}},
        RefusedRow{
            "UnparsableWindOutside", ctHeatLossPipe, {}, outside(2, "x"), {calculateH(notANumber("x"))}},
        RefusedRow{"UnparsableEmissivityPipeOutside",
                   ctSurfaceTempPipe,
                   {},
                   [](SurfaceCoefficientDialog& d) {
                       outside(2, "3")(d);
                       d.TntEdit1 = QStringLiteral("e");
                   },
                   {calculateH(notANumber("e"))}},
        RefusedRow{"UnparsableEmissivitySheetInside",
                   ctHeatLossSheet,
                   {},
                   inside("e"),
                   {calculateH(notANumber("e"))}},
        RefusedRow{"UnparsableEmissivitySheetOutside",
                   ctHeatLossSheet,
                   {},
                   [](SurfaceCoefficientDialog& d) {
                       outside(2, "3")(d);
                       d.TntEdit1 = QStringLiteral("e");
                   },
                   {calculateH(notANumber("e"))}},
        RefusedRow{
            "UnparsableSheetWidth", ctHeatLossSheet, {}, sheetWidth("w"), {calculateH(notANumber("w"))}},
        RefusedRow{"UnparsableAmbient",
                   ctSurfaceTempPipe,
                   {{0, "a"}},
                   inside("0.93"),
                   {calculateH(notANumber("a"))}},
        RefusedRow{"UnparsableHumidity",
                   ctCondensationPipe,
                   {{5, "rh"}},
                   inside("0.93"),
                   {calculateH(notANumber("rh"))}},
        RefusedRow{"ZeroDiameter",
                   ctSurfaceTempPipe,
                   {{2, "0"}},
                   inside("0.93"),
                   {calculateH(FloatingPointError(FloatingPointError::Kind::DivisionByZero).message())}}),
    [](const testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.name); });

// --- Closed as cancelled -------------------------------------------------------------------------------

struct CancelRow
{
    const char* name;
    Script action;
    std::vector<Expected> messages;
};

void PrintTo(const CancelRow& row, std::ostream* os)
{
    *os << row.name;
}

class Cancelled : public testing::TestWithParam<CancelRow>, protected DialogDriver
{
};

TEST_P(Cancelled, LeavesHAndTheStoredEmissivityAsTheyWere)
{
    const CancelRow& row = GetParam();
    session.CladdingChoice = 1;
    openKind(ctSurfaceTempPipe);
    bool closed = false;
    pressH([&](SurfaceCoefficientDialog& d) {
        d.selectOutside();
        d.chooseCladding(2);
        d.typeEmissivityKey(u'7');
        d.TntEdit2 = QStringLiteral("3");
        row.action(d);
        closed = !d.isOpen();
        // A failed cladding choice puts the stored emissivity back into the edit.
        if (!row.messages.empty()) {
            EXPECT_EQ(d.TntEdit1, QStringLiteral("0.13"));
        }
    });
    EXPECT_TRUE(closed);
    expectMessages(row.messages);
    EXPECT_DOUBLE_EQ(session.values.Emissivity, 0.13);
    EXPECT_EQ(hText(), QStringLiteral("9.000"));
    EXPECT_FALSE(session.SurfaceCoeffFromDialog);
    EXPECT_EQ(session.CladdingChoice, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Cancelled,
    testing::Values(CancelRow{"CloseButton", [](SurfaceCoefficientDialog& d) { d.cancel(); }, {}},
                    CancelRow{"CloseBox", [](SurfaceCoefficientDialog& d) { d.closeWindow(); }, {}},
                    CancelRow{"CladdingWithZeroEmissivity",
                              [](SurfaceCoefficientDialog& d) { d.chooseCladding(3); },
                              {{Kind::Error, tx(txtErrCladding) + tx(txtErrZeroEpsilon)}}},
                    CancelRow{"TextTypedIntoCladdingBox",
                              [](SurfaceCoefficientDialog& d) { d.chooseCladding(-1); },
                              {{Kind::Error,
                                tx(txtErrCladding) + QStringLiteral("List index out of bounds (-1)")}}}),
    [](const testing::TestParamInfo<CancelRow>& info) { return std::string(info.param.name); });

// --- Computed h ----------------------------------------------------------------------------------------

struct ComputedRow
{
    const char* name;
    CalcType kind;
    LineEdits edits;
    Script setup;
    double h;          // worked out by hand
    double sheetWidth; // m; 0 for a pipe
    int claddingChoice = -1;
};

void PrintTo(const ComputedRow& row, std::ostream* os)
{
    *os << row.name;
}

class Computed : public testing::TestWithParam<ComputedRow>, protected DialogDriver
{
};

TEST_P(Computed, WritesTheSettledH)
{
    const ComputedRow& row = GetParam();
    openKind(row.kind, row.edits);
    bool closed = false;
    pressH([&](SurfaceCoefficientDialog& d) {
        row.setup(d);
        d.computeAndClose();
        closed = !d.isOpen();
    });
    ASSERT_TRUE(closed) << ui.texts().join(u'\n').toStdString();
    expectMessages({});
    EXPECT_NEAR(session.values.SurfaceCoeff, row.h, 2e-6);
    EXPECT_EQ(hText(), h3(row.h));
    EXPECT_EQ(session.SurfaceCoeffFromDialog, row.claddingChoice >= 0); // kept only for the outside case
    EXPECT_EQ(session.CladdingChoice, row.claddingChoice);
    if (row.sheetWidth > 0) {
        EXPECT_DOUBLE_EQ(session.values.SheetWidth, row.sheetWidth);
    }
}

void nothing(SurfaceCoefficientDialog&) {}

// PipeInsideHorizontal: 25.4 mm under 10 mm of foam, medium -5 degC, air 25 degC, emissivity 0.93,
//   horizontal. At the settled surface, 18.476036 degC: radiation 0.93 * 5.67e-8 * (291.626036^2 + 298.15^2)
//   * (291.626036 + 298.15) = 5.409418, laminar convection (0.0454^3 * 6.524 = 0.00061 m3K) 1.25 * (6.523964
//   / 0.0454)^0.25 = 4.327867, h = 9.737285. Check: lambda at 6.7380 degC is 0.035674; 6.28318 * 0.035674 *
//   23.476036 / ln(45.4 / 25.4) = 9.0606 W/m through the layer, 9.737285 * 3.14159 * 0.0454 * 6.523964 =
//   9.0606 W/m off the surface.
// PipeInsideVertical: 60 mm under 30 mm, vertical. At the settled surface, 22.210399 degC: radiation 0.93
//   * 5.67e-8 * (295.360399^2 + 298.15^2) * (295.360399 + 298.15) = 5.512272, laminar convection (0.12^3 *
//   2.79 = 0.0048 m3K) 1.32 * (2.789601 / 0.12)^0.25 = 2.898439, h = 8.410710. Check: lambda at 8.6052 degC
//   is 0.035861; 6.28318 * 0.035861 * 27.210399 / ln(120.0 / 60.0) = 8.8452 W/m through the layer, 8.410710
//   * 3.14159 * 0.1200 * 2.789601 = 8.8452 W/m off the surface.
// BarePipeIsSteel: 25.4 mm bare, emissivity 0.44. The surface is at the medium's -5 degC: radiation 0.44 *
//   5.67e-8 * (268.150000^2 + 298.15^2) * (268.150000 + 298.15) = 2.271760, laminar convection (0.0254^3 *
//   30 = 0.00049 m3K) 1.25 * (30.000000 / 0.0254)^0.25 = 7.327940, h = 9.599700.
// Thickness500mmIsTheLimit: 25.4 mm under 500 mm. At the settled surface, 24.909425 degC: radiation 0.93 *
//   5.67e-8 * (298.059425^2 + 298.15^2) * (298.059425 + 298.15) = 5.587693, laminar convection (1.0254^3 *
//   0.09057 = 0.098 m3K) 1.25 * (0.090575 / 1.0254)^0.25 = 0.681457, h = 6.269150. Check: lambda at 9.9547
//   degC is 0.035995; 6.28318 * 0.035995 * 29.909425 / ln(1025.4 / 25.4) = 1.8292 W/m through the layer,
//   6.269150 * 3.14159 * 1.0254 * 0.090575 = 1.8292 W/m off the surface.
// PipeOutside: 25.4 mm under 10 mm, medium 60 degC, air -10 degC, emissivity 0.44, wind 3 m/s. At the
//   settled surface, -4.627943 degC: radiation 0.44 * 5.67e-8 * (268.522057^2 + 263.15^2) * (268.522057 +
//   263.15) = 1.874915, wind convection (v D = 0.1362 m2/s) 8.9 * 3^0.9 / 0.0454^0.1 = 32.590690, h =
//   34.465605. Check: lambda at 27.6860 degC is 0.037769; 6.28318 * 0.037769 * 64.627943 / ln(45.4 / 25.4) =
//   26.4078 W/m through the layer, 34.465605 * 3.14159 * 0.0454 * 5.372057 = 26.4078 W/m off the surface.
// PipeOutsideWind10IsTheLimit: emissivity 0.13, wind 10 m/s. At the settled surface, 24.180230 degC:
//   radiation 0.13 * 5.67e-8 * (297.330230^2 + 298.15^2) * (297.330230 + 298.15) = 0.778214, wind convection
//   (v D = 0.454 m2/s) 8.9 * 10^0.9 / 0.0454^0.1 = 96.312891, h = 97.091106. Check: lambda at 9.5901 degC is
//   0.035959; 6.28318 * 0.035959 * 29.180230 / ln(45.4 / 25.4) = 11.3521 W/m through the layer, 97.091106 *
//   3.14159 * 0.0454 * 0.819770 = 11.3521 W/m off the surface.
// SheetInsideIsAlwaysVertical: 40 mm, 0.5 m high. At the settled surface, 21.834414 degC: radiation 0.93 *
//   5.67e-8 * (294.984414^2 + 298.15^2) * (294.984414 + 298.15) = 5.501837, laminar convection (0.5^3 *
//   3.166 = 0.4 m3K) 1.32 * (3.165586 / 0.5)^0.25 = 2.093847, h = 7.595684. Check: lambda at 8.4172 degC is
//   0.035842; 0.035842 * 26.834414 / 0.04 = 24.0448 W/m2 through the layer, 7.595684 * 3.165586 = 24.0448
//   W/m2 off the surface.
// BareSheetIsSteel: 1 m high, emissivity 0.44. The surface is at the medium's -5 degC: radiation 0.44 *
//   5.67e-8 * (268.150000^2 + 298.15^2) * (268.150000 + 298.15) = 2.271760, turbulent convection (1^3 * 30 =
//   30 m3K) 1.74 * 30.000000^(1/3) = 5.406585, h = 7.678345.
// SheetOutside: 10 mm, 2 m high, wind 4 m/s. At the settled surface, 17.653333 degC: radiation 0.93 *
//   5.67e-8 * (290.803333^2 + 298.15^2) * (290.803333 + 298.15) = 5.386991, wind convection (v H = 8 m2/s,
//   not above 8) 3.96 * (4 / 2)^0.5 = 5.600286, h = 10.987277. Check: lambda at 6.3267 degC is 0.035633;
//   0.035633 * 22.653333 / 0.01 = 80.7199 W/m2 through the layer, 10.987277 * 7.346667 = 80.7199 W/m2 off
//   the surface.
INSTANTIATE_TEST_SUITE_P(
    Variants, Computed,
    testing::Values(
        ComputedRow{"PipeInsideHorizontal", ctSurfaceTempPipe, {}, nothing, 9.737285, 0},
        ComputedRow{"PipeInsideVertical",
                    ctTempDropPipe,
                    {{5, "60"}, {6, "30"}},
                    [](SurfaceCoefficientDialog& d) { d.selectVertical(); },
                    8.410710,
                    0},
        ComputedRow{"BarePipeIsSteel", ctSurfaceTempPipe, {{3, "0"}}, nothing, 9.599700, 0},
        ComputedRow{"Thickness500mmIsTheLimit", ctSurfaceTempPipe, {{3, "500"}}, nothing, 6.269150, 0},
        // The wind does not count inside, and a half-typed emissivity takes the stored one (0.93): the
        // first row's h.
        ComputedRow{"InsideIgnoresTheWind",
                    ctHeatLossPipe,
                    {},
                    [](SurfaceCoefficientDialog& d) { d.TntEdit2 = QStringLiteral("7"); },
                    9.737285,
                    0},
        ComputedRow{"PipeInsideHalfTypedEmissivityTakesTheStoredOne",
                    ctSurfaceTempPipe,
                    {},
                    [](SurfaceCoefficientDialog& d) { d.TntEdit1 = QStringLiteral("-"); },
                    9.737285,
                    0},
        ComputedRow{"PipeOutside", ctHeatLossPipe, {{0, "-10"}, {1, "60"}}, outside(1, "3"), 34.465605, 0, 1},
        ComputedRow{"PipeOutsideWind10IsTheLimit", ctFreezePipe, {}, outside(2, "10"), 97.091106, 0, 2},
        ComputedRow{"SheetInsideIsAlwaysVertical",
                    ctSurfaceTempSheet,
                    {{2, "40"}},
                    [](SurfaceCoefficientDialog& d) {
                        d.selectHorizontal();
                        d.TntEdit3 = QStringLiteral("0.5");
                    },
                    7.595684,
                    0.5},
        ComputedRow{"BareSheetIsSteel", ctHeatLossSheet, {{2, "0"}}, nothing, 7.678345, 1.0},
        ComputedRow{"SheetOutside",
                    ctHeatLossSheet,
                    {},
                    [](SurfaceCoefficientDialog& d) {
                        outside(0, "4")(d);
                        d.TntEdit3 = QStringLiteral("2");
                    },
                    10.987277,
                    2.0,
                    0}),
    [](const testing::TestParamInfo<ComputedRow>& info) { return std::string(info.param.name); });

TEST_F(SurfaceCoefficientDialogTest, DefaultPipeGivesAPlausibleBalancedH)
{
    // Ambient 25, medium -5, 25.4 mm pipe, 10 mm of foam, inside, horizontal, emissivity 0.93: the first
    // of the computed rows, 9.737285, about 5.4 of radiation and 4.3 of free convection at a surface some
    // 6.5 K below the air.
    openKind(ctSurfaceTempPipe);
    pressH([](SurfaceCoefficientDialog& d) { d.computeAndClose(); });
    const double h = session.values.SurfaceCoeff;
    EXPECT_GT(h, 3.0);
    EXPECT_LT(h, 12.0);
    EXPECT_EQ(hText(), QStringLiteral("9.737"));

    // The program's h carries off the settled surface (18.476036 degC) what comes through the insulation.
    const double thetaS = 18.476036;
    const double lambda = 0.035 + 0.0001 * (-5 + thetaS) / 2;
    const double throughLayer = 2 * 3.14159 * lambda * (thetaS + 5) / std::log(0.0454 / 0.0254);
    const double fromSurface = 3.14159 * 0.0454 * h * (25 - thetaS);
    EXPECT_NEAR(throughLayer, fromSurface, 1e-6 * fromSurface);
}

// Emissivity 0.13, wind 2 m/s. At the settled surface, 21.876565 degC: radiation 0.13 * 5.67e-8 *
//   (295.026565^2 + 298.15^2) * (295.026565 + 298.15) = 0.769237, wind convection (v D = 0.0908 m2/s) 8.9 *
//   2^0.9 / 0.0454^0.1 = 22.626189, h = 23.395427. Check: lambda at 8.4383 degC is 0.035844; 6.28318 *
//   0.035844 * 26.876565 / ln(45.4 / 25.4) = 10.4224 W/m through the layer, 23.395427 * 3.14159 * 0.0454 *
//   3.123435 = 10.4224 W/m off the surface.
// Emissivity 0.125, wind 2 m/s. At the settled surface, 21.873035 degC: radiation 0.125 * 5.67e-8 *
//   (295.023035^2 + 298.15^2) * (295.023035 + 298.15) = 0.739638, wind convection (v D = 0.0908 m2/s) 8.9 *
//   2^0.9 / 0.0454^0.1 = 22.626189, h = 23.365828. Check: lambda at 8.4365 degC is 0.035844; 6.28318 *
//   0.035844 * 26.873035 / ln(45.4 / 25.4) = 10.4210 W/m through the layer, 23.365828 * 3.14159 * 0.0454 *
//   3.126965 = 10.4210 W/m off the surface.
TEST_F(SurfaceCoefficientDialogTest, CladdingEmissivityIsUsedAsShown)
{
    config.CladdingNames.append(QStringLiteral("Odd"));
    config.Claddings.append(CladdingRecord{0.125});
    openKind(ctSurfaceTempPipe);
    pressH([](SurfaceCoefficientDialog& d) {
        outside(4, "2")(d);
        EXPECT_EQ(d.TntEdit1, QStringLiteral("0.13"));
        d.computeAndClose();
    });
    EXPECT_DOUBLE_EQ(session.values.Emissivity, 0.125);
    EXPECT_EQ(session.CladdingChoice, 4);
    const double shown = 23.395427;
    const double exact = 23.365828;
    ASSERT_NE(h3(shown), h3(exact));
    EXPECT_NEAR(session.values.SurfaceCoeff, shown, 2e-6);
}

// The default pipe's surface settles at 18.476036 degC (see the computed rows).
TEST_F(SurfaceCoefficientDialogTest, SurfaceTemperatureIsReportedOnlyAfterAComputedH)
{
    config.ShowSurfaceTemp = true;
    openKind(ctSurfaceTempPipe);
    pressH([](SurfaceCoefficientDialog& d) {
        d.TntEdit1 = QStringLiteral("1.2");
        d.computeAndClose();
        d.TntEdit1 = QStringLiteral("0.93");
        d.computeAndClose();
    });
    expectMessages(
        {sensible, {Kind::Plain, tx(txtSurfaceTemp) + QStringLiteral(": 18.5") + tx(txtUnitCelsius)}});
}

// --- Condensation kinds --------------------------------------------------------------------------------

TEST_F(SurfaceCoefficientDialogTest, NoCondensationRiskTakesTheClosedFormWithTheStoredHumidity)
{
    config.ShowSurfaceTemp = true;
    session.values.RelHumidity = 60.0;
    // At 25 degC the dew point of 30 % and of 60 % humidity both lie below the medium's 20 degC.
    openKind(ctCondensationPipe, {{1, "20"}, {5, "30"}});
    pressH([](SurfaceCoefficientDialog& d) { d.computeAndClose(); });

    // The closed form by hand, with the stored 60 %: dew point 0.6^0.1246882793 * 134.8 - 109.8
    // = 0.938292 * 134.8 - 109.8 = 16.681775 degC, mean 20.840888 + 273.15 = 293.990888 K, h = 2.268e-7
    // * 0.93 * 293.990888^3 + 1.74 * 8.318225^(1/3) = 5.359541 + 1.74 * 2.026175 = 8.885085. The 30 % of
    // the line would give a dew point of 0.860604 * 134.8 - 109.8 = 6.209363 degC, mean 288.754681 K, and
    // h = 5.078239 + 1.74 * 18.790637^(1/3) = 5.078239 + 4.625902 = 9.704140.
    ASSERT_NE(h3(8.885085), h3(9.704140));
    EXPECT_NEAR(session.values.SurfaceCoeff, 8.885085, 2e-6);
    EXPECT_EQ(hText(), QStringLiteral("8.885"));
    // The surface temperature is the one of the stored thickness (0.01 m read as millimetres), worked
    // out by hand:
    // Medium 20 degC under 0.01 mm. At the settled surface, 20.013656 degC: radiation 0.93 * 5.67e-8 *
    //   (293.163656^2 + 298.15^2) * (293.163656 + 298.15) = 5.451558, laminar convection (0.02542^3 * 4.986 =
    //   8.2e-05 m3K) 1.25 * (4.986344 / 0.02542)^0.25 = 4.678016, h = 10.129574. Check: lambda at 20.0068
    //   degC is 0.037001; 6.28318 * 0.037001 * 0.013656 / ln(25.42 / 25.4) = 4.0337 W/m through the
    //   layer, 10.129574 * 3.14159 * 0.0254 * 4.986344 = 4.0337 W/m off the surface.
    expectMessages({{Kind::Plain, tx(txtSurfaceTemp) + QStringLiteral(": 20.0") + tx(txtUnitCelsius)}});
}

struct CondensationRow
{
    const char* name;
    CalcType kind;
};

void PrintTo(const CondensationRow& row, std::ostream* os)
{
    *os << row.name;
}

class Condensation : public testing::TestWithParam<CondensationRow>, protected DialogDriver
{
};

TEST_P(Condensation, SearchPutsTheSurfaceAtTheDewPoint)
{
    config.ShowSurfaceTemp = true;
    openKind(GetParam().kind); // ambient 25, medium -5, 60 %
    pressH([](SurfaceCoefficientDialog& d) { d.computeAndClose(); });
    ASSERT_EQ(ui.messages.size(), 1);
    const QString prefix = tx(txtSurfaceTemp) + QStringLiteral(": ");
    QString shown = ui.messages[0].text;
    ASSERT_TRUE(shown.startsWith(prefix) && shown.endsWith(tx(txtUnitCelsius))) << shown.toStdString();
    shown = shown.mid(prefix.size(), shown.size() - prefix.size() - tx(txtUnitCelsius).size());
    // The dew point of 25 degC at 60 %: 0.6^0.12468828 * 134.8 - 109.8 = 0.938292 * 134.8 - 109.8
    // = 16.6818 degC.
    EXPECT_NEAR(parseNumber(shown), 16.6818, 0.051);
    const double h = session.values.SurfaceCoeff;
    EXPECT_GT(h, 3.0);
    EXPECT_LT(h, 12.0);
    EXPECT_EQ(hText(), h3(h));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Condensation,
                         testing::Values(CondensationRow{"Pipe", ctCondensationPipe},
                                         CondensationRow{"Sheet", ctCondensationSheet}),
                         [](const testing::TestParamInfo<CondensationRow>& info) {
                             return std::string(info.param.name);
                         });

// --- AutoSurfaceCoefficient ----------------------------------------------------------------------------

struct AutoRow
{
    const char* name;
    CalcType kind;
    LineEdits edits;
    bool computed;
    double h = 0.0; // worked out by hand
    bool flat = false;
};

void PrintTo(const AutoRow& row, std::ostream* os)
{
    *os << row.name;
}

class Auto : public testing::TestWithParam<AutoRow>, protected DialogDriver
{
};

TEST_P(Auto, ComputesWithTheDefaultsWithoutShowingTheDialog)
{
    const AutoRow& row = GetParam();
    session.values.SheetWidth = 2.5;
    openKind(row.kind, row.edits);
    session.values.SurfaceCoeff = 7.5;
    session.SurfaceCoeffFromDialog = true;
    const double h = form->AutoSurfaceCoefficient();
    EXPECT_EQ(ui.surfaceCoefficientDialogs, 0);
    expectMessages({});
    EXPECT_EQ(session.SurfaceCoeffFromDialog, row.computed);
    if (!row.computed) {
        EXPECT_DOUBLE_EQ(h, 7.5);
        EXPECT_DOUBLE_EQ(session.values.SurfaceCoeff, 7.5);
        return;
    }
    EXPECT_NEAR(h, row.h, 2e-6);
    EXPECT_DOUBLE_EQ(session.values.SurfaceCoeff, h);
    // The hidden sheet-width edit keeps its design text, which the sheet run stores.
    if (row.flat) {
        EXPECT_DOUBLE_EQ(session.values.SheetWidth, 1.0);
    }
}

// The dialog's defaults are inside, horizontal for a pipe, and the steel emissivity 0.44: the bare pipe
// and the bare sheet of the computed rows (9.599700 and 7.678345), and for the insulated pipe:
// Emissivity 0.44, horizontal. At the settled surface, 16.757404 degC: radiation 0.44 * 5.67e-8 *
//   (289.907404^2 + 298.15^2) * (289.907404 + 298.15) = 2.537174, laminar convection (0.0454^3 * 8.243 =
//   0.00077 m3K) 1.25 * (8.242596 / 0.0454)^0.25 = 4.588408, h = 7.125582. Check: lambda at 5.8787 degC is
//   0.035588; 6.28318 * 0.035588 * 21.757404 / ln(45.4 / 25.4) = 8.3770 W/m through the layer, 7.125582 *
//   3.14159 * 0.0454 * 8.242596 = 8.3770 W/m off the surface.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Auto,
    testing::Values(AutoRow{"BarePipe", ctHeatLossPipe, {{3, "0"}}, true, 9.599700},
                    AutoRow{"InsulatedPipe", ctTempDropPipe, {}, true, 7.125582},
                    AutoRow{"BareSheet", ctHeatLossSheet, {{2, "0"}}, true, 7.678345, true},
                    AutoRow{"UnparsableAmbient", ctHeatLossPipe, {{0, "abc"}}, false},
                    AutoRow{"UnparsableThickness", ctHeatLossSheet, {{2, "x"}}, false}),
    [](const testing::TestParamInfo<AutoRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo::test
