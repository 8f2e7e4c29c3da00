// The batch command's CSV reader on arbitrary bytes.
//
// Reading never crashes and consumes the whole input. How the input arrives does not matter: a device
// that hands out a few bytes per read (a pipe, a slow disk) gives the same header, delimiter and
// records as one that hands out everything at once. What the reader returns, written back with the
// writer the batch output uses, reads back as the same fields.

#include "FuzzSupport.h"

#include "util/Csv.h"

#include <QBuffer>

#include <algorithm>
#include <vector>

using namespace tervo;

namespace {

// Hands out at most `chunk` bytes per read, as a pipe does when its writer is slow.
class TricklingBuffer : public QBuffer
{
public:
    explicit TricklingBuffer(qint64 chunk) : m_chunk(chunk) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        return QBuffer::readData(data, std::min(maxSize, m_chunk));
    }

private:
    qint64 m_chunk;
};

struct Reading
{
    bool hasHeader = false;
    QChar delimiter;
    std::vector<CsvRecord> records; // the header first
    qint64 consumed = 0;
};

Reading readAll(QIODevice& device)
{
    Reading reading;
    CsvReader reader(device);
    CsvRecord record;
    reading.hasHeader = reader.readHeader(record);
    if (reading.hasHeader) {
        reading.records.push_back(record);
        while (reader.readRecord(record))
            reading.records.push_back(record);
    }
    reading.delimiter = reader.delimiter();
    reading.consumed = reader.position();
    TERVO_FUZZ_CHECK(!reader.failed(), {});
    return reading;
}

bool sameRecord(const CsvRecord& a, const CsvRecord& b)
{
    return a.fields == b.fields && a.line == b.line && a.unterminated == b.unterminated;
}

QString describe(const CsvRecord& record)
{
    return QStringLiteral("line %1: [%2]").arg(record.line).arg(record.fields.join(u'|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    QByteArray whole = bytes;
    QBuffer buffer(&whole);
    buffer.open(QIODevice::ReadOnly);
    const Reading read = readAll(buffer);
    TERVO_FUZZ_CHECK(read.consumed == bytes.size(), QString::number(read.consumed));
    for (const CsvRecord& record : read.records)
        TERVO_FUZZ_CHECK(!record.fields.isEmpty() && record.line >= 1, describe(record));

    // The first byte chooses how many bytes each read of the trickling device hands out.
    const qint64 chunk = size > 0 ? 1 + data[0] % 7 : 1;
    TricklingBuffer trickle(chunk);
    trickle.setData(bytes);
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const Reading trickled = readAll(trickle);
    TERVO_FUZZ_CHECK(trickled.hasHeader == read.hasHeader && trickled.delimiter == read.delimiter &&
                         trickled.consumed == read.consumed && trickled.records.size() == read.records.size(),
                     QString::number(chunk));
    for (std::size_t i = 0; i < read.records.size(); ++i)
        TERVO_FUZZ_CHECK(sameRecord(trickled.records[i], read.records[i]), describe(trickled.records[i]));

    // Written back under a header of two columns (so that the written file names the same delimiter),
    // every record reads back as the same fields. A record of one blank field is the exception: the
    // reader returns it only when it was an unterminated quote, and written back it is a blank line.
    if (!read.hasHeader)
        return 0;
    std::vector<QStringList> expected;
    QString written;
    appendCsvRow(written, {QStringLiteral("a"), QStringLiteral("b")}, read.delimiter);
    for (std::size_t i = 1; i < read.records.size(); ++i) {
        const QStringList& fields = read.records[i].fields;
        if (fields.size() == 1 && fields.front().trimmed().isEmpty()) {
            TERVO_FUZZ_CHECK(read.records[i].unterminated, describe(read.records[i]));
            continue;
        }
        appendCsvRow(written, fields, read.delimiter);
        expected.push_back(fields);
    }
    QByteArray rewritten = written.toUtf8();
    QBuffer rewrittenBuffer(&rewritten);
    rewrittenBuffer.open(QIODevice::ReadOnly);
    const Reading reread = readAll(rewrittenBuffer);
    TERVO_FUZZ_CHECK(reread.delimiter == read.delimiter && reread.records.size() == expected.size() + 1,
                     written);
    for (std::size_t i = 0; i < expected.size(); ++i)
        TERVO_FUZZ_CHECK(reread.records[i + 1].fields == expected[i], describe(reread.records[i + 1]));
    return 0;
}
