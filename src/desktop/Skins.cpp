/*
 * Defines four application skins, each a Fusion style with a palette built from a table of colour
 * names plus a Qt style sheet, both picked by the same skin index. Any index outside 0 to
 * SkinCount - 1 falls back to 0, the golden skin. applySkin installs Fusion only on its first
 * call, then sets the palette and the style sheet, and records the normalised index in the
 * file-wide s_applied, which stays -1 until then and is what appliedSkin reports. For the metal
 * skin the palette's window colour is replaced by a texture that is generated once, from a fixed
 * seed, and reused. applyConfiguredFont sets the application font separately from the skins.
 */
#include "desktop/Skins.h"

#include "model/MainLogic.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStyleFactory>

#include <algorithm>
#include <cstdint>

namespace tervo {

namespace {

// The buttons' side padding is narrow in every skin: captions are centred, and the windows give their
// buttons fixed widths that the longest captions must fit into.

int s_applied = -1;

// One colour name per palette role, in the order each skin's initializer lists them. disabledText
// is used for the disabled text roles and for placeholder text.
struct Colours
{
    const char* window;
    const char* windowText;
    const char* base;
    const char* alternateBase;
    const char* button;
    const char* buttonText;
    const char* light;
    const char* midlight;
    const char* mid;
    const char* dark;
    const char* shadow;
    const char* highlight;
    const char* highlightedText;
    const char* toolTipBase;
    const char* toolTipText;
    const char* link;
    const char* disabledText;
};

// Parses a name such as "#FCF5E3"; a name QColor cannot parse yields an invalid colour.
QColor colour(const char* name)
{
    return QColor(QLatin1String(name));
}

// Roles with no field of their own reuse others: Text takes windowText, LinkVisited takes link,
// PlaceholderText takes disabledText, and BrightText is always white.
QPalette paletteOf(const Colours& c)
{
    QPalette p;
    p.setColor(QPalette::Window, colour(c.window));
    p.setColor(QPalette::WindowText, colour(c.windowText));
    p.setColor(QPalette::Base, colour(c.base));
    p.setColor(QPalette::AlternateBase, colour(c.alternateBase));
    p.setColor(QPalette::Text, colour(c.windowText));
    p.setColor(QPalette::Button, colour(c.button));
    p.setColor(QPalette::ButtonText, colour(c.buttonText));
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, colour(c.light));
    p.setColor(QPalette::Midlight, colour(c.midlight));
    p.setColor(QPalette::Mid, colour(c.mid));
    p.setColor(QPalette::Dark, colour(c.dark));
    p.setColor(QPalette::Shadow, colour(c.shadow));
    p.setColor(QPalette::Highlight, colour(c.highlight));
    p.setColor(QPalette::HighlightedText, colour(c.highlightedText));
    p.setColor(QPalette::ToolTipBase, colour(c.toolTipBase));
    p.setColor(QPalette::ToolTipText, colour(c.toolTipText));
    p.setColor(QPalette::Link, colour(c.link));
    p.setColor(QPalette::LinkVisited, colour(c.link));
    p.setColor(QPalette::PlaceholderText, colour(c.disabledText));
    // The plain setColor calls above set every colour group; only these three roles then get a
    // separate colour in the Disabled group.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, colour(c.disabledText));
    return p;
}

// Horizontal streaks of slightly varying grey, the way a brushed metal sheet catches the light. The
// noise is seeded, so every run draws the same sheet; the texture tiles without a visible seam
// because each streak spans the full width.
QImage brushedMetal()
{
    constexpr int width = 512;
    constexpr int height = 256;
    QImage image(width, height, QImage::Format_RGB32);
    // Fixed nonzero seed for a xorshift generator, which never reaches zero from a nonzero state,
    // so the texture comes out the same on every run.
    std::uint32_t state = 0x2545F491u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int y = 0; y < height; ++y) {
        // Whole-row offset from -4 to 4, since next() % 9 is 0 to 8.
        const int rowShade = static_cast<int>(next() % 9) - 4;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Restarts at 0 on each row, so no streak carries over into the next row.
        int streak = 0;
        for (int x = 0; x < width; ++x) {
            // About one pixel in 23 starts a new streak offset from -3 to 3, which holds until the
            // next change in that row.
            if (next() % 23 == 0)
                streak = static_cast<int>(next() % 7) - 3;
            // Per-pixel grain from -1 to 1.
            const int grain = static_cast<int>(next() % 3) - 1;
            // The extremes are 212 - 4 - 3 - 1 = 204 and 212 + 4 + 3 + 1 = 220, so the clamp never
            // bites with these constants; it matters only if they are widened.
            const int v = std::clamp(212 + rowShade + streak + grain, 0, 255);
            // Green one step and blue up to three steps above red give the grey a faint cool tint;
            // at the top value v = 220 that is (220, 221, 223).
            line[x] = qRgb(v, v + 1, std::min(v + 3, 255));
        }
    }
    return image;
}

// The highlights are those of each skin's menus: light gold under dark bronze text, steel blue under
// white, amber under charcoal, pale blue under black.
const Colours golden = {
    "#FCF5E3", "#3B2B0E", "#FFFFFF", "#FBF1D6", "#EFE6CF", "#3B2B0E", "#FFFBEF", "#F6E6BC", "#C9A659",
    "#8C6A22", "#4D3A12", "#EFC65C", "#2A1C05", "#FFF6D6", "#3B2B0E", "#8A5A12", "#A89878",
};
// Its window colour is overridden by the brushed metal texture in skinPalette, but it still
// supplies the other roles.
const Colours macMetal = {
    "#D4D5D7", "#1D1F22", "#FFFFFF", "#EFEFF0", "#DCDDDF", "#1D1F22", "#FFFFFF", "#E9EAEB", "#9B9EA3",
    "#6E7176", "#3A3C40", "#3F679D", "#FFFFFF", "#F6F6F2", "#1D1F22", "#3F679D", "#8C8F94",
};
const Colours nextAlpha = {
    "#ECEEF1", "#1E2228", "#FFFFFF", "#F4F5F7", "#DADDE2", "#1E2228", "#FFFFFF", "#E6E8EC", "#B9BEC6",
    "#5A6069", "#2A2E35", "#F08A24", "#1E2228", "#262A31", "#E6E8EB", "#C96A10", "#9AA0A8",
};
const Colours officeBlue = {
    "#D7E4F4", "#15428B", "#FFFFFF", "#EEF4FC", "#D9E5F4", "#15428B", "#FFFFFF", "#E8F0FA", "#99BBE8",
    "#5F85B8", "#2C4F7F", "#A9C9F2", "#000000", "#FFFFFF", "#15428B", "#1C5AA8", "#8DA2BF",
};

// Classic gold: bevelled, gently rounded buttons with a glint along the middle, cream panels with a
// gold rim, and a dark bronze banner.
const char* const goldenSheet = R"css(
QPushButton {
    color: #3B2B0E;
    border: 1px solid #A27A28;
    border-radius: 4px;
    padding: 3px 6px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4CF, stop:0.48 #F7DE92,
                                stop:0.52 #EFCB65, stop:1 #E6BC4E);
}
QPushButton:hover {
    border-color: #7E5A12;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFAE8, stop:0.48 #FBE8AE,
                                stop:0.52 #F5D57E, stop:1 #EDC65C);
}
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D4A23A, stop:1 #EFCB6A);
}
QPushButton:focus { border-color: #6B4A0C; }
QPushButton:disabled { color: #A89878; border-color: #D8C8A0; background: #F3EBD6; }
QGroupBox {
    border: 1px solid #CDA85A;
    border-radius: 6px;
    margin-top: 9px;
    background-color: rgba(255, 252, 242, 210);
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: #7A5310;
}
QMenuBar {
    color: #3B2B0E;
    border-bottom: 1px solid #C9A04A;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FBEDC4, stop:1 #EFD48A);
}
QMenuBar::item { background: transparent; padding: 3px 4px; }
QMenuBar::item:selected { color: #FFFFFF; background: #B8862B; border-radius: 3px; }
QMenu { color: #3B2B0E; background: #FFFAEB; border: 1px solid #B98C2E; padding: 3px; }
QMenu::item { padding: 4px 22px 4px 24px; }
QMenu::item:selected { color: #2A1C05; background: #EFC65C; }
QMenu::separator { height: 1px; margin: 3px 6px; background: #E2C98A; }
.QFrame[tervoRole="header"] {
    border: none;
    border-bottom: 2px solid #E6BC4E;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8E5F14, stop:1 #5C3B07);
}
QLabel[tervoRole="header"] { color: #FFF1C9; background: transparent; }
QLabel[tervoRole="product"] { color: #8A5A12; }
QToolTip { color: #3B2B0E; background: #FFF6D6; border: 1px solid #B98C2E; }
)css";

// Brushed metal: the window is the metal sheet (a palette texture), buttons are rounded pills with a
// glass highlight, the default button is tinted blue, the banner is dark anodised steel.
const char* const macMetalSheet = R"css(
QPushButton {
    color: #1D1F22;
    border: 1px solid #7A7D82;
    border-bottom-color: #5E6166;
    border-radius: 8px;
    padding: 3px 6px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:0.49 #EDEDEE,
                                stop:0.5 #DCDCDE, stop:1 #F3F3F4);
}
QPushButton:hover { border-color: #55595F; }
QPushButton:default {
    border-color: #4F6D92;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E4F0FC, stop:0.49 #B8D2F1,
                                stop:0.5 #9DBEEA, stop:1 #CFE3F8);
}
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B3B7BD, stop:1 #DADDE1);
}
QPushButton:disabled { color: #8C8F94; border-color: #A9ACB0; background: #E3E4E6; }
QGroupBox {
    border: 1px solid #8F9297;
    border-top-color: #76797E;
    border-radius: 5px;
    margin-top: 9px;
    background-color: rgba(255, 255, 255, 60);
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 9px;
    padding: 0 3px;
    color: #2B2E33;
}
QMenuBar {
    color: #1D1F22;
    border-bottom: 1px solid #85888D;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F5F5F6, stop:1 #C6C8CB);
}
QMenuBar::item { background: transparent; padding: 3px 4px; }
QMenuBar::item:selected {
    color: #FFFFFF;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7397C6, stop:1 #3F679D);
}
QMenu { color: #1D1F22; background: #F7F7F8; border: 1px solid #8A8D92; padding: 3px 0; }
QMenu::item { padding: 4px 22px 4px 24px; }
QMenu::item:selected {
    color: #FFFFFF;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7397C6, stop:1 #3F679D);
}
QMenu::separator { height: 1px; margin: 3px 0; background: #C4C6C9; }
.QFrame[tervoRole="header"] {
    border: none;
    border-bottom: 1px solid #2A2E33;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #737980, stop:0.5 #52585F,
                                stop:0.51 #474D54, stop:1 #3A3F45);
}
QLabel[tervoRole="header"] { color: #F5F6F7; background: transparent; }
QLabel[tervoRole="product"] { color: #3C4046; }
QToolTip { color: #1D1F22; background: #F6F6F2; border: 1px solid #8A8D92; }
)css";

// Flat and dark-accented: charcoal buttons with an amber edge, white cards under a charcoal rule,
// a charcoal menu bar and banner with an amber underline.
const char* const nextAlphaSheet = R"css(
QPushButton {
    color: #F3F5F8;
    background: #2F343C;
    border: none;
    border-left: 4px solid #F08A24;
    border-radius: 0px;
    padding: 4px 6px;
}
QPushButton:hover { background: #3C424B; }
QPushButton:focus { border-left-color: #FFB25E; }
QPushButton:pressed { color: #1E2228; background: #F08A24; }
QPushButton:disabled { color: #8A9099; background: #CDD1D6; border-left-color: #DDBF9F; }
QGroupBox {
    background-color: #FFFFFF;
    border: 1px solid #D5D9DF;
    border-top: 3px solid #2F343C;
    margin-top: 14px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 0px;
    padding: 0 2px;
    color: #2F343C;
}
QMenuBar { color: #E6E8EB; background: #1E2228; }
QMenuBar::item { background: transparent; padding: 3px 4px; }
QMenuBar::item:selected { color: #1E2228; background: #F08A24; }
QMenu { color: #E6E8EB; background: #262A31; border: 1px solid #3A3F47; padding: 2px 0; }
QMenu::item { padding: 5px 22px 5px 24px; }
QMenu::item:selected { color: #1E2228; background: #F08A24; }
QMenu::item:disabled { color: #6C727B; }
QMenu::separator { height: 1px; margin: 3px 0; background: #3A3F47; }
.QFrame[tervoRole="header"] { border: none; border-bottom: 3px solid #F08A24; background: #1E2228; }
QLabel[tervoRole="header"] { color: #FFFFFF; background: transparent; }
QLabel[tervoRole="product"] { color: #1E2228; }
QToolTip { color: #E6E8EB; background: #262A31; border: 1px solid #F08A24; }
)css";

// Light blue office ribbon: glossy two-tone buttons that glow orange under the mouse, pale blue
// panels whose titles sit on small tabs, and a sky-blue banner.
const char* const officeBlueSheet = R"css(
QPushButton {
    color: #15428B;
    border: 1px solid #8DB2E3;
    border-radius: 3px;
    padding: 3px 6px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:0.45 #E6EFFB,
                                stop:0.46 #D3E3F8, stop:1 #E4EEFB);
}
QPushButton:hover {
    color: #000000;
    border-color: #DBCE99;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFDEB, stop:0.45 #FFEDA7,
                                stop:0.46 #FFD758, stop:1 #FFE69B);
}
QPushButton:pressed {
    color: #000000;
    border-color: #C28A30;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FCD6A4, stop:0.45 #FBB765,
                                stop:0.46 #F99B30, stop:1 #FBC068);
}
QPushButton:focus { border-color: #5C8BD0; }
QPushButton:disabled { color: #8DA2BF; border-color: #B7C9E2; background: #EEF3FA; }
QGroupBox {
    border: 1px solid #99BBE8;
    border-radius: 4px;
    margin-top: 11px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F8FD, stop:1 #DFE9F6);
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0 6px;
    color: #15428B;
    border: 1px solid #99BBE8;
    border-radius: 3px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F1F6FD, stop:1 #C9DCF3);
}
QMenuBar {
    color: #15428B;
    border-bottom: 1px solid #8DB2E3;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E6EFFB, stop:1 #C4D8F0);
}
QMenuBar::item { background: transparent; padding: 3px 4px; }
QMenuBar::item:selected {
    color: #000000;
    border-radius: 2px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFBE0, stop:1 #FFD86B);
}
QMenu { color: #15428B; background: #FAFCFF; border: 1px solid #8DB2E3; padding: 2px; }
QMenu::item { padding: 4px 22px 4px 24px; }
QMenu::item:selected { color: #000000; background: #FFE7A2; }
QMenu::separator { height: 1px; margin: 3px 4px; background: #C5D5EA; }
.QFrame[tervoRole="header"] {
    border: none;
    border-bottom: 1px solid #8DB2E3;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FBFDFF, stop:0.5 #DCE8F7,
                                stop:0.51 #CADCF2, stop:1 #BCD2EE);
}
QLabel[tervoRole="header"] { color: #15428B; background: transparent; }
QLabel[tervoRole="product"] { color: #1C5AA8; }
QToolTip { color: #15428B; background: #FFFFFF; border: 1px solid #8DB2E3; }
)css";

// Normalises a skin index: for example -1 or SkinCount both become 0, the golden skin.
int validIndex(int index)
{
    return index >= 0 && index < SkinCount ? index : 0;
}

} // namespace

// The case numbers must match the order of the sheets array in skinStyleSheet: 0 golden, 1 metal,
// 2 nextAlpha, 3 officeBlue.
QPalette skinPalette(int index)
{
    switch (validIndex(index)) {
    case 1: {
        QPalette p = paletteOf(macMetal);
        // Generated on the first request for skin 1 and kept for the rest of the run; a
        // function-local static is initialised only once, even with concurrent callers.
        static const QImage sheet = brushedMetal();
        p.setBrush(QPalette::Window, QBrush(sheet));
        return p;
    }
    case 2:
        return paletteOf(nextAlpha);
    case 3:
        return paletteOf(officeBlue);
    default:
        return paletteOf(golden);
    }
}

// Every index passes through validIndex before reaching the array, so an out-of-range index
// returns the golden sheet.
QString skinStyleSheet(int index)
{
    static const char* const sheets[SkinCount] = {goldenSheet, macMetalSheet, nextAlphaSheet,
                                                  officeBlueSheet};
    return QString::fromUtf8(sheets[validIndex(index)]);
}

// Normalises index first, so an out-of-range index applies and records skin 0.
void applySkin(int index)
{
    index = validIndex(index);
    // Every skin is drawn over Fusion, which takes its colours from the palette, so that what the
    // style sheets leave alone still matches.
    if (s_applied < 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(skinPalette(index));
    qApp->setStyleSheet(skinStyleSheet(index));
    // Recorded only after palette and sheet are set; from then on the Fusion step above is
    // skipped.
    s_applied = index;
}

// -1 until applySkin has run once; after that, the last normalised index applied.
int appliedSkin()
{
    return s_applied;
}

// An empty family keeps the application font's current family; the point size is set to
// ControlFontSize in every case.
void applyConfiguredFont(const QString& family)
{
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(ControlFontSize);
    QApplication::setFont(font);
}

} // namespace tervo
