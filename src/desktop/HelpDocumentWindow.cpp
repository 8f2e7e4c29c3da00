#include "desktop/HelpDocumentWindow.h"

#include "config/TextTable.h"
#include "util/MessageSink.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tervo {

namespace {

// A page of the help folder that the window shows itself; anything else goes to the desktop.
bool isHelpPage(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    const QString suffix = file.suffix().toLower();
    return file.isFile() && (suffix == u"html" || suffix == u"htm");
}

} // namespace

HelpDocumentWindow::HelpDocumentWindow(MessageSink& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_messages(messages)
{
    setObjectName(QStringLiteral("HelpDocument"));
    setWindowTitle(tx(txtHelp));
    setSizeGripEnabled(true);
    setMinimumSize(420, 300);
    resize(760, 640);

    auto button = [this](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        if (icon != QStyle::SP_CustomBase)
            b->setIcon(style()->standardIcon(icon));
        // Enter in the page belongs to no button: the dialog must not close on it.
        b->setAutoDefault(false);
        return b;
    };
    m_back = button("HelpBack", QStyle::SP_ArrowBack);
    m_forward = button("HelpForward", QStyle::SP_ArrowForward);
    m_homeButton = button("HelpHome", QStyle::SP_DirHomeIcon);
    m_openInBrowser = button("HelpOpenInBrowser", QStyle::SP_CustomBase);
    m_close = button("HelpClose", QStyle::SP_CustomBase);
    setTexts();
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Every link passes follow(), which decides between this window and the desktop.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    // The pages are written black on white; a dark skin must not turn them unreadable.
    QPalette page = m_browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    m_browser->setPalette(page);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(m_back);
    navigation->addWidget(m_forward);
    navigation->addWidget(m_homeButton);
    navigation->addStretch();
    navigation->addWidget(m_openInBrowser);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(m_browser, 1);
    layout->addLayout(closing);

    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpDocumentWindow::follow);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpDocumentWindow::showTitle);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_homeButton, &QPushButton::clicked, this, [this] {
        if (m_home.isValid())
            m_browser->setSource(m_home);
    });
    connect(m_openInBrowser, &QPushButton::clicked, this, &HelpDocumentWindow::openInBrowser);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

bool HelpDocumentWindow::showDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    const QUrl page = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    m_home = page;
    // The browser would only scroll to a page it shows already; asked for again, it is read again
    // (the help folder may have been edited) and starts from its top.
    if (m_browser->source() == page)
        m_browser->reload();
    else
        m_browser->setSource(page);
    m_browser->verticalScrollBar()->setValue(0);
    m_browser->clearHistory();
    showTitle();
    return true;
}

void HelpDocumentWindow::setTexts()
{
    m_back->setText(tx(txtHelpBack));
    m_forward->setText(tx(txtHelpForward));
    m_homeButton->setText(tx(txtHelpHome));
    m_openInBrowser->setText(tx(txtHelpOpenInBrowser));
    m_close->setText(tx(txtClose));
}

void HelpDocumentWindow::showEvent(QShowEvent* event)
{
    // The window lives for the whole run: it takes the interface's language of the time it is shown.
    setTexts();
    showTitle();
    QDialog::showEvent(event);
}

QUrl HelpDocumentWindow::source() const
{
    return m_browser->source();
}

void HelpDocumentWindow::follow(const QUrl& link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (isHelpPage(target))
        m_browser->setSource(target);
    else
        hand(target);
}

void HelpDocumentWindow::openInBrowser()
{
    if (m_browser->source().isValid())
        hand(m_browser->source());
}

void HelpDocumentWindow::hand(const QUrl& url)
{
    if (!m_opener || !m_opener(url))
        m_messages.warning(tx(txtMsgNoBrowser));
}

void HelpDocumentWindow::showTitle()
{
    const QString title = m_browser->documentTitle().trimmed();
    setWindowTitle(title.isEmpty() ? tx(txtHelp) : title);
}

} // namespace tervo
