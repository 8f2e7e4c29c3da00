/*
 * Tests how the pipe and sheet tolerance tables are loaded and looked up. Each fixture test writes
 * a table file into a fresh temporary folder, has ProductTables load it through a DataLocation,
 * and then checks three things: the rows read, the designation a look-up returns, and the messages
 * that reach a recording sink. Parameterised suites cover the band boundaries of look-ups, English
 * designations, line ends and encodings, and rows that stop the load partway. The last tests cover
 * a table file that is missing and a table that was never loaded. Every file starts with ten
 * header lines, which the loader must skip.
 */
#include "config/ProductTables.h"

#include "config/DataLocation.h"
#include "config/TextTable.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <QStringEncoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace tervo {
namespace {

using test::RecordingMessageSink;
using test::TempDir;
using Kind = MessageSink::MessageKind;

// Header lines that would be valid rows covering everything: a loader that reads any of them as data
// changes the counts and the look-ups below.
QStringList headerLines()
{
    QStringList lines;
    // Ten lines, the header size the loader skips; the ExactlyTenLines case shows that a file of
    // only these lines loads as an empty table.
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("0;1000;0;1000;HEADER%1").arg(i);
    return lines;
}

// Joins with lineEnd and adds one more lineEnd after the last line. For example, {"a","b"} with
// "\r\n" becomes "a\r\nb\r\n" in UTF-8, with no byte order mark.
QByteArray utf8Lines(const QStringList& lines, const char* lineEnd = "\n")
{
    return lines.join(QString::fromLatin1(lineEnd)).toUtf8() + lineEnd;
}

// A complete table file: the ten header lines, then the rows, each line ending in "\n".
QByteArray tableFile(const QStringList& rows)
{
    return utf8Lines(headerLines() + rows);
}

// Fixture shared by the table tests: files go into a fresh temporary folder, messages go into a
// sink each test inspects, and tables starts with no table loaded, which
// SheetTableNeverLoadedSaysSo relies on.
class ToleranceTableTest : public testing::Test
{
protected:
    // Folder plus base name "tervo"; the loads below find the pipe table as tervo_tol_r.dat and
    // the sheet table as tervo_tol_p.dat in this folder.
    DataLocation location() const { return DataLocation{dir.path(), QStringLiteral("tervo")}; }

    // Writes the pipe file, then loads it. A load failure does not stop the test here; it shows up
    // as a message in ui, which each test checks.
    void loadPipes(const QByteArray& bytes)
    {
        dir.write(QStringLiteral("tervo_tol_r.dat"), bytes);
        tables.LoadPipeProductTable(location(), ui);
    }
    void loadSheets(const QByteArray& bytes)
    {
        dir.write(QStringLiteral("tervo_tol_p.dat"), bytes);
        tables.LoadSheetProductTable(location(), ui);
    }

    // Designations of the loaded pipe rows, in file order. It dereferences PipeProductTable, so
    // callers first make sure the table is not null.
    QStringList pipeTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tables.PipeProductTable->count(); ++i)
            texts << tables.PipeProductTable->at(i).ProductText;
        return texts;
    }

    TempDir dir;
    RecordingMessageSink ui;
    ProductTables tables;
};

// ---- Look-ups ----

struct PipeLookupCase
{
    const char* name;
    // Diameter in metres, as the look-up takes it, while the row bounds are in millimetres: 0.022
    // meets the row bound 22.
    double diameterM;
    // Thickness in millimetres, compared directly with the row's thickness bounds.
    double thicknessMm;
    const char16_t* expected; // nullptr: the "see help" text
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const PipeLookupCase& c)
{
    return os << c.name;
}

class PipeToleranceLookupTest : public ToleranceTableTest, public testing::WithParamInterface<PipeLookupCase>
{
};

TEST_P(PipeToleranceLookupTest, FindsFirstRowCoveringDiameterAndThickness)
{
    // A row covers a value when diameter and thickness both lie in their half-open bands (from,
    // to]. The first covering row wins, so FIRST shadows SECOND where they overlap. Bounds may use
    // a decimal comma or point. The designation is the fifth field, up to the next semicolon, with
    // its blanks kept.
    loadPipes(tableFile({
        QStringLiteral("18;22;9;13;P-13/022"),
        QStringLiteral("15;18;9;13;P-13/018"),
        QStringLiteral("18;22;13;19;P-19/022"),
        QStringLiteral("28;35;9,5;13.5;P-13/035"),
        QStringLiteral("60;70;10;20;FIRST"),
        QStringLiteral("50;80;0;50;SECOND"),
        QStringLiteral("40;50;10;20;"),
        QStringLiteral("90;100;0;50;D-100;note after the designation"),
        QStringLiteral("100;110;0;50; D-110 "),
    }));
    // An empty sink proves the header lines were skipped and every row parsed.
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();

    const PipeLookupCase& c = GetParam();
    // nullptr stands for the txtSeeHelp text, which the look-up returns when no row covers the
    // values or the covering row's designation is empty.
    const QString expected = c.expected ? QString::fromUtf16(c.expected) : tx(txtSeeHelp);
    EXPECT_EQ(tables.LookupPipeProduct(c.diameterM, c.thicknessMm, ui), expected);
    // A covered or uncovered look-up sends no message; only a table that is not open makes one
    // (see the last tests).
    EXPECT_TRUE(ui.messages.isEmpty());
}

// LowerDiameterExcluded: 0.018 m is 18 mm, outside (18, 22] of the first row but inside (15, 18]
// of the second, giving P-13/018. ThicknessAtLowestFromIsUncovered: both rows covering 20 mm start
// at 9 or 13, and 9 mm is an excluded lower bound, so nothing covers it.
INSTANTIATE_TEST_SUITE_P(
    Rows, PipeToleranceLookupTest,
    testing::Values(PipeLookupCase{"UpperDiameterIncluded", 0.022, 10.0, u"P-13/022"},
                    PipeLookupCase{"LowerDiameterExcluded", 0.018, 10.0, u"P-13/018"},
                    PipeLookupCase{"ThicknessAtUpperBound", 0.020, 13.0, u"P-13/022"},
                    PipeLookupCase{"ThicknessJustAboveBandGoesToNext", 0.020, 13.01, u"P-19/022"},
                    PipeLookupCase{"ThicknessAtLowestFromIsUncovered", 0.020, 9.0, nullptr},
                    PipeLookupCase{"DecimalCommaLowerBoundExcluded", 0.030, 9.5, nullptr},
                    PipeLookupCase{"DecimalCommaLowerBoundJustAbove", 0.030, 9.51, u"P-13/035"},
                    PipeLookupCase{"DecimalPointUpperBoundIncluded", 0.030, 13.5, u"P-13/035"},
                    PipeLookupCase{"OverlapFirstRowWins", 0.065, 15.0, u"FIRST"},
                    PipeLookupCase{"OverlapOnlyLaterRowCovers", 0.075, 15.0, u"SECOND"},
                    PipeLookupCase{"EmptyDesignationMeansSeeHelp", 0.045, 15.0, nullptr},
                    PipeLookupCase{"DesignationEndsAtSemicolon", 0.095, 10.0, u"D-100"},
                    PipeLookupCase{"DesignationKeepsSpaces", 0.105, 10.0, u" D-110 "},
                    PipeLookupCase{"NoRowCovers", 0.200, 10.0, nullptr}),
    [](const testing::TestParamInfo<PipeLookupCase>& info) { return std::string(info.param.name); });

struct SheetLookupCase
{
    // Sheet look-ups take only a thickness, in millimetres.
    const char* name;
    double thicknessMm;
    const char16_t* expected; // nullptr: the "see help" text
};

std::ostream& operator<<(std::ostream& os, const SheetLookupCase& c)
{
    return os << c.name;
}

class SheetToleranceLookupTest : public ToleranceTableTest,
                                 public testing::WithParamInterface<SheetLookupCase>
{
};

TEST_P(SheetToleranceLookupTest, FindsFirstThicknessBandIgnoringDiameters)
{
    // The diameter fields of sheet rows are read but not matched. The 0;0 rows still cover their
    // thickness bands, and 500;600 does not restrict S-13.
    loadSheets(tableFile({
        QStringLiteral("0;0;0;6;S-06"),
        QStringLiteral("0;0;6;9;S-09"),
        QStringLiteral("500;600;9;13;S-13"),
    }));
    ASSERT_TRUE(ui.messages.isEmpty());

    const SheetLookupCase& c = GetParam();
    const QString expected = c.expected ? QString::fromUtf16(c.expected) : tx(txtSeeHelp);
    EXPECT_EQ(tables.LookupSheetProduct(c.thicknessMm, ui), expected);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// ZeroIsBelowEveryBand: 0 mm sits on the excluded lower bound of the band 0;6, so no band covers
// it. JustAboveGoesToNextBand: 6.01 mm falls in (6, 9], giving S-09.
INSTANTIATE_TEST_SUITE_P(Rows, SheetToleranceLookupTest,
                         testing::Values(SheetLookupCase{"UpperBoundIncluded", 6.0, u"S-06"},
                                         SheetLookupCase{"JustAboveGoesToNextBand", 6.01, u"S-09"},
                                         SheetLookupCase{"ZeroIsBelowEveryBand", 0.0, nullptr},
                                         SheetLookupCase{"DiametersOfRowIgnored", 13.0, u"S-13"},
                                         SheetLookupCase{"AboveLastBand", 13.5, nullptr}),
                         [](const testing::TestParamInfo<SheetLookupCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- English designations ----

struct DesignationCase
{
    const char* name;
    // A single table row, without the header lines.
    const char16_t* row;
    const char16_t* russian; // the designation in Russian, as older readers read it too
    // What the look-up returns once the language is English.
    const char16_t* english;
};

std::ostream& operator<<(std::ostream& os, const DesignationCase& c)
{
    return os << c.name;
}

class EnglishDesignationTest : public ToleranceTableTest, public testing::WithParamInterface<DesignationCase>
{
protected:
    // The language is global state read by the look-ups. Setting it back after every case keeps
    // English from leaking into tests that run later.
    void TearDown() override { setLanguage(Language::Russian); }
};

// The English interface shows the designation of the field tagged "en=" after the row's own; every
// other field after the designation is a note, as before.
TEST_P(EnglishDesignationTest, ComesFromTheFieldTaggedEn)
{
    const DesignationCase& c = GetParam();
    loadSheets(tableFile({QString::fromUtf16(c.row)}));
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ASSERT_EQ(tables.SheetProductTable->count(), 1);
    // ProductText keeps the row's own designation; only the look-up picks the English one.
    EXPECT_EQ(tables.SheetProductTable->at(0).ProductText, QString::fromUtf16(c.russian));
    EXPECT_EQ(tables.LookupSheetProduct(10.0, ui), QString::fromUtf16(c.russian));
    setLanguage(Language::English);
    EXPECT_EQ(tables.LookupSheetProduct(10.0, ui), QString::fromUtf16(c.english));
    // The numbers are the row's, whatever the language.
    EXPECT_EQ(tables.findSheetProduct(10.0)->ThicknessTo, 13.0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// TagInAnyCaseAndBlanksAround: " EN= Sheet " is matched without regard to case and trimmed to
// "Sheet", unlike the row's own designation, which keeps its blanks. TagMustStartTheField:
// "seen=Sheet" contains "en=" but not at its start, so English falls back to the row's own
// designation.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnglishDesignationTest,
    testing::Values(
        DesignationCase{"NoEnglishField", u"0;0;9;13;TL-13 (рулон)", u"TL-13 (рулон)", u"TL-13 (рулон)"},
        DesignationCase{"EnglishField", u"0;0;9;13;TL-13 (рулон);en=TL-13 (roll)", u"TL-13 (рулон)",
                        u"TL-13 (roll)"},
        DesignationCase{"NoteIsNoEnglishDesignation", u"0;0;9;13;D-100;note after the designation", u"D-100",
                        u"D-100"},
        DesignationCase{"EnglishAfterANote", u"0;0;9;13;Лист;примечание;en=Sheet", u"Лист", u"Sheet"},
        DesignationCase{"NoteAfterTheEnglish", u"0;0;9;13;Лист;en=Sheet;примечание", u"Лист", u"Sheet"},
        DesignationCase{"TagInAnyCaseAndBlanksAround", u"0;0;9;13;Лист; EN= Sheet ", u"Лист", u"Sheet"},
        DesignationCase{"FirstTaggedFieldCounts", u"0;0;9;13;Лист;en=Sheet;en=Slab", u"Лист", u"Sheet"},
        DesignationCase{"EmptyEnglishFallsBack", u"0;0;9;13;Лист;en=", u"Лист", u"Лист"},
        DesignationCase{"TagMustStartTheField", u"0;0;9;13;Лист;seen=Sheet", u"Лист", u"Лист"}),
    [](const testing::TestParamInfo<DesignationCase>& info) { return std::string(info.param.name); });

// The shipped tables need no Russian in English: the sheets have their English designations, and the
// pipe designations are in no language.
TEST(ShippedToleranceTables, GiveEveryDesignationWithoutRussianInEnglish)
{
    // Cyrillic block U+0400 to U+04FF. Latin letters, digits and punctuation do not count.
    const auto hasCyrillic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
    };
    // Reads the real tables from the source data folder, so this test checks the shipped files
    // rather than test rows.
    const DataLocation shipped{QStringLiteral(TERVO_SOURCE_DATA_DIR), QStringLiteral("tervo")};
    RecordingMessageSink ui;
    ProductTables tables;
    tables.LoadPipeProductTable(shipped, ui);
    tables.LoadSheetProductTable(shipped, ui);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    // Both tables must be loaded and non-empty. A null or empty table would let the loop below
    // pass without checking anything.
    for (const ProductTable* table : {tables.PipeProductTable.get(), tables.SheetProductTable.get()}) {
        ASSERT_NE(table, nullptr);
        ASSERT_GT(table->count(), 0);
        for (int i = 0; i < table->count(); ++i) {
            const ProductRow& row = table->at(i);
            EXPECT_FALSE(row.ProductText.isEmpty()) << i;
            EXPECT_FALSE(hasCyrillic(row.productText(Language::English))) << row.ProductText.toStdString();
            // Only the words are translated: the designation's figures (type, sizes) stay as they are.
            const auto figures = [](const QString& text) {
                // Keeps only the digits, in order. "TL-13 (roll)" and "TL-13 (рулон)" both give
                // "13", so a translation may change words but not figures.
                QString digits;
                for (QChar c : text) {
                    if (c.isDigit())
                        digits += c;
                }
                return digits;
            };
            EXPECT_EQ(figures(row.productText(Language::English)), figures(row.ProductText));
        }
    }
}

// ---- Loading: line ends, encodings, header and empty lines ----

struct LoadCase
{
    const char* name;
    // Called in the test body to produce the file bytes.
    std::function<QByteArray()> bytes;
    // Designations expected in file order; an empty list means no data rows.
    QStringList expectedTexts;
};

std::ostream& operator<<(std::ostream& os, const LoadCase& c)
{
    return os << c.name;
}

class ToleranceLoadTest : public ToleranceTableTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(ToleranceLoadTest, ReadsRowsAfterTheHeader)
{
    loadPipes(GetParam().bytes());

    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ASSERT_NE(tables.PipeProductTable, nullptr);
    EXPECT_EQ(pipeTexts(), GetParam().expectedTexts);
    // With no data rows, even the 0-1000 spans of the header lines must not match: 0.5 m is 500 mm
    // at 500 mm thickness, inside them, yet the look-up must say see help.
    if (GetParam().expectedTexts.isEmpty()) {
        EXPECT_EQ(tables.LookupPipeProduct(0.5, 500.0, ui), tx(txtSeeHelp));
    }
}

// A Cyrillic designation, so a file read in the wrong encoding gives a different text.
const QString cyrillicRow = QStringLiteral("18;22;9;13;Трубка ТТ-13/022");
const QStringList cyrillicText = {QStringLiteral("Трубка ТТ-13/022")};

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text)
{
    // WriteBom puts a byte order mark in front: 3 bytes in UTF-8, 2 in UTF-16. The without-BOM
    // cases remove it with sliced(2).
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

QString cyrillicFileText()
{
    // The same content as tableFile with cyrillicRow, kept as text so each case can encode it in
    // its own way.
    return (headerLines() << cyrillicRow).join(u'\n') + u'\n';
}

INSTANTIATE_TEST_SUITE_P(
    Files, ToleranceLoadTest,
    testing::Values(
        LoadCase{"ExactlyTenLines", [] { return tableFile({}); }, {}},
        LoadCase{"TenLinesWithoutFinalLineEnd", [] { return headerLines().join(u'\n').toUtf8(); }, {}},
        LoadCase{"OnlyEmptyLinesAfterHeader",
                 [] {
                     // Three empty lines after the header are skipped, not read as failing rows.
                     return tableFile({{}, {}, {}});
                 },
                 {}},
        LoadCase{"EmptyLinesDoNotEndTable",
                 [] {
                     // Empty lines between rows do not end the table; B is still read.
                     return tableFile({QStringLiteral("1;2;3;4;A"), {}, {}, QStringLiteral("5;6;7;8;B")});
                 },
                 {QStringLiteral("A"), QStringLiteral("B")}},
        LoadCase{"CrLfLineEnds",
                 [] {
                     // CRLF line ends with an empty line between the rows; QString() supplies the
                     // empty line.
                     return utf8Lines(headerLines() << QStringLiteral("1;2;3;4;A") << QString()
                                                    << QStringLiteral("5;6;7;8;B"),
                                      "\r\n");
                 },
                 {QStringLiteral("A"), QStringLiteral("B")}},
        LoadCase{"Utf8WithoutBom", [] { return cyrillicFileText().toUtf8(); }, cyrillicText},
        LoadCase{"Utf8WithBom", [] { return encoded(QStringConverter::Utf8, cyrillicFileText()); },
                 cyrillicText},
        LoadCase{"Utf16LittleEndianWithBom",
                 [] { return encoded(QStringConverter::Utf16LE, cyrillicFileText()); }, cyrillicText},
        LoadCase{"Utf16BigEndianWithBom",
                 [] { return encoded(QStringConverter::Utf16BE, cyrillicFileText()); }, cyrillicText},
        LoadCase{"Utf16LittleEndianWithoutBom",
                 [] { return encoded(QStringConverter::Utf16LE, cyrillicFileText()).sliced(2); },
                 cyrillicText},
        LoadCase{"Utf16BigEndianWithoutBom",
                 [] { return encoded(QStringConverter::Utf16BE, cyrillicFileText()).sliced(2); },
                 cyrillicText},
        LoadCase{"Windows1251",
                 [] {
                     // A single-byte encoding without a byte order mark; the loader must tell it
                     // from UTF-8 and UTF-16 by the bytes alone.
                     QStringEncoder encoder("windows-1251");
                     return QByteArray(encoder(cyrillicFileText()));
                 },
                 cyrillicText}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// ---- Loading: rows that do not parse ----

struct BadRowCase
{
    const char* name;
    const char* row;
    // Text the error message carries after the txtErrReadTolerance prefix.
    const char* message;
    ProductRow partial; // the failing row as far as it was read
};

std::ostream& operator<<(std::ostream& os, const BadRowCase& c)
{
    return os << c.name;
}

class ToleranceBadRowTest : public ToleranceTableTest, public testing::WithParamInterface<BadRowCase>
{
};

TEST_P(ToleranceBadRowTest, StopsAtFailingRowKeepingRowsAbove)
{
    const BadRowCase& c = GetParam();
    // GOOD loads, and the bad row stops the load. AFTER is valid but never read: it covers 0.025 m
    // at 10 mm, yet that look-up below says see help.
    loadPipes(tableFile({
        QStringLiteral("18;22;9;13;GOOD"),
        QString::fromLatin1(c.row),
        QStringLiteral("22;28;9;13;AFTER"),
    }));

    // Exactly one error, because loading stops at the first bad row instead of reporting each.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.at(0).kind, Kind::Error);
    EXPECT_EQ(ui.messages.at(0).text, tx(txtErrReadTolerance) + QString::fromLatin1(c.message));

    ASSERT_NE(tables.PipeProductTable, nullptr);
    // Two rows: GOOD and the failed row, which keeps the numbers read before the failure and an
    // empty designation.
    ASSERT_EQ(tables.PipeProductTable->count(), 2);
    const ProductRow& failed = tables.PipeProductTable->at(1);
    EXPECT_EQ(failed.DiameterFrom, c.partial.DiameterFrom);
    EXPECT_EQ(failed.DiameterTo, c.partial.DiameterTo);
    EXPECT_EQ(failed.ThicknessFrom, c.partial.ThicknessFrom);
    EXPECT_EQ(failed.ThicknessTo, c.partial.ThicknessTo);
    EXPECT_TRUE(failed.ProductText.isEmpty());

    ui.clear();
    EXPECT_EQ(tables.LookupPipeProduct(0.020, 10.0, ui), QStringLiteral("GOOD"));
    // Neither the failed row, whose thickness band is at most (9, 0], nor the unread AFTER covers
    // this value.
    EXPECT_EQ(tables.LookupPipeProduct(0.025, 10.0, ui), tx(txtSeeHelp));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Each number is read up to the next semicolon and stored only once parsed. In "22;28;9" the 9 has
// no semicolon after it, so it reads as "" and only 22 and 28 are stored. In "22;28;9;1x3;X" the
// row keeps 22, 28 and 9 and fails on '1x3'.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToleranceBadRowTest,
    testing::Values(
        BadRowCase{
            "OnlyThreeFields", "22;28;9", "'' is not a valid floating point value", {22, 28, 0, 0, {}, {}}},
        BadRowCase{"NoSemicolonAfterFourthNumber",
                   "22;28;9;13",
                   "'' is not a valid floating point value",
                   {22, 28, 9, 0, {}, {}}},
        BadRowCase{
            "EmptyNumber", "22;;9;13;X", "'' is not a valid floating point value", {22, 0, 0, 0, {}, {}}},
        BadRowCase{"NotANumber",
                   "22;28;9;1x3;X",
                   "'1x3' is not a valid floating point value",
                   {22, 28, 9, 0, {}, {}}}),
    [](const testing::TestParamInfo<BadRowCase>& info) { return std::string(info.param.name); });

// ---- Tables that are not there ----

TEST_F(ToleranceTableTest, MissingPipeFileLeavesPipeTableClosedAndSheetTableWorking)
{
    // The path the loader tries, taken before loading because the error text embeds it.
    const QString pipePath = location().pipeTableFile();
    // No pipe file was written, so this load fails to open.
    tables.LoadPipeProductTable(location(), ui);
    loadSheets(tableFile({QStringLiteral("0;0;0;6;S-06")}));

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.at(0).kind, Kind::Error);
    EXPECT_EQ(ui.messages.at(0).text, tx(txtErrReadTolerance) + QStringLiteral("cannot open ") + pipePath +
                                          QStringLiteral(": No such file or directory"));
    // A failed open leaves the table pointer null, unlike a bad row, which keeps a table of the
    // rows above it.
    EXPECT_EQ(tables.PipeProductTable, nullptr);

    ui.clear();
    const QString notOpen = tx(txtErrFindTolerance) + QStringLiteral("Pipes Tolerance table not open!");
    // Each look-up on a table that is not open returns "Error!" and sends its own message; the
    // second call reports as well.
    EXPECT_EQ(tables.LookupPipeProduct(0.022, 10.0, ui), QStringLiteral("Error!"));
    EXPECT_EQ(tables.LookupPipeProduct(0.022, 10.0, ui), QStringLiteral("Error!"));
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages.at(0).kind, Kind::Error);
    EXPECT_EQ(ui.texts(), QStringList({notOpen, notOpen}));

    ui.clear();
    // The pipe failure does not affect the sheet table, which loaded and answers silently.
    EXPECT_EQ(tables.LookupSheetProduct(5.0, ui), QStringLiteral("S-06"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ToleranceTableTest, SheetTableNeverLoadedSaysSo)
{
    // No load was called: the pointer starts null, so the look-up reports as it does for a missing
    // file.
    EXPECT_EQ(tables.LookupSheetProduct(5.0, ui), QStringLiteral("Error!"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.at(0).kind, Kind::Error);
    EXPECT_EQ(ui.messages.at(0).text,
              tx(txtErrFindTolerance) + QStringLiteral("Sheets Tolerance table not open!"));
}

} // namespace
} // namespace tervo
