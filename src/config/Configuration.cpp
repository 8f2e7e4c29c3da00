#include "config/Configuration.h"

#include "config/DataLocation.h"
#include "config/IniFile.h"
#include "config/TextTable.h"
#include "util/Errors.h"
#include "util/MessageSink.h"
#include "util/NumberText.h"
#include "util/PermanentText.h"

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

private:
    const IniFile& m_shipped;
    const IniFile* m_user;
};

// Calls read for the values of prefix<first>, prefix<first+1>, ... up to the first empty or absent
// one; an entry after a gap in the numbering is never reached.
template <typename Read>
void readNumbered(const LayeredIni& ini, const QString& section, const QString& prefix, int first, Read read)
{
    for (int n = first;; ++n) {
        const QString entry = ini.value(section, prefix + QString::number(n));
        if (entry.isEmpty())
            return;
        read(entry);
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
        readNumbered(ini, QStringLiteral("Material"), QStringLiteral("Mat"), 1, [this](const QString& entry) {
            EntryFields fields(entry);
            const QString name = fields.name();
            MaterialRecord material;
            material.LambdaAt0 = fields.number();
            material.LambdaSlope = fields.number();
            material.MinTemp = fields.number();
            material.MaxTemp = fields.number();
            material.PolyethyleneNote = fields.lastNumber() != 0.0;
            MaterialNames.append(permanentText(name));
            Materials.append(material);
        });

        readNumbered(ini, QStringLiteral("Cladding"), QStringLiteral("Clad"), 1,
                     [this](const QString& entry) {
                         EntryFields fields(entry);
                         const QString name = fields.name();
                         const CladdingRecord cladding{fields.lastNumber()};
                         if (name == u"Fe")
                             SteelEmissivity = cladding.SurfaceEmissivity;
                         CladdingNames.append(permanentText(name));
                         Claddings.append(cladding);
                     });

        if (fontInstalled && fontInstalled(PreferredFont))
            FontName = PreferredFont;
        else
            FontName = ini.value(GlobalSection, QStringLiteral("FontName"), QStringLiteral("Arial"));

        CurrCharSet =
            integerOr0(ini.value(GlobalSection, QStringLiteral("CurrCharSet"), QStringLiteral("0")));
        SalesAddress = ini.value(GlobalSection, QStringLiteral("SalesAddress"));
        Disclaimer = ini.value(GlobalSection, QStringLiteral("Disclaimer"));

        readNumbered(ini, QStringLiteral("MediumType"), QStringLiteral("Med"), 1,
                     [this](const QString& entry) {
                         EntryFields fields(entry);
                         const QString name = fields.name();
                         MediumRecord medium;
                         medium.Density = fields.number();
                         medium.SpecificHeat = fields.number();
                         medium.LatentHeat = fields.number();
                         medium.FreezingPoint = fields.lastNumber();
                         MediumNames.append(permanentText(name));
                         Media.append(medium);
                     });

        ShowSurfaceTemp =
            ini.value(GlobalSection, QStringLiteral("ShowSurfaceTemp"), QStringLiteral("0")) == u"1";

        HelpFileDir = ini.value(GlobalSection, QStringLiteral("HelpFileDir"), QStringLiteral("HELP"));
        const QString helpFolder = location.directory + u'/' + HelpFileDir + u'/';
        readNumbered(ini, QStringLiteral("HelpFiles"), QStringLiteral("Help"), 0,
                     [this, &helpFolder](const QString& entry) { HelpFilePaths.append(helpFolder + entry); });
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
    Materials.append(MaterialRecord{MaterialRecord::UserDefinedMarker, MaterialRecord::UserDefinedMarker,
                                    -200.0, 200.0, false});
    CladdingNames.prepend(tx(txtNone));
    Claddings.prepend(CladdingRecord{NoCladdingEmissivity});
    SteelEmissivityFromCladding = SteelEmissivity != 0.0;
    if (!SteelEmissivityFromCladding)
        SteelEmissivity = DefaultSteelEmissivity;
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
