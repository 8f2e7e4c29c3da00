// The number parser and formatters on arbitrary text and arbitrary doubles.
//
// parseNumber never crashes and raises only ConversionError (with the text in the message) or
// FloatingPointError. A number it returns is finite, and every pattern the program formats with, and
// the general format, write a text that parses back to the number within the pattern's rounding. All of
// it holds with either decimal separator. On plain decimal text the parser agrees with the C library.

#include "FuzzSupport.h"

#include "util/Errors.h"
#include "util/NumberText.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

using namespace tervo;

namespace {

struct Pattern
{
    const char* text;
    int places; // -1 for the general format
};

// Every pattern the program formats with.
constexpr Pattern Patterns[] = {
    {"#0", 0},      {"#0.0", 1},       {"#0.00", 2},         {"#0.000", 3},         {"#0.0000", 4},
    {"###0.00", 2}, {"#########0", 0}, {"#########0.00", 2}, {"#########0.000", 3}, {"#########0.0000", 4},
    {nullptr, -1},
};

QString describe(const Pattern& pattern, double value, const QString& text)
{
    return QStringLiteral("pattern %1, value %2, text '%3'")
        .arg(QString::fromLatin1(pattern.text ? pattern.text : "general"))
        .arg(value, 0, 'g', 17)
        .arg(text);
}

QString format(const Pattern& pattern, double value)
{
    return pattern.text ? formatNumber(pattern.text, value) : numberToText(value);
}

// Half a unit of the last place written, plus the cut to 15 significant digits the formatters start
// from, plus the parser's own rounding.
double allowedError(const Pattern& pattern, double value)
{
    const double relative = std::fabs(value) * 1e-14;
    if (pattern.places < 0 || std::fabs(value) >= 1e18)
        return relative + 1e-300;
    return 0.5 * std::pow(10.0, -pattern.places) * (1.0 + 1e-12) + relative;
}

void checkFormats(double value)
{
    if (!std::isfinite(value)) {
        for (const Pattern& pattern : Patterns) {
            try {
                format(pattern, value);
                fuzz::fail("an infinity or NaN was formatted", describe(pattern, value, {}));
            } catch (const FloatingPointError&) {
            }
        }
        return;
    }
    for (const Pattern& pattern : Patterns) {
        const QString text = format(pattern, value);
        double back = 0.0;
        try {
            back = parseNumber(text);
        } catch (const Error& error) {
            fuzz::fail("a formatted number does not parse",
                       describe(pattern, value, text) + u' ' + error.message());
        }
        TERVO_FUZZ_CHECK(std::fabs(back - value) <= allowedError(pattern, value),
                         describe(pattern, value, text));
    }
}

// A plain decimal number in ASCII with a full stop, as the C library reads it: the parser must agree
// with strtod on it, and read it the same with a comma in place of the full stop.
const QRegularExpression PlainNumber(QRegularExpression::anchoredPattern(
    QStringLiteral(" *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *")));

void checkAgainstStrtod(const QString& text)
{
    if (!text.contains(PlainNumber))
        return;
    const QByteArray ascii = text.toLatin1();
    errno = 0;
    const double expected = std::strtod(ascii.constData(), nullptr);
    const bool overflow = errno == ERANGE && std::isinf(expected);
    QString withComma = text;
    withComma.replace(u'.', u',');
    for (const QString& variant : {text, withComma}) {
        try {
            const double value = parseNumber(variant);
            TERVO_FUZZ_CHECK(
                !overflow && value == expected,
                QStringLiteral("'%1' read as %2, strtod says %3")
                    .arg(variant, QString::number(value, 'g', 17), QString::number(expected, 'g', 17)));
        } catch (const FloatingPointError&) {
            TERVO_FUZZ_CHECK(overflow, variant);
        } catch (const ConversionError&) {
            fuzz::fail("a plain number was refused", variant);
        }
    }
}

void checkParse(const QString& text)
{
    checkAgainstStrtod(text);
    double value = 0.0;
    try {
        value = parseNumber(text);
    } catch (const ConversionError& error) {
        TERVO_FUZZ_CHECK(error.message() ==
                             QStringLiteral("'%1' is not a valid floating point value").arg(text),
                         error.message());
        return;
    } catch (const FloatingPointError&) {
        return;
    }
    TERVO_FUZZ_CHECK(std::isfinite(value), text);
    checkFormats(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString asUtf8 =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Copied unit by unit: the input need not be aligned for char16_t.
    QString asUtf16(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(asUtf16.data(), data, static_cast<std::size_t>(asUtf16.size()) * 2);
    // Raw doubles reach the formatters with values no text gives: NaNs, infinities, subnormals.
    double raw[2] = {};
    std::memcpy(raw, data, std::min(size, sizeof raw));

    for (const NumberSeparators separators : {NumberSeparators{u'.', u','}, NumberSeparators{u',', u'.'}}) {
        setSystemSeparators(separators);
        checkParse(asUtf8);
        checkParse(asUtf16);
        for (const double value : raw)
            checkFormats(value);
    }
    setSystemSeparators({u'.', u','});
    return 0;
}
