/*
 * Tests the number text functions. formatNumber writes a value in a "#0.00"-style pattern,
 * numberToText writes it with up to fifteen significant digits, and parseNumber reads text back.
 * All three follow the separators set through setSystemSeparators, which SeparatorScope switches
 * for one test and restores. Large random runs compare the general writer with snprintf and the
 * parser with strtod. Infinity, NaN and overflow raise FloatingPointError, unreadable text raises
 * ConversionError quoting the text, and TruncFileName is checked last.
 */
#include "util/NumberText.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace tervo;

namespace {

// Restores the separators the test main set, whatever a test changed.
class SeparatorScope
{
public:
    // The separators in force are saved before the new ones are applied, so the destructor can
    // restore them even when a failed assertion ends the test early.
    explicit SeparatorScope(NumberSeparators separators) : m_saved(systemSeparators())
    {
        setSystemSeparators(separators);
    }
    ~SeparatorScope() { setSystemSeparators(m_saved); }

private:
    NumberSeparators m_saved;
};

struct FormatRow
{
    const char* name;
    const char* pattern;
    double value;
    const char* expected; // with '.' as decimal point; the comma run swaps it
};

class FormatTest : public testing::TestWithParam<std::tuple<FormatRow, char16_t>>
{
};

TEST_P(FormatTest, FormatsWithTheSystemDecimalSeparator)
{
    const auto& [row, decimal] = GetParam();
    // Each row runs twice, once with a point as decimal and once with a comma; the grouping
    // character is always the other of the two.
    SeparatorScope scope({QChar(decimal), decimal == u',' ? QChar(u'.') : QChar(u',')});
    QString expected = QString::fromLatin1(row.expected);
    // Only the decimal point is swapped, since no row holds grouping: "1000.00" becomes "1000,00"
    // in the comma run.
    expected.replace(u'.', QChar(decimal));
    EXPECT_EQ(formatNumber(row.pattern, row.value), expected);
}

// 2.675 and 1.005 are stored slightly below their decimal text yet must round up, so rounding
// follows the value taken to fifteen digits, not its binary form. A negative value that rounds to
// zero loses its sign, a carry can add an integer digit (999.996 gives "1000.00"), and values too
// large for the pattern fall back to the general form.
const FormatRow formatRows[] = {
    {"HalfUpAfterFifteenDigits", "#0.00", 2.675, "2.68"},
    {"OnePointZeroZeroFive", "#0.00", 1.005, "1.01"},
    {"EighthRoundsUp", "#0.00", 0.125, "0.13"},
    {"HalfToInteger", "#########0", 12.5, "13"},
    {"NegativeHalfAwayFromZero", "#########0", -12.5, "-13"},
    {"PadsFraction", "#0.00", 0.5, "0.50"},
    {"NegativeTruncated", "#0.00", -1.234, "-1.23"},
    {"NegativeRoundingToZeroHasNoSign", "#0.00", -0.001, "0.00"},
    {"Zero", "#0.000", 0.0, "0.000"},
    {"CarryIntoNewDigit", "#0.00", 999.996, "1000.00"},
    {"ThreePlaces", "#0.000", 1.5, "1.500"},
    {"WholeNumberPattern", "#0", 185.4, "185"},
    {"SmallValueFourPlaces", "#########0.0000", 0.04, "0.0400"},
    {"TinyValueRoundsUp", "#0.00", 0.005, "0.01"},
    {"TinyValueRoundsDown", "#0.00", 0.0049, "0.00"},
    {"FarBelowThePlaces", "#0.00", 0.00004, "0.00"},
    {"LongIntegerPart", "#########0.000", 123456789.123, "123456789.123"},
    {"FourHashPattern", "###0.00", 3.649, "3.65"},
    {"OnePlace", "#0.0", 80.0, "80.0"},
    {"HugeValueFallsBackToGeneral", "#0.00", 1e20, "1E20"},
    {"LargestDoubleIsCutNotRounded", "#0.00", -1.7976931348623157e308, "-1.79769313486231E308"},
};

std::string formatRowName(const testing::TestParamInfo<FormatTest::ParamType>& info)
{
    // Appends the separator run, as in "Zero_Comma", because each instantiated test needs its own
    // name.
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == u',' ? "_Comma" : "_Point");
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatTest,
                         testing::Combine(testing::ValuesIn(formatRows), testing::Values(u'.', u',')),
                         formatRowName);

TEST(FormatTest, RefusesInfinityAndNaN)
{
    // Infinity and NaN have no digits to show, so both the pattern writer and the general writer
    // throw instead of returning text.
    EXPECT_THROW(formatNumber("#0.00", std::numeric_limits<double>::infinity()), FloatingPointError);
    EXPECT_THROW(formatNumber("#0.00", std::numeric_limits<double>::quiet_NaN()), FloatingPointError);
    EXPECT_THROW(numberToText(-std::numeric_limits<double>::infinity()), FloatingPointError);
}

struct GeneralRow
{
    const char* name;
    double value;
    const char* expected;
};

class GeneralFormatTest : public testing::TestWithParam<GeneralRow>
{
};

TEST_P(GeneralFormatTest, WritesUpToFifteenSignificantDigits)
{
    EXPECT_EQ(numberToText(GetParam().value), QString::fromLatin1(GetParam().expected));
}

// Outside a fixed range the writer switches to an "E" exponent with no plus sign and no leading
// zeros: 0.0001 stays fixed, 1.5e-7 becomes "1.5E-7" and 1e20 "1E20". A fifteen-digit integer
// stays fixed, a sixteenth digit is rounded away, and the largest double is cut instead.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFormatTest,
    testing::Values(GeneralRow{"Zero", 0.0, "0"}, GeneralRow{"Fraction", 1.5, "1.5"},
                    GeneralRow{"Negative", -2.5, "-2.5"}, GeneralRow{"Third", 1.0 / 3.0, "0.333333333333333"},
                    GeneralRow{"TenthStaysShort", 0.1, "0.1"}, GeneralRow{"SmallFixed", 0.0001, "0.0001"},
                    GeneralRow{"SmallScientific", 1.5e-7, "1.5E-7"},
                    GeneralRow{"LargeScientific", 1e20, "1E20"},
                    GeneralRow{"FifteenDigitsFixed", 123456789012345.0, "123456789012345"},
                    GeneralRow{"BeyondPrecision", 1234567890123456789.0, "1.23456789012346E18"},
                    GeneralRow{"LargestDoubleIsCutNotRounded", std::numeric_limits<double>::max(),
                               "1.79769313486231E308"}),
    [](const auto& info) { return std::string(info.param.name); });

// The C library's exact conversion with 15 significant digits, written as the general text writes
// it: the exponent without a plus sign and leading zeros ("1.5E-05" becomes "1.5E-5").
std::string libraryGeneralText(double value)
{
    char buffer[64];
    // 64 characters are enough for any "%.15G" result, which is at most a sign, fifteen digits, a
    // point and an exponent part.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // %G writes an upper-case E, so only that letter is searched.
    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        std::size_t digits = e + 1;
        const bool negative = text[digits] == '-';
        if (text[digits] == '+' || negative)
            ++digits;
        // Leading exponent zeros are skipped, but one character is always kept. For "1.5E-05",
        // digits starts at the '-', steps past it, skips the '0' and stops at '5', giving
        // "1.5E-5".
        while (digits + 1 < text.size() && text[digits] == '0')
            ++digits;
        text = text.substr(0, e + 1) + (negative ? "-" : "") + text.substr(digits);
    }
    return text;
}

// Numbers are taken to 15 digits by a fast path in most of the range and by the general conversion
// beyond it; both must round as the exact conversion does, halfway cases to the even digit included.
TEST(GeneralFormatTest, AgreesWithTheExactConversionOfTheCLibrary)
{
    // The hand-picked values sit on rounding boundaries of the fifteenth digit and at the ends of
    // the range, down to the smallest subnormal and the smallest normal double.
    std::vector<double> values = {
        123456789012345.5, // halfway: up to the even 6
        123456789012344.5, // halfway: stays on the even 4
        12345678901234.25, // below halfway
        12345678901234.75, // above halfway
        999999999999999.5, // halfway, carries into a sixteenth digit
        999999999999999.4, //
        0.99999999999999994,
        9.9999999999999995e-8,
        1e-7,
        1e15,
        1e-4,
        0.1,
        0.7,
        1.0 / 3.0,
        2.0 / 3.0,
        1e14,
        99999999999999.99,
        4503599627370495.5,
        0.30000000000000004,
        5e-324,
        2.2250738585072014e-308,
    };
    // A fixed seed gives the same 200000 random values on every run, so any failure can be
    // repeated.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> exponents(-30, 30);
    std::uniform_real_distribution<double> mantissas(1.0, 10.0);
    for (int i = 0; i < 200000; ++i)
        values.push_back(mantissas(random) * std::pow(10.0, exponents(random)));
    // Every bit pattern of the doubles near a few powers of ten, where the decimal exponent changes.
    for (const double power : {1e-7, 1e-4, 1.0, 10.0, 1e3, 1e14, 1e15}) {
        double below = power;
        double above = power;
        for (int i = 0; i < 50; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            values.push_back(below);
            values.push_back(above);
        }
    }
    int mismatches = 0;
    for (const double value : values) {
        // Each value is also tried negated, so the sign must not change which digits are chosen.
        for (const double signedValue : {value, -value}) {
            const std::string expected = libraryGeneralText(signedValue);
            const std::string actual = numberToText(signedValue).toStdString();
            // Every mismatch is counted but only the first ten are reported, printed as hex floats
            // so the exact bits can be reproduced.
            if (actual != expected && ++mismatches <= 10)
                ADD_FAILURE() << std::hexfloat << signedValue << ": " << actual << " instead of " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(GeneralFormatTest, UsesTheSystemDecimalSeparator)
{
    // The comma run groups with a point, yet the general writer must use only the comma, as the
    // decimal.
    SeparatorScope scope({u',', u'.'});
    EXPECT_EQ(numberToText(0.75), QStringLiteral("0,75"));
}

struct ParseRow
{
    const char* name;
    const char* text;
    double expected;
};

class ParseTest : public testing::TestWithParam<std::tuple<ParseRow, char16_t>>
{
};

TEST_P(ParseTest, AcceptsCommaAndFullStopWhateverTheSystemUses)
{
    const auto& [row, decimal] = GetParam();
    // The expected value is the same under both settings, because the parser decides from the text
    // itself which separator is decimal.
    SeparatorScope scope({QChar(decimal), decimal == u',' ? QChar(u'.') : QChar(u',')});
    EXPECT_DOUBLE_EQ(parseNumber(QString::fromUtf8(row.text)), row.expected);
}

// When both separators appear, the last one is decimal and the earlier ones group digits, so
// "1,234.5" and "1.234,5" both give 1234.5 and "1.000.000" gives 1000. Surrounding blanks, a plus
// sign and an exponent are accepted, and an underflow reads as zero without error.
const ParseRow parseRows[] = {
    {"GroupedWithPoints", "1.234,5", 1234.5},
    {"GroupedWithCommas", "1,234.5", 1234.5},
    {"DecimalComma", "3,5", 3.5},
    {"Integer", "12", 12.0},
    {"NegativeComma", "-0,25", -0.25},
    {"LastSeparatorIsDecimal", "1.000.000", 1000.0},
    {"Blanks", "  7 ", 7.0},
    {"PlusSign", "+2", 2.0},
    {"Exponent", "1e3", 1000.0},
    {"ExponentWithComma", "1,5E-2", 0.015},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5.0},
    {"Underflow", "1e-400", 0.0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseTest,
                         testing::Combine(testing::ValuesIn(parseRows), testing::Values(u'.', u',')),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == u',' ? "_Comma" : "_Point");
                         });

class ParseFailureTest : public testing::TestWithParam<const char*>
{
};

TEST_P(ParseFailureTest, RaisesTheConversionErrorWithTheText)
{
    // Every refused text must raise ConversionError whose message quotes that text, for example
    // "'abc' is not a valid floating point value".
    const QString text = QString::fromUtf8(GetParam());
    try {
        parseNumber(text);
        FAIL() << "parsed " << GetParam();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

// The refused texts include an empty one, a lone sign or point, a doubled sign, a dangling
// exponent, words for non-finite values, inner blanks, an inner minus, hexadecimal and characters
// outside ASCII.
INSTANTIATE_TEST_SUITE_P(Texts, ParseFailureTest,
                         testing::Values("", "abc", "-", ".", "--1", "1e", "nan", "inf", "1 2", "1-2", "0x10",
                                         "\u0663", "\uff11", "1.2.3e", "e5"));

// Most texts are short numbers, which take a fast path; it must read them exactly as the C library
// reads them, whichever separator they have.
TEST(ParseTest, ShortNumbersReadAsTheCLibraryReadsThem)
{
    std::mt19937_64 random(1213);
    for (int i = 0; i < 100000; ++i) {
        // Each text gets 1 to 15 random digits.
        const int digits = 1 + static_cast<int>(random() % 15);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        // point is drawn from 0 to size+1. Values up to size insert a point at that place,
        // including before the first or after the last digit, while size+1 leaves an integer.
        const auto point = static_cast<std::size_t>(random() % (text.size() + 2));
        if (point <= text.size())
            text.insert(point, ".");
        // About a third of the texts get a sign, half of them a plus.
        if (random() % 3 == 0)
            text.insert(0, random() % 2 == 0 ? "-" : "+");
        // The point form read by strtod is the reference for both the point and the comma
        // spelling.
        const double expected = std::strtod(text.c_str(), nullptr);
        for (const char separator : {'.', ','}) {
            std::string typed = text;
            std::replace(typed.begin(), typed.end(), '.', separator);
            const double actual = parseNumber(QString::fromStdString(typed));
            // The signs are compared as well because -0 == 0 holds for doubles; a text like "-0"
            // must keep its negative zero.
            if (actual != expected || std::signbit(actual) != std::signbit(expected)) {
                ADD_FAILURE() << typed << " read as " << actual << " instead of " << expected;
                // The test stops at the first mismatch so one fault does not produce up to 200000
                // failures.
                return;
            }
        }
    }
}

TEST(ParseTest, NumbersBeyondADoubleOverflow)
{
    // A value beyond a double throws instead of becoming infinity, and so does a
    // ten-thousand-digit integer. A fraction with ten thousand zeros before its 1 only underflows
    // and reads as 0.
    EXPECT_THROW(parseNumber(QStringLiteral("1e309")), FloatingPointError);
    EXPECT_THROW(parseNumber(QStringLiteral("-1e309")), FloatingPointError);
    EXPECT_THROW(parseNumber(QString(10000, u'9')), FloatingPointError);
    EXPECT_EQ(parseNumber(QStringLiteral("0.") + QString(10000, u'0') + u'1'), 0.0);
}

TEST(ParseTest, FormattedTextParsesBackWithEitherSeparator)
{
    for (const char16_t decimal : {u'.', u','}) {
        SeparatorScope scope({QChar(decimal), QChar(decimal == u',' ? u'.' : u',')});
        // The text is written with the active decimal separator and must read back as exactly 1.5.
        const QString text = formatNumber("#0.000", 1.5);
        EXPECT_EQ(text, decimal == u',' ? QStringLiteral("1,500") : QStringLiteral("1.500"));
        EXPECT_EQ(parseNumber(text), 1.5);
    }
}

// Rounding the largest doubles to 15 digits would give 1.79769313486232E308, beyond the range of a
// double: the program would show a number it then refuses to read.
TEST(ParseTest, TheLargestDoublesReadBackAfterFormatting)
{
    const double largest = std::numeric_limits<double>::max();
    // Both signs of the largest double and two values just below it are each written by the
    // general writer and by a four-place pattern.
    for (const double value : {largest, -largest, std::nextafter(largest, 0.0), 1.797693134862315e308}) {
        for (const QString& text : {numberToText(value), formatNumber("#########0.0000", value)}) {
            double back = 0.0;
            ASSERT_NO_THROW(back = parseNumber(text)) << text.toStdString();
            // The relative tolerance of 1e-14 allows for the sixteenth digit lost when the text is
            // cut.
            EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << text.toStdString();
        }
    }
}

struct TruncRow
{
    const char* name;
    const char* path;
    bool strip;
    const char* expected;
};

class TruncFileNameTest : public testing::TestWithParam<TruncRow>
{
};

TEST_P(TruncFileNameTest, KeepsTheLastComponent)
{
    // The result is the text after the last backslash or slash. With strip set, the part from the
    // last dot on is dropped as well, so "a.b.c" gives "a.b".
    EXPECT_EQ(TruncFileName(QString::fromLatin1(GetParam().path), GetParam().strip),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, TruncFileNameTest,
                         testing::Values(TruncRow{"WindowsStripped", "C:\\dir\\prog.exe", true, "prog"},
                                         TruncRow{"WindowsKept", "C:\\dir\\prog.exe", false, "prog.exe"},
                                         TruncRow{"LastDotOnly", "a.b.c", true, "a.b"},
                                         TruncRow{"UnixPath", "/usr/local/bin/tervo", true, "tervo"},
                                         TruncRow{"NoExtension", "dir/name", true, "name"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
