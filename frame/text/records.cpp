/*
 * Reads a text held whole in memory, line by line or as comma-separated fields. The reading calls
 * share one position and one line counter, so they can be mixed and each goes on where the last
 * one stopped. Plain records are split in a single pass over the text into a reused vector; quoted
 * ones first take a line and then split it. Fields and lines handed out as views point into the
 * reader's own text.
 */
#include "frame/text/records.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frame/text/detail.h"
#include "frame/text/fault.h"

namespace frame {

namespace {

inline bool isFiller(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

RecordReader::RecordReader(std::string content, std::string name)
    : text_(std::move(content)), name_(std::move(name)) {
    // Blank lines at the end don't count as content: for "1,2\r\n\r\n" the size is 7 and
    // contentEnd_ is 3.
    contentEnd_ = text_.size();
    while (contentEnd_ > 0 && isFiller(text_[contentEnd_ - 1])) --contentEnd_;
    fields_.reserve(16);
}

RecordReader RecordReader::open(const std::string& path) {
    return RecordReader(detail::readWholeFile(path), path);
}

// Tested against contentEnd_, not the text's size: line() can still return the blank lines at the
// end after this has become true.
bool RecordReader::atEnd() { return pos_ >= contentEnd_; }

// Names the line read last, so line_ must be counted up before a check on that line fails.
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
    // The test against pos keeps an empty line from looking at the character before it. For
    // "ab\r\n" from 0, end is 3, stop is 2 and pos moves to 4.
    if (stop > pos && base[stop - 1] == '\r') --stop;
    std::string_view out(base + pos, stop - pos);
    pos = lf ? end + 1 : n;
    ++line;
    return out;
}

std::string RecordReader::line() { return std::string(nextLine(text_, pos_, line_, name_)); }

std::string_view RecordReader::lineView() { return nextLine(text_, pos_, line_, name_); }

// Quotes have no meaning here; every comma splits. The result is the reader's own vector,
// overwritten by the next call. A negative count accepts any number of fields.
const std::vector<std::string_view>& RecordReader::record(int count) {
    if (pos_ >= contentEnd_)
        throw FileFault(name_, 0, "the file ends early: more records were expected after line " +
                                      std::to_string(line_));
    // One pass over the line: split at commas, stop at the line end. Fields are trimmed
    // afterwards, and only when the line holds a blank at all.
    // Fields are written in place over the vector's elements; it grows only when a line
    // has more fields than any before it, and is cut to this line's count at the end.
    std::string_view* out = fields_.data();
    std::string_view* limit = out + fields_.size();
    const auto push = [&](const char* b, std::size_t n) {
        // resize may move the elements, so out and limit are rebuilt from the number used. A first
        // record starts with no elements and gets 16; its 17th field makes that 48.
        if (out == limit) [[unlikely]] {
            const std::size_t used = static_cast<std::size_t>(out - fields_.data());
            fields_.resize(2 * used + 16);
            out = fields_.data() + used;
            limit = fields_.data() + fields_.size();
        }
        *out++ = std::string_view(b, n);
    };
    const char* const base = text_.data();
    const char* const end = base + text_.size();
    const char* p = base + pos_;
    const char* const lineStart = p;
    const char* start = p;
    bool blanks = false;
    // Each set bit is a comma at that distance from `at`, taken lowest first: 0b10100 gives
    // offsets 2 and 4. start outlives the call, so a field can run across blocks.
    const auto split = [&](const char* at, unsigned commas) {
        for (; commas != 0; commas &= commas - 1) {
            const char* const q = at + __builtin_ctz(commas);
            push(start, static_cast<std::size_t>(q - start));
            start = q + 1;
        }
    };
#if defined(__SSE2__)
    // Commas, blanks and the line end are found sixteen characters at a time where the
    // text leaves room, one at a time near its end.
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(','))));
        unsigned blank = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '))));
        const unsigned lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
        if (lf != 0) {
            // Lowest set bit minus one masks what lies before the first line end: with lf
            // 0b1001000 it is 0b111, positions 0 to 2. Commas and blanks of the next line are thus
            // ignored.
            const unsigned before = (lf & (0u - lf)) - 1;   // the characters before the line end
            split(p, commas & before);
            blanks = blanks || (blank & before) != 0;
            p += __builtin_ctz(lf);
            goto lineDone;
        }
        split(p, commas);
        blanks = blanks || blank != 0;
    }
#endif
    for (; p < end && *p != '\n'; ++p) {
        if (*p == ',') {
            push(start, static_cast<std::size_t>(p - start));
            start = p + 1;
        } else if (*p == ' ') {
            blanks = true;
        }
    }
#if defined(__SSE2__)
lineDone:
#endif
    {
        const char* e = p;
        if (e > start && e[-1] == '\r') --e;
        // The last field has no comma behind it and is added even when empty: "1,2," gives three
        // fields, an empty line one.
        push(start, static_cast<std::size_t>(e - start));
    }
    fields_.resize(static_cast<std::size_t>(out - fields_.data()));
    // Only spaces are trimmed; a tab stays part of its field.
    if (blanks)
        for (std::string_view& f : fields_) {
            const char* b = f.data();
            const char* e = b + f.size();
            while (b < e && *b == ' ') ++b;
            while (e > b && e[-1] == ' ') --e;
            f = std::string_view(b, static_cast<std::size_t>(e - b));
        }
    const std::string_view ln(lineStart, static_cast<std::size_t>(p - lineStart));
    // Position and line number move on before the count is checked, so a fault names this line and
    // the next read starts after it.
    pos_ = p == end ? text_.size() : static_cast<std::size_t>(p + 1 - base);
    ++line_;
    if (count >= 0 && static_cast<int>(fields_.size()) != count) {
        if (ln.find_first_not_of(" \t\r") == std::string_view::npos)
            fail("expected " + std::to_string(count) + " fields, found an empty line");
        fail("expected " + std::to_string(count) + " fields, found " +
             std::to_string(fields_.size()));
    }
    return fields_;
}

namespace {

// The quoted split into any container of texts made from views of the line.
template <class Fields>
void splitQuoted(std::string_view line, Fields& fields) {
    fields.clear();
    // Gives the same fields as the loop below would for a line without quotes.
    if (line.find('"') == std::string_view::npos) {
        // No quote: one pass over the line, each field trimmed of blanks at its ends.
        const char* const end = line.data() + line.size();
        const char* start = line.data();
        for (const char* p = start;; ++p) {
            if (p == end || *p == ',') {
                const char* b = start;
                const char* e = p;
                while (b < e && *b == ' ') ++b;
                while (e > b && e[-1] == ' ') --e;
                fields.emplace_back(std::string_view(b, static_cast<std::size_t>(e - b)));
                if (p == end) return;
                start = p + 1;
            }
        }
    }
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t comma;
        // A quote counts only as the first non-blank character of a field. Text inside is kept
        // untrimmed, and the search for the comma starts at the closing quote: "a, b" ,c in quotes
        // as shown gives a, b and then c. Without a closing quote the field takes the rest of the
        // line.
        if (i < line.size() && line[i] == '"') {
            const auto close = line.find('"', i + 1);
            const auto end = close == std::string_view::npos ? line.size() : close;
            fields.emplace_back(line.substr(i + 1, end - i - 1));
            comma = line.find(',', end);
        } else {
            comma = line.find(',', i);
            auto end = comma == std::string_view::npos ? line.size() : comma;
            while (end > i && line[end - 1] == ' ') --end;
            fields.emplace_back(line.substr(i, end - i));
        }
        if (comma == std::string_view::npos) return;
        i = comma + 1;
    }
}

}  // namespace

template <class Fields>
void RecordReader::quotedFields(Fields& fields, int count) {
    const std::string_view ln = nextLine(text_, pos_, line_, name_);
    splitQuoted(ln, fields);
    // The caller's vector is already filled when a wrong count raises the fault. The line end is
    // gone from ln, so only blanks are looked for.
    if (count >= 0 && static_cast<int>(fields.size()) != count) {
        const std::string expected = "expected " + std::to_string(count) + " fields, found ";
        if (ln.find_first_not_of(' ') == std::string_view::npos) fail(expected + "an empty line");
        fail(expected + std::to_string(fields.size()));
    }
}

void RecordReader::quotedRecord(std::vector<std::string>& fields, int count) { quotedFields(fields, count); }

// These fields are views into text_, where the string version above makes copies.
void RecordReader::quotedRecord(std::vector<std::string_view>& fields, int count) { quotedFields(fields, count); }

void splitFieldsQuoted(std::string_view line, std::vector<std::string>& fields) { splitQuoted(line, fields); }

// The views point into the caller's line, which must outlive them.
void splitFieldsQuoted(std::string_view line, std::vector<std::string_view>& fields) { splitQuoted(line, fields); }

}  // namespace frame
