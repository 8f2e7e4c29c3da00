#pragma once

#include "config/TextTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tervo {

class MessageSink;
struct DataLocation;

struct MaterialRecord
{
    // The value of LambdaAt0 that marks the user-defined conductivity entry.
    static constexpr double UserDefinedMarker = -99.0;

    double LambdaAt0 = 0.0;   // W/mK at 0 degC
    double LambdaSlope = 0.0; // W/mK2
    double MinTemp = 0.0;     // degC
    double MaxTemp = 0.0;     // degC
    bool PolyethyleneNote = false;

    bool isUserDefined() const { return LambdaAt0 == UserDefinedMarker; }
};

struct CladdingRecord
{
    double SurfaceEmissivity = 0.0;
};

struct MediumRecord
{
    double Density = 0.0;       // kg/m3
    double SpecificHeat = 0.0;  // J/kgK
    double LatentHeat = 0.0;    // kJ/kg
    double FreezingPoint = 0.0; // degC
};

// A text the data file gives in its own language, Russian, and, where the file gives one, in English.
struct DataText
{
    QString own;
    QString english; // empty when the file gives none

    // The text to show in language: the English one where there is one, else the file's own.
    const QString& in(Language language) const
    {
        return language == Language::English && !english.isEmpty() ? english : own;
    }
};

// The reference data and settings read from the configuration file. The name lists and the record
// lists are index-aligned: position i of MaterialNames and of Materials describe the same material.
// Loaded once at start-up and read-only afterwards, apart from the user's choices (SkinIndex, Language,
// Units) and the language the names are shown in.
//
// The names in MaterialNames, CladdingNames and MediumNames, and SalesAddress and Disclaimer, are the
// ones shown, in the language of the texts: the English names the file gives in its sections
// [MaterialEnglish], [CladdingEnglish] and [MediumTypeEnglish] (under the keys of the entries they
// name) and as SalesAddressEnglish and DisclaimerEnglish in [Global], the file's own names where it
// gives no English one.
class Configuration
{
public:
    QStringList MaterialNames;
    QList<MaterialRecord> Materials;
    QStringList CladdingNames;
    QList<CladdingRecord> Claddings;
    QStringList MediumNames;
    QList<MediumRecord> Media;
    QStringList HelpFilePaths;
    // The file's own and English names of the entries of the three name lists, index-aligned with
    // them; empty for the entries the program adds itself, which the text table names. The own names
    // stay what they are whatever the language: the cladding named "Fe", for one, is found by its own
    // name.
    QList<DataText> MaterialDataNames;
    QList<DataText> CladdingDataNames;
    QList<DataText> MediumDataNames;

    double SteelEmissivity = 0.7;
    // Whether SteelEmissivity is that of the cladding named "Fe" (rather than the built-in value).
    bool SteelEmissivityFromCladding = false;
    QString FontName = QStringLiteral("Arial");
    // The font's character set as a Windows number (204 for Cyrillic), the file's key CurrCharSet.
    int FontCharSet = 0;
    QString SalesAddress;
    QString Disclaimer;
    DataText SalesAddressText;
    DataText DisclaimerText;
    bool ShowSurfaceTemp = false;
    QString HelpFileDir = QStringLiteral("HELP");
    int SkinIndex = 0;
    // The interface language ("ru", "en") and the units ("metric", "us") the user chose, as stored;
    // empty when the file holds no choice.
    QString Language;
    QString Units;
    // What energy prices are quoted per in US units ("kwh", "mmbtu"); empty when not chosen.
    QString PriceBasis;

    // The configuration file LoadConfiguration read.
    QString ConfigFile;
    // The user's own configuration (DataLocation::userFile), read over ConfigFile key by key and written
    // instead of it; empty when SaveChoices writes ConfigFile itself.
    QString UserFile;

    // Asks whether a screen font is installed. The desktop program supplies the font list; without
    // one no font counts as installed.
    using FontQuery = std::function<bool(const QString& family)>;

    // Reads the configuration file of location, and the user's file over it when there is one,
    // replacing everything loaded before. Errors are shown through ui as txtErrReadIni followed by the
    // reason; the lists then hold what was read up to the error plus the built-in entries. A user's file
    // that cannot be read is reported and left out. An English name or text the user's file does not
    // hold is taken from the shipped file only while the user's file leaves what it names as shipped
    // (the same name of the entry, the same text): a user's copy made by an older version, which has
    // no English names, gets the shipped ones, and a material of the user's own is not given the
    // English name of the shipped material it replaced.
    void LoadConfiguration(const DataLocation& location, MessageSink& ui,
                           const FontQuery& fontInstalled = {});

    // Writes SkinIndex, and Language, Units and PriceBasis when they are chosen, into [Global] of the user's
    // file, or of ConfigFile when there is none, changing nothing else in the file. A user's file that does
    // not exist yet starts as a copy of ConfigFile (its folder is created). Returns false (after telling the
    // user) when the file could not be written; the file on disk is then as it was.
    bool SaveChoices(MessageSink& ui) const;

    // Names the file's entries and texts in language: in English those that have an English name,
    // every other in the file's own language. The entries the program adds itself keep their names
    // (applyLanguage renames them). LoadConfiguration ends with the language of the texts.
    void nameEntriesIn(tervo::Language language);
};

} // namespace tervo
