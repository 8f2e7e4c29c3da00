#include "cli/CalcCommand.h"

#include "cli/CalcRunner.h"
#include "cli/CommandSupport.h"
#include "cli/ConsoleUserInterface.h"
#include "util/Errors.h"

#include <QLatin1StringView>
#include <QTextStream>

namespace tervo {

namespace {

// One of --report, --project, --company and --remarks: the file and the texts of the report.
bool reportOption(OptionReader& options, CalcRequest& request)
{
    if (!options.is("--report") && !options.is("--project") && !options.is("--company") &&
        !options.is("--remarks"))
        return false;
    const QString name = options.current().section(u'=', 0, 0);
    if (const std::optional<QString> value = options.value(name)) {
        (name == u"--report"    ? request.reportFile
         : name == u"--project" ? request.reportTexts.project
         : name == u"--company" ? request.reportTexts.company
                                : request.reportTexts.remarks) = *value;
    }
    return true;
}

// A Key=Value argument; false with the reason in problem when it is not one or names no column, or a
// column given before.
bool keyValue(const QString& argument, CalcRequest& request, QString& problem)
{
    const qsizetype equals = argument.indexOf(u'=');
    if (equals < 0) {
        problem = QStringLiteral("'%1' is not Key=Value").arg(argument);
        return false;
    }
    const QString key = argument.left(equals).trimmed();
    const std::optional<InputColumn> column = inputColumnByName(key);
    if (!column) {
        problem = QStringLiteral("unknown key '%1'; the keys are: %2")
                      .arg(key, inputColumnNames().join(QLatin1StringView(", ")));
        return false;
    }
    if (request.columns.contains(*column)) {
        problem = QStringLiteral("%1 is given twice").arg(inputColumnName(*column));
        return false;
    }
    request.keys.append(key);
    request.columns.append(*column);
    request.values.append(argument.mid(equals + 1));
    return true;
}

// The columns given that the kind does not read are named on err; they are passed over.
void noteUnreadKeys(const CalcRequest& request, QTextStream& err)
{
    for (const InputColumn column : std::as_const(request.columns)) {
        if (!inputColumnUsedBy(column, request.kind))
            err << "tervo: note: " << calcKindName(request.kind) << " does not read "
                << inputColumnName(column) << Qt::endl;
    }
}

struct CalcResult
{
    CalcOutcome outcome;
    QString reportError; // why the requested report could not be written; empty when it was
};

// Runs the calculation and, after a successful one, has writer write the requested report; says on
// err when the report was asked for and not written.
CalcResult calculate(const CalcRequest& request, const ProgramData& data, const ReportPdfWriter& writer,
                     QTextStream& err)
{
    const CalcRunner runner(data.config, data.tables, request.kind, request.columns, data.units);
    CalcResult result;
    // The report is made from the calculated window: only a run that writes one needs it.
    std::function<void(const CalculationWindow&)> report;
    if (!request.reportFile.isEmpty()) {
        report = [&](const CalculationWindow& form) {
            try {
                writer(form, request.reportTexts, request.reportFile);
            } catch (const Error& e) {
                result.reportError = e.message();
            }
        };
    }
    result.outcome = runner.run(request.values, 0, true, report);
    if (!request.reportFile.isEmpty() && result.outcome.status != CalcStatus::Ok)
        err << "tervo: no report written: the calculation did not succeed" << Qt::endl;
    if (!result.reportError.isEmpty())
        err << "tervo: the report could not be written: " << result.reportError << Qt::endl;
    return result;
}

QString jsonString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1StringView("\\\"");
            break;
        case u'\\':
            out += QLatin1StringView("\\\\");
            break;
        case u'\n':
            out += QLatin1StringView("\\n");
            break;
        case u'\r':
            out += QLatin1StringView("\\r");
            break;
        case u'\t':
            out += QLatin1StringView("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// One JSON object with the columns of a batch row: the keys as given, status, messages, the results
// and the report row.
void printJson(const CalcRequest& request, const CalcOutcome& outcome, QTextStream& out)
{
    const QStringList resultNames = resultColumnNames(request.kind);
    QStringList members;
    for (qsizetype i = 0; i < request.keys.size(); ++i)
        members.append(jsonString(request.keys[i]) + u':' + jsonString(request.values[i]));
    members.append(QStringLiteral("\"Status\":") + jsonString(calcStatusName(outcome.status)));
    members.append(QStringLiteral("\"Messages\":") +
                   jsonString(outcome.messages.join(QLatin1StringView(" | "))));
    for (qsizetype i = 0; i < resultNames.size() && i < outcome.results.size(); ++i)
        members.append(jsonString(resultNames[i]) + u':' + jsonString(outcome.results[i]));
    members.append(QStringLiteral("\"ReportRow\":") + jsonString(outcome.reportRow));
    out << u'{' << members.join(u',') << "}\n";
}

// The window's title, each message with its kind, each result line that shows a value as
// "label: value unit", and the status.
void printText(const CalcOutcome& outcome, QTextStream& out)
{
    out << outcome.title << '\n';
    for (qsizetype i = 0; i < outcome.messages.size(); ++i)
        out << ConsoleUserInterface::kindName(outcome.messageKinds.value(i)) << ": " << outcome.messages[i]
            << '\n';
    for (qsizetype i = 0; i < outcome.results.size(); ++i) {
        if (outcome.results[i].isEmpty())
            continue;
        out << outcome.resultLabels.value(i).trimmed() << ": " << outcome.results[i];
        if (const QString unit = outcome.resultUnits.value(i).trimmed(); !unit.isEmpty())
            out << u' ' << unit;
        out << '\n';
    }
    out << "Status: " << calcStatusName(outcome.status) << '\n';
}

} // namespace

std::optional<CalcRequest> parseCalcArguments(const QStringList& arguments, QString& problem)
{
    CalcRequest request;
    bool kindGiven = false;
    OptionReader options(arguments);
    while (options.next()) {
        const QString& argument = options.current();
        if (argument == u"--json") {
            request.json = true;
        } else if (reportOption(options, request) || options.decimalSeparator(request.decimal)) {
            if (!options.problem().isEmpty()) {
                problem = options.problem();
                return std::nullopt;
            }
        } else if (!kindGiven) {
            const std::optional<CalcType> kind = calcKindByName(argument);
            if (!kind) {
                problem = kindProblem(argument);
                return std::nullopt;
            }
            request.kind = *kind;
            kindGiven = true;
        } else if (!keyValue(argument, request, problem)) {
            return std::nullopt;
        }
    }
    if (!kindGiven) {
        problem = QStringLiteral("calc needs a calculation kind");
        return std::nullopt;
    }
    return request;
}

int runCalc(const CalcRequest& request, const DataLocation& location, const ReportPdfWriter& writer,
            QTextStream& out, QTextStream& err)
{
    noteUnreadKeys(request, err);
    const SeparatorScope separators(request.decimal);
    ProgramData data;
    data.load(location, request.choices, err);
    const CalcResult result = calculate(request, data, writer, err);
    if (request.json)
        printJson(request, result.outcome, out);
    else
        printText(result.outcome, out);
    out.flush();
    return result.outcome.status == CalcStatus::Ok && result.reportError.isEmpty() ? 0 : 1;
}

} // namespace tervo
