#include "cli/BatchCommand.h"

#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "util/Csv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLatin1StringView>
#include <QSaveFile>
#include <QTextStream>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tervo {

namespace {

// Rows handed to a worker at a time: enough to keep the locking rare, few enough that the output
// follows the input closely.
constexpr int RowsPerChunk = 256;

struct Chunk
{
    qint64 index = 0;
    std::vector<CsvRecord> rows;
    QByteArray output;
    qint64 ok = 0;
    qint64 rejected = 0;
    qint64 failed = 0;
};

// Carries chunks from the reader to the workers and, in input order, on to the writer. At most a
// fixed number of chunks are between reading and writing, whatever the speed of each side.
class Pipeline
{
public:
    explicit Pipeline(int workers) : m_limit(4 * workers + 2) {}

    // Reader: waits for room. False when the run was cancelled.
    bool reserve()
    {
        std::unique_lock lock(m_mutex);
        m_roomFree.wait(lock, [this] { return m_cancelled || m_inFlight < m_limit; });
        if (m_cancelled)
            return false;
        ++m_inFlight;
        return true;
    }

    void submit(std::unique_ptr<Chunk> chunk)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_work.push_back(std::move(chunk));
        }
        m_workReady.notify_one();
    }

    void finishInput(qint64 chunks)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_total = chunks;
        }
        m_workReady.notify_all();
        m_doneReady.notify_all();
    }

    // Worker: the next chunk to calculate, null when there is none left.
    std::unique_ptr<Chunk> take()
    {
        std::unique_lock lock(m_mutex);
        m_workReady.wait(lock, [this] { return m_cancelled || !m_work.empty() || m_total >= 0; });
        if (m_cancelled || m_work.empty())
            return nullptr;
        std::unique_ptr<Chunk> chunk = std::move(m_work.front());
        m_work.pop_front();
        return chunk;
    }

    void complete(std::unique_ptr<Chunk> chunk)
    {
        {
            const std::lock_guard lock(m_mutex);
            const qint64 index = chunk->index;
            m_done.emplace(index, std::move(chunk));
        }
        m_doneReady.notify_one();
    }

    // Writer: the next chunk in input order, null after the last one.
    std::unique_ptr<Chunk> next()
    {
        std::unique_lock lock(m_mutex);
        m_doneReady.wait(lock, [this] {
            return m_cancelled || m_done.count(m_next) > 0 || (m_total >= 0 && m_next >= m_total);
        });
        const auto found = m_done.find(m_next);
        if (m_cancelled || found == m_done.end())
            return nullptr;
        std::unique_ptr<Chunk> chunk = std::move(found->second);
        m_done.erase(found);
        ++m_next;
        return chunk;
    }

    // Writer: a chunk has been written, which makes room for another.
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_inFlight;
        }
        m_roomFree.notify_one();
    }

    void cancel()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_cancelled = true;
        }
        m_roomFree.notify_all();
        m_workReady.notify_all();
        m_doneReady.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_roomFree;
    std::condition_variable m_workReady;
    std::condition_variable m_doneReady;
    const int m_limit;
    int m_inFlight = 0;
    std::deque<std::unique_ptr<Chunk>> m_work;
    std::map<qint64, std::unique_ptr<Chunk>> m_done;
    qint64 m_total = -1; // known once the input has ended
    qint64 m_next = 0;
    bool m_cancelled = false;
};

// Where the output rows go: the output file, or the command's standard output.
class Sink
{
public:
    Sink(QSaveFile* file, QTextStream& out) : m_file(file), m_out(out)
    {
        if (!m_file) {
            m_out.flush();
            m_device = m_out.device();
        }
    }

    bool write(const QByteArray& bytes)
    {
        if (m_file)
            return m_file->write(bytes) == bytes.size();
        if (m_device)
            return m_device->write(bytes) == bytes.size();
        m_out << QString::fromUtf8(bytes);
        return true;
    }

    void flush()
    {
        if (auto* file = qobject_cast<QFileDevice*>(m_device))
            file->flush();
        else if (!m_device && !m_file)
            m_out.flush();
    }

private:
    QSaveFile* m_file;
    QTextStream& m_out;
    QIODevice* m_device = nullptr;
};

class ProgressBar
{
public:
    ProgressBar(QTextStream& err, bool enabled, qint64 total) : m_err(err), m_enabled(enabled), m_total(total)
    {
        m_timer.start();
    }

    void update(qint64 rows, qint64 position, bool force = false)
    {
        if (!m_enabled || (!force && m_timer.elapsed() - m_last < 100))
            return;
        m_last = m_timer.elapsed();
        QString line = QStringLiteral("\r");
        if (m_total > 0) {
            constexpr int Width = 30;
            const double fraction =
                std::min(1.0, static_cast<double>(position) / static_cast<double>(m_total));
            const int filled = static_cast<int>(fraction * Width);
            line += u'[' + QString(filled, u'#') + QString(Width - filled, u'-') + u']' +
                    QStringLiteral(" %1% ").arg(static_cast<int>(fraction * 100), 3);
        }
        line += QStringLiteral(" %1 rows").arg(rows);
        m_err << line;
        m_err.flush();
        m_width = std::max(m_width, line.size());
    }

    void clear()
    {
        if (!m_enabled || m_width == 0)
            return;
        m_err << u'\r' << QString(m_width, u' ') << u'\r';
        m_err.flush();
    }

private:
    QTextStream& m_err;
    bool m_enabled;
    qint64 m_total;
    QElapsedTimer m_timer;
    qint64 m_last = -1000;
    qsizetype m_width = 0;
};

void calculateChunk(Chunk& chunk, const CalcRunner& runner, qsizetype columnCount, QChar delimiter)
{
    static const QString separator = QStringLiteral(" | ");
    const qsizetype resultCount = resultColumnNames(runner.kind()).size();
    QString text;
    text.reserve(static_cast<qsizetype>(chunk.rows.size()) * 400);
    for (const CsvRecord& row : chunk.rows) {
        CalcOutcome outcome;
        if (row.unterminated || row.fields.size() != columnCount) {
            outcome.status = CalcStatus::Error;
            outcome.messages.append(
                row.unterminated
                    ? QStringLiteral("line %1: a quoted field is not closed before the end of the input")
                          .arg(row.line)
                    : QStringLiteral("line %1: %2 fields where the header has %3")
                          .arg(row.line)
                          .arg(row.fields.size())
                          .arg(columnCount));
            for (qsizetype i = 0; i < resultCount; ++i)
                outcome.results.append(QString());
        } else {
            outcome = runner.run(row.fields, row.line);
        }
        switch (outcome.status) {
        case CalcStatus::Ok:
            ++chunk.ok;
            break;
        case CalcStatus::Rejected:
            ++chunk.rejected;
            break;
        case CalcStatus::Error:
            ++chunk.failed;
            break;
        }
        for (qsizetype i = 0; i < columnCount; ++i) {
            if (i < row.fields.size())
                appendCsvField(text, row.fields[i], delimiter);
            text += delimiter;
        }
        text += calcStatusName(outcome.status);
        text += delimiter;
        appendCsvField(text, outcome.messages.join(separator), delimiter);
        for (const QString& result : std::as_const(outcome.results)) {
            text += delimiter;
            appendCsvField(text, result, delimiter);
        }
        text += delimiter;
        appendCsvField(text, outcome.reportRow, delimiter);
        text += u'\n';
    }
    chunk.rows.clear();
    chunk.output = text.toUtf8();
}

// The header's columns, or the message that makes the input unusable.
std::optional<QList<InputColumn>> headerColumns(const CsvRecord& header, const QString& input,
                                                QString& problem)
{
    QList<InputColumn> columns;
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        const QString name = header.fields[i].trimmed();
        const QString where =
            QStringLiteral("%1 line %2, column %3: ").arg(input).arg(header.line).arg(i + 1);
        const std::optional<InputColumn> column = inputColumnByName(name);
        if (!column) {
            problem = where + QStringLiteral("unknown column '%1'; the columns are: %2")
                                  .arg(name, inputColumnNames().join(QLatin1StringView(", ")));
            return std::nullopt;
        }
        if (const qsizetype first = columns.indexOf(*column); first >= 0) {
            problem = where + QStringLiteral("column %1 is given twice (columns %2 and %3)")
                                  .arg(inputColumnName(*column))
                                  .arg(first + 1)
                                  .arg(i + 1);
            return std::nullopt;
        }
        columns.append(*column);
    }
    return columns;
}

} // namespace

int runBatch(const Configuration& config, const ProductTables& tables, const BatchOptions& options,
             QTextStream& out, QTextStream& err)
{
    const bool fromStdin = options.inputPath == u"-";
    const QString inputName = fromStdin ? QStringLiteral("standard input") : options.inputPath;
    QFile input(fromStdin ? QString() : options.inputPath);
    const bool opened = fromStdin ? input.open(stdin, QIODevice::ReadOnly) : input.open(QIODevice::ReadOnly);
    if (!opened) {
        err << "tervo: cannot read " << inputName << ": " << input.errorString() << Qt::endl;
        return 2;
    }

    CsvReader reader(input);
    CsvRecord header;
    if (!reader.readHeader(header)) {
        err << "tervo: " << inputName << ": "
            << (reader.failed() ? input.errorString() : QStringLiteral("the input has no header line"))
            << Qt::endl;
        return 2;
    }
    QString problem;
    const std::optional<QList<InputColumn>> columns = headerColumns(header, inputName, problem);
    if (!columns) {
        err << "tervo: " << problem << Qt::endl;
        return 2;
    }
    for (const InputColumn column : *columns) {
        if (!inputColumnUsedBy(column, options.kind)) {
            err << "tervo: note: " << calcKindName(options.kind) << " does not read column "
                << inputColumnName(column) << "; it is passed through unused" << Qt::endl;
        }
    }

    std::unique_ptr<QSaveFile> outputFile;
    if (!options.outputPath.isEmpty()) {
        outputFile = std::make_unique<QSaveFile>(options.outputPath);
        if (!outputFile->open(QIODevice::WriteOnly)) {
            err << "tervo: cannot write " << options.outputPath << ": " << outputFile->errorString()
                << Qt::endl;
            return 2;
        }
    }
    Sink sink(outputFile.get(), out);

    const QChar delimiter = reader.delimiter();
    const CalcRunner runner(config, tables, options.kind, *columns);
    const qsizetype columnCount = header.fields.size();
    {
        QStringList names = header.fields;
        names << QStringLiteral("Status") << QStringLiteral("Messages") << resultColumnNames(options.kind)
              << QStringLiteral("ReportRow");
        QString line;
        appendCsvRow(line, names, delimiter);
        sink.write(line.toUtf8());
    }

    const int workers = std::max(1, options.threads);
    Pipeline pipeline(workers);
    std::atomic<qint64> position{reader.position()};
    std::atomic<bool> readFailed{false};

    std::thread readerThread([&] {
        qint64 index = 0;
        bool more = true;
        while (more && pipeline.reserve()) {
            auto chunk = std::make_unique<Chunk>();
            chunk->index = index;
            chunk->rows.reserve(RowsPerChunk);
            while (static_cast<int>(chunk->rows.size()) < RowsPerChunk) {
                CsvRecord record;
                if (!reader.readRecord(record)) {
                    more = false;
                    break;
                }
                chunk->rows.push_back(std::move(record));
            }
            position.store(reader.position(), std::memory_order_relaxed);
            if (chunk->rows.empty()) {
                pipeline.release();
                break;
            }
            pipeline.submit(std::move(chunk));
            ++index;
        }
        readFailed = reader.failed();
        pipeline.finishInput(index);
    });

    std::vector<std::thread> workerThreads;
    for (int i = 0; i < workers; ++i) {
        workerThreads.emplace_back([&] {
            while (std::unique_ptr<Chunk> chunk = pipeline.take()) {
                calculateChunk(*chunk, runner, columnCount, delimiter);
                pipeline.complete(std::move(chunk));
            }
        });
    }

    ProgressBar progress(err, options.progress, fromStdin ? -1 : input.size());
    qint64 rows = 0;
    qint64 ok = 0;
    qint64 rejected = 0;
    qint64 failed = 0;
    bool writeFailed = false;
    while (std::unique_ptr<Chunk> chunk = pipeline.next()) {
        if (!sink.write(chunk->output)) {
            writeFailed = true;
            pipeline.cancel();
            break;
        }
        ok += chunk->ok;
        rejected += chunk->rejected;
        failed += chunk->failed;
        rows += chunk->ok + chunk->rejected + chunk->failed;
        pipeline.release();
        progress.update(rows, position.load(std::memory_order_relaxed));
    }
    readerThread.join();
    for (std::thread& worker : workerThreads)
        worker.join();
    progress.update(rows, position.load(), true);
    progress.clear();

    if (readFailed) {
        err << "tervo: " << inputName << ": " << input.errorString() << Qt::endl;
        return 2;
    }
    if (writeFailed || (outputFile && !outputFile->commit())) {
        err << "tervo: cannot write " << (outputFile ? options.outputPath : QStringLiteral("the output"))
            << ": " << (outputFile ? outputFile->errorString() : QStringLiteral("write error")) << Qt::endl;
        return 2;
    }
    sink.flush();

    err << "tervo: " << rows << " rows: " << ok << " ok, " << rejected << " rejected, " << failed << " failed"
        << Qt::endl;
    return rejected + failed > 0 ? 1 : 0;
}

} // namespace tervo
