#include "util/Csv.h"

#include <QByteArrayView>
#include <QIODevice>

#include <algorithm>

namespace tervo {

namespace {

// Enough for thousands of rows per read; a record longer than this grows the buffer.
constexpr qint64 BlockSize = 1 << 20;

bool isBlank(const CsvRecord& record)
{
    return record.fields.size() == 1 && !record.unterminated && record.fields.front().trimmed().isEmpty();
}

// QString::fromUtf8 takes a U+FEFF at the start for a byte order mark and drops it; in a field it is
// text like any other (the file's own mark is skipped once, before the first record).
QString fieldText(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar(0xFEFF));
    return text;
}

} // namespace

CsvReader::CsvReader(QIODevice& device) : m_device(&device) {}

CsvReader::CsvReader(QByteArray bytes, QChar delimiter, qint64 firstLine)
    : m_device(nullptr), m_buffer(std::move(bytes)), m_line(firstLine), m_delimiter(delimiter.toLatin1()),
      m_eof(true), m_started(true)
{
}

bool CsvReader::fill()
{
    if (m_eof || !m_device)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + BlockSize);
    const qint64 got = m_device->read(m_buffer.data() + kept, BlockSize);
    if (got < 0)
        m_failed = true;
    m_eof = got <= 0;
    m_buffer.resize(kept + std::max<qint64>(got, 0));
    skipByteOrderMark();
    return !m_eof;
}

void CsvReader::skipByteOrderMark()
{
    // A pipe may hand out the mark a byte at a time, so the decision waits for three bytes or the end.
    // Nothing is parsed before it: a record needs a line feed or the end of the input to complete.
    static constexpr char Mark[] = "\xEF\xBB\xBF";
    if (m_started || (m_buffer.size() < 3 && !m_eof && QByteArrayView(Mark).startsWith(m_buffer)))
        return;
    m_started = true;
    if (m_buffer.startsWith(Mark)) {
        m_pos = 3;
        m_consumed = 3;
    }
}

bool CsvReader::parse(CsvRecord* record, bool atEnd)
{
    const char* data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    const char delimiter = m_delimiter;
    qsizetype i = m_pos;
    qint64 lines = 0;
    if (record) {
        record->fields.clear();
        record->unterminated = false;
    }
    QByteArray quoted;

    // The end of an unquoted stretch: the delimiter, the line feed or the end of the buffer. A CR
    // before the line feed belongs to the line end.
    const auto stretchEnd = [&](qsizetype start, qsizetype stop) {
        if (stop > start && data[stop - 1] == '\r' && (stop == size || data[stop] == '\n'))
            --stop;
        return stop;
    };

    for (;;) {
        if (i < size && data[i] == '"') {
            ++i;
            quoted.clear();
            qsizetype run = i;
            bool closed = false;
            while (i < size) {
                if (data[i] == '"') {
                    if (i + 1 >= size && !atEnd)
                        return false; // a doubled quote may follow in the next block
                    if (i + 1 < size && data[i + 1] == '"') {
                        quoted.append(data + run, i + 1 - run);
                        i += 2;
                        run = i;
                        continue;
                    }
                    quoted.append(data + run, i - run);
                    ++i;
                    closed = true;
                    break;
                }
                if (data[i] == '\n')
                    ++lines;
                ++i;
            }
            if (!closed) {
                if (!atEnd)
                    return false;
                quoted.append(data + run, i - run);
                if (record)
                    record->unterminated = true;
            }
            // Text between the closing quote and the delimiter is kept as it stands.
            const qsizetype rest = i;
            while (i < size && data[i] != delimiter && data[i] != '\n')
                ++i;
            if (i >= size && !atEnd)
                return false;
            quoted.append(data + rest, stretchEnd(rest, i) - rest);
            if (record)
                record->fields.append(fieldText(quoted));
        } else {
            const qsizetype start = i;
            while (i < size && data[i] != delimiter && data[i] != '\n')
                ++i;
            if (i >= size && !atEnd)
                return false;
            if (record)
                record->fields.append(fieldText(QByteArrayView(data + start, stretchEnd(start, i) - start)));
        }
        if (i >= size)
            break;
        if (data[i] == delimiter) {
            ++i;
            continue;
        }
        ++i; // the line feed
        ++lines;
        break;
    }
    if (record)
        record->line = m_line;
    m_line += lines;
    m_consumed += i - m_pos;
    m_pos = i;
    return true;
}

bool CsvReader::readRecord(CsvRecord& record)
{
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            return false;
        if (!parse(&record, m_eof)) {
            // The record goes on beyond the buffer: read more and parse it again from its start.
            fill();
            continue;
        }
        if (!isBlank(record))
            return true;
    }
}

int CsvReader::passRecords(int count, QByteArray& bytes)
{
    int passed = 0;
    while (passed < count) {
        if (m_pos >= m_buffer.size() && !fill())
            break;
        const qsizetype start = m_pos;
        if (!parse(nullptr, m_eof)) {
            fill();
            continue;
        }
        bytes.append(m_buffer.constData() + start, m_pos - start);
        ++passed;
    }
    return passed;
}

bool CsvReader::readHeader(CsvRecord& header)
{
    // The delimiter is taken from the header line, so the whole line must be in the buffer.
    for (;;) {
        qsizetype i = m_pos;
        bool inQuotes = false;
        bool lineComplete = false;
        for (; i < m_buffer.size(); ++i) {
            const char c = m_buffer[i];
            if (c == '"') {
                inQuotes = !inQuotes;
            } else if (!inQuotes && (c == ',' || c == ';')) {
                m_delimiter = c;
                lineComplete = true;
                break;
            } else if (!inQuotes && c == '\n') {
                lineComplete = true;
                break;
            }
        }
        if (lineComplete || !fill())
            break;
    }
    return readRecord(header);
}

void appendCsvField(QString& out, const QString& field, QChar delimiter)
{
    const QChar* const begin = field.constData();
    const QChar* const end = begin + field.size();
    const QChar* p = begin;
    while (p < end && *p != delimiter && *p != u'"' && *p != u'\n' && *p != u'\r')
        ++p;
    if (p == end) {
        out += field;
        return;
    }
    out += u'"';
    // Each quote is doubled: the runs between quotes go in whole.
    const QStringView text(field);
    qsizetype from = 0;
    for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"', from)) {
        out += text.sliced(from, quote + 1 - from);
        out += u'"';
        from = quote + 1;
    }
    out += text.sliced(from);
    out += u'"';
}

void appendCsvRow(QString& out, const QStringList& fields, QChar delimiter)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += delimiter;
        appendCsvField(out, fields[i], delimiter);
    }
    out += u'\n';
}

} // namespace tervo
