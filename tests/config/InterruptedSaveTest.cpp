#include "support/KilledRun.h"
#include "support/SampleDataFolder.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tervo;
using namespace tervo::test;

namespace {

// The skin is saved at every exit of the desktop program. Killed after writing the new configuration and
// before it replaces the old one, the program leaves the shipped configuration whole; run again, it
// saves.
TEST(InterruptedSave, SaveSkinIndexKilledBeforeRenameLeavesTheConfigurationWhole)
{
    SampleDataFolder data(QStringLiteral(TERVO_SOURCE_DATA_DIR));
    data.setConfigValue(QStringLiteral("SkinIndex"), QStringLiteral("1"));
    const QByteArray original = data.configBytes();
    const QString program = QStringLiteral(TERVO_SAVE_SKIN_INDEX_PROGRAM);

    const KilledRun run =
        runKilledBeforeRename(QStringLiteral(TERVO_KILL_BEFORE_RENAME_LIBRARY), program,
                              {data.path(), QStringLiteral("3")}, QStringLiteral("tervo.dat"));
    EXPECT_TRUE(run.killed) << run.err.toStdString();
    // The whole new file was written: the same size, as only one digit changes.
    EXPECT_EQ(run.written, original.size()) << run.err.toStdString();
    EXPECT_EQ(data.configBytes(), original);

    QProcess again;
    again.start(program, {data.path(), QStringLiteral("3")});
    ASSERT_TRUE(again.waitForFinished());
    EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
    QByteArray saved = original;
    saved.replace("SkinIndex=1", "SkinIndex=3");
    EXPECT_EQ(data.configBytes(), saved);
}

} // namespace
