#include "desktop/MainWindow.h"

#include "config/TextTable.h"
#include "desktop/SplashWindow.h"
#include "model/MainLogic.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>

namespace tervo {

namespace {

// The first two groups and the product name take the classic width; the advanced calculations
// stand in a column of their own to the right of it.
constexpr int ClassicWidth = 492;
constexpr int AdvancedWidth = 262;
constexpr int ClientWidth = ClassicWidth + AdvancedWidth;
constexpr int ClientHeight = 547;
constexpr int HeaderHeight = 55;

// The header and the product name are sized in pixels, as the picture beside them is; their family is
// the configured font of the whole program.
QFont pixelFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The header lines are one line each; a text too long for the window is cut with an ellipsis and
// shown whole as the tooltip, rather than running under the window's edge.
void setOneLine(QLabel* label, const QString& text)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

QWidget* panel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(geometry);
    return p;
}

QGroupBox* groupIn(QWidget* panel, const char* name)
{
    auto* box = new QGroupBox(panel);
    box->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return box;
}

} // namespace

MainWindow::MainWindow(MainLogic& logic, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_logic(logic)
{
    setObjectName(QStringLiteral("frm_Main"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    buildHeader(client);
    buildBody(client);
    buildMenu();
    fitToClient();
}

void MainWindow::buildHeader(QWidget* client)
{
    auto* header = new QFrame(client);
    header->setObjectName(QStringLiteral("sPanel1"));
    header->setGeometry(0, 0, ClientWidth, HeaderHeight);
    header->setProperty("tervoRole", QStringLiteral("header"));
    header->setCursor(Qt::PointingHandCursor);
    header->installEventFilter(this);
    m_header = header;

    m_headerLine1 = new QLabel(header);
    m_headerLine1->setObjectName(QStringLiteral("sLabel1"));
    m_headerLine1->setFont(pixelFont(13, true));
    m_headerLine1->setGeometry(12, 8, ClientWidth - 24, 20);
    m_headerLine2 = new QLabel(header);
    m_headerLine2->setObjectName(QStringLiteral("sLabel2"));
    m_headerLine2->setFont(pixelFont(11, false));
    m_headerLine2->setGeometry(12, 30, ClientWidth - 24, 17);
    for (QLabel* line : {m_headerLine1, m_headerLine2}) {
        line->setProperty("tervoRole", QStringLiteral("header"));
        // A click anywhere on the header is the header's click.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void MainWindow::buildBody(QWidget* client)
{
    QWidget* body =
        panel(client, "sPanel2", QRect(0, HeaderHeight, ClientWidth, ClientHeight - HeaderHeight));

    m_logo = new QLabel(body);
    m_logo->setObjectName(QStringLiteral("Image1"));
    m_logo->setGeometry(26, 8, 439, 97);
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->installEventFilter(this);

    // The three groups share the height below the logo; the pipe group is the tallest, as it has
    // the most kinds.
    QGroupBox* pipes = groupIn(panel(body, "Panel1", QRect(8, 111, 250, 178)), "GroupBox1");
    QGroupBox* sheets = groupIn(panel(body, "Panel2", QRect(8, 293, 250, 116)), "GroupBox2");
    QGroupBox* control = groupIn(panel(body, "Panel3", QRect(8, 413, 250, 73)), "GroupBox3");
    QGroupBox* advanced =
        groupIn(panel(body, "Panel4", QRect(ClassicWidth, 111, AdvancedWidth - 8, 486 - 111)), "GroupBox4");

    auto* pipeButtons = new QVBoxLayout(pipes);
    auto* sheetButtons = new QVBoxLayout(sheets);
    auto* advancedButtons = new QVBoxLayout(advanced);
    for (QVBoxLayout* layout : {pipeButtons, sheetButtons, advancedButtons}) {
        layout->setContentsMargins(8, 6, 8, 8);
        layout->setSpacing(4);
    }
    for (const MainKindEntry& entry : MainKindEntries()) {
        QGroupBox* group = isAdvancedKind(entry.kind) ? advanced : isPipeKind(entry.kind) ? pipes : sheets;
        auto* button = new QPushButton(group);
        button->setObjectName(QLatin1String(entry.button));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        button->setCursor(Qt::PointingHandCursor);
        static_cast<QVBoxLayout*>(group->layout())->addWidget(button);
        const CalcType kind = entry.kind;
        connect(button, &QPushButton::clicked, this, [this, kind] { m_logic.ShowCalculation(kind); });
    }

    auto* controlButtons = new QHBoxLayout(control);
    controlButtons->setContentsMargins(8, 6, 8, 8);
    controlButtons->setSpacing(8);
    auto* info = new QPushButton(control);
    info->setObjectName(QStringLiteral("button_main_info"));
    auto* end = new QPushButton(control);
    end->setObjectName(QStringLiteral("button_main_end"));
    for (QPushButton* button : {info, end}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        controlButtons->addWidget(button);
    }
    connect(info, &QPushButton::clicked, this, [this] {
        if (onAbout)
            onAbout();
    });
    connect(end, &QPushButton::clicked, this, &QWidget::close);

    auto* product = new QLabel(body);
    product->setObjectName(QStringLiteral("Label1"));
    product->setFont(pixelFont(51, true));
    product->setAlignment(Qt::AlignCenter);
    product->setProperty("tervoRole", QStringLiteral("product"));
    // Beside the groups, in the middle of their height.
    product->setGeometry(258, 111, ClassicWidth - 258, 486 - 111);
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* pipes = bar->addMenu(QString());
    pipes->setObjectName(QStringLiteral("Menu_Pipes"));
    QMenu* sheets = bar->addMenu(QString());
    sheets->setObjectName(QStringLiteral("Menu_Sheets"));
    QMenu* advanced = bar->addMenu(QString());
    advanced->setObjectName(QStringLiteral("Menu_Advanced"));
    for (const MainKindEntry& entry : MainKindEntries()) {
        auto* item = new QAction(this);
        item->setObjectName(QLatin1String(entry.menuItem));
        (isAdvancedKind(entry.kind) ? advanced : isPipeKind(entry.kind) ? pipes : sheets)->addAction(item);
        const CalcType kind = entry.kind;
        connect(item, &QAction::triggered, this, [this, kind] { m_logic.ShowCalculation(kind); });
    }

    auto* info = new QAction(this);
    info->setObjectName(QStringLiteral("Menu_Info"));
    bar->addAction(info);
    connect(info, &QAction::triggered, this, [this] {
        if (onAbout)
            onAbout();
    });

    auto* help = new QAction(this);
    help->setObjectName(QStringLiteral("Help1"));
    bar->addAction(help);
    connect(help, &QAction::triggered, this, [this] { m_logic.showGeneralHelp(); });

    m_skinMenu = bar->addMenu(QStringLiteral("Skin"));
    m_skinMenu->setObjectName(QStringLiteral("Skin1"));
    m_skins = new QActionGroup(this);
    m_skins->setExclusive(true);
    for (const QString& name : SkinNames()) {
        QAction* item = m_skinMenu->addAction(name);
        item->setCheckable(true);
        m_skins->addAction(item);
    }
    connect(m_skins, &QActionGroup::triggered, this, [this](QAction* item) {
        m_logic.ApplySkin(item->text());
        showActiveSkin();
    });

    buildLanguageAndUnitsMenus(bar);

    auto* end = new QAction(this);
    end->setObjectName(QStringLiteral("Menu_End"));
    bar->addAction(end);
    connect(end, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildLanguageAndUnitsMenus(QMenuBar* bar)
{
    // The language and the units menu. Each language is named in its own words, so that a user who
    // cannot read the other one finds their own. The units share the menu: the bar has no room for
    // another title in the longer languages.
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QStringLiteral("Menu_Language"));
    // One item of a group of which exactly one is checked; choose runs when it is clicked.
    const auto addChoice = [this, menu](QActionGroup* group, const char* name, std::function<void()> choose) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, std::move(choose));
    };
    m_languages = new QActionGroup(this);
    addChoice(m_languages, "Menu_Language_Russian", [this] { m_logic.chooseLanguage(Language::Russian); });
    addChoice(m_languages, "Menu_Language_English", [this] { m_logic.chooseLanguage(Language::English); });

    menu->addSection(QString())->setObjectName(QStringLiteral("Menu_Units"));
    m_unitSystems = new QActionGroup(this);
    addChoice(m_unitSystems, "Menu_Units_Metric", [this] { m_logic.chooseUnits(UnitSystem::Metric); });
    addChoice(m_unitSystems, "Menu_Units_Us", [this] { m_logic.chooseUnits(UnitSystem::Us); });
    menu->addSeparator();
    m_priceBases = new QActionGroup(this);
    addChoice(m_priceBases, "Menu_Units_PricePerKwh", [this] { m_logic.choosePriceBasis(PriceBasis::Kwh); });
    addChoice(m_priceBases, "Menu_Units_PricePerMmbtu",
              [this] { m_logic.choosePriceBasis(PriceBasis::Mmbtu); });
}

void MainWindow::showLanguageAndUnits()
{
    const UnitChoice units = m_logic.units();
    const auto check = [this](const char* name, bool checked) {
        if (auto* item = findChild<QAction*>(QLatin1String(name)))
            item->setChecked(checked);
    };
    check("Menu_Language_Russian", language() == Language::Russian);
    check("Menu_Language_English", language() == Language::English);
    check("Menu_Units_Metric", !units.isUs());
    check("Menu_Units_Us", units.isUs());
    check("Menu_Units_PricePerKwh", units.price == PriceBasis::Kwh);
    check("Menu_Units_PricePerMmbtu", units.price == PriceBasis::Mmbtu);
    // Prices are quoted per MMBtu only in US units.
    for (QAction* item : m_priceBases->actions())
        item->setEnabled(units.isUs());
}

void MainWindow::setUp()
{
    // The configured picture; without a readable file the picture shown stays, or the built-in one
    // is drawn (only then: drawing it costs as much as reading the file).
    QPixmap logo;
    if (logo.load(m_logic.logoFile()))
        m_logo->setPixmap(fittedPicture(logo, m_logo->size()));
    else if (m_logo->pixmap().isNull())
        m_logo->setPixmap(builtInLogo());

    setWindowTitle(ProductCaption());
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(ProductCaption());
    const auto caption = [this](const char* name, TextId id) {
        if (auto* box = findChild<QGroupBox*>(QLatin1String(name)))
            box->setTitle(tx(id));
        else if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setText(tx(id));
        else if (auto* menu = findChild<QMenu*>(QLatin1String(name)))
            menu->setTitle(tx(id));
        else if (auto* item = findChild<QAction*>(QLatin1String(name)))
            item->setText(tx(id));
    };
    caption("GroupBox1", txtPipes);
    caption("GroupBox2", txtSheets);
    caption("GroupBox4", txtAdvancedCalculations);
    caption("GroupBox3", txtCheck);
    caption("button_main_info", txtInformation);
    caption("button_main_end", txtClose);
    caption("Menu_Pipes", txtPipes);
    caption("Menu_Sheets", txtSheets);
    caption("Menu_Advanced", txtAdvancedCalculations);
    caption("Menu_Info", txtInformation);
    caption("Menu_End", txtClose);
    caption("Help1", txtHelp);
    caption("Menu_Language", txtMenuLanguage);
    caption("Menu_Language_Russian", txtLanguageRussian);
    caption("Menu_Language_English", txtLanguageEnglish);
    caption("Menu_Units", txtMenuUnits);
    caption("Menu_Units_Metric", txtUnitsMetric);
    caption("Menu_Units_Us", txtUnitsUs);
    caption("Menu_Units_PricePerKwh", txtPricePerKwh);
    caption("Menu_Units_PricePerMmbtu", txtPricePerMmbtu);
    for (const MainKindEntry& entry : MainKindEntries()) {
        caption(entry.button, entry.caption);
        caption(entry.menuItem, entry.caption);
    }

    setHeaderTexts();
    showActiveSkin();
    showLanguageAndUnits();
    fitToClient();
}

void MainWindow::setHeaderTexts()
{
    setOneLine(m_headerLine1, m_logic.header().line1);
    setOneLine(m_headerLine2, m_logic.header().line2);
}

void MainWindow::showActiveSkin()
{
    const QList<QAction*> items = m_skins->actions();
    const int active = m_logic.activeSkin();
    if (active >= 0 && active < items.size())
        items[active]->setChecked(true);
}

void MainWindow::fitToClient()
{
    // Every menu title must stay visible: where the skin and the installed fonts make the bar
    // wider than the window, its font steps down until the titles fit.
    QMenuBar* bar = menuBar();
    QFont menuFont = font();
    bar->setFont(menuFont);
    while (bar->sizeHint().width() > ClientWidth && menuFont.pointSizeF() > 7.0) {
        menuFont.setPointSizeF(menuFont.pointSizeF() - 0.5);
        bar->setFont(menuFont);
    }

    // The client area keeps its size; the window grows by whatever the menu bar needs in the
    // current skin.
    int menuHeight = menuBar()->heightForWidth(ClientWidth);
    if (menuHeight <= 0)
        menuHeight = menuBar()->sizeHint().height();
    setFixedSize(ClientWidth, ClientHeight + menuHeight);
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing is asked and stored once; a later close of the hidden window changes nothing.
    if (m_closed) {
        event->accept();
        return;
    }
    if (!m_logic.confirmClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    m_logic.shutDown();
    event->accept();
    emit closed();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        fitToClient();
    } else if (event->type() == QEvent::FontChange && m_headerLine1) {
        setHeaderTexts();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_logo) {
            m_logic.openMakersPage();
            return true;
        }
        if (watched == m_header) {
            m_logic.openSalesLink();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tervo
