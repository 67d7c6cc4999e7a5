#include "frame/text/number_parse.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "frame/text/detail.h"

namespace frame {

namespace {

inline bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

}  // namespace

namespace detail {

Scanned scanNumber(std::string_view t) {
    Scanned out;
    const char* const begin = t.data();
    const char* const end = begin + t.size();
    const char* p = begin;
    bool neg = false;
    if (p < end && (*p == '+' || *p == '-')) neg = *p++ == '-';
    // The digits are gathered on the way as an integer mantissa, so that short decimals
    // need no second parse; the mantissa is used only when no digit was lost.
    std::uint64_t mant = 0;
    const char* const intStart = p;
    while (p < end && isDigit(*p)) mant = mant * 10 + static_cast<unsigned>(*p++ - '0');
    const char* const intEnd = p;
    const char* fracStart = p;
    const char* fracEnd = p;
    if (p < end && *p == '.') {
        const char* q = p + 1;
        std::uint64_t m = mant;
        while (q < end && isDigit(*q)) m = m * 10 + static_cast<unsigned>(*q++ - '0');
        if (intEnd > intStart || q > p + 1) {
            fracStart = p + 1;
            fracEnd = q;
            mant = m;
            p = q;
        }
    }
    if (intEnd == intStart && fracEnd == fracStart) return out;   // no number here
    const char* stop = p;
    long exp10 = 0;
    if (p < end && (*p == 'E' || *p == 'e')) {
        const char* q = p + 1;
        bool eneg = false;
        if (q < end && (*q == '+' || *q == '-')) eneg = *q++ == '-';
        const char* const expStart = q;
        for (; q < end && isDigit(*q); ++q)
            if (exp10 < 1000000) exp10 = exp10 * 10 + (*q - '0');
        if (q > expStart) {
            stop = q;
            if (eneg) exp10 = -exp10;
        } else {
            exp10 = 0;
        }
    }
    out.used = static_cast<std::size_t>(stop - begin);
    const long digitCount = (intEnd - intStart) + (fracEnd - fracStart);
    const long e = exp10 - (fracEnd - fracStart);
    double v = 0;
    if (digitCount <= 19 && mant <= (std::uint64_t{1} << 53) && e >= -22 && e <= 22) {
        // Both the mantissa and the power of ten are exact doubles: one correctly
        // rounded operation gives the nearest double.
        static constexpr double kP[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double m = static_cast<double>(mant);
        v = e < 0 ? m / kP[-e] : m * kP[e];
    } else if (digitCount <= 19 && mant == 0) {
        v = 0;
    } else {
        auto r = std::from_chars(intStart, stop, v);
        if (r.ec == std::errc::result_out_of_range) {
            // Too large or too small for a double: the power of ten of the first non-zero
            // digit, with the exponent, tells which.
            long power = 0;
            bool nonZero = false;
            for (const char* k = intStart; k < intEnd && !nonZero; ++k)
                if (*k != '0') nonZero = true, power = static_cast<long>(intEnd - k) - 1;
            for (const char* k = fracStart; k < fracEnd && !nonZero; ++k)
                if (*k != '0') nonZero = true, power = -static_cast<long>(k - fracStart) - 1;
            if (nonZero && power + exp10 > 0) {
                out.overflow = true;
                v = std::numeric_limits<double>::max();
            } else {
                v = 0;
            }
        }
    }
    out.value = neg ? -v : v;
    if (out.value == 0) out.value = 0;   // no negative zero
    return out;
}

}  // namespace detail

double valueOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return detail::scanNumber(text.substr(i)).value;
}

namespace {

// Any other form, or a number too long for the one-pass reading: the general scan.
[[gnu::noinline]] bool parseGeneral(const char* b, const char* e, double& out) {
    const auto s = detail::scanNumber(std::string_view(b, static_cast<std::size_t>(e - b)));
    if (s.used != static_cast<std::size_t>(e - b) || s.overflow) return false;
    out = s.value;
    return true;
}

}  // namespace

namespace detail {

bool parseNumberInFull(std::string_view text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b == e) return false;
    if (e[-1] == ' ' || *b == ' ') [[unlikely]] {
        while (e > b && e[-1] == ' ') --e;
        if (b == e) return false;
        while (*b == ' ') ++b;   // stops at e[-1] at the latest
    }
    if (simpleNumber(b, e, out)) return true;
    return parseGeneral(b, e, out);
}

}  // namespace detail

}  // namespace frame
