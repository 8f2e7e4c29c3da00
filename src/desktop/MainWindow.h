#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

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

    // Fills the window from the logic once its start-up steps have run: logo, captions, header texts
    // and the check mark of the active skin.
    void setUp();
    // Puts the check mark on the skin the logic holds active.
    void showActiveSkin();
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
    void fitToClient();
    void setHeaderTexts();

    MainLogic& m_logic;
    QWidget* m_header = nullptr;
    QLabel* m_headerLine1 = nullptr;
    QLabel* m_headerLine2 = nullptr;
    QLabel* m_logo = nullptr;
    QMenu* m_skinMenu = nullptr;
    QActionGroup* m_skins = nullptr;
    bool m_closed = false;
};

} // namespace tervo
