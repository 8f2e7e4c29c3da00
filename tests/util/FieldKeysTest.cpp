#include "util/FieldKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace tervo;

namespace {

// What a field holds after a text is typed into it: the cases the command line meets in CSV cells.
struct TypedCase
{
    const char* name;
    FieldKeys keys;
    const char16_t* typed;
    std::optional<const char16_t*> held; // nothing: the text cannot be entered
};

class TypedTextTest : public testing::TestWithParam<TypedCase>
{
};

TEST_P(TypedTextTest, HoldsWhatTheKeysLeave)
{
    const TypedCase& c = GetParam();
    const std::optional<QString> held = typedText(c.keys, QString::fromUtf16(c.typed));
    if (!c.held) {
        EXPECT_FALSE(held) << held.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(*held, QString::fromUtf16(*c.held));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTextTest,
    testing::Values(TypedCase{"PlainNumber", FieldKeys::Number, u"-12.5", u"-12.5"},
                    // The comma is the decimal key of the numeric fields, whatever the locale.
                    TypedCase{"CommaBecomesPoint", FieldKeys::Number, u"12,5", u"12.5"},
                    // The filter checks keys, not numbers: the parser refuses these at calculate.
                    TypedCase{"SeveralPointsPass", FieldKeys::Number, u"1..2-", u"1..2-"},
                    TypedCase{"ExponentRefused", FieldKeys::Number, u"1e3", std::nullopt},
                    TypedCase{"PlusRefused", FieldKeys::Number, u"+5", std::nullopt},
                    TypedCase{"BlankRefused", FieldKeys::Number, u"1 000", std::nullopt},
                    // A backspace takes back the key before it; on an empty field it does nothing.
                    TypedCase{"BackspaceTakesBack", FieldKeys::Number, u"12\b3", u"13"},
                    TypedCase{"BackspaceOnEmpty", FieldKeys::Number, u"\b\b7", u"7"},
                    TypedCase{"ListTakesSeparatorsAndBlanks", FieldKeys::NumberList, u"30; 40;50,5",
                              u"30; 40;50.5"},
                    TypedCase{"ListRefusesLetters", FieldKeys::NumberList, u"30;x", std::nullopt},
                    TypedCase{"AnyTakesEverything", FieldKeys::Any, u"1e3 +x,", u"1e3 +x,"},
                    TypedCase{"NoneRefusesEveryKey", FieldKeys::None, u"1", std::nullopt},
                    TypedCase{"EmptyTextLeavesEmpty", FieldKeys::None, u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldKeyTest, ListAndNumberFieldsDifferOnlyInSeparators)
{
    for (const char16_t key : std::u16string_view(u"0123456789.-,\bae+ ;/")) {
        const QChar number = fieldKey(FieldKeys::Number, QChar(key));
        const QChar list = fieldKey(FieldKeys::NumberList, QChar(key));
        if (key == u';' || key == u' ')
            EXPECT_EQ(list, QChar(key));
        else
            EXPECT_EQ(list, number) << int(key);
    }
}

} // namespace
