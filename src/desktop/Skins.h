#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

namespace tervo {

// The four looks of the program, by their position in SkinNames() (app/Main.h). Each is a palette and
// a style sheet over the Fusion style, applied to the whole application so that every window, dialog
// and message box follows it.
//
// The style sheets deliberately leave fonts and the fill of edit fields alone: the configured font is
// the application's (applyConfiguredFont), and the calculation window marks results white or grey
// through the palette's Base role.
//
// In every palette, text on the highlight reads as well as text on the window (a contrast ratio of at
// least 4.5): the current item of an open list is drawn in these two colours.
//
// Widgets may opt into the skin's accents with the dynamic property "tervoRole":
//   "header"  a banner panel and the labels on it
//   "product" the large product name
QPalette skinPalette(int index);
QString skinStyleSheet(int index);

// Makes skin index the look of every window; an index outside the list gets the first skin.
void applySkin(int index);
// The skin applied last, -1 before the first.
int appliedSkin();

// The point size of the program's controls; windows that want other sizes or weights set only those,
// and keep the family.
inline constexpr int ControlFontSize = 9;

// Makes the configured font family, in ControlFontSize, the font of the whole application, so that
// every window, dialog, menu and message box draws in it. Windows created earlier follow it. An empty
// family keeps the platform's.
void applyConfiguredFont(const QString& family);

// A font of pointSize and weight only: set on a widget, it keeps the family of the application's font.
inline QFont sizedFont(int pointSize, bool bold = false)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace tervo
