// `tervo batch` on arbitrary rows. The input's first line names the kind, by name or number, and may
// add a space and the decimal separator of the output ('.' or ','); a line that names no kind picks
// one by the sum of its bytes. The rest is the input file, header and rows. It runs through runBatch
// on the shipped data, on one thread, with the rows written to standard output (a buffer here).
//
// What must hold:
// - an input without a header, or whose header names an unknown column or one column twice, ends with
//   exit code 2, a message on standard error and nothing written;
// - otherwise the output, read back with the program's own CSV reader, has the input's delimiter, the
//   header's columns followed by Status, Messages, the kind's result columns and ReportRow, and one
//   record per input record (blank lines are none), in order, each with every column; each echoes the
//   input record's fields (empty where the record is short) and has the Status ok, rejected or error;
//   a record whose field count differs from the header's is an error;
// - the summary line counts those statuses, and the exit code is 0 exactly when every row is ok;
// - no result and no report row holds an infinity or a NaN ("inf", "nan" in any case). Echoed inputs
//   and messages are not checked: they are what was typed.

#include "FuzzSupport.h"

#include "cli/BatchCommand.h"
#include "cli/CalcColumns.h"
#include "cli/CommandSupport.h"
#include "config/DataLocation.h"
#include "util/Csv.h"

#include <QBuffer>
#include <QLatin1StringView>
#include <QSet>
#include <QTextStream>

#include <vector>

using namespace tervo;

namespace {

// Loaded once: every input runs on the same data, as every row of one batch does.
const ProgramData& shippedData()
{
    static const ProgramData* const data = [] {
        auto* loaded = new ProgramData;
        QString messages;
        QTextStream err(&messages);
        loaded->load(
            DataLocation::resolve(QStringLiteral("/opt/tervo/bin/tervo"), fuzz::shippedDataDirectory()),
            RunChoices{Language::Russian, std::nullopt, std::nullopt}, err);
        err.flush();
        if (!messages.isEmpty())
            fuzz::fail("the shipped data do not load", messages);
        return loaded;
    }();
    return *data;
}

struct Records
{
    bool hasHeader = false;
    QChar delimiter;
    CsvRecord header;
    std::vector<CsvRecord> rows;
};

Records readCsv(QByteArray bytes)
{
    Records records;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    records.hasHeader = reader.readHeader(records.header);
    CsvRecord row;
    while (records.hasHeader && reader.readRecord(row))
        records.rows.push_back(row);
    records.delimiter = reader.delimiter();
    return records;
}

// Whether the batch can use the header: every column known, none twice.
bool usableHeader(const CsvRecord& header)
{
    QSet<int> seen;
    for (const QString& name : header.fields) {
        const std::optional<InputColumn> column = inputColumnByName(name.trimmed());
        if (!column || seen.contains(static_cast<int>(*column)))
            return false;
        seen.insert(static_cast<int>(*column));
    }
    return true;
}

struct Kind
{
    CalcType kind = ctHeatLossPipe;
    QChar decimal = u'.';
};

Kind kindOf(const QByteArray& line)
{
    Kind kind;
    QString name = QString::fromUtf8(line);
    if (name.endsWith(QLatin1StringView(" ,")) || name.endsWith(QLatin1StringView(" ."))) {
        kind.decimal = name.back();
        name.chop(2);
    }
    if (const std::optional<CalcType> named = calcKindByName(name)) {
        kind.kind = *named;
    } else {
        unsigned sum = 0;
        for (const char c : line)
            sum += static_cast<unsigned char>(c);
        kind.kind = static_cast<CalcType>(sum % CalcTypeCount);
    }
    return kind;
}

QString describe(const Records& records)
{
    QString text = records.header.fields.join(u'|');
    for (const CsvRecord& row : records.rows)
        text += QStringLiteral("\nline %1: %2").arg(row.line).arg(row.fields.join(u'|'));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype lineEnd = bytes.indexOf('\n');
    const Kind kind = kindOf(lineEnd < 0 ? bytes : bytes.first(lineEnd));
    const QByteArray csv = lineEnd < 0 ? QByteArray() : bytes.sliced(lineEnd + 1);

    BatchOptions options;
    options.kind = kind.kind;
    options.inputPath = fuzz::writeScratchFile(QStringLiteral("input.csv"), csv);
    options.threads = 1;
    QByteArray outBytes;
    QBuffer outBuffer(&outBytes);
    outBuffer.open(QIODevice::WriteOnly);
    QTextStream out(&outBuffer);
    QString errText;
    QTextStream err(&errText);
    int code = 0;
    {
        const SeparatorScope separators(kind.decimal);
        code = runBatch(shippedData().config, shippedData().tables, options, out, err);
    }
    out.flush();
    err.flush();

    const Records input = readCsv(csv);
    const QString context = QStringLiteral("kind %1, exit code %2\ninput:\n%3\nout:\n%4\nerr:\n%5")
                                .arg(calcKindName(kind.kind))
                                .arg(code)
                                .arg(describe(input), QString::fromUtf8(outBytes), errText);
    if (!input.hasHeader || !usableHeader(input.header)) {
        TERVO_FUZZ_CHECK(code == 2 && outBytes.isEmpty() && errText.startsWith(QLatin1StringView("tervo: ")),
                         context);
        return 0;
    }
    TERVO_FUZZ_CHECK(code == 0 || code == 1, context);

    const Records output = readCsv(outBytes);
    const qsizetype columnCount = input.header.fields.size();
    const QStringList resultNames = resultColumnNames(kind.kind);
    QStringList expectedHeader = input.header.fields;
    expectedHeader << QStringLiteral("Status") << QStringLiteral("Messages") << resultNames
                   << QStringLiteral("ReportRow");
    TERVO_FUZZ_CHECK(output.hasHeader && output.header.fields == expectedHeader &&
                         output.delimiter == input.delimiter,
                     context);
    TERVO_FUZZ_CHECK(output.rows.size() == input.rows.size(), context);
    TERVO_FUZZ_CHECK(outBytes.endsWith('\n'), context);

    qint64 ok = 0;
    qint64 rejected = 0;
    qint64 failed = 0;
    for (std::size_t r = 0; r < input.rows.size(); ++r) {
        const CsvRecord& in = input.rows[r];
        const QStringList& fields = output.rows[r].fields;
        const QString where = QStringLiteral("row %1\n").arg(r + 1) + context;
        TERVO_FUZZ_CHECK(fields.size() == expectedHeader.size(), where);
        for (qsizetype i = 0; i < columnCount; ++i)
            TERVO_FUZZ_CHECK(fields[i] == in.fields.value(i), where);
        const QString& status = fields[columnCount];
        TERVO_FUZZ_CHECK(status == u"ok" || status == u"rejected" || status == u"error", where);
        if (in.unterminated || in.fields.size() != columnCount)
            TERVO_FUZZ_CHECK(status == u"error", where);
        (status == u"ok" ? ok : status == u"rejected" ? rejected : failed) += 1;
        for (qsizetype i = columnCount + 2; i < fields.size(); ++i)
            TERVO_FUZZ_CHECK(!fuzz::holdsInfinityOrNan(fields[i]), expectedHeader[i] + u'\n' + where);
    }
    const QString summary = QStringLiteral("tervo: %1 rows: %2 ok, %3 rejected, %4 failed\n")
                                .arg(static_cast<qint64>(input.rows.size()))
                                .arg(ok)
                                .arg(rejected)
                                .arg(failed);
    TERVO_FUZZ_CHECK(errText.endsWith(summary), summary + context);
    TERVO_FUZZ_CHECK(code == (ok == static_cast<qint64>(input.rows.size()) ? 0 : 1), context);
    return 0;
}
