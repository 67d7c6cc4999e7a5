#pragma once
// The single-variable daily file: line 1 the station line without commas, line 2 "Date"
// and the source column's own heading, then one record a day of the date text and the
// value. The degree-day form carries two headings and two values a record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text/field_reader.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"

namespace shared {

class SingleVariableWriter {
public:
    // headings: the source column's heading (one), or the degree-day form's two, in the
    // order the values will follow. The station line loses its commas; the headings and
    // the date texts are written without blanks around them.
    SingleVariableWriter(std::string_view station, const std::vector<std::string>& headings);

    int values() const { return values_; }

    // A record whose values are written by item printing: a number as " 12.5 ", a text as
    // it is, the empty value as nothing. As many values as the file has headings.
    void printed(std::string_view date, const std::vector<frame::Untyped>& values);
    // A record whose values are the fields' texts as read, without blanks: "12.5", "-99.0".
    void copied(std::string_view date, const std::vector<std::string_view>& values);

    std::string take() { return out_.take(); }

private:
    frame::TextOut out_;
    int values_;
};

// An untyped value from a field's text: the number when the whole field (blanks around
// it aside) reads as one, else the text; the empty field gives the empty value.
frame::Untyped untypedOf(std::string_view field);

// Reads a single-variable daily file, tolerant of commas in the station line, leading
// zeros in dates and blanks around fields, strict on record shape: every record holds
// exactly 1 + values fields, else a FileFault naming the file and the line.
class SingleVariableReader {
public:
    explicit SingleVariableReader(const std::string& path, int values = 1);
    SingleVariableReader(std::string content, std::string name, int values = 1);

    const std::string& station() const { return station_; }          // line 1, whole
    const std::string& headerLine() const { return header_; }        // line 2, whole
    // The heading of value column c (1..values) from line 2; FileFault naming line 2 when
    // the line does not hold exactly 1 + values fields.
    std::string heading(int c = 1) const;

    bool next();                                   // false at the end; trailing empty lines passed over
    std::string_view dateText() const { return (*fields_)[0]; }
    std::string_view field(int i) const { return (*fields_)[i]; }
    // The date by the text's characters (month before the first "/", the day between the
    // "/"s, the year the last four characters), calendar-checked; FileFault naming the line.
    DateParts date() const;
    // The value of column c as a number; FileFault naming the line when it is not one.
    double value(int c = 1) const;
    std::optional<double> valueIfNumber(int c = 1) const;

    long lineNumber() const { return reader_.lineNumber(); }
    const std::string& name() const { return reader_.name(); }
    [[noreturn]] void fail(const std::string& what) const { reader_.fail(what); }

private:
    void readHead();
    frame::RecordReader reader_;
    int values_;
    std::string station_, header_;
    const std::vector<std::string_view>* fields_ = nullptr;
};

}  // namespace shared
