/*
 * Checks the numeric key filter and the line-break expander. The filter passes digits, the point,
 * the minus sign and backspace, turns a comma into a point and maps every other key to QChar(0).
 * The expander replaces each exact "<CR>" with a carriage return.
 */
#include "util/KeyFilter.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace tervo;

namespace {

TEST(NumericKeyFilterTest, PassesNumberKeysAndTurnsCommaIntoPoint)
{
    for (const char16_t key : std::u16string_view(u"0123456789.-"))
        EXPECT_EQ(numericKey(QChar(key)), QChar(key));
    EXPECT_EQ(numericKey(QChar(8)), QChar(8));
    EXPECT_EQ(numericKey(u','), QChar(u'.'));
}

TEST(NumericKeyFilterTest, DiscardsEverythingElse)
{
    for (const char16_t key : std::u16string_view(u"aZ +e\t\r/\u0663\u00b7"))
        EXPECT_EQ(numericKey(QChar(key)), QChar(0)) << int(key);
}

TEST(ExpandLineBreaksTest, ReplacesOnlyTheUpperCaseMarker)
{
    EXPECT_EQ(ExpandLineBreaks(QStringLiteral("a<CR>b<CR>")), QStringLiteral("a\rb\r"));
    // The marker must match case: "<cr>" is left as written.
    EXPECT_EQ(ExpandLineBreaks(QStringLiteral("a<cr>b")), QStringLiteral("a<cr>b"));
    EXPECT_EQ(ExpandLineBreaks(QStringLiteral("plain")), QStringLiteral("plain"));
}

} // namespace
