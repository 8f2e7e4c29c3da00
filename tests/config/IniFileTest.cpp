/*
 * Tests IniFile, which parses configuration bytes into sections and keys, detects their encoding,
 * and edits one value while giving every other byte back unchanged. Each test enters through
 * fromBytes. find and value look keys up; encoding, hasBom and lineBreak report what was detected;
 * setValue edits; and toBytes must reproduce the input exactly when nothing changed. The tables
 * cover the lookup rules, each encoding with and without a byte order mark, and edits that replace
 * a value, add a key to a section or add a section.
 */
#include "config/IniFile.h"
#include "util/Errors.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace tervo {
namespace {

// Encodes text as UTF-16 with a byte order mark in the chosen order; the unmarked cases slice off
// the first two bytes. It works per QChar, so characters outside the basic plane go out as their
// surrogate pairs.
QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArrayLiteral("\xFF\xFE") : QByteArrayLiteral("\xFE\xFF");
    for (const QChar c : text) {
        // For example, М is U+041C, which gives 1C 04 little-endian and 04 1C big-endian.
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

// ---- Lookup -----------------------------------------------------------------------------------------

const QByteArray LookupFile = QByteArrayLiteral("; comment line\r\n"
                                                "Orphan=before any section\r\n"
                                                "[Global]\r\n"
                                                "FontName =  Tahoma \r\n"
                                                "Values=1,5;2,0=x ; not a comment\r\n"
                                                "Tabbed=\tvalue\t\r\n"
                                                "Empty=\r\n"
                                                "  Indented = yes\r\n"
                                                "NoEqualsLine\r\n"
                                                ";Commented=1\r\n"
                                                "  ; Spaced=1\r\n"
                                                "[global]\r\n"
                                                "FontName=Second\r\n"
                                                "Late=from repeated section\r\n"
                                                "[ Spaced ]\r\n"
                                                "key=spaced section\r\n"
                                                "[Other]\r\n"
                                                "fontname=other section\r\n");

struct LookupCase
{
    const char* name;
    const char* section;
    const char* key;
    // nullopt means the key must not be found at all, which differs from finding an empty value.
    std::optional<const char*> expected;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniFileLookup : public testing::TestWithParam<LookupCase>
{
};

TEST_P(IniFileLookup, FindsTheValueAsTheProfileFunctionsDo)
{
    const LookupCase& c = GetParam();
    const IniFile ini = IniFile::fromBytes(LookupFile);
    const auto found = ini.find(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
    // Presence is asserted first, so an unexpected hit or miss stops the test before the value is
    // dereferenced.
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(*found, QString::fromUtf8(*c.expected));
    }
}

// Names match case-insensitively, and blanks and tabs around keys and values are trimmed.
// Everything after the first = is kept, semicolons included. Comment lines, lines without = and
// keys before any section are ignored. A repeated section of the same name is searched too, but
// FontName comes from the first Global, not the later one.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniFileLookup,
    testing::Values(LookupCase{"ExactNames", "Global", "FontName", "Tahoma"},
                    LookupCase{"SectionCaseInsensitive", "GLOBAL", "FontName", "Tahoma"},
                    LookupCase{"KeyCaseInsensitive", "Global", "FONTNAME", "Tahoma"},
                    LookupCase{"CommasSemicolonsAndEqualsKept", "Global", "Values",
                               "1,5;2,0=x ; not a comment"},
                    LookupCase{"TabsTrimmed", "Global", "Tabbed", "value"},
                    LookupCase{"EmptyValuePresent", "Global", "Empty", ""},
                    LookupCase{"IndentedKey", "Global", "Indented", "yes"},
                    LookupCase{"LineWithoutEqualsIgnored", "Global", "NoEqualsLine", std::nullopt},
                    LookupCase{"CommentIgnored", "Global", "Commented", std::nullopt},
                    LookupCase{"IndentedCommentIgnored", "Global", "Spaced", std::nullopt},
                    LookupCase{"RepeatedSectionSearched", "Global", "Late", "from repeated section"},
                    LookupCase{"KeyBeforeAnySectionIgnored", "Global", "Orphan", std::nullopt},
                    LookupCase{"BlanksInSectionHeader", "Spaced", "key", "spaced section"},
                    LookupCase{"OtherSection", "Other", "FontName", "other section"},
                    LookupCase{"MissingSection", "Nowhere", "FontName", std::nullopt}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// A key with an empty value yields an empty string, not the default.
TEST(IniFileValue, DefaultOnlyForAnAbsentKey)
{
    const IniFile ini = IniFile::fromBytes(LookupFile);
    EXPECT_EQ(ini.value(u"Global", u"Missing", QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(ini.value(u"Global", u"Empty", QStringLiteral("dflt")), QString());
}

// ---- Encodings --------------------------------------------------------------------------------------

const QString CyrillicText = QStringLiteral("[Global]\r\nName = Минвата\r\n");

struct EncodingCase
{
    const char* name;
    QByteArray bytes;
    IniFile::Encoding encoding;
    bool bom;
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniFileEncoding : public testing::TestWithParam<EncodingCase>
{
};

// With no edit, toBytes must give back the input exactly, including the byte order mark and the
// encoding.
TEST_P(IniFileEncoding, DecodesAndKeepsTheBytes)
{
    const EncodingCase& c = GetParam();
    const IniFile ini = IniFile::fromBytes(c.bytes);
    EXPECT_EQ(ini.encoding(), c.encoding);
    EXPECT_EQ(ini.hasBom(), c.bom);
    EXPECT_EQ(ini.value(u"Global", u"Name"), QStringLiteral("Минвата"));
    EXPECT_EQ(ini.toBytes(), c.bytes);
}

// Every row carries the same text in a different form, and Name must decode to the same word in
// each.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniFileEncoding,
    testing::Values(
        EncodingCase{"Utf8", CyrillicText.toUtf8(), IniFile::Encoding::Utf8, false},
        EncodingCase{"Utf8Bom", "\xEF\xBB\xBF" + CyrillicText.toUtf8(), IniFile::Encoding::Utf8, true},
        EncodingCase{"Utf16LE", utf16(CyrillicText, true), IniFile::Encoding::Utf16LE, true},
        EncodingCase{"Utf16BE", utf16(CyrillicText, false), IniFile::Encoding::Utf16BE, true},
        EncodingCase{"Utf16LEWithoutBom", utf16(CyrillicText, true).sliced(2), IniFile::Encoding::Utf16LE,
                     false},
        EncodingCase{"Utf16BEWithoutBom", utf16(CyrillicText, false).sliced(2), IniFile::Encoding::Utf16BE,
                     false},
        EncodingCase{"Windows1251", QByteArrayLiteral("[Global]\r\nName = \xCC\xE8\xED\xE2\xE0\xF2\xE0\r\n"),
                     IniFile::Encoding::Windows1251, false}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// NUL bytes are how UTF-16 without a byte order mark is told apart; where they follow no pattern of
// UTF-16 text the bytes are not text at all.
TEST(IniFileEncodingGuess, RefusesNulBytesInNoUtf16Pattern)
{
    // Plain ASCII contains no NULs, so no UTF-16 guess is made.
    EXPECT_EQ(IniFile::unmarkedUtf16("[Global]\r\nName=1\r\n"), std::nullopt);
    // Mostly Cyrillic UTF-16: few NULs, but all of them in the high bytes.
    EXPECT_EQ(IniFile::unmarkedUtf16(utf16(QStringLiteral("Минвата=1"), true).sliced(2)),
              IniFile::Encoding::Utf16LE);
    // Each byte string holds NULs that fit no UTF-16 pattern, and both the guess and a full parse
    // must throw FileError.
    for (const QByteArray& bytes : {QByteArray("A=1\0\0\0\0B=2", 11), QByteArray("\0A\0B=\0\0\0\0", 10),
                                    QByteArray("[Global]\r\nName=\0\r\n", 18)}) {
        EXPECT_THROW(IniFile::unmarkedUtf16(bytes), FileError) << bytes.toHex().toStdString();
        EXPECT_THROW(IniFile::fromBytes(bytes), FileError) << bytes.toHex().toStdString();
    }
}

// Later lines using the other break do not change the result, and a file with no break at all gets
// CRLF.
TEST(IniFileLineBreak, FollowsTheFirstLineBreakOfTheFile)
{
    EXPECT_EQ(IniFile::fromBytes("[A]\nx=1\r\n").lineBreak(), QStringLiteral("\n"));
    EXPECT_EQ(IniFile::fromBytes("[A]\r\nx=1\n").lineBreak(), QStringLiteral("\r\n"));
    EXPECT_EQ(IniFile::fromBytes(utf16(QStringLiteral("[A]\nx=1"), true)).lineBreak(), QStringLiteral("\n"));
    EXPECT_EQ(IniFile::fromBytes("[A]").lineBreak(), QStringLiteral("\r\n"));
}

// ---- Editing ----------------------------------------------------------------------------------------

struct EditCase
{
    const char* name;
    QByteArray before;
    QByteArray after;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniFileEdit : public testing::TestWithParam<EditCase>
{
};

// The edit always targets Global/SkinIndex; the whole output is compared byte for byte, and the
// value is then read back.
TEST_P(IniFileEdit, ChangesOnlyTheValue)
{
    const EditCase& c = GetParam();
    IniFile ini = IniFile::fromBytes(c.before);
    ini.setValue(QStringLiteral("Global"), QStringLiteral("SkinIndex"), QStringLiteral("3"));
    EXPECT_EQ(ini.toBytes(), c.after);
    EXPECT_EQ(ini.value(u"Global", u"SkinIndex"), QStringLiteral("3"));
}

// Only the value's characters change, and the blanks around it stay. The first key in any section
// named Global is edited, even when spelled skinindex, and commented keys are skipped. A new key
// goes after the section's last non-blank line, comments included, and a new section goes at the
// end. Both use the file's own break, with no break after an unterminated last line. An empty file
// gets CRLF, and unreadable bytes and UTF-16 byte order survive.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniFileEdit,
    testing::Values(
        EditCase{"BlanksAroundValueKept", "[Global]\r\nA=1\r\nSkinIndex = 0  \r\nB=2\r\n",
                 "[Global]\r\nA=1\r\nSkinIndex = 3  \r\nB=2\r\n"},
        EditCase{"TabsAroundValueKept", "[Global]\nSkinIndex\t=\t12\t\n", "[Global]\nSkinIndex\t=\t3\t\n"},
        EditCase{"EmptyValue", "[Global]\nSkinIndex=\nX=1\n", "[Global]\nSkinIndex=3\nX=1\n"},
        EditCase{"FirstOccurrenceInRepeatedSection",
                 "[Global]\nA=1\n[Other]\nSkinIndex=5\n[global]\nskinindex=1\nSkinIndex=2\n",
                 "[Global]\nA=1\n[Other]\nSkinIndex=5\n[global]\nskinindex=3\nSkinIndex=2\n"},
        EditCase{"CommentedKeyNotTaken", "[Global]\n;SkinIndex=1\nSkinIndex=2\n",
                 "[Global]\n;SkinIndex=1\nSkinIndex=3\n"},
        EditCase{"LastLineWithoutBreak", "[Global]\nSkinIndex=0", "[Global]\nSkinIndex=3"},
        EditCase{"KeyAddedAfterLastNonBlankLine", "[Global]\r\nA=1\r\n; note\r\n\r\n[Other]\r\nB=2\r\n",
                 "[Global]\r\nA=1\r\n; note\r\nSkinIndex=3\r\n\r\n[Other]\r\nB=2\r\n"},
        EditCase{"KeyAddedToFirstOccurrence", "[Global]\nA=1\n[Other]\n[Global]\nB=2\n",
                 "[Global]\nA=1\nSkinIndex=3\n[Other]\n[Global]\nB=2\n"},
        EditCase{"KeyAddedToEmptySection", "[Global]\n\n[Other]\n", "[Global]\nSkinIndex=3\n\n[Other]\n"},
        EditCase{"KeyAddedAfterLastLineWithoutBreak", "[Global]\nA=1", "[Global]\nA=1\nSkinIndex=3"},
        EditCase{"SectionAdded", "[Other]\r\nB=2\r\n\r\n",
                 "[Other]\r\nB=2\r\n\r\n[Global]\r\nSkinIndex=3\r\n"},
        EditCase{"SectionAddedAfterLastLineWithoutBreak", "[Other]\nB=2",
                 "[Other]\nB=2\n[Global]\nSkinIndex=3"},
        EditCase{"EmptyFile", "", "[Global]\r\nSkinIndex=3\r\n"},
        EditCase{"UnreadableBytesKept", "\xEF\xBB\xBF[Global]\r\nA=\xFF\xFE\r\nSkinIndex= 1\r\n",
                 "\xEF\xBB\xBF[Global]\r\nA=\xFF\xFE\r\nSkinIndex= 3\r\n"},
        EditCase{"Utf16BEKeyAdded", utf16(QStringLiteral("[Global]\r\nName=Вода\r\n"), false),
                 utf16(QStringLiteral("[Global]\r\nName=Вода\r\nSkinIndex=3\r\n"), false)},
        // A UTF-16 file cut off after an odd number of bytes: the lone byte stays last, and what is
        // added before it stays aligned to whole characters (and so reads back).
        EditCase{"Utf16LoneLastByteAfterValue", utf16(QStringLiteral("[Global]\r\nSkinIndex=1"), true) + 'x',
                 utf16(QStringLiteral("[Global]\r\nSkinIndex=3"), true) + 'x'},
        EditCase{"Utf16LoneLastByteSectionAdded", utf16(QStringLiteral("[Other]\r\nB=2"), false) + 'x',
                 utf16(QStringLiteral("[Other]\r\nB=2\r\n[Global]\r\nSkinIndex=3"), false) + 'x'},
        EditCase{"Utf16LoneByteOnly", QByteArrayLiteral("\xFF\xFE["),
                 utf16(QStringLiteral("\r\n[Global]\r\nSkinIndex=3"), true) + '['}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo
