/*
 * Turns the text of a daily file into checked days and the text of the RANGE box into numbers.
 * Opening a DailyInput consumes both head lines, station first, so that next() always stands at a
 * record. next() tests the date in stages (slash, year, month, calendar), and the message names
 * the first stage that does not fit.
 */
#include "shared/threshold_run.h"

#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"

namespace threshold {

std::string stationText(std::string_view line1) {
    const auto comma = line1.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::string(line1);
    return std::string(line1.substr(0, comma));
}

DailyInput::DailyInput(const std::string& path) : in_(frame::RecordReader::open(path)) {
    station_ = stationText(in_.line());
    in_.line();  // the header line, not used
    // Reports of head lines and zero counts alone would pass for days below every threshold.
    if (in_.atEnd()) frame::noRecordsAfterHead(path);
}

bool DailyInput::next(Day& day) {
    if (in_.atEnd()) return false;
    const auto& f = in_.record(2);
    day.date = std::string(f[0]);
    const auto slash = day.date.find('/');
    if (slash == std::string::npos) in_.fail("the date text \"" + day.date + "\" holds no \"/\"");
    const std::size_t n = day.date.size();
    // The length test comes first because n - 4 would wrap round for a shorter text. "1/5/2003"
    // gives "2003"; "1/5/03" gives "5/03", which the digit test refuses.
    const std::string_view year = n >= 4 ? std::string_view(day.date).substr(n - 4) : std::string_view();
    if (year.size() != 4 || year.find_first_not_of("0123456789") != std::string_view::npos)
        in_.fail("the date text \"" + day.date + "\" does not end in a four-digit year");
    day.year = static_cast<int>(frame::valueOf(year));
    day.month = static_cast<int>(std::nearbyint(frame::valueOf(day.date.substr(0, slash))));
    if (day.month < 1 || day.month > 12)
        in_.fail("the month of the date text \"" + day.date + "\" is not 1 to 12");
    // The month counts the day, so the date must name a calendar day (no 2/30 or 4/31).
    if (!frame::parseDate(day.date))
        in_.fail("the date text \"" + day.date + "\" is not a calendar day written month/day/year");
    if (!frame::parseNumber(f[1], day.value))
        in_.fail("the value \"" + std::string(f[1]) + "\" is not a number");
    return true;
}

// Four characters go whatever they are: "rain.csv" gives "rain", "rain.text" gives "rain.".
std::string stemOf(const std::string& path) {
    const std::string name = frame::fs::fileName(path);
    if (name.size() < 4)
        throw frame::FileFault(path, 0, "the file name is too short to carry an extension");
    return name.substr(0, name.size() - 4);
}

// A field is stored before the test for a further comma, so the result holds at least one number.
// "40,,50" gives 40, 0, 50, and a trailing comma adds a 0 at the end.
std::vector<double> splitThresholds(std::string_view text) {
    std::vector<double> out;
    for (;;) {
        const auto comma = text.find(',');
        out.push_back(frame::valueOf(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

int commaCount(std::string_view text) {
    int n = 0;
    for (char c : text) n += c == ',';
    return n;
}

}  // namespace threshold
