/*
 * Tests for the help window, which shows the help's HTML pages, takes its caption from each page's
 * <title>, and keeps back, forward and home history as the user follows links. Links that do not
 * lead to a help page, and the Open in Browser button, go through an opener callback; when the
 * opener returns false, one warning goes to the message sink. The fixtures give an opener that
 * records each URL and returns a chosen result, so nothing is launched. The last tests run the
 * whole desktop program with an opener that always fails, and use ModalPlayer timers to act on
 * each modal window that opens.
 */
#include "config/TextTable.h"
#include "desktop/DesktopProgram.h"
#include "desktop/GuiUserInterface.h"
#include "desktop/HelpDocumentWindow.h"
#include "desktop/MainWindow.h"
#include "model/CalcType.h"
#include "model/MainLogic.h"
#include "support/Controls.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tervo;
using tervo::test::child;

namespace {

// Path of a numbered page in the help folder of the source data, e.g. 8 gives .../HELP/help8.html.
QString shippedPage(int number)
{
    return QStringLiteral(TERVO_SOURCE_DATA_DIR "/HELP/help%1.html").arg(number);
}

// The title a page declares in its head, read from the file itself.
QString titleOf(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty title, so callers check for empty before comparing titles.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Takes the text of the first <title> element; a title containing '<' would not match.
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    // With no match the capture is empty, the same as for an unreadable file.
    return title.match(QString::fromUtf8(file.readAll())).captured(1).trimmed();
}

// Clicks the first link of the page shown whose address is href, where the user would: the browser
// scrolls it into view first.
bool clickLink(QTextBrowser& browser, const QString& href)
{
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            // Position + 1 puts the cursor after the anchor's first character, so the cursor
            // rectangle sits on the link and not on the text before it.
            cursor.setPosition(fragment.position() + 1);
            browser.setTextCursor(cursor);
            // Scrolls first, so the rectangle read next is where the link is now, inside the
            // viewport.
            browser.ensureCursorVisible();
            const QPoint inside = browser.cursorRect(cursor).center();
            // The click goes to the viewport, because that is the widget that receives the
            // browser's mouse events.
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
            return true;
        }
    }
    // No anchor with exactly this href; tests assert on the result so a wrong href fails at once.
    return false;
}

// The opener records each URL in opened and returns browserInstalled at the moment of the call, so
// a test can change the outcome between clicks.
class HelpDocumentWindowTest : public testing::Test
{
protected:
    test::RecordingMessageSink messages;
    HelpDocumentWindow window{messages};
    QList<QUrl> opened;
    bool browserInstalled = true;

    void SetUp() override
    {
        // Set before show, so every URL the window hands out is recorded.
        window.setOpener([this](const QUrl& url) {
            opened.append(url);
            return browserInstalled;
        });
        window.show();
    }

    QTextBrowser& browser() { return *child<QTextBrowser>(window, "HelpBrowser"); }
    QPushButton& button(const char* name) { return *child<QPushButton>(window, name); }
    // File name of the shown page, e.g. help3.html, so checks do not depend on where the data
    // folder is.
    QString page() const { return QFileInfo(window.source().toLocalFile()).fileName(); }
};

TEST_F(HelpDocumentWindowTest, ShowsTheGeneralHelpWithItsTitle)
{
    ASSERT_TRUE(window.showDocument(shippedPage(8)));
    const QString title = titleOf(shippedPage(8));
    // Without this, two empty titles would compare equal and the caption check would prove
    // nothing.
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_TRUE(browser().toPlainText().contains(QStringLiteral("Главное окно")));
    // A page just asked for has no history, so neither Back nor Forward is enabled.
    EXPECT_FALSE(button("HelpBack").isEnabled());
    EXPECT_FALSE(button("HelpForward").isEnabled());
    EXPECT_EQ(button("HelpBack").text(), tx(txtHelpBack));
    EXPECT_EQ(button("HelpForward").text(), tx(txtHelpForward));
    EXPECT_EQ(button("HelpHome").text(), tx(txtHelpHome));
    EXPECT_EQ(button("HelpOpenInBrowser").text(), tx(txtHelpOpenInBrowser));
    EXPECT_EQ(button("HelpClose").text(), tx(txtClose));
    EXPECT_TRUE(opened.isEmpty());
}

// The window lives for the whole run; a language chosen while it was closed shows the next time it opens.
TEST_F(HelpDocumentWindowTest, TakesTheLanguageOfTheTimeItIsShown)
{
    ASSERT_TRUE(window.showDocument(shippedPage(0)));
    window.hide();
    setLanguage(Language::English);
    window.show();
    const QString back = button("HelpBack").text();
    const QString close = button("HelpClose").text();
    // Captions are read before the language is set back to Russian, so later tests start from
    // Russian again.
    setLanguage(Language::Russian);
    EXPECT_EQ(back, shippedText(Language::English, txtHelpBack));
    EXPECT_EQ(close, shippedText(Language::English, txtClose));
    // Proves the two languages differ here, so the English checks could fail.
    EXPECT_NE(back, shippedText(Language::Russian, txtHelpBack));
}

TEST_F(HelpDocumentWindowTest, FollowsLinksBetweenThePagesAndGoesBack)
{
    ASSERT_TRUE(window.showDocument(shippedPage(8)));
    // A relative href, resolved against help8.html in the same folder.
    ASSERT_TRUE(clickLink(browser(), QStringLiteral("help3.html")));
    EXPECT_EQ(page(), QStringLiteral("help3.html"));
    EXPECT_EQ(window.windowTitle(), titleOf(shippedPage(3)));
    EXPECT_TRUE(button("HelpBack").isEnabled());
    EXPECT_FALSE(button("HelpForward").isEnabled());

    ASSERT_TRUE(clickLink(browser(), QStringLiteral("help12.html")));
    EXPECT_EQ(window.windowTitle(), titleOf(shippedPage(12)));

    // Two Back clicks retrace help12, help3, help8; at the first page Back turns off and Forward
    // turns on.
    QTest::mouseClick(&button("HelpBack"), Qt::LeftButton);
    EXPECT_EQ(page(), QStringLiteral("help3.html"));
    QTest::mouseClick(&button("HelpBack"), Qt::LeftButton);
    EXPECT_EQ(page(), QStringLiteral("help8.html"));
    EXPECT_EQ(window.windowTitle(), titleOf(shippedPage(8)));
    EXPECT_FALSE(button("HelpBack").isEnabled());
    EXPECT_TRUE(button("HelpForward").isEnabled());

    QTest::mouseClick(&button("HelpForward"), Qt::LeftButton);
    EXPECT_EQ(page(), QStringLiteral("help3.html"));
    // Home goes to the page given to showDocument, not to the first page in history.
    QTest::mouseClick(&button("HelpHome"), Qt::LeftButton);
    EXPECT_EQ(page(), QStringLiteral("help8.html"));
    // Nothing went to a browser on the way.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Another page asked for becomes home, and what was visited before is forgotten.
TEST_F(HelpDocumentWindowTest, ANewDocumentStartsAFreshHistoryAtItsTop)
{
    ASSERT_TRUE(window.showDocument(shippedPage(8)));
    ASSERT_TRUE(clickLink(browser(), QStringLiteral("help0.html")));
    // A second showDocument resets history, so Back is off even though help0 was visited.
    ASSERT_TRUE(window.showDocument(shippedPage(5)));
    EXPECT_EQ(page(), QStringLiteral("help5.html"));
    EXPECT_FALSE(button("HelpBack").isEnabled());
    EXPECT_EQ(window.windowTitle(), titleOf(shippedPage(5)));

    // The same page again, after the user had scrolled down, starts at the top.
    browser().verticalScrollBar()->setValue(browser().verticalScrollBar()->maximum());
    // Makes sure the page is long enough to scroll; otherwise the check for 0 below would pass
    // trivially.
    ASSERT_GT(browser().verticalScrollBar()->value(), 0);
    ASSERT_TRUE(window.showDocument(shippedPage(5)));
    EXPECT_EQ(browser().verticalScrollBar()->value(), 0);
}

TEST_F(HelpDocumentWindowTest, AMissingFileIsNotShown)
{
    ASSERT_TRUE(window.showDocument(shippedPage(8)));
    test::TempDir dir;
    // The temporary folder is empty, so the path does not exist; the call fails and the earlier
    // page and caption stay.
    EXPECT_FALSE(window.showDocument(dir.filePath(QStringLiteral("help8.html"))));
    EXPECT_EQ(page(), QStringLiteral("help8.html"));
    EXPECT_EQ(window.windowTitle(), titleOf(shippedPage(8)));
}

// One case of a link that leaves the help: name becomes the test name, href is clicked, and
// browserInstalled is the opener's result.
struct OutsideLinkRow
{
    const char* name;
    const char* href;
    bool browserInstalled;
};

class HelpOutsideLinkTest : public HelpDocumentWindowTest, public testing::WithParamInterface<OutsideLinkRow>
{
};

// Addresses that are not pages of the help go to the desktop; the page stays. Without a browser
// the user is told so.
TEST_P(HelpOutsideLinkTest, GoesToTheDesktop)
{
    test::TempDir dir;
    // The PDF exists, so OtherFile is a real local file that is not HTML; gone.html has no file,
    // so MissingPage is a local page that cannot be shown.
    dir.write(QStringLiteral("sheet.pdf"), "%PDF");
    const QString start = dir.write(
        QStringLiteral("start.html"),
        "<html><head><title>Start</title></head><body><p>"
        "<a href=\"https://tervo.example/page\">web</a> <a href=\"mailto:help@tervo.example\">mail</a> "
        "<a href=\"sheet.pdf\">sheet</a> <a href=\"gone.html\">gone</a></p></body></html>");
    // Set before the click, because the opener reads the field when it is called.
    browserInstalled = GetParam().browserInstalled;
    ASSERT_TRUE(window.showDocument(start));
    const QString href = QString::fromLatin1(GetParam().href);
    ASSERT_TRUE(clickLink(browser(), href));

    // The relative href resolves against the start file, e.g. sheet.pdf becomes a file URL in the
    // same temporary folder; absolute URLs stay as they are.
    const QUrl expected = QUrl::fromLocalFile(start).resolved(QUrl(href));
    EXPECT_EQ(opened, QList<QUrl>{expected});
    EXPECT_EQ(page(), QStringLiteral("start.html"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Start"));
    if (GetParam().browserInstalled) {
        EXPECT_TRUE(messages.messages.isEmpty());
    } else {
        // A failed open gives exactly one warning, and the page and caption stay unchanged.
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].kind, MessageSink::MessageKind::Warning);
        EXPECT_EQ(messages.messages[0].text, tx(txtMsgNoBrowser));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpOutsideLinkTest,
    testing::Values(OutsideLinkRow{"Web", "https://tervo.example/page", true},
                    OutsideLinkRow{"WebWithoutBrowser", "https://tervo.example/page", false},
                    OutsideLinkRow{"Mail", "mailto:help@tervo.example", true},
                    OutsideLinkRow{"OtherFile", "sheet.pdf", true},
                    OutsideLinkRow{"MissingPage", "gone.html", false}),
    [](const testing::TestParamInfo<OutsideLinkRow>& info) { return std::string(info.param.name); });

TEST_F(HelpDocumentWindowTest, OpenInBrowserHandsTheShownPageToTheDesktop)
{
    ASSERT_TRUE(window.showDocument(shippedPage(8)));
    ASSERT_TRUE(clickLink(browser(), QStringLiteral("help7.html")));
    // Hands over the page now shown, help7, not the home page help8.
    QTest::mouseClick(&button("HelpOpenInBrowser"), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(shippedPage(7))});
    EXPECT_TRUE(messages.messages.isEmpty());

    browserInstalled = false;
    QTest::mouseClick(&button("HelpOpenInBrowser"), Qt::LeftButton);
    // The opener is still called when it has just failed; only this second failure adds the
    // warning.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(messages.texts(), QStringList{tx(txtMsgNoBrowser)});
    EXPECT_EQ(page(), QStringLiteral("help7.html"));
}

// Plays the user of every modal window that opens until it is stopped: act decides what to do with
// it; a window act leaves open is closed through its close box. Keeps ticking inside nested modal
// loops, since every tick is a timer of its own.
class ModalPlayer
{
public:
    // Schedules the first tick at once, so the modal window the test opens next is handled.
    explicit ModalPlayer(std::function<void(QWidget*)> act) : m_act(std::move(act)) { tick(m_alive); }
    // Pending timers share m_alive, so after destruction they fire, see false, and stop without
    // touching this object.
    ~ModalPlayer() { *m_alive = false; }
    ModalPlayer(const ModalPlayer&) = delete;
    ModalPlayer& operator=(const ModalPlayer&) = delete;

private:
    void tick(const std::shared_ptr<bool>& alive)
    {
        // alive is captured by value, so the flag outlives the player even while timers are still
        // queued.
        QTimer::singleShot(10, qApp, [this, alive] {
            if (!*alive)
                return;
            // Schedules the next tick before acting, so when m_act opens a nested modal window a
            // timer is already waiting to handle it.
            tick(alive);
            QWidget* modal = QApplication::activeModalWidget();
            // Each modal widget is acted on once; while a nested window is open it is the active
            // modal widget, so the outer one is not touched again.
            if (!modal || m_handled.contains(modal))
                return;
            m_handled.append(modal);
            m_act(modal);
            // Closing a window that m_act left open ends its modal loop, so the code that opened
            // it returns.
            if (modal->isVisible())
                modal->close();
        });
    }

    std::function<void(QWidget*)> m_act;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QList<QWidget*> m_handled;
};

// The desktop program on a machine without a browser: every help the user can ask for shows its page
// in the program's own window, and nothing says that no help is available.
class HelpWithoutBrowserTest : public testing::Test
{
protected:
    test::SampleDataFolder data{QStringLiteral(TERVO_SOURCE_DATA_DIR)};
    GuiUserInterface ui;
    int launches = 0;
    std::unique_ptr<DesktopProgram> program;
    // Every modal window seen, by object name and caption.
    QStringList seen;

    void SetUp() override
    {
        // The opener always fails and counts its calls, so any help sent to the desktop shows up
        // in launches.
        ui.setOpener([this](const QUrl&) {
            ++launches;
            return false;
        });
        program = std::make_unique<DesktopProgram>(
            DesktopProgram::Options{data.location(), false, {Language::Russian, std::nullopt, std::nullopt}},
            &ui);
        ASSERT_TRUE(program->start());
        program->showMainWindow();
    }

    // Destroys the program at the end of each test, while ui and the data folder still exist.
    void TearDown() override { program.reset(); }

    void note(QWidget* modal)
    {
        // Message boxes are noted by their text; other windows by object name and caption, the
        // form expectedPage builds.
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen.append(QStringLiteral("message: ") + box->text());
        else
            seen.append(modal->objectName() + QStringLiteral(": ") + modal->windowTitle());
    }

    QString expectedPage(int number) const
    {
        // The help window's object name with the caption its page declares, so the expected text
        // follows the page file itself.
        return QStringLiteral("HelpDocument: ") +
               titleOf(data.path() + QStringLiteral("/HELP/help%1.html").arg(number));
    }
};

TEST_F(HelpWithoutBrowserTest, MenuHelpShowsTheGeneralHelpPage)
{
    {
        // The inner block destroys the player before the checks, so no timer keeps acting on later
        // windows.
        ModalPlayer player([this](QWidget* modal) { note(modal); });
        child<QAction>(program->mainWindow(), "Help1")->trigger();
    }
    // Only the help window appeared, showing page 8, and no message box was shown.
    EXPECT_EQ(seen, QStringList{expectedPage(8)});
    EXPECT_EQ(launches, 0);
}

TEST_F(HelpWithoutBrowserTest, EveryKindsHelpButtonShowsItsPage)
{
    // Checks each calculation kind in turn, clearing what was seen for the previous one.
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        seen.clear();
        {
            ModalPlayer player([this](QWidget* modal) {
                note(modal);
                // In the calculation window the user presses Help; the help window opens over it.
                if (modal->objectName() == QStringLiteral("PipeForm"))
                    QTest::mouseClick(child<QPushButton>(*modal, "Button2"), Qt::LeftButton);
            });
            program->logic().ShowCalculation(kind);
        }
        // Exactly two modal windows are expected: the calculation form, then the help window
        // opened from it.
        ASSERT_EQ(seen.size(), 2) << seen.join(u'\n').toStdString();
        EXPECT_TRUE(seen[0].startsWith(QStringLiteral("PipeForm: "))) << seen[0].toStdString();
        // The page shown must be the one helpDocumentOf gives for this kind.
        EXPECT_EQ(seen[1], expectedPage(helpDocumentOf(kind))) << "kind " << k;
    }
    EXPECT_EQ(launches, 0);
}

} // namespace
