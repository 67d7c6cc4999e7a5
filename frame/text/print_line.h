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
    TextOut& text(char c) {   // one character, without a copy call
        buf_.push_back(c);
        return *this;
    }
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

// Report text gathered in a fixed buffer and added to a string a block at a time: for
// reports written number by number, where each number is laid out in place.
// Flushed when full and when it goes.
class BlockOut {
public:
    explicit BlockOut(std::string& out) : out_(out) {}
    ~BlockOut() { flush(); }
    BlockOut(const BlockOut&) = delete;
    BlockOut& operator=(const BlockOut&) = delete;
    BlockOut& text(std::string_view s);
    BlockOut& text(char c) {
        if (n_ == sizeof buf_) flush();
        buf_[n_++] = c;
        return *this;
    }
    BlockOut& pattern(double v, std::string_view p);   // formatPattern's text
    BlockOut& pattern(float v, std::string_view p);
    BlockOut& endLine() { return text('\r').text('\n'); }
    void flush() {
        out_.append(buf_, n_);
        n_ = 0;
    }
private:
    template <class T>
    BlockOut& laidOut(T v, std::string_view p);
    std::string& out_;
    std::size_t n_ = 0;
    char buf_[4096];
};

}  // namespace frame
