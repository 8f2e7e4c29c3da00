#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace tervo {

// The about window: logo, product name and version, the maker's address block and web address, and
// the note on the standard. Modeless; created once and shown again on every request.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // logoFile: the picture loaded on every show. openWebPage: what a click on the logo or on the
    // web address does.
    AboutWindow(QString logoFile, std::function<void()> openWebPage, QWidget* parent = nullptr);

    // Shows the window without blocking, or brings it to the front when it is open.
    void showModeless();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void refresh();

    QString m_logoFile;
    std::function<void()> m_openWebPage;
    QLabel* m_image;
    QLabel* m_webAddress;
    QLabel* m_note;
    QPushButton* m_close;
};

} // namespace tervo
