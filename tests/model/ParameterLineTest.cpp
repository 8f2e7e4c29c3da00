/*
 * Tests ParameterLine, one row of a calculation window, whose kind decides which parts it has and
 * which host callback an edit, choice or click triggers. RecordingHost logs each callback by name,
 * so a test can compare the exact sequence of calls. Lines built with a null host appear only
 * where no callback can fire. The tests cover the edit rule for each kind, numeric key filtering,
 * the material, medium and alternatives boxes, when the two buttons respond, and which parts each
 * kind has.
 */
#include "model/ParameterLine.h"
#include "config/TextTable.h"

#include <gtest/gtest.h>

using namespace tervo;

namespace {

// Records which rules the lines asked for.
class RecordingHost : public ParameterLineHost
{
public:
    // Appended in call order; the tests compare the whole list, so an extra or missing callback
    // fails.
    QStringList calls;
    void MarkResultsStale() override { calls << QStringLiteral("stale"); }
    void SurfaceCoeffEdited() override { calls << QStringLiteral("h edited"); }
    void MaterialChanged(ParameterLine&) override { calls << QStringLiteral("material"); }
    void MediumChanged(ParameterLine&) override { calls << QStringLiteral("medium"); }
    void AlternativeChosen(ParameterLine&) override { calls << QStringLiteral("alternative"); }
    void HButtonClicked(ParameterLine&) override { calls << QStringLiteral("h button"); }
    void Co2ButtonClicked(ParameterLine&) override { calls << QStringLiteral("co2"); }
};

struct EditRuleRow
{
    const char* name;
    ParameterLineKind kind;
    bool armed;
    // Matched against the strings RecordingHost logs.
    const char* expected; // the rule the edit runs, or "" for none
};

class EditRuleTest : public testing::TestWithParam<EditRuleRow>
{
};

TEST_P(EditRuleTest, WritingTheValueRunsTheKindsChangeRule)
{
    RecordingHost host;
    ParameterLine line(&host, GetParam().kind);
    // Arming marks that the medium rule has already run; only after that does a medium line's edit
    // mark the results stale.
    if (GetParam().armed)
        line.armMediumEdit();
    line.setEditText(QStringLiteral("12"));
    EXPECT_EQ(line.editText(), QStringLiteral("12"));
    const QString expected = QString::fromLatin1(GetParam().expected);
    // An empty expected value means the host must have logged nothing.
    EXPECT_EQ(host.calls, expected.isEmpty() ? QStringList() : QStringList{expected});
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditRuleTest,
                         testing::Values(EditRuleRow{"Value", lkValue, false, "stale"},
                                         EditRuleRow{"SurfaceCoeffDoesNotGrey", lkSurfaceCoeff, false,
                                                     "h edited"},
                                         EditRuleRow{"FlowValueHasNoRule", lkFlowRate, false, ""},
                                         EditRuleRow{"MediumBeforeItsRuleRan", lkMedium, false, ""},
                                         EditRuleRow{"MediumAfterItsRuleRan", lkMedium, true, "stale"},
                                         EditRuleRow{"Result", lkResult, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParameterLineTest, NumericFieldsFilterKeysAndBoxesTakeNone)
{
    ParameterLine value(nullptr, lkValue);
    // A comma becomes a period and digits pass unchanged; any other key, even '+', maps to
    // QChar(0), the rejected result.
    EXPECT_EQ(value.keyFilter(u','), QChar(u'.'));
    EXPECT_EQ(value.keyFilter(u'7'), QChar(u'7'));
    EXPECT_EQ(value.keyFilter(u'+'), QChar(0));
    EXPECT_EQ(value.keyFilter(u'a'), QChar(0));
    // Box kinds have no edit, so every key is rejected.
    EXPECT_EQ(ParameterLine(nullptr, lkMaterial).keyFilter(u'7'), QChar(0));
    EXPECT_EQ(ParameterLine(nullptr, lkAlternatives).keyFilter(u'7'), QChar(0));
}

TEST(ParameterLineTest, UserDefinedMaterialIsNeverPreselected)
{
    ParameterLine line(nullptr, lkMaterial);
    // The user-defined entry, labelled with the conductivity text, is placed last here.
    line.setMaterialItems({QStringLiteral("Foam"), tx(txtConductivity)});
    // Until an index is set, the box shows the select prompt.
    EXPECT_EQ(line.materialText(), tx(txtSelect));
    line.setMaterialIndex(0);
    EXPECT_EQ(line.materialText(), QStringLiteral("Foam"));
    // Setting the user-defined entry in code clears the selection back to -1 and the prompt.
    line.setMaterialIndex(1);
    EXPECT_EQ(line.materialIndex(), -1);
    EXPECT_EQ(line.materialText(), tx(txtSelect));
    line.setMaterialIndex(0);
    line.setMaterialIndex(2); // beyond the items: nothing changes
    EXPECT_EQ(line.materialIndex(), 0);
}

TEST(ParameterLineTest, ChoosingTheUserDefinedMaterialKeepsItAndRunsTheRule)
{
    RecordingHost host;
    ParameterLine line(&host, lkMaterial);
    line.setMaterialItems({QStringLiteral("Foam"), tx(txtConductivity)});
    // Unlike setting in code, choosing keeps the user-defined entry selected and fires the
    // material callback once.
    line.chooseMaterial(1);
    EXPECT_EQ(line.materialIndex(), 1);
    EXPECT_EQ(line.materialText(), tx(txtConductivity));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("material")});
}

TEST(ParameterLineTest, MediumIndexRunsTheMediumRuleExceptForMinusOne)
{
    RecordingHost host;
    ParameterLine line(&host, lkMedium);
    line.setMediumItems({QStringLiteral("Water"), QStringLiteral("Glycol")});
    // Both -1 and an index past the two items leave the box unselected and fire nothing.
    line.setMediumIndex(-1);
    line.setMediumIndex(2); // beyond the items
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(line.mediumIndex(), -1);
    // A valid index selects its item and fires the medium callback.
    line.setMediumIndex(1);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("medium")});
    EXPECT_EQ(line.mediumText(), QStringLiteral("Glycol"));
}

TEST(ParameterLineTest, AlternativesAreReplacedAndTheFirstSelected)
{
    RecordingHost host;
    ParameterLine line(&host, lkAlternatives);
    // Replacing the list selects its first item without a callback, as the final call list shows.
    line.setAlternatives({QStringLiteral("6"), QStringLiteral("9")});
    EXPECT_EQ(line.alternativeIndex(), 0);
    EXPECT_EQ(line.alternativeText(), QStringLiteral("6"));
    // Writing the select prompt as text clears the index to -1.
    line.setAlternativeText(tx(txtSelect));
    EXPECT_EQ(line.alternativeIndex(), -1);
    line.chooseAlternative(1);
    EXPECT_EQ(line.alternativeText(), QStringLiteral("9"));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("alternative")});
    // An empty list leaves no selection and empty text.
    line.setAlternatives({});
    EXPECT_EQ(line.alternatives(), QStringList());
    EXPECT_EQ(line.alternativeIndex(), -1);
    EXPECT_TRUE(line.alternativeText().isEmpty());
}

// clickHButton acts only on a surface coefficient line whose button is enabled, and clickCo2Button
// only on a CO2 result line made visible. A value line has neither button, so its clicks log
// nothing.
TEST(ParameterLineTest, ButtonsOnlyActWhenTheyAreThereAndShown)
{
    RecordingHost host;
    ParameterLine h(&host, lkSurfaceCoeff);
    h.clickHButton(); // still disabled
    h.setSurfaceCoeffButtonEnabled(true);
    h.clickHButton();
    ParameterLine co2(&host, lkResultCo2);
    co2.clickCo2Button(); // hidden at first
    co2.setCo2Visible(true);
    co2.clickCo2Button();
    ParameterLine value(&host, lkValue);
    value.clickHButton();
    value.clickCo2Button();
    // Only the second click on each button logs, in the order made.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("h button"), QStringLiteral("co2")}));
}

// Material lines lack both edit and unit, flow lines carry a box beside their edit, and CO2 result
// lines are read-only with the button hidden at first.
TEST(ParameterLineTest, PartsFollowTheKind)
{
    const ParameterLine material(nullptr, lkMaterial);
    EXPECT_FALSE(material.hasEdit());
    EXPECT_FALSE(material.hasUnit());
    const ParameterLine flow(nullptr, lkFlowRate);
    EXPECT_TRUE(flow.hasFlowRateBox());
    EXPECT_TRUE(flow.hasEdit());
    const ParameterLine h(nullptr, lkSurfaceCoeff);
    EXPECT_TRUE(h.hasSurfaceCoeffButton());
    const ParameterLine result(nullptr, lkResultCo2);
    EXPECT_TRUE(result.isReadOnly());
    EXPECT_TRUE(result.hasCo2Button());
    EXPECT_FALSE(result.co2Visible());
}

} // namespace
