/*
 * Parses the ranges text into nine records and prints them back as report lines. readRangesFile
 * hands the file's text to readRanges, which draws labels and limits in strict order through
 * LimitStream; trailerLines walks the finished records the same way.
 */
#include "SW/rawscreen/ranges.h"

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/field_reader.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"

namespace rawscreen {

namespace {

// Used only in the fault text; the loop in readRanges decides how many fields are read, so the two
// must agree.
constexpr int kFields = 26;   // 3 + 3 + 2 + 6 x 3

// Counts the fields taken and turns an early end into a fault. It keeps a reference, so the reader
// must outlive it.
class LimitStream {
public:
    explicit LimitStream(frame::FieldReader& in) : in_(in) {}

    std::string text() {
        if (in_.atEnd())
            throw frame::FileFault(in_.name(), in_.lineNumber(),
                                   "the ranges file ends after " + std::to_string(read_) +
                                       " of its " + std::to_string(kFields) + " fields");
        ++read_;
        return in_.field();
    }

    double number(int record) {
        // Taken before the read, since reading the field may move the reader on to a later line.
        long line = in_.lineNumber();
        std::string field = text();
        double v = 0;
        if (field.empty())
            throw frame::FileFault(in_.name(), line,
                                   "the limit of record " + std::to_string(record) + " is empty");
        if (!frame::parseNumber(field, v))
            throw frame::FileFault(in_.name(), line,
                                   "the limit \"" + field + "\" of record " +
                                       std::to_string(record) + " is not a number");
        return v;
    }

private:
    frame::FieldReader& in_;
    int read_ = 0;
};

// Trimmed so that joined limits read 10-48 without blanks inside.
std::string bare(double v) { return frame::trim(frame::numberText(v)); }

}  // namespace

Ranges readRanges(std::string content, const std::string& name) {
    frame::FieldReader in(std::move(content), name);
    LimitStream fields(in);
    Ranges r;
    for (int i = 0; i < kRangeRecords; ++i) {
        RangeRecord& rec = r.records[i];
        rec.label = fields.text();
        rec.lower = fields.number(i + 1);
        // This record has one limit. Reading an upper one here would take the next record's label
        // and shift everything after it.
        if (i == kDiffRecord) {
            rec.text = bare(rec.lower);
            continue;
        }
        rec.upper = fields.number(i + 1);
        rec.text = bare(rec.lower) + "-" + bare(rec.upper);
        // Indices 3 and 4 are records 4 and 5: limits 20 and 100 give OUT OF RANGE 20-100.
        if (i == 3 || i == 4) rec.text = "OUT OF RANGE " + rec.text;
    }
    return r;
}

Ranges readRangesFile(const std::string& path) {
    return readRanges(frame::fs::readText(path), path);
}

std::string trailerLines(const Ranges& r) {
    frame::TextOut out;
    for (int i = 0; i < kRangeRecords; ++i) {
        const RangeRecord& rec = r.records[i];
        out.text(rec.label).text(",").num(rec.lower);
        // Skips the same field readRanges skips, as the upper limit there is just the default 0.
        if (i != kDiffRecord) out.text(",").num(rec.upper);
        out.endLine();
    }
    return out.take();
}

}  // namespace rawscreen
