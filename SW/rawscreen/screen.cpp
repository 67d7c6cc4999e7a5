/*
 * Judges one day's values and gives back a finding text for each column that fails. classify sorts
 * the headings into classes, columnProblem tells whether the tests across columns can be paired,
 * and screen then works on single records with that classification. All steps of screen write into
 * one row of cells held by Record, so their order is part of the result: write replaces what
 * stands there, while writeIfEmpty gives way to it.
 */
#include "SW/rawscreen/screen.h"

#include <algorithm>
#include <cmath>

#include "frame/text/number_text.h"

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

// Keeps references to the classification, values and ranges, so these must outlive it; only the
// findings are its own.
class Record {
public:
    Record(const Classification& c, const std::vector<std::string_view>& values,
           const Ranges& ranges)
        : c_(c), v_(values), ranges_(ranges) {
        out_.cells.assign(values.size(), std::string());
    }

    std::string_view text(int col) const { return v_[col]; }
    double value(int col) const { return frame::valueOf(v_[col]); }
    bool empty(int col) const { return isEmptyCell(out_.cells[col]); }

    void write(int col, std::string finding) {
        out_.cells[col] = std::move(finding);
        // Replacing a finding counts again, so the total can exceed the number of filled cells. It
        // tells whether a day has findings, not how many cells do.
        ++out_.findings;
    }
    void writeIfEmpty(int col, std::string finding) {
        if (empty(col)) write(col, std::move(finding));
    }

    bool inRange(int col, int record) const {
        const RangeRecord& r = ranges_.record(record);
        // The rounded value is compared and both limits are inclusive: against 10-48, 48.5 rounds
        // to 48 and passes, while 48.6 becomes 49 and fails.
        double w = wholeValue(value(col));
        return r.lower <= w && w <= r.upper;
    }
    std::string rangeFinding(int col, int record) const {
        return std::string(text(col)) + " [" + ranges_.record(record).text + "]";
    }

    // Range test of every column of the class, written only into an empty cell.
    void rangeStep(ColumnClass cls) {
        int rec = recordOf(cls);
        for (int col = 0; col < columns(); ++col)
            if (c_.classes[col] == cls && !inRange(col, rec)) writeIfEmpty(col, rangeFinding(col, rec));
    }

    int columns() const { return static_cast<int>(v_.size()); }
    Screened take() { return std::move(out_); }

private:
    const Classification& c_;
    const std::vector<std::string_view>& v_;
    const Ranges& ranges_;
    Screened out_;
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
    // Infinities and NaN have no fraction to round and go back as they came.
    if (!std::isfinite(v)) return v;
    double down = std::floor(v);
    double rest = v - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    // Reached on an exact half, where the even neighbour is taken. For -1.5 the floor is -2, which
    // is even and stays; for -0.5 it is -1, which is odd and goes up to 0.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

Screened screen(const Classification& c, const std::vector<std::string_view>& values,
                const Ranges& ranges) {
    Record r(c, values, ranges);
    const int n = r.columns();

    // More than one point.
    for (int col = 0; col < n; ++col) {
        std::string t = frame::trim(r.text(col));
        if (std::count(t.begin(), t.end(), '.') >= 2)
            r.writeIfEmpty(col, std::string(r.text(col)) + " [more than one dot]");
    }
    // A character other than a digit, a minus sign or a point; replaces a point finding.
    for (int col = 0; col < n; ++col) {
        std::string t = frame::trim(r.text(col));
        // An empty value has no such character and passes. A plus sign, an exponent as in "1e3" or
        // a blank between digits is flagged.
        if (t.find_first_not_of("0123456789-.") != std::string::npos)
            r.write(col, std::string(r.text(col)) + " [Non numeric]");
    }

    const int mx = c.maxT, mn = c.minT;
    // Compares the values as read, without the rounding used for the ranges.
    auto maxBelowMin = [&] { return r.value(mx) < r.value(mn); };
    auto maxTLess = [&] { return std::string(r.text(mx)) + " [ MaxT < MinT ]"; };

    // Maximum: its range, then (when out of range) against the minimum.
    for (int col = 0; col < n; ++col) {
        // A maximum within its range is left alone here even if it is below the minimum; the
        // difference step further down catches that case.
        if (c.classes[col] != ColumnClass::MaxT || r.inRange(col, 1)) continue;
        r.writeIfEmpty(col, r.rangeFinding(col, 1));
        if (mn >= 0 && maxBelowMin()) r.write(mx, maxTLess());
    }
    // Minimum: against the maximum first, then its range.
    for (int col = 0; col < n; ++col) {
        if (c.classes[col] != ColumnClass::MinT) continue;
        if (mx >= 0 && maxBelowMin()) r.write(mn, std::string(r.text(mn)) + " [ MinT > MaxT ]");
        // The range is tested only if no earlier step, the comparison just above included, has
        // filled the cell.
        if (r.empty(col) && !r.inRange(col, 2)) r.write(col, r.rangeFinding(col, 2));
    }
    // The day's temperature difference (not rounded) and equality of the two.
    if (c.temperatureCount == 2 && mx >= 0 && mn >= 0) {
        const std::string& limit = ranges.limitText();
        // A difference equal to the limit counts as too small: with limit 2, 30 and 28 are
        // flagged, 30 and 27.9 are not. Written as a negated "greater than", it also takes in a
        // difference that is NaN.
        if (!(r.value(mx) - r.value(mn) > ranges.diffLimit())) {
            if (maxBelowMin()) r.write(mx, maxTLess());
            r.writeIfEmpty(mx, std::string(r.text(mx)) + " [ Temp Diff <= " + limit + " ]");
            r.writeIfEmpty(mn, std::string(r.text(mn)) + " [ Temp Diff <=  " + limit + " ]");
        }
        // For 25 and 25 with limit 2 both cells first get the difference note, then the maximum's
        // is replaced by "25=25 [MaxT = MinT]". With a negative limit the block above is skipped
        // and this is the only note.
        if (r.value(mn) == r.value(mx))
            r.write(mx, std::string(r.text(mx)) + "=" + std::string(r.text(mn)) + " [MaxT = MinT]");
    }

    // Humidities: their ranges, then the first against the second on the rounded difference.
    r.rangeStep(ColumnClass::RH1);
    r.rangeStep(ColumnClass::RH2);
    if (c.humidityCount == 2 && c.rh1 >= 0 && c.rh2 >= 0 &&
        wholeValue(r.value(c.rh1) - r.value(c.rh2)) < 1)
        r.writeIfEmpty(c.rh1, std::string(r.text(c.rh1)) + " [RH1] < " +
                                  std::string(r.text(c.rh2)) + " [RH2]");

    // Each class writes only to its own columns, so the order among these four does not matter.
    for (ColumnClass cls : {ColumnClass::WS, ColumnClass::RF, ColumnClass::SS, ColumnClass::EVP})
        r.rangeStep(cls);
    return r.take();
}

}  // namespace rawscreen
