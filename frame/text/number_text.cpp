#include "frame/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/text/detail.h"

namespace frame {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A decimal form: value = d[0].d[1]...d[n-1] x 10^e, no leading or trailing zeros in d;
// n == 0 is zero.
struct Decimal {
    char d[24];
    int n = 0;
    int e = 0;
    bool neg = false;
};

// Rounds the digit string to `keep` digits, half away from zero on the decimal digits.
// keep may be 0 (only the first digit decides: 5 or more gives one unit at 10^(e+1))
// or negative (the value is less than half a unit: zero).
void roundDigits(Decimal& x, int keep) {
    if (keep >= x.n) return;
    if (keep < 0) {
        x.n = 0;
        return;
    }
    const bool up = x.d[keep] >= '5';
    x.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9') --i;
        if (i < 0) {
            // All nines (or keep == 0): the value becomes one unit of the next place.
            x.d[0] = '1';
            x.n = 1;
            x.e += 1;
            return;
        }
        x.d[i] += 1;
        x.n = i + 1;
    }
    while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
}

// Reads the shortest round-trip scientific text ("d.ddde+XX") into a Decimal.
Decimal fromScientific(const char* s, const char* end, bool neg) {
    Decimal x;
    x.neg = neg;
    const char* p = s;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') x.d[x.n++] = *p;
    int exp = 0;
    if (p < end) {
        ++p;
        bool eneg = false;
        if (*p == '-' || *p == '+') eneg = (*p++ == '-');
        for (; p < end; ++p) exp = exp * 10 + (*p - '0');
        if (eneg) exp = -exp;
    }
    x.e = exp;
    while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
    if (x.n == 0) x.neg = false;
    return x;
}

// The value's decimal form at its precision: the shortest text that reads back as the
// value, rounded half away from zero to `prec` significant digits. Non-finite values
// are treated as zero: nothing in a report may read "inf" or "nan".
template <class T>
Decimal decimalForm(T v, int prec) {
    if (!std::isfinite(v) || v == 0) return Decimal{};
    char buf[64];
    const bool neg = v < 0;
    auto r = std::to_chars(buf, buf + sizeof buf, neg ? -v : v, std::chars_format::scientific);
    Decimal x = fromScientific(buf, r.ptr, neg);
    roundDigits(x, prec);
    return x;
}

// Digits of a decimal form: positional where the exponent is modest, otherwise a
// mantissa and a signed exponent of at least two digits (1.5E+20, -2E-07).
std::string layoutDigits(const Decimal& x, int prec) {
    if (x.n == 0) return "0";
    std::string out;
    out.reserve(32);
    if (x.neg) out += '-';
    if (x.e >= prec || x.e < -5) {
        out += x.d[0];
        if (x.n > 1) {
            out += '.';
            out.append(x.d + 1, x.n - 1);
        }
        out += 'E';
        out += x.e < 0 ? '-' : '+';
        int a = x.e < 0 ? -x.e : x.e;
        char eb[8];
        auto r = std::to_chars(eb, eb + sizeof eb, a);
        if (r.ptr - eb < 2) out += '0';
        out.append(eb, r.ptr);
        return out;
    }
    if (x.e >= 0) {
        const int whole = x.e + 1;
        if (x.n <= whole) {
            out.append(x.d, x.n);
            out.append(whole - x.n, '0');
        } else {
            out.append(x.d, whole);
            out += '.';
            out.append(x.d + whole, x.n - whole);
        }
    } else {
        out += '.';
        out.append(-x.e - 1, '0');
        out.append(x.d, x.n);
    }
    return out;
}

// A format pattern taken apart: the characters before the point, after it, and the
// digit places they hold.
struct Pattern {
    std::string_view whole;      // before the point (the whole pattern when it has none)
    std::string_view frac;       // after the point
    bool hasPoint = false;
    int wholePlaces = 0;
    int minWhole = 0;            // places from the leftmost "0" of the whole part to its end
    int decimals = 0;
};

inline bool isPlace(char c) { return c == '0' || c == '#'; }

Pattern parsePattern(std::string_view p) {
    Pattern pt;
    const auto point = p.find('.');
    pt.hasPoint = point != std::string_view::npos;
    pt.whole = pt.hasPoint ? p.substr(0, point) : p;
    pt.frac = pt.hasPoint ? p.substr(point + 1) : std::string_view();
    bool zeroSeen = false;
    for (char c : pt.whole) {
        if (!isPlace(c)) continue;
        ++pt.wholePlaces;
        zeroSeen = zeroSeen || c == '0';
        if (zeroSeen) ++pt.minWhole;
    }
    for (char c : pt.frac)
        if (isPlace(c)) ++pt.decimals;
    return pt;
}

// Lays the rounded number out along the pattern. `w` holds the whole part's digits
// ("" when it is 0), `f` exactly pt.decimals digits. The minus sign goes directly in
// front of the first digit or point written; literal characters are written where
// they stand.
std::string layoutPattern(const Pattern& pt, bool neg, std::string_view w, std::string_view f) {
    std::string out;
    out.reserve(pt.whole.size() + pt.frac.size() + w.size() + 2);
    const int len = static_cast<int>(w.size());
    const int need = len > pt.minWhole ? len : pt.minWhole;   // whole digits written
    const int zeros = need - len;                              // leading zeros forced by "0"
    bool signPending = neg;
    auto digitAt = [&](int fromLeft) -> char {    // fromLeft in 0..need-1
        return fromLeft < zeros ? '0' : w[fromLeft - zeros];
    };
    auto sign = [&] {
        if (signPending) {
            out += '-';
            signPending = false;
        }
    };
    int place = 0;   // digit places of the whole part met so far
    for (char c : pt.whole) {
        if (!isPlace(c)) {
            out += c;
            continue;
        }
        const int k = pt.wholePlaces - 1 - place;   // this place's position from the right
        if (place == 0 && need > pt.wholePlaces) {  // digits beyond the places go in front
            sign();
            for (int i = 0; i < need - pt.wholePlaces; ++i) out += digitAt(i);
        }
        if (k < need) {
            sign();
            out += digitAt(need - 1 - k);
        }
        ++place;
    }
    if (pt.wholePlaces == 0 && need > 0) {
        sign();
        for (int i = 0; i < need; ++i) out += digitAt(i);
    }
    if (pt.hasPoint) {
        sign();
        out += '.';
        std::size_t next = 0;
        for (char c : pt.frac) {
            if (isPlace(c)) {
                out += f[next++];
            } else {
                out += c;
            }
        }
    }
    return out;
}

// The slow, exact path: round the decimal form at the pattern's decimals.
std::string formatDecimal(Decimal x, const Pattern& pt) {
    roundDigits(x, x.e + 1 + pt.decimals);
    if (x.n == 0) x.neg = false;
    std::string w, f(static_cast<std::size_t>(pt.decimals), '0');
    for (int i = 0; i < x.n; ++i) {
        const int pos = x.e - i;   // power of ten of digit i
        if (pos >= 0) {
            if (w.empty()) w.assign(static_cast<std::size_t>(pos + 1), '0');
            w[w.size() - 1 - pos] = x.d[i];
        } else {
            f[static_cast<std::size_t>(-pos - 1)] = x.d[i];
        }
    }
    if (x.n > 0 && x.e >= 0 && w.empty()) w.assign(static_cast<std::size_t>(x.e + 1), '0');
    return layoutPattern(pt, x.neg, w, f);
}

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::uint64_t kIPow10[] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

template <class T>
std::string formatValue(T v, std::string_view pattern, int prec, double relErr) {
    const Pattern pt = parsePattern(pattern);
    if (pt.wholePlaces == 0 && !pt.hasPoint) {
        // No digit places at all: the literal text, as a pattern of literals writes.
        return std::string(pattern);
    }
    if (!std::isfinite(v)) v = 0;
    // Fast path: scale to the last decimal place and round there, unless the scaled value
    // lies so near a half that the decimal form at the value's precision could fall on
    // the other side; those go through the exact decimal path.
    if (pt.decimals <= 9) {
        const double a = std::fabs(static_cast<double>(v));
        const double s = a * kPow10[pt.decimals];
        if (s < 1e15) {
            const double fl = std::floor(s);
            const double frac = s - fl;
            const double eps = s * relErr + 1e-9;
            if (std::fabs(frac - 0.5) > eps) {
                std::uint64_t r = static_cast<std::uint64_t>(fl) + (frac > 0.5 ? 1 : 0);
                const bool neg = v < 0 && r != 0;
                const std::uint64_t unit = kIPow10[pt.decimals];
                const std::uint64_t wv = r / unit, fv = r % unit;
                char wb[24], fb[16];
                std::size_t wl = 0;
                if (wv != 0) wl = static_cast<std::size_t>(std::to_chars(wb, wb + sizeof wb, wv).ptr - wb);
                std::uint64_t t = fv;
                for (int i = pt.decimals - 1; i >= 0; --i) {
                    fb[i] = static_cast<char>('0' + t % 10);
                    t /= 10;
                }
                return layoutPattern(pt, neg, std::string_view(wb, wl),
                                     std::string_view(fb, static_cast<std::size_t>(pt.decimals)));
            }
        }
    }
    return formatDecimal(decimalForm(v, prec), pt);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string digits(double v) { return layoutDigits(decimalForm(v, kDoubleDigits), kDoubleDigits); }
std::string digits(float v) { return layoutDigits(decimalForm(v, kSingleDigits), kSingleDigits); }

std::string numberText(double v) {
    std::string d = digits(v);
    if (d[0] != '-') d.insert(d.begin(), ' ');
    return d;
}
std::string numberText(float v) {
    std::string d = digits(v);
    if (d[0] != '-') d.insert(d.begin(), ' ');
    return d;
}

std::string formatPattern(double v, std::string_view pattern) {
    return formatValue(v, pattern, kDoubleDigits, 6e-15);
}
std::string formatPattern(float v, std::string_view pattern) {
    return formatValue(v, pattern, kSingleDigits, 6e-7);
}

namespace detail {

Scanned scanNumber(std::string_view t) {
    Scanned out;
    const std::size_t n = t.size();
    std::size_t i = 0;
    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    const std::size_t intStart = i;
    while (i < n && isDigit(t[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracStart = i, fracEnd = i;
    if (i < n && t[i] == '.') {
        fracStart = fracEnd = i + 1;
        while (fracEnd < n && isDigit(t[fracEnd])) ++fracEnd;
        if (intEnd > intStart || fracEnd > fracStart) i = fracEnd;
        else fracStart = fracEnd = i;
    }
    if (intEnd == intStart && fracEnd == fracStart) return out;   // no number here
    std::size_t end = i;
    long exp10 = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        bool eneg = false;
        if (j < n && (t[j] == '+' || t[j] == '-')) eneg = t[j++] == '-';
        const std::size_t expStart = j;
        for (; j < n && isDigit(t[j]); ++j)
            if (exp10 < 1000000) exp10 = exp10 * 10 + (t[j] - '0');
        if (j > expStart) {
            end = j;
            if (eneg) exp10 = -exp10;
        } else {
            exp10 = 0;
        }
    }
    out.used = end;
    double v = 0;
    auto r = std::from_chars(t.data() + intStart, t.data() + end, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the power of ten of the first non-zero
        // digit, with the exponent, tells which.
        long power = 0;
        bool nonZero = false;
        for (std::size_t k = intStart; k < intEnd && !nonZero; ++k)
            if (t[k] != '0') nonZero = true, power = static_cast<long>(intEnd - k) - 1;
        for (std::size_t k = fracStart; k < fracEnd && !nonZero; ++k)
            if (t[k] != '0') nonZero = true, power = -static_cast<long>(k - fracStart) - 1;
        if (nonZero && power + exp10 > 0) {
            out.overflow = true;
            v = std::numeric_limits<double>::max();
        } else {
            v = 0;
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

bool parseNumber(std::string_view text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    if (b == e) return false;
    const auto s = detail::scanNumber(text.substr(b, e - b));
    if (s.used != e - b || s.overflow) return false;
    out = s.value;
    return true;
}

std::string trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return std::string(text.substr(b, e - b));
}

std::string rightField(std::string_view text, std::size_t w) {
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    std::string out(w - text.size(), ' ');
    out.append(text);
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace frame
