/*
 * Turns the logic's requests into modal Qt windows or hand-offs to the desktop. Message boxes and
 * dialogs are parented by owner(), which is the innermost open modal window or else the window
 * given to setParentWindow, so each new window stacks above whatever is open. The two help windows
 * are created on first request, kept in unique_ptrs and shown centred over the parent through
 * execCentred. A document goes through urlFor and then the replaceable opener, which by default is
 * QDesktopServices::openUrl.
 */
#include "desktop/GuiUserInterface.h"

#include "desktop/CalculationWindowView.h"
#include "desktop/Co2DialogView.h"
#include "desktop/ConductivityDialogView.h"
#include "desktop/FontTextMetrics.h"
#include "desktop/HelpDocumentWindow.h"
#include "desktop/HelpWindow.h"
#include "desktop/PreviewWindow.h"
#include "desktop/PrintDecisionView.h"
#include "desktop/SurfaceCoefficientDialogView.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace tervo {

GuiUserInterface::GuiUserInterface()
    : m_opener([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

GuiUserInterface::~GuiUserInterface() = default;

HelpWindow& GuiUserInterface::helpWindow()
{
    if (!m_help) {
        // Without a Qt parent: the window outlives whichever window happens to be the parent now.
        m_help = std::make_unique<HelpWindow>();
    }
    return *m_help;
}

HelpDocumentWindow& GuiUserInterface::helpDocumentWindow()
{
    if (!m_helpDocument) {
        // This object is the new window's message sink, so a failed hand-off is reported as a
        // warning through this interface.
        m_helpDocument = std::make_unique<HelpDocumentWindow>(*this);
        // Through this object, so that an opener set later applies as well.
        m_helpDocument->setOpener([this](const QUrl& url) { return m_opener && m_opener(url); });
    }
    return *m_helpDocument;
}

QWidget* GuiUserInterface::owner() const
{
    // A modal dialog open now wins, so a message raised from inside it stays above it; with
    // neither, the result is null (the QPointer clears itself once the parent is deleted) and the
    // box stands alone.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

QUrl GuiUserInterface::urlFor(const QString& pathOrUrl)
{
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty())
        return {};
    // An existing path wins over parsing: " notes.pdf " is trimmed and, when the file exists,
    // becomes a file URL to its absolute path.
    if (QFileInfo::exists(text))
        return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    const QUrl url(text);
    // "C:/..." parses with the scheme "c"; a scheme of one letter is a drive, not an address.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    // Anything left, such as a bare host name or a path that does not exist, is guessed by
    // QUrl::fromUserInput relative to the current directory.
    return QUrl::fromUserInput(text, QDir::currentPath());
}

void GuiUserInterface::showMessage(MessageKind kind, const QString& text)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The kind chooses only the icon; every kind gets a single OK button and the same caption.
    switch (kind) {
    case MessageKind::Plain:
        break;
    case MessageKind::Information:
        icon = QMessageBox::Information;
        break;
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageKind::Error:
        icon = QMessageBox::Critical;
        break;
    }
    QMessageBox box(icon, QStringLiteral("Tervo"), text, QMessageBox::Ok, owner());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

bool GuiUserInterface::confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tervo"), text, QMessageBox::Yes | QMessageBox::No,
                    owner());
    box.setObjectName(QStringLiteral("ConfirmBox"));
    // No is the default, so Enter alone does not confirm; any answer other than Yes, closing the
    // box included, gives false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool GuiUserInterface::openDocument(const QString& pathOrUrl)
{
    const QUrl url = urlFor(pathOrUrl);
    // An empty or unparsable input, or an opener cleared with setOpener, gives false without
    // launching anything.
    if (!url.isValid() || !m_opener)
        return false;
    return m_opener(url);
}

void GuiUserInterface::execCentred(QDialog& window)
{
    // Without a parent window the dialog keeps the position the window system gives it.
    if (m_parent) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(m_parent->frameGeometry().center());
        // A window larger than its parent keeps its title bar on the screen.
        if (const QScreen* screen = m_parent->screen()) {
            const QRect available = screen->availableGeometry();
            // Clamping right edge first, then left: a 900-wide frame at left -50 on an area from 0
            // to 1919 gets min(-50, 1019) = -50, then max(0, -50) = 0; a frame wider than the area
            // ends at its left edge.
            frame.moveLeft(
                std::max(available.left(), std::min(frame.left(), available.right() - frame.width())));
            frame.moveTop(
                std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height())));
        }
        window.move(frame.topLeft());
    }
    window.exec();
}

void GuiUserInterface::showHelpText(const QString& text)
{
    HelpWindow& help = helpWindow();
    help.setHelpText(text);
    execCentred(help);
}

bool GuiUserInterface::showHelpDocument(const QString& path)
{
    HelpDocumentWindow& help = helpDocumentWindow();
    // An unreadable file leaves the window unshown and the caller told false.
    if (!help.showDocument(path))
        return false;
    execCentred(help);
    return true;
}

void GuiUserInterface::runSurfaceCoefficientDialog(SurfaceCoefficientDialog& dialog)
{
    execSurfaceCoefficientDialog(dialog, owner());
}

void GuiUserInterface::runThermalConductivityDialog(ConductivityDialog& dialog)
{
    execThermalConductivityDialog(dialog, owner());
}

void GuiUserInterface::runCo2Dialog(Co2Dialog& dialog)
{
    execCo2Dialog(dialog, owner());
}

void GuiUserInterface::runCalculationWindow(CalculationWindow& form)
{
    execCalculationWindow(form, owner());
}

void GuiUserInterface::runPrintDecisionDialog(PrintDecision& dialog)
{
    execPrintDecisionDialog(dialog, owner());
}

void GuiUserInterface::showReportPreview(const ReportDocument& report)
{
    // The preview lives as long as the main window, whichever window asked for it.
    showReportPreviewWindow(report, *this, m_parent ? m_parent.data() : owner());
}

const TextMetrics& GuiUserInterface::reportTextMetrics() const
{
    // Layout measures texts with the same shared metrics the painter's fonts give, so line breaks
    // match the painted page.
    return fontTextMetrics();
}

void GuiUserInterface::setClipboardText(const QString& text)
{
    putTextOnClipboard(text);
}

} // namespace tervo
