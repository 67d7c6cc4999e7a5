#include "frame/text/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The decimal form of a > 0 at `prec` significant digits from its own digits: three beyond
// `prec`, correctly rounded, unless they read 500, where only the exact expansion (767
// significant digits at most) can tell; then rounded half away from zero.
[[gnu::noinline]] Decimal roundedForm(double a, bool neg, int prec) {
    char digits[800];
    auto r = std::to_chars(digits, digits + sizeof digits, a, std::chars_format::scientific, prec + 2);
    if (std::string_view(digits + prec + 1, 3) == "500")
        r = std::to_chars(digits, digits + sizeof digits, a, std::chars_format::scientific, 780);
    // "d.ddd...e+XX": the first prec + 1 digits with the exponent, rounded at prec.
    char* const e = std::find(digits, r.ptr, 'e');
    char kept[40];
    char* k = std::copy(digits, digits + prec + 2, kept);
    k = std::copy(e, r.ptr, k);
    Decimal x = fromScientific(kept, k, neg);
    roundDigits(x, prec);
    return x;
}

// The value's decimal form at its precision: the value rounded half away from zero to
// `prec` significant digits. Non-finite values are treated as zero: nothing in a report
// may read "inf" or "nan".
//
// The shortest text that reads back as the value (the nearest to it of that length) gives
// the form at once, except where it is not the value's own rounding: where it ends on the
// very half of its last kept digit (the double 4582.2857142857146... reads back from
// 4582.285714285715, the single 17651.14453125 from 17651.145), and where the value's
// neighbours lie as far apart as decimals of `prec` digits (singles from 2^33 to 10^10,
// 1024 apart), so that a text with fewer digits may stand for it where one of `prec`
// digits lies nearer. Those take the value's own digits.
template <class T>
Decimal decimalForm(T v, int prec) {
    if (!std::isfinite(v) || v == 0) return Decimal{};
    char buf[64];
    const bool neg = v < 0;
    const T a = neg ? -v : v;
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    Decimal x = fromScientific(buf, r.ptr, neg);
    if (x.n > prec) {
        if (x.n == prec + 1 && x.d[prec] == '5') return roundedForm(static_cast<double>(a), neg, prec);
        roundDigits(x, prec);
        return x;
    }
    // The text stands when the unit in the last place, 2^(b - mantissa bits), is smaller
    // than a unit of the prec-th digit in the value's decade (taken one lower where the
    // text is a power of ten that the value may lie just below).
    constexpr int kMantissaBits = std::numeric_limits<T>::digits - 1;
    const int b = std::ilogb(a);
    const int decade = x.e - (x.n == 1 && x.d[0] == '1');
    if (b >= std::numeric_limits<T>::min_exponent - 1 &&
        b - kMantissaBits < (decade - prec + 1) * 3.321928094887362)   // log2(10)
        return x;
    return roundedForm(static_cast<double>(a), neg, prec);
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
    // Literals only in front of the whole part's places, only places after the point:
    // then the text is the literals, the sign, the digits and the decimals in a row.
    bool simple = true;
    std::size_t prefix = 0;      // literal characters in front (simple patterns)
    char lead[16] = {};          // those characters, when there are at most 16
    // Simple, with few enough places that every digit fits in an eight-digit block.
    bool compact = false;
};

inline bool isPlace(char c) { return c == '0' || c == '#'; }

Pattern parsePattern(std::string_view p) {
    Pattern pt;
    const std::size_t n = p.size();
    std::size_t i = 0;
    while (i < n && p[i] != '.' && !isPlace(p[i])) ++i;
    pt.prefix = i;
    bool zeroSeen = false;
    for (; i < n && p[i] != '.'; ++i) {
        const char c = p[i];
        if (!isPlace(c)) {
            pt.simple = false;
            continue;
        }
        ++pt.wholePlaces;
        zeroSeen = zeroSeen || c == '0';
        pt.minWhole += zeroSeen;
    }
    pt.whole = p.substr(0, i);
    if (i < n) {
        pt.hasPoint = true;
        pt.frac = p.substr(i + 1);
        for (char c : pt.frac) {
            if (isPlace(c))
                ++pt.decimals;
            else
                pt.simple = false;
        }
    }
    if (pt.prefix <= sizeof pt.lead) std::memcpy(pt.lead, p.data(), pt.prefix);
    pt.compact = pt.simple && pt.prefix <= sizeof pt.lead && pt.decimals <= 7 &&
                 pt.minWhole + pt.decimals <= 8;
    return pt;
}

// Equality of two short texts of length n, compared a word at a time without reading
// past either.
inline bool sameText(const char* a, const char* b, std::size_t n) {
    const auto word8 = [](const char* q) { std::uint64_t w; std::memcpy(&w, q, 8); return w; };
    const auto word4 = [](const char* q) { std::uint32_t w; std::memcpy(&w, q, 4); return w; };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (word8(a + i) != word8(b + i)) return false;
        return word8(a + n - 8) == word8(b + n - 8);
    }
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

// Programs format with a handful of patterns over and over: the last few parsed ones
// are kept, each with its own copy of the pattern's characters; the one found last is
// tried first, inline.
struct PatternSlot {
    char text[32] = {};
    std::size_t len = sizeof text;   // no pattern yet
    Pattern pt;
};
constinit thread_local PatternSlot patternSlots[4];
constinit thread_local unsigned nextSlot = 0, lastSlot = 0;

[[gnu::noinline]] const Pattern& lookUpPattern(std::string_view p) {
    if (p.size() >= sizeof patternSlots[0].text) {
        thread_local Pattern longOne;   // a long pattern is parsed each time
        longOne = parsePattern(p);
        return longOne;
    }
    for (unsigned i = 0; i < 4; ++i) {
        const PatternSlot& s = patternSlots[i];
        if (s.len == p.size() && sameText(s.text, p.data(), p.size())) {
            lastSlot = i;
            return s.pt;
        }
    }
    lastSlot = nextSlot++ & 3u;
    PatternSlot& s = patternSlots[lastSlot];
    std::memcpy(s.text, p.data(), p.size());
    s.len = p.size();
    s.pt = parsePattern(std::string_view(s.text, s.len));
    return s.pt;
}

inline const Pattern& cachedPattern(std::string_view p) {
    const PatternSlot& s = patternSlots[lastSlot];
    if (s.len == p.size() && sameText(s.text, p.data(), p.size())) return s.pt;
    return lookUpPattern(p);
}

// Lays the rounded number out along the pattern. `w` holds the whole part's digits
// ("" when it is 0), `f` exactly pt.decimals digits. The minus sign goes directly in
// front of the first digit or point written; literal characters are written where
// they stand.
std::string layoutPattern(const Pattern& pt, bool neg, std::string_view w, std::string_view f) {
    if (pt.simple) {
        const std::size_t zeros = w.size() < static_cast<std::size_t>(pt.minWhole)
                                      ? static_cast<std::size_t>(pt.minWhole) - w.size() : 0;
        const std::size_t size = pt.prefix + neg + zeros + w.size() + (pt.hasPoint ? 1 + f.size() : 0);
        std::string out(size, '0');
        char* o = out.data();
        for (std::size_t i = 0; i < pt.prefix; ++i) *o++ = pt.whole[i];
        if (neg) *o++ = '-';
        o += zeros;
        for (char c : w) *o++ = c;
        if (pt.hasPoint) {
            *o++ = '.';
            for (char c : f) *o++ = c;
        }
        return out;
    }
    const std::size_t cap = pt.whole.size() + pt.frac.size() + w.size() + 4;
    char stack[96];
    std::string heap;
    char* out = stack;
    if (cap > sizeof stack) {
        heap.resize(cap);
        out = heap.data();
    }
    std::size_t n = 0;
    const int len = static_cast<int>(w.size());
    const int need = len > pt.minWhole ? len : pt.minWhole;   // whole digits written
    const int zeros = need - len;                              // leading zeros forced by "0"
    bool signPending = neg;
    auto digitAt = [&](int fromLeft) -> char {    // fromLeft in 0..need-1
        return fromLeft < zeros ? '0' : w[static_cast<std::size_t>(fromLeft - zeros)];
    };
    auto sign = [&] {
        if (signPending) {
            out[n++] = '-';
            signPending = false;
        }
    };
    int place = 0;   // digit places of the whole part met so far
    for (char c : pt.whole) {
        if (!isPlace(c)) {
            out[n++] = c;
            continue;
        }
        const int k = pt.wholePlaces - 1 - place;   // this place's position from the right
        if (place == 0 && need > pt.wholePlaces) {  // digits beyond the places go in front
            sign();
            for (int i = 0; i < need - pt.wholePlaces; ++i) out[n++] = digitAt(i);
        }
        if (k < need) {
            sign();
            out[n++] = digitAt(need - 1 - k);
        }
        ++place;
    }
    if (pt.wholePlaces == 0 && need > 0) {
        sign();
        for (int i = 0; i < need; ++i) out[n++] = digitAt(i);
    }
    if (pt.hasPoint) {
        sign();
        out[n++] = '.';
        std::size_t next = 0;
        for (char c : pt.frac) out[n++] = isPlace(c) ? f[next++] : c;
    }
    return std::string(out, n);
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

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10^n for n in -40..30, near enough for the comparisons and scales below.
double kPow10Of(int n) {
    static const auto table = [] {
        struct T { double v[71]; } t{};
        for (int i = 0; i < 71; ++i) t.v[i] = std::pow(10.0, i - 40);
        return t;
    }();
    return table.v[n + 40];
}

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Near a half the decision rests on the value's decimal form at its precision: the
// scaled value's distance from the half, in units of its last significant digit, tells
// whether that form lies on the half or above it (round up) or below it. -1 when the
// value lies so near the rounding point of that digit that only the exact path can tell.
// `margin` allows for the distance between the value and its shortest decimal text:
// a tenth of a unit for double precision, nearly half a unit for single.
int nearHalf(double a, double s, std::uint64_t whole, int decimals, int prec) {
    const double margin = prec > 7 ? 0.25 : 0.49;
    if (a < 1e-20 || a >= 1e15) return -1;
    // floor(log10(a)) from the binary exponent: a lies in [2^b, 2^(b+1)), so b * log10(2)
    // falls at most one short of it, and the comparison below makes it exact.
    const int b = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
    int e = (b * 78913) >> 18;   // floor(b * log10(2))
    if (kPow10Of(e) > a) --e;
    else if (kPow10Of(e + 1) <= a) ++e;
    const double unit = kPow10Of(e - (prec - 1) + decimals);
    const double delta = (s - (static_cast<double>(whole) + 0.5)) / unit;
    if (delta >= -0.5 + margin) return 1;
    if (delta <= -0.5 - margin) return 0;
    return -1;
}

// Up to eight digits laid out along a compact pattern without a branch on the value:
// the rounded scaled value r becomes eight digit characters in a word (leading zeros
// included), from which the whole part, padded to the pattern's "0" places, and the
// decimals are taken by shifts.
// `out` must hold 48 characters; returns the count written.
std::size_t compactText(const Pattern& pt, bool neg, std::uint32_t r, char* out) {
    const auto pair = [](std::uint32_t n) {
        std::uint16_t w;
        std::memcpy(&w, kPairs + 2 * n, 2);
        return std::uint64_t{w};
    };
    const std::uint32_t high = r / 10000, low = r % 10000;
    const std::uint64_t word = pair(high / 100) | pair(high % 100) << 16 | pair(low / 100) << 32 |
                               pair(low % 100) << 48;   // first digit in the lowest byte
    // Digits of r (none for 0): from its bit length, then one more if it reaches the
    // next power of ten.
    static constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                                100000, 1000000, 10000000, 100000000, 1000000000};
    const int bits = 32 - __builtin_clz(r | 1);
    const int guess = (bits * 1233) >> 12;   // bits * log10(2), never more than the count
    const int digitCount = guess + (r >= kPowers[guess]);
    const int d = pt.decimals;
    const int wholeDigits = digitCount - d > pt.minWhole ? digitCount - d : pt.minWhole;
    std::memcpy(out, pt.lead, sizeof pt.lead);
    std::size_t n = pt.prefix;
    out[n] = '-';
    n += neg;
    const int skip = 8 - d - wholeDigits;   // leading digits of the word not written
    const std::uint64_t wholePart = skip < 8 ? word >> (8 * skip) : 0;
    std::memcpy(out + n, &wholePart, 8);
    n += static_cast<std::size_t>(wholeDigits);
    if (pt.hasPoint) {
        out[n++] = '.';
        const std::uint64_t decimals = d > 0 ? word >> (8 * (8 - d)) : 0;
        std::memcpy(out + n, &decimals, 8);
        n += static_cast<std::size_t>(d);
    }
    return n;
}

// Where a formatted number goes: a new string, the end of an existing one, or a place in
// a caller's buffer. `direct` gives a place where the compact layout may write its (at
// most 48) characters itself, when the destination has one.
//
// `padded` takes text in a buffer that may be read for 16 characters from `p` whatever
// `n` is: a short text is copied as one block of fixed size, its length set afterwards,
// with no copy whose size varies from number to number.
struct NewText {
    std::string operator()(const char* p, std::size_t n) const { return std::string(p, n); }
    std::string padded(const char* p, std::size_t n) const {
        std::string s(p, 15);   // one object throughout, so that it is built in place
        if (n > 15) [[unlikely]]
            s.assign(p, n);
        else
            s.resize(n);
        return s;
    }
    std::string operator()(std::string&& s) const { return std::move(s); }
    char* direct() const { return nullptr; }
    std::string written(std::size_t) const { return {}; }
};
struct AppendTo {
    std::string& out;
    void operator()(const char* p, std::size_t n) const { out.append(p, n); }
    void operator()(const std::string& s) const { out.append(s); }
    void padded(const char* p, std::size_t n) const { out.append(p, n); }
    char* direct() const { return nullptr; }
    void written(std::size_t) const {}
};
struct WriteAt {
    char* out;
    std::size_t room;
    std::size_t operator()(const char* p, std::size_t n) const {
        if (n <= room) std::memcpy(out, p, n);
        return n;
    }
    std::size_t operator()(const std::string& s) const { return (*this)(s.data(), s.size()); }
    std::size_t padded(const char* p, std::size_t n) const { return (*this)(p, n); }
    char* direct() const { return room >= 48 ? out : nullptr; }
    std::size_t written(std::size_t n) const { return n; }
};

template <class T, class Emit>
auto formatValue(T v, std::string_view pattern, int prec, double relErr, const Emit& emit) {
    const Pattern& pt = cachedPattern(pattern);
    if (pt.wholePlaces == 0 && !pt.hasPoint) {
        // No digit places at all: the literal text, as a pattern of literals writes.
        return emit(pattern.data(), pattern.size());
    }
    if (!std::isfinite(v)) v = 0;
    // Fast path: scale to the last decimal place and round there, unless the scaled value
    // lies so near a half that the decimal form at the value's precision could fall on
    // the other side; those go through the exact decimal path.
    if (pt.decimals <= 9) {
        const double a = std::fabs(static_cast<double>(v));
        const double s = a * kPow10[pt.decimals];
        if (s < 1e15) {
            const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(s));
            const double frac = s - static_cast<double>(whole);
            const double eps = s * relErr + 1e-9;
            int up = std::fabs(frac - 0.5) > eps ? (frac > 0.5) : nearHalf(a, s, whole, pt.decimals, prec);
            if (up >= 0) {
                std::uint64_t r = whole + static_cast<unsigned>(up);
                const bool neg = (v < 0) & (r != 0);
                if (pt.compact && r < 100000000) {
                    if (char* at = emit.direct())
                        return emit.written(compactText(pt, neg, static_cast<std::uint32_t>(r), at));
                    char text[48];
                    return emit.padded(text, compactText(pt, neg, static_cast<std::uint32_t>(r), text));
                }
                char buf[80 + 16];   // 16 to spare after the text, for emit.padded
                char* const end = buf + 80;
                char* p = end;
                int i = 0;
                for (; i + 2 <= pt.decimals; i += 2) {
                    p -= 2;
                    std::memcpy(p, kPairs + 2 * (r % 100), 2);
                    r /= 100;
                }
                if (i < pt.decimals) {
                    *--p = static_cast<char>('0' + r % 10);
                    r /= 10;
                }
                char* const fracAt = p;
                if (pt.simple) {
                    // Written right to left: decimals, point, whole digits, sign, literals.
                    if (pt.hasPoint) *--p = '.';
                    char* const wholeEnd = p;
                    while (r >= 100) {
                        p -= 2;
                        std::memcpy(p, kPairs + 2 * (r % 100), 2);
                        r /= 100;
                    }
                    if (r >= 10) {
                        p -= 2;
                        std::memcpy(p, kPairs + 2 * r, 2);
                    } else if (r > 0) {
                        *--p = static_cast<char>('0' + r);
                    }
                    for (int written = static_cast<int>(wholeEnd - p); written < pt.minWhole; ++written)
                        *--p = '0';
                    if (neg) *--p = '-';
                    for (std::size_t i = pt.prefix; i > 0; --i) *--p = pt.whole[i - 1];
                    return emit.padded(p, static_cast<std::size_t>(end - p));
                }
                while (r != 0) {
                    *--p = static_cast<char>('0' + r % 10);
                    r /= 10;
                }
                return emit(layoutPattern(pt, neg, std::string_view(p, static_cast<std::size_t>(fracAt - p)),
                                          std::string_view(fracAt, static_cast<std::size_t>(end - fracAt))));
            }
        }
    }
    return emit(formatDecimal(decimalForm(v, prec), pt));
}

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
    return formatValue(v, pattern, kDoubleDigits, 6e-15, NewText{});
}
std::string formatPattern(float v, std::string_view pattern) {
    return formatValue(v, pattern, kSingleDigits, 6e-7, NewText{});
}
void appendPattern(std::string& out, double v, std::string_view pattern) {
    formatValue(v, pattern, kDoubleDigits, 6e-15, AppendTo{out});
}
void appendPattern(std::string& out, float v, std::string_view pattern) {
    formatValue(v, pattern, kSingleDigits, 6e-7, AppendTo{out});
}
std::size_t writePattern(char* out, std::size_t room, double v, std::string_view pattern) {
    return formatValue(v, pattern, kDoubleDigits, 6e-15, WriteAt{out, room});
}
std::size_t writePattern(char* out, std::size_t room, float v, std::string_view pattern) {
    return formatValue(v, pattern, kSingleDigits, 6e-7, WriteAt{out, room});
}

}  // namespace frame
