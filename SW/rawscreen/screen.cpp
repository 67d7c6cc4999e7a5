#include "SW/rawscreen/screen.h"

#include <algorithm>
#include <cmath>

#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"

namespace rawscreen {

namespace {

struct Prefix {
    std::string_view text;
    ColumnClass cls;
};
// The first match wins, but no prefix here begins another, so the order is free. A new entry such
// as "RH" would have to stand after "RH1" and "RH2".
constexpr Prefix kPrefixes[] = {
    {"MAXT", ColumnClass::MaxT}, {"MINT", ColumnClass::MinT}, {"RH1", ColumnClass::RH1},
    {"RH2", ColumnClass::RH2},   {"WS", ColumnClass::WS},     {"RF", ColumnClass::RF},
    {"SS", ColumnClass::SS},     {"EVP", ColumnClass::EVP},
};

// The ranges-file record (1..9) that holds a class's limits.
int recordOf(ColumnClass c) {
    // Record 3 is the temperature difference and belongs to no class. The 0 for None must not
    // reach Ranges::record, which would index position -1.
    switch (c) {
        case ColumnClass::MaxT: return 1;
        case ColumnClass::MinT: return 2;
        case ColumnClass::RH1: return 4;
        case ColumnClass::RH2: return 5;
        case ColumnClass::WS: return 6;
        case ColumnClass::RF: return 7;
        case ColumnClass::SS: return 8;
        case ColumnClass::EVP: return 9;
        case ColumnClass::None: break;
    }
    return 0;
}

bool isEmptyCell(const std::string& cell) { return cell.find_first_not_of(' ') == std::string::npos; }

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// The value of a field as the leading number of its text, each field read once.
double leadingValue(std::string_view t) {
    double v = 0;
    if (frame::parseNumber(t, v)) return v;   // the whole field a number: the same value
    return frame::valueOf(t);
}

class Record {
public:
    Record(const Classification& c, const std::vector<std::string_view>& values,
           const Ranges& ranges, Screened& out)
        : c_(c), v_(values), ranges_(ranges), out_(out) {
        out_.cells.resize(values.size());
        for (std::string& cell : out_.cells) cell.clear();
        out_.findings = 0;
        const std::size_t n = std::min<std::size_t>(values.size(), kMaxColumns);
        for (std::size_t i = 0; i < n; ++i) {
            // The usual field, a plain decimal, is read and judged in one look: it holds
            // one point at most and nothing but digits, a minus sign and a point.
            plain_[i] = frame::parseSimpleNumber(values[i], number_[i]);
            if (!plain_[i]) number_[i] = leadingValue(values[i]);
        }
    }
    bool plain(int col) const { return col < kMaxColumns && plain_[col]; }

    std::string_view text(int col) const { return v_[col]; }
    double value(int col) const {
        return col < kMaxColumns ? number_[col] : frame::valueOf(v_[col]);
    }
    bool empty(int col) const { return isEmptyCell(out_.cells[col]); }

    // The finding replaces what the cell held, written into the cell's own storage.
    template <class... Parts>
    void write(int col, const Parts&... parts) {
        std::string& cell = out_.cells[col];
        cell.clear();
        (cell.append(parts), ...);
        ++out_.findings;
    }
    template <class... Parts>
    void writeIfEmpty(int col, const Parts&... parts) {
        if (empty(col)) write(col, parts...);
    }

    bool inRange(int col, int record) const {
        const RangeRecord& r = ranges_.record(record);
        double w = wholeValue(value(col));
        return r.lower <= w && w <= r.upper;
    }
    void writeRange(int col, int record) {
        write(col, text(col), std::string_view(" ["), ranges_.record(record).text, std::string_view("]"));
    }

    // Range test of every column of the chosen classes, written only into an empty cell.
    // A column has one class, so the classes' tests touch separate cells and run in one
    // pass over the columns.
    template <class Chosen>
    void rangeStep(Chosen chosen) {
        for (int col = 0; col < columns(); ++col) {
            const ColumnClass cls = c_.classes[col];
            if (!chosen(cls) || !empty(col)) continue;
            const int rec = recordOf(cls);
            if (!inRange(col, rec)) writeRange(col, rec);
        }
    }

    int columns() const { return static_cast<int>(v_.size()); }

private:
    const Classification& c_;
    const std::vector<std::string_view>& v_;
    const Ranges& ranges_;
    Screened& out_;
    double number_[kMaxColumns] = {};
    bool plain_[kMaxColumns] = {};
};

}  // namespace

ColumnClass classOf(std::string_view heading) {
    std::string norm;
    for (char ch : frame::upper(heading))
        if (ch != ' ') norm += ch;
    for (const Prefix& p : kPrefixes)
        if (norm.starts_with(p.text)) return p.cls;
    return ColumnClass::None;
}

Classification classify(const std::vector<std::string>& headings) {
    Classification c;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        ColumnClass cls = classOf(headings[i]);
        c.classes.push_back(cls);
        int at = static_cast<int>(i);
        switch (cls) {
            // With several columns of a class the last position stays, but the count grows with
            // each one, which is how a doubled column can be noticed later.
            case ColumnClass::MaxT: c.maxT = at; ++c.temperatureCount; break;
            case ColumnClass::MinT: c.minT = at; ++c.temperatureCount; break;
            case ColumnClass::RH1: c.rh1 = at; ++c.humidityCount; break;
            case ColumnClass::RH2: c.rh2 = at; ++c.humidityCount; break;
            default: break;
        }
    }
    return c;
}

std::string columnProblem(const Classification& c) {
    int n = static_cast<int>(c.classes.size());
    if (n > kMaxColumns)
        return "the header has " + std::to_string(n) + " value columns; at most " +
               std::to_string(kMaxColumns) + " can be screened";
    int maxT = 0, minT = 0, rh1 = 0, rh2 = 0;
    for (ColumnClass cls : c.classes) {
        maxT += cls == ColumnClass::MaxT;
        minT += cls == ColumnClass::MinT;
        rh1 += cls == ColumnClass::RH1;
        rh2 += cls == ColumnClass::RH2;
    }
    auto counts = [](const char* a, int na, const char* b, int nb) {
        return std::to_string(na) + " " + a + " and " + std::to_string(nb) + " " + b + " columns";
    };
    // The maximum-minimum tests pair the day's maximum with its minimum: they run when
    // both classes are present, or when there are two temperature columns in all.
    bool pairsTemperatures = (maxT > 0 && minT > 0) || c.temperatureCount == 2;
    // Two MAXT and no MINT give a count of 2 and are refused. Three MAXT and no MINT pass, because
    // no pair is then tested and each column only gets its range test.
    if (pairsTemperatures && !(maxT == 1 && minT == 1))
        return "the maximum-minimum tests need one MAXT and one MINT column; the header has " +
               counts("MAXT", maxT, "MINT", minT);
    // Only a count of exactly 2 matters, as screen skips the humidity comparison for any other
    // count.
    if (c.humidityCount == 2 && !(rh1 == 1 && rh2 == 1))
        return "the humidity test needs one RH1 and one RH2 column; the header has " +
               counts("RH1", rh1, "RH2", rh2);
    return {};
}

double wholeValue(double v) {
    if (!std::isfinite(v)) return v;
    constexpr double kUnitAtOne = 4503599627370496.0;   // 2^52: from here on doubles are whole
    if (std::fabs(v) < kUnitAtOne) {
        // Adding and taking away 2^52 rounds to the nearest whole number, a half to the
        // even one; the sum is formed away from zero, so no bit of v is lost before it.
        const double big = v < 0 ? -kUnitAtOne : kUnitAtOne;
        const double r = (v + big) - big;
        return r == 0 ? 0.0 : r;
    }
    double down = std::floor(v);
    double rest = v - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    const double half = down * 0.5;   // exact: down is whole, so it is even when half is whole
    return std::floor(half) == half ? down : down + 1;
}

Screened screen(const Classification& c, const std::vector<std::string_view>& values,
                const Ranges& ranges) {
    Screened out;
    screenInto(c, values, ranges, out);
    return out;
}

void screenInto(const Classification& c, const std::vector<std::string_view>& values,
                const Ranges& ranges, Screened& out) {
    Record r(c, values, ranges, out);
    const int n = r.columns();
    using namespace std::string_view_literals;

    // More than one point; a character other than a digit, a minus sign or a point,
    // which replaces a point finding. One look at each character of the field.
    for (int col = 0; col < n; ++col) {
        if (r.plain(col)) continue;
        int dots = 0;
        bool other = false;
        for (char ch : trimmed(r.text(col))) {
            dots += ch == '.';
            other |= static_cast<unsigned char>(ch - '0') >= 10 && ch != '-' && ch != '.';
        }
        if (dots >= 2) r.writeIfEmpty(col, r.text(col), " [more than one dot]"sv);
        if (other) r.write(col, r.text(col), " [Non numeric]"sv);
    }

    const int mx = c.maxT, mn = c.minT;
    auto maxBelowMin = [&] { return r.value(mx) < r.value(mn); };
    auto writeMaxTLess = [&] { r.write(mx, r.text(mx), " [ MaxT < MinT ]"sv); };

    // Maximum: its range, then (when out of range) against the minimum.
    for (int col = 0; col < n; ++col) {
        if (c.classes[col] != ColumnClass::MaxT || r.inRange(col, 1)) continue;
        if (r.empty(col)) r.writeRange(col, 1);
        if (mn >= 0 && maxBelowMin()) writeMaxTLess();
    }
    // Minimum: against the maximum first, then its range.
    for (int col = 0; col < n; ++col) {
        if (c.classes[col] != ColumnClass::MinT) continue;
        if (mx >= 0 && maxBelowMin()) r.write(mn, r.text(mn), " [ MinT > MaxT ]"sv);
        if (r.empty(col) && !r.inRange(col, 2)) r.writeRange(col, 2);
    }
    // The day's temperature difference (not rounded) and equality of the two.
    if (c.temperatureCount == 2 && mx >= 0 && mn >= 0) {
        const std::string& limit = ranges.limitText();
        if (!(r.value(mx) - r.value(mn) > ranges.diffLimit())) {
            if (maxBelowMin()) writeMaxTLess();
            r.writeIfEmpty(mx, r.text(mx), " [ Temp Diff <= "sv, limit, " ]"sv);
            r.writeIfEmpty(mn, r.text(mn), " [ Temp Diff <=  "sv, limit, " ]"sv);
        }
        if (r.value(mn) == r.value(mx)) r.write(mx, r.text(mx), "="sv, r.text(mn), " [MaxT = MinT]"sv);
    }

    // Humidities: their ranges, then the first against the second on the rounded difference.
    r.rangeStep([](ColumnClass k) { return k == ColumnClass::RH1 || k == ColumnClass::RH2; });
    if (c.humidityCount == 2 && c.rh1 >= 0 && c.rh2 >= 0 &&
        wholeValue(r.value(c.rh1) - r.value(c.rh2)) < 1)
        r.writeIfEmpty(c.rh1, r.text(c.rh1), " [RH1] < "sv, r.text(c.rh2), " [RH2]"sv);

    r.rangeStep([](ColumnClass k) {
        return k == ColumnClass::WS || k == ColumnClass::RF || k == ColumnClass::SS || k == ColumnClass::EVP;
    });
}

}  // namespace rawscreen
