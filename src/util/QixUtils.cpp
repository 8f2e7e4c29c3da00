/*
 * Converts doubles to text and back for the numeric fields, with process-wide decimal and
 * thousands separators held in atomics and set by setSystemSeparators or
 * initSystemSeparatorsFromLocale. Formatting rejects non-finite values, takes the value to 15
 * significant digits with toDecimal15, writes either the general text or the fixed text a pattern
 * asks for, and then swaps in the system separators. Parsing treats the last '.' or ',' as the
 * decimal point and drops earlier ones as grouping. It then converts strictly with convertPlain,
 * which throws on overflow and turns underflow into 0.
 */
#include "util/QixUtils.h"

#include "util/Errors.h"

#include <QLocale>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace tervo {

namespace {

// Two separate atomics, each read and written with relaxed order; they start as '.' and ','.
std::atomic<char16_t> g_decimalSeparator{u'.'};
std::atomic<char16_t> g_thousandsSeparator{u','};

// A finite double taken to 15 significant decimal digits: value = 0.d1d2...d15 * 10^pointPos.
struct Decimal15
{
    // Example: 123.45 gives digits "123450000000000" and pointPos 3; the 16th char is the
    // terminator.
    bool negative = false;
    char digits[16] = {};
    int pointPos = 0;
};

// "%.14e" rounds to 15 significant digits; 0.00123 prints as "1.23000000000000e-03", so pointPos
// is -3 + 1 = -2. Zero, including -0.0, returns fifteen '0's with pointPos 0 and no sign.
Decimal15 toDecimal15(double value)
{
    Decimal15 d;
    if (value == 0.0) {
        std::memset(d.digits, '0', 15);
        return d;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value); // "-d.dddddddddddddde+XX"
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits[0] = *p++;
    ++p; // the decimal point
    std::memcpy(d.digits + 1, p, 14);
    p += 14;
    ++p; // 'e'
    // One more than the printed exponent, because d.ddd is read as 0.dddd.
    d.pointPos = std::atoi(p) + 1;
    return d;
}

// NaN is reported as an invalid operation, either infinity as an overflow.
void throwIfNotFinite(double value)
{
    if (std::isnan(value))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    if (std::isinf(value))
        throw FloatingPointError(FloatingPointError::Kind::Overflow);
}

// The classic general format: up to 15 significant digits, fixed notation unless the exponent is
// beyond the precision or the value is below 1e-4; '.' as decimal point.
std::string generalText(double value)
{
    const Decimal15 d = toDecimal15(value);
    int count = 15;
    // Trailing zeros are dropped, so 1.5 keeps the two digits "15".
    while (count > 0 && d.digits[count - 1] == '0')
        --count;
    if (count == 0)
        return "0";
    std::string out = d.negative ? "-" : "";
    // pointPos > 15 means 1e15 or more; pointPos < -3 means below 1e-4. So 1e-4 gives "0.0001" and
    // 1e-5 gives "1E-5", with the exponent pointPos - 1.
    if (d.pointPos > 15 || d.pointPos < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += 'E';
        out += std::to_string(d.pointPos - 1);
        return out;
    }
    // 0.00123: "0." then -pointPos = 2 zeros, then "123".
    if (d.pointPos <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.pointPos), '0');
        out.append(d.digits, static_cast<std::size_t>(count));
        return out;
    }
    // Integer places beyond the significant digits are filled with zeros.
    for (int i = 0; i < d.pointPos; ++i)
        out += i < count ? d.digits[i] : '0';
    if (count > d.pointPos) {
        out += '.';
        out.append(d.digits + d.pointPos, static_cast<std::size_t>(count - d.pointPos));
    }
    return out;
}

struct Pattern
{
    int minIntegerDigits = 0;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
};

// Each '0' before the point adds a minimum integer digit. Each '0' or '#' after it adds a fraction
// place, and a '0' makes every place up to it compulsory. "0.0#" gives 1, 1, 2. Other characters
// are ignored.
Pattern parsePattern(const char* pattern)
{
    Pattern result;
    bool afterPoint = false;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (*p == '0') {
            if (afterPoint) {
                ++result.maxFractionDigits;
                result.minFractionDigits = result.maxFractionDigits;
            } else {
                ++result.minIntegerDigits;
            }
        } else if (*p == '#' && afterPoint) {
            ++result.maxFractionDigits;
        }
    }
    return result;
}

std::string fixedText(double value, const Pattern& pattern)
{
    const Decimal15 d = toDecimal15(value);
    // Digits kept: everything before the point plus the pattern's places, rounded half away from zero
    // on the 15-digit text (so 1.005 becomes 1.01, as a person reading the number expects).
    const int keep = d.pointPos + pattern.maxFractionDigits;
    // keep is the count of digits down to the last place shown. Example 1.005 with two places: the
    // digits are "100500000000000" and keep is 3, so "100" is kept. The next digit '5' rounds it
    // to "101", giving "1.01".
    std::string digits; // the kept digits, most significant first, covering places down to 10^-maxFrac
    int pointPos = d.pointPos;
    // keep < 0: the value lies below the rounding reach of the last place and comes out as zero.
    if (keep < 0) {
        digits.clear();
    } else {
        digits.assign(d.digits, static_cast<std::size_t>(std::min(keep, 15)));
        if (keep < 15 && d.digits[keep] >= '5') {
            int i = keep - 1;
            // A carry runs through the nines. 9.996 at two places: "999" becomes "000", then a '1'
            // is put in front and pointPos grows to 2, giving 10.00.
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            // With keep 0 the rounding digit is the first one: 0.006 at two places gives the digit
            // "1" at pointPos -1.
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
        // Places finer than the 15 known digits are zeros.
        if (keep > 15)
            digits.append(static_cast<std::size_t>(keep - 15), '0');
    }
    // Integer and fraction digits relative to the point.
    std::string integerPart;
    std::string fractionPart;
    const int total = static_cast<int>(digits.size());
    for (int i = 0; i < total; ++i) {
        if (i < pointPos)
            integerPart += digits[static_cast<std::size_t>(i)];
        else
            fractionPart += digits[static_cast<std::size_t>(i)];
    }
    // Zeros between the point and the first digit; the 0.006 example becomes "01", hence "0.01".
    if (pointPos < 0)
        fractionPart.insert(0, static_cast<std::size_t>(std::min(-pointPos, pattern.maxFractionDigits)), '0');
    // Pads or cuts to exactly the pattern's places, then drops the optional trailing zeros down to
    // the minimum.
    fractionPart.resize(static_cast<std::size_t>(pattern.maxFractionDigits), '0');
    while (static_cast<int>(fractionPart.size()) > pattern.minFractionDigits && fractionPart.back() == '0')
        fractionPart.pop_back();
    // Leading integer zeros from a carry or an empty part are removed, then padded back to the
    // pattern's minimum.
    std::size_t firstSignificant = integerPart.find_first_not_of('0');
    integerPart = firstSignificant == std::string::npos ? std::string() : integerPart.substr(firstSignificant);
    if (static_cast<int>(integerPart.size()) < pattern.minIntegerDigits)
        integerPart.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integerPart.size(), '0');

    // A negative value that rounds to all zeros gets no "-".
    const bool isZero = integerPart.find_first_not_of('0') == std::string::npos &&
                        fractionPart.find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !isZero ? "-" : "";
    out += integerPart;
    if (!fractionPart.empty()) {
        out += '.';
        out += fractionPart;
    }
    return out;
}

// Puts the system decimal separator in place of the last '.' or ',' and the system thousands
// separator in place of every earlier one.
QString withSystemSeparators(QString s)
{
    const NumberSeparators separators = systemSeparators();
    // The last '.' or ',' found from the end is taken as the decimal point.
    qsizetype p = s.size() - 1;
    while (p >= 0 && s[p] != u'.' && s[p] != u',')
        --p;
    if (p < 0)
        return s;
    s[p] = separators.decimal;
    for (qsizetype i = 0; i < p; ++i) {
        if (s[i] == u'.' || s[i] == u',')
            s[i] = separators.thousands;
    }
    return s;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Converts text with '.' as decimal point: blanks around it, an optional sign, digits with an optional
// fraction, an optional exponent. Anything else is not a number.
bool convertPlain(const QString& text, double& result)
{
    // Only spaces are trimmed; a tab makes the text fail.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    std::string ascii;
    qsizetype i = begin;
    bool negative = false;
    // The sign is kept out of the ascii text, because from_chars takes no '+'; it is applied to
    // the result at the end, so "-0" gives -0.0.
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // integerDigits and leadingFractionZeros give the decimal magnitude when from_chars reports
    // out of range.
    int integerDigits = 0;   // significant digits before the point
    int leadingFractionZeros = 0;
    bool seenNonZero = false;
    int mantissaDigits = 0;
    for (; i < end && isAsciiDigit(text[i]); ++i) {
        seenNonZero = seenNonZero || text[i] != u'0';
        if (seenNonZero)
            ++integerDigits;
        ascii += static_cast<char>(text[i].unicode());
        ++mantissaDigits;
    }
    if (i < end && text[i] == u'.') {
        ascii += '.';
        ++i;
        for (; i < end && isAsciiDigit(text[i]); ++i) {
            if (!seenNonZero && text[i] == u'0')
                ++leadingFractionZeros;
            seenNonZero = seenNonZero || text[i] != u'0';
            ascii += static_cast<char>(text[i].unicode());
            ++mantissaDigits;
        }
    }
    // At least one mantissa digit is needed, so "", "-" and "." fail.
    if (mantissaDigits == 0)
        return false;
    long long exponent = 0;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ascii += static_cast<char>(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < end && isAsciiDigit(text[i]); ++i) {
            ascii += static_cast<char>(text[i].unicode());
            // The exponent stops growing past 100000, which keeps it from overflowing while still
            // deciding the direction.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != end)
        return false;

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // "1e400": magnitude 400 + 1 > 0 throws overflow. "0.001e-400": -400 - 2 gives 0. All-zero
    // mantissas such as "0e999999" give 0.
    if (ec == std::errc::result_out_of_range) {
        if (!seenNonZero) {
            value = 0.0;
        } else {
            // Out of range one way or the other: decide by the decimal exponent of the number.
            const long long magnitude =
                exponent + (integerDigits > 0 ? integerDigits : -leadingFractionZeros);
            if (magnitude > 0)
                throw FloatingPointError(FloatingPointError::Kind::Overflow);
            value = 0.0;
        }
    } else if (ec != std::errc() || ptr != ascii.data() + ascii.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

} // namespace

NumberSeparators systemSeparators()
{
    return {QChar(g_decimalSeparator.load(std::memory_order_relaxed)),
            QChar(g_thousandsSeparator.load(std::memory_order_relaxed))};
}

void setSystemSeparators(NumberSeparators separators)
{
    g_decimalSeparator.store(separators.decimal.unicode(), std::memory_order_relaxed);
    g_thousandsSeparator.store(separators.thousands.unicode(), std::memory_order_relaxed);
}

// Separators longer than one character leave the NumberSeparators defaults in place.
void initSystemSeparatorsFromLocale()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    NumberSeparators separators;
    if (decimal.size() == 1)
        separators.decimal = decimal.front();
    if (group.size() == 1)
        separators.thousands = group.front();
    else if (separators.decimal == u',')
        separators.thousands = u'.';
    setSystemSeparators(separators);
}

QString WideFormatFloatQix(const char* pattern, double value)
{
    throwIfNotFinite(value);
    // Beyond 18 integer digits the classic formatter gives up on the pattern and writes the general
    // text, and so do we.
    const std::string text =
        std::fabs(value) >= 1e18 ? generalText(value) : fixedText(value, parsePattern(pattern));
    return withSystemSeparators(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

QString WideFloatToStrQix(double value)
{
    throwIfNotFinite(value);
    const std::string text = generalText(value);
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype p = s.lastIndexOf(u'.');
    // Only the decimal point is localized; the 'E' of an exponent stays.
    if (p >= 0)
        s[p] = systemSeparators().decimal;
    return s;
}

double WideStrToFloatQix(const QString& text)
{
    QString s = text;
    qsizetype p = s.size() - 1;
    while (p >= 0 && s[p] != u'.' && s[p] != u',')
        --p;
    // "1.234,5" becomes "1234.5", "1,5" becomes "1.5", and a single "1.234" reads as 1.234. The
    // error carries the original text; overflow throws FloatingPointError from convertPlain.
    if (p >= 0) {
        s[p] = u'.';
        QString before = s.left(p);
        if (before.contains(u'.') || before.contains(u',')) {
            before.remove(u'.');
            before.remove(u',');
            s = before + s.mid(p);
        }
    }
    double value = 0.0;
    if (!convertPlain(s, value))
        throw ConversionError::notAFloat(text);
    return value;
}

QString TruncFileName(const QString& path, bool stripExtension)
{
    // Both slash kinds count; with neither, -1 + 1 takes the whole path.
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = path.mid(slash + 1);
    if (stripExtension) {
        // Only the name's last dot counts, so dots in directories are ignored and ".profile"
        // becomes empty.
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= 0)
            name.truncate(dot);
    }
    return name;
}

} // namespace tervo
