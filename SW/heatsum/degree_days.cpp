#include "SW/heatsum/degree_days.h"

#include <algorithm>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"

namespace heatsum {

// Trimming comes first so that a comma followed by blanks is still the last character. Without its
// removal "30,60,90," would end in an empty entry, which counts as 0 and would add a stage of -90
// days.
std::string stageText(std::string_view daysAfterSowing) {
    std::string t = frame::trim(daysAfterSowing);
    if (!t.empty() && t.back() == ',') t.pop_back();
    return t;
}

// Text with n commas gives n + 1 lengths. Entries that go down are kept as negative lengths:
// "60,30" gives 60 and -30.
std::vector<int> stageLengths(std::string_view text) {
    std::vector<int> lengths;
    double previous = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const double d = frame::valueOf(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        // Held to a range a day count can take, so that the conversion stays defined.
        const double len = std::clamp(std::nearbyint(d - previous), -1e9, 1e9);
        lengths.push_back(static_cast<int>(len));
        // Keeps the unrounded entry, so each length is rounded from the true difference: "30.5,61"
        // gives 30.5 twice and thus 30 and 30.
        previous = d;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return lengths;
}

std::string reportPath(const std::string& outputFolder, const std::string& input) {
    return outputFolder + frame::fs::fileName(input);
}

namespace {

struct Day {
    frame::Date date;
    double tmax = 0, tmin = 0;
    long line = 0;
};

// The next record of the file; reading past its end is a fault, named with `why`.
Day nextDay(frame::RecordReader& in, const char* why) {
    if (in.atEnd())
        throw frame::FileFault(in.name(), in.lineNumber() + 1, std::string("reading past the end of the file: ") + why);
    const auto& f = in.record(3);
    Day d;
    const auto date = frame::parseDate(f[0]);
    if (!date) in.fail("date \"" + std::string(f[0]) + "\" is not a month/day/year date");
    d.date = *date;
    if (!frame::parseNumber(f[1], d.tmax)) in.fail("temperature \"" + std::string(f[1]) + "\" is not a number");
    if (!frame::parseNumber(f[2], d.tmin)) in.fail("temperature \"" + std::string(f[2]) + "\" is not a number");
    d.line = in.lineNumber();
    return d;
}

// The degree days of a day that a stage covers. A day not observed (-99 in either value)
// or a sum beyond the range of numbers stops the run: no sum can run through it.
double degreeDaysOf(const Day& d, double base, const std::string& file) {
    if (shared::isMissing(d.tmax) || shared::isMissing(d.tmin))
        throw frame::FileFault(file, d.line,
                               "the day " + frame::dateText(d.date) +
                                   " holds -99 (not observed); degree days cannot be summed through it");
    const double g = (d.tmax + d.tmin) / 2 - base;
    if (!std::isfinite(g))
        throw frame::FileFault(file, d.line, "the temperatures of " + frame::dateText(d.date) +
                                                 " are beyond the range of numbers");
    return g;
}

}  // namespace

std::string degreeDayReport(const Run& run) {
    frame::RecordReader in = frame::RecordReader::open(run.input);
    if (in.atEnd()) in.fail("the file is empty: it holds no station line");
    const std::string station = in.line();
    if (in.atEnd()) in.fail("the header line is missing");
    in.line();

    // The first record of the start day, whatever its year.
    Day current;
    bool found = false;
    while (!found) {
        current = nextDay(in, "no record holds the start day");
        found = current.date.month == run.month && current.date.day == run.day;
    }

    std::string out;
    out += station + "\r\n";
    out += "Starting Day : " + frame::trim(run.dayText) + " " + frame::trim(run.monthText) + "\r\n";
    out += "Base Temp.   : " + frame::digits(run.base) + "\r\n";
    out += "\r\n";
    out += "Stage,Days,GDD,GDD\r\n";
    out += "  ,    ,Stage wise,Cumulative\r\n";

    // Stages follow one another on consecutive records. The next record is read only when
    // another day is to be added, so a file may end on the last day the stages cover.
    double cum = 0;
    bool added = false;   // whether `current` has entered the sums
    for (std::size_t i = 0; i < run.lengths.size(); ++i) {
        const int len = run.lengths[i];
        double st = 0;
        for (int k = 0; k < len; ++k) {
            if (added) current = nextDay(in, "the stages need more days than the file holds");
            const double g = degreeDaysOf(current, run.base, in.name());
            st += g;
            cum += g;
            added = true;
        }
        if (!std::isfinite(st) || !std::isfinite(cum))
            throw frame::FileFault(in.name(), current.line, "the degree-day sum is beyond the range of numbers");
        out += frame::numberText(static_cast<double>(i + 1)) + " ," + frame::numberText(static_cast<double>(len)) +
               " ," + frame::formatPattern(st, "###0.0") + "," + frame::formatPattern(cum, "###0.0") + "\r\n";
    }
    return out;
}

void degreeDays(const Run& run, const std::string& outputFolder) {
    const std::string report = degreeDayReport(run);
    frame::fs::writeReport(reportPath(outputFolder, run.input), report, {run.input});
}

}  // namespace heatsum
