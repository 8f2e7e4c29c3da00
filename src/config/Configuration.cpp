#include "config/Configuration.h"

#include "config/DataLocation.h"
#include "config/IniFile.h"
#include "config/TextTable.h"
#include "util/Errors.h"
#include "util/MessageSink.h"
#include "util/NumberText.h"
#include "util/PermanentText.h"

#include <optional>

namespace tervo {

namespace {

const QString GlobalSection = QStringLiteral("Global");
const QString SkinIndexKey = QStringLiteral("SkinIndex");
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

// Calls read for the values of prefix<first>, prefix<first+1>, ... up to the first empty or absent
// one; an entry after a gap in the numbering is never reached.
template <typename Read>
void readNumbered(const IniFile& ini, const QString& section, const QString& prefix, int first, Read read)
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

} // namespace

void Configuration::LoadConfiguration(const DataLocation& location, MessageSink& ui,
                                      const FontQuery& fontInstalled)
{
    *this = Configuration();
    ConfigFile = location.configFile();
    SteelEmissivity = 0.0;

    // A failure ends the load where it happened; what was read so far stays, and the built-in entries
    // below are added in any case so that the windows work with a partial configuration.
    std::optional<IniFile> file;
    try {
        const IniFile& ini = file.emplace(IniFile::readFile(ConfigFile));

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
    if (file)
        SkinIndex = integerOr0(file->value(GlobalSection, SkinIndexKey, QStringLiteral("0")));

    MaterialNames.append(tx(txtConductivity));
    Materials.append(MaterialRecord{MaterialRecord::UserDefinedMarker, MaterialRecord::UserDefinedMarker,
                                    -200.0, 200.0, false});
    CladdingNames.prepend(tx(txtNone));
    Claddings.prepend(CladdingRecord{NoCladdingEmissivity});
    if (SteelEmissivity == 0.0)
        SteelEmissivity = DefaultSteelEmissivity;
}

bool Configuration::SaveSkinIndex(MessageSink& ui) const
{
    try {
        IniFile ini = IniFile::readFile(ConfigFile);
        const QString value = QString::number(SkinIndex);
        // Leaving an unchanged file alone spares a read-only installation an error at every exit.
        if (ini.find(GlobalSection, SkinIndexKey) == value)
            return true;
        ini.setValue(GlobalSection, SkinIndexKey, value);
        ini.writeFile(ConfigFile);
        return true;
    } catch (const Error& error) {
        ui.error(tx(txtErrReadIni) + error.message());
        return false;
    }
}

} // namespace tervo
