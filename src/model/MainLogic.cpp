/*
 * Holds the main window's logic apart from its widgets. start() loads the configuration first,
 * because the language, units and skin index come from it. It then loads both product tables,
 * makes the stored skin active and splits the sales address into the two header lines. Afterwards
 * the menu handlers change the configuration's stored choices and the session's units, then tell
 * the view through onSkinActivated and onLanguageOrUnitsChanged. ShowCalculation runs one modal
 * calculation window at a time and exposes it through calculationWindow() only while it is open;
 * shutDown() stores the choices.
 */
#include "model/MainLogic.h"

#include "model/CalculationWindow.h"
#include "model/HelpDocuments.h"
#include "model/UserInterface.h"
#include "model/WindowActions.h"
#include "util/Errors.h"

#include <QDir>

#include <exception>
#include <utility>

namespace tervo {

namespace {

// The number of the general help document.

} // namespace

// The list is built on the first call and kept for the run. Its order defines SkinIndex, and
// start() bounds a stored index by SkinCount, so this list and SkinCount must have the same
// length.
const QStringList& SkinNames()
{
    static const QStringList names = {
        QStringLiteral("Golden (internal)"),
        QStringLiteral("MacMetal (internal)"),
        QStringLiteral("NextAlpha (internal)"),
        QStringLiteral("Office2007 Blue (internal)"),
    };
    return names;
}

// Built once; the array has CalcTypeCount places, and each entry pairs a kind with its button
// name, menu item name and caption text.
const std::array<MainKindEntry, CalcTypeCount>& MainKindEntries()
{
    static const std::array<MainKindEntry, CalcTypeCount> entries = {{
        {ctHeatLossPipe, "button_heatloss_pipes", "Menu_Pipes_HeatLoss", txtButtonHeatLoss},
        {ctCondensationPipe, "button_thickness_pipes", "Menu_Pipes_ThicknessofInsulation",
         txtButtonCondensation},
        {ctSurfaceTempPipe, "button_surface_pipes", "Menu_Pipes_SurfaceTemperature", txtButtonSurfaceTemp},
        {ctTempDropPipe, "button_temperature_drop_pipes", "Menu_Pipes_TemperatureDrop", txtButtonTempDrop},
        {ctFreezePipe, "button_freeze_pipes", "Menu_Pipes_FreezingTime", txtButtonFreeze},
        {ctHeatLossSheet, "button_heatloss_sheets", "Menu_Sheets_HeatLoss", txtButtonHeatLoss},
        {ctCondensationSheet, "button_thickness_sheets", "Menu_Sheets_ThicknessofInsulation",
         txtButtonCondensation},
        {ctSurfaceTempSheet, "button_surface_sheets", "Menu_Sheets_SurfaceTemperature", txtButtonSurfaceTemp},
        {ctPersonnelProtectionPipe, "button_personnel_pipes", "Menu_Advanced_PersonnelProtectionPipes",
         txtButtonPersonnelPipe},
        {ctPersonnelProtectionSheet, "button_personnel_sheets", "Menu_Advanced_PersonnelProtectionSheets",
         txtButtonPersonnelSheet},
        {ctEconomicThicknessPipe, "button_economic_pipes", "Menu_Advanced_EconomicThicknessPipes",
         txtButtonEconomicPipe},
        {ctEconomicThicknessSheet, "button_economic_sheets", "Menu_Advanced_EconomicThicknessSheets",
         txtButtonEconomicSheet},
        {ctMultiLayerPipe, "button_multilayer_pipes", "Menu_Advanced_MultiLayerPipes",
         txtButtonMultiLayerPipe},
        {ctMultiLayerSheet, "button_multilayer_sheets", "Menu_Advanced_MultiLayerSheets",
         txtButtonMultiLayerSheet},
    }};
    return entries;
}

HeaderLines SplitSalesAddress(const QString& salesAddress)
{
    const qsizetype marker = salesAddress.indexOf(SalesAddressLineBreak);
    if (marker < 0)
        return {salesAddress, QString()};
    return {salesAddress.first(marker), salesAddress.sliced(marker + SalesAddressLineBreak.size())};
}

// The session is built from config and tables while they are still empty; start() fills them
// later, and the session then sees the loaded data.
MainLogic::MainLogic(UserInterface& ui, DataLocation location)
    : ui(ui), location(std::move(location)), session(config, tables, ui)
{
    attachWindowActions(session);
}

void MainLogic::start()
{
    config.LoadConfiguration(location, ui, fontInstalled);
    applyLanguage(config, chosenLanguage(config, runChoices));
    session.setUnits(chosenUnits(config, runChoices));
    tables.LoadPipeProductTable(location, ui);
    tables.LoadSheetProductTable(location, ui);

    // A stored index outside the list (an edited file, a file of another version) gets the first
    // skin; the index is corrected too, so that the file holds the skin that was shown once the
    // program has closed.
    if (config.SkinIndex < 0 || config.SkinIndex >= SkinCount)
        config.SkinIndex = 0;
    activateSkin(config.SkinIndex);

    // As in chooseLanguage, the split follows applyLanguage.
    m_header = SplitSalesAddress(config.SalesAddress);
}

// The window lives on this stack frame, so the pointer is set only for the time
// runCalculationWindow runs and is reset after it returns or a std::exception is caught.
void MainLogic::ShowCalculation(CalcType kind)
{
    m_calcType = kind;
    CalculationWindow form(session, kind);
    m_calculationWindow = &form;
    try {
        ui.runCalculationWindow(form);
    } catch (const std::exception& e) {
        // Nothing above this handler could show the failure: the event loop must not see it.
        ui.error(failureText(e));
    }
    m_calculationWindow = nullptr;
}

void MainLogic::ApplySkin(const QString& caption)
{
    // Example: the caption "&Golden (internal)" loses one leading '&', becomes "Golden (internal)"
    // and finds index 0.
    QString name = caption;
    if (name.startsWith(u'&'))
        name.remove(0, 1);
    const qsizetype index = SkinNames().indexOf(name);
    // An unknown name is what "anything fails" comes down to here: the first skin is used, and
    // remembered, instead.
    config.SkinIndex = index < 0 ? 0 : static_cast<int>(index);
    activateSkin(config.SkinIndex);
}

void MainLogic::activateSkin(int index)
{
    // Stored before the callback, so a handler that reads activeSkin() sees the new index.
    m_activeSkin = index;
    if (onSkinActivated)
        onSkinActivated(index);
}

void MainLogic::chooseLanguage(Language chosen)
{
    // The code is stored even when the language does not change, so the choice is saved at exit;
    // only a real change re-applies texts, re-splits the header and notifies.
    config.Language = languageCode(chosen);
    if (chosen == language())
        return;
    applyLanguage(config, chosen);
    m_header = SplitSalesAddress(config.SalesAddress);
    if (onLanguageOrUnitsChanged)
        onLanguageOrUnitsChanged();
}

void MainLogic::chooseUnits(UnitSystem system)
{
    // The unit system changes while the current price basis is kept; nothing is notified when the
    // system is already the active one.
    config.Units = unitsCode(system);
    if (session.units().system == system)
        return;
    session.setUnits({system, session.units().price});
    if (onLanguageOrUnitsChanged)
        onLanguageOrUnitsChanged();
}

void MainLogic::choosePriceBasis(PriceBasis basis)
{
    // The mirror of chooseUnits: the basis changes while the unit system is kept.
    config.PriceBasis = priceBasisCode(basis);
    if (session.units().price == basis)
        return;
    session.setUnits({session.units().system, basis});
    if (onLanguageOrUnitsChanged)
        onLanguageOrUnitsChanged();
}

void MainLogic::showGeneralHelp()
{
    // An empty path means there is no help document to show; a path that exists but does not open
    // is named with native separators.
    const QString path = HelpDocumentPath(config, GeneralHelpDocument);
    if (path.isEmpty())
        ui.error(QStringLiteral("no help available!"));
    else if (!ui.showHelpDocument(path))
        reportNotOpened(QDir::toNativeSeparators(path));
}

void MainLogic::openMakersPage()
{
    if (!ui.openDocument(MakerWebAddress()))
        reportNotOpened(MakerWebAddress());
}

void MainLogic::openSalesLink()
{
    // An empty link text means the header has no link, and a click does nothing.
    const QString& link = tx(txtSalesLink);
    if (!link.isEmpty() && !ui.openDocument(link))
        reportNotOpened(link);
}

void MainLogic::reportNotOpened(const QString& document)
{
    ui.error(tx(txtErrOpenDocumentFmt).arg(document));
}

bool MainLogic::confirmClose()
{
    return ui.confirm(tx(txtMsgConfirmClose));
}

void MainLogic::shutDown()
{
    // The only step at close: the choices gathered during the run are written, and problems are
    // reported through ui.
    config.SaveChoices(ui);
}

} // namespace tervo
