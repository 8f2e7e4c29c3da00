#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QPushButton;
class QTextBrowser;

namespace tervo {

class MessageSink;

// The help window for the help documents: a page of the help folder shown by the program itself, so
// that help works on a machine without a browser. Links between the pages are followed inside the
// window, with back, forward and home (the page asked for); the caption is the page's title.
// Addresses that are not pages of the help folder (a web address, a mail address, a file of another
// kind), and the page itself on request, go to the opener, which hands them to the desktop.
//
// Controls: "HelpBrowser" (the page), "HelpBack", "HelpForward", "HelpHome", "HelpOpenInBrowser" and
// "HelpClose".
class HelpDocumentWindow : public QDialog
{
    Q_OBJECT

public:
    // Hands an address to the desktop; true when it was accepted.
    using Opener = std::function<bool(const QUrl&)>;

    // messages tells the user when the opener failed.
    explicit HelpDocumentWindow(MessageSink& messages, QWidget* parent = nullptr);

    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // Shows the page at path from its top, as the new home, and forgets the pages visited before.
    // False, with nothing changed, when the file cannot be read.
    bool showDocument(const QString& path);

    // The page shown now.
    QUrl source() const;
    QUrl home() const { return m_home; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setTexts();
    void follow(const QUrl& link);
    void openInBrowser();
    void hand(const QUrl& url);
    void showTitle();

    MessageSink& m_messages;
    Opener m_opener;
    QUrl m_home;
    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_homeButton;
    QPushButton* m_openInBrowser;
    QPushButton* m_close;
};

} // namespace tervo
