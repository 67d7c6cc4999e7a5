#pragma once
// Item printing: one print statement builds one line of a report. Number items get a
// sign blank in front and one blank after; texts are written as they are.
// TextOut collects a file's lines and ends every line with CR LF. A statement that
// ends with a joiner is simply one that is not yet ended with endLine().
#include <string>
#include <string_view>
#include "frame/text/dates.h"
#include "frame/text/field_reader.h"

namespace frame {

class TextOut {
public:
    TextOut& num(double v);           // " 12.5 ", "-2.5 "
    TextOut& num(float v);
    TextOut& text(std::string_view s);
    TextOut& pattern(double v, std::string_view p);   // formatPattern's text, no blanks added
    TextOut& pattern(float v, std::string_view p);
    TextOut& untyped(const Untyped& u);  // a number as num(), a text as text(), empty: nothing
    TextOut& date(const Date& d);     // the short date form, month first: 3/5/2001
    TextOut& endLine();               // ends the statement: CR LF
    TextOut& line(std::string_view s);  // text + CR LF
    const std::string& str() const { return buf_; }
    std::string take() { return std::move(buf_); }
    void reserve(std::size_t n) { buf_.reserve(n); }
private:
    std::string buf_;
};

}  // namespace frame
