/*
 * Builds report text in two ways. TextOut appends each item to one growing string, and its calls
 * return the object so that a statement can be chained. BlockOut collects text in a fixed buffer
 * and passes it to the caller's string when room runs short, so that string lacks the latest text
 * until a flush.
 */
#include "frame/text/print_line.h"

#include <cstring>

#include "frame/text/number_text.h"

namespace frame {

namespace {

void appendNumber(std::string& buf, const std::string& d) {
    if (d[0] != '-') buf += ' ';
    buf += d;
    buf += ' ';
}

}  // namespace

TextOut& TextOut::num(double v) {
    appendNumber(buf_, digits(v));
    return *this;
}

TextOut& TextOut::num(float v) {
    appendNumber(buf_, digits(v));
    return *this;
}

TextOut& TextOut::text(std::string_view s) {
    buf_.append(s);
    return *this;
}

TextOut& TextOut::pattern(double v, std::string_view p) {
    appendPattern(buf_, v, p);
    return *this;
}

TextOut& TextOut::pattern(float v, std::string_view p) {
    appendPattern(buf_, v, p);
    return *this;
}

TextOut& TextOut::untyped(const Untyped& u) {
    if (u.isNumber()) return num(u.number());
    if (u.isText()) return text(std::get<std::string>(u.v));
    return *this;
}

TextOut& TextOut::date(const Date& d) {
    buf_ += dateText(d);
    return *this;
}

TextOut& TextOut::endLine() {
    buf_ += "\r\n";
    return *this;
}

TextOut& TextOut::line(std::string_view s) {
    buf_.append(s);
    buf_ += "\r\n";
    return *this;
}

BlockOut& BlockOut::text(std::string_view s) {
    // n_ never passes the buffer size, so the subtraction cannot wrap. Flushing first keeps the
    // order: earlier text reaches out_ before an oversized one is appended directly.
    if (s.size() > sizeof buf_ - n_) {
        flush();
        if (s.size() > sizeof buf_) {
            out_.append(s);
            return *this;
        }
    }
    std::memcpy(buf_ + n_, s.data(), s.size());
    n_ += s.size();
    return *this;
}

template <class T>
BlockOut& BlockOut::laidOut(T v, std::string_view p) {
    if (sizeof buf_ - n_ < 64) flush();
    const std::size_t n = writePattern(buf_ + n_, sizeof buf_ - n_, v, p);
    // A larger n means nothing was written, so n_ stays and the text is laid out again behind the
    // flushed block.
    if (n <= sizeof buf_ - n_) {
        n_ += n;
        return *this;
    }
    flush();
    appendPattern(out_, v, p);   // a text longer than the whole buffer
    return *this;
}

BlockOut& BlockOut::pattern(double v, std::string_view p) { return laidOut(v, p); }
BlockOut& BlockOut::pattern(float v, std::string_view p) { return laidOut(v, p); }

}  // namespace frame
