// `tervo calc` on arbitrary arguments: the input's lines are the arguments after "calc" (split at line
// feeds and at NUL bytes, which no argument can hold), run through CommandLine as main() runs it, on
// the shipped data and without a report writer, so that nothing is painted or written.
//
// What must hold:
// - every run ends with exit code 0, 1 or 2;
// - arguments that calc cannot use give exit code 2, nothing on standard output and on standard error
//   "tervo: ", the reason and the usage text; --report is such an argument here, having no writer;
//   --help and --version print the usage text and the version;
// - otherwise the calculation runs, and the exit code is 0 exactly when its status is ok. With --json
//   the output is one line holding one valid JSON object: the keys as given with their values, Status
//   (ok, rejected or error), Messages, the kind's result columns and ReportRow, nothing else. The text
//   output starts with the window's title and ends with "Status: ..."; the same arguments with --json
//   give the same status, and the text shows each result the JSON object holds;
// - no result and no report row holds an infinity or a NaN ("inf", "nan" in any case). Messages are not
//   checked: they quote what was typed.

#include "FuzzSupport.h"

#include "cli/CalcColumns.h"
#include "cli/CalcCommand.h"
#include "cli/CommandLine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QTextStream>

#include <optional>

using namespace tervo;

namespace {

struct Run
{
    std::optional<int> code;
    QString out;
    QString err;
};

Run runCommandLine(const QStringList& calcArguments)
{
    // In Russian whatever the machine's language: the checks below know the Russian texts.
    QStringList arguments = {QStringLiteral("/opt/tervo/bin/tervo"), QStringLiteral("--config"),
                             fuzz::shippedDataDirectory(), QStringLiteral("--lang=ru"),
                             QStringLiteral("calc")};
    arguments += calcArguments;
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    CommandLine commandLine(arguments);
    run.code = commandLine.run(out, err);
    out.flush();
    err.flush();
    return run;
}

// The arguments split as the program receives them.
QStringList argumentsOf(const QByteArray& bytes)
{
    QStringList arguments;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\0')
            continue;
        // A file's last line break ends the last argument rather than starting an empty one.
        if (i < bytes.size() || i > start)
            arguments.append(QString::fromUtf8(bytes.constData() + start, i - start));
        start = i + 1;
    }
    return arguments;
}

// What CommandLine makes of its global options wherever they stand; calcArguments are the others.
struct Globals
{
    QStringList calcArguments;
    bool configWithoutFolder = false;
    // --lang, --units or --price-per: the language and units of the run, which the checks below do
    // not model (they expect the Russian texts and metric units).
    bool languageOrUnits = false;
    bool version = false;
    bool help = false;
};

Globals globalsOf(const QStringList& arguments)
{
    Globals globals;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--version") {
            globals.version = true;
        } else if (a == u"--help" || a == u"-h") {
            globals.help = true;
        } else if (a == u"--config") {
            if (i + 1 >= arguments.size()) {
                globals.configWithoutFolder = true;
                break;
            }
            ++i;
        } else if (a == u"--lang" || a == u"--units" || a == u"--price-per" ||
                   a.startsWith(QLatin1StringView("--lang=")) ||
                   a.startsWith(QLatin1StringView("--units=")) ||
                   a.startsWith(QLatin1StringView("--price-per="))) {
            globals.languageOrUnits = true;
        } else if (a != u"--no-splash" && !a.startsWith(QLatin1StringView("--config="))) {
            globals.calcArguments.append(a);
        }
    }
    return globals;
}

QString describe(const QStringList& arguments, const Run& run)
{
    return QStringLiteral("arguments: [%1]\nexit code: %2\nout:\n%3\nerr:\n%4")
        .arg(arguments.join(QLatin1StringView("] [")))
        .arg(run.code ? QString::number(*run.code) : QStringLiteral("none"))
        .arg(run.out, run.err);
}

void checkRefused(const Run& run, const QString& problem, const QString& context)
{
    TERVO_FUZZ_CHECK(run.code == 2, context);
    TERVO_FUZZ_CHECK(run.out.isEmpty(), context);
    TERVO_FUZZ_CHECK(run.err ==
                         QStringLiteral("tervo: ") + problem + QStringLiteral("\n\n") + CommandLine::usage(),
                     context);
}

void checkExitCode(const Run& run, const QString& status, const QString& context)
{
    TERVO_FUZZ_CHECK(status == u"ok" || status == u"rejected" || status == u"error", context);
    TERVO_FUZZ_CHECK(run.code == (status == u"ok" ? 0 : 1), context);
}

// The JSON object of a run with --json; returns it for a comparison with the text output.
QJsonObject checkJson(const CalcRequest& request, const Run& run, const QString& context)
{
    TERVO_FUZZ_CHECK(run.out.endsWith(u'\n') && run.out.count(u'\n') == 1, context);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    TERVO_FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(),
                     error.errorString() + u'\n' + context);
    const QJsonObject object = document.object();

    const QStringList resultNames = resultColumnNames(request.kind);
    TERVO_FUZZ_CHECK(object.size() == request.keys.size() + 3 + resultNames.size(), context);
    for (qsizetype i = 0; i < request.keys.size(); ++i)
        TERVO_FUZZ_CHECK(object.value(request.keys[i]).toString(QStringLiteral("(missing)")) ==
                             request.values[i],
                         request.keys[i] + u'\n' + context);
    checkExitCode(run, object.value(QLatin1StringView("Status")).toString(), context);
    TERVO_FUZZ_CHECK(object.value(QLatin1StringView("Messages")).isString(), context);
    for (const QString& name : resultNames) {
        const QJsonValue value = object.value(name);
        TERVO_FUZZ_CHECK(value.isString() && !fuzz::holdsInfinityOrNan(value.toString()),
                         name + u'\n' + context);
    }
    const QJsonValue reportRow = object.value(QLatin1StringView("ReportRow"));
    TERVO_FUZZ_CHECK(reportRow.isString() && !fuzz::holdsInfinityOrNan(reportRow.toString()), context);
    return object;
}

// arguments: all of them, the global options included.
void checkText(const QStringList& arguments, const CalcRequest& request, const Run& run,
               const QString& context)
{
    TERVO_FUZZ_CHECK(run.out.endsWith(u'\n'), context);
    const QStringList lines = run.out.sliced(0, run.out.size() - 1).split(u'\n');
    TERVO_FUZZ_CHECK(lines.size() >= 2 && !lines.front().isEmpty() && lines.back().startsWith(u"Status: "),
                     context);
    const QString status = lines.back().mid(8);
    checkExitCode(run, status, context);

    // The same calculation as a JSON object.
    QStringList jsonArguments = arguments;
    jsonArguments.prepend(QStringLiteral("--json"));
    const Run json = runCommandLine(jsonArguments);
    const QString jsonContext = describe(jsonArguments, json) + QStringLiteral("\n\ntext run:\n") + context;
    const QJsonObject object = checkJson(request, json, jsonContext);
    TERVO_FUZZ_CHECK(object.value(QLatin1StringView("Status")).toString() == status, jsonContext);
    for (const QString& name : resultColumnNames(request.kind)) {
        const QString result = object.value(name).toString();
        TERVO_FUZZ_CHECK(result.isEmpty() || run.out.contains(QStringLiteral(": ") + result),
                         name + u'\n' + jsonContext);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList arguments = argumentsOf(fuzz::bytesOf(data, size));
    const Run run = runCommandLine(arguments);
    const QString context = describe(arguments, run);
    TERVO_FUZZ_CHECK(run.code == 0 || run.code == 1 || run.code == 2, context);

    const Globals globals = globalsOf(arguments);
    if (globals.languageOrUnits)
        return 0;
    if (globals.configWithoutFolder) {
        checkRefused(run, QStringLiteral("--config needs a folder"), context);
        return 0;
    }
    if (globals.version || globals.help) {
        TERVO_FUZZ_CHECK(run.code == 0 && run.err.isEmpty(), context);
        TERVO_FUZZ_CHECK(globals.version ? run.out.startsWith(QLatin1StringView("Tervo "))
                                         : run.out == CommandLine::usage(),
                         context);
        return 0;
    }

    QString problem;
    const std::optional<CalcRequest> request = parseCalcArguments(globals.calcArguments, problem);
    if (!request) {
        checkRefused(run, problem, context);
        return 0;
    }
    if (!request->reportFile.isEmpty()) {
        checkRefused(run, QStringLiteral("--report is not available in this program"), context);
        return 0;
    }
    if (request->json)
        checkJson(*request, run, context);
    else
        checkText(arguments, *request, run, context);
    return 0;
}
