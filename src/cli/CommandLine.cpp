/*
 * Parses the program's arguments once, in the constructor, into flags, the global language, units
 * and price choices, and the remaining command words. run then handles them in a fixed order: a
 * parsing error, --version, --help, no command, then config, calc or batch. With no command it
 * returns nothing, so the caller can start the desktop program. Every usage error prints the
 * problem and the full usage text and exits with 2. Global options are taken wherever they stand;
 * all other words, including the options of calc and batch, reach the command parsers in their
 * original order.
 */
#include "cli/CommandLine.h"

#include "cli/BatchCommand.h"
#include "cli/CalcColumns.h"
#include "cli/CalcCommand.h"
#include "cli/ConfigCommand.h"

#include <QLatin1StringView>
#include <QTextStream>

namespace tervo {

namespace {

// The value of a global option spelled name, given as "name VALUE" or "name=VALUE" at arguments[i];
// reading the first form moves i past the value. Nothing for another argument, and nothing with error
// set when the value is missing.
std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i, const char* name,
                                   QString& error)
{
    // "--lang=en" gives "en". "--language" is no match, because the character after the name must
    // be '='. A bare "--lang" as the last argument sets error and returns nothing.
    const QString& a = arguments[i];
    const QLatin1StringView option(name);
    if (a == option) {
        if (i + 1 >= arguments.size()) {
            error = option + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        return arguments[++i];
    }
    if (a.startsWith(option) && a.size() > option.size() && a[option.size()] == u'=')
        return a.mid(option.size() + 1);
    return std::nullopt;
}

} // namespace

CommandLine::CommandLine(QStringList arguments)
{
    // The first argument is the executable's path, which dataLocation uses to find the data files.
    if (!arguments.isEmpty())
        m_executable = arguments.takeFirst();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--version") {
            m_version = true;
        } else if (a == u"--no-splash") {
            m_noSplash = true;
        } else if (a == u"--help" || a == u"-h") {
            m_help = true;
        } else if (a == u"--config") {
            if (i + 1 >= arguments.size()) {
                m_error = QStringLiteral("--config needs a folder");
                break;
            }
            m_configDirectory = arguments[++i];
        } else if (a.startsWith(QStringLiteral("--config="))) {
            // mid(9) skips the nine characters of "--config=".
            m_configDirectory = a.mid(9);
        } else if (const std::optional<QString> code = optionValue(arguments, i, "--lang", m_error)) {
            m_choices.language = languageOfCode(*code);
            if (!m_choices.language) {
                m_error = QStringLiteral("--lang takes 'ru' or 'en'");
                break;
            }
        } else if (const std::optional<QString> code = optionValue(arguments, i, "--units", m_error)) {
            m_choices.units = unitSystemOfCode(*code);
            if (!m_choices.units) {
                m_error = QStringLiteral("--units takes 'metric' or 'us'");
                break;
            }
        } else if (const std::optional<QString> code = optionValue(arguments, i, "--price-per", m_error)) {
            m_choices.price = priceBasisOfCode(*code);
            if (!m_choices.price) {
                m_error = QStringLiteral("--price-per takes 'kwh' or 'mmbtu'");
                break;
            }
        } else if (!m_error.isEmpty()) {
            break;
        } else {
            // Every other word, including "calc", "batch" and their own options such as --json, is
            // kept for the command.
            m_arguments.append(a);
        }
    }
}

QString CommandLine::usage()
{
    return QStringLiteral(
               "Usage: tervo [--config DIR] [--lang ru|en] [--units metric|us] [COMMAND]\n"
               "\n"
               "Without a command the desktop program starts.\n"
               "\n"
               "Commands:\n"
               "  config       load the configuration and the product tables as the program does and print\n"
               "               what was read, with every error\n"
               "  calc KIND Key=Value ...\n"
               "               run one calculation as if the values had been typed into a fresh calculation\n"
               "               window and calculate pressed; print the result lines and every message shown\n"
               "      --json   print one JSON object with the columns of a batch instead\n"
               "      --report FILE.pdf  also write the printed report of the calculation as a PDF file,\n"
               "               with --project TEXT, --company TEXT and --remarks TEXT in its header\n"
               "  batch KIND INPUT.csv [-o OUTPUT.csv]\n"
               "               one calculation per row of INPUT.csv ('-' for standard input), each as in a\n"
               "               freshly started program; the rows are written as CSV to OUTPUT.csv (which\n"
               "               appears only once complete) or to standard output\n"
               "      --threads N  calculate on N threads (default: every core)\n"
               "  calc and batch take --decimal-separator C: '.' (default) or ',' in the numbers written\n"
               "  calc and batch read and write values in the units of --units (see Options); the column\n"
               "  names and the Status values are the same in every language and unit system.\n"
               "\n"
               "  KIND: ") +
           calcKindNames().join(QLatin1StringView(", ")) +
           QStringLiteral(", or the number 0 to 13\n"
                          "  Key and CSV columns: ") +
           inputColumnNames().join(QLatin1StringView(", ")) +
           QStringLiteral(
               "\n"
               "  Exit codes of calc and batch: 0 every calculation ok, 1 some rejected or failed,\n"
               "  2 unusable arguments or input.\n"
               "\n"
               "Options:\n"
               "  --config DIR folder of the data files (tervo.dat, tervo_tol_r.dat, tervo_tol_p.dat, "
               "logo.bmp,\n"
               "               the help folder); default: $TERVO_CONFIG_DIR, else the executable's "
               "folder,\n"
               "               else share/tervo of the installation (the skin is then saved in\n"
               "               $XDG_CONFIG_HOME/tervo/tervo.dat)\n"
               "  --lang ru|en the language of this run (default: the one chosen in the program, else\n"
               "               Russian on a Russian system and English on any other)\n"
               "  --units metric|us\n"
               "               the units of this run: metric (degC, mm, m, W) or US customary (degF, in,\n"
               "               ft, Btu/h); default: the one chosen in the program, else metric\n"
               "  --price-per kwh|mmbtu\n"
               "               what energy prices are quoted per in US units (default: kwh)\n"
               "  --no-splash  start the desktop program without its splash window\n"
               "  --version    print the program's name and version\n"
               "  --help       print this text\n");
}

std::optional<int> CommandLine::run(QTextStream& out, QTextStream& err)
{
    // A parsing error wins over --version and --help given in the same line.
    if (!m_error.isEmpty())
        return usageError(err, m_error);
    if (m_version) {
        out << "Tervo " << TERVO_VERSION_TEXT << Qt::endl;
        return 0;
    }
    if (m_help) {
        out << usage();
        return 0;
    }
    if (m_arguments.isEmpty())
        return std::nullopt;
    const QString command = m_arguments.front();
    // config takes no further words. "config x" falls through to the unknown-command error.
    if (command == u"config" && m_arguments.size() == 1)
        return runConfig(dataLocation(), out);
    if (command == u"calc")
        return runCalcCommand(out, err);
    if (command == u"batch")
        return runBatchCommand(out, err);
    return usageError(err, QStringLiteral("unknown command or extra arguments: ") + m_arguments.join(u' '));
}

DataLocation CommandLine::dataLocation() const
{
    return DataLocation::resolve(m_executable, m_configDirectory);
}

// Exit code 2 is the one the usage text gives for unusable arguments or input.
int CommandLine::usageError(QTextStream& err, const QString& problem)
{
    err << "tervo: " << problem << "\n\n" << usage();
    return 2;
}

int CommandLine::runCalcCommand(QTextStream& out, QTextStream& err) const
{
    QString problem;
    std::optional<CalcRequest> request = parseCalcArguments(commandArguments(), problem);
    if (!request)
        return usageError(err, problem);
    // The global --lang, --units and --price-per are copied in here, since parseCalcArguments
    // never sets them.
    request->choices = m_choices;
    // This is checked before any data is loaded, so a program without a PDF writer reports a usage
    // error (2) rather than a failed run.
    if (!request->reportFile.isEmpty() && !m_reportPdfWriter)
        return usageError(err, QStringLiteral("--report is not available in this program"));
    return runCalc(*request, dataLocation(), m_reportPdfWriter, out, err);
}

int CommandLine::runBatchCommand(QTextStream& out, QTextStream& err) const
{
    QString problem;
    std::optional<BatchRequest> request = parseBatchArguments(commandArguments(), problem);
    if (!request)
        return usageError(err, problem);
    // The batch request gets the same global choices as calc before it is handed over.
    request->choices = m_choices;
    return tervo::runBatchCommand(std::move(*request), dataLocation(), out, err);
}

} // namespace tervo
