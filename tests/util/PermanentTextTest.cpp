/*
 * Tests permanentText, which returns a string that outlives its source and is shared. Equal texts
 * come back with one data pointer, copies of the result keep that pointer, and null and empty
 * inputs come back as null and empty.
 */
#include "util/PermanentText.h"

#include <gtest/gtest.h>

using namespace tervo;

TEST(PermanentTextTest, KeepsTheTextAfterTheOriginalIsGone)
{
    QString kept;
    {
        QString original = QStringLiteral("Пеностекло ");
        original.append(QStringLiteral("(плиты)")); // a text of its own, not a literal
        kept = permanentText(original);
        // Overwriting the source after the call shows the result holds its own characters.
        original.fill(u'x');
    }
    EXPECT_EQ(kept, QStringLiteral("Пеностекло (плиты)"));
    const QString copy = kept;
    EXPECT_EQ(copy.constData(), kept.constData());
}

TEST(PermanentTextTest, EqualTextsShareOneCopy)
{
    const QString first = permanentText(QString::number(12345) + QStringLiteral(" mm"));
    const QString second = permanentText(QString::number(12345) + QStringLiteral(" mm"));
    EXPECT_EQ(first.constData(), second.constData());
    EXPECT_NE(permanentText(QStringLiteral("other")).constData(), first.constData());
}

TEST(PermanentTextTest, EmptyTextsComeBackAsTheyAre)
{
    EXPECT_TRUE(permanentText(QString()).isNull());
    const QString empty = permanentText(QStringLiteral(""));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
}
