#include "util/NumberText.h"

#include "util/Errors.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tervo {

namespace {

std::atomic<char16_t> g_decimalSeparator{u'.'};
std::atomic<char16_t> g_thousandsSeparator{u','};

// A finite double taken to 15 significant decimal digits: value = 0.d1d2...d15 * 10^pointPos.
struct Decimal15
{
    bool negative = false;
    char digits[16] = {};
    int pointPos = 0;
};

// GCC and Clang have it on every 64-bit target.
__extension__ using UInt128 = unsigned __int128;

// The powers of ten a double holds exactly, as far as they are needed here.
constexpr std::array<double, 16> ExactPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// 5^k for k = 0 ... 22.
constexpr std::array<std::uint64_t, 23> PowersOfFive = [] {
    std::array<std::uint64_t, 23> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

// "00" to "99" one after the other.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the five digits of value (below 100000) to out.
void writeFiveDigits(char* out, std::uint32_t value)
{
    out[0] = static_cast<char>('0' + value / 10000);
    value %= 10000;
    std::memcpy(out + 1, DigitPairs.data() + 2 * (value / 100), 2);
    std::memcpy(out + 3, DigitPairs.data() + 2 * (value % 100), 2);
}

// The 15 digits of magnitude (1e-7 <= magnitude < 1e15) in integer arithmetic, which is much faster
// than the general conversion. The double is mantissa * 2^exponent, so magnitude * 10^k is exactly
// mantissa * 5^k * 2^(exponent + k): with k <= 22 the product fits in 128 bits, and the shift right
// that follows rounds to the nearest integer, an exact tie to the even one, as the general
// conversion rounds. False when the magnitude is outside that range.
bool scaledDigits(double magnitude, Decimal15& d)
{
    if (!(magnitude >= 1e-7 && magnitude < 1e15))
        return false;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52); // a positive normal number
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int exponent = biasedExponent - 1075;
    // magnitude lies in [2^(biasedExponent - 1023), 2 times that): the decimal exponent taken from the
    // lower end is right or one too small, and then the digits come out at 10^15 or more. So do they
    // when rounding carries into a new digit (999.9999999999999 gives 1000.00000000000); the next pass
    // settles both.
    int pointPos = static_cast<int>(std::floor((biasedExponent - 1023) * 0.30102999566398119)) + 1;
    for (;;) {
        const int k = 15 - pointPos;
        const int shift = -(exponent + k); // the scaled value is mantissa * 5^k / 2^shift
        if (k < 0 || k > 22 || shift <= 0 || shift >= 128)
            return false;
        const UInt128 scaled = static_cast<UInt128>(mantissa) * PowersOfFive[static_cast<std::size_t>(k)];
        UInt128 n = scaled >> shift;
        const UInt128 rest = scaled - (n << shift);
        const UInt128 half = static_cast<UInt128>(1) << (shift - 1);
        if (rest > half || (rest == half && (n & 1) != 0))
            ++n;
        if (n >= 1'000'000'000'000'000) {
            ++pointPos;
            continue;
        }
        const auto digits = static_cast<std::uint64_t>(n);
        writeFiveDigits(d.digits, static_cast<std::uint32_t>(digits / 10'000'000'000));
        writeFiveDigits(d.digits + 5, static_cast<std::uint32_t>(digits / 100'000 % 100'000));
        writeFiveDigits(d.digits + 10, static_cast<std::uint32_t>(digits % 100'000));
        d.pointPos = pointPos;
        return true;
    }
}

Decimal15 toDecimal15(double value)
{
    Decimal15 d;
    if (value == 0.0) {
        std::memset(d.digits, '0', 15);
        return d;
    }
    if (scaledDigits(std::fabs(value), d)) {
        d.negative = value < 0.0;
        return d;
    }
    // The text of printf's "%.14e" (the same exactly rounded digits), without the C library's format
    // parser and locale, which made up most of the time of every number shown.
    char buffer[40];
    const char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const char* p = buffer; // "-d.dddddddddddddde+XX"
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits[0] = *p++;
    ++p; // the decimal point
    std::memcpy(d.digits + 1, p, 14);
    p += 14;
    ++p; // 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    while (p < end)
        exponent = exponent * 10 + (*p++ - '0');
    d.pointPos = (negativeExponent ? -exponent : exponent) + 1;
    // The largest doubles round to 1.79769313486232E308, which lies beyond the range of a double and
    // would not read back; they are cut to 1.79769313486231E308 instead.
    if (d.pointPos == 309 && std::memcmp(d.digits, "179769313486232", 15) == 0)
        d.digits[14] = '1';
    return d;
}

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
    while (count > 0 && d.digits[count - 1] == '0')
        --count;
    if (count == 0)
        return "0";
    std::string out = d.negative ? "-" : "";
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
    if (d.pointPos <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.pointPos), '0');
        out.append(d.digits, static_cast<std::size_t>(count));
        return out;
    }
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

// The text of value with the pattern's places, '.' as decimal point, into out.
void fixedText(double value, const Pattern& pattern, QVarLengthArray<char, 64>& out)
{
    const Decimal15 d = toDecimal15(value);
    // Digits kept: everything before the point plus the pattern's places, rounded half away from zero
    // on the 15-digit text (so 1.005 becomes 1.01, as a person reading the number expects).
    const int keep = d.pointPos + pattern.maxFractionDigits;
    QVarLengthArray<char, 64> digits; // the kept digits, most significant first, down to 10^-maxFrac
    int pointPos = d.pointPos;
    if (keep >= 0) {
        digits.append(d.digits, std::min(keep, 15));
        if (keep < 15 && d.digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.cbegin(), '1');
                ++pointPos;
            }
        }
        if (keep > 15)
            digits.insert(digits.cend(), keep - 15, '0');
    }
    // Integer digits are those before the point, without leading zeros.
    const qsizetype split = std::clamp<qsizetype>(pointPos, 0, digits.size());
    qsizetype integerBegin = 0;
    while (integerBegin < split && digits[integerBegin] == '0')
        ++integerBegin;
    const qsizetype integerDigits = split - integerBegin;
    QVarLengthArray<char, 64> fraction;
    if (pointPos < 0)
        fraction.insert(fraction.cend(), std::min(-pointPos, pattern.maxFractionDigits), '0');
    fraction.append(digits.constData() + split, digits.size() - split);
    if (fraction.size() > pattern.maxFractionDigits)
        fraction.resize(pattern.maxFractionDigits);
    else
        fraction.insert(fraction.cend(), pattern.maxFractionDigits - fraction.size(), '0');
    while (fraction.size() > pattern.minFractionDigits && fraction.back() == '0')
        fraction.removeLast();

    bool isZero = integerDigits == 0;
    for (const char c : fraction)
        isZero = isZero && c == '0';
    out.clear();
    if (d.negative && !isZero)
        out.append('-');
    if (integerDigits < pattern.minIntegerDigits)
        out.insert(out.cend(), pattern.minIntegerDigits - integerDigits, '0');
    out.append(digits.constData() + integerBegin, integerDigits);
    if (!fraction.isEmpty()) {
        out.append('.');
        out.append(fraction.constData(), fraction.size());
    }
}

// Puts the decimal separator in place of the last '.' or ',' and the thousands separator in place of
// every earlier one.
QString withSystemSeparators(QString s, NumberSeparators separators)
{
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

// Formatting is a pure function of the pattern, the value and the separators, and a calculation shows
// mostly the same numbers again and again: every window starts from the same defaults, and a batch
// runs thousands of them. So each thread keeps the texts it made last, by those three, and gives them
// out again.
class FormatCache
{
public:
    struct Entry
    {
        bool valid = false;
        std::uint32_t used = 0; // when it was last looked up
        std::uint64_t bits = 0;
        char16_t decimal = 0;
        char16_t thousands = 0;
        char pattern[24] = {};
        QString text;
    };

    // The entry for the key, emptied when it held another one; null for a pattern too long to keep.
    Entry* entryFor(const char* pattern, double value, NumberSeparators separators)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        // Hashed by the pattern's address, which costs much less than hashing its text (the patterns
        // are literals); the text is compared as well, so another pattern that comes to lie at the
        // same address is never taken for the one before.
        const std::uint64_t hash = bits ^ (reinterpret_cast<std::uintptr_t>(pattern) * 0x100000001b3ULL) ^
                                   separators.decimal.unicode();
        // Two places per key, so that two numbers shown together rarely push each other out.
        const std::size_t set =
            static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> (64 - SetBits)) * 2;
        ++m_clock;
        for (std::size_t way = set; way < set + 2; ++way) {
            Entry& entry = m_entries[way];
            if (entry.valid && entry.bits == bits && entry.decimal == separators.decimal.unicode() &&
                entry.thousands == separators.thousands.unicode() &&
                std::strcmp(entry.pattern, pattern) == 0) {
                entry.used = m_clock;
                return &entry;
            }
        }
        const std::size_t length = strnlen(pattern, sizeof(Entry::pattern));
        if (length >= sizeof(Entry::pattern))
            return nullptr;
        Entry& entry = m_entries[m_entries[set].used <= m_entries[set + 1].used ? set : set + 1];
        entry.valid = false;
        entry.used = m_clock;
        entry.bits = bits;
        entry.decimal = separators.decimal.unicode();
        entry.thousands = separators.thousands.unicode();
        std::memcpy(entry.pattern, pattern, length + 1);
        return &entry;
    }

private:
    static constexpr int SetBits = 8;
    std::array<Entry, std::size_t{2} << SetBits> m_entries;
    std::uint32_t m_clock = 0;
};

// The usual text in one pass: an optional sign and up to 15 digits with at most one separator, which
// is then the decimal one. Both the digits and the power of ten are exact doubles, so one division
// gives the correctly rounded value, as the general conversion does. False for any other text.
bool convertSimple(const QString& text, double& result)
{
    const QChar* const chars = text.constData();
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (chars[i] == u'-' || chars[i] == u'+')) {
        negative = chars[i] == u'-';
        ++i;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = -1; // -1 until the separator
    for (; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= u'0' && c <= u'9') {
            mantissa = mantissa * 10 + (c - u'0');
            ++digits;
            if (fractionDigits >= 0)
                ++fractionDigits;
        } else if ((c == u'.' || c == u',') && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15)
        return false;
    const double magnitude = static_cast<double>(mantissa) /
                             ExactPowersOfTen[static_cast<std::size_t>(std::max(fractionDigits, 0))];
    result = negative ? -magnitude : magnitude;
    return true;
}

// Converts text with '.' as decimal point: blanks around it, an optional sign, digits with an optional
// fraction, an optional exponent. Anything else is not a number.
bool convertPlain(std::string_view text, double& result)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t number = i; // what the conversion reads: everything after the sign
    int integerDigits = 0;        // significant digits before the point
    int leadingFractionZeros = 0;
    bool seenNonZero = false;
    int mantissaDigits = 0;
    for (; i < end && isDigit(text[i]); ++i) {
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero)
            ++integerDigits;
        ++mantissaDigits;
    }
    if (i < end && text[i] == '.') {
        ++i;
        for (; i < end && isDigit(text[i]); ++i) {
            if (!seenNonZero && text[i] == '0')
                ++leadingFractionZeros;
            seenNonZero = seenNonZero || text[i] != '0';
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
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
    const char* const last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(text.data() + number, last, value);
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
    } else if (ec != std::errc() || ptr != last) {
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

QString formatNumber(const char* pattern, double value)
{
    throwIfNotFinite(value);
    const NumberSeparators separators = systemSeparators();
    thread_local FormatCache cache;
    FormatCache::Entry* const entry = cache.entryFor(pattern, value, separators);
    if (entry && entry->valid)
        return entry->text;
    QString result;
    if (std::fabs(value) >= 1e18) {
        // Beyond 18 integer digits the classic formatter gives up on the pattern and writes the general
        // text, and so do we.
        const std::string text = generalText(value);
        result = withSystemSeparators(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                                      separators);
    } else {
        QVarLengthArray<char, 64> text;
        fixedText(value, parsePattern(pattern), text);
        // The one '.' is the decimal point.
        result = QString(text.size(), Qt::Uninitialized);
        QChar* out = result.data();
        for (const char c : text)
            *out++ = c == '.' ? separators.decimal : QChar(QLatin1Char(c));
    }
    if (entry) {
        entry->text = result;
        entry->valid = true;
    }
    return result;
}

QString numberToText(double value)
{
    throwIfNotFinite(value);
    const std::string text = generalText(value);
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype p = s.lastIndexOf(u'.');
    if (p >= 0)
        s[p] = systemSeparators().decimal;
    return s;
}

double parseNumber(const QString& text)
{
    double value = 0.0;
    if (convertSimple(text, value))
        return value;
    // The last '.' or ',' is the decimal separator and every earlier one a group separator, which is
    // dropped. A number is plain ASCII, so anything else cannot be one. Built on the stack: parsing is
    // done for every value typed and every result read back.
    qsizetype p = text.size() - 1;
    while (p >= 0 && text[p] != u'.' && text[p] != u',')
        --p;
    QVarLengthArray<char, 64> ascii;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 127)
            throw ConversionError::notAFloat(text);
        if (i == p)
            ascii.append('.');
        else if (i > p || (c != u'.' && c != u','))
            ascii.append(static_cast<char>(c));
    }
    if (!convertPlain(std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())), value))
        throw ConversionError::notAFloat(text);
    return value;
}

QString TruncFileName(const QString& path, bool stripExtension)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = path.mid(slash + 1);
    if (stripExtension) {
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= 0)
            name.truncate(dot);
    }
    return name;
}

} // namespace tervo
