#include "desktop/DesktopProgram.h"

#include "desktop/AboutWindow.h"
#include "desktop/GuiUserInterface.h"
#include "desktop/MainWindow.h"
#include "desktop/Skins.h"
#include "desktop/SplashWindow.h"
#include "model/MainLogic.h"
#include "report/PrintDecision.h"
#include "report/ReportUserInterface.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <cstdio>

namespace tervo {

namespace {

// Reports the first paint of the watched window once that paint, children included, is done.
class FirstPaintReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued behind the rest of this paint and the flush to the screen.
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("first-paint-epoch-us %lld\n", static_cast<long long>(now.count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

DesktopProgram::DesktopProgram(Options options, UserInterface* ui) : m_options(std::move(options))
{
    if (!ui) {
        m_ownUi = std::make_unique<GuiUserInterface>();
        ui = m_ownUi.get();
    }
    m_ui = ui;
    m_gui = dynamic_cast<GuiUserInterface*>(ui);
}

DesktopProgram::~DesktopProgram() = default;

bool DesktopProgram::start()
{
    m_logic = std::make_unique<MainLogic>(*m_ui, m_options.location);
    // The print decision dialog lives for the whole run, so its fields keep the user's texts.
    auto* reportUi = dynamic_cast<ReportUserInterface*>(m_ui);
    m_printDecision =
        std::make_unique<PrintDecision>(m_logic->session, reportUi ? *reportUi : m_noReportWindows);
    m_logic->session.printer = m_printDecision.get();
    m_logic->fontInstalled = [](const QString& family) { return QFontDatabase::hasFamily(family); };
    m_logic->onSkinActivated = [this](int index) {
        applySkin(index);
        if (m_main)
            m_main->showActiveSkin();
    };
    m_logic->runChoices = m_options.choices;
    m_logic->onLanguageOrUnitsChanged = [this] { showLanguageAndUnits(); };
    // The configuration, and with it the font and the stored skin, come before the first window:
    // widgets that a skin's style sheet has polished no longer follow a change of the application's
    // font, so every window is built in the configured font from the start.
    m_logic->start();
    useQtTexts(language());
    applyConfiguredFont(m_logic->config.FontName);
    m_main = std::make_unique<MainWindow>(*m_logic);
    if (m_gui)
        m_gui->setParentWindow(m_main.get());
    m_main->setUp();

    if (m_options.showSplash) {
        SplashWindow splash;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = splash.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            splash.move(frame.topLeft());
        }
        splash.exec();
        m_quitOnSplash = splash.quitChosen();
        QCoreApplication::processEvents();
    }

    // The about and help windows live for the whole run from when they are first asked for; the
    // dialogs of the calculations live in the session, and their windows are built around them when
    // they open.
    m_main->onAbout = [this] { aboutWindow().showModeless(); };

    return !m_quitOnSplash;
}

AboutWindow& DesktopProgram::aboutWindow()
{
    if (!m_about)
        makeAboutWindow();
    return *m_about;
}

void DesktopProgram::makeAboutWindow()
{
    m_about = std::make_unique<AboutWindow>(m_logic->logoFile(), [this] { m_logic->openMakersPage(); });
}

void DesktopProgram::useQtTexts(Language language)
{
    // Qt's own texts (the Yes and No of the message boxes) follow the program's language; English is
    // Qt's own.
    if (m_qtTexts) {
        QCoreApplication::removeTranslator(m_qtTexts.get());
        m_qtTexts.reset();
    }
    if (language != Language::Russian)
        return;
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(texts.get());
        m_qtTexts = std::move(texts);
    }
}

void DesktopProgram::showLanguageAndUnits()
{
    useQtTexts(language());
    if (m_main)
        m_main->setUp();
    // The about window holds its texts from when it was built: a new one takes the new language, and
    // takes the place of an open one.
    if (m_about) {
        const bool shown = m_about->isVisible();
        makeAboutWindow();
        if (shown)
            m_about->showModeless();
    }
}

void DesktopProgram::showMainWindow()
{
    if (qEnvironmentVariable(ReportFirstPaintVariable) == u"1")
        m_main->installEventFilter(new FirstPaintReporter(m_main.get()));
    m_main->centreOnScreen();
    m_main->show();
    m_main->raise();
    m_main->activateWindow();
}

int DesktopProgram::run()
{
    if (!start())
        return 0;
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_main.get(), &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    showMainWindow();
    return QApplication::exec();
}

int runDesktopProgram(const DataLocation& location, bool showSplash, const RunChoices& choices)
{
    DesktopProgram program({location, showSplash, choices});
    return program.run();
}

} // namespace tervo
