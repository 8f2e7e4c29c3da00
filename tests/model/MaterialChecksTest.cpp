/*
 * Tests how a calculation window looks up a material and its conductivity law by index, and the
 * checks that run on the chosen material before a calculation. The lookup tests open a heat-loss
 * pipe window through CalcFixture and read its records. The checks are called directly with a
 * FakeUserInterface, which records every message with its kind. The tests then compare the
 * recorded texts, in order, with the texts of the message ids each table row lists.
 */
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"

#include "config/TextTable.h"
#include "support/CalcFixture.h"
#include "support/FakeUserInterface.h"
#include "support/TableRows.h"
#include "support/TestMaterials.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace tervo;
using namespace tervo::test::sampleMaterials;
using tervo::test::CalcFixture;
using tervo::test::FakeUserInterface;

namespace {

using test::PrintTo;

// The calculations take a material and its conductivity from the window, by the index the material
// box chose: one outside the configuration's list raises the error, and nothing is shown.
TEST(MaterialLookupTest, IndexOutOfRangeRaisesErrorWithoutAMessage)
{
    CalcFixture fx;
    const auto form = fx.open(ctHeatLossPipe);
    // Clears what opening the window recorded, so the final check sees only what the lookups
    // produced.
    fx.ui.clear();
    // Both lookups apply the same bounds check, so each one is tried with each index below.
    const std::vector<std::function<void(int)>> uses = {
        [&](int i) { form->material(i); },
        [&](int i) { form->conductivityLaw(i); },
    };
    // -1 lies below the list, and 4 must lie past its end, so the list holds at most four entries.
    for (const int index : {-1, 4}) {
        for (std::size_t use = 0; use < uses.size(); ++use) {
            try {
                uses[use](index);
                // Reached only if the lookup returned normally instead of throwing.
                ADD_FAILURE() << "use " << use << " index " << index << " did not throw";
            } catch (const FloatingPointError&) {
                ADD_FAILURE() << "use " << use << " index " << index << " raised a floating-point fault";
            } catch (const Error& e) {
                // The message carries the offending index, for example "List index out of bounds
                // (-1)".
                EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
            }
        }
    }
    // The error is only raised and never shown, so the fake interface must have recorded nothing.
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

TEST(MaterialLookupTest, TheRecordAndItsLaw)
{
    CalcFixture fx;
    // Set before opening, so the window's user-defined entry takes 0.05.
    fx.session.values.UserConductivity = 0.05;
    const auto form = fx.open(ctHeatLossPipe);
    const MaterialRecord& pe = form->material(CalcFixture::PeFoam);
    EXPECT_EQ(pe.MinTemp, -40);
    EXPECT_EQ(pe.MaxTemp, 100);
    EXPECT_TRUE(pe.PolyethyleneNote);
    // PE foam: 0.038 + 0.0002 t; the user-defined entry: the typed value at every temperature.
    EXPECT_DOUBLE_EQ(conductivityAt(form->conductivityLaw(CalcFixture::PeFoam), 50), 0.048);
    // The user-defined law ignores temperature, so even -300 and 500 give the typed 0.05.
    for (const double theta : {-300.0, 0.0, 500.0})
        EXPECT_EQ(conductivityAt(form->conductivityLaw(CalcFixture::UserDefined), theta), 0.05) << theta;
}

// ---------------------------------------------------------------------------------------------------
// Material checks

TEST(CheckMaterialChosenTest, NothingChosenStopsWithAMessage)
{
    FakeUserInterface ui;
    // -1 means nothing chosen: the result is false, with one plain message asking for a material.
    EXPECT_FALSE(checkMaterialChosen(-1, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, UserInterface::MessageKind::Plain);
    EXPECT_EQ(ui.messages[0].text, tx(txtMsgSelectMaterial));

    // Empties the recorded messages so the second call is judged alone.
    ui.clear();
    EXPECT_TRUE(checkMaterialChosen(0, ui));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// One case for checkMaterialLimits: an index into testMaterials, the two temperatures, whether the
// calculation may go on, and the expected message ids in display order.
struct LimitsRow
{
    const char* name;
    int material;
    double ambient;
    double medium;
    bool goesOn;
    std::vector<TextId> messages;
};

class CheckMaterialLimitsTest : public testing::TestWithParam<LimitsRow>
{
};

TEST_P(CheckMaterialLimitsTest, ShowsPlainMessagesAndDecides)
{
    const LimitsRow& row = GetParam();
    // The user-defined material is named by the conductivity label and others by an arbitrary
    // name; the expected messages are bare tx texts, so no name appears in them.
    const QString text = row.material == userDefined ? tx(txtConductivity) : QStringLiteral("Some foam");
    FakeUserInterface ui;
    EXPECT_EQ(checkMaterialLimits(testMaterials[row.material], row.ambient, row.medium, text, ui),
              row.goesOn);
    QStringList expected;
    for (const TextId id : row.messages)
        expected.append(tx(id));
    // The order counts: PolyethyleneBelowMin expects the too-low error before the polyethylene
    // note.
    EXPECT_EQ(ui.texts(), expected);
    for (const auto& message : ui.messages)
        EXPECT_EQ(message.kind, UserInterface::MessageKind::Plain);
}

// The rows fix these rules: passing the maximum stops alone, with no further messages. Falling
// below the minimum only warns. Polyethylene gets its note below 5 degC on either side, but not at
// 5. Foam accepts -50 and 105 silently. The user-defined material never gets the note.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckMaterialLimitsTest,
    testing::Values(
        LimitsRow{"MediumAboveMaxStops", foam, 20, 110, false, {txtErrTempTooHigh}},
        LimitsRow{"AmbientAboveMaxStops", foam, 110, 20, false, {txtErrTempTooHigh}},
        LimitsRow{"AboveMaxStopsBeforeTheOtherChecks", polyethylene, 0, 101, false, {txtErrTempTooHigh}},
        LimitsRow{"MediumBelowMinGoesOn", foam, 20, -60, true, {txtErrTempTooLow}},
        LimitsRow{"AtBothLimitsIsSilent", foam, 105, -50, true, {}},
        LimitsRow{"PolyethyleneColdMedium", polyethylene, 20, 4.9, true, {txtInfoPolyethylene}},
        LimitsRow{"PolyethyleneColdAmbient", polyethylene, 4.9, 20, true, {txtInfoPolyethylene}},
        LimitsRow{"PolyethyleneAt5IsSilent", polyethylene, 5, 5, true, {}},
        LimitsRow{
            "PolyethyleneBelowMin", polyethylene, 20, -45, true, {txtErrTempTooLow, txtInfoPolyethylene}},
        LimitsRow{"UserDefinedNeverGetsTheNote", userDefined, 0, -10, true, {}},
        LimitsRow{"NothingApplies", foam, 20, 50, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
