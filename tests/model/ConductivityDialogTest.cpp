/*
 * Tests the dialog where the user enters a thermal conductivity for the user-defined material. The
 * fake user interface runs thermalConductivityScript while showModal is in progress; the script
 * types the text and then confirms, cancels or closes the window. The tests check the
 * UserConductivity stored in the session, whether the dialog stays open after confirming, and the
 * one message a refused entry shows.
 */
#include "model/ConductivityDialog.h"
#include "config/TextTable.h"
#include "support/CalcFixture.h"

#include <gtest/gtest.h>

namespace tervo {
namespace {

using test::CalcFixture;
using Kind = UserInterface::MessageKind;

// The fixture's starting conductivity, asserted before each scripted showing.
constexpr double OldConductivity = 0.036;

// The expected range message: the format's "%s" is replaced by the conductivity label.
QString rangeMessage()
{
    QString message = tx(txtMsgEnterSensibleValuesFmt);
    message.replace(QStringLiteral("%s"), tx(txtConductivityLambda));
    return message;
}

enum class Outcome
{
    Stored,
    Empty,
    OutOfRange,
    Unparsable
};

struct ConfirmRow
{
    const char* name;
    const char* text;
    Outcome outcome;
    // Expected stored value; ignored for the other outcomes.
    double stored; // for Stored
};

class ThermalConductivityConfirmTest : public ::testing::TestWithParam<ConfirmRow>
{
protected:
    CalcFixture fx;
};

// The user types the value and confirms once; the dialog either stores it and closes, or shows one
// message and stays open with the old value.
TEST_P(ThermalConductivityConfirmTest, ConfirmsEntry)
{
    const ConfirmRow& row = GetParam();
    ConductivityDialog& dialog = fx.session.thermalConductivity;
    ASSERT_DOUBLE_EQ(fx.session.values.UserConductivity, OldConductivity);
    bool openAfterConfirm = false;
    // The open state is read right after confirm because, once showModal returns, the dialog is
    // closed in every case.
    fx.ui.thermalConductivityScript = [&](ConductivityDialog& d) {
        d.conductivityText = QString::fromUtf8(row.text);
        d.confirm();
        openAfterConfirm = d.isOpen();
    };

    dialog.showModal();

    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(fx.ui.thermalConductivityDialogs, 1);
    if (row.outcome == Outcome::Stored) {
        EXPECT_FALSE(openAfterConfirm);
        EXPECT_DOUBLE_EQ(fx.session.values.UserConductivity, row.stored);
        EXPECT_TRUE(fx.ui.messages.isEmpty());
        return;
    }
    EXPECT_TRUE(openAfterConfirm);
    EXPECT_DOUBLE_EQ(fx.session.values.UserConductivity, OldConductivity);
    ASSERT_EQ(fx.ui.messages.size(), 1);
    const auto& message = fx.ui.messages[0];
    switch (row.outcome) {
    case Outcome::Empty:
        EXPECT_EQ(message.kind, Kind::Plain);
        EXPECT_EQ(message.text, tx(txtMsgEnterSensibleValues));
        break;
    case Outcome::OutOfRange:
        EXPECT_EQ(message.kind, Kind::Plain);
        EXPECT_EQ(message.text, rangeMessage());
        // Guards against the label not being substituted into the format.
        EXPECT_FALSE(message.text.contains(QStringLiteral("%s")));
        break;
    case Outcome::Unparsable:
        EXPECT_EQ(message.kind, Kind::Error);
        EXPECT_EQ(
            message.text,
            QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromUtf8(row.text)));
        break;
    case Outcome::Stored:
        break;
    }
}

// The upper limit 0.065 is accepted and 0.0651 refused, with either decimal separator. Zero and
// negative values are refused as out of range. Text with a unit attached is an unparsable error.
INSTANTIATE_TEST_SUITE_P(Entries, ThermalConductivityConfirmTest,
                         ::testing::Values(ConfirmRow{"Limit", "0.065", Outcome::Stored, 0.065},
                                           ConfirmRow{"Typical", "0.04", Outcome::Stored, 0.04},
                                           ConfirmRow{"DecimalComma", "0,045", Outcome::Stored, 0.045},
                                           ConfirmRow{"AboveLimit", "0.0651", Outcome::OutOfRange, 0},
                                           ConfirmRow{"AboveLimitComma", "0,0651", Outcome::OutOfRange, 0},
                                           ConfirmRow{"Zero", "0", Outcome::OutOfRange, 0},
                                           ConfirmRow{"Negative", "-0.03", Outcome::OutOfRange, 0},
                                           ConfirmRow{"Empty", "", Outcome::Empty, 0},
                                           ConfirmRow{"Unparsable", "0.03 W", Outcome::Unparsable, 0}),
                         [](const ::testing::TestParamInfo<ConfirmRow>& info) {
                             return std::string(info.param.name);
                         });

// The first confirm is refused with a message and the dialog stays open; the second confirm stores
// 0.05. Only the one message is shown.
TEST(ThermalConductivityTest, RefusedEntryCanBeCorrectedInSameShowing)
{
    CalcFixture fx;
    fx.ui.thermalConductivityScript = [](ConductivityDialog& d) {
        d.conductivityText = QStringLiteral("0.5");
        d.confirm();
        d.conductivityText = QStringLiteral("0.05");
        d.confirm();
    };
    fx.session.thermalConductivity.showModal();
    EXPECT_DOUBLE_EQ(fx.session.values.UserConductivity, 0.05);
    EXPECT_EQ(fx.ui.texts(), QStringList{rangeMessage()});
}

TEST(ThermalConductivityTest, CancelAndCloseBoxKeepValue)
{
    CalcFixture fx;
    // Both ways of leaving use the same fixture, so the value must still be the original after
    // each.
    for (const bool viaCancel : {true, false}) {
        fx.ui.thermalConductivityScript = [viaCancel](ConductivityDialog& d) {
            d.conductivityText = QStringLiteral("0.05");
            if (viaCancel)
                d.cancel();
            else
                d.closeWindow();
            EXPECT_FALSE(d.isOpen());
        };
        fx.session.thermalConductivity.showModal();
        EXPECT_DOUBLE_EQ(fx.session.values.UserConductivity, OldConductivity);
    }
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

// Each showing starts with an empty entry and the same explanation, even after a value was stored.
TEST(ThermalConductivityTest, ReopeningShowsEmptyEditAndExplanation)
{
    CalcFixture fx;
    QStringList seenEdits;
    QStringList seenMemos;
    fx.ui.thermalConductivityScript = [&](ConductivityDialog& d) {
        seenEdits.append(d.conductivityText);
        seenMemos.append(d.explanation);
        d.conductivityText = QStringLiteral("0.05");
        d.confirm();
    };
    fx.session.thermalConductivity.showModal();
    fx.session.thermalConductivity.showModal();
    EXPECT_EQ(seenEdits, (QStringList{QString(), QString()}));
    EXPECT_EQ(seenMemos, (QStringList{tx(txtInfoConductivity), tx(txtInfoConductivity)}));
}

} // namespace
} // namespace tervo
