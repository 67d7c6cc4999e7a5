/*
 * Turns a list of days after sowing into stage lengths and sums degree days over a daily file,
 * stage by stage. degreeDays runs degreeDayReport, which takes records one at a time from nextDay
 * and adds lines to a string owned by the caller. When a fault is thrown, that string still holds
 * the lines finished so far, and degreeDays writes them before passing the fault on.
 */
#include "SW/heatsum/degree_days.h"

#include <algorithm>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/records.h"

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
    double sum = 0;   // maximum + minimum
};

// The next record of the file; reading past its end is a fault.
Day nextDay(frame::RecordReader& in) {
    if (in.atEnd())
        throw frame::FileFault(in.name(), in.lineNumber() + 1, "reading past the end of the file");
    const auto& f = in.record(3);
    Day d;
    const auto date = frame::parseDate(f[0]);
    if (!date) in.fail("date \"" + std::string(f[0]) + "\" is not a month/day/year date");
    d.date = *date;
    double tmax = 0, tmin = 0;
    if (!frame::parseNumber(f[1], tmax)) in.fail("temperature \"" + std::string(f[1]) + "\" is not a number");
    if (!frame::parseNumber(f[2], tmin)) in.fail("temperature \"" + std::string(f[2]) + "\" is not a number");
    d.sum = tmax + tmin;
    return d;
}

}  // namespace

std::string degreeDayReport(const Run& run, std::string& out) {
    // A string reused from an earlier run must not carry its lines into this one.
    out.clear();
    frame::RecordReader in = frame::RecordReader::open(run.input);
    // An empty file gives an empty station here; the fault comes later, from nextDay.
    const std::string station = in.atEnd() ? std::string() : in.line();
    if (!in.atEnd()) in.line();

    // The first record of the start day, whatever its year; a missing one shows only
    // after the head is written, as the next reading.
    bool found = false;
    // Records before the start day are parsed in full too, so a bad one among them is a fault
    // before the head exists.
    Day current;
    while (!found && !in.atEnd()) {
        current = nextDay(in);
        // run.day is a double and is compared as such, so 5.5 or 1e300 matches no record. Neither
        // does 30 February, as no valid date equals it.
        found = current.date.month == run.month && current.date.day == run.day;
    }

    out += station + "\r\n";
    out += "Starting Day : " + frame::trim(run.dayText) + " " + frame::trim(run.monthText) + "\r\n";
    out += "Base Temp.   : " + frame::digits(run.base) + "\r\n";
    out += "\r\n";
    out += "Stage,Days,GDD,GDD\r\n";
    out += "  ,    ,Stage wise,Cumulative\r\n";
    if (!found) current = nextDay(in);   // past the end

    double cum = 0;
    for (std::size_t i = 0; i < run.lengths.size(); ++i) {
        const int len = run.lengths[i];
        double st = 0;
        // A length of 0 or less reads nothing and adds nothing, but its stage line is still
        // written.
        for (int k = 0; k < len; ++k) {
            // For 30 and 18 with base 10: 48 / 2 - 10 = 14. The result may be negative and is
            // added as it is.
            const double g = current.sum / 2 - run.base;
            st += g;
            cum += g;
            // Reads one record ahead, so a stage's line is made only if a record follows its last
            // day. Days are counted by records; the dates are not compared here.
            current = nextDay(in);
        }
        out += frame::numberText(static_cast<double>(i + 1)) + " ," + frame::numberText(static_cast<double>(len)) +
               " ," + frame::formatPattern(st, "###0.0") + "," + frame::formatPattern(cum, "###0.0") + "\r\n";
    }
    return out;
}

void degreeDays(const Run& run, const std::string& outputFolder) {
    const std::string path = reportPath(outputFolder, run.input);
    const std::vector<std::string> inputs{run.input};
    std::string written;
    try {
        degreeDayReport(run, written);
    } catch (const frame::FileFault&) {
        // Empty text means the fault came before the head, and then no report is written.
        if (!written.empty()) frame::fs::writeReport(path, written, inputs);
        throw;
    }
    frame::fs::writeReport(path, written, inputs);
}

}  // namespace heatsum
