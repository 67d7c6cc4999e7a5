#include "frame/text/field_reader.h"

#include <cmath>

#include "frame/text/detail.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/single_value.h"
#include "frame/text/text_util.h"

namespace frame {

double Untyped::number() const { return isNumber() ? std::get<double>(v) : 0.0; }

std::string Untyped::text() const {
    if (isText()) return std::get<std::string>(v);
    if (isNumber()) return digits(std::get<double>(v));
    return std::string();
}

FieldReader::FieldReader(std::string content, std::string name)
    : text_(std::move(content)), name_(std::move(name)) {}

FieldReader FieldReader::open(const std::string& path) {
    return FieldReader(detail::readWholeFile(path), path);
}

namespace {

// Length of the line end at p (LF, CR LF, or a CR that closes the file), 0 when none.
inline std::size_t lineEndAt(const std::string& t, std::size_t p) {
    if (p >= t.size()) return 0;
    if (t[p] == '\n') return 1;
    if (t[p] == '\r') {
        if (p + 1 == t.size()) return 1;
        if (t[p + 1] == '\n') return 2;
    }
    return 0;
}

struct RawField {
    std::string_view text;   // a view into the reader's text
    bool quoted = false;
    long line = 0;
};

}  // namespace

bool FieldReader::atEnd() const { return pos_ >= text_.size(); }

long FieldReader::lineNumber() const { return line_; }

static void endsEarly(const std::string& name) {
    throw FileFault(name, 0, "the file ends early: more was expected after its last line");
}

// Reads the next field: blanks skipped, a double-quoted field up to its closing quote
// (whatever stands between that quote and the separator is passed over), otherwise up
// to the next comma or line end with its trailing blanks dropped. The separator is
// consumed. A comma that ends a line is followed by one more, empty, field.
static RawField readRaw(const std::string& t, std::size_t& pos, long& line, const std::string& name) {
    if (pos >= t.size()) endsEarly(name);
    RawField f;
    f.line = line;
    const std::size_t n = t.size();
    while (pos < n && t[pos] == ' ') ++pos;
    auto consumeSeparator = [&](std::size_t p) {
        // p is at a comma, a line end or the end of the text.
        if (p >= n) {
            pos = n;
        } else if (t[p] == ',') {
            pos = p + 1;
        } else {
            pos = p + lineEndAt(t, p);
            ++line;
        }
    };
    auto nextSeparator = [&](std::size_t p) {
        while (p < n && t[p] != ',' && lineEndAt(t, p) == 0) ++p;
        return p;
    };
    if (pos < n && t[pos] == '"') {
        f.quoted = true;
        std::size_t p = pos + 1;
        while (p < n && t[p] != '"' && lineEndAt(t, p) == 0) ++p;
        f.text = std::string_view(t).substr(pos + 1, p - pos - 1);
        if (p < n && t[p] == '"') ++p;
        consumeSeparator(nextSeparator(p));
        return f;
    }
    const std::size_t start = pos;
    const std::size_t sep = nextSeparator(pos);
    std::size_t e = sep;
    while (e > start && t[e - 1] == ' ') --e;
    f.text = std::string_view(t).substr(start, e - start);
    consumeSeparator(sep);
    return f;
}

std::string FieldReader::field() { return std::string(readRaw(text_, pos_, line_, name_).text); }

static double numberOf(const RawField& f, const std::string& name) {
    // The leading number counts only in a field of text: a control byte makes it no number.
    if (holdsControlByte(f.text))
        throw FileFault(name, f.line, "the value \"" + std::string(f.text) + "\" is not a number");
    const auto s = detail::scanNumber(f.text);
    if (s.overflow)
        throw FileFault(name, f.line, "the number " + std::string(f.text) + " is too large to be read");
    return s.value;
}

double FieldReader::number() {
    const RawField f = readRaw(text_, pos_, line_, name_);
    return numberOf(f, name_);
}

float FieldReader::single() {
    const RawField f = readRaw(text_, pos_, line_, name_);
    return toSingle(numberOf(f, name_), f.text, name_, f.line);
}

std::int32_t FieldReader::whole() {
    const RawField f = readRaw(text_, pos_, line_, name_);
    const double v = std::round(numberOf(f, name_));   // half away from zero
    if (v > 2147483647.0 || v < -2147483648.0)
        throw FileFault(name_, f.line,
                        "the number " + std::string(f.text) + " is too large for a whole number");
    return static_cast<std::int32_t>(v);
}

Untyped FieldReader::untyped() {
    const RawField f = readRaw(text_, pos_, line_, name_);
    Untyped u;
    double v = 0;
    if (f.quoted)
        u.v = std::string(f.text);
    else if (f.text.empty())
        u.v = std::monostate{};
    else if (parseNumber(f.text, v))
        u.v = v;
    else
        u.v = std::string(f.text);
    return u;
}

std::string FieldReader::line() {
    if (pos_ >= text_.size()) endsEarly(name_);
    const std::size_t start = pos_;
    std::size_t p = pos_;
    const std::size_t n = text_.size();
    while (p < n && lineEndAt(text_, p) == 0) ++p;
    std::string out(text_, start, p - start);
    if (p < n) {
        pos_ = p + lineEndAt(text_, p);
        ++line_;
    } else {
        pos_ = n;
    }
    return out;
}

}  // namespace frame
