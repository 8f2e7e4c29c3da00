/*
 * Runs the command-line program as a child process and checks its exit code, standard output and
 * standard error for the batch and calc commands. Arguments or inputs that make a run impossible
 * give exit code 2 and a message. Rows that cannot be calculated fail one by one with exit code 1.
 * Differently written CSV gives the same results, and the thread count does not change the output.
 * An output file named with -o appears only when complete, and an earlier one stays whole when
 * writing fails or the program is killed. Each test works in its own TempDir and shares no state
 * with the others.
 */
#include "cli/CalcColumns.h"
#include "cli/CommandRun.h"
#include "config/TextTable.h"
#include "support/KilledRun.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tervo;
using namespace tervo::test;

namespace {

// Arguments and input files that make a batch impossible: exit code 2 and a message that says why.
struct UnusableCase
{
    const char* name;
    // The substitution uses replaceInStrings, which replaces the substring inside every argument,
    // so an argument that contains the capital letters IN anywhere else would be rewritten too.
    QStringList arguments; // "IN" stands for the input file
    // The MissingFile case relies on this: the path is still substituted, but nothing exists there
    // to read.
    const char* input;     // null: no file written
    // When it holds %1, the input path is put in its place before the substring search; otherwise
    // it is searched for as it stands.
    QString message;       // part of what is written to standard error
};

class UnusableBatchTest : public testing::TestWithParam<UnusableCase>
{
};

// Gives gtest a readable label for a failing parameter, so it prints the case name instead of the
// struct's raw bytes.
void PrintTo(const UnusableCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(UnusableBatchTest, ExitsWithTwoAndSaysWhy)
{
    TempDir dir;
    // A name with a place marker of its own, which a message built by chained substitutions would rewrite.
    const QString in = dir.filePath(QStringLiteral("in %2.csv"));
    // The file is written under the same name that `in` points at, so the message and the
    // arguments name one path.
    if (GetParam().input)
        dir.write(QStringLiteral("in %2.csv"), GetParam().input);
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("IN"), in);
    const CommandRun r = runTervo(arguments);
    EXPECT_EQ(r.code, 2);
    // An unusable run writes no output rows at all, not even a header.
    EXPECT_TRUE(r.out.isEmpty());
    const QString& message = GetParam().message;
    EXPECT_TRUE(r.err.contains(message.contains(u"%1") ? message.arg(in) : message)) << r.err.toStdString();
}

// The common prefix: a batch of the heat-loss-pipe kind on the input file, to which `with` appends
// options.
const QStringList Batch = {QStringLiteral("batch"), QStringLiteral("heat-loss-pipe"), QStringLiteral("IN")};

// Takes the list by value, so the shared Batch constant is never changed.
QStringList with(QStringList arguments, const QStringList& more)
{
    return arguments + more;
}

// The kind list names 14 kinds, which is why "14" is refused. Header names match regardless of
// case: "mediumtemp" clashes with MediumTemp and is reported under the header's first spelling
// with both positions. The column and key lists come from inputColumnNames, so they follow the
// program's own table.
INSTANTIATE_TEST_SUITE_P(
    Errors, UnusableBatchTest,
    testing::Values(
        UnusableCase{
            "UnknownColumnListsTheValidOnes", Batch, "AmbientTemp,Colour\n1,red\n",
            QStringLiteral("tervo: %1 line 1, column 2: unknown column 'Colour'; the columns are: ") +
                inputColumnNames().join(QStringLiteral(", ")) + u'\n'},
        UnusableCase{"ColumnTwice", Batch, "MediumTemp;Material;mediumtemp\n",
                     QStringLiteral(
                         "tervo: %1 line 1, column 3: column MediumTemp is given twice (columns 1 and 3)\n")},
        UnusableCase{"NoHeader", Batch, "", QStringLiteral("tervo: %1: the input has no header line\n")},
        UnusableCase{"MissingFile", Batch, nullptr, QStringLiteral("tervo: cannot read %1: ")},
        UnusableCase{
            "UnknownKind",
            {QStringLiteral("batch"), QStringLiteral("heat-loss-tank"), QStringLiteral("IN")},
            "Material\n0\n",
            QStringLiteral(
                "tervo: unknown calculation kind 'heat-loss-tank'; the kinds are: condensation-pipe, "
                "surface-temp-pipe, heat-loss-pipe, temp-drop-pipe, freeze-pipe, condensation-sheet, "
                "heat-loss-sheet, surface-temp-sheet, personnel-protection-pipe, personnel-protection-sheet, "
                "economic-thickness-pipe, economic-thickness-sheet, multilayer-pipe, multilayer-sheet, or "
                "the "
                "number 0 to 13\n")},
        UnusableCase{"KindNumberOutOfRange",
                     {QStringLiteral("batch"), QStringLiteral("14"), QStringLiteral("IN")},
                     "Material\n0\n",
                     QStringLiteral("unknown calculation kind '14'")},
        UnusableCase{"NoInputFile",
                     {QStringLiteral("batch"), QStringLiteral("2")},
                     nullptr,
                     QStringLiteral("tervo: batch needs a calculation kind and an input file\n")},
        UnusableCase{"ThreadsZero", with(Batch, {QStringLiteral("--threads"), QStringLiteral("0")}),
                     "Material\n0\n", QStringLiteral("tervo: --threads takes a number of 1 or more\n")},
        UnusableCase{"OutputWithoutName", with(Batch, {QStringLiteral("-o")}), "Material\n0\n",
                     QStringLiteral("tervo: -o needs a value\n")},
        UnusableCase{"OutputFolderMissing",
                     with(Batch, {QStringLiteral("-o"), QStringLiteral("/nonexistent/out.csv")}),
                     "Material\n0\n", QStringLiteral("tervo: cannot write /nonexistent/out.csv: ")},
        UnusableCase{"BadDecimalSeparator", with(Batch, {QStringLiteral("--decimal-separator=;")}),
                     "Material\n0\n", QStringLiteral("tervo: --decimal-separator takes '.' or ','\n")},
        UnusableCase{"UnknownOption", with(Batch, {QStringLiteral("--fast")}), "Material\n0\n",
                     QStringLiteral("tervo: unknown option --fast\n")},
        UnusableCase{"CalcUnknownKeyListsTheValidOnes",
                     {QStringLiteral("calc"), QStringLiteral("2"), QStringLiteral("Colour=red")},
                     nullptr,
                     QStringLiteral("tervo: unknown key 'Colour'; the keys are: ") +
                         inputColumnNames().join(QStringLiteral(", ")) + u'\n'},
        UnusableCase{"CalcNotKeyValue",
                     {QStringLiteral("calc"), QStringLiteral("2"), QStringLiteral("Material")},
                     nullptr,
                     QStringLiteral("tervo: 'Material' is not Key=Value\n")},
        UnusableCase{"CalcWithoutKind",
                     {QStringLiteral("calc")},
                     nullptr,
                     QStringLiteral("tervo: calc needs a calculation kind\n")},
        UnusableCase{"CalcKeyTwice",
                     {QStringLiteral("calc"), QStringLiteral("2"), QStringLiteral("Material=0"),
                      QStringLiteral("material=1")},
                     nullptr,
                     QStringLiteral("tervo: Material is given twice\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// A row that cannot be calculated fails alone: its messages name the line and the column, and the
// other rows are calculated.
TEST(BatchCommandTest, BadRowsFailAloneWithTheirLine)
{
    TempDir dir;
    const QString in = dir.write(QStringLiteral("in.csv"), "Material,MediumTemp\n"
                                                           "0,60\n"
                                                           "Cheese,60\n"
                                                           "0,60,extra\n"
                                                           "0,6e1\n"
                                                           "0,\"60\n");
    const CommandRun r = runTervo({QStringLiteral("batch"), QStringLiteral("heat-loss-pipe"), in});
    // Exit code 1, not 2: the input itself was readable, and only some rows failed.
    EXPECT_EQ(r.code, 1);
    // The summary counts data rows and splits them into ok, rejected and failed. Here 1 + 0 + 4 =
    // 5.
    EXPECT_EQ(r.err, QStringLiteral("tervo: 5 rows: 1 ok, 0 rejected, 4 failed\n"));
    const CsvTable table = parseCsv(r.out);
    // Every data row gets an output row, the broken ones included.
    ASSERT_EQ(table.rows.size(), 5);
    const QStringList status = {QStringLiteral("ok"), QStringLiteral("error"), QStringLiteral("error"),
                                QStringLiteral("error"), QStringLiteral("error")};
    for (qsizetype i = 0; i < status.size(); ++i)
        EXPECT_EQ(table.rows[i][QStringLiteral("Status")], status[i]) << i;
    EXPECT_TRUE(table.rows[1][QStringLiteral("Messages")].startsWith(
        QStringLiteral("line 3, column Material: unknown material 'Cheese'; the materials are: 0 ")));
    EXPECT_EQ(table.rows[2][QStringLiteral("Messages")],
              QStringLiteral("line 4: 3 fields where the header has 2"));
    EXPECT_TRUE(table.rows[3][QStringLiteral("Messages")].startsWith(
        QStringLiteral("line 5, column MediumTemp: '6e1' ")));
    EXPECT_EQ(table.rows[4][QStringLiteral("Messages")],
              QStringLiteral("line 6: a quoted field is not closed before the end of the input"));
    // The input columns come back as given, the bad ones too.
    EXPECT_EQ(table.rows[2][QStringLiteral("Material")], QStringLiteral("0"));
    EXPECT_EQ(table.rows[3][QStringLiteral("MediumTemp")], QStringLiteral("6e1"));
}

TEST(BatchCommandTest, OutputColumns)
{
    TempDir dir;
    // Semicolon-delimited, with the header written in lowercase. PipeLength has no use for a flat
    // surface.
    const QString in = dir.write(QStringLiteral("in.csv"), "material;AmbientTemp;PipeLength\n0;20;7\n");
    const CommandRun r = runTervo({QStringLiteral("batch"), QStringLiteral("surface-temp-sheet"), in});
    EXPECT_EQ(r.code, 0);
    // The input header comes back as written, followed by Status, Messages, this kind's results
    // and ReportRow. The delimiter is the input's semicolon.
    EXPECT_EQ(r.out.section(u'\n', 0, 0), QStringLiteral("material;AmbientTemp;PipeLength;Status;Messages;"
                                                         "MeanConductivity;SurfaceTemp;ReportRow"));
    EXPECT_EQ(r.err,
              QStringLiteral("tervo: note: surface-temp-sheet does not read column PipeLength; it is passed "
                             "through unused\ntervo: 1 rows: 1 ok, 0 rejected, 0 failed\n"));
}

// The same installations written by different spreadsheets give the same results.
struct DialectCase
{
    const char* name;
    QByteArray input;
    QStringList arguments;
    // Compared exactly against the whole first data line of the output.
    QString firstOutputRow;
};

class CsvDialectTest : public testing::TestWithParam<DialectCase>
{
};

void PrintTo(const DialectCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(CsvDialectTest, SameResults)
{
    TempDir dir;
    const QString in = dir.write(QStringLiteral("in.csv"), GetParam().input);
    const CommandRun r =
        runTervo(QStringList{QStringLiteral("batch"), QStringLiteral("surface-temp-sheet"), in} +
                 GetParam().arguments);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // section(u'\n', 1, 1) is the second line, i.e. the first data row after the header.
    EXPECT_EQ(r.out.section(u'\n', 1, 1), GetParam().firstOutputRow);
    // The second row is the first written differently.
    const CsvTable table = parseCsv(r.out);
    ASSERT_EQ(table.rows.size(), 2);
    // The first four columns are the inputs, which the two rows write differently. Only status,
    // messages and results must agree.
    for (const QString& column : table.header.mid(4))
        EXPECT_EQ(table.rows[1][column], table.rows[0][column]) << column.toStdString();
}

// The material name that ReportRow gives material 2, including its trailing space.
const QString Wool = QStringLiteral("Цилиндры из минеральной ваты ");

// The cases cover a comma delimiter with full stops, a semicolon delimiter with CRLF and comma
// decimals, and a UTF-8 byte order mark with quoted header names and fields. Two more write output
// with a comma decimal separator. ReportRow is tab-separated, and its input figures always use
// full stops.
INSTANTIATE_TEST_SUITE_P(
    Dialects, CsvDialectTest,
    testing::Values(
        DialectCase{"CommaFullStops",
                    "AmbientTemp,MediumTemp,InsulationThickness,Material\n12.5,60.5,5,2\n12.5,60.5,5,2\n",
                    {},
                    QStringLiteral("12.5,60.5,5,2,ok,,0.0399,35.07,12.5\t60.5\t5\t") + Wool +
                        QStringLiteral("\t9.000\t0.0399\t35.07\t")},
        // Typing a comma into a numeric field gives a full stop, so the report shows what the window shows.
        DialectCase{
            "SemicolonCommaDecimals",
            "AmbientTemp;MediumTemp;InsulationThickness;Material\r\n12,5;60,5;5;2\r\n12.5;60.5;5;2\r\n",
            {},
            QStringLiteral("12,5;60,5;5;2;ok;;0.0399;35.07;12.5\t60.5\t5\t") + Wool +
                QStringLiteral("\t9.000\t0.0399\t35.07\t")},
        DialectCase{"CommaQuotedCommaDecimals",
                    "\xEF\xBB\xBF\"AmbientTemp\",\"MediumTemp\",InsulationThickness,\"Material\"\n\"12,5\","
                    "\"60,5\",5,"
                    "\"2\"\n12.5,60.5,5,2\n",
                    {},
                    QStringLiteral("\"12,5\",\"60,5\",5,2,ok,,0.0399,35.07,12.5\t60.5\t5\t") + Wool +
                        QStringLiteral("\t9.000\t0.0399\t35.07\t")},
        // Numbers written with a comma are quoted where the comma is the delimiter.
        DialectCase{"CommaDecimalOutput",
                    "AmbientTemp,MediumTemp,InsulationThickness,Material\n12.5,60.5,5,2\n12.5,60.5,5,2\n",
                    {QStringLiteral("--decimal-separator"), QStringLiteral(",")},
                    QStringLiteral("12.5,60.5,5,2,ok,,\"0,0399\",\"35,07\",\"12.5\t60.5\t5\t") + Wool +
                        QStringLiteral("\t9,000\t0,0399\t35,07\t\"")},
        DialectCase{"SemicolonCommaDecimalOutput",
                    "AmbientTemp;MediumTemp;InsulationThickness;Material\n12.5;60.5;5;2\n12.5;60.5;5;2\n",
                    {QStringLiteral("--decimal-separator=,")},
                    QStringLiteral("12.5;60.5;5;2;ok;;0,0399;35,07;12.5\t60.5\t5\t") + Wool +
                        QStringLiteral("\t9,000\t0,0399\t35,07\t")}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a semicolon-delimited input of count rows that cycle through five kinds by i % 5. Data
// row i becomes output row i. For example, i = 1001 gives 1001 % 5 = 1: AmbientTemp "1001" and no
// material. i = 1002 gives the bare pipe, and i = 2999 gives "x2999".
QByteArray mixedRows(int count)
{
    QByteArray csv =
        "AmbientTemp;MediumTemp;PipeDiameter;InsulationThickness;Material;HLocation;Cladding;WindSpeed\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 5) {
        case 0:
            // The medium temperature and diameter vary with i, so neighbouring rows give different
            // results.
            csv += "10;" + QByteArray::number(40 + i % 50) + ";" + QByteArray::number(20 + i % 80) +
                   ";20;2;;;\n";
            break;
        case 1:
            csv += n + ";-5;25;13;;;;\n"; // no material: rejected
            break;
        case 2:
            // "33,7" is a comma decimal inside a semicolon-delimited file.
            csv += "5;80;33,7;0;3;inside;;\n"; // bare, h from the dialog
            break;
        case 3:
            // Outside with Fe cladding and wind speed i % 7, and a medium temperature of i % 90.
            csv +=
                "0;" + QByteArray::number(i % 90) + ";48;30;0;outside;Fe;" + QByteArray::number(i % 7) + "\n";
            break;
        default:
            csv += "x" + n + ";60;25;13;0;;;\n"; // not a number
            break;
        }
    }
    return csv;
}

// The rows come out in input order, the same whatever the number of threads.
TEST(BatchCommandTest, SameOutputForOneAndTwoThreads)
{
    TempDir dir;
    const QString in = dir.write(QStringLiteral("in.csv"), mixedRows(3000));
    const CommandRun one =
        runTervo({QStringLiteral("batch"), QStringLiteral("2"), in, QStringLiteral("--threads=1")});
    const CommandRun two = runTervo(
        {QStringLiteral("batch"), QStringLiteral("2"), in, QStringLiteral("--threads"), QStringLiteral("2")});
    // Exit code 1 in both runs, because every fifth row holds a non-number.
    EXPECT_EQ(one.code, 1);
    EXPECT_EQ(two.code, 1);
    // Both streams are compared byte for byte, so row order and the summary must not depend on the
    // thread count.
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(one.err, two.err);
    const CsvTable table = parseCsv(two.out);
    ASSERT_EQ(table.rows.size(), 3000);
    // Index checks against mixedRows' cycle: 2999 % 5 = 4, 1001 % 5 = 1 and 1002 % 5 = 2.
    EXPECT_EQ(table.rows[2999][QStringLiteral("AmbientTemp")], QStringLiteral("x2999"));
    EXPECT_EQ(table.rows[1001][QStringLiteral("AmbientTemp")], QStringLiteral("1001"));
    EXPECT_EQ(table.rows[1001][QStringLiteral("Status")], QStringLiteral("rejected"));
    EXPECT_EQ(table.rows[1002][QStringLiteral("Status")], QStringLiteral("ok"));
}

TEST(BatchCommandTest, OutputFileAppearsWhenComplete)
{
    TempDir dir;
    const QString in = dir.write(QStringLiteral("in.csv"), mixedRows(20));
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    const CommandRun toFile =
        runTervo({QStringLiteral("batch"), QStringLiteral("2"), in, QStringLiteral("-o"), out});
    const CommandRun toStdout = runTervo({QStringLiteral("batch"), QStringLiteral("2"), in});
    EXPECT_EQ(toFile.code, 1);
    // With -o nothing goes to standard output. The file holds exactly what standard output would
    // have held.
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(dir.read(QStringLiteral("out.csv"))), toStdout.out);
    // Only the input and the output remain, so no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("in.csv"), QStringLiteral("out.csv")}));

    // A run that cannot read its input leaves the file as it was.
    dir.write(QStringLiteral("bad.csv"), "Colour\nred\n");
    // An unknown column makes the whole input unusable (exit code 2), before anything replaces
    // out.csv.
    const CommandRun failed = runTervo({QStringLiteral("batch"), QStringLiteral("2"),
                                        dir.filePath(QStringLiteral("bad.csv")), QStringLiteral("-o"), out});
    EXPECT_EQ(failed.code, 2);
    EXPECT_EQ(QString::fromUtf8(dir.read(QStringLiteral("out.csv"))), toStdout.out);
}

// A disk that takes no more bytes (here the file-size limit, which binds every user): the run fails and
// says so, and the output of an earlier run is left whole rather than replaced by a short file.
TEST(BatchCommandTest, AnOutputThatCannotBeWrittenLeavesTheOldOneWhole)
{
    // One row stays in the file's buffer until the end; two hundred fill it while the rows are written.
    for (const int rows : {1, 200}) {
        SCOPED_TRACE(rows);
        TempDir dir;
        const QString in = dir.write(QStringLiteral("in.csv"), mixedRows(rows));
        const QByteArray earlier = "AmbientTemp;MediumTemp\n10;40\n";
        const QString out = dir.write(QStringLiteral("out.csv"), earlier);
        CommandRun run;
        {
            // The limit exists only inside this block. The input and the earlier output are
            // written before it, and they are read back after it is lifted.
            const FilesCannotGrow limit;
            run = runTervo(
                {QStringLiteral("batch"), QStringLiteral("heat-loss-pipe"), in, QStringLiteral("-o"), out});
        }
        // Any nonzero code is accepted here; the message and the file contents carry the check.
        EXPECT_NE(run.code, 0);
        EXPECT_TRUE(run.err.contains(QStringLiteral("tervo: cannot write ") + out)) << run.err.toStdString();
        EXPECT_EQ(dir.read(QStringLiteral("out.csv")), earlier);
        // Besides the old contents staying whole, no partly written temporary file may remain next
        // to them.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList({QStringLiteral("in.csv"), QStringLiteral("out.csv")}));
    }
}

// Killed when the results are written and about to replace the output of an earlier run, the program
// leaves that earlier output whole.
TEST(BatchCommandTest, KilledBeforeRenameKeepsTheOldOutput)
{
    TempDir dir;
    const QString in = dir.write(QStringLiteral("in.csv"), mixedRows(200));
    const QByteArray earlier = "AmbientTemp;MediumTemp\n10;40\n";
    const QString out = dir.write(QStringLiteral("out.csv"), earlier);

    // The helper gets the interposing library, the executable and its arguments (with --config
    // pointing at the source data) and the output name. It reports whether the kill happened and
    // how much was written.
    const KilledRun run = runKilledBeforeRename(
        QStringLiteral(TERVO_KILL_BEFORE_RENAME_LIBRARY), QStringLiteral(TERVO_EXECUTABLE),
        {QStringLiteral("--config"), QStringLiteral(TERVO_SOURCE_DATA_DIR), QStringLiteral("batch"),
         QStringLiteral("heat-loss-pipe"), in, QStringLiteral("-o"), out},
        QStringLiteral("out.csv"));
    EXPECT_TRUE(run.killed) << run.err.toStdString();
    // More than 20 bytes per row for 200 rows shows the results were written before the kill.
    EXPECT_GT(run.written, 200 * 20) << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("out.csv")), earlier);
}

// Killed in the middle of a run, the program leaves neither the output file nor a temporary one.
// The input is a pipe that the test keeps open, so the run cannot have ended when it is killed.
TEST(BatchCommandTest, KilledRunLeavesNoOutput)
{
    TempDir dir;
    const QString fifo = dir.filePath(QStringLiteral("in.csv"));
    // Opening a FIFO for reading waits for a writer, so the program cannot read to the end while
    // the test holds the write end open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = dir.filePath(QStringLiteral("out.csv"));

    QProcess tervo;
    tervo.start(QStringLiteral(TERVO_EXECUTABLE),
                {QStringLiteral("--config"), QStringLiteral(TERVO_SOURCE_DATA_DIR), QStringLiteral("batch"),
                 QStringLiteral("heat-loss-pipe"), fifo, QStringLiteral("-o"), out});
    ASSERT_TRUE(tervo.waitForStarted());
    const auto stillRunning = [&tervo] {
        // Polls for 5 ms. If the program has ended, it records a failure with its standard error
        // and, through the comma operator, yields false.
        return !tervo.waitForFinished(5) ||
               (ADD_FAILURE() << "tervo ended: " << tervo.readAllStandardError().toStdString(), false);
    };

    // The pipe opens for writing once the program has opened it for reading; the rows go in as fast as
    // it reads them. A program that ended is noticed rather than waited for.
    const sighandler_t previous = std::signal(SIGPIPE, SIG_IGN);
    int fd = -1;
    // A non-blocking open for writing fails with ENXIO until the program has opened the FIFO for
    // reading; the loop retries only while the program is still running.
    while ((fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
           stillRunning()) {
    }
    if (fd >= 0) {
        const QByteArray rows = mixedRows(20000);
        qsizetype written = 0;
        while (written < rows.size()) {
            // The write is non-blocking: EAGAIN means the pipe is full, and the loop retries while
            // the program runs; any other failure ends the loop.
            const ssize_t n =
                ::write(fd, rows.constData() + written, static_cast<size_t>(rows.size() - written));
            if (n > 0)
                written += n;
            else if (errno != EAGAIN || !stillRunning())
                break;
        }
        // All 20000 rows went in, yet the write end stays open, so the program is still waiting
        // for more input when it is killed.
        EXPECT_EQ(written, rows.size());
    }
    // Restored before the ASSERT below, so a failing return does not leave SIGPIPE ignored.
    std::signal(SIGPIPE, previous);
    ASSERT_GE(fd, 0);

    // On Unix QProcess::kill sends SIGKILL, which the program cannot catch to clean up.
    tervo.kill();
    ASSERT_TRUE(tervo.waitForFinished());
    EXPECT_EQ(tervo.exitStatus(), QProcess::CrashExit);
    ::close(fd);
    // System lists the FIFO itself and Hidden lists dot-named files, so a temporary output of
    // either sort would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList({QStringLiteral("in.csv")}));
}

} // namespace
