/*
 * Finds the runs of weeks whose rainfall reaches half the PET and lays them out as a text report.
 * writeReport() has reportText() build the whole text and only then writes it. reportText() reads
 * both files a year at a time, passes each year to periodsOf() and collects the rows, totals and
 * summary. The type code decides how many rainfall years are used, whether the PET advances with
 * them, and which columns and summary appear.
 */
#include "SW/seasonspan/growing_periods.h"

#include <algorithm>
#include <optional>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "shared/observed_value.h"
#include "shared/weekly_series.h"

namespace seasonspan {

namespace {

int typePart(std::string_view text) {
    const std::string u = frame::upper(text);
    return u == "NORMAL" ? 1 : u == "ACTUAL" ? 2 : 0;
}

// Right-aligned in w characters: 5 with "####0" and width 6 gives five blanks and the digit.
std::string field(double v, std::string_view pattern, std::size_t w) {
    return frame::rightField(frame::formatPattern(v, pattern), w);
}

// Report lines end in CR LF on every platform.
void line(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

// The first field of line 2 without any blank, upper-cased.
std::string labelOf(const shared::WeeklySeriesReader& file) {
    // " pet normal " comes out as "PETNORMAL".
    std::string label = file.typeLabel();
    std::erase(label, ' ');
    return frame::upper(label);
}

// The parentheses matter: braces would make a string of two characters, 5 and a blank.
const std::string kIndent(5, ' ');

}  // namespace

// 3 stands for one normal and one actual file in either order; reportText() then takes the
// rainfall year by year against the first PET year.
int typeCode(std::string_view petType, std::string_view pptType) {
    return typePart(petType) + typePart(pptType);
}

std::vector<Period> periodsOf(const Weeks& rain, const Weeks& halfPet) {
    std::vector<Period> out;
    // The week in which the current period opened; 0 means none, which is free because weeks count
    // from 1.
    int open = 0;
    for (int i = 1; i <= kWeeks; ++i) {
        const double p = rain[static_cast<std::size_t>(i - 1)];
        const double h = halfPet[static_cast<std::size_t>(i - 1)];
        // Opening is tested before closing, so a week that closes a period cannot open the next
        // one. With half the PET at 4, rain of 9 in week 3 and 4 in week 4 gives {3, 3, 1}, and
        // week 4 opens nothing.
        if (p >= h && open == 0) open = i;
        // A period opened in this very week (rain exactly half the PET) stays open.
        if (p <= h && open != 0 && i - open > 0) {
            // The closing week is not part of the period: opened in 10 and closed in 15 gives {10,
            // 14, 5}.
            out.push_back({open, i - 1, i - open});
            open = 0;
        }
    }
    return out;
}

std::string reportPath(const std::string& outputFolder, const std::string& rainPath) {
    // Either kind of slash ends the folder part. The name is appended directly, so outputFolder
    // must end in a separator.
    const auto cut = rainPath.find_last_of("/\\");
    return outputFolder + (cut == std::string::npos ? rainPath : rainPath.substr(cut + 1));
}

std::string reportText(const std::string& rainPath, const std::string& petPath, int code,
                       const Opened& opened) {
    // The rainfall file is opened first, so when both files have a faulty head it is the one
    // reported.
    shared::WeeklySeriesReader rain(rainPath);
    std::string station = rain.station();
    std::erase(station, ',');
    const std::string pptLabel = labelOf(rain);
    shared::WeeklySeriesReader pet(petPath);
    const std::string petLabel = labelOf(pet);
    // Runs before any weekly record is read, so a later fault in the records comes after the
    // caller was told. The default, empty function is skipped.
    if (opened) opened();

    const bool single = code == 2;               // both files of one year
    // Codes 0 and 1 set neither flag: the head names the year and the summary follows, but the
    // rows carry no year.
    const bool yearColumn = code > 2;
    // Five characters wider with a year: four digits and a blank.
    const std::string rule = kIndent + std::string(single ? 24 : 29, '=');
    std::string out;
    line(out, "");
    line(out, "");
    line(out, kIndent + "seasonspan method");
    line(out, "");
    line(out, kIndent + "Station : " + station);
    line(out, rule);
    if (single) {
        line(out, kIndent + "Starting Ending Duration");
        line(out, kIndent + "    Week   Week  (Weeks)");
    } else {
        line(out, kIndent + "Year Starting Ending Duration");
        line(out, kIndent + "         Week   Week  (Weeks)");
    }
    line(out, rule);

    std::vector<std::string> summary;   // one line a year: year and total
    // Kept outside the loop so that the first PET year remains in place for later passes.
    Weeks halfPet{};
    for (int pass = 1;; ++pass) {
        if (!rain.nextYear()) {
            // Running out of years is the normal end, except on the first pass, where the file has
            // no records at all.
            if (pass == 1) throw frame::FileFault(rainPath, rain.lineNumber(), "holds no weekly records");
            break;
        }
        // Tested after a year was read, so exactly kMaxYears years pass and one more is a fault.
        if (pass > kMaxYears)
            throw frame::FileFault(rainPath, rain.lineNumber(),
                                   "holds more than " + std::to_string(kMaxYears) + " years");
        // A period runs on from week to week: a week not observed stops the run.
        shared::requireObserved(rain, 1, kWeeks, "rainfall");
        if (pass == 1 || code == 4) {
            // Year-by-year PET runs in step with the rainfall; otherwise its first year
            // serves every year.
            if (!pet.nextYear())
                throw frame::FileFault(petPath, pet.lineNumber(),
                                       "runs out of weekly records before the rainfall file");
            // Only PET years that are used are checked: with code 3, a -99 in the second PET year
            // does not stop the run.
            shared::requireObserved(pet, 1, kWeeks, "PET");
            for (int k = 0; k < kWeeks; ++k) halfPet[static_cast<std::size_t>(k)] = pet.values()[static_cast<std::size_t>(k)] / 2;
        }
        Weeks p;
        std::copy(rain.values().begin(), rain.values().end(), p.begin());
        const double year = frame::valueOf(rain.yearText(kWeeks));
        int total = 0;
        for (const Period& period : periodsOf(p, halfPet)) {
            std::string row = kIndent;
            if (yearColumn) row += field(year, "###0", 4) + " ";
            row += field(period.first, "####0", 7) + field(period.last, "####0", 6) +
                   field(period.duration, "####0", 6);
            line(out, row);
            total += period.duration;
        }
        line(out, kIndent + std::string(single ? 24 : 29, '-'));
        // Puts the total under the durations: 5 + 8 + 6 equals the row's 7 + 6 + 6, and 13 blanks
        // allow for the year column.
        line(out, kIndent + "Total" + std::string(single ? 8 : 13, ' ') + field(total, "####0", 6));
        line(out, "");
        // The year takes 8 characters and one blank is put in front on output, so its four digits
        // end where the indent plus four does.
        if (!single) summary.push_back(field(year, "###0", 8) + field(total, "####0", 8));
        // Later rainfall years are never read, so a fault in them goes unnoticed.
        if (single) break;
    }
    line(out, rule);
    line(out, "");
    if (!single) {
        const std::string bar = kIndent + std::string(15, '=');
        line(out, kIndent + "Summary");
        line(out, bar);
        line(out, kIndent + "Year  Duration");
        line(out, kIndent + "      (Weeks)");
        line(out, bar);
        for (const std::string& s : summary) line(out, " " + s);
        line(out, bar);
        line(out, "");
        // A file whose second line begins with "Year" is shown as ACTUAL; other labels appear as
        // read, without blanks and in capitals.
        auto shown = [](const std::string& label) { return label == "YEAR" ? std::string("ACTUAL") : label; };
        line(out, kIndent + "PPT : " + shown(pptLabel));
        line(out, kIndent + "PET : " + shown(petLabel));
    }
    return out;
}

void writeReport(const std::string& rainPath, const std::string& petPath, int code,
                 const std::string& report, const Opened& opened) {
    // Built in full before the report file is touched, so a FileFault from either input leaves no
    // report behind.
    const std::string text = reportText(rainPath, petPath, code, opened);
    // Naming both inputs lets the write be refused with a FileFault when the report's path is one
    // of them.
    frame::fs::writeReport(report, text, {rainPath, petPath});
}

}  // namespace seasonspan
