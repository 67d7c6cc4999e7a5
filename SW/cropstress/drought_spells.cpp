/*
 * Turns a weekly series file and a list of week windows into a text report of drought spells.
 * writeDroughtReport reads both files, readDroughtWindows parses the windows, and droughtReport
 * first loads all years, because the weekly means need them, then writes one block per window. Bad
 * input is raised as frame::FileFault naming the file, before anything is written.
 */
#include "SW/cropstress/drought_spells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"
#include "shared/weekly_series.h"

namespace cropstress {

namespace {

constexpr int kWeeks = 52;

// One year of the series, with a week w stored at index w - 1 in both arrays.
struct Year {
    double year;                          // first field of the 52nd record
    std::array<double, kWeeks> values;    // standard weeks 1..52 at 0..51
    std::array<bool, kWeeks> observed;    // false for -99 (not observed) in any written form
};

// A week number of a spell line: a blank in front, cut to its last two characters.
std::string weekText(int week) {
    const std::string s = " " + std::to_string(week);
    return s.substr(s.size() - 2);
}

}  // namespace

std::vector<DroughtWindow> readDroughtWindows(const std::string& content, const std::string& name) {
    frame::FieldReader in(content, name);
    for (int i = 0; i < 3; ++i) in.line();
    std::vector<DroughtWindow> windows;
    std::vector<std::string> fields;
    // At ten windows the loop ends without reading on, so a full list needs no dash line and later
    // lines are ignored.
    while (static_cast<int>(windows.size()) < kMaxWindows) {
        if (in.atEnd())
            throw frame::FileFault(name, in.lineNumber(),
                                   "the window list of fewer than ten windows ends without its \"-----\" line");
        const long lineNo = in.lineNumber();
        const std::string text = in.line();
        frame::splitFieldsQuoted(text, fields);
        // Tested before the field count, since a dash line has one field and would be refused as a
        // short record. Blanks in front are allowed.
        if (frame::trim(fields.front()).starts_with("-----")) break;
        // One window a line: a record of another length would shift every later window.
        if (fields.size() != 4)
            throw frame::FileFault(name, lineNo,
                                   "a window record needs 4 fields (start week, end week, label, spell length); this line holds " +
                                       std::to_string(fields.size()));
        // The line is read on its own: a fault in it is named with its line in the file.
        frame::FieldReader record(text, name);
        DroughtWindow w;
        try {
            const std::string start = record.field();
            if (frame::holdsControlByte(start))
                throw frame::FileFault(name, lineNo, "the value \"" + start + "\" is not a number");
            // Takes the leading number, so "23 wk" gives 23.
            w.startWeek = frame::valueOf(start);
            w.endWeek = record.number();
            w.label = record.untyped();
            w.spellLength = record.number();
        } catch (const frame::FileFault& f) {
            // The record's reader knows only this one line, so its own line number would mislead;
            // the problem text is kept and the file's line put in.
            throw frame::FileFault(name, lineNo, f.problem());
        }
        windows.push_back(w);
    }
    if (windows.empty()) throw frame::FileFault(name, 0, "no drought window is listed");
    return windows;
}

std::string stationText(const std::string& line1) {
    const std::size_t comma = line1.find(',');
    // A comma in first place would leave an empty station, so such a line is kept whole and only
    // loses its commas: ",Station, A" becomes "Station A".
    if (comma != std::string::npos && comma != 0) return line1.substr(0, comma);
    std::string s = line1;
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}

std::string droughtReport(const std::vector<DroughtWindow>& windows, const std::string& series,
                          const std::string& name) {
    shared::WeeklySeriesReader reader(series, name);
    std::vector<Year> years;
    while (reader.nextYear()) {
        // Tested after a further year was found, so exactly 200 years pass and the 201st stops the
        // run.
        if (static_cast<int>(years.size()) == kMaxYears)
            throw frame::FileFault(name, reader.lineNumber(), "more than 200 years; at most 200 are read");
        Year y{frame::valueOf(reader.yearText(kWeeks)), {}, {}};
        for (int w = 1; w <= kWeeks; ++w) {
            y.values[w - 1] = reader.value(w);
            y.observed[w - 1] = !shared::isMissing(y.values[w - 1]);
        }
        years.push_back(y);
    }
    const std::size_t n = years.size();
    if (n == 0) throw frame::FileFault(name, reader.lineNumber(), "holds no weekly records");

    frame::TextOut out;
    int spellLines = 0;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const DroughtWindow& win = windows[k];
        if (k == 0) out.line("").line("     cropstress").line("").line(stationText(reader.station()));

        // The window's standard weeks in order, within 1..52.
        std::vector<int> weeks;
        // Weeks outside the year drop out: a window 50 to 60 gives 50, 51, 52. One whose start
        // lies after its end gives no weeks, and its block holds only headings.
        for (int i = 1; i <= kWeeks; ++i)
            if (win.startWeek <= i && i <= win.endWeek) weeks.push_back(i);
        // The mean of each week over the years that observed it; 0 when none did.
        std::vector<double> mean(weeks.size(), 0.0);
        for (std::size_t r = 0; r < weeks.size(); ++r) {
            double sum = 0;
            int count = 0;
            for (const Year& y : years)
                if (y.observed[weeks[r] - 1]) {
                    sum += y.values[weeks[r] - 1];
                    ++count;
                }
            // A mean of 0 also keeps the week from being a drought week, as it is below 5.
            mean[r] = count == 0 ? 0 : sum / count;
            // Two values of 1e308 add up to infinity, and every finite value would then lie below
            // half the mean.
            if (!std::isfinite(mean[r]))
                throw frame::FileFault(name, 0, "the values of week " + std::to_string(weeks[r]) +
                                                    " sum beyond the range of numbers");
        }

        out.line("");
        out.text("       ").untyped(win.label).endLine();
        out.line("        Year  ,Drought");
        out.line("              ,Week");
        // Reset for each window, so the "No Drought" line after the loop depends on the last
        // window alone.
        spellLines = 0;
        // Empty at the start of each window, so the first spell there shows its year again.
        std::optional<double> lastYear;

        for (const Year& y : years) {
            // A week not observed is no drought week, so it ends a run as a wet week does.
            auto drought = [&](std::size_t r) {
                const int i = weeks[r] - 1;
                // The half is a strict bound and the 5 is not: with a mean of 20, 9.5 is a drought
                // week and 10 is not.
                return y.observed[i] && mean[r] >= 5 && y.values[i] < mean[r] / 2;
            };
            double run = 0;
            std::size_t first = 0;
            for (std::size_t r = 0; r < weeks.size(); ++r) {
                if (!drought(r)) {
                    run = 0;
                    continue;
                }
                if (run == 0) first = r;
                run += 1;
                // The spell is written once, when the run reaches the length. For weeks 25-29 in a
                // window 23-30 with length 3 that happens at week 27; the inner loop then moves r
                // on to 29 and the line reads 25 - 29. A length such as 2.5 is never met, as run
                // counts in whole steps.
                if (run != win.spellLength) continue;
                while (r + 1 < weeks.size() && drought(r + 1)) ++r;
                out.text("       ");
                // A later spell of the same year gets blanks in place of the year.
                if (!lastYear || *lastYear != y.year) {
                    out.num(y.year).text(" ");
                    lastYear = y.year;
                } else {
                    out.text("       ");
                }
                out.text(",").text(weekText(weeks[first])).text(" - ").text(weekText(weeks[r])).endLine();
                ++spellLines;
                run = 0;
            }
        }
    }
    if (spellLines == 0) out.line("     No Drought ");
    out.line("");
    out.line("No of years : " + frame::rightField(std::to_string(n), 4));
    return out.take();
}

// The folder and name are joined as they are, so the folder must end with its separator.
std::string reportPathOf(const std::string& outputFolder, const std::string& input) {
    return outputFolder + frame::fs::fileName(input);
}

void writeDroughtReport(const std::string& input, const std::string& windowFile,
                        const std::string& outputFolder) {
    const auto windows = readDroughtWindows(frame::fs::readText(windowFile), windowFile);
    // The report is complete before the write, so a fault in either file leaves an earlier report
    // as it was.
    const std::string report = droughtReport(windows, frame::fs::readText(input), input);
    // For an input in the output folder the report path is the input's own; the list passed last
    // names the file that must not be replaced.
    frame::fs::writeReport(reportPathOf(outputFolder, input), report, {input});
}

}  // namespace cropstress
