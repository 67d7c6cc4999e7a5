#pragma once
// Numbers to text and back, locale-independent. The one place where the suite turns
// numbers into characters. Rounding is half away from zero on the value's decimal form
// at its precision (15 significant digits for double, 7 for float); a result that
// rounds to zero carries no minus sign.
#include <string>
#include <string_view>

namespace frame {

// Digits of a number: rounded to 15 (double) or 7 (float) significant digits, trailing
// zeros and a bare point dropped, no zero before the point below 1: .5, -.25, 12.
// Magnitudes from 1E-05 up to below 1E+15 (double) or 1E+07 (float) are written out;
// others as a mantissa and a signed exponent of at least two digits: 1.5E+20, -2E-07.
// NaN and infinity, which no report may show, are written as 0.
std::string digits(double v);
std::string digits(float v);

// Number text: sign blank (or "-") then digits, no trailing blank: " 7", "-7", " .5".
std::string numberText(double v);
std::string numberText(float v);

// Format pattern: digit places "0"/"#", at most one point, literal blanks.
// formatPattern(12.34, "#######0.0") == "12.3"; formatPattern(0.5, "####.00") == ".50";
// formatPattern(0, "####") == ""; formatPattern(3.14, " ###0.0") == " 3.1".
// The minus sign stands directly before the first digit or point, after any literal in
// front: formatPattern(-3.14, " ###0.0") == " -3.1". Every digit of the whole part is
// written however few places the pattern has, and every place after the point gets a
// digit. Other characters in a pattern are literals too. NaN and infinity count as 0.
std::string formatPattern(double v, std::string_view pattern);
std::string formatPattern(float v, std::string_view pattern);

// formatPattern's text appended to `out`, with no string of its own: for reports built
// number by number into one buffer.
void appendPattern(std::string& out, double v, std::string_view pattern);
void appendPattern(std::string& out, float v, std::string_view pattern);

// formatPattern's text written at `out`, which has room for `room` characters; returns the
// text's length. A text longer than `room` is not written: the caller makes room and
// writes it again. With 48 characters of room only a pattern of more than 16 literals, or
// a number of more than 40 digits, needs more.
std::size_t writePattern(char* out, std::size_t room, double v, std::string_view pattern);
std::size_t writePattern(char* out, std::size_t room, float v, std::string_view pattern);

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

// Blanks (spaces only) removed at both ends.
std::string trim(std::string_view text);

// A right-aligned field of width w: the text padded with blanks on the left, or
// only its last w characters when it is longer.
std::string rightField(std::string_view text, std::size_t w);

// Upper case of ASCII letters; case-insensitive comparison of ASCII texts.
std::string upper(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace frame
