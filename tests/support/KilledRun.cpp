#include "KilledRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace tervo::test {

namespace {

// The environment of a program run with library preloaded, which reads its target from variable.
QProcessEnvironment preloading(const QString& library, const QString& variable, const QString& fileName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), library);
    environment.insert(variable, fileName);
    // A program built with gcc's AddressSanitizer wants its runtime loaded first; the preloaded library
    // holds no instrumented code, so loading it before is harmless.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + u':') +
                                                           QStringLiteral("verify_asan_link_order=0"));
    return environment;
}

} // namespace

KilledRun runKilledBeforeRename(const QString& killerLibrary, const QString& program,
                                const QStringList& arguments, const QString& fileName)
{
    QProcess process;
    process.setProcessEnvironment(
        preloading(killerLibrary, QStringLiteral("TERVO_KILL_BEFORE_RENAME"), fileName));
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    KilledRun run;
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("did not run to its end: ") + process.errorString();
        return run;
    }
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.killed = process.exitStatus() == QProcess::CrashExit;
    static const QRegularExpression said(
        QStringLiteral("^killed before renaming (.*) \\((-?\\d+) bytes\\) onto "),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = said.match(run.err);
    if (match.hasMatch()) {
        run.renamedFrom = match.captured(1);
        run.written = match.captured(2).toLongLong();
    }
    return run;
}

RefusedRenameRun runWithRenameRefused(const QString& refuserLibrary, const QString& program,
                                      const QStringList& arguments, const QString& fileName)
{
    QProcess process;
    process.setProcessEnvironment(
        preloading(refuserLibrary, QStringLiteral("TERVO_REFUSE_RENAME"), fileName));
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    RefusedRenameRun run;
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("did not run to its end: ") + process.errorString();
        return run;
    }
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.refused = run.err.contains(QStringLiteral("refused renaming "));
    return run;
}

} // namespace tervo::test
