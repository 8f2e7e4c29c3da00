#include "KilledRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace tervo::test {

namespace {

// Runs program to its end with library preloaded, which reads the file name it acts on from variable.
// False, with the reason in err, when the program did not start or did not end; else err is its
// standard error.
bool runPreloaded(QProcess& process, const QString& library, const QString& variable, const QString& fileName,
                  const QString& program, const QStringList& arguments, QString& err)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), library);
    environment.insert(variable, fileName);
    // A program built with gcc's AddressSanitizer wants its runtime loaded first; the preloaded library
    // holds no instrumented code, so loading it before is harmless.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + u':') +
                                                           QStringLiteral("verify_asan_link_order=0"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        err = QStringLiteral("did not run to its end: ") + process.errorString();
        return false;
    }
    err = QString::fromUtf8(process.readAllStandardError());
    return true;
}

} // namespace

KilledRun runKilledBeforeRename(const QString& killerLibrary, const QString& program,
                                const QStringList& arguments, const QString& fileName)
{
    QProcess process;
    KilledRun run;
    if (!runPreloaded(process, killerLibrary, QStringLiteral("TERVO_KILL_BEFORE_RENAME"), fileName, program,
                      arguments, run.err))
        return run;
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
    RefusedRenameRun run;
    if (!runPreloaded(process, refuserLibrary, QStringLiteral("TERVO_REFUSE_RENAME"), fileName, program,
                      arguments, run.err))
        return run;
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.refused = run.err.contains(QStringLiteral("refused renaming "));
    return run;
}

} // namespace tervo::test
