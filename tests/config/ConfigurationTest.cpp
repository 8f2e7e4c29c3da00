/*
 * Tests how the configuration file of a data folder is loaded into a Configuration and how
 * SaveChoices writes the skin choice back into it. A fixture writes bytes as "tervo.dat" in a
 * temporary folder and loads them through LoadConfiguration with a recording message sink. The
 * tests then check the lists, settings, built-in entries and messages. Each parameterised suite
 * varies one thing per row: a field rule, an encoding, the cause of an aborted load, the source of
 * an English name, or the layout of a save. The save tests compare the file byte for byte and list
 * the folder, so a save may leave no other file beside it.
 */
#include "config/Configuration.h"

#include "config/DataLocation.h"
#include "config/TextTable.h"
#include "support/KilledRun.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <sys/stat.h>

namespace tervo {
namespace {

using test::RecordingMessageSink;
using test::TempDir;

// Builds UTF-16 bytes by hand, byte order mark first and then each code unit, so the encoding
// tests get exact layouts without a codec. Callers drop the two mark bytes with sliced(2) for the
// cases without a mark.
QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArrayLiteral("\xFF\xFE") : QByteArrayLiteral("\xFE\xFF");
    // Each QChar is one UTF-16 code unit, so a character outside the basic plane comes out as its
    // surrogate pair with no special handling.
    for (const QChar c : text) {
        // For example, U+041C gives low 0x1C and high 0x04, which little-endian writes as 1C 04
        // and big-endian as 04 1C.
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

// A data folder with the configuration file "tervo.dat", loaded into config.
class ConfigurationFixture : public testing::Test
{
protected:
    // The file is found from the temporary folder and the base name "tervo". configPath is the
    // path that location resolves to, which tests compare with ConfigFile and with error texts.
    DataLocation location() const { return DataLocation{dir.path(), QStringLiteral("tervo")}; }
    QString configPath() const { return location().configFile(); }

    // Writes first and then loads, so each call replaces the file the previous call wrote. An
    // empty font query is passed unless a test gives one.
    void load(const QByteArray& bytes, const Configuration::FontQuery& fonts = {})
    {
        dir.write(QStringLiteral("tervo.dat"), bytes);
        // Every problem goes to ui, so a test sees a clean load as an empty ui.messages.
        config.LoadConfiguration(location(), ui, fonts);
    }
    // QByteArray built from a char pointer stops at the first NUL byte, so UTF-16 bytes must go
    // through the QByteArray overload, never this one.
    void load(const char* text) { load(QByteArray(text)); }

    // The built-ins every load ends with, whatever the file held.
    void expectBuiltIns() const
    {
        // Whatever the file held, the user-defined conductivity entry is appended last and the
        // "none" cladding is put first. Both carry fixed values, and every name list runs parallel
        // to its record list.
        ASSERT_FALSE(config.Materials.isEmpty());
        EXPECT_EQ(config.MaterialNames.size(), config.Materials.size());
        EXPECT_EQ(config.MaterialNames.last(), tx(txtConductivity));
        const MaterialRecord& user = config.Materials.last();
        EXPECT_TRUE(user.isUserDefined());
        // Exact comparisons are intended here: these are built-in constants, not numbers parsed
        // from text.
        EXPECT_EQ(user.LambdaSlope, -99.0);
        EXPECT_EQ(user.MinTemp, -200.0);
        EXPECT_EQ(user.MaxTemp, 200.0);
        EXPECT_FALSE(user.PolyethyleneNote);
        ASSERT_FALSE(config.Claddings.isEmpty());
        EXPECT_EQ(config.CladdingNames.size(), config.Claddings.size());
        // Because the built-in cladding takes index 0, the file's Clad1 is always Claddings[1] in
        // the tests below.
        EXPECT_EQ(config.CladdingNames.first(), tx(txtNone));
        EXPECT_EQ(config.Claddings.first().SurfaceEmissivity, 0.93);
        // Media have no built-in entry, so only the parallel sizes can be checked.
        EXPECT_EQ(config.MediumNames.size(), config.Media.size());
    }

    // The expected message is the read-error text with the reason appended directly after it, with
    // no separator added here.
    QString errorText(const char* reason) const { return tx(txtErrReadIni) + QString::fromUtf8(reason); }

    TempDir dir;
    RecordingMessageSink ui;
    // One Configuration serves every load in a test, which lets LoadingAgainReplacesTheFirstLoad
    // check that a second load keeps nothing from the first.
    Configuration config;
};

// ---- A complete file --------------------------------------------------------------------------------

const char* const FullFile = "[Global]\r\n"
                             "FontName=Tahoma\r\n"
                             "CurrCharSet=204\r\n"
                             "SalesAddress=Sales, Street 1<CR>City\r\n"
                             "Disclaimer=No warranty; see terms\r\n"
                             "ShowSurfaceTemp=1\r\n"
                             "HelpFileDir=docs\r\n"
                             "SkinIndex=2\r\n"
                             "[Material]\r\n"
                             "Mat1=Wool; 0,035;0,00018;-50;250;0\r\n"
                             "Mat2=Foam;0.035;0.00018;-50;105;1;PE\r\n"
                             "[Cladding]\r\n"
                             "Clad1=Al;0,05\r\n"
                             "Clad2=Fe;0,3;steel\r\n"
                             "[MediumType]\r\n"
                             "Med1=Water;1000;4190;334;0\r\n"
                             "Med2=Brine;1200;3500;300;-10,5;\r\n"
                             "[HelpFiles]\r\n"
                             "Help0=a.html\r\n"
                             "Help1=b.html\r\n";

// The full file mixes decimal commas and points, a blank after a separator, a seventh field and a
// trailing ";". Each of these must read without any message.
TEST_F(ConfigurationFixture, ReadsEveryListAndSetting)
{
    load(FullFile);
    EXPECT_TRUE(ui.messages.isEmpty());
    expectBuiltIns();
    // ConfigFile holds the full path of the file that was read.
    EXPECT_EQ(config.ConfigFile, dir.filePath(QStringLiteral("tervo.dat")));

    EXPECT_EQ(config.MaterialNames,
              (QStringList{QStringLiteral("Wool"), QStringLiteral("Foam"), tx(txtConductivity)}));
    const MaterialRecord& wool = config.Materials[0];
    const MaterialRecord& foam = config.Materials[1];
    EXPECT_DOUBLE_EQ(wool.LambdaAt0, 0.035);
    // Wool's line also has a blank after the first ";", so a leading blank in a number field is
    // accepted as well.
    EXPECT_EQ(wool.LambdaAt0, foam.LambdaAt0); // a decimal comma reads as a decimal point
    EXPECT_EQ(wool.LambdaSlope, foam.LambdaSlope);
    EXPECT_EQ(wool.MinTemp, -50.0);
    EXPECT_EQ(wool.MaxTemp, 250.0);
    EXPECT_FALSE(wool.PolyethyleneNote);
    EXPECT_EQ(foam.MaxTemp, 105.0);
    // Foam's sixth field is 1, which sets the note; its seventh field "PE" is ignored.
    EXPECT_TRUE(foam.PolyethyleneNote);

    EXPECT_EQ(config.CladdingNames, (QStringList{tx(txtNone), QStringLiteral("Al"), QStringLiteral("Fe")}));
    EXPECT_DOUBLE_EQ(config.Claddings[1].SurfaceEmissivity, 0.05);
    EXPECT_DOUBLE_EQ(config.Claddings[2].SurfaceEmissivity, 0.3);
    // The steel emissivity is taken from the cladding named "Fe", here 0.3 instead of the default.
    EXPECT_DOUBLE_EQ(config.SteelEmissivity, 0.3);

    EXPECT_EQ(config.MediumNames, (QStringList{QStringLiteral("Water"), QStringLiteral("Brine")}));
    EXPECT_EQ(config.Media[0].Density, 1000.0);
    EXPECT_EQ(config.Media[0].SpecificHeat, 4190.0);
    EXPECT_EQ(config.Media[0].LatentHeat, 334.0);
    EXPECT_EQ(config.Media[0].FreezingPoint, 0.0);
    EXPECT_EQ(config.Media[1].FreezingPoint, -10.5); // the trailing ";" ends the field

    // Each help path is the data folder, then HelpFileDir, then the HelpN value, joined with "/".
    EXPECT_EQ(config.HelpFilePaths, (QStringList{dir.path() + QStringLiteral("/docs/a.html"),
                                                 dir.path() + QStringLiteral("/docs/b.html")}));
    EXPECT_EQ(config.FontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(config.FontCharSet, 204);
    // In Global values the "<CR>" marker stays as literal text and ";" is not a field separator,
    // unlike in list entries.
    EXPECT_EQ(config.SalesAddress, QStringLiteral("Sales, Street 1<CR>City"));
    EXPECT_EQ(config.Disclaimer, QStringLiteral("No warranty; see terms"));
    EXPECT_TRUE(config.ShowSurfaceTemp);
    EXPECT_EQ(config.SkinIndex, 2);
}

// With no file there is no message at all. Only the built-ins and the defaults remain: steel 0.7,
// the default font name and charset 0, help folder "HELP", and skin 0.
TEST_F(ConfigurationFixture, MissingFileGivesBuiltInsAndDefaults)
{
    config.LoadConfiguration(location(), ui);
    EXPECT_TRUE(ui.messages.isEmpty());
    expectBuiltIns();
    EXPECT_EQ(config.Materials.size(), 1);
    EXPECT_EQ(config.Claddings.size(), 1);
    EXPECT_TRUE(config.MediumNames.isEmpty());
    EXPECT_TRUE(config.HelpFilePaths.isEmpty());
    EXPECT_EQ(config.SteelEmissivity, 0.7);
    EXPECT_EQ(config.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(config.FontCharSet, 0);
    EXPECT_TRUE(config.SalesAddress.isEmpty());
    EXPECT_TRUE(config.Disclaimer.isEmpty());
    EXPECT_FALSE(config.ShowSurfaceTemp);
    EXPECT_EQ(config.HelpFileDir, QStringLiteral("HELP"));
    EXPECT_EQ(config.SkinIndex, 0);
    // Even with no file, ConfigFile names the path it would have, which is what lets
    // SaveChoicesCreatesAMissingFile create it.
    EXPECT_EQ(config.ConfigFile, configPath());
}

TEST_F(ConfigurationFixture, HelpPathsUseTheDefaultFolder)
{
    // Without a HelpFileDir key, the paths go through the default "HELP" folder under the data
    // folder.
    load("[HelpFiles]\nHelp0=h0.html\nHelp1=h1.html\n");
    EXPECT_EQ(config.HelpFilePaths, (QStringList{dir.path() + QStringLiteral("/HELP/h0.html"),
                                                 dir.path() + QStringLiteral("/HELP/h1.html")}));
}

TEST_F(ConfigurationFixture, GapInTheNumberingEndsTheList)
{
    // Lists are read as Mat1, Mat2 and so on until the first absent key. Mat2 is missing here, so
    // Mat3 is never read.
    load("[Material]\nMat1=A;0,04;0;-50;250;0\nMat3=C;0,04;0;-50;250;0\n"
         "[HelpFiles]\nHelp1=skipped.html\n");
    EXPECT_EQ(config.MaterialNames, (QStringList{QStringLiteral("A"), tx(txtConductivity)}));
    EXPECT_TRUE(config.HelpFilePaths.isEmpty()); // help numbering starts at 0
}

TEST_F(ConfigurationFixture, EmptyValueEndsTheList)
{
    // An empty value stops the list just as an absent key does, so Med3 is not read.
    load("[MediumType]\nMed1=W;1;2;3;4\nMed2=\nMed3=X;1;2;3;4\n");
    EXPECT_EQ(config.MediumNames, QStringList{QStringLiteral("W")});
}

TEST_F(ConfigurationFixture, LoadingAgainReplacesTheFirstLoad)
{
    // After the second load, the materials are back to the built-in entry alone and the steel,
    // font, skin and surface-temperature settings are back to their defaults.
    load(FullFile);
    load("[Cladding]\nClad1=Cu;0,6\n");
    expectBuiltIns();
    EXPECT_EQ(config.Materials.size(), 1);
    EXPECT_EQ(config.CladdingNames, (QStringList{tx(txtNone), QStringLiteral("Cu")}));
    EXPECT_EQ(config.SteelEmissivity, 0.7);
    EXPECT_TRUE(config.MediumNames.isEmpty());
    EXPECT_TRUE(config.HelpFilePaths.isEmpty());
    EXPECT_EQ(config.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(config.SkinIndex, 0);
    EXPECT_FALSE(config.ShowSurfaceTemp);
}

// ---- Field rules ------------------------------------------------------------------------------------

struct PolyethyleneCase
{
    // The name serves both as the test name and as the text PrintTo shows.
    const char* name;
    const char* sixthField;
    bool expected;
};

// googletest finds this overload by argument-dependent lookup in the same namespace, so a failure
// prints the case name instead of the raw bytes of the struct.
void PrintTo(const PolyethyleneCase& c, std::ostream* os)
{
    *os << c.name;
}

class PolyethyleneFlag : public ConfigurationFixture, public testing::WithParamInterface<PolyethyleneCase>
{
};

TEST_P(PolyethyleneFlag, TrueUnlessTheNumberIsZero)
{
    // The first five fields are fixed, so only the row's sixth field, and anything after it,
    // decides the note.
    load(QByteArray("[Material]\nMat1=PE;0,04;0,0001;-40;100;") + GetParam().sixthField + '\n');
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ASSERT_EQ(config.Materials.size(), 2);
    // Across the rows, any value other than numeric zero sets the note ("0,5" included), and
    // whatever follows a further ";" is ignored.
    EXPECT_EQ(config.Materials[0].PolyethyleneNote, GetParam().expected);
}

// The lambda turns each case name into the test name, so the names must be unique and valid as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Rows, PolyethyleneFlag,
    testing::Values(PolyethyleneCase{"Zero", "0", false}, PolyethyleneCase{"ZeroDecimal", "0,0", false},
                    PolyethyleneCase{"ZeroBeforeFurtherField", "0;1", false},
                    PolyethyleneCase{"One", "1", true}, PolyethyleneCase{"Two", "2", true},
                    PolyethyleneCase{"Half", "0,5", true},
                    PolyethyleneCase{"OneBeforeFurtherField", "1;note", true}),
    [](const testing::TestParamInfo<PolyethyleneCase>& info) { return std::string(info.param.name); });

struct SteelCase
{
    const char* name;
    const char* claddings;
    double expected;
};

void PrintTo(const SteelCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteelEmissivity : public ConfigurationFixture, public testing::WithParamInterface<SteelCase>
{
};

TEST_P(SteelEmissivity, ComesFromTheCladdingNamedFe)
{
    // An empty claddings string leaves a bare section header, which must load like no claddings at
    // all.
    load(QByteArray("[Cladding]\n") + GetParam().claddings);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    // Across the rows, only a cladding whose name is exactly "Fe" (same case, no blank) with a
    // nonzero value replaces the default 0.7. A point decimal and a further field do not stop it.
    EXPECT_DOUBLE_EQ(config.SteelEmissivity, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SteelEmissivity,
                         testing::Values(SteelCase{"NoCladdings", "", 0.7},
                                         SteelCase{"NoFe", "Clad1=Al;0,1\n", 0.7},
                                         SteelCase{"Fe", "Clad1=Al;0,1\nClad2=Fe;0,25\n", 0.25},
                                         SteelCase{"LowerCaseFe", "Clad1=fe;0,25\n", 0.7},
                                         SteelCase{"FeWithBlank", "Clad1=Fe ;0,25\n", 0.7},
                                         SteelCase{"FeZero", "Clad1=Fe;0\n", 0.7},
                                         SteelCase{"FeWithFurtherField", "Clad1=Fe;0.4;x\n", 0.4}),
                         [](const testing::TestParamInfo<SteelCase>& info) {
                             return std::string(info.param.name);
                         });

struct SettingsCase
{
    const char* name;
    const char* global;
    int charSet;
    bool showSurfaceTemp;
    int skinIndex;
};

void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class GlobalSettings : public ConfigurationFixture, public testing::WithParamInterface<SettingsCase>
{
};

TEST_P(GlobalSettings, ParseAsIntegersAndExactOne)
{
    load(QByteArray("[Global]\n") + GetParam().global);
    // Across the rows, a value that is not an integer, or is empty, leaves 0 and gives no message.
    // ShowSurfaceTemp is true only for "1" once the blanks around key and value are trimmed, so
    // "true" and "01" count as false.
    EXPECT_EQ(config.FontCharSet, GetParam().charSet);
    EXPECT_EQ(config.ShowSurfaceTemp, GetParam().showSurfaceTemp);
    EXPECT_EQ(config.SkinIndex, GetParam().skinIndex);
    EXPECT_TRUE(ui.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GlobalSettings,
    testing::Values(SettingsCase{"Integers", "CurrCharSet=204\nShowSurfaceTemp=1\nSkinIndex=3\n", 204, true,
                                 3},
                    SettingsCase{"NotIntegers", "CurrCharSet=cyr\nSkinIndex=2.5\n", 0, false, 0},
                    SettingsCase{"EmptyValues", "CurrCharSet=\nShowSurfaceTemp=\nSkinIndex=\n", 0, false, 0},
                    SettingsCase{"ShowSurfaceTempTrue", "ShowSurfaceTemp=true\n", 0, false, 0},
                    SettingsCase{"ShowSurfaceTemp01", "ShowSurfaceTemp=01\n", 0, false, 0},
                    SettingsCase{"ShowSurfaceTempBlanks", "ShowSurfaceTemp = 1 \n", 0, true, 0}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

struct FontCase
{
    const char* name;
    bool unicodeFontInstalled;
    const char* global;
    const char* expected;
};

void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name;
}

class FontChoice : public ConfigurationFixture, public testing::WithParamInterface<FontCase>
{
};

// The font query must be called exactly once, for the one family listed in asked. Its answer wins
// over FontName; without it, FontName is used, and without that key the default name is used.
TEST_P(FontChoice, PrefersTheUnicodeFont)
{
    const FontCase& c = GetParam();
    QStringList asked;
    // The lambda records each family it is asked about and answers yes only when the row says the
    // font is installed and the family is that one.
    load(QByteArray("[Global]\n") + c.global, [&](const QString& family) {
        asked.append(family);
        return c.unicodeFontInstalled && family == QStringLiteral("Arial Unicode MS");
    });
    EXPECT_EQ(config.FontName, QString::fromUtf8(c.expected));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Arial Unicode MS")});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FontChoice,
    testing::Values(FontCase{"InstalledWinsOverKey", true, "FontName=Tahoma\n", "Arial Unicode MS"},
                    FontCase{"NotInstalledKey", false, "FontName=Tahoma\n", "Tahoma"},
                    FontCase{"NotInstalledNoKey", false, "", "Arial"}),
    [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// ---- Encodings --------------------------------------------------------------------------------------

const QString CyrillicFile = QStringLiteral("[Material]\r\nMat1=Минвата;0,04;0;-50;250;0\r\n"
                                            "[Cladding]\r\nClad1=Сталь;0,3\r\n"
                                            "[MediumType]\r\nMed1=Вода;1000;4190;334;0\r\n");

struct FileEncodingCase
{
    const char* name;
    // A QByteArray keeps the NUL bytes of the UTF-16 rows, which a char pointer would cut short.
    QByteArray bytes;
};

void PrintTo(const FileEncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigurationEncoding : public ConfigurationFixture,
                              public testing::WithParamInterface<FileEncodingCase>
{
};

// Every encoding must give the same three names and the same number, so detection has to pick the
// right decoding before any line is parsed.
TEST_P(ConfigurationEncoding, ReadsCyrillicNames)
{
    load(GetParam().bytes);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(config.MaterialNames.first(), QStringLiteral("Минвата"));
    // value(1) gives an empty string rather than failing if the cladding list is short. Index 1
    // skips the built-in cladding.
    EXPECT_EQ(config.CladdingNames.value(1), QStringLiteral("Сталь"));
    EXPECT_EQ(config.MediumNames, QStringList{QStringLiteral("Вода")});
    EXPECT_DOUBLE_EQ(config.Materials.first().LambdaAt0, 0.04);
}

// UTF-8 comes without a byte order mark. UTF-16 must be recognised in either byte order, with or
// without the mark. The last row is single-byte text in that code page, and it must give the same
// names as the others.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigurationEncoding,
    testing::Values(
        FileEncodingCase{"Utf8", CyrillicFile.toUtf8()},
        FileEncodingCase{"Utf16LE", utf16(CyrillicFile, true)},
        FileEncodingCase{"Utf16BE", utf16(CyrillicFile, false)},
        // Saved by editors that write "Unicode" without a byte order mark.
        FileEncodingCase{"Utf16LEWithoutBom", utf16(CyrillicFile, true).sliced(2)},
        FileEncodingCase{"Utf16BEWithoutBom", utf16(CyrillicFile, false).sliced(2)},
        FileEncodingCase{
            "Windows1251",
            QByteArrayLiteral("[Material]\r\nMat1=\xCC\xE8\xED\xE2\xE0\xF2\xE0;0,04;0;-50;250;0\r\n"
                              "[Cladding]\r\nClad1=\xD1\xF2\xE0\xEB\xFC;0,3\r\n"
                              "[MediumType]\r\nMed1=\xC2\xEE\xE4\xE0;1000;4190;334;0\r\n")}),
    [](const testing::TestParamInfo<FileEncodingCase>& info) { return std::string(info.param.name); });

// A file with NUL bytes that is not UTF-16 (here UTF-16 text with every other character's bytes
// swapped, as a bad conversion leaves it) is refused with a message rather than read as garbage names,
// and is not rewritten at exit.
TEST_F(ConfigurationFixture, RefusesAFileWithNulBytesThatIsNotText)
{
    // Starts from little-endian UTF-16 without a mark and swaps the two bytes of the first code
    // unit in every four-byte group. The bytes then follow neither byte order throughout. The i +
    // 3 bound keeps each swap inside a whole group.
    QByteArray bytes = utf16(CyrillicFile, true).sliced(2);
    for (qsizetype i = 0; i + 3 < bytes.size(); i += 4)
        std::swap(bytes[i], bytes[i + 1]);
    // The bytes contain NULs, so they go through the QByteArray overload of load.
    load(bytes);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("NUL"))) << ui.messages[0].text.toStdString();
    // Nothing from the file is taken: only the built-in material remains, and there are no media.
    EXPECT_EQ(config.MaterialNames, QStringList{tx(txtConductivity)});
    EXPECT_EQ(config.MediumNames, QStringList());

    ui.messages.clear();
    // Changing the skin gives SaveChoices something to write. It must still refuse, and leave the
    // unreadable file byte for byte as it was.
    config.SkinIndex = 2;
    EXPECT_FALSE(config.SaveChoices(ui));
    EXPECT_EQ(dir.read(QStringLiteral("tervo.dat")), bytes);
}

// ---- Aborted loads ----------------------------------------------------------------------------------

struct AbortCase
{
    const char* name;
    const char* file;
    const char* reason;
    QStringList materials; // read before the failure, without the built-in entry
    QStringList claddings; // without the built-in entry
    QStringList media;
    // The default 0.7 is expected unless an "Fe" cladding was read before the failure.
    double steelEmissivity;
    // Across the rows, FontName=Tahoma is dropped when the failure is in the materials or
    // claddings and kept when it is in the media.
    const char* fontName;
};

void PrintTo(const AbortCase& c, std::ostream* os)
{
    *os << c.name;
}

class AbortedLoad : public ConfigurationFixture, public testing::WithParamInterface<AbortCase>
{
};

// Every file ends with settings and lists that must not be read after the failure, except the skin:
// it is written back at exit, and a failed load must not overwrite the user's choice with the first one.
const char* const ReadAfterFailure = "[Global]\nShowSurfaceTemp=1\nSkinIndex=3\n[HelpFiles]\nHelp0=h.html\n";

TEST_P(AbortedLoad, KeepsWhatWasReadAndTheBuiltIns)
{
    const AbortCase& c = GetParam();
    // The row's own text comes first, so its bad field is reached before the settings and lists of
    // ReadAfterFailure.
    load(QByteArray(c.file) + ReadAfterFailure);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageSink::MessageKind::Error);
    // Exactly one error is reported, and it carries the failing value quoted in the reason; a
    // missing field shows as ''.
    EXPECT_EQ(ui.messages[0].text, errorText(c.reason));
    expectBuiltIns();
    EXPECT_EQ(config.MaterialNames, c.materials + QStringList{tx(txtConductivity)});
    EXPECT_EQ(config.CladdingNames, QStringList{tx(txtNone)} + c.claddings);
    EXPECT_EQ(config.MediumNames, c.media);
    EXPECT_EQ(config.SteelEmissivity, c.steelEmissivity);
    EXPECT_EQ(config.FontName, QString::fromUtf8(c.fontName));
    // ShowSurfaceTemp and the help list come after the failure in the same text and stay unread,
    // unlike the skin index.
    EXPECT_FALSE(config.ShowSurfaceTemp);
    EXPECT_TRUE(config.HelpFilePaths.isEmpty());
    EXPECT_EQ(config.SkinIndex, 3);
    // The skin index equals the value the file holds, so SaveChoices succeeds and the file keeps
    // its exact bytes.
    const QByteArray before = dir.read(QStringLiteral("tervo.dat"));
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_EQ(dir.read(QStringLiteral("tervo.dat")), before);
}

// The rows cover a bad number in a later entry, a missing fifth separator, an empty sixth field, a
// name with no fields, a cladding value with trailing characters ("0,1x" is refused whole, not
// read as 0,1), and a medium with only four fields.
INSTANTIATE_TEST_SUITE_P(
    Rows, AbortedLoad,
    testing::Values(AbortCase{"BadMaterialNumber",
                              "[Global]\nFontName=Tahoma\n[Material]\nMat1=A;0,04;0;-50;250;0\nMat2=B;x;0;-"
                              "50;250;0\nMat3=C;0,04;0;-50;250;0\n"
                              "[Cladding]\nClad1=Fe;0,3\n",
                              "'x' is not a valid floating point value",
                              {QStringLiteral("A")},
                              {},
                              {},
                              0.7,
                              "Arial"},
                    AbortCase{"MissingSemicolonAfterFifthField",
                              "[Material]\nMat1=A;0,04;0;-50;250\n",
                              "'' is not a valid floating point value",
                              {},
                              {},
                              {},
                              0.7,
                              "Arial"},
                    AbortCase{"MissingSixthField",
                              "[Material]\nMat1=A;0,04;0;-50;250;\n",
                              "'' is not a valid floating point value",
                              {},
                              {},
                              {},
                              0.7,
                              "Arial"},
                    AbortCase{"NameOnly",
                              "[Material]\nMat1=A\n",
                              "'' is not a valid floating point value",
                              {},
                              {},
                              {},
                              0.7,
                              "Arial"},
                    AbortCase{"BadCladding",
                              "[Global]\nFontName=Tahoma\n[Material]\nMat1=A;0,04;0;-50;250;0\n[Cladding]"
                              "\nClad1=Fe;0,3\nClad2=Al;0,1x\n",
                              "'0,1x' is not a valid floating point value",
                              {QStringLiteral("A")},
                              {QStringLiteral("Fe")},
                              {},
                              0.3,
                              "Arial"},
                    AbortCase{"BadMedium",
                              "[Global]\nFontName=Tahoma\n[Cladding]\nClad1=Al;0,1\n[MediumType]\nMed1=W;"
                              "1000;4190;334;0\nMed2=Oil;900;2000;0\n",
                              "'' is not a valid floating point value",
                              {},
                              {QStringLiteral("Al")},
                              {QStringLiteral("W")},
                              0.7,
                              "Tahoma"}),
    [](const testing::TestParamInfo<AbortCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigurationFixture, UnreadableFileIsReportedAndGivesBuiltIns)
{
    // A folder in the file's place exists but cannot be read as a file, even by an administrator.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tervo.dat")));
    // Loading a folder fails on every platform and for every user, so this error path runs even
    // where file permissions do not bind.
    config.LoadConfiguration(location(), ui);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageSink::MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    // The message names the file in the platform's native separators, so the user can find it.
    EXPECT_TRUE(ui.messages[0].text.contains(QDir::toNativeSeparators(configPath())))
        << ui.messages[0].text.toStdString();
    expectBuiltIns();
    EXPECT_EQ(config.Materials.size(), 1);
    EXPECT_EQ(config.Claddings.size(), 1);
    EXPECT_EQ(config.SteelEmissivity, 0.7);
}

// ---- English names -----------------------------------------------------------------------------------

// Restores the Russian texts, which every other test expects, after a test that switched.
struct RussianAfterwards
{
    // Runs even when an ASSERT ends the test early, since the assertion returns from the test body
    // and locals are destroyed.
    ~RussianAfterwards() { setLanguage(Language::Russian); }
};

// Covers an English name that is given, one that is empty, one with a further field, one for an
// entry that does not exist (Mat4), one for the cladding "Fe", and section and key names in
// another case ("[mediumtypeenglish]", "MED1").
const char* const BilingualFile = "[Global]\n"
                                  "SalesAddress=Отдел продаж<CR>Москва\n"
                                  "SalesAddressEnglish=Sales<CR>Moscow\n"
                                  "Disclaimer=Без гарантии\n"
                                  "[Material]\n"
                                  "Mat1=Минвата;0,04;0,0002;-50;250;0\n"
                                  "Mat2=Пена;0,035;0,0001;-50;105;1\n"
                                  "Mat3=Стекло;0,04;0;-50;400;0\n"
                                  "[MaterialEnglish]\n"
                                  "Mat1=Mineral wool\n"
                                  "Mat2=\n"
                                  "Mat3=Cellular glass;0,04\n"
                                  "Mat4=Nothing to name\n"
                                  "[Cladding]\n"
                                  "Clad1=Fe;0,44\n"
                                  "Clad2=Алюминий;0,1\n"
                                  "[CladdingEnglish]\n"
                                  "Clad1=Galvanised steel\n"
                                  "[MediumType]\n"
                                  "Med1=Вода;1000;4180;335;0\n"
                                  "[mediumtypeenglish]\n"
                                  "MED1=Water\n";

// Each entry is shown by its English name in English where the file gives one (an empty one counts
// as none; the name ends at a ";" like the entry's own), by its own name otherwise, and by its own
// name in Russian; an English name without an entry is left alone. The built-in entries keep the
// names the text table gives them, and the cladding "Fe" stays the steel cladding under another name.
TEST_F(ConfigurationFixture, EnglishNamesShowInEnglishEntryByEntry)
{
    load(BilingualFile);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    expectBuiltIns();
    const QStringList russianMaterials = {QStringLiteral("Минвата"), QStringLiteral("Пена"),
                                          QStringLiteral("Стекло"), tx(txtConductivity)};
    const QStringList russianCladdings = {tx(txtNone), QStringLiteral("Fe"), QStringLiteral("Алюминий")};
    EXPECT_EQ(config.MaterialNames, russianMaterials);
    EXPECT_EQ(config.CladdingNames, russianCladdings);
    EXPECT_EQ(config.MediumNames, QStringList{QStringLiteral("Вода")});
    EXPECT_EQ(config.SalesAddress, QStringLiteral("Отдел продаж<CR>Москва"));
    EXPECT_EQ(config.Disclaimer, QStringLiteral("Без гарантии"));
    // The DataNames lists run parallel to the shown names, built-in entries included, so an index
    // means the same entry in both.
    EXPECT_EQ(config.MaterialDataNames.size(), config.MaterialNames.size());
    EXPECT_EQ(config.CladdingDataNames.size(), config.CladdingNames.size());
    EXPECT_EQ(config.MediumDataNames.size(), config.MediumNames.size());

    // nameEntriesIn rewrites the shown lists in place from the DataNames, and a later call with
    // Russian restores the own names.
    config.nameEntriesIn(Language::English);
    EXPECT_EQ(config.MaterialNames, (QStringList{QStringLiteral("Mineral wool"), QStringLiteral("Пена"),
                                                 QStringLiteral("Cellular glass"), tx(txtConductivity)}));
    EXPECT_EQ(config.CladdingNames,
              (QStringList{tx(txtNone), QStringLiteral("Galvanised steel"), QStringLiteral("Алюминий")}));
    EXPECT_EQ(config.MediumNames, QStringList{QStringLiteral("Water")});
    EXPECT_EQ(config.SalesAddress, QStringLiteral("Sales<CR>Moscow"));
    // There is no DisclaimerEnglish key, so the disclaimer stays as the file gives it.
    EXPECT_EQ(config.Disclaimer, QStringLiteral("Без гарантии"));
    // Steel is still found by the own name "Fe" while the list shows the English one, and the own
    // name stays in CladdingDataNames.
    EXPECT_TRUE(config.SteelEmissivityFromCladding);
    EXPECT_DOUBLE_EQ(config.SteelEmissivity, 0.44);
    EXPECT_EQ(config.CladdingDataNames[1].own, QStringLiteral("Fe"));

    config.nameEntriesIn(Language::Russian);
    EXPECT_EQ(config.MaterialNames, russianMaterials);
    EXPECT_EQ(config.CladdingNames, russianCladdings);
    EXPECT_EQ(config.MediumNames, QStringList{QStringLiteral("Вода")});
    EXPECT_EQ(config.SalesAddress, QStringLiteral("Отдел продаж<CR>Москва"));
}

// A file without English names reads as it always has, and shows the same names in English.
TEST_F(ConfigurationFixture, AFileWithoutEnglishNamesShowsItsOwnInEnglish)
{
    load(FullFile);
    // The copy is taken before switching, so the Russian names can be compared with the English
    // ones.
    const Configuration russian = config;
    config.nameEntriesIn(Language::English);
    EXPECT_EQ(config.MaterialNames, russian.MaterialNames);
    EXPECT_EQ(config.CladdingNames, russian.CladdingNames);
    EXPECT_EQ(config.MediumNames, russian.MediumNames);
    EXPECT_EQ(config.SalesAddress, russian.SalesAddress);
    EXPECT_EQ(config.Disclaimer, russian.Disclaimer);
    // Every english field stays empty, built-in entries included, when the file has no English
    // sections.
    for (const DataText& name : config.MaterialDataNames + config.CladdingDataNames + config.MediumDataNames)
        EXPECT_TRUE(name.english.isEmpty()) << name.english.toStdString();
}

// Loaded while the texts are English, the lists come in English, the built-in entries too.
TEST_F(ConfigurationFixture, LoadsInTheLanguageOfTheTexts)
{
    // Declared before setLanguage, so the Russian texts come back even when an assertion ends the
    // test.
    const RussianAfterwards restore;
    setLanguage(Language::English);
    load(BilingualFile);
    // The built-in entry is named from the English text table, not from the Russian one.
    EXPECT_EQ(config.MaterialNames, (QStringList{QStringLiteral("Mineral wool"), QStringLiteral("Пена"),
                                                 QStringLiteral("Cellular glass"),
                                                 shippedText(Language::English, txtConductivity)}));
    EXPECT_EQ(config.CladdingNames.first(), shippedText(Language::English, txtNone));
    EXPECT_EQ(config.SalesAddress, QStringLiteral("Sales<CR>Moscow"));
}

// The user's file read over a shipped file with English names: an English name the user's file does
// not give comes from the shipped file only for an entry (or text) the user's file leaves as shipped.
struct UserEnglishCase
{
    const char* name;
    const char* userFile;
    QStringList englishMaterials; // the two data entries, in English
    const char* englishAddress;
};

void PrintTo(const UserEnglishCase& c, std::ostream* os)
{
    *os << c.name;
}

class UserFileEnglishNames : public ConfigurationFixture, public testing::WithParamInterface<UserEnglishCase>
{
};

TEST_P(UserFileEnglishNames, ComeFromTheFileThatNamesTheEntry)
{
    // The shipped file is tervo.dat; the user's file is a second file, passed as the third
    // DataLocation argument and read over it.
    dir.write(QStringLiteral("tervo.dat"), "[Global]\n"
                                           "SalesAddress=Продажи\n"
                                           "SalesAddressEnglish=Sales\n"
                                           "[Material]\n"
                                           "Mat1=Минвата;0,04;0,0002;-50;250;0\n"
                                           "Mat2=Пена;0,035;0,0001;-50;105;1\n"
                                           "[MaterialEnglish]\n"
                                           "Mat1=Mineral wool\n"
                                           "Mat2=Foam\n");
    const QString userFile = dir.write(QStringLiteral("user.dat"), GetParam().userFile);
    config.LoadConfiguration(DataLocation{dir.path(), QStringLiteral("tervo"), userFile}, ui);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    // The Russian names are kept so the final switch back can be checked against them.
    const QStringList russian = config.MaterialNames.first(2);
    config.nameEntriesIn(Language::English);
    EXPECT_EQ(config.MaterialNames.first(2), GetParam().englishMaterials);
    EXPECT_EQ(config.SalesAddress, QString::fromUtf8(GetParam().englishAddress));
    // In Russian the English names change nothing.
    config.nameEntriesIn(Language::Russian);
    EXPECT_EQ(config.MaterialNames.first(2), russian);
}

// Across the rows, an entry whose name the user's file keeps takes the shipped English name even
// with changed numbers. A renamed entry keeps its own name unless the user's file names it in
// English. An empty English key hides the shipped one, and the user's own sales address is shown
// in English too.
INSTANTIATE_TEST_SUITE_P(
    Rows, UserFileEnglishNames,
    testing::Values(
        UserEnglishCase{
            "EmptyUserFile", "", {QStringLiteral("Mineral wool"), QStringLiteral("Foam")}, "Sales"},
        // A copy made by a version without English names, with a conductivity changed since.
        UserEnglishCase{"OlderCopyOfTheShippedFile",
                        "[Global]\nSkinIndex=2\nSalesAddress=Продажи\n[Material]\n"
                        "Mat1=Минвата;0,045;0,0002;-50;250;0\nMat2=Пена;0,035;0,0001;-50;105;1\n",
                        {QStringLiteral("Mineral wool"), QStringLiteral("Foam")},
                        "Sales"},
        UserEnglishCase{"OwnMaterialKeepsItsOwnName",
                        "[Material]\nMat1=Стекло;0,045;0;-50;400;0\n",
                        {QStringLiteral("Стекло"), QStringLiteral("Foam")},
                        "Sales"},
        UserEnglishCase{"OwnMaterialWithItsEnglishName",
                        "[Material]\nMat1=Стекло;0,045;0;-50;400;0\n[MaterialEnglish]\nMat1=Glass\n",
                        {QStringLiteral("Glass"), QStringLiteral("Foam")},
                        "Sales"},
        UserEnglishCase{"EmptyEnglishNameHidesTheShippedOne",
                        "[MaterialEnglish]\nMat2=\n",
                        {QStringLiteral("Mineral wool"), QStringLiteral("Пена")},
                        "Sales"},
        UserEnglishCase{"OwnSalesAddress",
                        "[Global]\nSalesAddress=Наш отдел\n",
                        {QStringLiteral("Mineral wool"), QStringLiteral("Foam")},
                        "Наш отдел"}),
    [](const testing::TestParamInfo<UserEnglishCase>& info) { return std::string(info.param.name); });

// The shipped data names every entry in English, and only in English.
TEST(ShippedConfiguration, NamesEveryEntryInEnglish)
{
    // Checks only the Cyrillic block U+0400 to U+04FF, which covers the letters the Russian names
    // use.
    const auto hasCyrillic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
    };
    RecordingMessageSink ui;
    Configuration config;
    // TERVO_SOURCE_DATA_DIR comes from the build and names the data folder that ships with the
    // program.
    config.LoadConfiguration(DataLocation{QStringLiteral(TERVO_SOURCE_DATA_DIR), QStringLiteral("tervo")},
                             ui);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ASSERT_GT(config.MaterialDataNames.size(), 1);
    for (const DataText& name :
         config.MaterialDataNames + config.CladdingDataNames + config.MediumDataNames) {
        if (name.own.isEmpty())
            continue; // a built-in entry
        EXPECT_FALSE(name.english.isEmpty()) << name.own.toStdString();
        EXPECT_FALSE(hasCyrillic(name.english)) << name.english.toStdString();
    }
    // The sales address and the disclaimer are DataText pairs as well, and both need an English
    // text.
    for (const DataText& text : {config.SalesAddressText, config.DisclaimerText}) {
        EXPECT_FALSE(text.english.isEmpty()) << text.own.toStdString();
        EXPECT_FALSE(hasCyrillic(text.english)) << text.english.toStdString();
        // The English address has its two header lines too.
        EXPECT_EQ(text.english.count(QStringLiteral("<CR>")), text.own.count(QStringLiteral("<CR>")));
    }
    // The steel cladding is still found by its own name.
    EXPECT_TRUE(config.SteelEmissivityFromCladding);
}

// ---- SaveChoices ----------------------------------------------------------------------------------

struct SaveCase
{
    const char* name;
    QByteArray before;
    QByteArray after;
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveChoices : public ConfigurationFixture, public testing::WithParamInterface<SaveCase>
{
};

// Only the skin value may change. The reload then confirms the new value reads back and that
// nothing else moved.
TEST_P(SaveChoices, ChangesNoOtherByte)
{
    load(GetParam().before);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    config.SkinIndex = 3;
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("tervo.dat")), GetParam().after);
    // Listing hidden files too makes sure no temporary or backup file is left beside the
    // configuration file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervo.dat")});

    Configuration reloaded;
    reloaded.LoadConfiguration(location(), ui);
    EXPECT_EQ(reloaded.SkinIndex, 3);
    EXPECT_EQ(reloaded.MaterialNames, config.MaterialNames);
}

// Before and after differ only in the skin digit; the comment line, the blanks around "=" and the
// CRLF endings must survive in UTF-16.
const QString Utf16Before = QStringLiteral("; Настройки\r\n[Global]\r\nFontName=Tahoma\r\nSkinIndex = "
                                           "1\r\n[Material]\r\nMat1=Минвата;0,04;0;-50;250;0\r\n");
const QString Utf16After = QStringLiteral("; Настройки\r\n[Global]\r\nFontName=Tahoma\r\nSkinIndex = "
                                          "3\r\n[Material]\r\nMat1=Минвата;0,04;0;-50;250;0\r\n");

// Across the rows, the byte order mark, the case of sections and keys, the blanks around the
// value, the empty line and the line endings all stay. A missing key goes after the last line of
// Global, and a missing Global section is appended with the file's own line ending, closing an
// unterminated last line.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveChoices,
    testing::Values(
        SaveCase{"Utf8BomCrLf",
                 "\xEF\xBB\xBF; c\r\n[global]\r\nFontName = Tahoma \r\nskinindex =  1 "
                 "\r\n\r\n[Material]\r\nMat1=A;0,04;0;-50;250;0\r\n",
                 "\xEF\xBB\xBF; c\r\n[global]\r\nFontName = Tahoma \r\nskinindex =  3 "
                 "\r\n\r\n[Material]\r\nMat1=A;0,04;0;-50;250;0\r\n"},
        SaveCase{"Utf16LE", utf16(Utf16Before, true), utf16(Utf16After, true)},
        SaveCase{"Utf16BE", utf16(Utf16Before, false), utf16(Utf16After, false)},
        SaveCase{
            "Windows1251",
            "[Material]\r\nMat1=\xCC\xE8\xED\xE2\xE0\xF2\xE0;0,04;0;-50;250;0\r\n[Global]\r\nSkinIndex=0\r\n",
            "[Material]\r\nMat1=\xCC\xE8\xED\xE2\xE0\xF2\xE0;0,04;0;-50;250;0\r\n[Global]\r\nSkinIndex="
            "3\r\n"},
        SaveCase{"KeyMissing", "[Global]\nFontName=Tahoma\n\n[Material]\nMat1=A;0,04;0;-50;250;0\n",
                 "[Global]\nFontName=Tahoma\nSkinIndex=3\n\n[Material]\nMat1=A;0,04;0;-50;250;0\n"},
        SaveCase{"GlobalMissing", "[Material]\r\nMat1=A;0,04;0;-50;250;0",
                 "[Material]\r\nMat1=A;0,04;0;-50;250;0\r\n[Global]\r\nSkinIndex=3"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// Saving when no file exists creates one that holds only the Global section and the skin key, with
// CRLF endings.
TEST_F(ConfigurationFixture, SaveChoicesCreatesAMissingFile)
{
    config.LoadConfiguration(location(), ui);
    config.SkinIndex = 2;
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(dir.read(QStringLiteral("tervo.dat")), QByteArray("[Global]\r\nSkinIndex=2\r\n"));
}

class SaveChoicesFailure : public ConfigurationFixture
{
protected:
    // SetUp loads this file and changes the skin, so every test in this fixture has a real change
    // to write.
    const QByteArray original = QByteArrayLiteral("[Global]\r\nSkinIndex=1\r\n");

    void SetUp() override
    {
        load(original);
        config.SkinIndex = 2;
    }

    void expectFailureLeavesTheFileWhole(const QString& folder)
    {
        EXPECT_FALSE(config.SaveChoices(ui));
        expectReportedAndTheFileWhole(folder);
    }

    // After a save that failed: the user was told why, the file is as it was and nothing is left beside
    // it.
    void expectReportedAndTheFileWhole(const QString& folder)
    {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].kind, MessageSink::MessageKind::Error);
        EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
        EXPECT_GT(ui.messages[0].text.size(), tx(txtErrReadIni).size()); // the reason follows
        // Permissions are given back before the checks, so the file can be read and the folder
        // listed whatever the test restricted.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(config.ConfigFile, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(dir.read(QStringLiteral("tervo.dat")), original);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("tervo.dat")});
    }
};

TEST_F(SaveChoicesFailure, ReadOnlyFolder)
{
    // Not every user is held back by a missing write permission. permissionsBind tells whether the
    // restriction holds for this one, and the folder is made writable again before skipping.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (!test::permissionsBind(dir.path())) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "file permissions do not bind this user";
    }
    expectFailureLeavesTheFileWhole(dir.path());
}

TEST_F(SaveChoicesFailure, ReadOnlyFile)
{
    // The folder is made read-only only for the probe and is writable again before the save, so
    // the save meets a read-only file in a writable folder.
    QFile::setPermissions(config.ConfigFile, QFile::ReadOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool binding = test::permissionsBind(dir.path());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!binding) {
        QFile::setPermissions(config.ConfigFile, QFile::ReadOwner | QFile::WriteOwner);
        GTEST_SKIP() << "file permissions do not bind this user";
    }
    expectFailureLeavesTheFileWhole(dir.path());
}

// The same failures for every user, an administrator too: the new file cannot be written, or it cannot
// take the old one's place.
TEST_F(SaveChoicesFailure, NewFileCannotBeWritten)
{
    {
        // The limit holds only inside the braces, so the checks after it read and list the folder
        // without it.
        const test::FilesCannotGrow limit;
        EXPECT_FALSE(config.SaveChoices(ui));
    }
    expectReportedAndTheFileWhole(dir.path());
}

TEST_F(SaveChoicesFailure, OldFileCannotBeReplaced)
{
    // As the desktop program saves at exit, in a program of its own so that the refusal touches nothing
    // else.
    const test::RefusedRenameRun run = test::runWithRenameRefused(
        QStringLiteral(TERVO_REFUSE_RENAME_LIBRARY), QStringLiteral(TERVO_SAVE_SKIN_INDEX_PROGRAM),
        {dir.path(), QStringLiteral("2")}, QStringLiteral("tervo.dat"));
    EXPECT_TRUE(run.refused) << run.err.toStdString();
    EXPECT_TRUE(run.finished) << run.err.toStdString();
    // The program reports the failure through its exit code 1 and prints the error exactly once,
    // prefixed with "error: ".
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QString message = QStringLiteral("error: ") + tx(txtErrReadIni);
    ASSERT_EQ(run.err.count(message), 1) << run.err.toStdString();
    // The reason follows.
    EXPECT_FALSE(run.err.contains(message + u'\n')) << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("tervo.dat")), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervo.dat")});
}

TEST_F(SaveChoicesFailure, MissingFolder)
{
    // Points ConfigFile into a folder that does not exist. The save must fail with a reason and
    // must not create the folder or the file.
    config.ConfigFile = dir.filePath(QStringLiteral("gone/tervo.dat"));
    EXPECT_FALSE(config.SaveChoices(ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrReadIni)));
    EXPECT_GT(ui.messages[0].text.size(), tx(txtErrReadIni).size());
    EXPECT_FALSE(QFile::exists(config.ConfigFile));
}

TEST_F(ConfigurationFixture, SaveChoicesLeavesAnUnchangedFileAlone)
{
    // Not even rewritten with the same bytes: an installation folder the user may not write to must
    // not cost an error at every exit.
    load("[Global]\nSkinIndex=1\n");
    // stat is zero-initialised so the inode is defined even before the call fills it.
    struct stat before = {};
    ASSERT_EQ(stat(QFile::encodeName(configPath()).constData(), &before), 0);
    EXPECT_TRUE(config.SaveChoices(ui));
    EXPECT_TRUE(ui.messages.isEmpty());
    struct stat after = {};
    ASSERT_EQ(stat(QFile::encodeName(configPath()).constData(), &after), 0);
    // Writing a new file and renaming it over the old one would give a new inode. An equal inode
    // shows the file was not replaced.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

} // namespace
} // namespace tervo
