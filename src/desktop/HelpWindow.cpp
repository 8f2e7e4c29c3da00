/*
 * Builds a fixed-size modal dialog at set pixel positions: a read-only plain-text memo and one
 * close button. The memo's font and the language-dependent texts are set in refresh(), which runs
 * once at construction and again on every show, so a window kept for the whole run follows a later
 * change of language or font.
 */
#include "desktop/HelpWindow.h"

#include "config/TextTable.h"
#include "desktop/Skins.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tervo {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_Help"));
    setFixedSize(554, 394);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo_Help"));
    m_memo->setGeometry(8, 8, 537, 337);
    m_memo->setReadOnly(true);
    // The memo is white whatever the skin: it is a page to read.
    QPalette page = m_memo->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    m_memo->setPalette(page);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("Cmd_OK"));
    m_ok->setGeometry(232, 360, 75, 26);
    // Default button, so Enter closes the window even though the memo has the focus.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    refresh();
}

void HelpWindow::setHelpText(const QString& text)
{
    QString lines = text;
    // Windows breaks are replaced before lone carriage returns: "a\r\nb" becomes "a\nb", while the
    // reverse order would give "a\n\nb", an empty line between.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    m_memo->clear();
    m_memo->setPlainText(lines);
}

QString HelpWindow::helpText() const
{
    return m_memo->toPlainText();
}

void HelpWindow::refresh()
{
    m_memo->setFont(sizedFont(12));
    m_ok->setText(tx(txtClose));
    setWindowTitle(tx(txtHelp));
}

void HelpWindow::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

} // namespace tervo
