#pragma once
// Numbers to text, locale-independent: the one place where the suite turns numbers into
// characters (number_parse.h turns them back). Rounding is half away from zero on the value's decimal form
// at its precision (15 significant digits for double, 7 for float); a result that
// rounds to zero carries no minus sign.
#include <cstddef>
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

}  // namespace frame
