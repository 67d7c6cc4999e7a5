#include "frame/text/records.h"

#include <cstring>

#include "frame/text/detail.h"
#include "frame/text/fault.h"

namespace frame {

namespace {

inline bool isFiller(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

RecordReader::RecordReader(std::string content, std::string name)
    : text_(std::move(content)), name_(std::move(name)) {
    contentEnd_ = text_.size();
    while (contentEnd_ > 0 && isFiller(text_[contentEnd_ - 1])) --contentEnd_;
    fields_.reserve(16);
}

RecordReader RecordReader::open(const std::string& path) {
    return RecordReader(detail::readWholeFile(path), path);
}

bool RecordReader::atEnd() { return pos_ >= contentEnd_; }

void RecordReader::fail(const std::string& what) const { throw FileFault(name_, line_, what); }

// The next line without its line end (LF or CR LF); FileFault when the file has ended.
static std::string_view nextLine(const std::string& t, std::size_t& pos, long& line,
                                 const std::string& name) {
    const std::size_t n = t.size();
    if (pos >= n)
        throw FileFault(name, 0, "the file ends early: more was expected after line " +
                                     std::to_string(line));
    const char* base = t.data();
    const void* lf = std::memchr(base + pos, '\n', n - pos);
    const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : n;
    std::size_t stop = end;
    if (stop > pos && base[stop - 1] == '\r') --stop;
    std::string_view out(base + pos, stop - pos);
    pos = lf ? end + 1 : n;
    ++line;
    return out;
}

std::string RecordReader::line() { return std::string(nextLine(text_, pos_, line_, name_)); }

const std::vector<std::string_view>& RecordReader::record(int count) {
    if (pos_ >= contentEnd_)
        throw FileFault(name_, 0, "the file ends early: more records were expected after line " +
                                      std::to_string(line_));
    const std::string_view ln = nextLine(text_, pos_, line_, name_);
    fields_.clear();
    const char* p = ln.data();
    const char* const end = p + ln.size();
    for (;;) {
        const void* c = std::memchr(p, ',', static_cast<std::size_t>(end - p));
        const char* stop = c ? static_cast<const char*>(c) : end;
        const char* b = p;
        const char* e = stop;
        while (b < e && *b == ' ') ++b;
        while (e > b && e[-1] == ' ') --e;
        fields_.emplace_back(b, static_cast<std::size_t>(e - b));
        if (!c) break;
        p = stop + 1;
    }
    if (count >= 0 && static_cast<int>(fields_.size()) != count) {
        if (ln.find_first_not_of(" \t") == std::string_view::npos)
            fail("expected " + std::to_string(count) + " fields, found an empty line");
        fail("expected " + std::to_string(count) + " fields, found " +
             std::to_string(fields_.size()));
    }
    return fields_;
}

}  // namespace frame
