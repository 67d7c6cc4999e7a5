#include "SW/lowthermo/reports.h"

#include <array>
#include <string>

#include "frame/text/number_text.h"

namespace lowthermo {

namespace {

using frame::TextOut;
using threshold::Day;
using threshold::DailyInput;

// Row 0 the current year's totals, rows 1 to 12 its months, row 13 the file's grand totals;
// column k belongs to threshold or band k.
using Table = std::array<std::array<float, 31>, 14>;

std::string thresholdText(double t) { return frame::digits(t); }
std::string plainCount(float count) { return frame::formatPattern(count, "####0"); }

std::string monthField(int m) {
    std::string name = threshold::kMonthNames[m - 1];
    name.resize(11, ' ');
    return name;
}

// Band k holds the values above t(k + 1) up to t(k).
bool inBand(const std::vector<double>& t, std::size_t k, double v) { return t[k + 1] < v && v <= t[k]; }

// Month lines and Total line of the current year; the totals grew as the days were
// counted, so writing only reads and clears.
void yearSection(TextOut& out, Table& tab, int year, int c) {
    const std::string plainYear = frame::formatPattern(double(year), "####");
    for (int m = 1; m <= 12; ++m) {
        std::string line = plainYear + "," + monthField(m);
        for (int k = 1; k <= c; ++k) {
            line += "," + plainCount(tab[m][k]);
            tab[m][k] = 0;
        }
        out.line(line);
    }
    std::string total = "    ,Total      ";
    for (int k = 1; k <= c; ++k) {
        total += "," + plainCount(tab[0][k]);
        tab[0][k] = 0;
    }
    out.line(total).line("");
}

// The two count tables: `band` false counts days at or below each threshold, true days
// in each band.
void countTable(DailyInput& in, TextOut& out, const std::vector<double>& t, bool band) {
    const int n = static_cast<int>(t.size());
    const int c = band ? n - 1 : n;
    out.line("").line("Frequency").line("").line(in.station());
    std::string heading = "Year,Month      ";
    for (int k = 1; k <= c; ++k) {
        heading += ", <= " + thresholdText(t[k - 1]);
        if (band) heading += " and > " + thresholdText(t[k]);
    }
    out.line(heading);

    Table tab{};
    threshold::byYear(
        in, [&] { for (int r = 1; r <= 12; ++r) tab[r].fill(0); },
        [&](const Day& d) {
            if (!d.observed()) return;
            for (int k = 1; k <= c; ++k) {
                const bool hit = band ? inBand(t, k - 1, d.value) : d.value <= t[k - 1];
                if (!hit) continue;
                tab[d.month][k] += 1;
                tab[0][k] += 1;
                tab[13][k] += 1;
            }
        },
        [&](int year) { yearSection(out, tab, year, c); });
    std::string grand = "    ,Grand Total      ";
    for (int k = 1; k <= c; ++k) grand += "," + plainCount(tab[13][k]);
    out.line("").line(grand).line("");
}

}  // namespace

void writeFrequency(DailyInput& in, TextOut& out, const std::vector<double>& t) { countTable(in, out, t, false); }

void writeFrequencyRange(DailyInput& in, TextOut& out, const std::vector<double>& t) {
    countTable(in, out, t, true);
}

void writeOccurrance(DailyInput& in, TextOut& out, const std::vector<double>& t) {
    const std::size_t n = t.size();
    out.line("").line("Occurancces").line("").line(in.station());
    std::string heading = "      Date";
    for (std::size_t k = 0; k + 1 < n; ++k)
        heading += ", <= " + thresholdText(t[k]) + " and > " + thresholdText(t[k + 1]);
    out.line(heading);
    Day d;
    while (in.next(d)) {
        if (!d.observed()) continue;
        // Listed when some band holds the value, whatever its size; overlapping bands
        // each show it.
        std::string line = d.date;
        bool inSomeBand = false;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            line += ",";
            if (inBand(t, k, d.value)) {
                line += frame::formatPattern(d.value, "#######0.0");
                inSomeBand = true;
            }
        }
        if (inSomeBand) out.line(line);
    }
}

}  // namespace lowthermo
