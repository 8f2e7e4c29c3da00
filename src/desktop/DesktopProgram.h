#pragma once

#include "config/DataLocation.h"
#include "model/RunChoices.h"
#include "report/ReportUserInterface.h"

#include <memory>

class QTranslator;

namespace tervo {

class GuiUserInterface;
class MainLogic;
class AboutWindow;
class MainWindow;
class PrintDecision;
class UserInterface;

// The desktop program from start to end: configuration, product tables, skin, main window, splash,
// the windows that live for the whole run, the message loop, and the skin choice written back when
// the main window closes. Needs a QApplication.
class DesktopProgram
{
public:
    struct Options
    {
        DataLocation location;
        bool showSplash = true;
        RunChoices choices; // the language and units given for this run
    };

    // With ui null the program answers with real windows (GuiUserInterface); tests pass their own.
    explicit DesktopProgram(Options options, UserInterface* ui = nullptr);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Runs start-up up to the message loop: main window filled but not shown, splash, long-lived
    // windows. False when the user quit on the splash; the main window must then not be shown.
    bool start();
    // Shows the main window centred on the screen.
    void showMainWindow();
    // start(), showMainWindow() and the message loop until the main window has closed; the exit code.
    int run();

    MainLogic& logic() { return *m_logic; }
    PrintDecision& printDecision() { return *m_printDecision; }
    MainWindow& mainWindow() { return *m_main; }
    AboutWindow& aboutWindow(); // built when first asked for
    bool quitOnSplash() const { return m_quitOnSplash; }

    // With this environment variable set to 1 the program prints "first-paint-epoch-us <time>" once
    // the main window has been painted for the first time, and ends without asking or writing
    // anything. The start-up benchmark uses it.
    static constexpr const char* ReportFirstPaintVariable = "TERVO_REPORT_FIRST_PAINT";

private:
    void makeAboutWindow();
    // Installs Qt's translation of its own texts for language, or none.
    void useQtTexts(Language language);
    // The language or the units changed: every window shows its texts again.
    void showLanguageAndUnits();

    Options m_options;
    std::unique_ptr<GuiUserInterface> m_ownUi;
    UserInterface* m_ui;
    GuiUserInterface* m_gui;
    std::unique_ptr<MainLogic> m_logic;
    ReportUserInterface m_noReportWindows;
    std::unique_ptr<PrintDecision> m_printDecision;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<QTranslator> m_qtTexts;
    bool m_quitOnSplash = false;
};

// The entry of the desktop program for main(): runs the program in the language and units given for
// the run (or stored) and returns its exit code.
int runDesktopProgram(const DataLocation& location, bool showSplash, const RunChoices& choices = {});

} // namespace tervo
