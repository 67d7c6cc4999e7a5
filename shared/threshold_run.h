#pragma once
// The part shared by the two threshold programs (daily maxima and daily minima): the
// reading of a daily input file record by record, the threshold list of the RANGE box and
// the naming of the reports.
#include <string>
#include <string_view>
#include <vector>

#include "frame/text/records.h"
#include "shared/daily_file.h"

namespace threshold {

// One day of the input: the date text as read (blanks around it dropped), its year and
// month, and the value. A value of -99, in any written form, is a day not observed: it
// still belongs to its year, but no report counts or lists it.
struct Day {
    std::string date;
    int year = 0;
    int month = 0;
    double value = 0;
    bool observed() const { return !shared::isMissing(value); }
};

// A single-variable daily file opened for reading: the station text of line 1, line 2
// passed over, then one record of exactly two fields a line. Every fault (missing file,
// record of the wrong field count, date text without "/", month outside 1 to 12, a date
// that names no calendar day, a value that is no number) is a FileFault naming the file
// and line; so is a file without records, naming the file.
class DailyInput {
public:
    explicit DailyInput(const std::string& path);
    const std::string& station() const { return station_; }
    // The next day; false at the end of the input.
    bool next(Day& day);

private:
    frame::RecordReader in_;
    std::string station_;
};

// The days of `in` in file order, year by year: `start()` before the first day, `count(day)`
// for every day, and `close(year)` for the year just ended when a later year begins and once
// more at the end of the input (with year 0 when it holds no day).
template <class Start, class Count, class Close>
void byYear(DailyInput& in, Start start, Count count, Close close) {
    int year = 0;
    Day d;
    while (in.next(d)) {
        if (year == 0) {
            year = d.year;
            start();
        } else if (d.year > year) {
            close(year);
            year = d.year;
        }
        count(d);
    }
    close(year);
}

// Line 1 up to its first comma; the whole line when it holds none or begins with one.
std::string stationText(std::string_view line1);

// The stem of a path: its file name less the last four characters. FileFault naming the
// path when the name is shorter than that.
std::string stemOf(const std::string& path);

// The RANGE text split at its commas, each field's leading number (0 for an empty field
// or one that holds no number).
std::vector<double> splitThresholds(std::string_view text);

int commaCount(std::string_view text);

inline constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

}  // namespace threshold
