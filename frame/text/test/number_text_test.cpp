#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <string>
#include <limits>
#include <locale>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// The C library keeps the search path it built from LOCPATH for a locale it loaded, for as
// long as the process runs; that is no leak of the suite's.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }
#endif

namespace {

using frame::digits;
using frame::formatPattern;
using frame::numberText;

TEST(Digits, DoublePrecision) {
    struct Case { double v; const char* want; };
    const Case cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {0.5, ".5"}, {-0.25, "-.25"}, {12.0, "12"}, {12.5, "12.5"},
        {-2.5, "-2.5"}, {100.0, "100"}, {0.1 + 0.2, ".3"}, {1.0 / 3, ".333333333333333"},
        {2.0 / 3, ".666666666666667"}, {-99.0, "-99"}, {123456789012345.0, "123456789012345"},
        // 16 significant digits, exactly held: rounded half away at the 15th.
        {1234567890123445.0, "1.23456789012345E+15"},
        {1e15, "1E+15"}, {1.5e20, "1.5E+20"}, {0.00001, ".00001"}, {0.000001, "1E-06"},
        {-1e-7, "-1E-07"}, {1.25e-300, "1.25E-300"},
        // The value decides, not its shortest text where that ends on the 16th digit's
        // half: 4582.285714285715 reads back as 4582.2857142857146..., below it; the
        // next two lie nearer the half than 18 digits show.
        {32076.0 / 7, "4582.28571428571"}, {188.0416703399695, "188.041670339969"},
        {0.2029479251285215, ".202947925128522"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(digits(c.v), c.want) << c.v;
}

TEST(Digits, SinglePrecisionKeepsSevenDigits) {
    struct Case { float v; const char* want; };
    const Case cases[] = {
        {12.3f, "12.3"}, {0.1f, ".1"}, {-2.5f, "-2.5"}, {1.0f / 3, ".3333333"},
        {1234567.0f, "1234567"}, {16777216.0f, "1.677722E+07"}, {0.0f, "0"},
        // 17651.144f is held as 17651.14453125, whose shortest text is 17651.145; a
        // single held exactly on a half rounds away from zero.
        {17651.144f, "17651.14"}, {1234566.5f, "1234567"}, {-1234565.5f, "-1234566"},
        // Singles 1024 apart: 8600000512 reads back from 8.6E+09, but 8600001000 is nearer.
        {8600000512.0f, "8.600001E+09"},
    };
    for (const auto& c : cases) EXPECT_EQ(digits(c.v), c.want) << c.v;
}

// The first character is the sign place: a minus for negative values, a blank for zero and
// positive ones.
TEST(NumberText, SignBlankThenDigits) {
    EXPECT_EQ(numberText(7.0), " 7");
    EXPECT_EQ(numberText(-7.0), "-7");
    EXPECT_EQ(numberText(0.5), " .5");
    EXPECT_EQ(numberText(0.0), " 0");
    EXPECT_EQ(numberText(12.3f), " 12.3");
    EXPECT_EQ(numberText(-0.25f), "-.25");
}

TEST(FormatPattern, DoubleCases) {
    struct Case { double v; const char* pattern; const char* want; };
    const Case cases[] = {
        // The examples the conventions give.
        {12.34, "#######0.0", "12.3"}, {0.04, "#######0.0", "0.0"}, {45.6, "#######0", "46"},
        {0.5, "####.00", ".50"}, {3.14, " ###0.0", " 3.1"}, {0.0, "####", ""},
        {0.0, "####.00", ".00"}, {12.345, "####.00", "12.35"},
        // Halves round away from zero on the decimal form; a zero result has no minus.
        {2.25, "##0.0", "2.3"}, {-2.25, "##0.0", "-2.3"}, {12.345, "####0.00", "12.35"},
        {1.005, "####0.00", "1.01"}, {99.95, "#####0.0", "100.0"}, {0.00005, "##0.###0", "0.0001"},
        {2.5, "#########0", "3"}, {-2.5, "###0", "-3"}, {-0.04, "##0.0", "0.0"},
        {-0.4, "######", ""}, {0.5, "#####", "1"}, {-0.5, "####", "-1"},
        // Every decimal place is written, "#" places after the point included.
        {45.0, "####0.#0", "45.00"}, {1.23456, "####0.##0", "1.235"},
        {1.23456, "###0.###0", "1.2346"}, {-1.23456, "##0.###0", "-1.2346"},
        {7.0, "###", "7"}, {0.96, "####.0", "1.0"}, {0.04, "####.0", ".0"},
        {-0.5, "####.00", "-.50"}, {9.96, "##0.0", "10.0"},
        {7.5, "000.0", "007.5"}, {-7.5, " 0000", " -0008"}, {-0.5, "00000000", "-00000001"},
        // The whole part is written in full, however few places the pattern has.
        {123456789.0, "###0", "123456789"}, {1234.5, "###0.0", "1234.5"},
        {-98765.25, "##0.0", "-98765.3"}, {1e20, "#####0.0", "100000000000000000000.0"},
        // A literal blank stays in front; the minus sign stands against the digits.
        {-3.14, " ###0.0", " -3.1"}, {0.0, " ###0.0", " 0.0"},
        {-0.04, " ###0.0", " 0.0"},
        // So near a half that the exact path decides: its 15 digits round to zero.
        {-0.04999999999999994, "0.0", "0.0"},
        {12.3, "######0.0", "12.3"}, {12.3, "########0.0", "12.3"}, {1e6, "#########0", "1000000"},
        {-99.0, "#####0.0", "-99.0"}, {std::numeric_limits<double>::quiet_NaN(), "##0.0", "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPattern(c.v, c.pattern), c.want) << c.v << " with \"" << c.pattern << "\"";
        // Appended to a report's buffer, the same text follows what is already there.
        std::string out = "x,";
        frame::appendPattern(out, c.v, c.pattern);
        EXPECT_EQ(out, std::string("x,") + c.want) << c.v << " appended with \"" << c.pattern << "\"";
    }
}

TEST(FormatPattern, SingleRoundsItsSevenDigitForm) {
    struct Case { float v; const char* pattern; const char* want; };
    const Case cases[] = {
        {12.3f, "##0.0", "12.3"}, {12.3f, "####0.00", "12.30"}, {2.25f, "##0.0", "2.3"},
        // 0.45f is held as 0.44999998...; its seven-digit form 0.4500000 rounds up.
        {0.45f, "##0.0", "0.5"}, {1.005f, "####0.00", "1.01"}, {-0.04f, "##0.0", "0.0"},
        {0.5f, "####.00", ".50"}, {45.6f, "#######0", "46"},
        // Its eight digits 12.664997 lie below the half; its seven, 12.66500, are on it.
        {12.664997f, "0.00", "12.67"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPattern(c.v, c.pattern), c.want) << c.v << " with \"" << c.pattern << "\"";
        // Appended to a report's buffer, the same text follows what is already there.
        std::string out = "x,";
        frame::appendPattern(out, c.v, c.pattern);
        EXPECT_EQ(out, std::string("x,") + c.want) << c.v << " appended with \"" << c.pattern << "\"";
    }
    // The same value held in double precision keeps its further digits.
    EXPECT_EQ(formatPattern(static_cast<double>(0.45f), "##0.0"), "0.4");
}

// A non-negative value's decimal form at `precision` significant digits, rounded half away
// from zero from the exact binary value (which the C library prints digit for digit), then
// rounded half away at `decimals` places: the kept digits as a whole number.
unsigned long long roundedAt(double v, int precision, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.40e", v);   // d.ddd...e[+-]XX
    unsigned long long form = static_cast<unsigned long long>(text[0] - '0');
    for (int i = 2; i <= precision; ++i) form = form * 10 + static_cast<unsigned long long>(text[i] - '0');
    if (text[precision + 1] >= '5') ++form;
    // form x 10^shift is the value's decimal form scaled to the pattern's last place.
    const int shift = std::atoi(std::strchr(text, 'e') + 1) - (precision - 1) + decimals;
    unsigned long long p = 1;
    for (int i = 0; i < std::abs(shift) && i < 18; ++i) p *= 10;
    if (shift >= 0) return form * p;
    if (shift < -17) return 0;   // below half a unit of the last place
    return (form + p / 2) / p;
}

// Values with two to four decimals more than the pattern keeps and up to `digits` digits in
// all: a third of them exact halves of the kept places in their text, a third just below a
// half there. The expected text comes from integer arithmetic on the value's decimal form
// at its precision: a single value's eight-digit text below a half can have a seven-digit
// form on it.
template <class T>
void checkAgainstDecimals(int digits, int precision, unsigned seed) {
    unsigned long long limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    std::uint64_t x = seed;
    const auto next = [&x] { return (x = x * 6364136223846793005ULL + 1442695040888963407ULL) >> 20; };
    for (int decimals = 0; decimals <= 4; ++decimals) {
        const std::string pattern = "#0" + (decimals ? "." + std::string(decimals, '0') : "");
        for (int i = 0; i < 6000; ++i) {
            const int more = 2 + (i / 3) % 3;   // decimals beyond the kept ones
            unsigned long long unit = 1;
            for (int k = 0; k < more; ++k) unit *= 10;
            unsigned long long m = next() % limit;
            if (i % 3 == 0) m = m / unit * unit + unit / 2;
            if (i % 3 == 1) m = m / unit * unit + unit / 2 - 1 - next() % 3;
            double scale = 1;
            for (int k = 0; k < decimals + more; ++k) scale *= 10;
            const T v = static_cast<T>(static_cast<double>(m) / scale);
            const unsigned long long q = roundedAt(static_cast<double>(v), precision, decimals);
            std::string want = std::to_string(q);
            if (decimals > 0) {
                if (want.size() <= static_cast<std::size_t>(decimals))
                    want.insert(0, decimals + 1 - want.size(), '0');
                want.insert(want.size() - decimals, ".");
            }
            ASSERT_EQ(formatPattern(v, pattern), want) << m << " / " << scale << " with " << pattern;
            ASSERT_EQ(formatPattern(static_cast<T>(-v), pattern), q == 0 ? want : "-" + want)
                << "-" << m << " / " << scale << " with " << pattern;
        }
    }
}

TEST(FormatPattern, AgreesWithDecimalArithmetic) {
    checkAgainstDecimals<double>(13, 15, 1);   // up to 13 digits: the text is the decimal form
    checkAgainstDecimals<float>(8, 7, 2);      // up to 8 digits, one more than single holds
}

TEST(ValueOf, NumberAtTheStart) {
    struct Case { const char* text; double want; };
    // The reader skips leading blanks and stops at the first character that cannot continue the
    // number. An exponent mark without digits is not part of it, so "2E+" gives 2. A tab is not
    // skipped, which makes "\t5" read as 0, and a value too small for a double becomes 0.
    const Case cases[] = {
        {"", 0}, {" 12.5 ", 12.5}, {"12.5 mm", 12.5}, {"mm", 0}, {"-99", -99}, {".5", 0.5},
        {"1/15/2000", 1}, {"1E3", 1000}, {"1.5e-2", 0.015}, {"2E", 2}, {"2E+", 2}, {"-", 0},
        {".", 0}, {"+7", 7}, {"-.25x", -0.25}, {"5.", 5}, {"  -3.5E1xyz", -35}, {"1E-999", 0},
        {"1 2", 1}, {"\t5", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(frame::valueOf(c.text), c.want) << c.text;
    // Too large for a double: the largest one, never infinity.
    EXPECT_EQ(frame::valueOf("1E999"), DBL_MAX);
    EXPECT_EQ(frame::valueOf("-1E999"), -DBL_MAX);
    // -0.0 compares equal to 0, so only the sign bit can show that the minus was dropped.
    EXPECT_FALSE(std::signbit(frame::valueOf("-0")));
}

TEST(ParseNumber, WholeTextMustBeANumber) {
    struct Case { const char* text; bool ok; double want; };
    // Surrounding blanks are the only extra characters allowed, so "12.5 mm" fails here although
    // valueOf reads 12.5 from it. A value too large for a double is refused instead of being
    // limited. The words inf and nan and hexadecimal digits are refused too, though strtod would
    // take them.
    const Case cases[] = {
        {" 12.5 ", true, 12.5}, {"-99.00", true, -99}, {"5.", true, 5}, {".5", true, 0.5},
        {"1e3", true, 1000}, {"12.5 mm", false, 0}, {"", false, 0}, {"  ", false, 0},
        {".", false, 0}, {"-", false, 0}, {"1,5", false, 0}, {"1e", false, 0},
        {"1e400", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"0x1A", false, 0},
        {"1/15/2000", false, 0},
    };
    for (const auto& c : cases) {
        // No row wants -1, so a target that was never written shows up below.
        double v = -1;
        EXPECT_EQ(frame::parseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.want) << c.text;
        }
    }
}

// The plain decimal alone: what it takes it reads as parseNumber does; blanks, a plus
// sign, an exponent, more than 15 digits and a second point are left to parseNumber.
TEST(ParseNumber, SimpleFormAlone) {
    struct Case { const char* text; bool simple; };
    const Case cases[] = {
        {"12.5", true}, {"-99", true}, {"-99.00", true}, {"5.", true}, {".5", true}, {"-0", true},
        {"123456789012345", true}, {"12345678.9012345", true}, {"1234567890123456", false},
        {" 12.5", false}, {"12.5 ", false}, {"+5", false}, {"1e3", false}, {"1.2.3", false},
        {"", false}, {".", false}, {"-", false}, {"-.", false}, {"12a", false},
    };
    for (const auto& c : cases) {
        double simple = -1, general = -2;
        EXPECT_EQ(frame::parseSimpleNumber(c.text, simple), c.simple) << c.text;
        if (c.simple) {
            ASSERT_TRUE(frame::parseNumber(c.text, general)) << c.text;
            EXPECT_EQ(simple, general) << c.text;
            if (simple == 0) {
                EXPECT_FALSE(std::signbit(simple)) << c.text;   // no negative zero
            }
        }
    }
}

// Every short text over digits, point, signs, exponent and other characters, and longer
// digit runs with a point anywhere, against the grammar and a correctly rounded reading.
TEST(ParseNumber, AgreesWithCorrectlyRoundedReading) {
    // A second, plain statement of the grammar to compare with parseNumber. It takes the text by
    // value because it trims it, and it sets want only once the whole text has passed.
    const auto isNumber = [](std::string t, double& want) {
        while (!t.empty() && t.front() == ' ') t.erase(t.begin());
        while (!t.empty() && t.back() == ' ') t.pop_back();
        // Digits on both sides of the point go into one count, so "5." and ".5" pass while "." and
        // "-" fail.
        std::size_t i = 0, digitsSeen = 0;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digitsSeen;
        if (i < t.size() && t[i] == '.')
            for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digitsSeen;
        if (digitsSeen == 0) return false;
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            // An exponent needs at least one digit of its own after the optional sign; "1e" and
            // "1e+" are refused.
            std::size_t j = i + 1, expDigits = 0;
            if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
            for (; j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])); ++j) ++expDigits;
            if (expDigits == 0) return false;
            i = j;
        }
        // Leftover characters must be caught before strtod, which would stop at them without
        // complaint and read "1 2" as 1.
        if (i != t.size()) return false;
        want = std::strtod(t.c_str(), nullptr);
        // strtod returns infinity on overflow. The five-character text "9e999" reaches this case,
        // and parseNumber has to refuse it.
        return std::isfinite(want);
    };
    // A failed assertion leaves only this lambda, so the remaining texts are still tried.
    const auto check = [&](const std::string& t) {
        double want = 0, got = -1;
        const bool ok = isNumber(t, want);
        ASSERT_EQ(frame::parseNumber(t, got), ok) << '"' << t << '"';
        if (ok) {
            ASSERT_EQ(got, want == 0 ? 0.0 : want) << '"' << t << '"';
            // "-0" must read as plain zero. The comparison above cannot tell the two zeros apart,
            // hence the look at the sign bit.
            ASSERT_FALSE(std::signbit(got) && got == 0) << '"' << t << '"';
        }
    };
    const std::string alphabet = "019.-+e x/";
    std::string t;
    for (std::size_t len = 1; len <= 5; ++len) {
        // total is the alphabet's size to the power len, 10 to 100000 texts for lengths 1 to 5.
        std::size_t total = 1;
        for (std::size_t k = 0; k < len; ++k) total *= alphabet.size();
        t.assign(len, ' ');
        for (std::size_t code = 0; code < total; ++code) {
            // code is read as a number in base ten whose lowest digit picks the first character:
            // with len 3, code 12 gives the digits 2, 1, 0 and the text "910".
            for (std::size_t k = 0, c = code; k < len; ++k, c /= alphabet.size()) t[k] = alphabet[c % alphabet.size()];
            check(t);
        }
    }
    std::uint32_t x = 7;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        // Lengths run from 1 to 17 digits. The longest go beyond 2 to the 53rd, where a double no
        // longer holds every whole number and correct rounding matters.
        const std::size_t len = 1 + (x >> 8) % 17;
        t.clear();
        if ((x >> 4) & 1) t += '-';
        for (std::size_t k = 0; k < len; ++k) {
            x = x * 1103515245u + 12345u;
            t += static_cast<char>('0' + (x >> 12) % 10);
        }
        x = x * 1103515245u + 12345u;
        // About three texts in four get a point. Its place is counted from the end, 0 to len
        // digits back, so it never lands before the minus: "-123" can become "-.123" or "-123.".
        if ((x >> 7) % 4 != 0) t.insert(t.size() - (x >> 9) % (len + 1), 1, '.');
        // About one text in eight gets an extra character somewhere before its last one, which
        // often breaks the grammar. len is at least 1, so the text is not empty and the remainder
        // is defined.
        if ((x >> 20) % 8 == 0) t.insert(t.begin() + (x >> 3) % t.size(), 1, "9.-e "[(x >> 24) % 5]);
        check(t);
    }
}

TEST(TextHelpers, TrimRightFieldUpper) {
    EXPECT_EQ(frame::trim("  a b  "), "a b");
    EXPECT_EQ(frame::trim("\ta "), "\ta");   // only blanks are trimmed
    EXPECT_EQ(frame::trim("   "), "");
    // Text shorter than the width is filled with blanks on the left; longer text loses its front,
    // so "abcdef" in 3 places leaves "def".
    EXPECT_EQ(frame::rightField("12.5", 6), "  12.5");
    EXPECT_EQ(frame::rightField("abcdef", 3), "def");
    EXPECT_EQ(frame::rightField("ab", 2), "ab");
    EXPECT_EQ(frame::rightField("", 2), "  ");
    EXPECT_EQ(frame::upper("Rf(mm)1"), "RF(MM)1");
    EXPECT_TRUE(frame::equalsNoCase("Output", "OUTPUT"));
    EXPECT_FALSE(frame::equalsNoCase("output", "outputs"));
}

// Puts back the global C and C++ locales, and LOCPATH, however the test ends.
class LocaleGuard {
public:
    LocaleGuard() : cLocale_(std::setlocale(LC_ALL, nullptr)) {
        if (const char* p = std::getenv("LOCPATH")) locPath_ = p;
    }
    ~LocaleGuard() {
        std::locale::global(before_);
        std::setlocale(LC_ALL, cLocale_.c_str());
        if (locPath_) setenv("LOCPATH", locPath_->c_str(), 1);
        else unsetenv("LOCPATH");
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    std::locale before_;
    std::string cLocale_;
    std::optional<std::string> locPath_;
};

// Numbers keep the point whatever the user's locale says. The build makes de_DE.UTF-8
// in its own tree where the locale sources are installed; then the test must run.
TEST(NumbersUnderLocale, DecimalCommaLocaleChangesNothing) {
    LocaleGuard guard;
    const char* found = nullptr;
#ifdef MS_LOCALE_DIR
    setenv("LOCPATH", MS_LOCALE_DIR, 1);
    found = "de_DE.UTF-8";
    ASSERT_NE(std::setlocale(LC_ALL, found), nullptr) << "the locale built in " << MS_LOCALE_DIR;
#else
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                           "nl_NL.UTF-8", "it_IT.UTF-8"};
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            found = n;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma on this machine";
#endif
    std::locale::global(std::locale(found));
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(formatPattern(2.25, "##0.0"), "2.3");
    EXPECT_EQ(formatPattern(1234567.5, "#######0.0"), "1234567.5");
    EXPECT_EQ(formatPattern(12.3f, "####0.00"), "12.30");
    EXPECT_EQ(digits(0.5), ".5");
    EXPECT_EQ(numberText(-1234.25), "-1234.25");
    EXPECT_EQ(digits(1.5e20), "1.5E+20");
    EXPECT_DOUBLE_EQ(frame::valueOf("12.5 mm"), 12.5);
    EXPECT_DOUBLE_EQ(frame::valueOf("12,5"), 12);
    double v = 0;
    EXPECT_TRUE(frame::parseNumber("-3.75", v));
    EXPECT_DOUBLE_EQ(v, -3.75);
    EXPECT_FALSE(frame::parseNumber("3,75", v));
}

}  // namespace
