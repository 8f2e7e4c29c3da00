#include "cli/CommandRun.h"
#include "config/TextTable.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tervo;
using namespace tervo::test;

namespace {

TEST(CommandLineTest, VersionPrintsNameAndVersion)
{
    const CommandRun r = runCommandLine({QStringLiteral("--version")});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QStringLiteral("Tervo 2.0\n"));
}

TEST(CommandLineTest, NoCommandLeavesTheChoiceToTheCaller)
{
    EXPECT_FALSE(runCommandLine({}).code.has_value());
}

TEST(CommandLineTest, BadArgumentsGiveExitCodeTwo)
{
    for (const QStringList& args :
         {QStringList{QStringLiteral("frobnicate")}, QStringList{QStringLiteral("--config")},
          QStringList{QStringLiteral("config"), QStringLiteral("extra")}}) {
        const CommandRun r = runCommandLine(args);
        EXPECT_EQ(r.code, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage:")));
    }
}

// The sample data shipped with the program must load without a single error.
TEST(CommandLineTest, ConfigShowsTheShippedSampleData)
{
    const CommandRun r = runCommandLine(
        {QStringLiteral("--config"), QStringLiteral(TERVO_SOURCE_DATA_DIR), QStringLiteral("config")});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Errors (0):")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("polyethylene note")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  1  Fe; ")));
    // The English names under the entries they name: the steel cladding is still named "Fe".
    EXPECT_TRUE(r.out.contains(QStringLiteral("  1  Fe; 0.44\n     in English: Galvanised steel (Fe)\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("     in English: TL-50 (sheet 1000 x 2000 mm)\n")));
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("steel emissivity (bare surfaces): 0.44, from the cladding named \"Fe\"\n")));
    EXPECT_TRUE(r.out.contains(tx(txtConductivity) + QStringLiteral("; user-defined conductivity")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("MISSING")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("not loaded")));
}

TEST(CommandLineTest, ConfigReportsEveryErrorOfAnEmptyFolder)
{
    test::TempDir dir;
    const CommandRun r = runCommandLine({QStringLiteral("--config=") + dir.path(), QStringLiteral("config")});
    EXPECT_EQ(r.code, 1);
    // No configuration file is not an error; the two missing product tables are.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Errors (2):")));
    EXPECT_TRUE(r.out.contains(tx(txtErrReadTolerance)));
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "steel emissivity (bare surfaces): 0.7, built in: no cladding named \"Fe\" gives one\n")));
}

// A configuration that renames the steel cladding keeps working, with the built-in emissivity for bare
// surfaces; the listing says so, where the user looks for it.
TEST(CommandLineTest, ConfigSaysWhereTheSteelEmissivityComesFrom)
{
    test::SampleDataFolder data(QStringLiteral(TERVO_SOURCE_DATA_DIR));
    data.setConfigValue(QStringLiteral("Clad1"), QStringLiteral("Сталь;0.44"));
    const CommandRun r = runCommandLine({QStringLiteral("--config"), data.path(), QStringLiteral("config")});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("  1  Сталь; 0.44\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "steel emissivity (bare surfaces): 0.7, built in: no cladding named \"Fe\" gives one\n")));
}

} // namespace
