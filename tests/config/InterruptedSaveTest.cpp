#include "support/KilledRun.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tervo;
using namespace tervo::test;

namespace {

// The skin is saved at every exit of the desktop program. Killed after writing the new configuration and
// before it replaces the old one, the program leaves the shipped configuration whole; run again, it
// saves.
TEST(InterruptedSave, SaveChoicesKilledBeforeRenameLeavesTheConfigurationWhole)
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

// The user's own file, first made from the shipped one and then edited: killed at either rename, the
// program leaves no user file, or the previous one, whole; the shipped file is never touched.
TEST(InterruptedSave, UserFileKilledBeforeRenameIsAbsentOrWhole)
{
    SampleDataFolder data(QStringLiteral(TERVO_SOURCE_DATA_DIR));
    data.setConfigValue(QStringLiteral("SkinIndex"), QStringLiteral("1"));
    const QByteArray shipped = data.configBytes();
    const TempDir home;
    const QString userFile = home.filePath(QStringLiteral("config/tervo/tervo.dat"));
    const QString program = QStringLiteral(TERVO_SAVE_SKIN_INDEX_PROGRAM);
    const QString killer = QStringLiteral(TERVO_KILL_BEFORE_RENAME_LIBRARY);
    const auto save = [&](const char* skin) {
        QProcess process;
        process.start(program, {data.path(), QString::fromLatin1(skin), userFile});
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };

    const KilledRun first = runKilledBeforeRename(
        killer, program, {data.path(), QStringLiteral("3"), userFile}, QStringLiteral("tervo.dat"));
    QByteArray withSkin3 = shipped;
    withSkin3.replace("SkinIndex=1", "SkinIndex=3");
    // A new file may come into being without a rename (Qt links a finished unnamed temporary file into
    // place where the system has them); then it is there whole.
    if (first.killed)
        EXPECT_FALSE(QFile::exists(userFile));
    else
        EXPECT_EQ(home.read(QStringLiteral("config/tervo/tervo.dat")), withSkin3) << first.err.toStdString();
    EXPECT_EQ(data.configBytes(), shipped);

    ASSERT_TRUE(save("3"));
    EXPECT_EQ(home.read(QStringLiteral("config/tervo/tervo.dat")), withSkin3);

    const KilledRun second = runKilledBeforeRename(
        killer, program, {data.path(), QStringLiteral("2"), userFile}, QStringLiteral("tervo.dat"));
    EXPECT_TRUE(second.killed) << second.err.toStdString();
    EXPECT_EQ(home.read(QStringLiteral("config/tervo/tervo.dat")), withSkin3);
    EXPECT_EQ(data.configBytes(), shipped);
}

} // namespace
