#include "SW/stormcount/heavy_rain.h"

#include <array>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "shared/daily_file.h"
#include "shared/single_variable_file.h"

namespace stormcount {

namespace {

constexpr int kClasses = 5;

std::string r(double v, std::string_view pattern, std::size_t w) {
    return frame::rightField(frame::formatPattern(v, pattern), w);
}

std::string yearText(int year) { return std::to_string(year); }

// One record as every pass takes it.
struct Day {
    std::string date;   // the date text, trimmed
    int year = 0;
    int month = 0;
    double mm = 0;
};

// Year from the last four characters of the date text, month from the text before its
// first "/"; the value as a number.
Day dayOf(const shared::SingleVariableReader& in, std::string_view date) {
    Day d;
    d.date = std::string(in.dateText());
    const std::size_t slash = date.find('/');
    if (slash == std::string_view::npos) in.fail("the date " + d.date + " holds no \"/\"");
    // The leading number of each part; a part that is a plain number read in one look.
    const auto leading = [](std::string_view t) {
        double v = 0;
        return frame::parseSimpleNumber(t, v) ? v : frame::valueOf(t);
    };
    d.month = static_cast<int>(leading(date.substr(0, slash)));
    d.year = static_cast<int>(leading(date.size() > 4 ? date.substr(date.size() - 4) : date));
    d.mm = in.value(1);
    return d;
}

Day dayOf(const shared::SingleVariableReader& in) { return dayOf(in, in.dateText()); }

// The year key of a pass: true when the record's year closes the year the key holds.
struct YearKey {
    int year = 0;
    bool changes(int recordYear) {
        if (year == 0) year = recordYear;
        return recordYear != year;
    }
};

}  // namespace

int classOf(double mm) {
    if (mm >= 100) return 5;
    if (mm >= 75) return 4;
    if (mm >= 50) return 3;
    if (mm >= 25) return 2;
    if (mm >= 10) return 1;
    return 0;
}

int seasonOf(int month, int previous) {
    if (month == 1 || month == 2) return 1;
    if (month >= 3 && month <= 5) return 2;
    if (month >= 6 && month <= 9) return 3;
    if (month >= 10 && month <= 12) return 4;
    return previous;
}

std::string_view seasonLabel(int season) {
    static constexpr std::array<std::string_view, 5> labels = {
        "", "Winter           ", "Summer           ", "Southwest monsoon", "Northeast monsoon"};
    return season >= 1 && season <= 4 ? labels[season] : labels[0];
}

std::string stemOf(const std::string& listedPath) {
    const std::string name = frame::fs::fileName(frame::upper(frame::trim(listedPath)));
    if (name.size() < 4)
        throw frame::FileFault(listedPath, 0, "the file name is too short to name a report (fewer than four characters)");
    return name.substr(0, name.size() - 4);
}

std::string consolidatedReport(const std::string& content, const std::string& name, Season& season) {
    shared::SingleVariableReader in(content, name);
    frame::TextOut out;
    out.line("");
    out.line("Consolidated Heavy Rainfall Events");
    out.line("");
    out.line("Station : ," + shared::stationBeforeLaterComma(in.station()));
    out.line("");
    out.line("    ,                 ,10 <25,  ,25 <50,  ,50 <75,, 75 <100,,    >= 100");
    out.line("Year,Season           ,  Days,Sum, Days,Sum, Days,Sum, Days,Sum, Days,Sum");

    // Row s (1-4) holds the year's days and rain of season s, row 0 the year's totals;
    // columns 2k-2 and 2k-1 the days and the sum of class k.
    std::array<std::array<double, 2 * kClasses>, 5> table{};
    auto writeBlock = [&](int year) {
        auto cells = [&](std::array<double, 2 * kClasses>& row) {
            std::string s;
            for (int k = 0; k < kClasses; ++k)
                s += "," + r(row[2 * k], "####0", 5) + "," + r(row[2 * k + 1], "###0.0", 6);
            return s;
        };
        for (int s = 1; s <= 4; ++s) {
            out.line(yearText(year) + "," + std::string(seasonLabel(s)) + cells(table[s]));
            for (int c = 0; c < 2 * kClasses; ++c) table[0][c] += table[s][c];
            table[s].fill(0);
        }
        out.line(yearText(year) + ",Total            " + cells(table[0]));
        table[0].fill(0);
        out.line("");
        out.line("");
    };

    YearKey key;
    while (in.next()) {
        const Day d = dayOf(in);
        if (key.changes(d.year)) {
            writeBlock(key.year);
            key.year = d.year;
        }
        season.number = seasonOf(d.month, season.number);
        if (const int k = classOf(d.mm)) {
            table[season.number][2 * k - 2] += 1;
            table[season.number][2 * k - 1] += d.mm;
        }
    }
    writeBlock(key.year);
    out.line("Winter            : Jan-Feb");
    out.line("Summer            : Mar-May");
    out.line("Southwest monsoon : Jun-Sep");
    out.line("Northeast monsoon : Oct-Dec");
    return out.take();
}

namespace {

// One section of the detailed report: the days of one class with season and year subtotals.
void detailedSection(frame::TextOut& out, const std::string& content, const std::string& name, Season& season,
                     int cls) {
    shared::SingleVariableReader in(content, name);
    out.line("");
    out.line(cls == 4 ? "Detailed Heavy Rainfall Events Rainfall >= 75 And Rainfall < 100"
                      : "Detailed Heavy Rainfall Events Rainfall >= 100");
    out.line("");
    out.line((cls == 4 ? "Station," : "Station ,") + in.station());
    out.line("");
    out.line("Year,Season           ,      Date,Amount,Event");

    YearKey key;
    int running = -1;   // the running season; -1 while none runs
    int seasonDays = 0, yearDays = 0;
    double seasonSum = 0, yearSum = 0;
    auto seasonLine = [&] {
        if (seasonSum > 0)
            out.line(yearText(key.year) + "," + std::string(seasonLabel(running)) + ",          ," +
                     r(seasonSum, "###0.0", 6) + "," + r(seasonDays, "#####", 5));
    };
    auto yearLine = [&] {
        if (yearSum > 0) {
            out.line(yearText(key.year) + ",Annual Total     ,          ," + r(yearSum, "###0.0", 6) + "," +
                     r(yearDays, "#####", 5));
            out.line("");
        }
    };
    while (in.next()) {
        const std::string field = frame::rightField(in.dateText(), 10);
        const Day d = dayOf(in, frame::trim(field));
        if (key.changes(d.year)) {
            seasonLine();
            yearLine();
            key.year = d.year;
            seasonDays = yearDays = 0;
            seasonSum = yearSum = 0;
            running = -1;
        }
        season.number = seasonOf(d.month, season.number);
        if (running < 0) {
            running = season.number;
        } else if (season.number != running) {
            seasonLine();
            seasonDays = 0;
            seasonSum = 0;
            running = season.number;
        }
        if (classOf(d.mm) == cls) {
            out.line(yearText(key.year) + "," + std::string(seasonLabel(season.number)) + "," + field + "," +
                     r(d.mm, "###0.0", 6));
            ++seasonDays;
            ++yearDays;
            seasonSum += d.mm;
            yearSum += d.mm;
        }
    }
    seasonLine();
    yearLine();
}

}  // namespace

std::string detailedReport(const std::string& content, const std::string& name, Season& season) {
    frame::TextOut out;
    detailedSection(out, content, name, season, 4);
    detailedSection(out, content, name, season, 5);
    out.line("");
    out.line(",Winter            :,Jan-Feb");
    out.line(",Summer            :, Mar-May");
    out.line(",Southwest monsoon :,Jun-Sep");
    out.line(",Northeast monsoon :,Oct-Dec");
    return out.take();
}

std::string maximumReport(const std::string& content, const std::string& name, Season& season) {
    shared::SingleVariableReader in(content, name);
    frame::TextOut out;
    out.line("Maximum Heavy Rainfall Events");
    out.line("");
    out.line("Station," + in.station());
    out.line("");
    out.line("Date,Rainfall (mm)");
    constexpr double kStart = -9999;
    double largest = kStart;
    std::string date;
    auto yearLine = [&] { out.line(frame::rightField(date, 10) + "," + r(largest, "####.0", 6)); };
    YearKey key;
    bool any = false;
    while (in.next()) {
        const Day d = dayOf(in);
        any = true;
        if (key.changes(d.year)) {
            yearLine();
            key.year = d.year;
            largest = kStart;
        }
        season.number = seasonOf(d.month, season.number);
        if (d.mm > largest) {
            largest = d.mm;
            date = d.date;
        }
    }
    // A file without records has no wettest day to show.
    if (any) yearLine();
    return out.take();
}

void writeReports(const std::string& input, const std::string& outputFolder, Season& season) {
    const std::string base = outputFolder + stemOf(input);
    const std::vector<std::string> inputs{input};
    frame::fs::writeReport(base + std::string(kConsolidated),
                           consolidatedReport(frame::fs::readText(input), input, season), inputs);
    frame::fs::writeReport(base + std::string(kDetailed), detailedReport(frame::fs::readText(input), input, season),
                           inputs);
    frame::fs::writeReport(base + std::string(kMaximum), maximumReport(frame::fs::readText(input), input, season),
                           inputs);
}

}  // namespace stormcount
