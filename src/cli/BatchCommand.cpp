#include "cli/BatchCommand.h"

#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "cli/CommandSupport.h"
#include "config/DataLocation.h"
#include "util/Csv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QLatin1StringView>
#include <QSaveFile>
#include <QTextStream>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace tervo {

namespace {

// Rows handed to a worker at a time: enough to keep the locking rare, few enough that the output
// follows the input closely.
constexpr int RowsPerChunk = 256;

// The reader only finds where records end; the worker that calculates a chunk makes its fields, so
// that the texts are made and freed on one thread.
struct Chunk
{
    qint64 index = 0;
    QByteArray input; // whole records
    qint64 firstLine = 0;
    QByteArray output;
    qint64 ok = 0;
    qint64 rejected = 0;
    qint64 failed = 0;
};

// Keeps the output file's data going to the disk while rows are still being calculated. Committing
// the file waits until all of it is on the disk; without this it would wait for all of it at the end,
// with the cores idle. A thread of its own syncs the file after every few megabytes written.
class BackgroundSync
{
public:
    explicit BackgroundSync(int fd) : m_fd(fd), m_thread([this] { run(); }) {}
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;
    ~BackgroundSync() { stop(); }

    void written(qint64 bytes)
    {
        constexpr qint64 Step = 32 << 20;
        m_unsynced += bytes;
        if (m_unsynced < Step)
            return;
        m_unsynced = 0;
        {
            const std::lock_guard lock(m_mutex);
            m_wanted = true;
        }
        m_wake.notify_one();
    }

    // Waits for a sync under way; none starts afterwards.
    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopped || m_wanted; });
            if (m_stopped)
                return;
            m_wanted = false;
            lock.unlock();
            ::fdatasync(m_fd);
            lock.lock();
        }
    }

    const int m_fd;
    qint64 m_unsynced = 0; // only the writer touches it
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_stopped = false;
    std::thread m_thread;
};

// Where the output rows go: the output file, or the command's standard output.
class Sink
{
public:
    Sink(QSaveFile* file, QTextStream& out) : m_file(file), m_out(out)
    {
        if (m_file) {
            m_sync = std::make_unique<BackgroundSync>(m_file->handle());
        } else {
            m_out.flush();
            m_device = m_out.device();
        }
    }

    bool write(const QByteArray& bytes)
    {
        if (m_file) {
            if (m_file->write(bytes) != bytes.size())
                return false;
            m_sync->written(bytes.size());
            return true;
        }
        if (m_device)
            return m_device->write(bytes) == bytes.size();
        m_out << QString::fromUtf8(bytes);
        return true;
    }

    // Before the output file is committed or given up.
    void finishWriting()
    {
        if (m_sync)
            m_sync->stop();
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
    std::unique_ptr<BackgroundSync> m_sync;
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

void calculateChunk(Chunk& chunk, CalcRunner::Worker& worker, CalcType kind, qsizetype columnCount,
                    QChar delimiter)
{
    static const QString separator = QStringLiteral(" | ");
    const qsizetype resultCount = resultColumnNames(kind).size();
    QString text;
    text.reserve(RowsPerChunk * 400);
    CsvReader reader(std::move(chunk.input), delimiter, chunk.firstLine);
    CsvRecord row;
    while (reader.readRecord(row)) {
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
            outcome = worker.run(row.fields, row.line);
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
    chunk.output = text.toUtf8();
}

// The header's columns, or the message that makes the input unusable.
std::optional<QList<InputColumn>> headerColumns(const CsvRecord& header, const QString& input,
                                                QString& problem)
{
    QList<InputColumn> columns;
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        const QString name = header.fields[i].trimmed();
        const QString where = QStringLiteral("%1 line %2, column %3: ")
                                  .arg(input, QString::number(header.line), QString::number(i + 1));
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

// Whether err is the terminal, and the output does not go to that terminal as well.
bool progressWanted(QTextStream& err, bool toFile)
{
    const auto* file = qobject_cast<QFileDevice*>(err.device());
    if (!file || file->handle() < 0 || !::isatty(file->handle()))
        return false;
    return toFile || !::isatty(STDOUT_FILENO);
}

// The rows counted by how they ended.
struct RowCounts
{
    qint64 rows = 0;
    qint64 ok = 0;
    qint64 rejected = 0;
    qint64 failed = 0;
};

// Hands out the input in chunks and writes the calculated chunks in input order. Every worker thread
// reads its next chunk here, calculates it, and writes it here; reading and writing go one thread at
// a time each. A worker whose chunk is not next in order leaves it for the worker of the chunk before,
// which writes every ready chunk after its own. At most a fixed number of chunks are between reading
// and writing, whatever the speed of each side: a worker waits for room before it reads.
class ChunkFlow
{
public:
    ChunkFlow(CsvReader& reader, Sink& sink, ProgressBar& progress, int workers)
        : m_reader(reader), m_sink(sink), m_progress(progress), m_limit(4 * workers + 2)
    {
    }

    // The next chunk of whole records, null once the input has ended or the output failed.
    std::unique_ptr<Chunk> read()
    {
        {
            std::unique_lock lock(m_writeMutex);
            m_written.wait(lock, [this] { return m_cancelled || m_read.load() - m_nextToWrite < m_limit; });
            if (m_cancelled)
                return nullptr;
        }
        const std::lock_guard lock(m_readMutex);
        if (m_inputEnded)
            return nullptr;
        auto chunk = std::make_unique<Chunk>();
        chunk->index = m_read.load();
        chunk->firstLine = m_reader.line();
        const int passed = m_reader.passRecords(RowsPerChunk, chunk->input);
        m_position.store(m_reader.position(), std::memory_order_relaxed);
        m_inputEnded = passed < RowsPerChunk;
        if (m_inputEnded)
            m_readFailed = m_reader.failed();
        if (passed == 0)
            return nullptr;
        ++m_read;
        return chunk;
    }

    // Takes a calculated chunk and writes what is ready in input order.
    void write(std::unique_ptr<Chunk> chunk)
    {
        const std::lock_guard lock(m_writeMutex);
        m_done.emplace(chunk->index, std::move(chunk));
        for (auto next = m_done.find(m_nextToWrite); next != m_done.end() && !m_cancelled;
             next = m_done.find(m_nextToWrite)) {
            const Chunk& ready = *next->second;
            if (!m_sink.write(ready.output)) {
                m_writeFailed = true;
                m_cancelled = true;
                break;
            }
            m_counts.ok += ready.ok;
            m_counts.rejected += ready.rejected;
            m_counts.failed += ready.failed;
            m_counts.rows += ready.ok + ready.rejected + ready.failed;
            m_done.erase(next);
            ++m_nextToWrite;
            m_progress.update(m_counts.rows, m_position.load(std::memory_order_relaxed));
        }
        m_written.notify_all();
    }

    // Once every worker has finished.
    RowCounts counts() const { return m_counts; }
    qint64 position() const { return m_position.load(); }
    bool readFailed() const { return m_readFailed; }
    bool writeFailed() const { return m_writeFailed; }

private:
    CsvReader& m_reader;
    Sink& m_sink;
    ProgressBar& m_progress;
    const qint64 m_limit;

    std::mutex m_readMutex;
    bool m_inputEnded = false;
    bool m_readFailed = false;
    std::atomic<qint64> m_read{0}; // chunks handed out
    std::atomic<qint64> m_position{0};

    std::mutex m_writeMutex;
    std::condition_variable m_written;
    std::map<qint64, std::unique_ptr<Chunk>> m_done;
    qint64 m_nextToWrite = 0;
    RowCounts m_counts;
    bool m_writeFailed = false;
    bool m_cancelled = false;
};

// One batch from the input's header to the summary line. Each step that can make the input or the
// output unusable says why on err and returns false; the run then ends with exit code 2.
class BatchRun
{
public:
    BatchRun(const Configuration& config, const ProductTables& tables, const BatchOptions& options,
             QTextStream& out, QTextStream& err)
        : m_config(config), m_tables(tables), m_options(options), m_out(out), m_err(err),
          m_fromStdin(options.inputPath == u"-"),
          m_inputName(m_fromStdin ? QStringLiteral("standard input") : options.inputPath)
    {
    }

    int run()
    {
        if (!openInput() || !readHeader() || !openOutput())
            return 2;
        Sink sink(m_outputFile.get(), m_out);
        writeHeaderLine(sink);
        const RowCounts counts = calculateRows(sink);
        if (!finishOutput(sink))
            return 2;
        m_err << "tervo: " << counts.rows << " rows: " << counts.ok << " ok, " << counts.rejected
              << " rejected, " << counts.failed << " failed" << Qt::endl;
        return counts.rejected + counts.failed > 0 ? 1 : 0;
    }

private:
    bool openInput()
    {
        bool opened = false;
        if (m_fromStdin) {
            opened = m_input.open(stdin, QIODevice::ReadOnly);
        } else {
            m_input.setFileName(m_options.inputPath);
            opened = m_input.open(QIODevice::ReadOnly);
        }
        if (!opened)
            m_err << "tervo: cannot read " << m_inputName << ": " << m_input.errorString() << Qt::endl;
        return opened;
    }

    // The header line and its columns; the columns the kind does not read are noted on err.
    bool readHeader()
    {
        m_reader = std::make_unique<CsvReader>(m_input);
        if (!m_reader->readHeader(m_header)) {
            m_err << "tervo: " << m_inputName << ": "
                  << (m_reader->failed() ? m_input.errorString()
                                         : QStringLiteral("the input has no header line"))
                  << Qt::endl;
            return false;
        }
        QString problem;
        std::optional<QList<InputColumn>> columns = headerColumns(m_header, m_inputName, problem);
        if (!columns) {
            m_err << "tervo: " << problem << Qt::endl;
            return false;
        }
        m_columns = std::move(*columns);
        for (const InputColumn column : std::as_const(m_columns)) {
            if (!inputColumnUsedBy(column, m_options.kind)) {
                m_err << "tervo: note: " << calcKindName(m_options.kind) << " does not read column "
                      << inputColumnName(column) << "; it is passed through unused" << Qt::endl;
            }
        }
        return true;
    }

    bool openOutput()
    {
        if (m_options.outputPath.isEmpty())
            return true;
        m_outputFile = std::make_unique<QSaveFile>(m_options.outputPath);
        if (m_outputFile->open(QIODevice::WriteOnly))
            return true;
        m_err << "tervo: cannot write " << m_options.outputPath << ": " << m_outputFile->errorString()
              << Qt::endl;
        return false;
    }

    // The input's columns, then Status, Messages, the kind's results and ReportRow.
    void writeHeaderLine(Sink& sink)
    {
        QStringList names = m_header.fields;
        names << QStringLiteral("Status") << QStringLiteral("Messages") << resultColumnNames(m_options.kind)
              << QStringLiteral("ReportRow");
        QString line;
        appendCsvRow(line, names, m_reader->delimiter());
        sink.write(line.toUtf8());
    }

    // Reads, calculates and writes the rows in chunks on the workers, this thread being one of them,
    // until the input ends or the output cannot be written.
    RowCounts calculateRows(Sink& sink)
    {
        const CalcRunner runner(m_config, m_tables, m_options.kind, m_columns, m_options.units);
        const int workers = std::max(1, m_options.threads);
        ProgressBar progress(m_err, m_options.progress, m_fromStdin ? -1 : m_input.size());
        ChunkFlow flow(*m_reader, sink, progress, workers);
        std::vector<std::thread> otherWorkers;
        for (int i = 1; i < workers; ++i)
            otherWorkers.emplace_back([&] { calculateChunks(flow, runner); });
        calculateChunks(flow, runner);
        for (std::thread& worker : otherWorkers)
            worker.join();
        m_readFailed = flow.readFailed();
        m_writeFailed = flow.writeFailed();
        const RowCounts counts = flow.counts();
        progress.update(counts.rows, flow.position(), true);
        progress.clear();
        return counts;
    }

    // A worker: chunks until none is left.
    void calculateChunks(ChunkFlow& flow, const CalcRunner& runner) const
    {
        const qsizetype columnCount = m_header.fields.size();
        const QChar delimiter = m_reader->delimiter();
        CalcRunner::Worker worker(runner);
        while (std::unique_ptr<Chunk> chunk = flow.read()) {
            calculateChunk(*chunk, worker, runner.kind(), columnCount, delimiter);
            flow.write(std::move(chunk));
        }
    }

    // After the last row: a read error, or the output file taking its name.
    bool finishOutput(Sink& sink)
    {
        sink.finishWriting();
        if (m_readFailed) {
            m_err << "tervo: " << m_inputName << ": " << m_input.errorString() << Qt::endl;
            return false;
        }
        // The last rows may still be buffered: a failure to write them out (a full disk) must be seen
        // before commit(), which would otherwise put the short file in the old one's place.
        if (m_writeFailed || (m_outputFile && (!m_outputFile->flush() || !m_outputFile->commit()))) {
            m_err << "tervo: cannot write "
                  << (m_outputFile ? m_options.outputPath : QStringLiteral("the output")) << ": "
                  << (m_outputFile ? m_outputFile->errorString() : QStringLiteral("write error")) << Qt::endl;
            return false;
        }
        sink.flush();
        return true;
    }

    const Configuration& m_config;
    const ProductTables& m_tables;
    const BatchOptions& m_options;
    QTextStream& m_out;
    QTextStream& m_err;
    const bool m_fromStdin;
    const QString m_inputName;
    QFile m_input;
    std::unique_ptr<CsvReader> m_reader;
    CsvRecord m_header;
    QList<InputColumn> m_columns;
    std::unique_ptr<QSaveFile> m_outputFile;
    bool m_readFailed = false;
    bool m_writeFailed = false;
};

} // namespace

std::optional<BatchRequest> parseBatchArguments(const QStringList& arguments, QString& problem)
{
    BatchRequest request;
    BatchOptions& options = request.options;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    QStringList positional;
    OptionReader reader(arguments);
    while (reader.next()) {
        const QString& argument = reader.current();
        if (reader.is("-o") || reader.is("--output")) {
            const std::optional<QString> value =
                reader.value(argument.startsWith(QLatin1StringView("--")) ? QStringLiteral("--output")
                                                                          : QStringLiteral("-o"));
            if (!value) {
                problem = reader.problem();
                return std::nullopt;
            }
            if (value->isEmpty()) {
                problem = QStringLiteral("-o needs a file name");
                return std::nullopt;
            }
            options.outputPath = *value;
        } else if (reader.is("--threads")) {
            const std::optional<QString> value = reader.value(QStringLiteral("--threads"));
            if (!value) {
                problem = reader.problem();
                return std::nullopt;
            }
            bool number = false;
            options.threads = value->toInt(&number);
            if (!number || options.threads < 1) {
                problem = QStringLiteral("--threads takes a number of 1 or more");
                return std::nullopt;
            }
        } else if (reader.decimalSeparator(request.decimal)) {
            if (!reader.problem().isEmpty()) {
                problem = reader.problem();
                return std::nullopt;
            }
        } else if (argument.startsWith(u'-') && argument != u"-") {
            problem = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 2) {
        problem = QStringLiteral("batch needs a calculation kind and an input file");
        return std::nullopt;
    }
    const std::optional<CalcType> kind = calcKindByName(positional[0]);
    if (!kind) {
        problem = kindProblem(positional[0]);
        return std::nullopt;
    }
    options.kind = *kind;
    options.inputPath = positional[1];
    return request;
}

int runBatchCommand(BatchRequest request, const DataLocation& location, QTextStream& out, QTextStream& err)
{
    request.options.progress = progressWanted(err, !request.options.outputPath.isEmpty());
    const SeparatorScope separators(request.decimal);
    ProgramData data;
    data.load(location, request.choices, err);
    request.options.units = data.units;
    return runBatch(data.config, data.tables, request.options, out, err);
}

int runBatch(const Configuration& config, const ProductTables& tables, const BatchOptions& options,
             QTextStream& out, QTextStream& err)
{
    return BatchRun(config, tables, options, out, err).run();
}

} // namespace tervo
