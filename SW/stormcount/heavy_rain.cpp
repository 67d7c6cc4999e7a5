#include "SW/stormcount/heavy_rain.h"

#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "shared/daily_file.h"
#include "shared/single_variable_file.h"

namespace stormcount {

namespace {

// Must match the highest number classOf returns, because the consolidated table has two columns
// for each class.
constexpr int kClasses = 5;

// Formats first, then right-aligns to w characters: 35.4 with "###0.0" and 6 gives "  35.4".
std::string r(double v, std::string_view pattern, std::size_t w) {
    return frame::rightField(frame::formatPattern(v, pattern), w);
}

std::string yearText(int year) { return std::to_string(year); }

// One record as every pass takes it.
struct Day {
    std::string_view date;   // the date text, trimmed: a view of the reader's text
    long line = 0;
    int year = 0;
    int month = 0;
    double mm = 0;
    bool observed = true;   // false for the marker -99 in any written form
};

// The date text as month/day/four-digit year naming a calendar day, else a fault naming
// the line; the value as a number.
Day dayOf(const shared::SingleVariableReader& in) {
    Day d;
    d.date = in.dateText();
    d.line = in.lineNumber();
    const auto date = frame::parseDate(d.date);
    if (!date)
        in.fail("the date \"" + std::string(d.date) + "\" is not a calendar date written month/day/four-digit year");
    d.month = date->month;
    d.year = date->year;
    d.mm = in.value(1);
    d.observed = !shared::isMissing(d.mm);
    return d;
}

// The records of one file, read once and held for every pass. A record that cannot be
// read ends the held days; each pass raises its fault when it comes to that record, after
// the days before it, just as a pass reading the file record by record would. Not copied
// or moved: the days' date texts are views of the reader's text.
class Records {
public:
    Records(std::string content, const std::string& name) : Records(content.size(), std::move(content), name) {}
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    const std::string& station() const { return in_.station(); }
    const std::vector<Day>& days() const { return days_; }
    // Called by a pass when it has taken every held day: the fault of the record that
    // ended them, if one did.
    void reachEnd() const {
        if (fault_) std::rethrow_exception(fault_);
    }
    // Called by a pass before it starts: a file without records (its first record read
    // or not) would give reports of head lines alone.
    void requireDays() const {
        if (!days_.empty()) return;
        reachEnd();
        frame::noRecordsAfterHead(in_.name());
    }
    [[noreturn]] void fail(const Day& d, const std::string& what) const {
        throw frame::FileFault(in_.name(), d.line, what);
    }

private:
    // A record takes at least twelve characters ("1/1/2000,0" and its line end).
    Records(std::size_t bytes, std::string&& content, const std::string& name) : in_(std::move(content), name) {
        days_.reserve(bytes / 12);
        try {
            while (in_.next()) days_.push_back(dayOf(in_));
        } catch (const frame::FileFault&) {
            fault_ = std::current_exception();
        }
    }

    shared::SingleVariableReader in_;
    std::vector<Day> days_;
    std::exception_ptr fault_;
};

// Adds a day's rain to a year's sum; a sum beyond double precision stops the run rather
// than printing as a figure that is not there.
void addRain(double& sum, const Day& d, const Records& records) {
    sum += d.mm;
    if (!std::isfinite(sum)) records.fail(d, "the year's heavy rainfall is too large to be summed");
}

// The year key of a pass: true when the record's year closes the year the key holds.
struct YearKey {
    // Zero means that no record has been seen yet.
    int year = 0;
    // The first record sets the key and reports no change. On a change the key still holds the old
    // year, so the caller can label the closing block, and must then store the new year itself.
    // Only neighbouring records are compared: 1999, 2000, 1999 would make three groups.
    bool changes(int recordYear) {
        if (year == 0) year = recordYear;
        return recordYear != year;
    }
};

}  // namespace

// The bounds are tested from the top, so the first one reached decides: 75 fails the first test
// and returns 4.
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
    // The four names are padded to 17 characters so that the report columns line up. The views
    // refer to string literals and stay valid after the return.
    static constexpr std::array<std::string_view, 5> labels = {
        "", "Winter           ", "Summer           ", "Southwest monsoon", "Northeast monsoon"};
    return season >= 1 && season <= 4 ? labels[season] : labels[0];
}

std::string stemOf(const std::string& listedPath) {
    const std::string name = frame::fs::fileName(frame::upper(frame::trim(listedPath)));
    // Without this check the unsigned size() - 4 below would wrap for a shorter name.
    if (name.size() < 4)
        throw frame::FileFault(listedPath, 0, "the file name is too short to name a report (fewer than four characters)");
    // Cuts four characters whatever they are: "RAIN.TXT" gives "RAIN", but "A.JPEG" gives "A.".
    return name.substr(0, name.size() - 4);
}

namespace {

std::string consolidatedOf(const Records& records, Season& season) {
    records.requireDays();
    frame::TextOut out;
    out.line("");
    out.line("Consolidated Heavy Rainfall Events");
    out.line("");
    out.line("Station : ," + shared::stationBeforeLaterComma(records.station()));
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
    double yearRain = 0;   // the year's rain of all classes
    for (const Day& d : records.days()) {
        if (key.changes(d.year)) {
            writeBlock(key.year);
            key.year = d.year;
            yearRain = 0;
        }
        season.number = seasonOf(d.month, season.number);
        if (const int k = d.observed ? classOf(d.mm) : 0) {
            addRain(yearRain, d, records);   // bounds every cell of the year, row 0 included
            table[season.number][2 * k - 2] += 1;
            table[season.number][2 * k - 1] += d.mm;
        }
    }
    records.reachEnd();
    writeBlock(key.year);
    out.line("Winter            : Jan-Feb");
    out.line("Summer            : Mar-May");
    out.line("Southwest monsoon : Jun-Sep");
    out.line("Northeast monsoon : Oct-Dec");
    return out.take();
}

// One section of the detailed report: the days of one class with season and year subtotals.
void detailedSection(frame::TextOut& out, const Records& records, Season& season, int cls) {
    out.line("");
    out.line(cls == 4 ? "Detailed Heavy Rainfall Events Rainfall >= 75 And Rainfall < 100"
                      : "Detailed Heavy Rainfall Events Rainfall >= 100");
    out.line("");
    out.line((cls == 4 ? "Station," : "Station ,") + records.station());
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
    for (const Day& d : records.days()) {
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
        if (d.observed && classOf(d.mm) == cls) {
            out.line(yearText(key.year) + "," + std::string(seasonLabel(season.number)) + "," +
                     frame::rightField(d.date, 10) + "," + r(d.mm, "###0.0", 6));
            ++seasonDays;
            ++yearDays;
            addRain(yearSum, d, records);   // bounds the season's sum too
            seasonSum += d.mm;
        }
    }
    records.reachEnd();
    seasonLine();
    yearLine();
}

std::string detailedOf(const Records& records, Season& season) {
    records.requireDays();
    frame::TextOut out;
    detailedSection(out, records, season, 4);
    detailedSection(out, records, season, 5);
    out.line("");
    out.line(",Winter            :,Jan-Feb");
    out.line(",Summer            :, Mar-May");
    out.line(",Southwest monsoon :,Jun-Sep");
    out.line(",Northeast monsoon :,Oct-Dec");
    return out.take();
}

std::string maximumOf(const Records& records, Season& season) {
    records.requireDays();
    frame::TextOut out;
    out.line("Maximum Heavy Rainfall Events");
    out.line("");
    out.line("Station," + records.station());
    out.line("");
    out.line("Date,Rainfall (mm)");
    constexpr double kStart = -9999;
    double largest = kStart;
    std::string_view date;
    bool observed = false;   // the year holds a day that is not the marker
    // A year without an observed day has no wettest day.
    auto yearLine = [&] {
        if (observed) out.line(frame::rightField(date, 10) + "," + r(largest, "####.0", 6));
        observed = false;
    };
    YearKey key;
    for (const Day& d : records.days()) {
        if (key.changes(d.year)) {
            yearLine();
            key.year = d.year;
            largest = kStart;
        }
        season.number = seasonOf(d.month, season.number);
        if (d.observed && d.mm > largest) {
            largest = d.mm;
            date = d.date;
        }
        observed = observed || d.observed;
    }
    records.reachEnd();
    yearLine();
    return out.take();
}

}  // namespace

std::string consolidatedReport(const std::string& content, const std::string& name, Season& season) {
    const Records records(content, name);
    return consolidatedOf(records, season);
}

std::string detailedReport(const std::string& content, const std::string& name, Season& season) {
    const Records records(content, name);
    return detailedOf(records, season);
}

std::string maximumReport(const std::string& content, const std::string& name, Season& season) {
    const Records records(content, name);
    return maximumOf(records, season);
}

Reports heavyRainReports(std::string content, const std::string& name, Season& season) {
    const Records records(std::move(content), name);
    Reports reports;
    reports.consolidated = consolidatedOf(records, season);
    reports.detailed = detailedOf(records, season);
    reports.maximum = maximumOf(records, season);
    return reports;
}

void writeReports(const std::string& input, const std::string& outputFolder, Season& season) {
    const std::string base = outputFolder + stemOf(input);
    const std::vector<std::string> inputs{input};
    // Every report is made before any is written, and the three are written all or none.
    const Reports reports = heavyRainReports(frame::fs::readText(input), input, season);
    frame::fs::writeReports({{base + std::string(kConsolidated), reports.consolidated},
                             {base + std::string(kDetailed), reports.detailed},
                             {base + std::string(kMaximum), reports.maximum}},
                            inputs);
}

}  // namespace stormcount
