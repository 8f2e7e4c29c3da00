#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace tervo {

// An INI file read the way the classic Windows profile functions read it, and edited so that every
// byte the edit does not concern stays as it was.
//
// Reading: section and key names are case-insensitive; a key's value is the text after the first "="
// with blanks (spaces, tabs) trimmed, taken whole (commas, further "=" and ";" included); lines whose
// first non-blank character is ";" are comments; lines without "=" are ignored. The first occurrence
// wins: a repeated section is searched on in file order. A key that is present with an empty value
// gives the empty text, not the caller's default.
//
// The file is decoded as UTF-8 (with or without BOM) or UTF-16 LE/BE (with BOM, or recognised by its
// NUL bytes without one); a file without BOM that is not valid UTF-8 is Windows-1251, the encoding of
// older Russian files. A file with NUL bytes that is not UTF-16 is refused. The encoding, the BOM
// and the line-break style are kept so that an edited file is written back in the same form.
class IniFile
{
public:
    enum class Encoding
    {
        Utf8,
        Utf16LE,
        Utf16BE,
        Windows1251
    };

    // An empty file: UTF-8 without BOM, CR LF line breaks.
    IniFile();

    static IniFile fromBytes(const QByteArray& bytes);

    // The UTF-16 byte order of text without a byte order mark, told by where its NUL bytes are; nothing
    // for text without NUL bytes. Throws FileError for NUL bytes in no UTF-16 pattern (not a text file).
    static std::optional<Encoding> unmarkedUtf16(const QByteArray& bytes);

    // A missing file gives an empty IniFile. Throws FileError when the file exists but cannot be read.
    static IniFile readFile(const QString& path);

    // The value of the first occurrence of key in section, or nothing when the key is absent.
    std::optional<QString> find(QStringView section, QStringView key) const;
    QString value(QStringView section, QStringView key, const QString& defaultValue = {}) const;
    bool contains(QStringView section, QStringView key) const { return find(section, key).has_value(); }

    // Replaces the value text of the key's first occurrence, keeping the blanks around it. A missing key
    // is added after the last non-blank line of the section's first occurrence; a missing section is
    // added with the key at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);

    // The file's bytes: the original bytes of every line that was not edited.
    QByteArray toBytes() const;
    // Writes the file through a temporary file beside it that then replaces it, so an interrupted write
    // leaves the old file whole. Throws FileError.
    void writeFile(const QString& path) const;

    Encoding encoding() const { return m_encoding; }
    bool hasBom() const { return m_hasBom; }
    // "\r\n" or "\n", as the file's first line break; "\r\n" for a file without one.
    const QString& lineBreak() const { return m_lineBreak; }

private:
    struct Line
    {
        QString text;          // decoded, without line break
        QByteArray content;    // encoded, without line break
        QByteArray terminator; // the encoded line break, empty on a last line that has none
    };

    int unitSize() const;
    char16_t unitAt(const QByteArray& bytes, qsizetype index) const;
    QString decode(const QByteArray& bytes) const;
    QByteArray encode(const QString& text) const;
    Line makeLine(const QString& text, bool withTerminator) const;
    std::optional<qsizetype> findLine(QStringView section, QStringView key) const;
    // Indexes the first occurrence of every key, so that a file of thousands of entries reads in linear
    // time; rebuilt after every change to the lines.
    void indexLines();
    void replaceValue(Line& line, const QString& value) const;

    Encoding m_encoding = Encoding::Utf8;
    bool m_hasBom = false;
    QString m_lineBreak;
    QList<Line> m_lines;
    // (section, key), both case-folded → index of the line of the key's first occurrence.
    QHash<std::pair<QString, QString>, qsizetype> m_firstLines;
};

} // namespace tervo
