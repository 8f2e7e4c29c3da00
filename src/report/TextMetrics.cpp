#include "report/TextMetrics.h"

#include <QChar>

namespace tervo {

namespace {

// Where a line may break: after a blank (which the break swallows) or after a list's ';'.
bool breaksAfter(QChar c)
{
    return c == u' ' || c == u';';
}

// A word that does not fit a line alone, in pieces that do (at least one character each).
QStringList splitWord(const TextMetrics& metrics, const QString& word, const ReportFont& font, double width)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : word) {
        if (!piece.isEmpty() && metrics.width(piece + c, font) > width) {
            pieces.append(piece);
            piece.clear();
        }
        piece += c;
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

} // namespace

TextMetrics::~TextMetrics() = default;

QStringList TextMetrics::wrap(const QString& text, const ReportFont& font, double width) const
{
    // The words with what follows them, so that a line keeps its ';' and loses only its last blank.
    QStringList words;
    QString word;
    for (const QChar c : text) {
        word += c;
        if (breaksAfter(c)) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);

    QStringList lines;
    QString line;
    auto finish = [&] {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
        line.clear();
    };
    for (const QString& w : std::as_const(words)) {
        const QString candidate = line + w;
        if (this->width(candidate.trimmed(), font) <= width) {
            line = candidate;
            continue;
        }
        finish();
        if (this->width(w.trimmed(), font) <= width) {
            line = w;
            continue;
        }
        QStringList pieces = splitWord(*this, w.trimmed(), font, width);
        line = pieces.takeLast();
        lines.append(pieces);
        if (w.endsWith(u' '))
            line += u' ';
    }
    finish();
    return lines;
}

QString TextMetrics::elide(const QString& text, const ReportFont& font, double width) const
{
    if (this->width(text, font) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    QString cut = text;
    while (!cut.isEmpty() && this->width(cut + ellipsis, font) > width)
        cut.chop(1);
    return cut.trimmed() + ellipsis;
}

double EstimatedTextMetrics::width(const QString& text, const ReportFont& font) const
{
    // Shares of an em near those of the usual sans-serif faces, a little on the wide side: narrow
    // punctuation and letters, wide letters, capitals, and everything else as a lower-case letter.
    static const QString narrow = QStringLiteral(" .,:;!|'()[]/-ilIjft");
    static const QString slim = QStringLiteral("гзстч");
    static const QString wide = QStringLiteral("mwMWжшщфюыЖШЩФЮЫ%");
    double ems = 0;
    for (const QChar c : text) {
        if (narrow.contains(c))
            ems += 0.3;
        else if (slim.contains(c))
            ems += 0.45;
        else if (wide.contains(c))
            ems += 0.85;
        else if (c.isUpper())
            ems += 0.66;
        else
            ems += 0.53;
    }
    return ems * (font.bold ? 1.08 : 1.0) * font.pageSize();
}

double EstimatedTextMetrics::lineHeight(const ReportFont& font) const
{
    return 1.25 * font.pageSize();
}

const TextMetrics& estimatedTextMetrics()
{
    static const EstimatedTextMetrics metrics;
    return metrics;
}

} // namespace tervo
