#pragma once
// Text to numbers, locale-independent: the value of a text as far as it reads as a number,
// and the whole-field reading that tells whether a field is a number at all.
#include <string_view>

namespace frame {

// Value of a text: leading blanks skipped, then sign, digits, point, digits, exponent
// (E or e) as far as they go; 0 when the text does not start with a number. A number
// beyond the range of a double gives the largest double of its sign, never infinity.
double valueOf(std::string_view text);

namespace detail {

// An optional minus, then 1 to 15 digits with at most one point, nothing else: the value
// by one correctly rounded division of exact operands (mant < 10^15), none for a whole
// number. False for any other text.
inline bool simpleNumber(const char* const b, const char* const e, double& out) {
    if (b == e) return false;
    const bool neg = *b == '-';
    const char* p = b + neg;
    const char* const digitsAt = p;
    unsigned long long mant = 0;
    unsigned d;
    while (p < e && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
        mant = mant * 10 + d;
        ++p;
    }
    long count = p - digitsAt, decimals = 0;
    if (p < e && *p == '.') {
        const char* const fracAt = ++p;
        while (p < e && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
            mant = mant * 10 + d;
            ++p;
        }
        decimals = p - fracAt;
        count += decimals;
    }
    if (p != e || static_cast<unsigned long>(count - 1) >= 15) return false;
    static constexpr double kP[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double m = static_cast<double>(static_cast<long long>(mant));
    const double v = decimals == 0 ? m : m / kP[decimals];
    out = neg && mant != 0 ? -v : v;
    return true;
}

// parseNumber for every form: blanks around the text, and numbers the form above leaves out.
bool parseNumberInFull(std::string_view text, double& out);

}  // namespace detail

// Parses the whole text (blanks around it allowed) as a decimal number; false when
// it is not one, or is beyond the range of a double. Used where a field must be a number.
// The data files' usual form is read inline; any other goes to the full reading.
inline bool parseNumber(std::string_view text, double& out) {
    const char* const b = text.data();
    const char* const e = b + text.size();
    if (b != e && *b != ' ' && e[-1] != ' ' && detail::simpleNumber(b, e, out)) return true;
    return detail::parseNumberInFull(text, out);
}

// The data files' usual form alone: an optional minus and 1 to 15 digits with at most one
// point, no blanks, nothing else. True with the value (the one parseNumber gives) for such
// a text; false for any other, which may still be a number in another form.
inline bool parseSimpleNumber(std::string_view text, double& out) {
    return detail::simpleNumber(text.data(), text.data() + text.size(), out);
}

}  // namespace frame
