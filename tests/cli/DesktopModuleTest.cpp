// The executable and its desktop module: `tervo` itself links Qt Core alone, the commands never load
// Qt Gui, Widgets or PrintSupport, and the desktop program and the PDF report come from the module,
// whose absence or damage the program reports instead of crashing. Every test runs the real program.
#include "cli/CalcRunner.h"
#include "cli/CommandRun.h"
#include "model/CalculationWindow.h"
#include "report/ReportCanvas.h"
#include "report/ReportComposer.h"
#include "support/KilledRun.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ostream>

using namespace tervo;
using namespace tervo::test;

namespace {

const QString Executable = QStringLiteral(TERVO_EXECUTABLE);
const QString Module = QStringLiteral(TERVO_DESKTOP_MODULE);
const QString DataDir = QStringLiteral(TERVO_SOURCE_DATA_DIR);

// The libraries of the desktop program that the command line must do without.
const QStringList DesktopLibraries = {QStringLiteral("libQt6Gui.so.6"), QStringLiteral("libQt6Widgets.so.6"),
                                      QStringLiteral("libQt6PrintSupport.so.6")};
const QString ModuleFile = QFileInfo(Module).fileName();

const QStringList HeatLossPipe = {QStringLiteral("calc"),
                                  QStringLiteral("heat-loss-pipe"),
                                  QStringLiteral("AmbientTemp=10"),
                                  QStringLiteral("MediumTemp=80"),
                                  QStringLiteral("PipeDiameter=89"),
                                  QStringLiteral("InsulationThickness=40"),
                                  QStringLiteral("PipeLength=25"),
                                  QStringLiteral("Material=2")};

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

struct ProgramRun
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished)
        process.kill();
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The process ended on its own with this exit code.
testing::AssertionResult exitedWith(const ProgramRun& run, int code)
{
    if (run.finished && run.status == QProcess::NormalExit && run.code == code)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "expected exit code " << code << ", got "
           << (!run.finished                       ? "no end"
               : run.status == QProcess::CrashExit ? "a crash"
                                                   : "exit code ")
           << (run.finished && run.status == QProcess::NormalExit ? run.code : 0)
           << "\nstdout: " << run.out.toStdString() << "\nstderr: " << run.err.toStdString();
}

// The shipped data, and the Russian texts the expectations are written in, whatever the machine's
// language.
QStringList withData(const QStringList& arguments)
{
    return QStringList{QStringLiteral("--config"), DataDir, QStringLiteral("--lang"), QStringLiteral("ru")} +
           arguments;
}

// What readelf says about file, or a failed test when it cannot be run (binutils comes with the
// compiler).
QString readelf(const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    EXPECT_FALSE(program.isEmpty()) << "readelf is not installed";
    const ProgramRun run = runProgram(program, arguments);
    EXPECT_TRUE(exitedWith(run, 0));
    return run.out;
}

// The libraries a file names in its dynamic section (NEEDED): what the loader maps before main().
QStringList neededLibraries(const QString& file)
{
    QStringList needed;
    static const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    for (auto match = entry.globalMatch(readelf({QStringLiteral("-d"), file})); match.hasNext();)
        needed.append(match.next().captured(1));
    return needed;
}

TEST(DesktopModuleTest, TheExecutableNeedsQtCoreAlone)
{
    const QStringList needed = neededLibraries(Executable);
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Core.so.6"))) << needed.join(u' ').toStdString();
    for (const QString& library : needed)
        EXPECT_FALSE(library.startsWith(QLatin1StringView("libQt6")) && library != u"libQt6Core.so.6")
            << library.toStdString();

    // The same reading finds the desktop libraries where they belong.
    const QStringList moduleNeeds = neededLibraries(Module);
    for (const QString& library : DesktopLibraries)
        EXPECT_TRUE(moduleNeeds.contains(library)) << library.toStdString();
}

// Everything of the program but the entry is hidden, so the module's copies of the layers cannot be
// bound to the executable's or to anybody else's: no exported symbol but the entry names the tervo
// namespace (mangled "5tervo") or anything else of ours. What remains exported belongs to the linker,
// the C++ library's headers or the sanitizers' runtime.
TEST(DesktopModuleTest, TheModuleExportsItsEntryAlone)
{
    QStringList exported;
    QStringList ours;
    // Num: Value Size Type Bind Vis Ndx Name
    static const QRegularExpression symbol(
        QStringLiteral(R"(^\s*\d+:\s+[0-9a-f]+\s+\d+\s+\w+\s+(GLOBAL|WEAK|UNIQUE)\s+\w+\s+(\w+)\s+(\S+))"),
        QRegularExpression::MultilineOption);
    for (auto match =
             symbol.globalMatch(readelf({QStringLiteral("--dyn-syms"), QStringLiteral("-W"), Module}));
         match.hasNext();) {
        const auto m = match.next();
        if (m.captured(2) == u"UND")
            continue;
        const QString name = m.captured(3).section(u'@', 0, 0);
        exported.append(name);
        if (name.contains(QLatin1StringView("tervo"), Qt::CaseInsensitive))
            ours.append(name);
    }
    EXPECT_EQ(ours, QStringList{QStringLiteral("tervo_desktop_module")}) << exported.join(u' ').toStdString();
}

// The shared objects the dynamic loader maps into one run of the program, as the loader itself reports
// them (LD_DEBUG=files, written to files of their own so that the program's output stays as it is).
// It names every object, those the executable needs at start and those opened later with dlopen
// alike, without any help from the program; a look at /proc/<pid>/maps would need a hook inside the
// program and would see only what is mapped at the moment it looks.
struct LoaderRun
{
    ProgramRun run;
    QStringList objects; // file names without their folders
};

LoaderRun runWatchingTheLoader(const QString& program, const QStringList& arguments,
                               QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    TempDir log;
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), log.filePath(QStringLiteral("loader")));
    LoaderRun result;
    result.run = runProgram(program, arguments, environment);
    static const QRegularExpression mapped(
        QStringLiteral(R"(file=(\S+) \[\d+\];\s+(needed|dynamically loaded) by)"));
    const QStringList logs = QDir(log.path()).entryList({QStringLiteral("loader.*")}, QDir::Files);
    EXPECT_FALSE(logs.isEmpty()) << "the dynamic loader wrote no report";
    for (const QString& name : logs) {
        const QString text = QString::fromUtf8(log.read(name));
        for (auto match = mapped.globalMatch(text); match.hasNext();)
            result.objects.append(QFileInfo(match.next().captured(1)).fileName());
    }
    return result;
}

struct CommandCase
{
    const char* name;
    QStringList arguments; // "IN" and "OUT" stand for files of a temporary folder
    int code;
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLoadsTest : public testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandLoadsTest, NeitherTheModuleNorTheDesktopLibraries)
{
    TempDir dir;
    dir.write(QStringLiteral("in.csv"), "AmbientTemp,MediumTemp,Material\n10,80,2\n-5,4,1\n");
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("IN"), dir.filePath(QStringLiteral("in.csv")));
    arguments.replaceInStrings(QStringLiteral("OUT"), dir.filePath(QStringLiteral("out.csv")));
    const LoaderRun r = runWatchingTheLoader(Executable, withData(arguments));
    EXPECT_TRUE(exitedWith(r.run, GetParam().code));

    EXPECT_TRUE(r.objects.contains(QStringLiteral("libQt6Core.so.6"))) << r.objects.join(u' ').toStdString();
    for (const QString& library : DesktopLibraries + QStringList{ModuleFile})
        EXPECT_FALSE(r.objects.contains(library)) << library.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLoadsTest,
    testing::Values(CommandCase{"Calc", HeatLossPipe, 0},
                    CommandCase{"CalcAsJson", HeatLossPipe + QStringList{QStringLiteral("--json")}, 0},
                    CommandCase{"CalcFailed",
                                {QStringLiteral("calc"), QStringLiteral("heat-loss-pipe"),
                                 QStringLiteral("Material=99")},
                                1},
                    CommandCase{"Batch",
                                {QStringLiteral("batch"), QStringLiteral("heat-loss-pipe"),
                                 QStringLiteral("IN"), QStringLiteral("-o"), QStringLiteral("OUT")},
                                0},
                    CommandCase{"Config", {QStringLiteral("config")}, 0},
                    CommandCase{"Version", {QStringLiteral("--version")}, 0},
                    CommandCase{"Help", {QStringLiteral("--help")}, 0},
                    CommandCase{"UnknownCommand", {QStringLiteral("frobnicate")}, 2}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// The opposite of the above, which shows that the loader's report does name what is opened later: the
// desktop program and a PDF report bring the module and the desktop libraries in.
TEST(DesktopModuleTest, TheDesktopProgramComesFromTheModule)
{
    SampleDataFolder data(DataDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Ends the program once the main window has been painted, without asking or writing anything.
    environment.insert(QStringLiteral("TERVO_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    const LoaderRun r = runWatchingTheLoader(
        Executable, {QStringLiteral("--config"), data.path(), QStringLiteral("--no-splash")}, environment);
    EXPECT_TRUE(exitedWith(r.run, 0));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^first-paint-epoch-us \d+\n$)")).match(r.run.out).hasMatch())
        << r.run.out.toStdString();
    for (const QString& library : DesktopLibraries + QStringList{ModuleFile})
        EXPECT_TRUE(r.objects.contains(library)) << library.toStdString();
}

// Runs pdftotext on file; empty when poppler-utils is missing.
QString pdfText(const QString& file)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return {};
    const ProgramRun run = runProgram(program, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(exitedWith(run, 0));
    return run.out;
}

// The report the command line composes, as the test composes it here from the same calculation.
RecordingCanvas composedReport(const ReportTexts& texts)
{
    const ShippedData& data = shippedData();
    QList<InputColumn> columns;
    QStringList values;
    for (const QString& argument : HeatLossPipe.mid(2)) {
        columns.append(*inputColumnByName(argument.section(u'=', 0, 0)));
        values.append(argument.section(u'=', 1));
    }
    RecordingCanvas page;
    const CalcOutcome outcome =
        CalcRunner(data.config, data.tables, ctHeatLossPipe, columns)
            .run(values, 0, true, [&](const CalculationWindow& form) {
                ReportComposer(form.session(), texts).composeCalculationReport(page, &form);
            });
    EXPECT_EQ(outcome.status, CalcStatus::Ok);
    return page;
}

// The environment of a session without a runtime folder (a cron job, a container, su), where Qt would
// remark on standard error that it picks one itself.
QProcessEnvironment withoutRuntimeFolder()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return environment;
}

TEST(DesktopModuleTest, TheReportIsPaintedByTheModule)
{
    TempDir dir;
    const QString pdf = dir.filePath(u8("отчёт.pdf"));
    const ReportTexts texts{u8("Котельная 2"), u8("ООО Пример"), u8("Проверено на объекте")};
    const LoaderRun r = runWatchingTheLoader(
        Executable,
        withData(HeatLossPipe + QStringList{QStringLiteral("--report"), pdf, QStringLiteral("--project"),
                                            texts.project, QStringLiteral("--company"), texts.company,
                                            QStringLiteral("--remarks"), texts.remarks}),
        withoutRuntimeFolder());
    ASSERT_TRUE(exitedWith(r.run, 0));
    // Standard error carries the loader's report here, and nothing from Qt.
    EXPECT_FALSE(r.run.err.contains(QStringLiteral("QStandardPaths"))) << r.run.err.toStdString();
    EXPECT_TRUE(r.run.out.endsWith(QLatin1StringView("Status: ok\n"))) << r.run.out.toStdString();
    EXPECT_TRUE(r.objects.contains(ModuleFile));
    EXPECT_TRUE(r.objects.contains(QStringLiteral("libQt6Gui.so.6")));

    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(dir.read(u8("отчёт.pdf")).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Every line of text on the page the report layer composes is in the file, the typed texts and the
    // results included.
    const QString flat = text.simplified();
    int lines = 0;
    const RecordingCanvas page = composedReport(texts);
    for (const RecordingCanvas::Item& item : page.items()) {
        if (item.kind != RecordingCanvas::Kind::Text || item.text.trimmed().isEmpty())
            continue;
        ++lines;
        EXPECT_TRUE(flat.contains(item.text.simplified())) << item.text.toStdString();
    }
    EXPECT_GT(lines, 20);
    for (const QString& typed : {texts.project, texts.company, texts.remarks})
        EXPECT_TRUE(flat.contains(typed)) << typed.toStdString();
}

TEST(DesktopModuleTest, AReportThatCannotBeWrittenFailsTheRun)
{
    TempDir dir;
    const QString pdf = dir.filePath(QStringLiteral("missing/folder/report.pdf"));
    const ProgramRun r =
        runProgram(Executable, withData(HeatLossPipe + QStringList{QStringLiteral("--report"), pdf}),
                   withoutRuntimeFolder());
    EXPECT_TRUE(exitedWith(r, 1));
    EXPECT_TRUE(r.out.endsWith(QLatin1StringView("Status: ok\n")));
    // The program's message and nothing else.
    EXPECT_EQ(r.err, QStringLiteral("tervo: the report could not be written: Cannot create file "
                                    "\"%1\". No such file or directory\n")
                         .arg(pdf));
}

// A disk that takes no more bytes (the file-size limit, which binds every user and passes on to the
// program): the run fails with the program's message, and an earlier report stays whole.
TEST(DesktopModuleTest, AReportThatCannotBeWrittenOutLeavesTheEarlierOneWhole)
{
    TempDir dir;
    const QByteArray earlier = "%PDF-1.4 an earlier report";
    const QString pdf = dir.write(QStringLiteral("report.pdf"), earlier);
    ProgramRun r;
    {
        const FilesCannotGrow limit;
        r = runProgram(Executable, withData(HeatLossPipe + QStringList{QStringLiteral("--report"), pdf}));
    }
    EXPECT_TRUE(exitedWith(r, 1));
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tervo: the report could not be written: ")))
        << r.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("report.pdf")), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

// Killed when the new report is complete and about to replace an earlier one, the program leaves the
// earlier report whole; a run that ends replaces it.
TEST(DesktopModuleTest, AReportReplacesAnEarlierOneOnlyWhenComplete)
{
    TempDir dir;
    const QByteArray earlier = "%PDF-1.4 an earlier report";
    const QString pdf = dir.write(QStringLiteral("report.pdf"), earlier);
    const QStringList arguments = withData(HeatLossPipe + QStringList{QStringLiteral("--report"), pdf});

    const KilledRun killed = runKilledBeforeRename(QStringLiteral(TERVO_KILL_BEFORE_RENAME_LIBRARY),
                                                   Executable, arguments, QStringLiteral("report.pdf"));
    EXPECT_TRUE(killed.killed) << killed.err.toStdString();
    EXPECT_GT(killed.written, 10000) << killed.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("report.pdf")), earlier);

    const ProgramRun r = runProgram(Executable, arguments);
    ASSERT_TRUE(exitedWith(r, 0));
    const QByteArray written = dir.read(QStringLiteral("report.pdf"));
    EXPECT_TRUE(written.startsWith("%PDF-"));
    EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
}

// Without any display the program says so before it even opens the module.
TEST(DesktopModuleTest, WithoutADisplayTheProgramExplainsAndExitsWithThree)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(variable));
    const LoaderRun r = runWatchingTheLoader(Executable, withData({}), environment);
    EXPECT_TRUE(exitedWith(r.run, 3));
    EXPECT_TRUE(r.run.out.isEmpty());
    EXPECT_EQ(
        r.run.err,
        QStringLiteral("tervo: no display found, so the desktop program cannot start.\n"
                       "Without a display Tervo works from the command line:\n"
                       "  tervo calc KIND Key=Value ...     one calculation, e.g.\n"
                       "                                    tervo calc heat-loss-pipe AmbientTemp=20 "
                       "Material=0\n"
                       "  tervo batch KIND INPUT.csv        one calculation per row of a CSV file\n"
                       "  tervo config                      check the configuration and the product tables\n"
                       "Run 'tervo --help' for the details.\n"));
    EXPECT_FALSE(r.objects.contains(ModuleFile));
}

// A display that is named but cannot be used is found out by the module, inside Qt: the same
// explanation, then Qt's words.
TEST(DesktopModuleTest, AnUnusableDisplayIsExplainedWithQtsWords)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const ProgramRun r = runProgram(Executable, withData({QStringLiteral("--no-splash")}), environment);
    EXPECT_TRUE(exitedWith(r, 3));
    EXPECT_TRUE(r.err.startsWith(
        QLatin1StringView("tervo: no display found, so the desktop program cannot start.\n")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1StringView("Run 'tervo --help' for the details.\n\nDetails:\n  ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1StringView("no-such-platform"))) << r.err.toStdString();
}

// A copy of the executable alone in a folder of its own, where a test puts whatever module it likes.
class LoneExecutable : public testing::Test
{
protected:
    LoneExecutable() : program(dir.filePath(QStringLiteral("tervo"))), module(dir.filePath(ModuleFile))
    {
        EXPECT_TRUE(QFile::copy(Executable, program));
    }

    TempDir dir;
    const QString program;
    const QString module;
};

TEST_F(LoneExecutable, CalculatesWithoutTheModule)
{
    const ProgramRun r = runProgram(program, withData(HeatLossPipe));
    EXPECT_TRUE(exitedWith(r, 0));
    EXPECT_TRUE(r.out.endsWith(QLatin1StringView("Status: ok\n")));
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

struct BrokenModule
{
    const char* name;
    QString source;    // a library file to copy; empty: write bytes
    QByteArray bytes;  // the module file's content otherwise
    QString diagnosis; // how the reason ends
};

void PrintTo(const BrokenModule& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenModuleTest : public LoneExecutable, public testing::WithParamInterface<BrokenModule>
{
protected:
    void placeModule() const
    {
        if (GetParam().name == std::string("Missing"))
            return;
        if (GetParam().source.isEmpty())
            dir.write(ModuleFile, GetParam().bytes);
        else
            ASSERT_TRUE(QFile::copy(GetParam().source, module));
    }

    QString reason() const { return GetParam().diagnosis.arg(module); }
};

TEST_P(BrokenModuleTest, TheDesktopProgramSaysWhyAndExitsWithFour)
{
    placeModule();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramRun r = runProgram(program, withData({QStringLiteral("--no-splash")}), environment);
    EXPECT_TRUE(exitedWith(r, 4));
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err,
              QStringLiteral("tervo: the desktop program cannot start: its module could not be loaded:\n"
                             "  %1\n"
                             "The command line works without it: tervo calc, tervo batch, tervo config "
                             "(see 'tervo --help').\n")
                  .arg(reason()));
}

TEST_P(BrokenModuleTest, TheCalculationRunsAndTheReportFailsWithTheReason)
{
    placeModule();
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const ProgramRun r =
        runProgram(program, withData(HeatLossPipe + QStringList{QStringLiteral("--report"), pdf}));
    EXPECT_TRUE(exitedWith(r, 1));
    EXPECT_TRUE(r.out.endsWith(QLatin1StringView("Status: ok\n"))) << r.out.toStdString();
    EXPECT_EQ(r.err,
              QStringLiteral("tervo: the report could not be written: the desktop module, which paints "
                             "PDF files, could not be loaded: %1\n")
                  .arg(reason()));
    EXPECT_FALSE(QFile::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BrokenModuleTest,
    testing::Values(
        BrokenModule{"Missing",
                     {},
                     {},
                     QStringLiteral("%1: cannot open shared object file: No such file or directory")},
        BrokenModule{"Empty", {}, QByteArray(), QStringLiteral("%1: file too short")},
        BrokenModule{"NotALibrary", {}, QByteArray(4096, 'x'), QStringLiteral("%1: invalid ELF header")},
        BrokenModule{"WithoutTheEntry",
                     QStringLiteral(TERVO_MODULE_WITHOUT_ENTRY),
                     {},
                     QStringLiteral("%1: undefined symbol: tervo_desktop_module")},
        BrokenModule{"OfAnotherBuild",
                     QStringLiteral(TERVO_MODULE_OF_ANOTHER_BUILD),
                     {},
                     QStringLiteral("%1: the module belongs to another build of Tervo")}),
    [](const testing::TestParamInfo<BrokenModule>& info) { return info.param.name; });

} // namespace
