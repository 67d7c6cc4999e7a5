#include "SW/calshift/dates_convert.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"

namespace calshift {
namespace {

// Upper case, to match the upper-cased date text; a name's index plus 1 is its month number.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// One field read from the start of a line as the field reader reads it (blanks around it
// dropped, a double-quoted field taken whole), and the rest of the line after the comma
// that ends it. `more` is false when the line ended the field.
struct Split {
    std::string field;
    // Points into the line given to firstField, so that line must outlive the Split.
    std::string_view rest;
    bool more = false;
};

// For the line "a,b",c with its quotes, the field is a,b and the rest is c; text between the
// closing quote and the comma is dropped. A quote that never closes takes the whole remaining
// line, and more stays false.
Split firstField(std::string_view line) {
    Split s;
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t comma;
    if (i < line.size() && line[i] == '"') {
        const auto close = line.find('"', i + 1);
        const auto end = close == std::string_view::npos ? line.size() : close;
        s.field = std::string(line.substr(i + 1, end - i - 1));
        comma = line.find(',', end);
    } else {
        comma = line.find(',', i);
        const auto end = comma == std::string_view::npos ? line.size() : comma;
        s.field = frame::trim(line.substr(i, end - i));
    }
    if (comma != std::string_view::npos) {
        s.more = true;
        s.rest = line.substr(comma + 1);
    }
    return s;
}

void replaceAll(std::string& text, std::string_view what, std::string_view by) {
    // The search resumes after the inserted text, so a replacement is not scanned again. The text
    // to find must not be empty.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
}

// A date part as a whole number; a FileFault at the reader's line when it is none.
int datePart(const frame::RecordReader& in, std::string_view part, const std::string& date) {
    double v = 0;
    if (!frame::parseNumber(part, v) || v != std::floor(v) || v < 0 || v > 99999)
        in.fail("the date " + date + " has a part \"" + std::string(part) + "\" that is not a whole number");
    return static_cast<int>(v);
}

// Positions of the day, month and year among a date's three parts under read orders 1 to 4
// (5, month names, reads as 1 once the names are numbers).
struct PartAt {
    int day, month, year;
};
PartAt partsOf(int read) {
    static constexpr PartAt kAt[4] = {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}};
    return kAt[read - 1];
}

// True when a line begins with a date under the read order: its date field split into
// parts, the first three fields whole numbers forming a calendar date. A header that does
// is a record, so the file lacks its station line.
bool beginsWithDate(std::string_view line, int order, int read) {
    const Split date = firstField(line);
    const std::string parts = separateDateParts(date.field, order) + "," + std::string(date.rest);
    const Split f1 = firstField(parts);
    const Split f2 = firstField(f1.rest);
    const Split f3 = firstField(f2.rest);
    int v[3];
    const std::string* p[3] = {&f1.field, &f2.field, &f3.field};
    for (int k = 0; k < 3; ++k) {
        double x = 0;
        if (!frame::parseNumber(*p[k], x) || x != std::floor(x) || x < 0 || x > 99999) return false;
        v[k] = static_cast<int>(x);
    }
    const PartAt at = partsOf(read);
    const int d = v[at.day], m = v[at.month], y = v[at.year];
    return m >= 1 && m <= 12 && d >= 1 && d <= frame::daysInMonth(m, y);
}

}  // namespace

int orderCode(std::string_view formatText) {
    const std::string t = frame::upper(frame::trim(formatText));
    int code = 0;
    // front and back need at least one character, so an empty text leaves here with code 0.
    if (t.empty()) return code;
    const char first = t.front(), last = t.back();
    if (first == 'D' && last == 'Y') code = 1;
    if (first == 'M' && last == 'Y') code = 2;
    if (first == 'Y' && last == 'M') code = 3;
    if (first == 'Y' && last == 'D') code = 4;
    // Tested last because it must override the rules above: "dd mmm yyyy" first gets code 1 from
    // its D and Y, then 5.
    if (t.find("MMM") != std::string::npos) code = 5;
    return code;
}

std::string separateDateParts(std::string_view date, int order) {
    std::string d(date);
    const auto sep = d.find_first_not_of("0123456789");
    // Digits alone mean that the month and the year stand in the fields that follow.
    if (sep == std::string::npos) return d;
    const char separator = d[sep];
    // Only the first separator found is replaced: 15.01-2000 becomes 15,01-2000, whose second part
    // then fails as a number.
    for (char& c : d)
        if (c == separator) c = ',';
    d = frame::upper(d);
    // 15-Jan-2000 is 15,JAN,2000 at this point and becomes 15,1,2000.
    if (order == 5) {
        for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
            if (d.find(kMonthNames[m]) != std::string::npos) {
                replaceAll(d, kMonthNames[m], std::to_string(m + 1));
                break;
            }
        }
    }
    return d;
}

std::string convert(const std::string& content, const std::string& name, int order) {
    if (order < 1 || order > 5) throw std::invalid_argument("calshift: order code out of range");
    frame::RecordReader in(content, name);
    frame::TextOut out;
    out.line(shared::stationWithoutCommas(in.line()));

    // The date heading becomes "Date"; when it is not a date heading the date is taken to
    // fill the first three headings.
    const std::string header = in.line();
    const int read = order == 5 ? 1 : order;   // month names are numbers after the split
    if (beginsWithDate(header, order, read))
        in.fail("the header begins with a date: this is a record, so the station line "
                "(line 1) is missing");
    const Split head = firstField(header);
    if (frame::upper(frame::trim(head.field)) == "DATE") {
        out.line("Date," + std::string(head.rest));
    } else {
        const auto c1 = head.rest.find(',');
        const auto c2 = c1 == std::string_view::npos ? c1 : head.rest.find(',', c1 + 1);
        if (c2 == std::string_view::npos)
            out.line(head.field);
        else
            out.line("Date," + std::string(head.rest.substr(c2 + 1)));
    }

    out.reserve(content.size() + 64);
    Split f1, f2, f3;
    std::string parts;   // the date's parts and the record's rest, when read together
    const auto trimmed = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    };
    // A file of its two head lines alone would give a result of head lines alone.
    if (in.atEnd()) frame::noDailyRecords(name);
    while (!in.atEnd()) {
        const std::string_view record = in.lineView();
        const Split date = firstField(record);
        if (!date.more) in.fail("the record holds nothing after its date");
        const std::string separated = separateDateParts(date.field, order);

        // The date's parts and the fields after them. A date of three plain parts gives
        // them all and leaves the record's rest as it is; any other date is read together
        // with the fields after it.
        std::string_view field[3], rest;
        const auto c1 = separated.find(',');
        const auto c2 = c1 == std::string::npos ? c1 : separated.find(',', c1 + 1);
        if (c2 != std::string::npos && separated.find(',', c2 + 1) == std::string::npos &&
            separated.find('"') == std::string::npos) {
            const std::string_view sv(separated);
            field[0] = trimmed(sv.substr(0, c1));
            field[1] = trimmed(sv.substr(c1 + 1, c2 - c1 - 1));
            field[2] = trimmed(sv.substr(c2 + 1));
            rest = date.rest;
        } else {
            parts = separated + "," + std::string(date.rest);
            f1 = firstField(parts);
            f2 = firstField(f1.rest);
            f3 = firstField(f2.rest);
            if (!f2.more || !f3.more)
                in.fail("the date " + date.field +
                        " and the fields after it do not hold a day, a month, a year and a value");
            field[0] = f1.field;
            field[1] = f2.field;
            field[2] = f3.field;
            rest = f3.rest;
        }
        const PartAt at = partsOf(read);
        const int d = datePart(in, field[at.day], date.field);
        const int m = datePart(in, field[at.month], date.field);
        const int y = datePart(in, field[at.year], date.field);
        if (m < 1 || m > 12 || d < 1 || d > frame::daysInMonth(m, y))
            in.fail("the date " + date.field + " is not a calendar date (day " +
                    std::to_string(d) + ", month " + std::to_string(m) + ", year " +
                    std::to_string(y) + ")");
        char when[40];
        char* w = std::to_chars(when, when + 12, m).ptr;
        *w++ = '/';
        w = std::to_chars(w, w + 12, d).ptr;
        *w++ = '/';
        w = std::to_chars(w, w + 12, y).ptr;
        *w++ = ',';
        out.text(std::string_view(when, static_cast<std::size_t>(w - when))).text(rest).endLine();
    }
    return out.take();
}

std::string resultPath(const std::string& input, const std::string& outputFolder) {
    return outputFolder + frame::fs::fileName(input);
}

void convertFile(const std::string& input, const std::string& result, int order) {
    if (frame::fs::sameFile(input, result))
        throw frame::FileFault(input, 0, "the result would be written over this input");
    // The whole content is converted before writeReport is called, so a fault in any record leaves
    // the result file untouched.
    frame::fs::writeReport(result, convert(frame::fs::readText(input), input, order), {input});
}

}  // namespace calshift
