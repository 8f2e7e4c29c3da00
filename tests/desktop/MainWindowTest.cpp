/*
 * Tests the desktop main window and GuiUserInterface. They cover start-up with and without the
 * splash, captions taken from the text table, the two-line sales header, the calculation kind each
 * button and menu item opens, and the skin, language and unit choices and how they are stored in
 * the configuration. They also cover the close confirmation, the logo, the about and help windows,
 * message boxes and document opening. Most tests use the MainWindowTest fixture, which starts a
 * DesktopProgram on a sample data folder with a user interface that records confirmations,
 * messages and opened documents; TearDown undoes the application-wide language and skin. Modal
 * windows are played by lambdas queued with QTimer::singleShot before the call that runs their
 * event loop.
 */
#include "desktop/MainWindow.h"
#include "config/TextTable.h"
#include "desktop/AboutWindow.h"
#include "desktop/DesktopProgram.h"
#include "desktop/GuiUserInterface.h"
#include "desktop/HelpWindow.h"
#include "desktop/Skins.h"
#include "model/CalculationWindow.h"
#include "model/MainLogic.h"
#include "support/Controls.h"
#include "support/FakeUserInterface.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tervo;
using tervo::test::child;

namespace {

// Notes the kind of every calculation window the main window opens; the window itself is shown
// and closed at once.
class RecordingUserInterface : public test::FakeUserInterface
{
public:
    // One entry for each window opened, so a button followed by its menu item leaves the kind
    // twice.
    QList<CalcType> openedKinds;

    void runCalculationWindow(CalculationWindow& form) override
    {
        openedKinds.append(form.kind());
        DismissingUserInterface::runCalculationWindow(form);
    }
};

// Returns only a visible top-level widget with that object name; a hidden one of the same name is
// passed over.
QWidget* visibleTopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Presses a button of the splash once it is on the screen. The splash runs its own event loop, so
// the press is queued before start-up begins.
void pressOnSplash(const char* button)
{
    // The lambda fires from the splash's own loop during start. An ASSERT in it returns only from
    // the lambda; the failure is still recorded.
    QTimer::singleShot(0, [button] {
        QWidget* splash = visibleTopLevel(QStringLiteral("Splash"));
        ASSERT_NE(splash, nullptr);
        auto* b = splash->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

class MainWindowTest : public testing::Test
{
protected:
    // The tests edit and read this folder's configuration and files.
    test::SampleDataFolder data{QStringLiteral(TERVO_SOURCE_DATA_DIR)};
    RecordingUserInterface ui;
    // Replaced by each start. The assignment there constructs the new program before the previous
    // one is destroyed.
    std::unique_ptr<DesktopProgram> program;
    bool started = false;

    // Starts the program on the sample data as the desktop does, up to the shown main window.
    DesktopProgram& start(bool splash = false,
                          RunChoices choices = {Language::Russian, std::nullopt, std::nullopt})
    {
        // By default there is no splash, the language is Russian and the two other run choices are
        // left unset.
        program =
            std::make_unique<DesktopProgram>(DesktopProgram::Options{data.location(), splash, choices}, &ui);
        // start returns false when the user quits on the splash; the main window is then never
        // shown.
        started = program->start();
        if (started)
            program->showMainWindow();
        return *program;
    }

    // The skins are application-wide; the other window tests run unskinned.
    void TearDown() override
    {
        // The program is destroyed first, so that setting the language and skin afterwards is not
        // undone by it.
        program.reset();
        setLanguage(Language::Russian);
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Closes the main window as its close box does; true when it closed.
    bool closeMainWindow() { return program->mainWindow().close(); }

    MainWindow& window() { return program->mainWindow(); }

    // Looks a control of type T up by object name anywhere under the main window.
    template <typename T> T* find(const char* name) { return child<T>(window(), name); }

    // Matches skin items by their shown text. A missing one is a non-fatal failure and yields
    // nullptr.
    QAction* skinItem(const QString& name)
    {
        for (QAction* item : find<QMenu>("Skin1")->actions())
            if (item->text() == name)
                return item;
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }
};

TEST_F(MainWindowTest, StartsWithoutSplashAndShowsTheMainWindow)
{
    start();
    EXPECT_TRUE(started);
    EXPECT_TRUE(window().isVisible());
    // The client area is 754 x 547. SkinFitTest holds every skin to the same size.
    EXPECT_EQ(window().centralWidget()->size(), QSize(754, 547));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tervo 2.0"));
    EXPECT_EQ(visibleTopLevel(QStringLiteral("Splash")), nullptr);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(MainWindowTest, SplashStartGoesOnToTheMainWindow)
{
    pressOnSplash("sButton1");
    start(true);
    EXPECT_TRUE(started);
    EXPECT_FALSE(program->quitOnSplash());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, SplashQuitEndsWithoutMainWindowAndWithoutWriting)
{
    // Taken before start so that the comparison at the end proves quitting on the splash wrote
    // nothing, even after the program is destroyed.
    const QByteArray before = data.configBytes();
    pressOnSplash("sButton2");
    start(true);
    EXPECT_FALSE(started);
    EXPECT_TRUE(program->quitOnSplash());
    // The main window exists but is never shown when the splash is quit.
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(ui.confirmations.isEmpty());
    program.reset();
    EXPECT_EQ(data.configBytes(), before);
}

TEST_F(MainWindowTest, SplashShowsTheTableCaptions)
{
    QString startCaption;
    QString quitCaption;
    // The captions are read while the splash is open. The start button is then clicked so that
    // start can return.
    QTimer::singleShot(0, [&] {
        QWidget* splash = visibleTopLevel(QStringLiteral("Splash"));
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->size(), QSize(632, 606));
        startCaption = splash->findChild<QPushButton*>(QStringLiteral("sButton1"))->text();
        quitCaption = splash->findChild<QPushButton*>(QStringLiteral("sButton2"))->text();
        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("sButton1")), Qt::LeftButton);
    });
    start(true);
    EXPECT_EQ(startCaption, tx(txtStart));
    EXPECT_EQ(quitCaption, tx(txtClose));
}

struct CaptionRow
{
    const char* control;
    TextId text;
};

void PrintTo(const CaptionRow& row, std::ostream* os)
{
    *os << row.control;
}

class MainWindowCaptionTest : public MainWindowTest, public testing::WithParamInterface<CaptionRow>
{
};

TEST_P(MainWindowCaptionTest, CaptionComesFromTheTextTable)
{
    start();
    // Looks the name up as a group box, a push button, a menu and an action, in that order, and
    // takes the first match. FAIL ends the test when none matches.
    const QString name = QLatin1String(GetParam().control);
    QString caption;
    if (auto* box = window().findChild<QGroupBox*>(name))
        caption = box->title();
    else if (auto* button = window().findChild<QPushButton*>(name))
        caption = button->text();
    else if (auto* menu = window().findChild<QMenu*>(name))
        caption = menu->title();
    else if (auto* item = window().findChild<QAction*>(name))
        caption = item->text();
    else
        FAIL() << "no control " << GetParam().control;
    // Guards against an empty table entry passing by matching an empty caption.
    EXPECT_FALSE(tx(GetParam().text).isEmpty());
    EXPECT_EQ(caption, tx(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MainWindowCaptionTest,
    testing::Values(CaptionRow{"GroupBox1", txtPipes}, CaptionRow{"GroupBox2", txtSheets},
                    CaptionRow{"GroupBox3", txtCheck}, CaptionRow{"button_heatloss_pipes", txtButtonHeatLoss},
                    CaptionRow{"button_heatloss_sheets", txtButtonHeatLoss},
                    CaptionRow{"button_thickness_pipes", txtButtonCondensation},
                    CaptionRow{"button_thickness_sheets", txtButtonCondensation},
                    CaptionRow{"button_surface_pipes", txtButtonSurfaceTemp},
                    CaptionRow{"button_surface_sheets", txtButtonSurfaceTemp},
                    CaptionRow{"button_temperature_drop_pipes", txtButtonTempDrop},
                    CaptionRow{"button_freeze_pipes", txtButtonFreeze},
                    CaptionRow{"button_main_info", txtInformation}, CaptionRow{"button_main_end", txtClose},
                    CaptionRow{"Menu_Pipes", txtPipes}, CaptionRow{"Menu_Sheets", txtSheets},
                    CaptionRow{"Menu_Info", txtInformation}, CaptionRow{"Menu_End", txtClose},
                    CaptionRow{"Help1", txtHelp}, CaptionRow{"Menu_Pipes_HeatLoss", txtButtonHeatLoss},
                    CaptionRow{"Menu_Pipes_ThicknessofInsulation", txtButtonCondensation},
                    CaptionRow{"Menu_Pipes_SurfaceTemperature", txtButtonSurfaceTemp},
                    CaptionRow{"Menu_Pipes_TemperatureDrop", txtButtonTempDrop},
                    CaptionRow{"Menu_Pipes_FreezingTime", txtButtonFreeze},
                    CaptionRow{"Menu_Sheets_HeatLoss", txtButtonHeatLoss},
                    CaptionRow{"Menu_Sheets_ThicknessofInsulation", txtButtonCondensation},
                    CaptionRow{"Menu_Sheets_SurfaceTemperature", txtButtonSurfaceTemp}),
    [](const testing::TestParamInfo<CaptionRow>& info) { return std::string(info.param.control); });

TEST_F(MainWindowTest, FixedCaptionsHeaderAndMenuOrder)
{
    start();
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Tervo 2.0"));
    EXPECT_EQ(find<QMenu>("Skin1")->title(), QStringLiteral("Skin"));
    EXPECT_EQ(find<QLabel>("sLabel1")->text(), program->logic().header().line1);
    EXPECT_EQ(find<QLabel>("sLabel2")->text(), program->logic().header().line2);
    EXPECT_TRUE(find<QLabel>("sLabel2")->text().startsWith(QStringLiteral("Тел.:")));

    QStringList order;
    for (QAction* item : window().menuBar()->actions())
        order.append(item->menu() ? item->menu()->objectName() : item->objectName());
    // The menu bar's order: entries with a submenu are named by the menu's object name, plain
    // actions by their own.
    EXPECT_EQ(order, (QStringList{QStringLiteral("Menu_Pipes"), QStringLiteral("Menu_Sheets"),
                                  QStringLiteral("Menu_Advanced"), QStringLiteral("Menu_Info"),
                                  QStringLiteral("Help1"), QStringLiteral("Skin1"),
                                  QStringLiteral("Menu_Language"), QStringLiteral("Menu_End")}));
    QStringList skins;
    for (QAction* item : find<QMenu>("Skin1")->actions())
        skins.append(item->text());
    EXPECT_EQ(skins, SkinNames());
}

struct HeaderRow
{
    const char* name;
    const char* salesAddress;
    const char* line1;
    const char* line2;
};

class MainWindowHeaderTest : public MainWindowTest, public testing::WithParamInterface<HeaderRow>
{
};

TEST_P(MainWindowHeaderTest, HeaderShowsTheSalesAddressInTwoLines)
{
    // The stored SalesAddress is split at the <CR> marker: the text before it goes to sLabel1, the
    // text after it to sLabel2. Without the marker everything goes to sLabel1, and an empty
    // address leaves both labels empty.
    data.setConfigValue(QStringLiteral("SalesAddress"), QString::fromUtf8(GetParam().salesAddress));
    start();
    EXPECT_EQ(find<QLabel>("sLabel1")->text(), QString::fromUtf8(GetParam().line1));
    EXPECT_EQ(find<QLabel>("sLabel2")->text(), QString::fromUtf8(GetParam().line2));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MainWindowHeaderTest,
    testing::Values(HeaderRow{"TwoLines", "Отдел продаж<CR>Тел. 555-01-23", "Отдел продаж", "Тел. 555-01-23"},
                    HeaderRow{"Empty", "", "", ""},
                    HeaderRow{"NoMarker", "Отдел продаж", "Отдел продаж", ""}),
    [](const testing::TestParamInfo<HeaderRow>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AHeaderLineTooLongForTheWindowIsCutAndShownWholeAsTooltip)
{
    // 120 wide letters do not fit the label. The shown text must fit its width and end in an
    // ellipsis (U+2026), while the tooltip keeps the whole line.
    const QString longLine = QString(120, u'Ж');
    data.setConfigValue(QStringLiteral("SalesAddress"), longLine + QStringLiteral("<CR>Тел."));
    start();
    auto* line = find<QLabel>("sLabel1");
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(line->toolTip(), longLine);
}

struct KindRow
{
    const char* button;
    const char* menuItem;
    CalcType kind;
};

class MainWindowKindTest : public MainWindowTest, public testing::WithParamInterface<KindRow>
{
};

TEST_P(MainWindowKindTest, ButtonAndMenuItemOpenTheirKind)
{
    start();
    // Opens the kind twice, once by button and once by menu item. Afterwards the logic keeps the
    // kind but holds no calculation window.
    QTest::mouseClick(find<QPushButton>(GetParam().button), Qt::LeftButton);
    find<QAction>(GetParam().menuItem)->trigger();
    EXPECT_EQ(ui.openedKinds, (QList<CalcType>{GetParam().kind, GetParam().kind}));
    EXPECT_EQ(program->logic().calcType(), GetParam().kind);
    EXPECT_EQ(program->logic().calculationWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MainWindowKindTest,
    testing::Values(KindRow{"button_heatloss_pipes", "Menu_Pipes_HeatLoss", ctHeatLossPipe},
                    KindRow{"button_thickness_pipes", "Menu_Pipes_ThicknessofInsulation", ctCondensationPipe},
                    KindRow{"button_surface_pipes", "Menu_Pipes_SurfaceTemperature", ctSurfaceTempPipe},
                    KindRow{"button_temperature_drop_pipes", "Menu_Pipes_TemperatureDrop", ctTempDropPipe},
                    KindRow{"button_freeze_pipes", "Menu_Pipes_FreezingTime", ctFreezePipe},
                    KindRow{"button_heatloss_sheets", "Menu_Sheets_HeatLoss", ctHeatLossSheet},
                    KindRow{"button_thickness_sheets", "Menu_Sheets_ThicknessofInsulation",
                            ctCondensationSheet},
                    KindRow{"button_surface_sheets", "Menu_Sheets_SurfaceTemperature", ctSurfaceTempSheet}),
    [](const testing::TestParamInfo<KindRow>& info) { return std::string(info.param.button); });

TEST_F(MainWindowTest, SkinChoicePersistsAcrossARestart)
{
    start();
    EXPECT_EQ(appliedSkin(), 0);
    // MacMetal is skin 1. Applying it checks its menu item and unchecks the others.
    skinItem(QStringLiteral("MacMetal (internal)"))->trigger();
    EXPECT_EQ(appliedSkin(), 1);
    EXPECT_EQ(qApp->styleSheet(), skinStyleSheet(1));
    EXPECT_TRUE(skinItem(QStringLiteral("MacMetal (internal)"))->isChecked());
    EXPECT_FALSE(skinItem(QStringLiteral("Golden (internal)"))->isChecked());

    // Closing with a yes stores the skin index in the configuration.
    ui.confirmAnswers = {true};
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(ui.confirmations, QStringList{tx(txtMsgConfirmClose)});
    EXPECT_TRUE(data.configBytes().contains("\nSkinIndex=1"));

    // A skin applied by hand in between must not survive the restart.
    applySkin(3);
    // A fresh program on the same folder must reapply the stored skin, not the one applied by
    // hand.
    start();
    EXPECT_EQ(appliedSkin(), 1);
    EXPECT_TRUE(skinItem(QStringLiteral("MacMetal (internal)"))->isChecked());
}

TEST_F(MainWindowTest, LanguageAndUnitsApplyAtOnceAndPersistAcrossARestart)
{
    start();
    EXPECT_TRUE(find<QAction>("Menu_Language_Russian")->isChecked());
    EXPECT_TRUE(find<QAction>("Menu_Units_Metric")->isChecked());
    // Prices per MMBtu only mean something in US units.
    EXPECT_FALSE(find<QAction>("Menu_Units_PricePerMmbtu")->isEnabled());

    // Triggering English relabels buttons and menus at once, with no restart.
    find<QAction>("Menu_Language_English")->trigger();
    EXPECT_EQ(find<QPushButton>("button_heatloss_pipes")->text(),
              shippedText(Language::English, txtButtonHeatLoss));
    EXPECT_EQ(find<QMenu>("Menu_Pipes")->title(), shippedText(Language::English, txtPipes));
    EXPECT_TRUE(find<QAction>("Menu_Language_English")->isChecked());
    EXPECT_FALSE(find<QAction>("Menu_Language_Russian")->isChecked());
    // The configuration's own entries follow: the user-defined conductivity is named in English.
    EXPECT_EQ(program->logic().config.MaterialNames.last(), shippedText(Language::English, txtConductivity));

    // Choosing US units enables the MMBtu price item, which can then be triggered.
    find<QAction>("Menu_Units_Us")->trigger();
    find<QAction>("Menu_Units_PricePerMmbtu")->trigger();
    EXPECT_TRUE(program->logic().units().isUs());
    EXPECT_EQ(program->logic().units().price, PriceBasis::Mmbtu);
    EXPECT_TRUE(find<QAction>("Menu_Units_Us")->isChecked());

    ui.confirmAnswers = {true};
    EXPECT_TRUE(closeMainWindow());
    const QByteArray stored = data.configBytes();
    // The leading newline makes each key match at the start of a line, not as the tail of another
    // key.
    EXPECT_TRUE(stored.contains("\nLanguage=en")) << stored.constData();
    EXPECT_TRUE(stored.contains("\nUnits=us"));
    EXPECT_TRUE(stored.contains("\nPriceBasis=mmbtu"));

    // Started again with nothing given for the run, the program takes the stored choices.
    setLanguage(Language::Russian);
    start(false, {});
    EXPECT_EQ(language(), Language::English);
    EXPECT_EQ(find<QPushButton>("button_heatloss_pipes")->text(),
              shippedText(Language::English, txtButtonHeatLoss));
    EXPECT_TRUE(find<QAction>("Menu_Units_Us")->isChecked());
    EXPECT_TRUE(find<QAction>("Menu_Units_PricePerMmbtu")->isChecked());

    // A language given for one run wins over the stored one and is not stored.
    ui.confirmAnswers = {true};
    EXPECT_TRUE(closeMainWindow());
    // Russian and metric given for this run win over the stored English and US. The stored
    // language is left as English.
    start(false, {Language::Russian, UnitSystem::Metric, std::nullopt});
    EXPECT_EQ(language(), Language::Russian);
    EXPECT_FALSE(program->logic().units().isUs());
    ui.confirmAnswers = {true};
    EXPECT_TRUE(closeMainWindow());
    EXPECT_TRUE(data.configBytes().contains("\nLanguage=en"));
}

TEST_F(MainWindowTest, CloseAnsweredNoKeepsTheProgramRunningAndWritesNothing)
{
    start();
    skinItem(QStringLiteral("NextAlpha (internal)"))->trigger();
    const QByteArray before = data.configBytes();
    // The close button, the End menu item and the close box each ask once; answered no each time,
    // that gives three confirmations. The skin chosen before must not be written.
    ui.confirmAnswers = {false};
    QTest::mouseClick(find<QPushButton>("button_main_end"), Qt::LeftButton);
    find<QAction>("Menu_End")->trigger();
    EXPECT_FALSE(closeMainWindow());
    EXPECT_EQ(ui.confirmations, QStringList(3, tx(txtMsgConfirmClose)));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(data.configBytes(), before);
}

struct InvalidSkinRow
{
    const char* name;
    const char* stored;
};

class MainWindowInvalidSkinTest : public MainWindowTest, public testing::WithParamInterface<InvalidSkinRow>
{
};

TEST_P(MainWindowInvalidSkinTest, FallsBackToTheFirstSkin)
{
    // Both 17 and -2 are outside the list of skins. Skin 2 is applied beforehand, so a start that
    // left the skin untouched would fail the check for 0.
    data.setConfigValue(QStringLiteral("SkinIndex"), QString::fromUtf8(GetParam().stored));
    applySkin(2);
    start();
    EXPECT_EQ(appliedSkin(), 0);
    EXPECT_TRUE(skinItem(QStringLiteral("Golden (internal)"))->isChecked());
    EXPECT_TRUE(ui.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, MainWindowInvalidSkinTest,
                         testing::Values(InvalidSkinRow{"TooLarge", "17"}, InvalidSkinRow{"Negative", "-2"}),
                         [](const testing::TestParamInfo<InvalidSkinRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainWindowTest, MissingLogoKeepsTheBuiltInPictureSilently)
{
    // Without logo.bmp the label keeps its built-in 439 x 97 picture, and no message is shown.
    data.remove(QStringLiteral("logo.bmp"));
    start();
    const QPixmap picture = find<QLabel>("Image1")->pixmap();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(439, 97));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A logo.bmp larger than its place shows whole, scaled down in its proportions: 1000 x 400 pixels in
// the place of 439 x 97 are shown at 97 / 400 = 0.2425 of their size, 242.5 x 97, in the main window
// and in the about window.
TEST_F(MainWindowTest, ALargeLogoShowsWholeInItsPlace)
{
    QImage large(1000, 400, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    // Both logo files are written, so the result does not depend on which language's logo is
    // loaded.
    for (const char* name : {"logo.bmp", "logo_en.bmp"})
        ASSERT_TRUE(large.save(QDir(data.path()).filePath(QLatin1String(name)), "BMP"));
    start();
    const QSize shown = find<QLabel>("Image1")->pixmap().size();
    EXPECT_EQ(shown.height(), 97);
    // 242.5 is not a whole number of pixels, so either 242 or 243 is accepted.
    EXPECT_NEAR(shown.width(), 242.5, 0.5);
    AboutWindow& about = program->aboutWindow();
    about.showModeless();
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Image2"))->pixmap().size(), shown);
    about.close();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, AboutOpensModelessWithItsTexts)
{
    start();
    QTest::mouseClick(find<QPushButton>("button_main_info"), Qt::LeftButton);
    AboutWindow& about = program->aboutWindow();
    ASSERT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.size(), QSize(593, 298));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("sLabel1"))->text(),
              tx(txtBasedOnStandard) + QStringLiteral(". ") + tx(txtAboutNote));
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("sButton1"))->text(), tx(txtClose));
    EXPECT_FALSE(about.findChild<QLabel*>(QStringLiteral("Image2"))->pixmap().isNull());

    // A click on Label10 opens the maker's web address through the user interface.
    QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("Label10")), Qt::LeftButton);
    EXPECT_EQ(ui.openedDocuments, QStringList{MakerWebAddress()});
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("sButton1")), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(MainWindowTest, HelpLogoAndHeaderClicksGoThroughTheUserInterface)
{
    start();
    find<QAction>("Help1")->trigger();
    QTest::mouseClick(find<QLabel>("Image1"), Qt::LeftButton);
    // The shipped sales link is empty: a click on the header opens nothing.
    QTest::mouseClick(find<QWidget>("sPanel1"), Qt::LeftButton);
    EXPECT_EQ(ui.helpDocuments, QStringList{data.path() + QStringLiteral("/HELP/help8.html")});
    EXPECT_EQ(ui.openedDocuments, QStringList{MakerWebAddress()});
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Plays the user of the next modal window: act runs once it is open.
void whenModalOpens(std::function<void(QWidget*)> act)
{
    // An ASSERT here returns only from the lambda; the modal window then stays open.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

struct MessageRow
{
    const char* name;
    UserInterface::MessageKind kind;
    QMessageBox::Icon icon;
};

class GuiMessageTest : public testing::TestWithParam<MessageRow>
{
};

// Plain maps to no icon, Information to Information, Warning to Warning and Error to Critical.
// Every kind has a single OK button.
TEST_P(GuiMessageTest, ShowsTheTextWithTheKindsIconAndAnOkButton)
{
    GuiUserInterface ui;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    int buttons = 0;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ui.showMessage(GetParam().kind, tx(txtMsgConfirmClose));
    EXPECT_EQ(icon, GetParam().icon);
    EXPECT_EQ(text, tx(txtMsgConfirmClose));
    EXPECT_EQ(buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GuiMessageTest,
    testing::Values(MessageRow{"Plain", UserInterface::MessageKind::Plain, QMessageBox::NoIcon},
                    MessageRow{"Information", UserInterface::MessageKind::Information,
                               QMessageBox::Information},
                    MessageRow{"Warning", UserInterface::MessageKind::Warning, QMessageBox::Warning},
                    MessageRow{"Error", UserInterface::MessageKind::Error, QMessageBox::Critical}),
    [](const testing::TestParamInfo<MessageRow>& info) { return std::string(info.param.name); });

TEST(GuiUserInterfaceTest, ConfirmIsTrueOnlyForYes)
{
    GuiUserInterface ui;
    // Two rounds, yes and then no. Each round's script is queued before confirm runs that round's
    // box.
    for (const bool yes : {true, false}) {
        whenModalOpens([yes](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->buttons().size(), 2);
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        EXPECT_EQ(ui.confirm(tx(txtMsgConfirmClose)), yes);
    }
}

TEST(GuiUserInterfaceTest, DocumentsGoToTheOpenerAsUrls)
{
    test::TempDir dir;
    const QString file = dir.write(QStringLiteral("help8.html"), "<html></html>");
    GuiUserInterface ui;
    QList<QUrl> opened;
    bool accept = true;
    // The opener is replaced, so nothing is really opened: it records the URL and returns accept.
    ui.setOpener([&](const QUrl& url) {
        opened.append(url);
        return accept;
    });
    EXPECT_TRUE(ui.openDocument(file));
    EXPECT_TRUE(ui.openDocument(MakerWebAddress()));
    EXPECT_FALSE(ui.openDocument(QString()));
    accept = false;
    EXPECT_FALSE(ui.openDocument(file));
    // Local paths reach the opener as file URLs and the web address is parsed as a URL. The empty
    // string returns false and is never passed to the opener, so four calls give three URLs. When
    // the opener refuses, openDocument returns false.
    EXPECT_EQ(opened,
              (QList<QUrl>{QUrl::fromLocalFile(file), QUrl(MakerWebAddress()), QUrl::fromLocalFile(file)}));
}

TEST(GuiUserInterfaceTest, HelpTextShowsInTheHelpWindowLineByLine)
{
    GuiUserInterface ui;
    QString shown;
    QString title;
    QSize size;
    whenModalOpens([&](QWidget* modal) {
        ASSERT_EQ(modal, &ui.helpWindow());
        shown = modal->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Help"))->toPlainText();
        title = modal->windowTitle();
        size = modal->size();
        EXPECT_TRUE(modal->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Help"))->isReadOnly());
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Cmd_OK"));
        EXPECT_EQ(ok->text(), tx(txtClose));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // Both \r\n and a lone \r must become line breaks.
    ui.showHelpText(QStringLiteral("first\r\nsecond\rthird"));
    EXPECT_EQ(shown, QStringLiteral("first\nsecond\nthird"));
    EXPECT_EQ(title, tx(txtHelp));
    EXPECT_EQ(size, QSize(554, 394));
    EXPECT_FALSE(ui.helpWindow().isVisible());
}

// Every skin leaves room for all menu titles and keeps the client area.
class SkinFitTest : public MainWindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(SkinFitTest, MenuBarShowsEveryTitleAndTheClientKeepsItsSize)
{
    start();
    // The skin is applied by the name at this index, and appliedSkin must then report the same
    // index.
    program->logic().ApplySkin(SkinNames()[GetParam()]);
    EXPECT_EQ(appliedSkin(), GetParam());
    // The menu bar's preferred width must stay within the 754-pixel client width, so no menu title
    // is cut off.
    EXPECT_LE(window().menuBar()->sizeHint().width(), 754);
    EXPECT_EQ(window().centralWidget()->size(), QSize(754, 547));
    auto* product = find<QLabel>("Label1");
    EXPECT_LE(product->fontMetrics().horizontalAdvance(product->text()), product->width());
}

// testing::Range excludes its end, so each index from 0 to SkinCount - 1 gets one test.
INSTANTIATE_TEST_SUITE_P(Skins, SkinFitTest, testing::Range(0, SkinCount));

} // namespace
