/*
 * Turns a daily data file and a table of limits into a report of unusual values. The limits are
 * parsed first and handed to checkFile, which rules out a clash of paths, has departureReport
 * build the whole text in memory and only then writes it. departureReport goes over the records
 * twice, because a normal is known only after every year has been added up. The records point into
 * the reader's text, so the reader has to stay alive through both passes.
 */
#include "SW/basecheck/departures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/field_reader.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"

namespace basecheck {

// The root is joined as it stands and must end with a slash.
std::string limitsPath(const std::string& suiteRoot) {
    return frame::fs::resolve(suiteRoot + "SUPPORT/" + kLimitsFile);
}

Limits parseLimits(std::string content, const std::string& name) {
    frame::FieldReader in(std::move(content), name);
    Limits limits;
    int read = 0;         // fields read so far
    long lastLine = 0;    // line of the last field read
    auto next = [&]() {
        if (in.atEnd())
            throw frame::FileFault(name, lastLine,
                                   "the limits end after " + std::to_string(read) +
                                       " fields; seven records of a label and a limit (" +
                                       std::to_string(2 * kLimitRecords) + " fields) are needed");
        lastLine = in.lineNumber();
        ++read;
        return in.field();
    };
    for (int r = 0; r < kLimitRecords; ++r) {
        limits[r].label = next();
        const std::string text = next();
        double v = 0;
        if (!frame::parseNumber(text, v))
            throw frame::FileFault(name, lastLine,
                                   "the limit \"" + text + "\" of record " + std::to_string(r + 1) +
                                       " (" + limits[r].label + ") is not a number");
        // A number may parse as a double and still be too large for a float; 4e38 is a fault here.
        limits[r].limit = frame::toSingle(v, text, name, lastLine);
    }
    return limits;
}

Limits readLimits(const std::string& path) {
    return parseLimits(frame::fs::readText(path), path);
}

namespace {

// The heading line: the date heading and five blanks and a comma, then every later
// heading right-aligned in 16 characters, all but the last followed by two commas.
std::string headingLine(const std::string& header) {
    const auto first = header.find(',');
    // A header without a comma keeps its last 16 characters: JUSTONEHEADINGTHATISLONG becomes
    // EADINGTHATISLONG.
    if (first == std::string::npos) return frame::rightField(header, 16);
    std::string out = header.substr(0, first) + "     ,";
    std::size_t start = first + 1;
    for (;;) {
        const auto comma = header.find(',', start);
        if (comma == std::string::npos) {
            out += frame::rightField(std::string_view(header).substr(start), 16);
            return out;
        }
        out += frame::rightField(std::string_view(header).substr(start, comma - start), 16);
        // Each value fills two cells in the rows, observed and normal, so the second comma leaves
        // an empty cell and keeps the next heading over its own pair.
        out += ",,";
        start = comma + 1;
    }
}

// Writes one pair per comma of the header and at least one, while the rows have eight pairs
// whatever the header says. Eight commas give 10 + 8 * 18 = 154 characters, the width of a row.
std::string columnLine(const std::string& header) {
    std::size_t commas = 0;
    for (char c : header) commas += c == ',';
    std::string out(10, ' ');
    for (std::size_t i = 0; i < std::max<std::size_t>(commas, 1); ++i) out += ",Observed,  Normal";
    return out;
}

// A value right-aligned in eight characters (its last eight when longer), written
// straight onto the end of the report.
void appendCell(std::string& out, float v) {
    // Padding and cutting both happen at this offset, so the text already in the report is
    // untouched. A cell that is too long loses its leading characters.
    const std::size_t at = out.size();
    frame::appendPattern(out, v, " ###0.0");
    const std::size_t written = out.size() - at;
    if (written < 8) out.insert(at, 8 - written, ' ');
    else if (written > 8) out.erase(at, written - 8);
}

struct Record {
    std::string_view date;   // trimmed date field, in the reader's text
    int month = 0, day = 0;
    std::array<float, kValueColumns> x{};
    std::array<bool, kValueColumns> missing{};
};

// Sum and count tables by value column, day and month; after the first pass the sums
// hold the normals.
struct Tables {
    // Indexed by day and then month, both counted from 1; the sizes 32 and 13 leave slot 0 unused.
    float sum[kValueColumns][32][13] = {};
    float count[kValueColumns][32][13] = {};
};

}  // namespace

std::string departureReport(std::string content, const std::string& name, const Limits& limits) {
    // Counted before content is moved into the reader. The reserve adds one for a last line
    // without a line end.
    const auto lines = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n'));
    frame::RecordReader in(std::move(content), name);
    const std::string station = in.line();
    const std::string header = in.line();

    std::vector<Record> records;
    records.reserve(lines + 1);
    while (!in.atEnd()) {
        const auto& f = in.record(1 + kValueColumns);
        Record r;
        // A view and not a copy, so it is valid only while the reader holds its text.
        r.date = f[0];
        const auto parts = shared::splitDateText(r.date);
        // Besides refusing dates such as 2/29/2001, this keeps day and month within the bounds of
        // the tables, which are indexed without a further check.
        if (!parts || !frame::isCalendarDay(parts->month, parts->day, parts->year))
            in.fail("the date \"" + std::string(r.date) +
                    "\" is not a calendar day written month/day/four-digit year");
        r.month = parts->month;
        r.day = parts->day;
        for (int i = 0; i < kValueColumns; ++i) {
            double v = 0;
            if (!frame::parseNumber(f[1 + i], v))
                in.fail("the value \"" + std::string(f[1 + i]) + "\" of column " +
                        std::to_string(i + 2) + " is not a number");
            // Judged on the parsed number, so -99 and -99.00 are both missing.
            r.missing[i] = shared::isMissing(v);
            r.x[i] = frame::toSingle(v, f[1 + i], name, in.lineNumber());
        }
        records.push_back(r);
    }
    // A report of head lines and limits alone would pass for a file without departures.
    if (records.empty()) frame::noDailyRecords(name);

    // First pass: the file-derived daily normals.
    auto t = std::make_unique<Tables>();
    for (const Record& r : records)
        for (int i = 0; i < kValueColumns; ++i)
            if (!r.missing[i]) {
                // A missing value adds to neither sum nor count: RH1 of 80, 90 and -99 on one day
                // gives 170 / 2 = 85.
                t->sum[i][r.day][r.month] += r.x[i];
                t->count[i][r.day][r.month] += 1.0f;
            }
    // Slots without a count are skipped to avoid dividing by zero. The second pass never reads
    // them, since a value that is present has itself been counted.
    for (int i = 0; i < kValueColumns; ++i)
        for (int d = 1; d <= 31; ++d)
            for (int m = 1; m <= 12; ++m)
                if (t->count[i][d][m] > 0) t->sum[i][d][m] /= t->count[i][d][m];

    // Slot 0 is unused, and the rainfall slot stays 0 because no limits record governs it.
    std::array<float, kValueColumns + 1> limitOf{};   // by value column 1-8
    for (int k = 0; k < kLimitRecords; ++k) limitOf[kLimitColumn[k]] = limits[k].limit;

    // The report is written into one buffer sized for it: a row is the date in ten
    // characters and, per value column, two cells of eight after their commas.
    std::string report;
    report.reserve(station.size() + 3 * header.size() + 300 +
                   (records.size() + 3) * (10 + kValueColumns * 18 + 2));
    const auto line = [&](std::string_view s) {
        report.append(s);
        report.append("\r\n");
    };
    line(shared::stationBeforeLaterComma(station));
    line(headingLine(header));
    line(columnLine(header));

    // Second pass: one row per record.
    const std::string blankPair = "," + std::string(8, ' ') + "," + std::string(8, ' ');
    for (const Record& r : records) {
        // Dates are set to the right in ten characters, so 1/5/2000 gets two blanks in front.
        if (r.date.size() < 10) report.append(10 - r.date.size(), ' ');
        report.append(r.date.size() > 10 ? r.date.substr(r.date.size() - 10) : r.date);
        for (int i = 0; i < kValueColumns; ++i) {
            const int column = i + 1;
            const float x = r.x[i];
            // These stay in place for a missing value and keep its pair blank: a departure of -99
            // exceeds no limit of zero or more, and for rain -49.5 < -99 is false.
            float n = -99.0f, d = -99.0f;
            if (!r.missing[i]) {
                n = t->sum[i][r.day][r.month];
                d = std::fabs(x - n);
            }
            // Both tests are strict. With a normal of 2, rain shows between 1 and 4 but not at
            // either end, and with a normal of 0 it never shows. A MAXT of 34.5 against 30.1
            // departs by 4.4 and passes a limit of 3; a departure of exactly 3 does not.
            const bool shown = column == kRainColumn ? (n / 2 < x && x < 2 * n)
                                                     : d > limitOf[column];
            if (shown) {
                report += ',';
                appendCell(report, x);
                report += ',';
                appendCell(report, n);
            } else {
                report.append(blankPair);
            }
        }
        report.append("\r\n");
    }

    frame::TextOut out;
    out.line("");
    out.line(",     Limits");
    // The label is cut or padded to ten characters and the limit keeps its last seven, so
    // 12345.678 appears as 2345.68.
    auto entry = [&](int k) {
        std::string label = limits[k].label.substr(0, 10);
        label.resize(10, ' ');
        return label + ": " + frame::rightField(frame::formatPattern(limits[k].limit, "####.00"), 7);
    };
    out.line(entry(0) + "     " + entry(1));
    out.line(entry(2) + "     " + entry(3));
    out.line(entry(4) + "     " + entry(5));
    out.line(entry(6));
    report.append(out.str());
    return report;
}

// The folder must end with a slash. An input that already lies in it gets its own path as the
// report, which checkFile refuses.
std::string reportPath(const std::string& input, const std::string& outputFolder) {
    return outputFolder + frame::fs::fileName(input);
}

void checkFile(const std::string& input, const std::string& report, const Limits& limits,
               const std::vector<std::string>& runInputs) {
    // This loop knows the input only as a member of runInputs, so the caller has to list it there.
    // The fault names the file that would have been lost.
    for (const std::string& other : runInputs)
        if (frame::fs::sameFile(report, other))
            throw frame::FileFault(other, 0,
                                   "the report " + report +
                                       " would replace this input; nothing was written");
    // The text is finished before writeReport is called, so a bad record leaves an earlier report
    // as it was.
    const std::string text = departureReport(frame::fs::readText(input), input, limits);
    frame::fs::writeReport(report, text, runInputs);
}

}  // namespace basecheck
