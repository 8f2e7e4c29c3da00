/*
 * Shared helpers of the fuzz targets: one scratch folder per process, created on first use, plus
 * reading and writing whole files inside it. It also holds a failure routine that prints to stderr
 * and aborts. LLVMFuzzerInitialize fixes the C and Qt locales and the separators and creates the
 * folder before the first input.
 */
#include "FuzzSupport.h"

#include "util/NumberText.h"

#include <QDir>
#include <QFile>
#include <QLatin1StringView>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tervo::fuzz {

namespace {

QTemporaryDir& scratch()
{
    // A function-local static creates the folder once, on the first call. Normal exit removes it,
    // but fail()'s abort skips that, so the folder of a crashing run stays on disk.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        // Uses /dev/shm when it exists, otherwise the system temporary folder.
        const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
        auto created = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tervo-fuzz-XXXXXX"));
        if (!created->isValid())
            fail("cannot create the scratch folder", created->errorString());
        return created;
    }();
    return *dir;
}

} // namespace

QString scratchDirectory()
{
    return scratch().path();
}

QString writeScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = scratch().filePath(name);
    QFile file(path);
    // Failing to open the file or writing fewer bytes than given both end the run. Truncate drops
    // any earlier contents.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write a scratch file", path);
    return path;
}

QByteArray readScratchFile(const QString& name)
{
    QFile file(scratch().filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read a scratch file", file.fileName());
    return file.readAll();
}

QString shippedDataDirectory()
{
    return QStringLiteral(TERVO_FUZZ_DATA_DIR);
}

bool holdsInfinityOrNan(const QString& text)
{
    // Matches without regard to case, so "Infinity", "NaN" and "INF" are all caught, as is any
    // word containing these letters.
    return text.contains(QLatin1StringView("inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1StringView("nan"), Qt::CaseInsensitive);
}

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "\nfuzz check failed: %s\n%s\n", what, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace tervo::fuzz

// The same process-wide settings as the test suites, so that a finding reproduces in a unit test.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    tervo::setSystemSeparators({u'.', u','});
    // Creates the scratch folder now, so a failure to create it shows before the first input.
    tervo::fuzz::scratchDirectory();
    return 0;
}
