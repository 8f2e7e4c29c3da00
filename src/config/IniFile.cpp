#include "config/IniFile.h"

#include "util/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tervo {

namespace {

constexpr const char* Windows1251Name = "windows-1251";

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of the section a "[Name]" line opens; a line with "[" but no "]" names the rest of the line.
std::optional<QStringView> sectionOf(QStringView line)
{
    const QStringView text = trimBlanks(line);
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']', 1);
    return trimBlanks(close < 0 ? text.sliced(1) : text.sliced(1, close - 1));
}

struct KeyValue
{
    QStringView key;
    QStringView value;
};

std::optional<KeyValue> keyValueOf(QStringView line)
{
    if (trimBlanks(line).startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return KeyValue{trimBlanks(line.first(eq)), trimBlanks(line.sliced(eq + 1))};
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

QByteArray bomOf(IniFile::Encoding encoding)
{
    switch (encoding) {
    case IniFile::Encoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case IniFile::Encoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case IniFile::Encoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    case IniFile::Encoding::Windows1251:
        break;
    }
    return {};
}

} // namespace

// A decoder takes UTF-16 text without a byte order mark for valid UTF-8 (NUL is a character), so such a
// file is recognised by its NUL bytes instead. Text holds none of its own, and each ASCII character of
// UTF-16 text has one as its high byte: at odd offsets in little-endian files, at even ones in
// big-endian files. NULs that follow neither pattern mean the file is not text at all.
std::optional<IniFile::Encoding> IniFile::unmarkedUtf16(const QByteArray& bytes)
{
    qsizetype nulsAtEven = 0;
    qsizetype nulsAtOdd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? nulsAtEven : nulsAtOdd);
    }
    if (nulsAtEven + nulsAtOdd == 0)
        return std::nullopt;
    // An eighth of the characters in ASCII is far less than any configuration file has (its keys,
    // numbers and line breaks); characters like U+0400 put the odd NUL in the other half.
    const qsizetype characters = bytes.size() / 2;
    if (nulsAtOdd * 8 >= characters && nulsAtEven * 8 <= nulsAtOdd)
        return IniFile::Encoding::Utf16LE;
    if (nulsAtEven * 8 >= characters && nulsAtOdd * 8 <= nulsAtEven)
        return IniFile::Encoding::Utf16BE;
    throw FileError(
        QStringLiteral("The file holds NUL bytes but is not UTF-16 text: it is not a text file."));
}

IniFile::IniFile() : m_lineBreak(QStringLiteral("\r\n")) {}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        if (bytes.startsWith(bomOf(encoding))) {
            ini.m_encoding = encoding;
            ini.m_hasBom = true;
            break;
        }
    }
    const qsizetype start = ini.m_hasBom ? bomOf(ini.m_encoding).size() : 0;
    if (!ini.m_hasBom) {
        if (const std::optional<Encoding> utf16 = unmarkedUtf16(bytes)) {
            ini.m_encoding = *utf16;
        } else if (!isValidUtf8(bytes)) {
            ini.m_encoding = Encoding::Windows1251;
            if (!QStringDecoder(Windows1251Name).isValid())
                throw FileError(QStringLiteral("The Windows-1251 text decoder is not available."));
        }
    }

    // Line breaks are found in code units, so a multi-byte character can never be split: the bytes of
    // "\n" and "\r" occur in UTF-8 and Windows-1251 only as those characters.
    const int unit = ini.unitSize();
    const QByteArray crlf = ini.encode(QStringLiteral("\r\n"));
    bool lineBreakFound = false;
    qsizetype lineStart = start;
    for (qsizetype pos = start; pos + unit <= bytes.size(); pos += unit) {
        if (ini.unitAt(bytes, pos) != u'\n')
            continue;
        qsizetype contentEnd = pos;
        if (contentEnd - unit >= lineStart && ini.unitAt(bytes, contentEnd - unit) == u'\r')
            contentEnd -= unit;
        Line line;
        line.content = bytes.sliced(lineStart, contentEnd - lineStart);
        line.terminator = bytes.sliced(contentEnd, pos + unit - contentEnd);
        line.text = ini.decode(line.content);
        if (!lineBreakFound) {
            ini.m_lineBreak = line.terminator == crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
            lineBreakFound = true;
        }
        ini.m_lines.append(line);
        lineStart = pos + unit;
    }
    if (lineStart < bytes.size()) {
        Line line;
        line.content = bytes.sliced(lineStart);
        line.text = ini.decode(line.content);
        ini.m_lines.append(line);
    }
    ini.indexLines();
    return ini;
}

IniFile IniFile::readFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return IniFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    return fromBytes(bytes);
}

void IniFile::indexLines()
{
    m_firstLines.clear();
    QString section;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString& text = m_lines[i].text;
        if (const auto name = sectionOf(text)) {
            section = name->toString().toCaseFolded();
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto entry = keyValueOf(text)) {
            auto key = std::pair(section, entry->key.toString().toCaseFolded());
            if (!m_firstLines.contains(key))
                m_firstLines.insert(std::move(key), i);
        }
    }
}

std::optional<qsizetype> IniFile::findLine(QStringView section, QStringView key) const
{
    const auto found =
        m_firstLines.constFind(std::pair(section.toString().toCaseFolded(), key.toString().toCaseFolded()));
    if (found == m_firstLines.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> IniFile::find(QStringView section, QStringView key) const
{
    const auto index = findLine(section, key);
    if (!index)
        return std::nullopt;
    return keyValueOf(m_lines[*index].text)->value.toString();
}

QString IniFile::value(QStringView section, QStringView key, const QString& defaultValue) const
{
    return find(section, key).value_or(defaultValue);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    if (const auto index = findLine(section, key)) {
        replaceValue(m_lines[*index], value);
        return;
    }

    // A line without a line break can only be the last one; a line added after it takes over that
    // state, so a file that did not end with a line break still does not. The lone byte a cut-off
    // UTF-16 file ends with moves along too: it stays the file's last byte, and the added text stays
    // aligned to whole characters.
    const auto insertAfter = [this](qsizetype index, const QString& text) {
        Line& previous = m_lines[index];
        const bool previousEnded = !previous.terminator.isEmpty();
        Line line = makeLine(text, previousEnded);
        if (!previousEnded) {
            const qsizetype loneBytes = previous.content.size() % unitSize();
            line.content += previous.content.last(loneBytes);
            previous.content.chop(loneBytes);
            previous.terminator = encode(m_lineBreak);
        }
        m_lines.insert(index + 1, line);
    };
    const QString entry = key + u'=' + value;

    for (qsizetype header = 0; header < m_lines.size(); ++header) {
        const auto name = sectionOf(m_lines[header].text);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype last = header;
        for (qsizetype i = header + 1; i < m_lines.size() && !sectionOf(m_lines[i].text); ++i) {
            if (!trimBlanks(m_lines[i].text).isEmpty())
                last = i;
        }
        insertAfter(last, entry);
        indexLines();
        return;
    }

    const QString header = u'[' + section + u']';
    if (m_lines.isEmpty()) {
        m_lines.append(makeLine(header, true));
        m_lines.append(makeLine(entry, true));
        indexLines();
        return;
    }
    insertAfter(m_lines.size() - 1, header);
    insertAfter(m_lines.size() - 1, entry);
    indexLines();
}

void IniFile::replaceValue(Line& line, const QString& value) const
{
    // Works on the encoded bytes so that the key, the blanks around "=" and anything after the value
    // keep their exact bytes, even bytes the decoder could not read.
    const int unit = unitSize();
    const qsizetype units = line.content.size() / unit;
    qsizetype eq = 0;
    while (eq < units && unitAt(line.content, eq * unit) != u'=')
        ++eq;
    qsizetype begin = qMin(eq + 1, units);
    while (begin < units && isBlank(QChar(unitAt(line.content, begin * unit))))
        ++begin;
    qsizetype end = units;
    while (end > begin && isBlank(QChar(unitAt(line.content, (end - 1) * unit))))
        --end;
    line.content = line.content.first(begin * unit) + encode(value) + line.content.sliced(end * unit);
    line.text = decode(line.content);
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes;
    if (m_hasBom)
        bytes = bomOf(m_encoding);
    for (const Line& line : m_lines)
        bytes += line.content + line.terminator;
    return bytes;
}

void IniFile::writeFile(const QString& path) const
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(shownPath, file.errorString()));
    const QByteArray bytes = toBytes();
    // The bytes are only buffered by write(); a failure to write them out (a full disk) shows in flush().
    // commit() flushes too, but replaces the old file even when that flush failed, with whatever reached
    // the new one, so the failure must be seen before.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(shownPath, file.errorString()));
}

int IniFile::unitSize() const
{
    return m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE ? 2 : 1;
}

char16_t IniFile::unitAt(const QByteArray& bytes, qsizetype index) const
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<char16_t>(static_cast<uchar>(bytes[i])); };
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return static_cast<char16_t>(byte(index) | byte(index + 1) << 8);
    case Encoding::Utf16BE:
        return static_cast<char16_t>(byte(index) << 8 | byte(index + 1));
    case Encoding::Utf8:
    case Encoding::Windows1251:
        break;
    }
    return byte(index);
}

QString IniFile::decode(const QByteArray& bytes) const
{
    switch (m_encoding) {
    case Encoding::Utf8:
        return QString::fromUtf8(bytes);
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        // A lone last byte is half of a character whose other half is lost; it is no part of the text,
        // so that a value written before it reads back as written.
        QString text;
        text.reserve(bytes.size() / 2);
        for (qsizetype i = 0; i + 2 <= bytes.size(); i += 2)
            text.append(QChar(unitAt(bytes, i)));
        return text;
    }
    case Encoding::Windows1251:
        break;
    }
    QStringDecoder decoder(Windows1251Name, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray IniFile::encode(const QString& text) const
{
    switch (m_encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool little = m_encoding == Encoding::Utf16LE;
        QByteArray bytes;
        bytes.reserve(text.size() * 2);
        for (const QChar c : text) {
            const char low = static_cast<char>(c.unicode() & 0xFF);
            const char high = static_cast<char>(c.unicode() >> 8);
            bytes.append(little ? low : high);
            bytes.append(little ? high : low);
        }
        return bytes;
    }
    case Encoding::Windows1251:
        break;
    }
    QStringEncoder encoder(Windows1251Name, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

IniFile::Line IniFile::makeLine(const QString& text, bool withTerminator) const
{
    Line line;
    line.text = text;
    line.content = encode(text);
    if (withTerminator)
        line.terminator = encode(m_lineBreak);
    return line;
}

} // namespace tervo
