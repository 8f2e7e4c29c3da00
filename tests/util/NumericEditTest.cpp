/*
 * Tests NumericEdit, a numeric field. keyPress turns a comma or a point into the system decimal
 * separator, allows one such separator, takes digits, minus, backspace and tab, and refuses other
 * keys; typeKey applies the result to the text. value() reads the text and gives 0 for anything
 * unreadable, while setValue writes through the format pattern or, without one, in the general
 * form. exit() refills an empty field from errorDefault and sends errorMessage to a MessageSink.
 * Each test sets its own separators, and TearDown restores the point system.
 */
#include "util/NumericEdit.h"
#include "support/RecordingMessageSink.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace tervo {
namespace {

using test::RecordingMessageSink;

// Each pair gives the decimal separator first, then the grouping one.
constexpr NumberSeparators DotSystem{u'.', u','};
constexpr NumberSeparators CommaSystem{u',', u'.'};

// Restores the separators the test main sets, whatever a test switched to.
class NumericEditTest : public ::testing::Test
{
protected:
    // TearDown runs after every test, even a failing one, so a comma system set by one test does
    // not leak into the next.
    void TearDown() override { setSystemSeparators(DotSystem); }
};

// --- key filter ----------------------------------------------------------------------------------

struct KeyRow
{
    const char* name;
    NumberSeparators separators;
    const char* text; // the field's text before the key
    char16_t key;
    // A value of 0 stands for a refused key, because keyPress returns QChar(0) when it discards
    // one.
    char16_t taken; // 0 = discarded
};

class NumericEditKeyTest : public NumericEditTest, public ::testing::WithParamInterface<KeyRow>
{
};

TEST_P(NumericEditKeyTest, FiltersKey)
{
    const KeyRow& row = GetParam();
    setSystemSeparators(row.separators);
    NumericEdit edit;
    edit.setText(QString::fromUtf8(row.text));
    EXPECT_EQ(edit.keyPress(QChar(row.key)), QChar(row.taken));
}

// Only the system separator counts for the one-separator rule: "1,5" in the point system holds no
// point, so a further '.' is taken. Minus is taken anywhere and more than once, and value() later
// reads "1-2" as 0. Backspace (8) and tab (9) pass, but enter (13) does not.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumericEditKeyTest,
    ::testing::Values(KeyRow{"CommaBecomesDot", DotSystem, "1", u',', u'.'},
                      KeyRow{"DotStaysDot", DotSystem, "1", u'.', u'.'},
                      KeyRow{"DotBecomesComma", CommaSystem, "1", u'.', u','},
                      KeyRow{"CommaStaysComma", CommaSystem, "1", u',', u','},
                      KeyRow{"SecondSeparatorRefusedDotSystem", DotSystem, "1.5", u',', 0},
                      KeyRow{"SecondSeparatorRefusedCommaSystem", CommaSystem, "1,5", u'.', 0},
                      KeyRow{"ForeignSeparatorInTextDoesNotBlock", DotSystem, "1,5", u'.', u'.'},
                      KeyRow{"MinusAtStart", DotSystem, "", u'-', u'-'},
                      KeyRow{"MinusInMiddle", DotSystem, "12", u'-', u'-'},
                      KeyRow{"MinusTwice", DotSystem, "1--", u'-', u'-'},
                      KeyRow{"DigitZero", DotSystem, "", u'0', u'0'},
                      KeyRow{"DigitNine", DotSystem, "", u'9', u'9'},
                      KeyRow{"Backspace", DotSystem, "1", 8, 8}, KeyRow{"Tab", DotSystem, "1", 9, 9},
                      KeyRow{"Letter", DotSystem, "1", u'a', 0}, KeyRow{"Exponent", DotSystem, "1", u'e', 0},
                      KeyRow{"Plus", DotSystem, "1", u'+', 0}, KeyRow{"Space", DotSystem, "1", u' ', 0},
                      KeyRow{"Enter", DotSystem, "1", 13, 0}),
    [](const ::testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

TEST_F(NumericEditTest, TypingBuildsTextThroughFilter)
{
    setSystemSeparators(CommaSystem);
    NumericEdit edit;
    edit.setText(QString());
    // The zero at the end of the u"" literal is skipped. The 'x' is dropped, '.' becomes ',' in
    // the comma system, the second ',' is refused and tab adds nothing, which leaves "-12,53".
    for (const char16_t key : u"-1x2.5,3\t")
        if (key != 0)
            edit.typeKey(QChar(key));
    EXPECT_EQ(edit.text(), QStringLiteral("-12,53"));
    // Two backspaces remove "3" and "5"; the trailing separator left behind still reads as -12.
    edit.typeKey(QChar(8));
    edit.typeKey(QChar(8));
    EXPECT_EQ(edit.text(), QStringLiteral("-12,"));
    EXPECT_DOUBLE_EQ(edit.value(), -12.0);
}

// --- reading the value ---------------------------------------------------------------------------

struct ReadRow
{
    const char* name;
    NumberSeparators separators;
    const char* text;
    double value;
};

class NumericEditReadTest : public NumericEditTest, public ::testing::WithParamInterface<ReadRow>
{
};

TEST_P(NumericEditReadTest, ReadsTextAsNumber)
{
    const ReadRow& row = GetParam();
    setSystemSeparators(row.separators);
    NumericEdit edit;
    edit.setText(QString::fromUtf8(row.text));
    EXPECT_DOUBLE_EQ(edit.value(), row.value);
}

// Text is read whichever separator it holds. An empty field, a lone sign or separator, a misplaced
// minus and an overflow all read as 0 instead of failing.
INSTANTIATE_TEST_SUITE_P(Texts, NumericEditReadTest,
                         ::testing::Values(ReadRow{"CommaInDotSystem", DotSystem, "12,5", 12.5},
                                           ReadRow{"CommaInCommaSystem", CommaSystem, "12,5", 12.5},
                                           ReadRow{"DotInCommaSystem", CommaSystem, "12.5", 12.5},
                                           ReadRow{"Negative", DotSystem, "-3", -3.0},
                                           ReadRow{"Empty", DotSystem, "", 0.0},
                                           ReadRow{"MinusInside", DotSystem, "1-2", 0.0},
                                           ReadRow{"MinusOnly", DotSystem, "-", 0.0},
                                           ReadRow{"SeparatorOnly", DotSystem, ".", 0.0},
                                           ReadRow{"Overflow", DotSystem, "1e400", 0.0}),
                         [](const ::testing::TestParamInfo<ReadRow>& info) {
                             return std::string(info.param.name);
                         });

// --- writing the value ---------------------------------------------------------------------------

TEST_F(NumericEditTest, StartsShowingZero)
{
    // A new field shows "0" before any text or value is set.
    EXPECT_EQ(NumericEdit().text(), QStringLiteral("0"));
}

struct WriteRow
{
    const char* name;
    NumberSeparators separators;
    const char* format;
    double value;
    const char* text;
};

class NumericEditWriteTest : public NumericEditTest, public ::testing::WithParamInterface<WriteRow>
{
};

TEST_P(NumericEditWriteTest, ShowsValueInPattern)
{
    const WriteRow& row = GetParam();
    setSystemSeparators(row.separators);
    NumericEdit edit;
    // format is a plain public member; an empty pattern makes setValue write the general form.
    edit.format = row.format;
    edit.setValue(row.value);
    EXPECT_EQ(edit.text(), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumericEditWriteTest,
    ::testing::Values(WriteRow{"WholeNumberPatternRounds", DotSystem, "#0", 185.4, "185"},
                      WriteRow{"OnePlacePattern", DotSystem, "#0.0", 80, "80.0"},
                      WriteRow{"OnePlacePatternComma", CommaSystem, "#0.0", 80, "80,0"},
                      WriteRow{"TwoPlacePattern", DotSystem, "#0.00", 0.9, "0.90"},
                      WriteRow{"GeneralWithoutPattern", DotSystem, "", 0.25, "0.25"},
                      WriteRow{"GeneralWithoutPatternComma", CommaSystem, "", 0.25, "0,25"}),
    [](const ::testing::TestParamInfo<WriteRow>& info) { return std::string(info.param.name); });

TEST_F(NumericEditTest, ValueThatCannotBeShownLeavesText)
{
    NumericEdit edit;
    edit.format = "#0.0";
    edit.setText(QStringLiteral("12.5"));
    // NaN and both infinities leave the text unchanged, with a pattern or without one, and no
    // exception escapes setValue.
    edit.setValue(std::numeric_limits<double>::quiet_NaN());
    edit.setValue(std::numeric_limits<double>::infinity());
    edit.format.clear();
    edit.setValue(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));
}

// --- leaving the field ---------------------------------------------------------------------------

struct ExitRow
{
    const char* name;
    NumberSeparators separators;
    const char* text;
    bool ownerHandles;
    const char* textAfter;
};

class NumericEditExitTest : public NumericEditTest, public ::testing::WithParamInterface<ExitRow>
{
};

TEST_P(NumericEditExitTest, RefillsEmptyField)
{
    const ExitRow& row = GetParam();
    setSystemSeparators(row.separators);
    RecordingMessageSink ui;
    NumericEdit edit;
    edit.format = "#0.0";
    edit.errorMessage = QStringLiteral("This field may not be empty!");
    // errorDefault is written through format, so the refilled text is "80.0" or "80,0" depending
    // on the system separator.
    edit.errorDefault = 80;
    edit.setText(QString::fromUtf8(row.text));

    // exit returns true when the text is left for the owner. It returns false after the field has
    // refilled itself and sent one error message.
    EXPECT_EQ(edit.exit(ui), row.ownerHandles);

    EXPECT_EQ(edit.text(), QString::fromUtf8(row.textAfter));
    if (row.ownerHandles) {
        EXPECT_TRUE(ui.messages.isEmpty());
    } else {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].kind, MessageSink::MessageKind::Error);
        EXPECT_EQ(ui.messages[0].text, edit.errorMessage);
    }
}

// Only empty text is refilled: "-" reads as 0 but is kept and passed to the owner without a
// message.
INSTANTIATE_TEST_SUITE_P(Fields, NumericEditExitTest,
                         ::testing::Values(ExitRow{"EmptyDotSystem", DotSystem, "", false, "80.0"},
                                           ExitRow{"EmptyCommaSystem", CommaSystem, "", false, "80,0"},
                                           ExitRow{"UnreadableIsNotEmpty", DotSystem, "-", true, "-"},
                                           ExitRow{"Number", DotSystem, "12", true, "12"}),
                         [](const ::testing::TestParamInfo<ExitRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tervo
