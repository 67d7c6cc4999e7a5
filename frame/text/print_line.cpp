#include "frame/text/print_line.h"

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

}  // namespace frame
