#include "model/SurfaceCoefficientDialog.h"

#include "config/TextTable.h"
#include "engine/HeatTransfer.h"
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

// The installation the calculation window describes, as an independent computation sees it: lengths in
// metres, a flat surface with no diameter.
struct Installation
{
    double thetaA = 25.0;
    double thetaM = -5.0;
    double diameter = 0.0254;
    double thickness = 0.01;
    double emissivity = 0.93;
    double speed = 0.0;
    double height = 0.0;
    int convection = ccHorizontalPipeFree;
    bool flat = false;
};

struct SurfaceState
{
    double h = 0.0;
    double thetaS = 0.0;
};

// h and surface temperature after 21 rounds of "h from the surface temperature, surface temperature
// from h", started nine tenths of the way from the medium to the air.
SurfaceState settle(const ConductivityLaw& law, const Installation& x)
{
    const int geometry = x.flat ? lgFlat : lgPipe;
    const double outer = x.flat ? 0.0 : x.diameter + 2 * x.thickness;
    const double innerOrThickness = x.flat ? x.thickness : x.diameter;
    SurfaceState state{0.0, x.thetaM + 0.9 * (x.thetaA - x.thetaM)};
    for (int round = 0; round < 21; ++round) {
        const double layer = layerConductance(x.thetaM, state.thetaS, innerOrThickness, outer, law, geometry);
        state.h = surfaceCoefficientAt(state.thetaS, x.thetaA, x.emissivity, x.flat ? x.height : outer,
                                       x.speed, x.convection);
        state.thetaS = surfaceTemperature(x.thetaM, x.thetaA, layer, state.h, outer, geometry);
    }
    return state;
}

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
    ConductivityLaw foamLaw() const { return form->conductivityLaw(Foam); }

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
        EXPECT_EQ(ambient.top, 120);
        EXPECT_EQ(d.summary[3].value, QStringLiteral("13"));
        const SurfaceCoefficientDialog::SummaryRow& material = d.summary[5];
        EXPECT_EQ(material.label, tx(txtInsulationMaterial));
        EXPECT_EQ(material.value, QStringLiteral("Foam"));
        EXPECT_FALSE(material.hasUnit);
        EXPECT_TRUE(material.unit.isEmpty());
        EXPECT_EQ(material.top, 200);
        // The cost line follows the material line directly: the h line in between is left out.
        EXPECT_EQ(d.summary[6].label, tx(txtCostPerKw));
        EXPECT_EQ(d.summary[6].top, 216);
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
        EXPECT_EQ(d.summary[5].top, 120);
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
    Installation x;
    x.emissivity = 0.13;
    x.speed = 3.0;
    x.convection = ccPipeWind;
    EXPECT_EQ(hText(), h3(settle(foamLaw(), x).h));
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
    Installation installation;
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
    const SurfaceState expected = settle(foamLaw(), row.installation);
    EXPECT_NEAR(session.values.SurfaceCoeff, expected.h, 1e-9);
    EXPECT_EQ(hText(), h3(expected.h));
    EXPECT_EQ(session.SurfaceCoeffFromDialog, row.claddingChoice >= 0); // kept only for the outside case
    EXPECT_EQ(session.CladdingChoice, row.claddingChoice);
    if (row.installation.flat) {
        EXPECT_DOUBLE_EQ(session.values.SheetWidth, row.installation.height);
    }
}

Installation pipe(double thickness, double emissivity, int convection, double speed = 0.0,
                  double diameter = 0.0254)
{
    Installation x;
    x.thickness = thickness;
    x.emissivity = emissivity;
    x.convection = convection;
    x.speed = speed;
    x.diameter = diameter;
    return x;
}

Installation sheet(double thickness, double emissivity, int convection, double height, double speed = 0.0)
{
    Installation x;
    x.flat = true;
    x.diameter = 0.0;
    x.thickness = thickness;
    x.emissivity = emissivity;
    x.convection = convection;
    x.height = height;
    x.speed = speed;
    return x;
}

void nothing(SurfaceCoefficientDialog&) {}

INSTANTIATE_TEST_SUITE_P(
    Variants, Computed,
    testing::Values(
        ComputedRow{
            "PipeInsideHorizontal", ctSurfaceTempPipe, {}, nothing, pipe(0.01, 0.93, ccHorizontalPipeFree)},
        ComputedRow{"PipeInsideVertical",
                    ctTempDropPipe,
                    {{5, "60"}, {6, "30"}},
                    [](SurfaceCoefficientDialog& d) { d.selectVertical(); },
                    pipe(0.03, 0.93, ccVerticalFree, 0.0, 0.06)},
        ComputedRow{
            "BarePipeIsSteel", ctSurfaceTempPipe, {{3, "0"}}, nothing, pipe(0.0, 0.44, ccHorizontalPipeFree)},
        ComputedRow{"Thickness500mmIsTheLimit",
                    ctSurfaceTempPipe,
                    {{3, "500"}},
                    nothing,
                    pipe(0.5, 0.93, ccHorizontalPipeFree)},
        ComputedRow{"InsideIgnoresTheWind",
                    ctHeatLossPipe,
                    {},
                    [](SurfaceCoefficientDialog& d) { d.TntEdit2 = QStringLiteral("7"); },
                    pipe(0.01, 0.93, ccHorizontalPipeFree)},
        ComputedRow{"PipeInsideHalfTypedEmissivityTakesTheStoredOne",
                    ctSurfaceTempPipe,
                    {},
                    [](SurfaceCoefficientDialog& d) { d.TntEdit1 = QStringLiteral("-"); },
                    pipe(0.01, 0.93, ccHorizontalPipeFree)},
        ComputedRow{"PipeOutside",
                    ctHeatLossPipe,
                    {{0, "-10"}, {1, "60"}},
                    outside(1, "3"),
                    [] {
                        Installation x = pipe(0.01, 0.44, ccPipeWind, 3.0);
                        x.thetaA = -10.0;
                        x.thetaM = 60.0;
                        return x;
                    }(),
                    1},
        ComputedRow{"PipeOutsideWind10IsTheLimit",
                    ctFreezePipe,
                    {},
                    outside(2, "10"),
                    pipe(0.01, 0.13, ccPipeWind, 10.0),
                    2},
        ComputedRow{"SheetInsideIsAlwaysVertical",
                    ctSurfaceTempSheet,
                    {{2, "40"}},
                    [](SurfaceCoefficientDialog& d) {
                        d.selectHorizontal();
                        d.TntEdit3 = QStringLiteral("0.5");
                    },
                    sheet(0.04, 0.93, ccVerticalFree, 0.5)},
        ComputedRow{
            "BareSheetIsSteel", ctHeatLossSheet, {{2, "0"}}, nothing, sheet(0.0, 0.44, ccVerticalFree, 1.0)},
        ComputedRow{"SheetOutside",
                    ctHeatLossSheet,
                    {},
                    [](SurfaceCoefficientDialog& d) {
                        outside(0, "4")(d);
                        d.TntEdit3 = QStringLiteral("2");
                    },
                    sheet(0.01, 0.93, ccWallWind, 2.0, 4.0),
                    0}),
    [](const testing::TestParamInfo<ComputedRow>& info) { return std::string(info.param.name); });

TEST_F(SurfaceCoefficientDialogTest, DefaultPipeGivesAPlausibleBalancedH)
{
    // Ambient 25, medium -5, 25.4 mm pipe, 10 mm of foam, inside, horizontal, emissivity 0.93.
    openKind(ctSurfaceTempPipe);
    pressH([](SurfaceCoefficientDialog& d) { d.computeAndClose(); });
    const double h = session.values.SurfaceCoeff;
    EXPECT_GT(h, 3.0);
    EXPECT_LT(h, 12.0);
    // About 5.4 of radiation and 4.3 of free convection at a surface some 6.6 K below the air.
    EXPECT_EQ(hText(), QStringLiteral("9.737"));

    // The settled surface passes on what comes through the insulation.
    const Installation x;
    const SurfaceState state = settle(foamLaw(), x);
    const double outer = x.diameter + 2 * x.thickness;
    const double lambda = 0.035 + 0.0001 * (x.thetaM + state.thetaS) / 2;
    const double throughLayer =
        2 * 3.14159 * lambda * (state.thetaS - x.thetaM) / std::log(outer / x.diameter);
    const double fromSurface = 3.14159 * outer * h * (x.thetaA - state.thetaS);
    EXPECT_NEAR(throughLayer, fromSurface, 1e-6 * fromSurface);
}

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
    const double shown = settle(foamLaw(), pipe(0.01, 0.13, ccPipeWind, 2.0)).h;
    const double exact = settle(foamLaw(), pipe(0.01, 0.125, ccPipeWind, 2.0)).h;
    ASSERT_NE(h3(shown), h3(exact));
    EXPECT_NEAR(session.values.SurfaceCoeff, shown, 1e-9);
}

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
    const SurfaceState state = settle(foamLaw(), Installation{});
    expectMessages({sensible,
                    {Kind::Plain, tx(txtSurfaceTemp) + QStringLiteral(": ") +
                                      formatNumber("#0.0", state.thetaS) + tx(txtUnitCelsius)}});
}

// --- Condensation kinds --------------------------------------------------------------------------------

TEST_F(SurfaceCoefficientDialogTest, NoCondensationRiskTakesTheClosedFormWithTheStoredHumidity)
{
    config.ShowSurfaceTemp = true;
    session.values.RelHumidity = 60.0;
    // At 25 degC the dew point of 30 % and of 60 % humidity both lie below the medium's 20 degC.
    openKind(ctCondensationPipe, {{1, "20"}, {5, "30"}});
    pressH([](SurfaceCoefficientDialog& d) { d.computeAndClose(); });

    const auto closedForm = [](double humidity) {
        const double dewPoint = std::pow(humidity / 100, 1 / 8.02) * (109.8 + 25.0) - 109.8;
        const double meanKelvin = (25.0 + dewPoint) / 2 + 273.15;
        return 4 * 5.67e-8 * 0.93 * std::pow(meanKelvin, 3) + 1.74 * std::cbrt(25.0 - dewPoint);
    };
    ASSERT_NE(h3(closedForm(60.0)), h3(closedForm(30.0)));
    EXPECT_NEAR(session.values.SurfaceCoeff, closedForm(60.0), 1e-6);
    EXPECT_EQ(hText(), h3(closedForm(60.0)));
    // The surface temperature is the one of the stored thickness (0.01 m read as millimetres).
    Installation x;
    x.thetaM = 20.0;
    x.thickness = 0.00001;
    const SurfaceState state = settle(foamLaw(), x);
    expectMessages({{Kind::Plain, tx(txtSurfaceTemp) + QStringLiteral(": ") +
                                      formatNumber("#0.0", state.thetaS) + tx(txtUnitCelsius)}});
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
    const double expectedDewPoint = dewPoint(25.0, 60.0);
    EXPECT_NEAR(parseNumber(shown), expectedDewPoint, 0.051);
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
    Installation installation;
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
    const double expected = settle(foamLaw(), row.installation).h;
    EXPECT_NEAR(h, expected, 1e-9);
    EXPECT_DOUBLE_EQ(session.values.SurfaceCoeff, h);
    // The hidden sheet-width edit keeps its design text, which the sheet run stores.
    if (row.installation.flat) {
        EXPECT_DOUBLE_EQ(session.values.SheetWidth, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Auto,
    testing::Values(
        AutoRow{"BarePipe", ctHeatLossPipe, {{3, "0"}}, true, pipe(0.0, 0.44, ccHorizontalPipeFree)},
        AutoRow{"InsulatedPipe", ctTempDropPipe, {}, true, pipe(0.01, 0.44, ccHorizontalPipeFree)},
        AutoRow{"BareSheet", ctHeatLossSheet, {{2, "0"}}, true, sheet(0.0, 0.44, ccVerticalFree, 1.0)},
        AutoRow{"UnparsableAmbient", ctHeatLossPipe, {{0, "abc"}}, false, {}},
        AutoRow{"UnparsableThickness", ctHeatLossSheet, {{2, "x"}}, false, {}}),
    [](const testing::TestParamInfo<AutoRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo::test
