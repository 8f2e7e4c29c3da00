#pragma once

#include "desktop/ElidingLineEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <string>

namespace tervo::test {

// The width a line edit draws its text in: inside its frame, its text margins and the two pixels the
// edit keeps free on either side of the text.
inline int textRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    return contents.width() - 4;
}

// A field shows its whole text, or a shortened text with an ellipsis that fits and the whole text as
// its tooltip; the field itself keeps the whole text, so that it can be copied.
inline void expectWholeOrVisiblyShortened(const ElidingLineEdit& field, const QString& text)
{
    const std::string name = field.objectName().toStdString() + " \"" + text.toStdString() + "\"";
    EXPECT_EQ(field.text(), text) << name;
    const QFontMetrics metrics(field.font());
    const int room = textRoom(field);
    const QString shown = field.shownText();
    if (shown == text) {
        EXPECT_LT(metrics.horizontalAdvance(text), room) << name << " is cut";
        EXPECT_TRUE(field.toolTip().isEmpty()) << name;
        return;
    }
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << name << " shows \"" << shown.toStdString() << "\"";
    EXPECT_LT(metrics.horizontalAdvance(shown), room) << name;
    EXPECT_EQ(field.toolTip(), text) << name;
}

} // namespace tervo::test
