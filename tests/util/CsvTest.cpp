/*
 * Checks the CSV reader and writer. Table rows give inputs in several dialects, each with the
 * records, line numbers and delimiter expected. readAll reads an input either record by record or
 * in groups: the main reader passes over a group and a second reader parses its bytes, and both
 * ways must give the same records. Single tests cover empty input, records larger than the
 * reader's blocks, and input that arrives one byte at a time. The writer rows check which fields
 * get quoted, and that each written row reads back unchanged.
 */
#include "util/Csv.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace tervo;

namespace {

// One record as the test compares it: the line it starts on, its fields, and whether its quote was
// never closed.
struct Record
{
    qint64 line;
    QStringList fields;
    bool unterminated = false;
};

struct ReadRow
{
    const char* name;
    QByteArray input;
    char delimiter;
    std::vector<Record> records; // the header first
};

class CsvReadTest : public testing::TestWithParam<ReadRow>
{
};

// It lives in the same anonymous namespace as ReadRow, so GoogleTest finds it by
// argument-dependent lookup and names the failing row.
void PrintTo(const ReadRow& row, std::ostream* os)
{
    *os << row.name;
}

// Reads the header and then the records one by one; or, with a group size, as the batch reads: the
// reader only passes over whole records, that many at a time, and a reader of its own makes the fields
// of each group.
std::vector<Record> readAll(const QByteArray& bytes, QChar* delimiter = nullptr, int group = 0)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    std::vector<Record> records;
    CsvRecord record;
    // With no header there are no records; this return also skips the position check below.
    if (!reader.readHeader(record))
        return records;
    records.push_back({record.line, record.fields, record.unterminated});
    if (group == 0) {
        while (reader.readRecord(record))
            records.push_back({record.line, record.fields, record.unterminated});
    } else {
        for (;;) {
            // The line is taken before passing, because the group's bytes start at the next
            // record. The group reader numbers its records from this line, so they match the
            // one-by-one reading.
            const qint64 firstLine = reader.line();
            QByteArray bytesOfGroup;
            const int passed = reader.passRecords(group, bytesOfGroup);
            // The group reader reuses the delimiter the main reader found, because a group's bytes
            // hold no header to detect it from.
            CsvReader groupReader(bytesOfGroup, reader.delimiter(), firstLine);
            while (groupReader.readRecord(record))
                records.push_back({record.line, record.fields, record.unterminated});
            // Fewer records passed than asked means the input has run out. A last group of zero
            // records is still read, and it adds nothing.
            if (passed < group)
                break;
        }
    }
    if (delimiter)
        *delimiter = reader.delimiter();
    // Both ways of reading must consume the whole input, including skipped blank lines and an
    // unterminated field.
    EXPECT_EQ(reader.position(), bytes.size());
    return records;
}

void expectSameRecords(const std::vector<Record>& actual, const std::vector<Record>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].line, expected[i].line) << i;
        EXPECT_EQ(actual[i].fields, expected[i].fields) << i;
        EXPECT_EQ(actual[i].unterminated, expected[i].unterminated) << i;
    }
}

TEST_P(CsvReadTest, RecordsPassedInGroupsReadTheSame)
{
    for (const int count : {1, 2, 3})
        expectSameRecords(readAll(GetParam().input, nullptr, count), GetParam().records);
}

TEST_P(CsvReadTest, ReadsRecords)
{
    QChar delimiter;
    const std::vector<Record> records = readAll(GetParam().input, &delimiter);
    ASSERT_EQ(records.size(), GetParam().records.size());
    EXPECT_EQ(delimiter, QLatin1Char(GetParam().delimiter));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, GetParam().records[i].line) << i;
        EXPECT_EQ(records[i].fields, GetParam().records[i].fields) << i;
        EXPECT_EQ(records[i].unterminated, GetParam().records[i].unterminated) << i;
    }
}

// Builds the expected fields from UTF-8 literals, so the Cyrillic rows compare as QString.
QStringList f(std::initializer_list<const char*> fields)
{
    QStringList list;
    for (const char* field : fields)
        list.append(QString::fromUtf8(field));
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, CsvReadTest,
    testing::Values(
        ReadRow{"Comma", "a,b\n1,2\n", ',', {{1, f({"a", "b"})}, {2, f({"1", "2"})}}},
        ReadRow{"SemicolonWithCommaDecimals",
                "a;b\n1,5;2,25\n",
                ';',
                {{1, f({"a", "b"})}, {2, f({"1,5", "2,25"})}}},
        // The delimiter is the first one outside quotes in the header.
        ReadRow{"DelimiterFromHeaderOnly",
                "\"x,y\";b\n1,5;2\n",
                ';',
                {{1, f({"x,y", "b"})}, {2, f({"1,5", "2"})}}},
        ReadRow{"SingleColumn", "a\n1\n", ',', {{1, f({"a"})}, {2, f({"1"})}}},
        ReadRow{"CrLfAndByteOrderMark",
                "\xEF\xBB\xBF"
                "a,b\r\n1,2\r\n3,\r\n",
                ',',
                {{1, f({"a", "b"})}, {2, f({"1", "2"})}, {3, f({"3", ""})}}},
        ReadRow{"QuotesHoldDelimitersQuotesAndLineBreaks",
                "a,b\n\"1,5\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",x\nlast,row",
                ',',
                {{1, f({"a", "b"})},
                 {2, f({"1,5", "say \"hi\""})},
                 {3, f({"two\r\nlines", "x"})},
                 {5, f({"last", "row"})}}},
        ReadRow{"BlankLinesAreSkipped",
                "a,b\n\n1,2\n  \n\n3,4",
                ',',
                {{1, f({"a", "b"})}, {3, f({"1", "2"})}, {6, f({"3", "4"})}}},
        ReadRow{"TextAfterAClosingQuoteIsKept",
                "a,b\n\"1\"5,2\n",
                ',',
                {{1, f({"a", "b"})}, {2, f({"15", "2"})}}},
        ReadRow{"UnterminatedQuoteRunsToTheEnd",
                "a,b\n1,\"2\n3\n",
                ',',
                {{1, f({"a", "b"})}, {2, f({"1", "2\n3\n"}), true}}},
        ReadRow{"Utf8", "Material\nПеностекло\n", ',', {{1, f({"Material"})}, {2, f({"Пеностекло"})}}},
        // Only the file's byte order mark is skipped; a U+FEFF further on is part of its field.
        ReadRow{"ByteOrderMarkInFieldKept",
                "\xEF\xBB\xBF\xEF\xBB\xBF"
                "a\n\"\xEF\xBB\xBF"
                "b\"\n",
                ',',
                {{1, {QString(QChar(0xFEFF)) + u'a'}}, {2, {QString(QChar(0xFEFF)) + u'b'}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReadTest, EmptyInputHasNoHeader)
{
    // No bytes give no header and so no records, not an empty header record.
    EXPECT_TRUE(readAll(QByteArray()).empty());
}

// Records that straddle the reader's blocks come out whole, a quoted field of several blocks too.
TEST(CsvReadTest, RecordsAcrossBlocks)
{
    QByteArray input = "a,b\n";
    for (int i = 0; i < 100000; ++i)
        input += QByteArray::number(i) + ",\"x\"\"y\"\n";
    const QByteArray big(3 << 20, 'z');
    input += "end,\"" + big + "\"\n";
    const std::vector<Record> records = readAll(input);
    ASSERT_EQ(records.size(), 100002u);
    for (int i = 0; i < 100000; ++i) {
        ASSERT_EQ(records[static_cast<std::size_t>(i) + 1].fields,
                  QStringList({QString::number(i), QStringLiteral("x\"y")}));
    }
    EXPECT_EQ(records.back().line, 100002);
    EXPECT_EQ(records.back().fields.back().size(), big.size());
    // Groups of 256 split the 100001 records after the header into 390 full groups (99840 records)
    // and one group of 161, so the short last group is read too.
    expectSameRecords(readAll(input, nullptr, 256), records);
}

// A pipe may hand out the input a byte at a time: the byte order mark is still recognised, and the
// records are the same as when the whole input comes at once.
TEST(CsvReadTest, InputTrickledByteByByte)
{
    class TricklingBuffer : public QBuffer
    {
    protected:
        qint64 readData(char* data, qint64 maxSize) override
        {
            // At most one byte comes back per call, so the byte order mark, the doubled quote and
            // the CRLF pairs all arrive split across reads.
            return QBuffer::readData(data, std::min<qint64>(maxSize, 1));
        }
    };
    const QByteArray input = "\xEF\xBB\xBFMaterial;\"Thick\"\"ness\"\r\nwool;\"4\n0\"\r\n";
    TricklingBuffer trickle;
    trickle.setData(input);
    // Unbuffered keeps QIODevice from reading ahead, so the reader itself sees each byte come
    // separately.
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    CsvReader reader(trickle);
    CsvRecord record;
    ASSERT_TRUE(reader.readHeader(record));
    EXPECT_EQ(record.fields, QStringList({QStringLiteral("Material"), QStringLiteral("Thick\"ness")}));
    EXPECT_EQ(reader.delimiter(), u';');
    ASSERT_TRUE(reader.readRecord(record));
    EXPECT_EQ(record.fields, QStringList({QStringLiteral("wool"), QStringLiteral("4\n0")}));
    EXPECT_EQ(record.line, 2);
    EXPECT_FALSE(reader.readRecord(record));
    EXPECT_EQ(reader.position(), input.size());
}

struct WriteRow
{
    const char* name;
    QStringList fields;
    char delimiter;
    const char* expected;
};

class CsvWriteTest : public testing::TestWithParam<WriteRow>
{
};

void PrintTo(const WriteRow& row, std::ostream* os)
{
    *os << row.name;
}

// What is written reads back as the same fields.
TEST_P(CsvWriteTest, QuotesOnlyWhatNeedsIt)
{
    QString out;
    appendCsvRow(out, GetParam().fields, QLatin1Char(GetParam().delimiter));
    EXPECT_EQ(out, QString::fromUtf8(GetParam().expected));
    // The header goes first because the reader takes the first record as the header and detects
    // the delimiter from it. Without this header, the written row would be read as the header, and
    // its delimiter could be guessed wrongly.
    const QByteArray header = QByteArray("h") + GetParam().delimiter + "h\n";
    const std::vector<Record> back = readAll(header + out.toUtf8());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].fields, GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvWriteTest,
    testing::Values(WriteRow{"Plain", f({"1.5", "a\tb"}), ',', "1.5,a\tb\n"},
                    WriteRow{"CommaDecimalWithComma", f({"1,5", "x"}), ',', "\"1,5\",x\n"},
                    WriteRow{"CommaDecimalWithSemicolon", f({"1,5", "x;y"}), ';', "1,5;\"x;y\"\n"},
                    WriteRow{"QuotesAndLineBreaks", f({"say \"hi\"", "a\nb"}), ',',
                             "\"say \"\"hi\"\"\",\"a\nb\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
