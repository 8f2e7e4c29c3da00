#include "config/Configuration.h"

#include "config/DataLocation.h"
#include "config/IniFile.h"
#include "config/TextTable.h"
#include "util/Errors.h"
#include "util/MessageSink.h"
#include "util/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <system_error>

namespace tervo {

namespace {

const QString GlobalSection = QStringLiteral("Global");
const QString SkinIndexKey = QStringLiteral("SkinIndex");
const QString LanguageKey = QStringLiteral("Language");
const QString UnitsKey = QStringLiteral("Units");
const QString PriceBasisKey = QStringLiteral("PriceBasis");
const QString PreferredFont = QStringLiteral("Arial Unicode MS");
// What the section of the entries' English names and the keys of the English texts of [Global] add to
// the name of what they translate.
const QString EnglishSuffix = QStringLiteral("English");

constexpr double NoCladdingEmissivity = 0.93;
constexpr double DefaultSteelEmissivity = 0.7;

// Takes the ";"-separated fields of one numbered entry from the front. A field that must end at a
// ";" but has none is empty, so a missing ";" shows up as a number that does not parse.
class EntryFields
{
public:
    explicit EntryFields(const QString& entry) : m_rest(entry) {}

    QString name()
    {
        const qsizetype end = m_rest.indexOf(u';');
        const QString field = end < 0 ? m_rest : m_rest.first(end);
        m_rest = end < 0 ? QString() : m_rest.sliced(end + 1);
        return field;
    }

    double number()
    {
        const qsizetype end = m_rest.indexOf(u';');
        if (end < 0)
            return parseNumber(QString());
        const QString field = m_rest.first(end);
        m_rest = m_rest.sliced(end + 1);
        return parseNumber(field);
    }

    // The entry's last field: up to a further ";" if there is one, else the rest.
    double lastNumber()
    {
        const qsizetype end = m_rest.indexOf(u';');
        return parseNumber(end < 0 ? m_rest : m_rest.first(end));
    }

private:
    QString m_rest;
};

// The shipped configuration with the user's file read over it: a key the user's file holds, even with
// an empty value, is taken from there, every other key from the shipped file. So a user's copy made
// by an older version still gets the settings a newer one ships.
class LayeredIni
{
public:
    LayeredIni(const IniFile& shipped, const IniFile* user) : m_shipped(shipped), m_user(user) {}

    QString value(QStringView section, QStringView key, const QString& defaultValue = {}) const
    {
        if (m_user) {
            if (std::optional<QString> value = m_user->find(section, key))
                return *value;
        }
        return m_shipped.value(section, key, defaultValue);
    }

    // The English text that englishKey of englishSection gives for the value of key in section: the
    // user's file's when it holds the English key; else the shipped file's, unless the user's file
    // gives the value itself and ownPart of it differs from the shipped one's, as the shipped English
    // text translates the shipped value, not the user's own.
    template <typename OwnPart>
    QString english(QStringView section, QStringView key, QStringView englishSection, QStringView englishKey,
                    OwnPart ownPart) const
    {
        if (m_user) {
            if (std::optional<QString> value = m_user->find(englishSection, englishKey))
                return *value;
            if (const std::optional<QString> value = m_user->find(section, key);
                value && ownPart(*value) != ownPart(m_shipped.value(section, key)))
                return {};
        }
        return m_shipped.value(englishSection, englishKey);
    }

private:
    const IniFile& m_shipped;
    const IniFile* m_user;
};

QString nameOf(const QString& entry)
{
    return EntryFields(entry).name();
}

QString wholeText(const QString& value)
{
    return value;
}

// An entry's English name, from the section named after the entry's own section: [MaterialEnglish]
// names the entries of [Material] under their keys. The name ends at a ";" as the own name does.
DataText entryName(const LayeredIni& ini, const QString& section, const QString& key, const QString& name)
{
    const QString english = ini.english(section, key, section + EnglishSuffix, key, nameOf);
    return {name, nameOf(english)};
}

// A text of [Global] and its English counterpart, the key of the same name with EnglishSuffix.
DataText globalText(const LayeredIni& ini, const QString& key)
{
    return {ini.value(GlobalSection, key),
            ini.english(GlobalSection, key, GlobalSection, key + EnglishSuffix, wholeText)};
}

// Calls read for the keys and values of prefix<first>, prefix<first+1>, ... up to the first empty or
// absent one; an entry after a gap in the numbering is never reached.
template <typename Read>
void readNumbered(const LayeredIni& ini, const QString& section, const QString& prefix, int first, Read read)
{
    for (int n = first;; ++n) {
        const QString key = prefix + QString::number(n);
        const QString entry = ini.value(section, key);
        if (entry.isEmpty())
            return;
        read(key, entry);
    }
}

int integerOr0(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

void createFolderOf(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()),
                                        error);
    if (error) {
        throw FileError(QStringLiteral("Cannot create folder \"%1\". %2")
                            .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(error.message())));
    }
}

} // namespace

void Configuration::LoadConfiguration(const DataLocation& location, MessageSink& ui,
                                      const FontQuery& fontInstalled)
{
    *this = Configuration();
    ConfigFile = location.configFile();
    UserFile = location.userFile;
    SteelEmissivity = 0.0;

    // A user's file that cannot be read is left out, and left alone: SaveChoices will not replace
    // it either, as it cannot read it.
    std::optional<IniFile> user;
    if (!UserFile.isEmpty() && QFileInfo::exists(UserFile)) {
        try {
            user.emplace(IniFile::readFile(UserFile));
        } catch (const Error& error) {
            ui.error(tx(txtErrReadIni) + error.message());
        }
    }
    const IniFile* userIni = user ? &*user : nullptr;

    // A failure ends the load where it happened; what was read so far stays, and the built-in entries
    // below are added in any case so that the windows work with a partial configuration.
    std::optional<IniFile> file;
    try {
        const LayeredIni ini(file.emplace(IniFile::readFile(ConfigFile)), userIni);

        // Name and record are appended together only when the whole entry parsed, so the two lists stay
        // index-aligned after a failure.
        const QString materialSection = QStringLiteral("Material");
        readNumbered(ini, materialSection, QStringLiteral("Mat"), 1,
                     [&](const QString& key, const QString& entry) {
                         EntryFields fields(entry);
                         const QString name = fields.name();
                         MaterialRecord material;
                         material.LambdaAt0 = fields.number();
                         material.LambdaSlope = fields.number();
                         material.MinTemp = fields.number();
                         material.MaxTemp = fields.number();
                         material.PolyethyleneNote = fields.lastNumber() != 0.0;
                         MaterialDataNames.append(entryName(ini, materialSection, key, name));
                         MaterialNames.append(MaterialDataNames.last().own);
                         Materials.append(material);
                     });

        const QString claddingSection = QStringLiteral("Cladding");
        readNumbered(ini, claddingSection, QStringLiteral("Clad"), 1,
                     [&](const QString& key, const QString& entry) {
                         EntryFields fields(entry);
                         const QString name = fields.name();
                         const CladdingRecord cladding{fields.lastNumber()};
                         if (name == u"Fe")
                             SteelEmissivity = cladding.SurfaceEmissivity;
                         CladdingDataNames.append(entryName(ini, claddingSection, key, name));
                         CladdingNames.append(CladdingDataNames.last().own);
                         Claddings.append(cladding);
                     });

        if (fontInstalled && fontInstalled(PreferredFont))
            FontName = PreferredFont;
        else
            FontName = ini.value(GlobalSection, QStringLiteral("FontName"), QStringLiteral("Arial"));

        FontCharSet =
            integerOr0(ini.value(GlobalSection, QStringLiteral("CurrCharSet"), QStringLiteral("0")));
        SalesAddressText = globalText(ini, QStringLiteral("SalesAddress"));
        SalesAddress = SalesAddressText.own;
        DisclaimerText = globalText(ini, QStringLiteral("Disclaimer"));
        Disclaimer = DisclaimerText.own;

        const QString mediumSection = QStringLiteral("MediumType");
        readNumbered(ini, mediumSection, QStringLiteral("Med"), 1,
                     [&](const QString& key, const QString& entry) {
                         EntryFields fields(entry);
                         const QString name = fields.name();
                         MediumRecord medium;
                         medium.Density = fields.number();
                         medium.SpecificHeat = fields.number();
                         medium.LatentHeat = fields.number();
                         medium.FreezingPoint = fields.lastNumber();
                         MediumDataNames.append(entryName(ini, mediumSection, key, name));
                         MediumNames.append(MediumDataNames.last().own);
                         Media.append(medium);
                     });

        ShowSurfaceTemp =
            ini.value(GlobalSection, QStringLiteral("ShowSurfaceTemp"), QStringLiteral("0")) == u"1";

        HelpFileDir = ini.value(GlobalSection, QStringLiteral("HelpFileDir"), QStringLiteral("HELP"));
        const QString helpFolder = location.directory + u'/' + HelpFileDir + u'/';
        readNumbered(ini, QStringLiteral("HelpFiles"), QStringLiteral("Help"), 0,
                     [this, &helpFolder](const QString&, const QString& entry) {
                         HelpFilePaths.append(helpFolder + entry);
                     });
    } catch (const Error& error) {
        ui.error(tx(txtErrReadIni) + error.message());
    }
    // The skin is written back at exit, so it is read even when an entry stopped the load: a broken
    // material must not also cost the user the stored skin.
    if (file) {
        const LayeredIni choices(*file, userIni);
        SkinIndex = integerOr0(choices.value(GlobalSection, SkinIndexKey, QStringLiteral("0")));
        Language = choices.value(GlobalSection, LanguageKey, QString()).trimmed();
        Units = choices.value(GlobalSection, UnitsKey, QString()).trimmed();
        PriceBasis = choices.value(GlobalSection, PriceBasisKey, QString()).trimmed();
    }

    MaterialNames.append(tx(txtConductivity));
    MaterialDataNames.append(DataText());
    Materials.append(MaterialRecord{MaterialRecord::UserDefinedMarker, MaterialRecord::UserDefinedMarker,
                                    -200.0, 200.0, false});
    CladdingNames.prepend(tx(txtNone));
    CladdingDataNames.prepend(DataText());
    Claddings.prepend(CladdingRecord{NoCladdingEmissivity});
    SteelEmissivityFromCladding = SteelEmissivity != 0.0;
    if (!SteelEmissivityFromCladding)
        SteelEmissivity = DefaultSteelEmissivity;
    nameEntriesIn(language());
}

void Configuration::nameEntriesIn(tervo::Language language)
{
    const auto rename = [language](QStringList& names, const QList<DataText>& dataNames) {
        for (qsizetype i = 0; i < names.size() && i < dataNames.size(); ++i) {
            if (!dataNames[i].english.isEmpty())
                names[i] = dataNames[i].in(language);
        }
    };
    rename(MaterialNames, MaterialDataNames);
    rename(CladdingNames, CladdingDataNames);
    rename(MediumNames, MediumDataNames);
    SalesAddress = SalesAddressText.in(language);
    Disclaimer = DisclaimerText.in(language);
}

bool Configuration::SaveChoices(MessageSink& ui) const
{
    const QString& target = UserFile.isEmpty() ? ConfigFile : UserFile;
    try {
        // The user's file starts as a copy of the shipped one, so that it holds every setting, in the
        // shipped file's encoding, for the user to edit.
        const bool firstWrite = target != ConfigFile && !QFileInfo::exists(target);
        IniFile ini = IniFile::readFile(firstWrite ? ConfigFile : target);
        // A choice the user never made (an empty code) is not written, so that the program keeps
        // following the system's language.
        const std::pair<const QString&, QString> choices[] = {{SkinIndexKey, QString::number(SkinIndex)},
                                                              {LanguageKey, Language},
                                                              {UnitsKey, Units},
                                                              {PriceBasisKey, PriceBasis}};
        bool changed = false;
        for (const auto& [key, value] : choices) {
            if (value.isEmpty() || ini.find(GlobalSection, key) == value)
                continue;
            ini.setValue(GlobalSection, key, value);
            changed = true;
        }
        // Leaving an unchanged file alone spares a read-only installation an error at every exit, and
        // a user who changed nothing a file of their own.
        if (!changed)
            return true;
        if (firstWrite)
            createFolderOf(target);
        ini.writeFile(target);
        return true;
    } catch (const Error& error) {
        ui.error(tx(txtErrReadIni) + error.message());
        return false;
    }
}

} // namespace tervo
