/*
 * Reads a daily file's headings and date range, and cuts an extract out of such a file. Loading
 * goes from readHeadOf to readHead; writing goes from extractFile through extract to the report
 * writer. Both paths take the first line as the station, the second as the header and the rest as
 * records. The headings found by loading come back into extract as its parameter, so they must
 * belong to the file being cut.
 */
#include "SW/periodfetch/extract.h"

#include <string_view>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"

namespace periodfetch {
namespace {

// Call this right after the header line is read, so that the fault carries the header's line
// number, 2.
void checkWidth(const frame::RecordReader& in, std::size_t n) {
    if (n > static_cast<std::size_t>(kMaxHeadings))
        in.fail("the header holds " + std::to_string(n) + " fields; at most " +
                std::to_string(kMaxHeadings) + " (the date and 20 value columns) can be read");
}

}  // namespace

FileHead readHead(const std::string& content, const std::string& name) {
    frame::RecordReader in(content, name);
    FileHead head;
    in.line();
    frame::splitFieldsQuoted(in.line(), head.headings);
    checkWidth(in, head.headings.size());
    bool first = true;
    std::vector<std::string_view> fields;
    // Just a view is moved along from record to record. The first and the final date alone become
    // strings, so a long file costs no string per record.
    std::string_view last;
    while (!in.atEnd()) {
        frame::splitFieldsQuoted(in.lineView(), fields);
        last = fields[0];
        if (first) head.firstDate = std::string(last);
        first = false;
    }
    if (!first) head.lastDate = std::string(last);
    return head;
}

FileHead readHeadOf(const std::string& path) {
    return readHead(frame::fs::readText(path), path);
}

// Year and day key are tested apart, which repeats the season in each year. With 6/1/1990 to
// 9/30/2000, 10/1/1990 is dropped because 1001 is above 930, although it lies between the two
// dates.
bool inWindow(const frame::Date& d, const frame::Date& start, const frame::Date& end) {
    const int key = dayKey(d);
    return start.year <= d.year && d.year <= end.year && dayKey(start) <= key &&
           key <= dayKey(end);
}

std::string extract(const std::string& content, const std::string& name,
                    const std::vector<std::string>& headings, const std::vector<bool>& ticked,
                    const frame::Date& start, const frame::Date& end) {
    frame::RecordReader in(content, name);
    frame::TextOut out;
    out.line(shared::stationWithoutCommas(in.line()));
    // The input's own header is passed over; the output takes its names from the headings
    // parameter.
    in.line();
    const int n = static_cast<int>(headings.size());
    checkWidth(in, headings.size());
    // A tick list shorter than the headings counts as unticked for the columns it does not reach.
    auto keep = [&](int i) { return i < static_cast<int>(ticked.size()) && ticked[i]; };

    std::string line = "Date";
    for (int i = 1; i < n; ++i)
        if (keep(i)) line += "," + headings[i];
    out.line(line);

    std::vector<int> kept;
    for (int i = 1; i < n; ++i)
        if (keep(i)) kept.push_back(i);
    out.reserve(out.str().size() + content.size() + 64);
    std::vector<std::string_view> fields;
    bool any = false;
    while (!in.atEnd()) {
        // Field count and date are checked before the window test, so a malformed record stops the
        // extract even when it lies outside the window.
        in.quotedRecord(fields, n);
        const auto date = frame::parseDate(fields[0]);
        if (!date)
            in.fail("the date " + std::string(fields[0]) +
                    " is not a calendar date in the form month/day/year");
        if (!inWindow(*date, start, end)) continue;
        any = true;
        out.text(fields[0]);
        for (int i : kept) out.text(',').text(fields[i]);
        out.endLine();
    }
    // An extract of the two head lines alone would pass for a season without data.
    if (!any)
        throw frame::FileFault(name, 0, "no record lies in the window " + frame::dateText(start) + " to " +
                                            frame::dateText(end));
    return out.take();
}

// The parts are joined as they stand, so the output folder must end with its separator.
std::string resultPath(const std::string& input, const std::string& outputFolder) {
    return outputFolder + frame::fs::fileName(input);
}

void extractFile(const std::string& input, const std::string& result,
                 const std::vector<std::string>& headings, const std::vector<bool>& ticked,
                 const frame::Date& start, const frame::Date& end) {
    if (frame::fs::sameFile(input, result))
        throw frame::FileFault(input, 0, "the extract would be written over this input");
    // The whole extract is built before writeReport is entered, so a fault in the last record
    // still leaves no partial result.
    frame::fs::writeReport(result,
                           extract(frame::fs::readText(input), input, headings, ticked, start, end),
                           {input});
}

}  // namespace periodfetch
