/*
 * Takes apart the text of a daily data file: the station line, the header, dates and value fields.
 * DailyReader reads the first two lines on construction, and the number of headings then fixes how
 * many fields each record must have. A next() that returned true must come before any field, value
 * or date is read, because the record pointer is null until then.
 */
#include "shared/daily_file.h"

#include "frame/text/dates.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"

namespace shared {

std::string stationWithoutCommas(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (c != ',') out += c;
    return out;
}

std::string stationBeforeFirstComma(std::string_view line) {
    return std::string(line.substr(0, line.find(',')));
}

std::string stationUpToFirstComma(std::string_view line) {
    auto comma = line.find(',');
    return std::string(comma == std::string_view::npos ? line : line.substr(0, comma + 1));
}

// Differs from stationBeforeFirstComma only for a leading comma: ",X" stays ",X" here and becomes
// empty there.
std::string stationBeforeLaterComma(std::string_view line) {
    auto comma = line.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::string(line);
    return std::string(line.substr(0, comma));
}

// A whole number of at most nine digits, blanks around it allowed.
static std::optional<int> wholeNumber(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    // Nine digits at most keep the sum within an int: 999999999 still fits.
    if (b == e || e - b > 9) return std::nullopt;
    int v = 0;
    for (std::size_t i = b; i < e; ++i) {
        // A character below "0" wraps to a huge unsigned value, so the one comparison rejects both
        // sides, signs included.
        unsigned d = static_cast<unsigned char>(s[i]) - '0';
        if (d > 9) return std::nullopt;
        v = v * 10 + static_cast<int>(d);
    }
    return v;
}

// "7/04/1998" has its first "/" at 1 and its year at 5, which leaves "04" as the day.
std::optional<DateParts> splitDateText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    auto first = text.find('/');
    if (first == std::string_view::npos || text.size() < 5) return std::nullopt;
    std::size_t yearAt = text.size() - 4;
    // "7/1998" stops here, with yearAt 2 and first 1; otherwise the day's length below would wrap
    // around.
    if (yearAt <= first + 1 || text[yearAt - 1] != '/') return std::nullopt;
    auto m = wholeNumber(text.substr(0, first));
    auto d = wholeNumber(text.substr(first + 1, yearAt - 1 - (first + 1)));
    auto y = wholeNumber(text.substr(yearAt));
    if (!m || !d || !y) return std::nullopt;
    return DateParts{*m, *d, *y};
}

std::vector<std::string> splitHeader(std::string_view headerLine) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto comma = headerLine.find(',', start);
        // Without a further comma the count is oversized and substr cuts it at the line's end. An
        // empty line gives one empty heading.
        out.push_back(frame::trim(headerLine.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

DailyReader::DailyReader(const std::string& path) : reader_(frame::RecordReader::open(path)) {
    readHead();
}

DailyReader::DailyReader(std::string content, std::string name)
    : reader_(std::move(content), std::move(name)) {
    readHead();
}

void DailyReader::readHead() {
    station_ = reader_.line();
    header_ = reader_.line();
    headings_ = splitHeader(header_);
}

bool DailyReader::next() {
    if (reader_.atEnd()) return false;
    fields_ = &reader_.record(static_cast<int>(headings_.size()));
    return true;
}

std::optional<double> DailyReader::valueIfNumber(int c) const {
    double v = 0;
    if (!frame::parseNumber(field(c), v)) return std::nullopt;
    return v;
}

void DailyReader::notANumber(int c) const {
    fail("the value \"" + std::string(field(c)) + "\" of column " + headings_[c] + " is not a number");
}

DateParts DailyReader::date() const {
    auto d = splitDateText(dateText());
    // 2/30/1998 splits well but fails the calendar check. fail() does not return, so d holds a
    // value afterwards.
    if (!d || !frame::isCalendarDay(d->month, d->day, d->year))
        fail("the date \"" + std::string(dateText()) +
             "\" is not a calendar date written month/day/four-digit year");
    return *d;
}

}  // namespace shared
