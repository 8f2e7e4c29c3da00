/*
 * Provides a line edit that, when it lacks the focus and its text does not fit, paints the text
 * itself shortened with an ellipsis and offers the whole text as its tool tip. textRoom, overhang
 * and widthFor make up one measure of fit. showsWholeText, shownText and callers that size a field
 * with widthFor, such as Co2DialogView's fitField, all use that measure, so they agree on when the
 * text fits.
 */
#include "desktop/ElidingLineEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tervo {

namespace {

// The space QLineEdit keeps between its contents rectangle and the text on either side.
constexpr int HorizontalMargin = 2;

} // namespace

ElidingLineEdit::ElidingLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &ElidingLineEdit::updateToolTip);
}

int ElidingLineEdit::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    // This is the same room the text gets in paintEvent, where the contents rectangle is inset by
    // HorizontalMargin on each side.
    return contents.width() - 2 * HorizontalMargin;
}

int ElidingLineEdit::overhang() const
{
    const QFontMetrics metrics = fontMetrics();
    // One pixel plus any ink that glyphs push past their advance on either side; with minimum
    // bearings of -1 and -2 this gives 4.
    return 1 + std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
}

int ElidingLineEdit::widthFor(const QString& text) const
{
    // Adds the frame the widget spends outside its text room: a 110-wide field with 100 of room
    // and text advancing 90 with overhang 2 needs 90 + 2 + 10 = 102.
    return fontMetrics().horizontalAdvance(text) + overhang() + (width() - textRoom());
}

bool ElidingLineEdit::showsWholeText() const
{
    return fontMetrics().horizontalAdvance(text()) + overhang() <= textRoom();
}

QString ElidingLineEdit::shownText() const
{
    if (showsWholeText())
        return text();
    // A number or a single word keeps both ends (an exponent, a unit); a phrase reads from the left.
    const Qt::TextElideMode mode = text().contains(u' ') ? Qt::ElideRight : Qt::ElideMiddle;
    // Elided to the room less the overhang, so the shortened text passes the same test that
    // showsWholeText applies.
    return fontMetrics().elidedText(text(), mode, textRoom() - overhang());
}

void ElidingLineEdit::paintEvent(QPaintEvent* event)
{
    // With the focus the field behaves as any line edit: the cursor, the selection, scrolling.
    if (hasFocus() || showsWholeText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The panel is drawn through the style so the frame matches an ordinary line edit; only the
    // text is drawn by hand.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    painter.setClipRect(contents);
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::Text));
    // Mapped for the layout direction so a right-to-left field aligns its text as QLineEdit would.
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(contents.adjusted(HorizontalMargin, 0, -HorizontalMargin, 0),
                     horizontal | Qt::AlignVCenter, shownText());
}

void ElidingLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // Whether the text fits depends on width, font and style as well as on the text, so each of
    // these changes recomputes the tip.
    updateToolTip();
}

void ElidingLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void ElidingLineEdit::updateToolTip()
{
    const QString tip = showsWholeText() ? QString() : text();
    // An empty tip, when everything fits, removes the tool tip; the comparison skips setting an
    // unchanged one.
    if (toolTip() != tip)
        setToolTip(tip);
}

} // namespace tervo
