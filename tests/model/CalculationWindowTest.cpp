/*
 * Tests the calculation window through a CalcFixture: each test opens a window of one kind, acts
 * as a user would (typing, choosing materials or media, calculating, closing), then checks the
 * window's lines, colours, print button, report lines and the messages the fixture's ui collected.
 * State passes through the fixture's session and config. Values written back on close prefill the
 * next window, and choosing a medium sets session.CurrentMedium. The parameterised suite checks
 * the opening defaults of eight kinds, and each remaining test checks one behaviour.
 */
#include "config/TextTable.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "support/CalcFixture.h"

#include <gtest/gtest.h>

using namespace tervo;
using namespace tervo::test;

namespace {

// Collects what each input line shows, in order: the material box's text where the line has one,
// otherwise its edit text. An unchosen material therefore appears as the box's prompt.
QStringList inputTexts(const CalculationWindow& form)
{
    QStringList texts;
    for (const auto& line : form.inputLines)
        texts << (line->ParaLineMaterialAvailable() ? line->MaterialText() : line->ParaLineEditText());
    return texts;
}

// One row of the defaults table: name becomes the test's suffix, inputs are the expected input
// texts in line order, and results is the expected number of result lines.
struct DefaultsRow
{
    const char* name;
    CalcType kind;
    std::vector<const char*> inputs; // "?" stands for the material box asking for a choice
    int results;
};

// Adds nothing to TestWithParam; each test reads its row through GetParam().
class OpenKindTest : public testing::TestWithParam<DefaultsRow>
{
};

// A fresh start shows every kind prefilled with the defaults, in the kind's formats; the medium kinds
// take the presets of the first medium.
TEST_P(OpenKindTest, ShowsTheDefaultsInTheKindsFormats)
{
    CalcFixture fx;
    const auto form = fx.open(GetParam().kind);
    QStringList expected;
    for (const char* text : GetParam().inputs)
        expected << (QByteArray(text) == "?" ? tx(txtSelect) : QString::fromUtf8(text));
    EXPECT_EQ(inputTexts(*form), expected);
    // ASSERT rather than EXPECT, so the loop below never walks an unexpected number of lines.
    ASSERT_EQ(form->resultLines.count(), GetParam().results);
    for (const auto& line : form->resultLines) {
        EXPECT_TRUE(line->ParaLineEditText().isEmpty());
        // Colour 0 is what a successful calculation leaves and 1 is what an edit sets, as the
        // later tests show.
        EXPECT_EQ(line->EditColor(), 0);
    }
    // Button3 is the print button; it stays off until a calculation succeeds.
    EXPECT_FALSE(form->Button3Enabled());
    EXPECT_EQ(form->caption(), tx(form->layout().title));
    // On opening, the report holds the caption and the heading row; a successful calculation
    // appends a third line.
    ASSERT_EQ(form->reportLines.size(), 2);
    EXPECT_EQ(form->reportLines[0], form->caption());
    EXPECT_TRUE(form->ReportHeaderPending);
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

// Formats differ per line: temperatures take two decimals, diameter and thickness three, and the
// freeze kind's 20 none. The lambda turns name into the test name, so names must be unique
// identifiers. Inputs run from five lines for SurfaceTempSheet and CondensationSheet to eleven for
// FreezePipe.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenKindTest,
    testing::Values(
        DefaultsRow{
            "CondensationPipe", ctCondensationPipe, {"25.00", "-5.00", "25.400", "?", "9.000", "60.00"}, 3},
        DefaultsRow{
            "SurfaceTempPipe", ctSurfaceTempPipe, {"25.00", "-5.00", "25.400", "10.000", "?", "9.000"}, 2},
        DefaultsRow{"HeatLossPipe",
                    ctHeatLossPipe,
                    {"25.00", "-5.00", "25.400", "10.000", "1.000", "?", "9.000", "0.500"},
                    6},
        DefaultsRow{
            "TempDropPipe",
            ctTempDropPipe,
            {"25.00", "-5.00", "1000.00", "4180.00", "0.20", "25.400", "10.000", "1.00", "?", "9.000"},
            3},
        DefaultsRow{"FreezePipe",
                    ctFreezePipe,
                    {"25.00", "-5.00", "1000.00", "4180.00", "0.00", "335.00", "20", "25.400", "10.000", "?",
                     "9.000"},
                    2},
        DefaultsRow{"CondensationSheet", ctCondensationSheet, {"25.00", "-5.00", "?", "9.000", "60.00"}, 3},
        DefaultsRow{"HeatLossSheet",
                    ctHeatLossSheet,
                    {"25.00", "-5.00", "10.000", "1.000", "?", "9.000", "0.500"},
                    6},
        DefaultsRow{"SurfaceTempSheet", ctSurfaceTempSheet, {"25.00", "-5.00", "10.000", "?", "9.000"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TPipeFormTest, HeadingRowsJoinTheLabels)
{
    CalcFixture fx;
    const auto surface = fx.open(ctSurfaceTempSheet);
    // The surface sheet's heading is its seven labels joined by tabs, with no trailing tab.
    EXPECT_EQ(surface->reportLines[1],
              QStringList({tx(txtAmbientTemp), tx(txtMediumTemp), tx(txtInsulationThickness),
                           tx(txtInsulationMaterial), tx(txtSurfaceCoefficient), tx(txtMeanConductivity),
                           tx(txtSurfaceTemp)})
                  .join(u'\t'));
    // The heat-loss headings end every cell with a tab and glue units onto the CO2 cells.
    const auto heatLoss = fx.open(ctHeatLossSheet);
    const QString heading = heatLoss->reportLines[1];
    // Every cell ends in a tab, so 19 tabs means 19 heading cells.
    EXPECT_EQ(heading.count(u'\t'), 19);
    EXPECT_TRUE(heading.endsWith(tx(txtCo2Reduction) + tx(txtCo2ReductionUnit) + u'\t'));
    EXPECT_TRUE(heading.contains(tx(txtCo2OilSavings) + tx(txtUnitLitre) + u'\t'));
    EXPECT_TRUE(
        fx.open(ctHeatLossPipe)->reportLines[1].startsWith(tx(txtAmbientTemp) + u'\t' + tx(txtMediumTemp)));
}

TEST(TPipeFormTest, ResultLinesCarryTheirButtons)
{
    CalcFixture fx;
    const auto form = fx.open(ctHeatLossPipe);
    // Right after opening, the fourth result line carries a hidden CO2 info button.
    EXPECT_EQ(form->resultLines[3].CO2Text(), tx(txtCo2Info));
    EXPECT_FALSE(form->resultLines[3].CO2Visible());
    // Its alternatives are thicknesses to calculate again with; the freezing kind's a table to read.
    EXPECT_EQ(form->resultLines[5].alternativesKind(), AlternativesKind::Thicknesses);
    // result() finds a result line by its label id rather than by position.
    EXPECT_EQ(fx.open(ctFreezePipe)->result(txtAltFreezeTime).alternativesKind(), AlternativesKind::Table);
    // Index 6 holds the "9.000" default in the HeatLossPipe row; its button is enabled even before
    // a material is chosen.
    EXPECT_EQ(form->inputLines[6].ButtonText(), tx(txtCalculateH));
    EXPECT_TRUE(form->inputLines[6].Get_h_enabled());
    EXPECT_EQ(form->resultLines[2].ParaLineLabelText(), tx(txtHeatLossQ));
    const auto condensation = fx.open(ctCondensationPipe);
    EXPECT_EQ(condensation->resultLines[2].ParaLineLabelText(),
              tx(txtProductSize) + tx(txtProductSizeSuffix));
}

TEST(TPipeFormTest, MediumLinesAndFlowUnits)
{
    CalcFixture fx;
    // Both are set before opening, so the window reads them. In this fixture, medium 1 is Glycol
    // with density 1040, heat capacity 3700 and freezing point -14, and flow unit 2 displays as
    // ft/s.
    fx.session.values.MediumIndex = 1;
    fx.session.values.FlowUnitIndex = 2;
    const auto drop = fx.open(ctTempDropPipe);
    // 2 is the position of the density line in the TempDropPipe row; kinds without medium lines
    // report -1.
    EXPECT_EQ(drop->MediumLineIndex, 2);
    ParameterLine& dropMedium = drop->input(&CurrentValues::MediumDensity);
    EXPECT_EQ(dropMedium.MediumText(), QStringLiteral("Glycol"));
    EXPECT_EQ(dropMedium.ParaLineEditText(), QStringLiteral("1040.00"));
    EXPECT_EQ(drop->input(&CurrentValues::HeatCapacity).ParaLineEditText(), QStringLiteral("3700.00"));
    EXPECT_EQ(drop->input(&CurrentValues::Flow).FlowRateText(), QStringLiteral("ft/s"));
    ASSERT_TRUE(fx.session.CurrentMedium.has_value());
    EXPECT_EQ(fx.session.CurrentMedium->FreezingPoint, -14.0);
    EXPECT_EQ(fx.open(ctHeatLossPipe)->MediumLineIndex, -1);

    // The freezing kind takes all four presets; a medium chosen later refills them and greys results.
    const auto freeze = fx.open(ctFreezePipe);
    // Reads the four lines afresh on each call, so a later check sees the values that chooseMedium
    // refilled.
    const auto presets = [&freeze] {
        return QStringList{freeze->input(&CurrentValues::MediumDensity).ParaLineEditText(),
                           freeze->input(&CurrentValues::HeatCapacity).ParaLineEditText(),
                           freeze->input(&CurrentValues::FreezingTemp).ParaLineEditText(),
                           freeze->input(&CurrentValues::LatentHeat).ParaLineEditText()};
    };
    EXPECT_EQ(presets(), (QStringList{QStringLiteral("1040.00"), QStringLiteral("3700.00"),
                                      QStringLiteral("-14.00"), QStringLiteral("250.00")}));
    ParameterLine& time = freeze->result(txtCriticalFreezeTime);
    // Starts from colour 0, so a 1 afterwards can only come from the medium choice.
    time.setEditColor(0);
    // Medium 0 refills 1000, 4180, 0 and 335, the same values as the freeze kind's defaults.
    freeze->input(&CurrentValues::MediumDensity).chooseMedium(0);
    EXPECT_EQ(presets(), (QStringList{QStringLiteral("1000.00"), QStringLiteral("4180.00"),
                                      QStringLiteral("0.00"), QStringLiteral("335.00")}));
    EXPECT_EQ(time.EditColor(), 1);
    // Once the medium rule has run, editing the medium's own value greys the results too.
    freeze->MarkResultsCurrent();
    type(*freeze, &CurrentValues::MediumDensity, "998");
    EXPECT_EQ(time.EditColor(), 1);
}

TEST(TPipeFormTest, MediumPresetsGoOnlyIntoLinesWithTheExpectedLabel)
{
    CalcFixture fx;
    const auto freeze = fx.open(ctFreezePipe);
    ParameterLine& freezing = freeze->input(&CurrentValues::FreezingTemp);
    // Presets go only into lines whose label matches: the relabelled freezing line keeps the typed
    // 7, while latent heat, still labelled, takes Glycol's 250.
    freezing.setParaLineLabelText(QStringLiteral("something else"));
    type(*freeze, &CurrentValues::FreezingTemp, "7");
    freeze->input(&CurrentValues::MediumDensity).chooseMedium(1);
    EXPECT_EQ(freezing.ParaLineEditText(), QStringLiteral("7"));
    EXPECT_EQ(freeze->input(&CurrentValues::LatentHeat).ParaLineEditText(), QStringLiteral("250.00"));
}

TEST(TPipeFormTest, WriteBackStopsAtTheFirstTextThatIsNotANumber)
{
    CalcFixture fx;
    auto form = fx.open(ctHeatLossPipe);
    // Close writes the lines back in order and stops at the first text that is not a number. "30"
    // and "70,5" (comma read as the decimal point) are stored, "abc" stops it, so the diameter
    // keeps 0.0254, the thickness 0.01 despite "40", and the material index -1 despite Wool.
    type(*form, 0, "30");
    type(*form, 1, "70,5");
    type(*form, 2, "abc");
    type(*form, 3, "40");
    form->inputLines[5].chooseMaterial(CalcFixture::Wool);
    form->close();
    EXPECT_EQ(fx.session.values.AmbientTemp, 30.0);
    EXPECT_EQ(fx.session.values.MediumTemp, 70.5);
    EXPECT_EQ(fx.session.values.PipeDiameter, 0.0254);
    EXPECT_EQ(fx.session.values.InsulationThickness, 0.01);
    EXPECT_EQ(fx.session.values.MaterialIndex, -1);
    // Close also empties the input lines and the report.
    EXPECT_EQ(form->inputLines.count(), 0);
    EXPECT_TRUE(form->reportLines.isEmpty());
}

TEST(TPipeFormTest, ClosedValuesPrefillTheNextWindowOfAnotherKind)
{
    CalcFixture fx;
    auto sheet = fx.open(ctHeatLossSheet);
    type(*sheet, 0, "18.5");
    type(*sheet, 2, "32");
    sheet->inputLines[4].chooseMaterial(CalcFixture::Wool);
    sheet->close();
    const auto pipe = fx.open(ctSurfaceTempPipe);
    EXPECT_EQ(pipe->inputLines[0].ParaLineEditText(), QStringLiteral("18.50"));
    EXPECT_EQ(pipe->inputLines[3].ParaLineEditText(), QStringLiteral("32.000"));
    EXPECT_EQ(pipe->inputLines[4].MaterialText(), QStringLiteral("Wool"));
}

TEST(TPipeFormTest, RefusedCalculationLeavesPrintDisabled)
{
    CalcFixture fx;
    const auto form = fx.open(ctSurfaceTempSheet);
    // With no material chosen, calculate refuses with exactly one message and the report keeps
    // only its two opening lines.
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)});
    EXPECT_FALSE(form->Button3Enabled());
    EXPECT_EQ(form->reportLines.size(), 2);
}

TEST(TPipeFormTest, CalculationTurnsResultsWhiteAndAnEditTurnsThemGrey)
{
    CalcFixture fx;
    const auto form = fx.open(ctSurfaceTempSheet);
    form->inputLines[3].chooseMaterial(CalcFixture::Foam);
    ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(form->Button3Enabled());
    EXPECT_EQ(form->resultLines[1].EditColor(), 0);
    EXPECT_EQ(form->reportLines.size(), 3);
    type(*form, 0, "26");
    EXPECT_EQ(form->resultLines[0].EditColor(), 1);
    EXPECT_EQ(form->resultLines[1].EditColor(), 1);
    EXPECT_TRUE(form->Button3Enabled()); // an edit does not take printing away
    // Editing h does not grey the results.
    form->MarkResultsCurrent();
    type(*form, 4, "10");
    EXPECT_EQ(form->resultLines[1].EditColor(), 0);
    // A later refused calculation disables printing again.
    form->inputLines[3].setMaterialIndex(-1);
    EXPECT_FALSE(form->calculate());
    EXPECT_FALSE(form->Button3Enabled());
}

TEST(TPipeFormTest, CalculationFaultsAreReportedAndNeverShownAsNumbers)
{
    CalcFixture fx;
    // A conductivity of 0 cannot be typed into the dialog, but a configured material law can reach it.
    fx.config.Materials[CalcFixture::Foam] = {0.0, 0.0, -50, 110, false};
    const auto form = fx.open(ctHeatLossSheet);
    form->inputLines[4].chooseMaterial(CalcFixture::Foam);
    EXPECT_FALSE(form->calculate());
    ASSERT_FALSE(fx.ui.messages.isEmpty());
    EXPECT_TRUE(fx.ui.messages.last().text.startsWith(tx(txtErrCalculation)));
    EXPECT_EQ(fx.ui.messages.last().kind, UserInterface::MessageKind::Error);
    EXPECT_FALSE(form->Button3Enabled());
    for (const auto& line : form->resultLines) {
        // Checked without regard to case, so no spelling of nan or inf may reach a result text.
        EXPECT_FALSE(line->ParaLineEditText().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        EXPECT_FALSE(line->ParaLineEditText().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
}

TEST(TPipeFormTest, ChoosingTheUserDefinedMaterialOpensTheConductivityDialog)
{
    CalcFixture fx;
    // Runs when the conductivity dialog opens: it types "0,04" and confirms.
    fx.ui.thermalConductivityScript = [](ConductivityDialog& dialog) {
        dialog.conductivityText = QStringLiteral("0,04");
        dialog.confirm();
    };
    const auto form = fx.open(ctSurfaceTempSheet);
    form->inputLines[3].chooseMaterial(CalcFixture::Foam);
    // Choosing an ordinary material opens no dialog; only the user-defined choice does, and the
    // confirmed comma text is stored as 0.04.
    EXPECT_EQ(fx.ui.thermalConductivityDialogs, 0);
    form->inputLines[3].chooseMaterial(CalcFixture::UserDefined);
    EXPECT_EQ(fx.ui.thermalConductivityDialogs, 1);
    EXPECT_EQ(fx.session.values.UserConductivity, 0.04);
}

TEST(TPipeFormTest, HButtonWithoutMaterialOnlyAsksForOne)
{
    CalcFixture fx;
    const auto form = fx.open(ctHeatLossPipe);
    // Without a material, the h button shows only the select-material message and never opens the
    // surface coefficient dialog.
    form->inputLines[6].clickHButton();
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)});
    EXPECT_EQ(fx.ui.surfaceCoefficientDialogs, 0);
}

TEST(TPipeFormTest, HelpFallsBackToTheKindsExplanation)
{
    CalcFixture fx;
    const auto form = fx.open(ctFreezePipe);
    // Help for the freeze kind yields the kind's explanation text and opens no document.
    form->showHelp();
    EXPECT_EQ(fx.ui.helpTexts, QStringList{tx(txtInfoFreezePipe)});
    EXPECT_TRUE(fx.ui.helpDocuments.isEmpty());
    EXPECT_TRUE(fx.ui.openedDocuments.isEmpty());
}

// Choosing a standard thickness after a field was spoilt: the recalculation fails, and the user is told
// why as by the Calculate button, with the line named. The results of the earlier thickness stay grey,
// and cannot be printed as the chosen thickness's.
TEST(TPipeFormTest, AFailedRecalculationForAnAlternativeIsReported)
{
    CalcFixture fx;
    const auto form = fx.open(ctHeatLossPipe);
    form->inputLines[5].chooseMaterial(CalcFixture::Foam);
    ASSERT_TRUE(form->calculate());
    ASSERT_TRUE(form->Button3Enabled());
    // Keeps the result texts so it can confirm below that the failed choice leaves them untouched.
    const QStringList before = results(*form);
    ASSERT_FALSE(form->resultLines[5].Alternatives().isEmpty());

    type(*form, 0, "abc");
    // Clears the earlier messages, so the count below covers only the alternative's recalculation.
    fx.ui.clear();
    // Index 2 selects the third standard thickness of the sixth result line.
    form->resultLines[5].chooseAlternative(2);
    ASSERT_EQ(fx.ui.messages.size(), 1);
    // The message names the offending text, just as the Calculate button's message does.
    EXPECT_TRUE(fx.ui.messages[0].text.contains(QStringLiteral("abc")));
    EXPECT_EQ(results(*form), before);
    for (const auto& line : form->resultLines)
        EXPECT_NE(line->EditColor(), 0);
    EXPECT_FALSE(form->Button3Enabled());
    // The message the Calculate button gives.
    EXPECT_FALSE(form->calculate());
    ASSERT_EQ(fx.ui.messages.size(), 2);
    EXPECT_EQ(fx.ui.messages[0].kind, fx.ui.messages[1].kind);
    EXPECT_EQ(fx.ui.messages[0].text, fx.ui.messages[1].text);

    // Mended, the next choice computes again and may be printed.
    type(*form, 0, "20");
    form->resultLines[5].chooseAlternative(2);
    // The count stays at 2, so the mended recalculation raised no message, and the results are
    // current and printable again.
    EXPECT_EQ(fx.ui.messages.size(), 2);
    EXPECT_EQ(form->resultLines[1].EditColor(), 0);
    EXPECT_TRUE(form->Button3Enabled());
}

} // namespace
