/*
 * Tests PocketCalculator, a desk-calculator model. typeKey handles digits, either separator,
 * operators, '%', '=' and 'c', alongside changeSign, backspace, digit and decimalPoint. Operations
 * run in the order typed, without precedence, and the display shows the running result or the
 * entry. Entry stops at fifteen digits, and division by zero or overflow shows "Error", which a
 * digit or clear leaves.
 */
#include "util/PocketCalculator.h"

#include <gtest/gtest.h>

using namespace tervo;

namespace {

struct KeysRow
{
    const char* name;
    const char16_t* keys; // typed one by one; '~' is the sign key, '<' backspace
    const char* display;
};

class PocketCalculatorKeysTest : public testing::TestWithParam<KeysRow>
{
};

TEST_P(PocketCalculatorKeysTest, ShowsWhatADeskCalculatorShows)
{
    PocketCalculator calculator;
    // The key string is walked up to its terminating zero; every key other than '~' and '<' must
    // be accepted by typeKey.
    for (const char16_t* key = GetParam().keys; *key; ++key) {
        if (*key == u'~')
            calculator.changeSign();
        else if (*key == u'<')
            calculator.backspace();
        else
            EXPECT_TRUE(calculator.typeKey(QChar(*key))) << int(*key);
    }
    EXPECT_EQ(calculator.display(), QString::fromUtf8(GetParam().display));
}

// "2+3===" repeats the last addition, giving 5, 8, then 11. For + and −, '%' takes a percent of
// the first operand, so "200+10%" shows 20 and '=' gives 220; for multiplication it is a plain
// factor, so 50*10% gives 5. An operator typed after another replaces it, so "8+-*2" multiplies.
// Results show at most twelve decimals, which hides the noise in 0.1+0.2.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PocketCalculatorKeysTest,
    testing::Values(
        KeysRow{"Start", u"", "0"}, KeysRow{"Division", u"12/4=", "3"},
        KeysRow{"DivisionSigns", u"12\u00f74=", "3"}, KeysRow{"ImmediateExecution", u"2+3*4=", "20"},
        KeysRow{"IntermediateResultShown", u"2+3*", "5"}, KeysRow{"OperatorCorrected", u"8+-*2=", "16"},
        KeysRow{"RepeatedEquals", u"2+3===", "11"}, KeysRow{"NewNumberAfterEquals", u"2+3=7", "7"},
        KeysRow{"ContinueWithResult", u"2+3=*2=", "10"}, KeysRow{"DecimalComma", u"1,5+1.25=", "2.75"},
        KeysRow{"OnePointOnly", u"1.2.3", "1.23"}, KeysRow{"LeadingPoint", u".5*4=", "2"},
        KeysRow{"LeadingZerosDropped", u"0007", "7"}, KeysRow{"DecimalNoiseHidden", u"0.1+0.2=", "0.3"},
        KeysRow{"Thirds", u"1/3=", "0.333333333333"},
        KeysRow{"PercentOfFirstOperandForAdd", u"200+10%=", "220"},
        KeysRow{"PercentShownBeforeEquals", u"200-10%", "20"},
        KeysRow{"PercentAsFactorForMultiply", u"50*10%=", "5"}, KeysRow{"PercentAlone", u"25%", "0.25"},
        KeysRow{"PercentThenOperation", u"200+10%+5=", "225"}, KeysRow{"SignWhileTyping", u"5~", "-5"},
        KeysRow{"SignTwice", u"5~~", "5"}, KeysRow{"SignBeforeDigits", u"~7", "-7"},
        KeysRow{"SignOfZeroThenEquals", u"~=", "0"}, KeysRow{"SignOfResult", u"2+3=~", "-5"},
        KeysRow{"SignedOperand", u"10-4~=", "14"}, KeysRow{"NoNegativeZero", u"2-2=", "0"},
        KeysRow{"Backspace", u"123<", "12"}, KeysRow{"BackspaceToZero", u"5<<", "0"},
        KeysRow{"BackspaceKeepsResult", u"2+3=<", "5"}, KeysRow{"Clear", u"12+3c", "0"},
        KeysRow{"ClearForgetsPending", u"12+3c4=", "4"}, KeysRow{"DivisionByZero", u"12/0=", "Error"},
        KeysRow{"DivisionByZeroInChain", u"12/0+", "Error"},
        KeysRow{"ErrorIgnoresOperations", u"1/0=+%~=", "Error"},
        KeysRow{"DigitAfterErrorStartsAgain", u"1/0=7+1=", "8"}, KeysRow{"ClearAfterError", u"1/0=c", "0"},
        KeysRow{"Overflow", u"999999999999999*999999999999999=====================", "Error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PocketCalculatorTest, EntryStopsAtFifteenDigits)
{
    PocketCalculator calculator;
    // Twenty nines are typed but only fifteen are kept; the point is still taken afterwards, but
    // the next digit is not.
    for (int i = 0; i < 20; ++i)
        calculator.digit(9);
    EXPECT_EQ(calculator.display(), QStringLiteral("999999999999999"));
    calculator.decimalPoint();
    calculator.digit(1);
    EXPECT_EQ(calculator.display(), QStringLiteral("999999999999999."));
}

TEST(PocketCalculatorTest, OtherKeysMeanNothing)
{
    PocketCalculator calculator;
    calculator.typeKey(u'4');
    for (const char16_t key : std::u16string_view(u"a ?\t\u0663"))
        EXPECT_FALSE(calculator.typeKey(QChar(key))) << int(key);
    EXPECT_EQ(calculator.display(), QStringLiteral("4"));
    // digit(10) is ignored instead of being read as a digit.
    calculator.digit(10);
    EXPECT_EQ(calculator.display(), QStringLiteral("4"));
}

TEST(PocketCalculatorTest, TellsThePendingOperationAndTheError)
{
    PocketCalculator calculator;
    calculator.typeKey(u'6');
    calculator.typeKey(u'*');
    EXPECT_EQ(calculator.pendingOperation(), PocketCalculator::Operation::Multiply);
    calculator.typeKey(u'0');
    calculator.typeKey(u'=');
    // Once '=' has run, no operation is pending, and the same holds after a division by zero has
    // set the error.
    EXPECT_EQ(calculator.pendingOperation(), PocketCalculator::Operation::None);
    EXPECT_FALSE(calculator.hasError());
    calculator.typeKey(u'/');
    calculator.typeKey(u'0');
    calculator.typeKey(u'=');
    EXPECT_TRUE(calculator.hasError());
    EXPECT_EQ(calculator.pendingOperation(), PocketCalculator::Operation::None);
}

} // namespace
