#pragma once

#include <QPalette>
#include <QString>

namespace tervo {

// The four looks of the program, by their position in SkinNames() (app/Main.h). Each is a palette and
// a style sheet over the Fusion style, applied to the whole application so that every window, dialog
// and message box follows it.
//
// The style sheets deliberately leave fonts and the fill of edit fields alone: windows set their
// configured font themselves, and the calculation window marks results white or grey through the
// palette's Base role.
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

} // namespace tervo
