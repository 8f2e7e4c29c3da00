#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;

namespace tervo {

class MainLogic;

// The main window: the eight calculation kinds as buttons and menu items, the header with the sales
// address, the logo, the skin menu and the way out. Everything it does is MainLogic's; the window
// shows that state and forwards the user's actions.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(MainLogic& logic, QWidget* parent = nullptr);

    // Fills the window from the logic once its start-up steps have run, and again after the language
    // or the units changed: logo, captions, header texts and the check marks of the menus.
    void setUp();
    // Puts the check mark on the skin the logic holds active.
    void showActiveSkin();
    // Puts the check marks on the language and units the logic holds.
    void showLanguageAndUnits();
    // Centres the window on the screen it is on.
    void centreOnScreen();

    // The about window; the desktop program supplies it.
    std::function<void()> onAbout;

signals:
    // The window has closed for good (the close query was answered Yes).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* client);
    void buildBody(QWidget* client);
    void buildMenu();
    void buildLanguageAndUnitsMenus(QMenuBar* bar);
    void fitToClient();
    void setHeaderTexts();

    MainLogic& m_logic;
    QWidget* m_header = nullptr;
    QLabel* m_headerLine1 = nullptr;
    QLabel* m_headerLine2 = nullptr;
    QLabel* m_logo = nullptr;
    QMenu* m_skinMenu = nullptr;
    QActionGroup* m_skins = nullptr;
    QActionGroup* m_languages = nullptr;
    QActionGroup* m_unitSystems = nullptr;
    QActionGroup* m_priceBases = nullptr;
    bool m_closed = false;
};

} // namespace tervo
