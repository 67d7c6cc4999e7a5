/*
 * Reads a daily data file, works out the normal of each value column for each calendar day, and
 * writes a report pairing observed values with normals. The input is held as records because a
 * normal needs the whole file before the first row can be judged: one pass fills the tables, a
 * second prints the rows. parseLimits supplies the seven limits, which the report uses for its
 * tests and repeats in its trailer. checkFile joins the steps for one input and guards the run's
 * inputs against being overwritten.
 */
#include "SW/basecheck/departures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/field_reader.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"

namespace basecheck {

std::string limitsPath(const std::string& suiteRoot) {
    return frame::fs::resolve(suiteRoot + "SUPPORT/" + kLimitsFile);
}

// Fields are taken as one stream, so a label and its limit need not share a line. Whatever follows
// the fourteenth field is not looked at.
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
        limits[r].limit = static_cast<float>(v);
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
    // In the rows below, a value column takes two fields, observed and normal. The doubled comma
    // gives each heading an empty second field, which keeps the next heading above its own pair.
    const auto first = header.find(',');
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
        out += ",,";
        start = comma + 1;
    }
}

// Ten blanks match the date's width, and both captions are eight characters wide like the cells.
// One pair is written per comma in the header, so eight value columns give eight pairs; a header
// without commas still gets one.
std::string columnLine(const std::string& header) {
    std::size_t commas = 0;
    for (char c : header) commas += c == ',';
    std::string out(10, ' ');
    for (std::size_t i = 0; i < std::max<std::size_t>(commas, 1); ++i) out += ",Observed,  Normal";
    return out;
}

std::string cell(float v) { return frame::rightField(frame::formatPattern(v, " ###0.0"), 8); }

struct Record {
    std::string date;     // trimmed date field
    int month = 0, day = 0;
    // x and missing share the index 0 to 7, which is the value column number less one.
    std::array<float, kValueColumns> x{};
    std::array<bool, kValueColumns> missing{};
};

// Sum and count tables by value column, day and month; after the first pass the sums
// hold the normals.
struct Tables {
    // Sizes 32 and 13 let the day and month serve as indexes directly; row and column 0 stay
    // unused.
    float sum[kValueColumns][32][13] = {};
    float count[kValueColumns][32][13] = {};
};

}  // namespace

std::string departureReport(std::string content, const std::string& name, const Limits& limits) {
    frame::RecordReader in(std::move(content), name);
    const std::string station = in.line();
    const std::string header = in.line();

    std::vector<Record> records;
    while (!in.atEnd()) {
        const auto& f = in.record(1 + kValueColumns);
        Record r;
        r.date = frame::trim(f[0]);
        // The split can fail, so the parts are read only after it has succeeded. A date such as
        // 2/30/2001 splits but is refused by the calendar check; this also keeps the table indexes
        // in range.
        const auto parts = shared::splitDateText(r.date);
        if (!parts || !frame::isCalendarDay(parts->month, parts->day, parts->year))
            in.fail("the date \"" + r.date +
                    "\" is not a calendar day written month/day/four-digit year");
        r.month = parts->month;
        r.day = parts->day;
        for (int i = 0; i < kValueColumns; ++i) {
            double v = 0;
            if (!frame::parseNumber(f[1 + i], v))
                in.fail("the value \"" + std::string(f[1 + i]) + "\" of column " +
                        std::to_string(i + 2) + " is not a number");
            // Judged on the parsed double, before the value is narrowed to float.
            r.missing[i] = shared::isMissing(v);
            r.x[i] = static_cast<float>(v);
        }
        records.push_back(std::move(r));
    }

    // First pass: the file-derived daily normals.
    auto t = std::make_unique<Tables>();
    for (const Record& r : records)
        for (int i = 0; i < kValueColumns; ++i)
            if (!r.missing[i]) {
                t->sum[i][r.day][r.month] += r.x[i];
                t->count[i][r.day][r.month] += 1.0f;
            }
    // Turns sums into means in place: 10 and 20 on the same day of two years give 15, and a
    // missing third year changes nothing. Entries with no count stay 0, but no observed value ever
    // meets one, because it has counted itself.
    for (int i = 0; i < kValueColumns; ++i)
        for (int d = 1; d <= 31; ++d)
            for (int m = 1; m <= 12; ++m)
                if (t->count[i][d][m] > 0) t->sum[i][d][m] /= t->count[i][d][m];

    // Indexed by column number from 1. Entry 6, rainfall, keeps 0 and is not consulted, as that
    // column has its own test.
    std::array<float, kValueColumns + 1> limitOf{};   // by value column 1-8
    for (int k = 0; k < kLimitRecords; ++k) limitOf[kLimitColumn[k]] = limits[k].limit;

    frame::TextOut out;
    // A row is 10 + 8 * 18 = 154 characters before its line end, so 200 per record leaves room.
    out.reserve(200 * (records.size() + 10));
    out.line(shared::stationBeforeLaterComma(station));
    out.line(headingLine(header));
    out.line(columnLine(header));

    // Second pass: one row per record.
    const std::string blankPair = "," + std::string(8, ' ') + "," + std::string(8, ' ');
    for (const Record& r : records) {
        std::string row = frame::rightField(r.date, 10);
        for (int i = 0; i < kValueColumns; ++i) {
            const int column = i + 1;
            const float x = r.x[i];
            // With -99 in both, a missing value stays blank: rainfall would need -49.5 < -99, and
            // the other columns a limit below -99.
            float n = -99.0f, d = -99.0f;
            if (!r.missing[i]) {
                n = t->sum[i][r.day][r.month];
                d = std::fabs(x - n);
            }
            // Both rainfall bounds are exclusive: with a normal of 10, amounts above 5 and below
            // 20 are shown. A normal of 0 shows nothing, as no amount lies between 0 and 0.
            // Elsewhere a departure equal to the limit stays blank.
            const bool shown = column == kRainColumn ? (n / 2 < x && x < 2 * n)
                                                     : d > limitOf[column];
            row += shown ? "," + cell(x) + "," + cell(n) : blankPair;
        }
        out.line(row);
    }

    out.line("");
    out.line(",     Limits");
    // Labels are cut or padded to ten characters so that the two entries on a line stay aligned.
    auto entry = [&](int k) {
        std::string label = limits[k].label.substr(0, 10);
        label.resize(10, ' ');
        return label + ": " + frame::rightField(frame::formatPattern(limits[k].limit, "####.00"), 7);
    };
    // Entries follow the order of the limits file, three pairs and a single one.
    out.line(entry(0) + "     " + entry(1));
    out.line(entry(2) + "     " + entry(3));
    out.line(entry(4) + "     " + entry(5));
    out.line(entry(6));
    return out.take();
}

// The name is kept unchanged, so an output folder that is also the input's folder yields the
// input's own path; checkFile refuses that case.
std::string reportPath(const std::string& input, const std::string& outputFolder) {
    return outputFolder + frame::fs::fileName(input);
}

void checkFile(const std::string& input, const std::string& report, const Limits& limits,
               const std::vector<std::string>& runInputs) {
    // Every input of the run is compared, not just the current one, since a report could otherwise
    // replace a file still to be read.
    for (const std::string& other : runInputs)
        if (frame::fs::sameFile(report, other))
            throw frame::FileFault(other, 0,
                                   "the report " + report +
                                       " would replace this input; nothing was written");
    // The whole text is built before anything is written, so a fault in a record leaves no partial
    // report.
    const std::string text = departureReport(frame::fs::readText(input), input, limits);
    frame::fs::writeReport(report, text, runInputs);
}

}  // namespace basecheck
