#include "cli/ConsoleUserInterface.h"
#include "model/MainLogic.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

namespace tervo {
namespace {

// In text mode the general help is the path of its page, printed for the user to open: the help
// exists, so nothing says that none is available.
TEST(ConsoleUserInterfaceTest, GeneralHelpNamesItsPage)
{
    QString printed;
    QTextStream echo(&printed);
    ConsoleUserInterface ui(&echo);
    MainLogic logic(
        ui, DataLocation::resolve(QStringLiteral("/opt/tervo/tervo"), QStringLiteral(TERVO_SOURCE_DATA_DIR)));
    logic.runChoices.language = Language::Russian;
    logic.start();
    ASSERT_TRUE(ui.messages().isEmpty());

    logic.showGeneralHelp();
    const QString page = QStringLiteral(TERVO_SOURCE_DATA_DIR "/HELP/help8.html");
    EXPECT_EQ(ui.helpDocuments(), QStringList{page});
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(printed, QStringLiteral("help document: ") + page + u'\n');
}

} // namespace
} // namespace tervo
