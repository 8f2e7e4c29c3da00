// SaveChoices on an arbitrary configuration file.
//
// What "the file changes only in the SkinIndex value" means, in terms of the file's lines (a line is its
// bytes up to a line feed, the line break being LF or CR LF in the file's code units; the byte-order
// mark and the encoding are those the file was read with):
//  - [Global] holds SkinIndex (its first occurrence as the reader finds it): only the code units of its
//    value (after "=" and the blanks after it, up to the trailing blanks) are replaced by the new number;
//    when the value is already that number the file is not touched at all.
//  - [Global] exists without the key: one line "SkinIndex=<n>" is inserted after the last non-blank line
//    of the first [Global] section.
//  - There is no [Global]: the lines "[Global]" and "SkinIndex=<n>" are added at the end.
// Added lines end with the file's first line break (CR LF when the file has none). When a line is added
// after the file's last line and that line had no line break, the line break goes between the two
// instead, so the file still ends without one. A UTF-16 file with an odd number of bytes ends in a lone
// byte that is no part of any character: it stays the file's last byte. Every other byte stays as it
// was. A file the reader refuses (NUL bytes that are not UTF-16 text) is not written at all.
//
// The target computes the expected bytes from that definition and compares them with the written file
// byte for byte, then reads the file back with IniFile and finds the new value. It saves twice: the first
// save may add the key, the second then replaces it.

#include "FuzzSupport.h"
#include "SilentUserInterface.h"

#include "config/Configuration.h"
#include "config/IniFile.h"
#include "util/Errors.h"

#include <QList>
#include <QStringDecoder>

#include <optional>

using namespace tervo;

namespace {

const QString ConfigName = QStringLiteral("tervo.dat");

// The file cut into lines as raw bytes, with the text of each line for recognising sections and keys.
class LineModel
{
public:
    struct Line
    {
        QByteArray content;
        QByteArray terminator;
        QString text;
    };

    // unmarked: the UTF-16 byte order the reader recognised in a file without a byte order mark.
    LineModel(const QByteArray& bytes, std::optional<IniFile::Encoding> unmarked)
    {
        struct Bom
        {
            QByteArray bytes;
            int unit;
            bool bigEndian;
        };
        const Bom boms[] = {{QByteArrayLiteral("\xEF\xBB\xBF"), 1, false},
                            {QByteArrayLiteral("\xFF\xFE"), 2, false},
                            {QByteArrayLiteral("\xFE\xFF"), 2, true}};
        for (const Bom& bom : boms) {
            if (bytes.startsWith(bom.bytes)) {
                m_bom = bom.bytes;
                m_unit = bom.unit;
                m_bigEndian = bom.bigEndian;
                break;
            }
        }
        if (unmarked) {
            m_unit = 2;
            m_bigEndian = *unmarked == IniFile::Encoding::Utf16BE;
        } else if (m_bom.isEmpty()) {
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString decoded = utf8.decode(bytes);
            m_windows1251 = utf8.hasError();
        }

        qsizetype start = m_bom.size();
        for (qsizetype pos = start; pos + m_unit <= bytes.size(); pos += m_unit) {
            if (unitAt(bytes, pos) != u'\n')
                continue;
            qsizetype end = pos;
            if (end - m_unit >= start && unitAt(bytes, end - m_unit) == u'\r')
                end -= m_unit;
            addLine(bytes.sliced(start, end - start), bytes.sliced(end, pos + m_unit - end));
            start = pos + m_unit;
        }
        if (start < bytes.size())
            addLine(bytes.sliced(start), {});
        m_lineBreak = encode(QStringLiteral("\r\n"));
        if (!m_lines.isEmpty() && !m_lines.first().terminator.isEmpty())
            m_lineBreak = m_lines.first().terminator;
    }

    QByteArray expectedAfterSaving(int skinIndex) const
    {
        const QString number = QString::number(skinIndex);
        QList<Line> lines = m_lines;
        if (const std::optional<qsizetype> index = keyLine()) {
            Line& line = lines[*index];
            const QStringView text = line.text;
            if (trim(text.sliced(text.indexOf(u'=') + 1)) == number)
                return toBytes(lines);
            replaceValue(line, number);
            return toBytes(lines);
        }
        const QString entry = QStringLiteral("SkinIndex=") + number;
        if (const std::optional<qsizetype> header = firstGlobalHeader()) {
            qsizetype last = *header;
            for (qsizetype i = *header + 1; i < lines.size() && !sectionName(lines[i].text); ++i) {
                if (!trim(lines[i].text).isEmpty())
                    last = i;
            }
            insertAfter(lines, last, entry);
        } else if (lines.isEmpty()) {
            lines.append(Line{encode(QStringLiteral("[Global]")), m_lineBreak, {}});
            lines.append(Line{encode(entry), m_lineBreak, {}});
        } else {
            insertAfter(lines, lines.size() - 1, QStringLiteral("[Global]"));
            insertAfter(lines, lines.size() - 1, entry);
        }
        return toBytes(lines);
    }

private:
    static QStringView trim(QStringView text)
    {
        while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
            text = text.sliced(1);
        while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
        return text;
    }

    static std::optional<QStringView> sectionName(QStringView line)
    {
        const QStringView text = trim(line);
        if (!text.startsWith(u'['))
            return std::nullopt;
        const qsizetype close = text.indexOf(u']');
        return trim(close < 0 ? text.sliced(1) : text.sliced(1, close - 1));
    }

    static bool isGlobal(QStringView name) { return name.compare(u"Global", Qt::CaseInsensitive) == 0; }

    std::optional<qsizetype> firstGlobalHeader() const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (const auto name = sectionName(m_lines[i].text); name && isGlobal(*name))
                return i;
        }
        return std::nullopt;
    }

    // The first SkinIndex line in any [Global] section, in file order; comment lines do not count.
    std::optional<qsizetype> keyLine() const
    {
        bool inGlobal = false;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QStringView text = m_lines[i].text;
            if (const auto name = sectionName(text)) {
                inGlobal = isGlobal(*name);
                continue;
            }
            const qsizetype eq = text.indexOf(u'=');
            if (inGlobal && eq >= 0 && !trim(text).startsWith(u';') &&
                trim(text.first(eq)).compare(u"SkinIndex", Qt::CaseInsensitive) == 0)
                return i;
        }
        return std::nullopt;
    }

    void replaceValue(Line& line, const QString& number) const
    {
        const qsizetype units = line.content.size() / m_unit;
        const auto blank = [&](qsizetype i) {
            const char16_t c = unitAt(line.content, i * m_unit);
            return c == u' ' || c == u'\t';
        };
        qsizetype begin = 0;
        while (unitAt(line.content, begin * m_unit) != u'=')
            ++begin;
        ++begin;
        while (begin < units && blank(begin))
            ++begin;
        qsizetype end = units;
        while (end > begin && blank(end - 1))
            --end;
        line.content =
            line.content.first(begin * m_unit) + encode(number) + line.content.sliced(end * m_unit);
    }

    void insertAfter(QList<Line>& lines, qsizetype index, const QString& text) const
    {
        Line added{encode(text), m_lineBreak, {}};
        Line& previous = lines[index];
        if (previous.terminator.isEmpty()) {
            const qsizetype loneBytes = previous.content.size() % m_unit;
            added.content += previous.content.last(loneBytes);
            previous.content.chop(loneBytes);
            previous.terminator = m_lineBreak;
            added.terminator.clear();
        }
        lines.insert(index + 1, added);
    }

    QByteArray toBytes(const QList<Line>& lines) const
    {
        QByteArray bytes = m_bom;
        for (const Line& line : lines)
            bytes += line.content + line.terminator;
        return bytes;
    }

    void addLine(const QByteArray& content, const QByteArray& terminator)
    {
        Line line{content, terminator, {}};
        if (m_unit == 2) {
            for (qsizetype i = 0; i + 2 <= content.size(); i += 2)
                line.text.append(QChar(unitAt(content, i)));
        } else if (m_windows1251) {
            line.text = QStringDecoder("windows-1251", QStringConverter::Flag::Stateless).decode(content);
        } else {
            line.text = QString::fromUtf8(content);
        }
        m_lines.append(line);
    }

    char16_t unitAt(const QByteArray& bytes, qsizetype pos) const
    {
        const auto byte = [&](qsizetype i) { return static_cast<char16_t>(static_cast<uchar>(bytes[i])); };
        if (m_unit == 1)
            return byte(pos);
        return static_cast<char16_t>(m_bigEndian ? byte(pos) << 8 | byte(pos + 1)
                                                 : byte(pos) | byte(pos + 1) << 8);
    }

    // Only ASCII text is ever added.
    QByteArray encode(const QString& ascii) const
    {
        QByteArray bytes;
        for (const QChar c : ascii) {
            const char b = static_cast<char>(c.unicode());
            if (m_unit == 2 && m_bigEndian)
                bytes.append('\0');
            bytes.append(b);
            if (m_unit == 2 && !m_bigEndian)
                bytes.append('\0');
        }
        return bytes;
    }

    QByteArray m_bom;
    int m_unit = 1;
    bool m_bigEndian = false;
    bool m_windows1251 = false;
    QByteArray m_lineBreak;
    QList<Line> m_lines;
};

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.left(600).toHex(' '));
}

bool hasBom(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QByteArray saveAndCheck(const QByteArray& before, std::optional<IniFile::Encoding> unmarked, int skinIndex)
{
    const QString path = fuzz::writeScratchFile(ConfigName, before);
    Configuration config;
    config.ConfigFile = path;
    config.SkinIndex = skinIndex;
    fuzz::SilentUserInterface ui;
    TERVO_FUZZ_CHECK(config.SaveChoices(ui), path);
    TERVO_FUZZ_CHECK(ui.messages == 0, QString::number(ui.messages));

    const QByteArray after = fuzz::readScratchFile(ConfigName);
    const QByteArray expected = LineModel(before, unmarked).expectedAfterSaving(skinIndex);
    TERVO_FUZZ_CHECK(after == expected, QStringLiteral("before:   %1\nafter:    %2\nexpected: %3")
                                            .arg(hex(before), hex(after), hex(expected)));
    const std::optional<QString> readBack =
        IniFile::fromBytes(after).find(QStringLiteral("Global"), QStringLiteral("SkinIndex"));
    TERVO_FUZZ_CHECK(readBack == QString::number(skinIndex),
                     QStringLiteral("read back '%1' from %2")
                         .arg(readBack.value_or(QStringLiteral("<none>")), hex(after)));
    return after;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray original = fuzz::bytesOf(data, size);
    const int first = static_cast<int>(size % 5);
    std::optional<IniFile::Encoding> unmarked;
    if (!hasBom(original)) {
        try {
            unmarked = IniFile::unmarkedUtf16(original);
        } catch (const FileError&) {
            // Not a text file: the save is refused with a message, and the file stays as it was.
            const QString path = fuzz::writeScratchFile(ConfigName, original);
            Configuration config;
            config.ConfigFile = path;
            config.SkinIndex = first;
            fuzz::SilentUserInterface ui;
            TERVO_FUZZ_CHECK(!config.SaveChoices(ui), hex(original));
            TERVO_FUZZ_CHECK(ui.messages == 1, QString::number(ui.messages));
            TERVO_FUZZ_CHECK(fuzz::readScratchFile(ConfigName) == original, hex(original));
            return 0;
        }
    }
    TERVO_FUZZ_CHECK(IniFile::fromBytes(original).toBytes() == original, hex(original));
    const QByteArray once = saveAndCheck(original, unmarked, first);
    saveAndCheck(once, unmarked, first + 10);
    return 0;
}
