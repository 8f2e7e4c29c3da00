#pragma once

#include <QByteArray>
#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <QStringList>

class QIODevice;

namespace tervo {

// One record of a CSV file.
struct CsvRecord
{
    QStringList fields;
    qint64 line = 0;           // the line it starts on, 1 for the first line of the file
    bool unterminated = false; // a quoted field was still open at the end of the input
};

// Reads a CSV file as spreadsheets write it, record by record, holding only a block of the file at a
// time: fields separated by the delimiter, a field in double quotes may hold the delimiter, line breaks
// and doubled quotes; lines end with LF or CR LF; a UTF-8 byte order mark is skipped. Texts are UTF-8.
class CsvReader
{
public:
    explicit CsvReader(QIODevice& device);
    // Reads the records of bytes, which start on line firstLine of their file, with the given
    // delimiter; bytes hold whole records (as passRecords hands them out) and no byte order mark.
    CsvReader(QByteArray bytes, QChar delimiter, qint64 firstLine);

    // Reads the header record and takes the delimiter from it: the first ',' or ';' outside quotes,
    // ',' when there is none. False when the input holds no record at all.
    bool readHeader(CsvRecord& header);
    // The next record; blank lines are skipped. False at the end of the input.
    bool readRecord(CsvRecord& record);
    // Moves past up to count records, blank lines included, without making their fields, and appends
    // their bytes to bytes. Returns how many it passed: fewer than count only at the end of the input.
    // The first of them starts on line().
    int passRecords(int count, QByteArray& bytes);
    qint64 line() const { return m_line; }

    QChar delimiter() const { return QLatin1Char(m_delimiter); }
    // Bytes of the input consumed so far.
    qint64 position() const { return m_consumed; }
    // The device failed to read.
    bool failed() const { return m_failed; }

private:
    bool fill();
    void skipByteOrderMark();
    // Parses the record at m_pos. False when the buffer ends before the record does and more input
    // may follow.
    // Without a record it only moves past the record.
    bool parse(CsvRecord* record, bool atEnd);

    QIODevice* m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_consumed = 0;
    qint64 m_line = 1;
    char m_delimiter = ',';
    bool m_eof = false;
    bool m_failed = false;
    bool m_started = false;
};

// Appends field to out, in double quotes when it holds the delimiter, a quote or a line break.
void appendCsvField(QString& out, const QString& field, QChar delimiter);
// Appends the fields separated by the delimiter and a line feed.
void appendCsvRow(QString& out, const QStringList& fields, QChar delimiter);

} // namespace tervo
