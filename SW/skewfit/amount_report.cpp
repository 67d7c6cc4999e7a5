/*
 * Turns the text of a weekly series file into a fixed-width rainfall report. readSeries checks the
 * records and gathers one row a year, amountReport passes those rows to fitAmounts and lays out
 * the result, and writeAmountReport chains the two. Bad input ends in a FileFault from readSeries,
 * before the chain reaches any fitting.
 */
#include "SW/skewfit/amount_report.h"

#include <algorithm>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "shared/daily_file.h"
#include "shared/weekly_series.h"

namespace skewfit {

namespace {

std::string withoutCommas(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}

std::string amountField(double v) { return frame::rightField(frame::formatPattern(v, "######0.0"), 9); }

std::string amountFields(const PeriodAmounts& p) {
    std::string s;
    // q runs by non-exceedance, the report by exceedance: k = 2 is the 10 % level, the amount
    // exceeded with 90 %, and k = 12 the 90 % level, exceeded with 10 %. The order must match the
    // column heads in amountReport.
    for (int k : {2, 4, 7, 10, 12}) s += amountField(p.q[k - 1]);
    return s + amountField(p.mean);
}

}  // namespace

SeriesTable readSeries(const std::string& content, const std::string& name) {
    shared::WeeklySeriesReader reader(content, name);
    SeriesTable t;
    t.station = withoutCommas(reader.station());
    bool firstFound = false;
    while (reader.nextYear()) {
        // Line of week w of this block: the two head lines, the earlier blocks, then w.
        const long firstLine = 2 + static_cast<long>(t.rows.size()) * kWeeks + 1;
        // Tested after a further year is found, so exactly 103 years pass; a 104th is named at its
        // first record, 2 + 103 * 52 + 1 = 5359.
        if (static_cast<int>(t.rows.size()) == kMaxYears)
            throw frame::FileFault(name, firstLine, "more than 103 years; the fit holds at most 103");
        YearRow row{};
        bool whole = true;   // every week of the year observed
        for (int w = 1; w <= kWeeks; ++w) {
            const double v = reader.value(w);
            // This test has to come first, since -99 would otherwise raise the -1 mm fault.
            if (shared::isMissing(v)) {
                whole = false;
            } else if (v <= -1) {
                throw frame::FileFault(name, firstLine + w - 1,
                                       "rainfall of -1 mm or less (" + frame::trim(frame::numberText(v)) +
                                           ") cannot be fitted");
            }
            row[w - 1] = v;
            row[kPeriods - 1] += v;
            const double year = frame::valueOf(reader.yearText(w));
            // A year field of 0 is passed over for firstYear but still reaches lastYear.
            if (!firstFound && year != 0) {
                t.firstYear = year;
                firstFound = true;
            }
            t.lastYear = year;
        }
        // A year with a week not observed has no annual total. A whole year's total goes
        // through the same logarithm of 1 + value as every week.
        if (!whole)
            row[kPeriods - 1] = shared::kMissing;
        else if (row[kPeriods - 1] <= -1)
            throw frame::FileFault(name, firstLine + kWeeks - 1,
                                   "annual rainfall of -1 mm or less (" +
                                       frame::trim(frame::numberText(row[kPeriods - 1])) + ") cannot be fitted");
        t.rows.push_back(row);
    }
    // Years with unobserved weeks count here too, so a single period can still have fewer than two
    // values; fitAmounts gives it -99.
    if (t.rows.size() < 2)
        throw frame::FileFault(name, 0, "fewer than two whole years of 52 weeks; the fit needs two or more");
    return t;
}

std::string amountReport(const SeriesTable& table) {
    const auto fit = fitAmounts(table.rows);
    const std::string equals(61, '=');
    frame::TextOut out;
    out.line("").line("");
    out.line("                     Incomplete Gamma Distribution");
    out.line("Station: " + table.station);
    out.line(equals);
    out.line("               Precipitation (mm) for the probabilities");
    out.line("         " + std::string(52, '-'));
    out.line("  Week      90%      75%      50%      25%      10%  Mean(mm)");
    out.line(equals);
    // The week takes six characters, as wide as the word Annual below, so the six fields of nine
    // line up in both.
    for (int w = 1; w <= kWeeks; ++w)
        out.line(frame::rightField(frame::formatPattern(static_cast<double>(w), "######"), 6) +
                 amountFields(fit[w - 1]));
    out.line(std::string(61, '-'));
    out.line("Annual" + amountFields(fit[kPeriods - 1]));
    out.line(equals);
    out.line("Data period " + frame::numberText(table.firstYear) + " -" + frame::numberText(table.lastYear) +
             " (" + std::to_string(table.rows.size()) + " years)");
    return out.take();
}

std::string reportPathOf(const std::string& outputFolder, const std::string& input) {
    return outputFolder + frame::fs::fileName(input);
}

void writeAmountReport(const std::string& input, const std::string& outputFolder) {
    // The whole text exists before writeReport is called, so a fault in reading or fitting writes
    // nothing.
    const std::string report = amountReport(readSeries(frame::fs::readText(input), input));
    frame::fs::writeReport(reportPathOf(outputFolder, input), report, {input});
}

std::string indentedCopy(const std::string& report) {
    frame::TextOut out;
    std::size_t at = 0;
    while (at < report.size()) {
        std::size_t end = report.find('\n', at);
        // A last line without a line end is still copied; at then becomes size + 1 and the loop
        // stops.
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(at, end - at);
        // TextOut ends each line with its own CR LF, so a CR kept here would be doubled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.line("     " + withoutCommas(line));
        at = end + 1;
    }
    return out.take();
}

}  // namespace skewfit
