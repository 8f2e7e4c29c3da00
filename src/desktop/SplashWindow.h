#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class QPainter;
class QPushButton;
class QRect;

namespace tervo {

// The splash artwork: a cross-section of an insulated pipe on a deep blue ground with the product
// name. Drawn rather than stored, so it stays sharp and costs no file.
void paintSplashPicture(QPainter& painter, const QRect& area);

// The logo the main window shows when "logo.bmp" cannot be read: the same pipe section and name on
// white, 439 x 97 like the file.
QPixmap builtInLogo();

// picture as a place of size room shows it whole: a larger picture scaled down in its proportions, a
// smaller one as it is.
QPixmap fittedPicture(const QPixmap& picture, QSize room);

// The splash window shown before the main window: start goes on with the program, quit ends it
// before the main window is shown. Closing it any other way counts as start.
class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // True once the user chose to quit.
    bool quitChosen() const { return m_quit; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void start();
    void quit();

    QPushButton* m_start;
    QPushButton* m_quitButton;
    bool m_quit = false;
};

} // namespace tervo
