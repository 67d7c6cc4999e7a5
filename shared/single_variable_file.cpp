/*
 * Writes and reads daily files of a date and one or more values a record. The writer puts out its
 * head lines on construction and gathers records in memory until take(). The reader likewise
 * consumes both head lines in its constructors, after which next() moves through the records and
 * the accessors look at the current one.
 */
#include "shared/single_variable_file.h"

#include <stdexcept>

#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"

namespace shared {

SingleVariableWriter::SingleVariableWriter(std::string_view station,
                                           const std::vector<std::string>& headings)
    : values_(static_cast<int>(headings.size())) {
    if (headings.empty()) throw std::invalid_argument("a single-variable file needs a heading");
    out_.line(stationWithoutCommas(station));
    out_.text("Date");
    for (const auto& h : headings) out_.text(",").text(frame::trim(h));
    out_.endLine();
}

void SingleVariableWriter::printed(std::string_view date,
                                   const std::vector<frame::Untyped>& values) {
    // Checked before anything is appended, so a wrong count throws without leaving half a record
    // in the text.
    if (static_cast<int>(values.size()) != values_)
        throw std::invalid_argument("record value count differs from the headings");
    out_.text(frame::trim(date));
    for (const auto& v : values) {
        out_.text(",");
        if (v.isText())
            out_.text(frame::trim(v.text()));
        else
            out_.untyped(v);
    }
    out_.endLine();
}

void SingleVariableWriter::copied(std::string_view date,
                                  const std::vector<std::string_view>& values) {
    if (static_cast<int>(values.size()) != values_)
        throw std::invalid_argument("record value count differs from the headings");
    out_.text(frame::trim(date));
    for (auto v : values) out_.text(",").text(frame::trim(v));
    out_.endLine();
}

frame::Untyped untypedOf(std::string_view field) {
    frame::Untyped u;
    std::string text = frame::trim(field);
    double v = 0;
    // The empty test comes first, so a blank field becomes the empty value and is not tried as a
    // number: " 12.5 " gives the number 12.5, "T" stays text.
    if (text.empty())
        u.v = std::monostate{};
    else if (frame::parseNumber(text, v))
        u.v = v;
    else
        u.v = std::move(text);
    return u;
}

SingleVariableReader::SingleVariableReader(const std::string& path, int values)
    : reader_(frame::RecordReader::open(path)), values_(values) {
    readHead();
}

SingleVariableReader::SingleVariableReader(std::string content, std::string name, int values)
    : reader_(std::move(content), std::move(name)), values_(values) {
    readHead();
}

void SingleVariableReader::readHead() {
    station_ = reader_.line();
    header_ = reader_.line();
}

std::string SingleVariableReader::heading(int c) const {
    auto fields = splitHeader(header_);
    if (static_cast<int>(fields.size()) != 1 + values_)
        throw frame::FileFault(reader_.name(), 2,
                               "the header line holds " + std::to_string(fields.size()) +
                                   " fields where " + std::to_string(1 + values_) +
                                   " were expected");
    return fields.at(static_cast<std::size_t>(c));
}

bool SingleVariableReader::next() {
    if (reader_.atEnd()) return false;
    // fields_ refers to the reader's own record, not a copy. It is null until next() has first
    // returned true, so the date and value accessors must not be called before that.
    fields_ = &reader_.record(1 + values_);
    return true;
}

DateParts SingleVariableReader::date() const {
    auto d = splitDateText(dateText());
    // Text that does not split and a day that does not exist share one message: "2/30/2001"
    // splits, then fails the calendar test.
    if (!d || !frame::isCalendarDay(d->month, d->day, d->year))
        fail("the date \"" + std::string(dateText()) +
             "\" is not a calendar date written month/day/four-digit year");
    return *d;
}

std::optional<double> SingleVariableReader::valueIfNumber(int c) const {
    double v = 0;
    // The -99 marker is a number here and is returned as such; nothing is returned only for text
    // that does not parse.
    if (!frame::parseNumber(field(c), v)) return std::nullopt;
    return v;
}

double SingleVariableReader::value(int c) const {
    auto v = valueIfNumber(c);
    if (!v) fail("the value \"" + std::string(field(c)) + "\" is not a number");
    return *v;
}

}  // namespace shared
