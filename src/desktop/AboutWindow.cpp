#include "desktop/AboutWindow.h"

#include "config/TextTable.h"
#include "desktop/Skins.h"
#include "desktop/SplashWindow.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace tervo {

namespace {

QLabel* label(QWidget* parent, const char* name, int x, int y, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    return l;
}

} // namespace

AboutWindow::AboutWindow(QString logoFile, std::function<void()> openWebPage, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_logoFile(std::move(logoFile)), m_openWebPage(std::move(openWebPage))
{
    setObjectName(QStringLiteral("frm_Info"));
    setFixedSize(593, 298);
    setModal(false);

    auto* box = new QGroupBox(QStringLiteral("Info"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setGeometry(0, 0, 593, 298);

    m_image = new QLabel(box);
    m_image->setObjectName(QStringLiteral("Image2"));
    m_image->setGeometry(42, 25, 439, 97);
    m_image->setCursor(Qt::PointingHandCursor);
    m_image->installEventFilter(this);

    auto* name = label(box, "Label1", 466, 135, QStringLiteral("Tervo"));
    name->setProperty("tervoRole", QStringLiteral("product"));
    label(box, "Label3", 473, 186, QStringLiteral("Version"));
    label(box, "TntLabel1", 518, 186, QStringLiteral("2.0"));

    // The maker's address block, in the current language (setUp()). The company and its addresses are
    // the sample data's own.
    label(box, "Label4", 466, 204, QString());
    label(box, "Label6", 27, 148, QString());
    label(box, "Label7", 27, 166, QString());
    label(box, "Label8", 27, 184, QString());
    m_webAddress = label(box, "Label10", 27, 205, QStringLiteral("www.tervo.example"));
    m_webAddress->setCursor(Qt::PointingHandCursor);
    m_webAddress->installEventFilter(this);

    m_note = new QLabel(box);
    m_note->setObjectName(QStringLiteral("sLabel1"));
    m_note->setGeometry(24, 248, 545, 49);
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_close = new QPushButton(box);
    m_close->setObjectName(QStringLiteral("sButton1"));
    m_close->setGeometry(232, 208, 125, 35);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    setUp();
}

void AboutWindow::setUp()
{
    setWindowTitle(tx(txtInformation));
    m_close->setText(tx(txtClose));
    const struct
    {
        const char* name;
        TextId text;
    } addressBlock[] = {{"Label4", txtAboutCopyright},
                        {"Label6", txtAboutCompany},
                        {"Label7", txtAboutAddress},
                        {"Label8", txtAboutPhone}};
    for (const auto& line : addressBlock)
        findChild<QLabel*>(QLatin1String(line.name))->setText(tx(line.text));
}

void AboutWindow::refresh()
{
    // The window lives for the whole run: the language may have changed since it was last shown.
    setUp();

    // The product name is large; every other label keeps the window's font.
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(sizedFont(36, true));
    for (QLabel* l : findChildren<QLabel*>())
        if (l != m_image && l != m_note)
            l->adjustSize();
    // The product name in its large face is wider than the room right of 466 allows, and "Version"
    // runs into the number at 518: both move left or right just enough to be read whole.
    auto* name = findChild<QLabel*>(QStringLiteral("Label1"));
    name->move(qMin(466, width() - 10 - name->width()), 135);
    auto* version = findChild<QLabel*>(QStringLiteral("Label3"));
    auto* number = findChild<QLabel*>(QStringLiteral("TntLabel1"));
    number->move(qMax(518, version->x() + version->width() + 4), 186);

    QFont link = m_webAddress->font();
    link.setUnderline(true);
    m_webAddress->setFont(link);
    m_webAddress->adjustSize();

    m_note->setText(tx(txtBasedOnStandard) + QStringLiteral(". ") + tx(txtAboutNote));

    // A missing or unreadable picture leaves the place empty; the window has nothing to say about it.
    QPixmap logo;
    if (logo.load(m_logoFile))
        m_image->setPixmap(fittedPicture(logo, m_image->size()));
    else
        m_image->clear();
}

void AboutWindow::showModeless()
{
    if (!isVisible()) {
        refresh();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_image || watched == m_webAddress) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (m_openWebPage)
            m_openWebPage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tervo
