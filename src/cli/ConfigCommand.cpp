/*
 * Implements `tervo config`. runConfig loads the configuration and both product tables through a
 * ConsoleUserInterface that has no echo, so the load problems are collected instead of shown. It
 * then prints every section in a fixed order: the configuration files, materials, claddings,
 * media, help documents, settings, the pipe table and the sheet table, and last the collected
 * messages. Each helper in the anonymous namespace writes one section from the loaded
 * Configuration and numbers its entries from 0. Any collected message makes the exit code 1.
 */
#include "cli/ConfigCommand.h"

#include "cli/ConsoleUserInterface.h"
#include "config/Configuration.h"
#include "config/DataLocation.h"
#include "config/ProductTables.h"
#include "util/NumberText.h"

#include <QFileInfo>
#include <QTextStream>

namespace tervo {

namespace {

QString number(double value)
{
    // Every section formats its numbers through this one helper, so they all look alike.
    return numberToText(value);
}

QString existence(const QString& path)
{
    // This reports only whether the path exists. A file that exists but could not be read still
    // shows "found", and the error list at the end tells the rest.
    return QFileInfo::exists(path) ? QStringLiteral("found") : QStringLiteral("MISSING");
}

// An entry's name as the data file gives it, whatever the language; the entries the program adds
// itself by the name they have.
QString entryName(const QStringList& names, const QList<DataText>& dataNames, qsizetype i)
{
    // QList::value gives an empty DataText when dataNames is shorter than names. With three data
    // names, entry 3 therefore falls back to names.value(3).
    const QString& own = dataNames.value(i).own;
    return own.isEmpty() ? names.value(i) : own;
}

// The English name the data gives for the entry listed on the line before, on a line of its own.
void printEnglish(QTextStream& out, const QString& english)
{
    // An empty English name prints no line at all, so only entries whose data gives one have this
    // extra line.
    if (!english.isEmpty())
        out << "     in English: " << english << "\n";
}

void printTable(QTextStream& out, const char* title, const QString& path, const ProductTable* table)
{
    out << "\n" << title << ": " << path << " (" << existence(path) << ")\n";
    // A null table still gets its path and existence line above, so a missing file and a failed
    // load can be told apart.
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
        // The English product text goes on its own line under the row, as with the other sections.
        printEnglish(out, row.ProductTextEnglish);
    }
}

void printMaterials(QTextStream& out, const Configuration& config)
{
    out << "\nMaterials (" << config.Materials.size() << "): name; conductivity law; limits\n";
    for (qsizetype i = 0; i < config.Materials.size(); ++i) {
        const MaterialRecord& m = config.Materials[i];
        out << "  " << i << "  " << entryName(config.MaterialNames, config.MaterialDataNames, i) << "; ";
        // A user-defined material has no linear law to print, so only its limits follow.
        if (m.isUserDefined())
            out << "user-defined conductivity";
        else
            out << "lambda = " << number(m.LambdaAt0) << " + " << number(m.LambdaSlope) << " * t W/mK";
        out << "; " << number(m.MinTemp) << " .. " << number(m.MaxTemp) << " degC";
        if (m.PolyethyleneNote)
            out << "; polyethylene note";
        out << "\n";
        // Indexed with value(), so a material without a data name prints no English line.
        printEnglish(out, config.MaterialDataNames.value(i).english);
    }
}

void printCladdings(QTextStream& out, const Configuration& config)
{
    out << "\nCladdings (" << config.Claddings.size() << "): name; emissivity\n";
    for (qsizetype i = 0; i < config.Claddings.size(); ++i) {
        out << "  " << i << "  " << entryName(config.CladdingNames, config.CladdingDataNames, i) << "; "
            << number(config.Claddings[i].SurfaceEmissivity) << "\n";
        printEnglish(out, config.CladdingDataNames.value(i).english);
    }
    // The bare surfaces take the emissivity of the cladding named exactly "Fe": a file that renames it
    // silently falls back to the built-in value, so say which it is.
    out << "  steel emissivity (bare surfaces): " << number(config.SteelEmissivity)
        << (config.SteelEmissivityFromCladding ? ", from the cladding named \"Fe\""
                                               : ", built in: no cladding named \"Fe\" gives one")
        << "\n";
}

void printMedia(QTextStream& out, const Configuration& config)
{
    out << "\nMedia (" << config.Media.size()
        << "): name; density kg/m3; heat capacity J/kgK; latent heat kJ/kg; freezing point degC\n";
    for (qsizetype i = 0; i < config.Media.size(); ++i) {
        const MediumRecord& m = config.Media[i];
        out << "  " << i << "  " << entryName(config.MediumNames, config.MediumDataNames, i) << "; "
            << number(m.Density) << "; " << number(m.SpecificHeat) << "; " << number(m.LatentHeat) << "; "
            << number(m.FreezingPoint) << "\n";
        printEnglish(out, config.MediumDataNames.value(i).english);
    }
}

void printHelpDocuments(QTextStream& out, const Configuration& config)
{
    out << "\nHelp documents (" << config.HelpFilePaths.size() << "):\n";
    for (qsizetype i = 0; i < config.HelpFilePaths.size(); ++i)
        out << "  " << i << "  " << config.HelpFilePaths[i] << " (" << existence(config.HelpFilePaths[i])
            << ")\n";
}

void printSettings(QTextStream& out, const Configuration& config, const DataLocation& location)
{
    // The English logo is optional, so its absence is explained as a fallback rather than shown as
    // MISSING.
    out << "\nSettings:\n"
        << "  FontName: " << config.FontName << "\n"
        << "  CurrCharSet: " << config.FontCharSet << "\n"
        << "  SalesAddress: " << config.SalesAddressText.own << "\n"
        << "  SalesAddressEnglish: " << config.SalesAddressText.english << "\n"
        << "  Disclaimer: " << config.DisclaimerText.own << "\n"
        << "  DisclaimerEnglish: " << config.DisclaimerText.english << "\n"
        << "  ShowSurfaceTemp: " << (config.ShowSurfaceTemp ? "1" : "0") << "\n"
        << "  HelpFileDir: " << config.HelpFileDir << "\n"
        << "  SkinIndex: " << config.SkinIndex << "\n"
        << "  Logo: " << location.logoFile() << " (" << existence(location.logoFile()) << ")\n"
        << "  English logo: " << location.englishLogoFile() << " ("
        << (QFileInfo::exists(location.englishLogoFile()) ? "found" : "none: the logo serves both languages")
        << ")\n";
}

} // namespace

int runConfig(const DataLocation& location, QTextStream& out)
{
    ConsoleUserInterface ui;
    Configuration config;
    ProductTables tables;
    // The loads run in the same order as ProgramData::load, and all their messages collect in ui.
    config.LoadConfiguration(location, ui);
    tables.LoadPipeProductTable(location, ui);
    tables.LoadSheetProductTable(location, ui);

    out << "Configuration: " << config.ConfigFile << " (" << existence(config.ConfigFile) << ")\n";
    // A user file that does not exist yet is normal and does not count as an error.
    if (!config.UserFile.isEmpty()) {
        out << "User configuration: " << config.UserFile << " ("
            << (QFileInfo::exists(config.UserFile) ? "found, read over the configuration" : "not written yet")
            << ")\n";
    }
    printMaterials(out, config);
    printCladdings(out, config);
    printMedia(out, config);
    printHelpDocuments(out, config);
    printSettings(out, config, location);
    printTable(out, "Pipe product table", location.pipeTableFile(), tables.PipeProductTable.get());
    printTable(out, "Sheet product table", location.sheetTableFile(), tables.SheetProductTable.get());

    // Every message kind is listed here, information included, not only errors.
    out << "\nErrors (" << ui.messages().size() << "):\n";
    for (const ConsoleUserInterface::Message& m : ui.messages())
        out << "  " << ConsoleUserInterface::kindName(m.kind) << ": " << m.text << "\n";
    // Flushed before returning, so the whole report is written even if the caller exits at once.
    out.flush();
    // Any recorded message, whatever its kind, gives the exit code 1.
    return ui.messages().isEmpty() ? 0 : 1;
}

} // namespace tervo
