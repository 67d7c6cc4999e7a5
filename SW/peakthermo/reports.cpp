#include "SW/peakthermo/reports.h"

#include <array>
#include <string>

#include "frame/text/number_text.h"
#include "frame/text/text_util.h"

namespace peakthermo {

namespace {

using frame::TextOut;
using threshold::Day;
using threshold::DailyInput;

// Row 0 the current year's totals, rows 1 to 12 its months, row 13 the file's grand totals;
// column k belongs to threshold or band k.
using Table = std::array<std::array<float, 31>, 14>;

std::string thresholdText(double t) { return frame::trim(frame::numberText(t)); }
std::string yearField(int year) { return frame::rightField(frame::formatPattern(double(year), "####"), 4); }
std::string countField(float count) { return frame::rightField(frame::formatPattern(count, "####0"), 5); }

std::string monthField(int m) {
    std::string name = threshold::kMonthNames[m - 1];
    name.resize(12, ' ');
    return name;
}

void tableHead(TextOut& out, const std::string& station, const std::string& title) {
    out.line("").line(title).line("").line(station);
}

// Month lines and Total line of the current year; month cells move into the year and
// grand totals as they are written.
void yearSection(TextOut& out, Table& tab, int year, int c) {
    for (int m = 1; m <= 12; ++m) {
        std::string line = yearField(year) + "," + monthField(m);
        for (int k = 1; k <= c; ++k) {
            line += "," + countField(tab[m][k]);
            tab[0][k] += tab[m][k];
            tab[13][k] += tab[m][k];
            tab[m][k] = 0;
        }
        out.line(line);
    }
    std::string total = yearField(year) + ",Total       ";
    for (int k = 1; k <= c; ++k) {
        total += "," + countField(tab[0][k]);
        tab[0][k] = 0;
    }
    out.line(total).line("");
}

// The two count tables: `band` false counts days at or above each threshold, true days
// in each band.
void countTable(DailyInput& in, TextOut& out, const std::vector<double>& t, bool band) {
    const int n = static_cast<int>(t.size());
    const int c = band ? n - 1 : n;
    tableHead(out, in.station(), "Frequency");
    out.line("");
    std::string heading = "Year,Month       ";
    for (int k = 1; k <= c; ++k) {
        heading += ",>=" + thresholdText(t[k - 1]);
        if (band) heading += " and <" + thresholdText(t[k]);
    }
    out.line(heading);

    Table tab{};
    threshold::byYear(
        in, [&] { for (int r = 1; r <= 13; ++r) tab[r].fill(0); },
        [&](const Day& d) {
            if (!d.observed()) return;
            for (int k = 1; k <= c; ++k) {
                const bool hit = band ? t[k - 1] <= d.value && d.value < t[k] : d.value >= t[k - 1];
                if (hit) tab[d.month][k] += 1;
            }
        },
        [&](int year) { yearSection(out, tab, year, c); });
    std::string grand = ",Grand Total       ";
    for (int k = 1; k <= c; ++k) {
        grand += "," + countField(tab[13][k]);
        tab[13][k] = 0;
    }
    out.line(grand).line("");
}

}  // namespace

void writeFrequency(DailyInput& in, TextOut& out, const std::vector<double>& t) { countTable(in, out, t, false); }

void writeFrequencyRange(DailyInput& in, TextOut& out, const std::vector<double>& t) {
    countTable(in, out, t, true);
}

void writeOccurrance(DailyInput& in, TextOut& out, const std::vector<double>& t) {
    const std::size_t n = t.size();
    tableHead(out, in.station(), "Occurrance");
    std::string heading = "      Date";
    for (std::size_t k = 0; k + 1 < n; ++k)
        heading += ",>=" + thresholdText(t[k]) + " and <" + thresholdText(t[k + 1]);
    out.line(heading);
    Day d;
    while (in.next(d)) {
        if (!d.observed() || !(d.value >= t[0])) continue;
        // Listed when some band holds the value, whatever its size.
        std::string line = frame::trim(d.date);
        bool inSomeBand = false;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            line += ",";
            if (t[k] <= d.value && d.value < t[k + 1]) {
                line += frame::formatPattern(d.value, "#####0.0");
                inSomeBand = true;
            }
        }
        if (inSomeBand) out.line(line);
    }
    out.line("");
}

}  // namespace peakthermo
