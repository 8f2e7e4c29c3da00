#include "cli/CommandLine.h"

#include "cli/BatchCommand.h"
#include "cli/CalcColumns.h"
#include "cli/CalcRunner.h"
#include "cli/ConsoleUserInterface.h"
#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <QFileInfo>
#include <QLatin1StringView>
#include <QTextStream>

#include <cstdio>
#include <thread>
#include <unistd.h>

namespace tervo {

CommandLine::CommandLine(QStringList arguments)
{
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
            m_configDirectory = a.mid(9);
        } else {
            m_arguments.append(a);
        }
    }
}

QString CommandLine::usage()
{
    return QStringLiteral(
               "Usage: tervo [--config DIR] [COMMAND]\n"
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
               "\n"
               "  KIND: ") +
           calcKindNames().join(QLatin1StringView(", ")) +
           QStringLiteral(", or the number 0 to 7\n"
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
               "               the help folder); default: the executable's folder, or "
               "$TERVO_CONFIG_DIR\n"
               "  --no-splash  start the desktop program without its splash window\n"
               "  --version    print the program's name and version\n"
               "  --help       print this text\n");
}

std::optional<int> CommandLine::run(QTextStream& out, QTextStream& err)
{
    if (!m_error.isEmpty()) {
        err << "tervo: " << m_error << "\n\n" << usage();
        return 2;
    }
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
    if (command == u"config" && m_arguments.size() == 1)
        return runConfig(out);
    if (command == u"calc")
        return runCalc(out, err);
    if (command == u"batch")
        return runBatch(out, err);
    err << "tervo: unknown command or extra arguments: " << m_arguments.join(u' ') << "\n\n" << usage();
    return 2;
}

namespace {

QString number(double value)
{
    return numberToText(value);
}

QString existence(const QString& path)
{
    return QFileInfo::exists(path) ? QStringLiteral("found") : QStringLiteral("MISSING");
}

void printTable(QTextStream& out, const char* title, const QString& path, const ProductTable* table)
{
    out << "\n" << title << ": " << path << " (" << existence(path) << ")\n";
    if (!table) {
        out << "  not loaded\n";
        return;
    }
    out << "  " << table->count()
        << " rows: diameter from; diameter to; thickness from; thickness to; product\n";
    for (int i = 0; i < table->count(); ++i) {
        const ProductRow& row = table->at(i);
        out << "  " << number(row.DiameterFrom) << "; " << number(row.DiameterTo) << "; "
            << number(row.ThicknessFrom) << "; " << number(row.ThicknessTo) << "; " << row.ProductText
            << "\n";
    }
}

} // namespace

int CommandLine::runConfig(QTextStream& out)
{
    const DataLocation location = DataLocation::resolve(m_executable, m_configDirectory);
    ConsoleUserInterface ui;
    Configuration config;
    ProductTables tables;
    config.LoadConfiguration(location, ui);
    tables.LoadPipeProductTable(location, ui);
    tables.LoadSheetProductTable(location, ui);

    out << "Configuration: " << config.ConfigFile << " (" << existence(config.ConfigFile) << ")\n";

    out << "\nMaterials (" << config.Materials.size() << "): name; conductivity law; limits\n";
    for (qsizetype i = 0; i < config.Materials.size(); ++i) {
        const MaterialRecord& m = config.Materials[i];
        out << "  " << i << "  " << config.MaterialNames.value(i) << "; ";
        if (m.isUserDefined())
            out << "user-defined conductivity";
        else
            out << "lambda = " << number(m.LambdaAt0) << " + " << number(m.LambdaSlope) << " * t W/mK";
        out << "; " << number(m.MinTemp) << " .. " << number(m.MaxTemp) << " degC";
        if (m.PolyethyleneNote)
            out << "; polyethylene note";
        out << "\n";
    }

    out << "\nCladdings (" << config.Claddings.size() << "): name; emissivity\n";
    for (qsizetype i = 0; i < config.Claddings.size(); ++i)
        out << "  " << i << "  " << config.CladdingNames.value(i) << "; "
            << number(config.Claddings[i].SurfaceEmissivity) << "\n";
    out << "  steel emissivity (bare surfaces): " << number(config.SteelEmissivity) << "\n";

    out << "\nMedia (" << config.Media.size()
        << "): name; density kg/m3; heat capacity J/kgK; latent heat kJ/kg; freezing point degC\n";
    for (qsizetype i = 0; i < config.Media.size(); ++i) {
        const MediumRecord& m = config.Media[i];
        out << "  " << i << "  " << config.MediumNames.value(i) << "; " << number(m.Density) << "; "
            << number(m.SpecificHeat) << "; " << number(m.LatentHeat) << "; " << number(m.FreezingPoint)
            << "\n";
    }

    out << "\nHelp documents (" << config.HelpFilePaths.size() << "):\n";
    for (qsizetype i = 0; i < config.HelpFilePaths.size(); ++i)
        out << "  " << i << "  " << config.HelpFilePaths[i] << " (" << existence(config.HelpFilePaths[i])
            << ")\n";

    out << "\nSettings:\n"
        << "  FontName: " << config.FontName << "\n"
        << "  CurrCharSet: " << config.CurrCharSet << "\n"
        << "  SalesAddress: " << config.SalesAddress << "\n"
        << "  Disclaimer: " << config.Disclaimer << "\n"
        << "  ShowSurfaceTemp: " << (config.ShowSurfaceTemp ? "1" : "0") << "\n"
        << "  HelpFileDir: " << config.HelpFileDir << "\n"
        << "  SkinIndex: " << config.SkinIndex << "\n"
        << "  Logo: " << location.logoFile() << " (" << existence(location.logoFile()) << ")\n";

    printTable(out, "Pipe product table", location.pipeTableFile(), tables.PipeProductTable.get());
    printTable(out, "Sheet product table", location.sheetTableFile(), tables.SheetProductTable.get());

    out << "\nErrors (" << ui.messages().size() << "):\n";
    for (const ConsoleUserInterface::Message& m : ui.messages())
        out << "  " << ConsoleUserInterface::kindName(m.kind) << ": " << m.text << "\n";
    out.flush();
    return ui.messages().isEmpty() ? 0 : 1;
}

namespace {

// The numbers a command writes use this decimal separator while it runs; the program's own setting
// comes back afterwards.
class SeparatorScope
{
public:
    explicit SeparatorScope(QChar decimal) : m_saved(systemSeparators())
    {
        setSystemSeparators({decimal, decimal == u',' ? u'.' : u','});
    }
    ~SeparatorScope() { setSystemSeparators(m_saved); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    NumberSeparators m_saved;
};

// What a fresh start reads: the configuration and both product tables. A file that cannot be read is
// reported as the program reports it at start-up, and the command goes on with what was read.
struct ProgramData
{
    Configuration config;
    ProductTables tables;

    void load(const DataLocation& location, QTextStream& err)
    {
        ConsoleUserInterface ui;
        config.LoadConfiguration(location, ui);
        tables.LoadPipeProductTable(location, ui);
        tables.LoadSheetProductTable(location, ui);
        for (const ConsoleUserInterface::Message& m : ui.messages())
            err << "tervo: " << ConsoleUserInterface::kindName(m.kind) << " while loading: " << m.text
                << Qt::endl;
    }
};

// Options of calc and batch that take a value, as "--name VALUE" or "--name=VALUE". Returns false
// with a message when the value is missing.
bool optionValue(const QStringList& arguments, qsizetype& i, const QString& name, QString& value,
                 QString& error)
{
    const QString& a = arguments[i];
    if (a.startsWith(name + u'=')) {
        value = a.mid(name.size() + 1);
        return true;
    }
    if (i + 1 >= arguments.size()) {
        error = name + QStringLiteral(" needs a value");
        return false;
    }
    value = arguments[++i];
    return true;
}

bool isOption(const QString& argument, const char* name)
{
    const QLatin1StringView option(name);
    return argument == option || argument.startsWith(option + u'=');
}

std::optional<QChar> decimalSeparator(const QString& value)
{
    if (value == u"." || value == u",")
        return value.front();
    return std::nullopt;
}

QString kindProblem(const QString& name)
{
    return QStringLiteral("unknown calculation kind '%1'; the kinds are: %2, or the number 0 to 7")
        .arg(name, calcKindNames().join(QLatin1StringView(", ")));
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

// Whether err is the terminal, and the output does not go to that terminal as well.
bool progressWanted(QTextStream& err, bool toFile)
{
    const auto* file = qobject_cast<QFileDevice*>(err.device());
    if (!file || file->handle() < 0 || !::isatty(file->handle()))
        return false;
    return toFile || !::isatty(STDOUT_FILENO);
}

} // namespace

int CommandLine::runCalc(QTextStream& out, QTextStream& err)
{
    const auto fail = [&err](const QString& message) {
        err << "tervo: " << message << "\n\n" << usage();
        return 2;
    };
    std::optional<CalcType> kind;
    QChar decimal = u'.';
    bool json = false;
    QStringList keys;
    QList<InputColumn> columns;
    QStringList values;
    QString reportFile;
    ReportTexts reportTexts;
    for (qsizetype i = 1; i < m_arguments.size(); ++i) {
        const QString& a = m_arguments[i];
        QString value;
        QString error;
        if (a == u"--json") {
            json = true;
        } else if (isOption(a, "--report") || isOption(a, "--project") || isOption(a, "--company") ||
                   isOption(a, "--remarks")) {
            const QString name = a.section(u'=', 0, 0);
            if (!optionValue(m_arguments, i, name, value, error))
                return fail(error);
            (name == u"--report"    ? reportFile
             : name == u"--project" ? reportTexts.project
             : name == u"--company" ? reportTexts.company
                                    : reportTexts.remarks) = value;
        } else if (isOption(a, "--decimal-separator")) {
            if (!optionValue(m_arguments, i, QStringLiteral("--decimal-separator"), value, error))
                return fail(error);
            const std::optional<QChar> separator = decimalSeparator(value);
            if (!separator)
                return fail(QStringLiteral("--decimal-separator takes '.' or ','"));
            decimal = *separator;
        } else if (!kind) {
            kind = calcKindByName(a);
            if (!kind)
                return fail(kindProblem(a));
        } else {
            const qsizetype equals = a.indexOf(u'=');
            if (equals < 0)
                return fail(QStringLiteral("'%1' is not Key=Value").arg(a));
            const QString key = a.left(equals).trimmed();
            const std::optional<InputColumn> column = inputColumnByName(key);
            if (!column) {
                return fail(QStringLiteral("unknown key '%1'; the keys are: %2")
                                .arg(key, inputColumnNames().join(QLatin1StringView(", "))));
            }
            if (columns.contains(*column))
                return fail(QStringLiteral("%1 is given twice").arg(inputColumnName(*column)));
            keys.append(key);
            columns.append(*column);
            values.append(a.mid(equals + 1));
        }
    }
    if (!kind)
        return fail(QStringLiteral("calc needs a calculation kind"));
    if (!reportFile.isEmpty() && !m_reportPdfWriter)
        return fail(QStringLiteral("--report is not available in this program"));
    for (const InputColumn column : std::as_const(columns)) {
        if (!inputColumnUsedBy(column, *kind))
            err << "tervo: note: " << calcKindName(*kind) << " does not read " << inputColumnName(column)
                << Qt::endl;
    }

    const SeparatorScope separators(decimal);
    ProgramData data;
    data.load(DataLocation::resolve(m_executable, m_configDirectory), err);
    const CalcRunner runner(data.config, data.tables, *kind, columns);
    QString reportError;
    const CalcOutcome outcome = runner.run(values, 0, true, [&](const CalculationWindow& form) {
        if (reportFile.isEmpty())
            return;
        try {
            m_reportPdfWriter(form, reportTexts, reportFile);
        } catch (const Error& e) {
            reportError = e.message();
        }
    });
    if (!reportFile.isEmpty() && outcome.status != CalcStatus::Ok)
        err << "tervo: no report written: the calculation did not succeed" << Qt::endl;
    if (!reportError.isEmpty())
        err << "tervo: the report could not be written: " << reportError << Qt::endl;

    if (json) {
        const QStringList resultNames = resultColumnNames(*kind);
        QStringList members;
        for (qsizetype i = 0; i < keys.size(); ++i)
            members.append(jsonString(keys[i]) + u':' + jsonString(values[i]));
        members.append(QStringLiteral("\"Status\":") + jsonString(calcStatusName(outcome.status)));
        members.append(QStringLiteral("\"Messages\":") +
                       jsonString(outcome.messages.join(QLatin1StringView(" | "))));
        for (qsizetype i = 0; i < resultNames.size() && i < outcome.results.size(); ++i)
            members.append(jsonString(resultNames[i]) + u':' + jsonString(outcome.results[i]));
        members.append(QStringLiteral("\"ReportRow\":") + jsonString(outcome.reportRow));
        out << u'{' << members.join(u',') << "}\n";
    } else {
        out << outcome.title << '\n';
        for (qsizetype i = 0; i < outcome.messages.size(); ++i) {
            out << ConsoleUserInterface::kindName(outcome.messageKinds.value(i)) << ": "
                << outcome.messages[i] << '\n';
        }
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
    out.flush();
    return outcome.status == CalcStatus::Ok && reportError.isEmpty() ? 0 : 1;
}

int CommandLine::runBatch(QTextStream& out, QTextStream& err)
{
    const auto fail = [&err](const QString& message) {
        err << "tervo: " << message << "\n\n" << usage();
        return 2;
    };
    BatchOptions options;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    QChar decimal = u'.';
    QStringList positional;
    for (qsizetype i = 1; i < m_arguments.size(); ++i) {
        const QString& a = m_arguments[i];
        QString value;
        QString error;
        if (isOption(a, "-o") || isOption(a, "--output")) {
            if (!optionValue(m_arguments, i,
                             a.startsWith(QLatin1StringView("--")) ? QStringLiteral("--output")
                                                                   : QStringLiteral("-o"),
                             value, error))
                return fail(error);
            if (value.isEmpty())
                return fail(QStringLiteral("-o needs a file name"));
            options.outputPath = value;
        } else if (isOption(a, "--threads")) {
            if (!optionValue(m_arguments, i, QStringLiteral("--threads"), value, error))
                return fail(error);
            bool number = false;
            options.threads = value.toInt(&number);
            if (!number || options.threads < 1)
                return fail(QStringLiteral("--threads takes a number of 1 or more"));
        } else if (isOption(a, "--decimal-separator")) {
            if (!optionValue(m_arguments, i, QStringLiteral("--decimal-separator"), value, error))
                return fail(error);
            const std::optional<QChar> separator = decimalSeparator(value);
            if (!separator)
                return fail(QStringLiteral("--decimal-separator takes '.' or ','"));
            decimal = *separator;
        } else if (a.startsWith(u'-') && a != u"-") {
            return fail(QStringLiteral("unknown option %1").arg(a));
        } else {
            positional.append(a);
        }
    }
    if (positional.size() != 2)
        return fail(QStringLiteral("batch needs a calculation kind and an input file"));
    const std::optional<CalcType> kind = calcKindByName(positional[0]);
    if (!kind)
        return fail(kindProblem(positional[0]));
    options.kind = *kind;
    options.inputPath = positional[1];
    options.progress = progressWanted(err, !options.outputPath.isEmpty());

    const SeparatorScope separators(decimal);
    ProgramData data;
    data.load(DataLocation::resolve(m_executable, m_configDirectory), err);
    return tervo::runBatch(data.config, data.tables, options, out, err);
}

} // namespace tervo
