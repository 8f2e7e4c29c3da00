/*
 * Parses the program's arguments once, at construction, into flags, a data folder and leftover
 * words, and run() later acts on them in a fixed order: a parse error, then --version, then
 * --help, then the single command config. run() answers with an exit code, or with nothing when no
 * command was given, leaving the caller to decide what to print. The config command loads the
 * configuration and both product tables through a console interface that gathers every message. It
 * then prints what was read, whether each file exists, and the gathered messages, exiting with 1
 * when there were any.
 */
#include "app/CommandLine.h"

#include "app/ConsoleUserInterface.h"
#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/Uresources.h"
#include "config/Utolerance.h"
#include "util/QixUtils.h"

#include <QFileInfo>
#include <QTextStream>

namespace tervo {

// The first argument is the executable's path and is never parsed as an option; options and other
// words can come in any order, and every word that is not an option is kept for run().
CommandLine::CommandLine(QStringList arguments)
{
    if (!arguments.isEmpty())
        m_executable = arguments.takeFirst();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--version") {
            m_version = true;
        } else if (a == u"--help" || a == u"-h") {
            m_help = true;
        } else if (a == u"--config") {
            // A trailing --config without a folder records the error and stops parsing, so any
            // words after it are not looked at.
            if (i + 1 >= arguments.size()) {
                m_error = QStringLiteral("--config needs a folder");
                break;
            }
            // Advancing i here keeps the folder from being read again as a command.
            m_configDirectory = arguments[++i];
        } else if (a.startsWith(QStringLiteral("--config="))) {
            // mid(9) drops the nine characters of "--config=", so "--config=/data" gives "/data".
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
        "Commands:\n"
        "  config       load the configuration and the product tables as the program does and print\n"
        "               what was read, with every error\n"
        "\n"
        "Options:\n"
        "  --config DIR folder of the data files (tervo.dat, tervo_tol_r.dat, tervo_tol_p.dat, logo.bmp,\n"
        "               the help folder); default: the executable's folder, or $TERVO_CONFIG_DIR\n"
        "  --version    print the program's name and version\n"
        "  --help       print this text\n");
}

std::optional<int> CommandLine::run(QTextStream& out, QTextStream& err)
{
    // A parse error wins over every flag and exits with 2; --version is checked before --help, so
    // giving both prints only the version.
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
    // config takes no further words: "config x" falls through to the error below with exit code 2.
    if (command == u"config" && m_arguments.size() == 1)
        return runConfig(out);
    err << "tervo: unknown command or extra arguments: " << m_arguments.join(u' ') << "\n\n" << usage();
    return 2;
}

namespace {

QString number(double value)
{
    return WideFloatToStrQix(value);
}

QString existence(const QString& path)
{
    return QFileInfo::exists(path) ? QStringLiteral("found") : QStringLiteral("MISSING");
}

void printTable(QTextStream& out, const char* title, const QString& path, const TToleranceTable* table)
{
    // The path and whether the file exists are printed even when the table was not loaded, so a
    // missing or refused file shows up here.
    out << "\n" << title << ": " << path << " (" << existence(path) << ")\n";
    if (!table) {
        out << "  not loaded\n";
        return;
    }
    out << "  " << table->count() << " rows: diameter from; diameter to; thickness from; thickness to; product\n";
    for (int i = 0; i < table->count(); ++i) {
        const TToleranceLine& row = table->at(i);
        out << "  " << number(row.DiameterFrom) << "; " << number(row.DiameterTo) << "; "
            << number(row.ThicknessFrom) << "; " << number(row.ThicknessTo) << "; " << row.ProductText << "\n";
    }
}

} // namespace

int CommandLine::runConfig(QTextStream& out)
{
    const DataLocation location = DataLocation::resolve(m_executable, m_configDirectory);
    ConsoleUserInterface ui;
    Configuration config;
    ProductTables tables;
    // All three loads run even when one fails; each failure only adds a message to ui, and the
    // messages are listed at the end in the order the loads produced them.
    config.LoadConfiguration(location, ui);
    tables.LoadPipeProductTable(location, ui);
    tables.LoadSheetProductTable(location, ui);

    out << "Configuration: " << config.ConfigFile << " (" << existence(config.ConfigFile) << ")\n";

    out << "\nMaterials (" << config.Materials.size() << "): name; conductivity law; limits\n";
    for (qsizetype i = 0; i < config.Materials.size(); ++i) {
        const MaterialRecord& m = config.Materials[i];
        // value(i) gives an empty name when the names list is shorter than the records, instead of
        // reading past its end.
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
            << number(m.SpecificHeat) << "; " << number(m.LatentHeat) << "; " << number(m.FreezingPoint) << "\n";
    }

    out << "\nHelp documents (" << config.HelpFilePaths.size() << "):\n";
    for (qsizetype i = 0; i < config.HelpFilePaths.size(); ++i)
        out << "  " << i << "  " << config.HelpFilePaths[i] << " (" << existence(config.HelpFilePaths[i]) << ")\n";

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
    // Any message, of whatever kind, makes the exit code 1.
    return ui.messages().isEmpty() ? 0 : 1;
}

} // namespace tervo
