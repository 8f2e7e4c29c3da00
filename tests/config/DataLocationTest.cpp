/*
 * Tests how DataLocation picks the data folder, the name of the configuration file and a separate
 * user file, and how Configuration reads that user file over the shipped one and saves choices
 * only to it. Each test builds its folders in TempDir instances and sets XDG_CONFIG_HOME,
 * TERVO_CONFIG_DIR or HOME through EnvironmentSetting, whose destructor puts the old value back,
 * so no test leaks into the next. Layout and UserFolder are tables over resolve and
 * userConfigDirectory. The UserFile fixture loads a Configuration, changes it, saves it, and
 * checks the files on disk and the messages recorded by RecordingMessageSink. Failures that
 * permissions cannot force for every user are produced by helpers that stop files from growing or
 * refuse a rename in a separate run.
 */
#include "config/DataLocation.h"

#include "config/Configuration.h"
#include "config/TextTable.h"
#include "support/KilledRun.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace tervo {
namespace {

using test::RecordingMessageSink;
using test::TempDir;

// Sets an environment variable for one test and puts the old value back afterwards.
class EnvironmentSetting
{
public:
    // The old value is recorded only when the variable is set, so the destructor can tell an unset
    // variable from an empty one. A nullopt value unsets the variable rather than setting it
    // empty.
    EnvironmentSetting(const char* name, const std::optional<QString>& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    // A variable that was unset before is unset again, even if the test set it in between.
    ~EnvironmentSetting()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    // Copying is deleted because each copy would restore the variable when destroyed, and the
    // second restore would undo whatever ran in between.
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* m_name;
    // Empty when the variable was unset at construction; otherwise it holds the raw bytes qgetenv
    // returned.
    std::optional<QByteArray> m_old;
};

// Throws std::runtime_error on a failed open or a short write, and gtest reports an uncaught
// exception as a failure. The default content is a small Global section with CRLF line breaks.
void makeFile(const QString& path, const QByteArray& bytes = "[Global]\r\nSkinIndex=0\r\n")
{
    // mkpath also succeeds when the folder already exists, so several files can share a parent.
    // Its result is unchecked because the open below fails anyway if the folder is missing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

// Reads raw bytes, so comparisons see encodings and line breaks exactly as written.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file");
    return file.readAll();
}

// Owner read and search without write: files inside can still be opened, but none can be created,
// renamed or removed.
const QFile::Permissions ReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
// Owner write back on, so the folder can be changed and emptied again after a read-only check.
const QFile::Permissions WritableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// ---- Which folder, and which file is written -----------------------------------------------------

struct LayoutCase
{
    const char* name;
    std::vector<const char*> paths; // under the root; a path ending in "/" is a folder
    // The executable's path under the root; its base name names the configuration file, so
    // bin/plant gives plant.dat.
    const char* executable;
    const char* option;      // --config, empty for none
    const char* environment; // TERVO_CONFIG_DIR, empty for unset
    const char* directory;   // the data folder expected
    const char* userFile;    // the user's file expected under $XDG_CONFIG_HOME, empty for none
};

// Prints only the row's name, so a failure names the row instead of dumping the struct as bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class Layout : public testing::TestWithParam<LayoutCase>
{
protected:
    // Stands for the installation prefix; every path in a LayoutCase is relative to it.
    TempDir root;
    TempDir config;
    // Members are built in declaration order, so both folders exist before XDG_CONFIG_HOME points
    // at config. They are destroyed in reverse, so the variable is restored before config's folder
    // goes.
    EnvironmentSetting xdg{"XDG_CONFIG_HOME", config.path()};
};

TEST_P(Layout, FindsTheDataAndTheFileToWrite)
{
    const LayoutCase& c = GetParam();
    for (const char* path : c.paths) {
        const QString full = root.filePath(QString::fromUtf8(path));
        // A trailing slash marks a folder. mkpath makes it empty: bin/ gives the executable a
        // folder with no configuration file, and bin/tervo.dat/ puts a folder where the file would
        // be.
        if (full.endsWith(u'/'))
            ASSERT_TRUE(QDir().mkpath(full));
        else
            makeFile(full);
    }
    // An empty field becomes an empty QString rather than the root itself, so resolve and the
    // checks below both see no value.
    const auto under = [this](const char* relative) {
        return *relative ? root.filePath(QString::fromUtf8(relative)) : QString();
    };
    // Rows without a value unset the variable instead of setting it empty, matching a user who
    // never set it.
    const EnvironmentSetting variable(
        "TERVO_CONFIG_DIR", *c.environment ? std::optional<QString>(under(c.environment)) : std::nullopt);

    // No row creates the executable file, and some rows do not create its folder either, so only
    // its path and the files around it are there to go by.
    const DataLocation location = DataLocation::resolve(under(c.executable), under(c.option));

    // The expected folder goes through cleanPath, so resolve must report it with no trailing
    // separator or dot segments.
    EXPECT_EQ(location.directory, QDir::cleanPath(under(c.directory)));
    // The base name is the part before the first dot: bin/tervo gives tervo, so the file checked
    // is tervo.dat in the expected folder.
    const QString baseName = QFileInfo(under(c.executable)).baseName();
    EXPECT_EQ(location.baseName, baseName);
    EXPECT_EQ(location.configFile(),
              QDir::cleanPath(under(c.directory)) + u'/' + baseName + QStringLiteral(".dat"));
    // When a user file is expected, settingsFile names it; otherwise settings are read and written
    // in the data folder's own file.
    if (*c.userFile) {
        EXPECT_EQ(location.userFile, config.filePath(QString::fromUtf8(c.userFile)));
        EXPECT_EQ(location.settingsFile(), location.userFile);
    } else {
        EXPECT_TRUE(location.userFile.isEmpty()) << location.userFile.toStdString();
        EXPECT_EQ(location.settingsFile(), location.configFile());
    }
}

// share/tervo is chosen only in rows where it holds a file with the executable's base name and the
// executable's folder holds none. The user file is named after the executable, as plant.dat shows.
// A named folder that is missing, or a folder in the configuration file's place, keeps the data
// folder but adds a user file.
INSTANTIATE_TEST_SUITE_P(
    Rows, Layout,
    testing::Values(
        // A build tree or an unpacked folder: everything beside the executable, and written there.
        LayoutCase{"Portable", {"bin/tervo.dat", "share/tervo/tervo.dat"}, "bin/tervo", "", "", "bin", ""},
        // Installed: the executable in bin/, the data in share/tervo/ beside it, the user's file apart.
        LayoutCase{"Installed",
                   {"bin/", "share/tervo/tervo.dat"},
                   "bin/tervo",
                   "",
                   "",
                   "share/tervo",
                   "tervo/tervo.dat"},
        LayoutCase{"InstalledUnderAnotherName",
                   {"share/tervo/tervo.dat", "share/tervo/plant.dat"},
                   "bin/plant",
                   "",
                   "",
                   "share/tervo",
                   "tervo/plant.dat"},
        // No configuration of the executable's name anywhere: the executable's folder, as always.
        LayoutCase{"NoConfiguration", {"bin/", "share/tervo/tervo.dat"}, "bin/plant", "", "", "bin", ""},
        LayoutCase{"NothingAtAll", {"bin/"}, "bin/tervo", "", "", "bin", ""},
        // A folder named by the user is read and, when it can be, written, whatever is installed.
        LayoutCase{
            "ConfigOption", {"share/tervo/tervo.dat", "site/tervo.dat"}, "bin/tervo", "site", "", "site", ""},
        LayoutCase{"EnvironmentVariable",
                   {"share/tervo/tervo.dat", "site/tervo.dat"},
                   "bin/tervo",
                   "",
                   "site",
                   "site",
                   ""},
        LayoutCase{"OptionBeforeVariable",
                   {"site/tervo.dat", "other/tervo.dat"},
                   "bin/tervo",
                   "site",
                   "other",
                   "site",
                   ""},
        // A folder that cannot take the file: the user's choices go to the user's file instead.
        LayoutCase{
            "MissingFolder", {"share/tervo/tervo.dat"}, "bin/tervo", "gone", "", "gone", "tervo/tervo.dat"},
        LayoutCase{
            "ConfigurationIsAFolder", {"bin/tervo.dat/"}, "bin/tervo", "", "", "bin", "tervo/tervo.dat"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Covers both ways a portable folder can refuse a write: first the folder is read-only, then only
// the file. Either way the data stays in the folder and a user file is named under
// XDG_CONFIG_HOME.
TEST(DataLocation, ReadOnlyPortableFolderWritesTheUserFile)
{
    const TempDir root;
    const TempDir config;
    const EnvironmentSetting xdg("XDG_CONFIG_HOME", config.path());
    const EnvironmentSetting variable("TERVO_CONFIG_DIR", std::nullopt);
    makeFile(root.filePath(QStringLiteral("tervo.dat")));

    QFile::setPermissions(root.path(), ReadOnlyFolder);
    // permissionsBind reports whether the read-only folder actually stops this user; it is asked
    // while the folder is still read-only.
    const bool binding = test::permissionsBind(root.path());
    // Resolved from the executable path alone; only tervo.dat exists beside it, not the
    // executable.
    const DataLocation readOnlyFolder = DataLocation::resolve(root.filePath(QStringLiteral("tervo")));
    QFile::setPermissions(root.path(), WritableFolder);
    QFile::setPermissions(root.filePath(QStringLiteral("tervo.dat")), QFile::ReadOwner);
    const DataLocation readOnlyFile = DataLocation::resolve(root.filePath(QStringLiteral("tervo")));
    QFile::setPermissions(root.filePath(QStringLiteral("tervo.dat")), QFile::ReadOwner | QFile::WriteOwner);
    // The skip comes only after every permission has been put back, so a skipped run still leaves
    // the folder and the file writable.
    if (!binding)
        GTEST_SKIP() << "file permissions do not bind this user";

    const QString userFile = config.filePath(QStringLiteral("tervo/tervo.dat"));
    EXPECT_EQ(readOnlyFolder.directory, root.path());
    EXPECT_EQ(readOnlyFolder.userFile, userFile);
    EXPECT_EQ(readOnlyFile.directory, root.path());
    EXPECT_EQ(readOnlyFile.userFile, userFile);
}

struct UserFolderCase
{
    const char* name;
    // nullopt unsets XDG_CONFIG_HOME, while an empty QString sets it to the empty string; each is
    // a separate row.
    std::optional<QString> xdgConfigHome;
    const char* expected; // "HOME" stands for the home folder
};

void PrintTo(const UserFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class UserFolder : public testing::TestWithParam<UserFolderCase>
{
};

TEST_P(UserFolder, FollowsTheBaseDirectorySpecification)
{
    const TempDir home;
    // HOME points at a fresh folder so the fallback path is known; the HOME in the expected string
    // is replaced by it below.
    const EnvironmentSetting homeSetting("HOME", home.path());
    const EnvironmentSetting xdg("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
    QString expected = QString::fromUtf8(GetParam().expected);
    expected.replace(QStringLiteral("HOME"), home.path());
    // No doubled separator is expected: /srv/conf/ gives /srv/conf/tervo, not /srv/conf//tervo.
    EXPECT_EQ(DataLocation::userConfigDirectory(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UserFolder,
    testing::Values(UserFolderCase{"Set", QStringLiteral("/srv/conf"), "/srv/conf/tervo"},
                    UserFolderCase{"SetWithSlash", QStringLiteral("/srv/conf/"), "/srv/conf/tervo"},
                    UserFolderCase{"Unset", std::nullopt, "HOME/.config/tervo"},
                    UserFolderCase{"Empty", QString(), "HOME/.config/tervo"},
                    // The XDG base directory rules ignore relative paths.
                    UserFolderCase{"Relative", QStringLiteral("conf"), "HOME/.config/tervo"}),
    [](const testing::TestParamInfo<UserFolderCase>& info) { return std::string(info.param.name); });

// ---- The user's file read over the shipped one, and written instead of it ------------------------

const QByteArray Shipped = "; Настройки Tervo\r\n"
                           "[Global]\r\n"
                           "FontName=Tahoma\r\n"
                           "SkinIndex=1\r\n"
                           "[Material]\r\n"
                           "Mat1=Минвата;0,04;0,0002;-50;250;0\r\n"
                           "Mat2=Foam;0,035;0,0001;-50;105;1\r\n";

// Each test starts with a shipped tervo.dat in data and a user file under home/config/tervo that
// does not exist yet. Tests create that file, or something in its place, then load and save
// through config, with the messages collected in ui.
class UserFile : public testing::Test
{
protected:
    // Written before every test, so each one starts from the same shipped bytes that
    // expectShippedUntouched compares against.
    void SetUp() override { data.write(QStringLiteral("tervo.dat"), Shipped); }

    // Built directly instead of through resolve, so no environment variable affects these tests.
    // The user file is named even while it does not exist.
    DataLocation location() const { return DataLocation{data.path(), QStringLiteral("tervo"), userFile()}; }
    QString userFile() const { return home.filePath(QStringLiteral("config/tervo/tervo.dat")); }
    // The folder a first save has to create; several tests check that nothing else appears in it.
    QString userFolder() const { return QFileInfo(userFile()).absolutePath(); }

    void load() { config.LoadConfiguration(location(), ui); }

    // The comparison is byte for byte, so a rewrite that changed line breaks, the Cyrillic
    // comment's encoding or any value is caught.
    void expectShippedUntouched() const { EXPECT_EQ(data.read(QStringLiteral("tervo.dat")), Shipped); }

    TempDir data;
    TempDir home;
    RecordingMessageSink ui;
    Configuration config;
};

TEST_F(UserFile, AbsentReadsTheShippedFileAlone)
{
    load();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(config.SkinIndex, 1);
    EXPECT_EQ(config.FontName, QStringLiteral("Tahoma"));
    // Both paths are reported even though only the shipped file exists.
    EXPECT_EQ(config.ConfigFile, data.filePath(QStringLiteral("tervo.dat")));
    EXPECT_EQ(config.UserFile, userFile());
    // Loading alone creates no folder for the user.
    EXPECT_FALSE(QFileInfo::exists(userFolder()));
}

TEST_F(UserFile, IsReadOverTheShippedFileKeyByKey)
{
    // LF line breaks and only one material: the user file's Mat1 replaces the shipped Mat1, while
    // Mat2 still comes from the shipped file.
    makeFile(userFile(), "[Global]\nSkinIndex=3\n[Material]\nMat1=Glass;0,045;0;-20;400;0\n");
    load();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(config.SkinIndex, 3);
    EXPECT_EQ(config.FontName, QStringLiteral("Tahoma")); // only the shipped file has it
    // Three names: Glass from the user's Mat1, Foam from the shipped Mat2, and the
    // tx(txtConductivity) entry last.
    ASSERT_EQ(config.MaterialNames,
              (QStringList{QStringLiteral("Glass"), QStringLiteral("Foam"), tx(txtConductivity)}));
    // Comma decimal separators are read as decimal points, so 0,045 becomes 0.045.
    EXPECT_EQ(config.Materials[0].LambdaAt0, 0.045);
    EXPECT_EQ(config.Materials[0].MaxTemp, 400.0);
    EXPECT_EQ(config.Materials[1].LambdaAt0, 0.035);
}

TEST_F(UserFile, FirstWriteCopiesTheShippedFile)
{
    load();
    config.SkinIndex = 3;
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();

    // The user file is the shipped file byte for byte, including the comment, the materials and
    // the CRLF breaks, with only SkinIndex changed.
    QByteArray expected = Shipped;
    expected.replace("SkinIndex=1", "SkinIndex=3");
    EXPECT_EQ(readFile(userFile()), expected);
    // Hidden files are listed too, so a temporary file left behind by the save would make this
    // fail.
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervo.dat")});
    expectShippedUntouched();

    // A fresh Configuration reads the saved value back, and its materials match, so the copy kept
    // the shipped materials.
    Configuration reloaded;
    reloaded.LoadConfiguration(location(), ui);
    EXPECT_EQ(reloaded.SkinIndex, 3);
    EXPECT_EQ(reloaded.MaterialNames, config.MaterialNames);
}

TEST_F(UserFile, UnchangedSkinWritesNothing)
{
    load();
    // SkinIndex is still the loaded 1. The save returns true and does not even create the config
    // folder.
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("config"))));
    expectShippedUntouched();
}

TEST_F(UserFile, LaterWritesEditTheUserFileAlone)
{
    // The user's own edits, and keys the shipped file does not have, stay.
    makeFile(userFile(), "[Global]\nSkinIndex=3\nFontName=Mine\n");
    load();
    EXPECT_EQ(config.FontName, QStringLiteral("Mine"));
    config.SkinIndex = 0;
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    // The user file keeps its LF breaks and its FontName; later writes copy no shipped keys into
    // it.
    EXPECT_EQ(readFile(userFile()), QByteArray("[Global]\nSkinIndex=0\nFontName=Mine\n"));
    expectShippedUntouched();
}

TEST_F(UserFile, FolderThatCannotBeMadeIsReportedAndLosesNothing)
{
    // A file where the user's configuration folder should be: no user, not even an administrator, can
    // make a folder there.
    const QString blocker = home.write(QStringLiteral("config"), "not a folder");
    load();
    config.SkinIndex = 2;
    // Returns false and reports a single error that names the user's folder, while the blocking
    // file keeps its contents.
    EXPECT_FALSE(config.SaveChoices(ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageSink::MessageKind::Error);
    // Uses the same tx(txtErrReadIni) prefix as the read failures in the tests below.
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    EXPECT_TRUE(ui.messages[0].text.contains(userFolder())) << ui.messages[0].text.toStdString();
    EXPECT_EQ(readFile(blocker), QByteArray("not a folder"));
    expectShippedUntouched();
}

TEST_F(UserFile, UnreadableIsReportedLeftOutAndLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(userFile())); // a folder in the file's place cannot be read as a file
    load();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    EXPECT_TRUE(ui.messages[0].text.contains(userFile())) << ui.messages[0].text.toStdString();
    // The unreadable user file is left out: SkinIndex stays at the shipped 1, with the two shipped
    // materials and the extra entry.
    EXPECT_EQ(config.SkinIndex, 1);
    EXPECT_EQ(config.MaterialNames.size(), 3);

    // Cleared so the save's message can be counted on its own.
    ui.messages.clear();
    config.SkinIndex = 2;
    EXPECT_FALSE(config.SaveChoices(ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    // The save leaves the folder in the file's place as it was.
    EXPECT_TRUE(QFileInfo(userFile()).isDir());
    expectShippedUntouched();
}

TEST_F(UserFile, ReadOnlyFileOrFolderIsReportedAndLosesNothing)
{
    const QByteArray mine = "[Global]\nSkinIndex=3\n";
    makeFile(userFile(), mine);
    load();
    config.SkinIndex = 2;

    // First the folder is read-only while the file is writable, then the folder is writable while
    // the file is read-only; both saves must fail.
    QFile::setPermissions(userFolder(), ReadOnlyFolder);
    const bool binding = test::permissionsBind(userFolder());
    // Write permission comes back before the skip, so the folder is writable when the test ends.
    if (!binding) {
        QFile::setPermissions(userFolder(), WritableFolder);
        GTEST_SKIP() << "file permissions do not bind this user";
    }
    EXPECT_FALSE(config.SaveChoices(ui));
    QFile::setPermissions(userFolder(), WritableFolder);

    QFile::setPermissions(userFile(), QFile::ReadOwner);
    EXPECT_FALSE(config.SaveChoices(ui));
    QFile::setPermissions(userFile(), QFile::ReadOwner | QFile::WriteOwner);

    // One message per failed save, each naming the user's file and not just its folder.
    ASSERT_EQ(ui.messages.size(), 2);
    for (const auto& message : ui.messages) {
        EXPECT_TRUE(message.text.startsWith(tx(txtErrReadIni)));
        EXPECT_TRUE(message.text.contains(userFile())) << message.text.toStdString();
    }
    EXPECT_EQ(readFile(userFile()), mine);
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervo.dat")});
    expectShippedUntouched();
}

// The same for every user, an administrator too, for whom read-only permissions do not bind: the new
// file cannot be written, or it cannot take the old one's place.
TEST_F(UserFile, NewFileThatCannotBeWrittenIsReportedAndLosesNothing)
{
    const QByteArray mine = "[Global]\nSkinIndex=3\n";
    makeFile(userFile(), mine);
    load();
    config.SkinIndex = 2;
    {
        // The limit holds only inside this block, so the save runs under it and the checks below
        // run after it is lifted.
        const test::FilesCannotGrow limit;
        EXPECT_FALSE(config.SaveChoices(ui));
    }
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageSink::MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    EXPECT_TRUE(ui.messages[0].text.contains(userFile())) << ui.messages[0].text.toStdString();
    EXPECT_EQ(readFile(userFile()), mine);
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervo.dat")});
    expectShippedUntouched();
}

TEST_F(UserFile, OldFileThatCannotBeReplacedIsReportedAndLosesNothing)
{
    const QByteArray mine = "[Global]\nSkinIndex=3\n";
    makeFile(userFile(), mine);
    // runWithRenameRefused starts TERVO_SAVE_SKIN_INDEX_PROGRAM with the data folder, skin index 2
    // and the user file as arguments, with the rename refused for tervo.dat; the checks below read
    // the fields of the run.
    const test::RefusedRenameRun run = test::runWithRenameRefused(
        QStringLiteral(TERVO_REFUSE_RENAME_LIBRARY), QStringLiteral(TERVO_SAVE_SKIN_INDEX_PROGRAM),
        {data.path(), QStringLiteral("2"), userFile()}, QStringLiteral("tervo.dat"));
    // The output is read only after checking that the refusal happened and that the program ended
    // by itself with exit code 1.
    EXPECT_TRUE(run.refused) << run.err.toStdString();
    EXPECT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QString message = QStringLiteral("error: ") + tx(txtErrReadIni);
    // Exactly one error line carries the prefix, and the path must appear with native separators.
    ASSERT_EQ(run.err.count(message), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(userFile()))) << run.err.toStdString();
    EXPECT_EQ(readFile(userFile()), mine);
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervo.dat")});
    expectShippedUntouched();
}

// The whole way as the installed program goes it: found from the executable, the skin, the language
// and the units saved to the user's folder, found again at the next start.
TEST(InstalledProgram, SavesTheChoicesForTheUserAndReadsThemBack)
{
    const TempDir prefix;
    const TempDir config;
    const EnvironmentSetting xdg("XDG_CONFIG_HOME", config.path());
    const EnvironmentSetting variable("TERVO_CONFIG_DIR", std::nullopt);
    makeFile(prefix.filePath(QStringLiteral("share/tervo/tervo.dat")), Shipped);
    const QString executable = prefix.filePath(QStringLiteral("bin/tervo"));
    // An empty executable in bin with no bin/tervo.dat beside it, so resolve picks share/tervo and
    // a user file under config.
    makeFile(executable, "");
    // The shipped file's inode and modification time are taken first, so replacing it or rewriting
    // it in place is caught even if the bytes came out the same.
    struct stat before = {};
    ASSERT_EQ(stat(QFile::encodeName(prefix.filePath(QStringLiteral("share/tervo/tervo.dat"))).constData(),
                   &before),
              0);

    RecordingMessageSink ui;
    Configuration first;
    first.LoadConfiguration(DataLocation::resolve(executable), ui);
    EXPECT_EQ(first.SkinIndex, 1);
    // Four choices are changed; the second load must find each one in the user's file.
    first.SkinIndex = 2;
    first.Language = QStringLiteral("en");
    first.Units = QStringLiteral("us");
    first.PriceBasis = QStringLiteral("mmbtu");
    EXPECT_TRUE(first.SaveChoices(ui));

    Configuration second;
    second.LoadConfiguration(DataLocation::resolve(executable), ui);
    EXPECT_EQ(second.SkinIndex, 2);
    EXPECT_EQ(second.Language, QStringLiteral("en"));
    EXPECT_EQ(second.Units, QStringLiteral("us"));
    EXPECT_EQ(second.PriceBasis, QStringLiteral("mmbtu"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(config.filePath(QStringLiteral("tervo/tervo.dat"))));
    EXPECT_EQ(readFile(prefix.filePath(QStringLiteral("share/tervo/tervo.dat"))), Shipped);
    struct stat after = {};
    ASSERT_EQ(
        stat(QFile::encodeName(prefix.filePath(QStringLiteral("share/tervo/tervo.dat"))).constData(), &after),
        0);
    // The same inode means the file was not replaced by a new one; the same nanosecond part of its
    // modification time means it was not written in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

} // namespace
} // namespace tervo
