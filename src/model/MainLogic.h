#pragma once

#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "model/CalcType.h"
#include "model/RunChoices.h"
#include "model/Session.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tervo {

class CalculationWindow;
class UserInterface;

// The program's name as the window caption and the product label show it.
inline const QString& ProductCaption()
{
    static const QString caption = QStringLiteral("Tervo") + QStringLiteral(" 2.0");
    return caption;
}

// The maker's web page, opened by a click on the logo or on the web address of the about window.
inline const QString& MakerWebAddress()
{
    static const QString address = QStringLiteral("https://www.tervo.example");
    return address;
}

// The marker in SalesAddress that separates the two header lines.
inline constexpr QStringView SalesAddressLineBreak = u"<CR>";

// The skins the program offers, in stored order; SkinIndex is a position in this list.
inline constexpr int SkinCount = 4;
const QStringList& SkinNames();

// One calculation kind as the main window offers it: its button, its menu item and their caption.
struct MainKindEntry
{
    CalcType kind;
    const char* button;
    const char* menuItem;
    TextId caption;
};

// The pipe kinds in the order of their buttons, then the sheet kinds.
const std::array<MainKindEntry, CalcTypeCount>& MainKindEntries();

// The two header lines shown from SalesAddress.
struct HeaderLines
{
    QString line1;
    QString line2;
};

// Splits at the first "<CR>": the text before it is line 1, the text after the marker line 2. Without
// a marker the whole text is line 1 and line 2 stays empty, so that a one-line address is shown as
// written rather than cut at its fifth character.
HeaderLines SplitSalesAddress(const QString& salesAddress);

// The main window's logic without its widgets: what the program holds for the whole run (the
// configuration, the product tables, the session with CurrentValues and the long-lived dialogs), the
// start-up steps, the eight kinds, the skin choice, help, and the close query. A view shows its state
// and forwards the user's actions to the handlers below.
class MainLogic
{
public:
    MainLogic(UserInterface& ui, DataLocation location);
    MainLogic(const MainLogic&) = delete;
    MainLogic& operator=(const MainLogic&) = delete;

    UserInterface& ui;
    const DataLocation location;
    Configuration config;
    ProductTables tables;
    // Declared after config and tables: it refers to both.
    Session session;

    // Tells the desktop program which installed screen fonts exist (the configuration prefers one
    // when it is there). Set before start().
    Configuration::FontQuery fontInstalled;
    // Told whenever a skin is made active, with its position in SkinNames.
    std::function<void(int index)> onSkinActivated;
    // The language and units given for this run; set before start().
    RunChoices runChoices;
    // Told after the language or the units changed, so that every open window shows its texts again.
    std::function<void()> onLanguageOrUnitsChanged;

    // Loads the configuration and both product tables, makes the stored skin active and prepares the
    // header texts. Problems with the files are told through ui; start-up goes on with what loaded.
    void start();

    // Opens the calculation window of kind modally and returns when it has closed.
    void ShowCalculation(CalcType kind);
    // The kind of the calculation window that is open or was opened last.
    CalcType calcType() const { return m_calcType; }
    // The calculation window while one is open, else null.
    CalculationWindow* calculationWindow() const { return m_calculationWindow; }

    // The skin menu's handler: caption is the clicked item's text.
    void ApplySkin(const QString& caption);
    int activeSkin() const { return m_activeSkin; }

    // The language and units menus: the choice applies at once and is stored at exit.
    void chooseLanguage(Language language);
    void chooseUnits(UnitSystem system);
    void choosePriceBasis(PriceBasis basis);
    UnitChoice units() const { return session.units(); }

    void showGeneralHelp();
    void openMakersPage(); // the logo
    void openSalesLink();  // the header

    // Asks whether the program may close; true for Yes.
    bool confirmClose();
    // The main window has closed: stores the skin choice.
    void shutDown();

    const HeaderLines& header() const { return m_header; }
    // The logo that goes with the texts: in English the English one where the data folder has it.
    QString logoFile() const { return location.logoFile(language()); }

private:
    // Says that document (a file or a web address) could not be opened, naming it.
    void reportNotOpened(const QString& document);
    void activateSkin(int index);

    CalcType m_calcType = ctCondensationPipe;
    CalculationWindow* m_calculationWindow = nullptr;
    int m_activeSkin = 0;
    HeaderLines m_header;
};

} // namespace tervo
