#pragma once
// Line-based record reading for the suite's data files: one record per line, the field
// count checked against the line, trailing empty lines passed over, a mismatch reported
// with the file and the line number.
#include <string>
#include <string_view>
#include <vector>

namespace frame {

class RecordReader {
public:
    RecordReader(std::string content, std::string name);
    static RecordReader open(const std::string& path);   // FileFault if missing

    bool atEnd();                         // true when only empty (or all-blank) lines remain
    std::string line();                   // next whole line (CR stripped); FileFault past the end
    std::string_view lineView();          // the same as a view of the reader's own text
    // Next line split at commas into fields trimmed of blanks; FileFault naming the line
    // when the count is not `count` (count < 0: any count). Views stay valid until the
    // next call.
    const std::vector<std::string_view>& record(int count = -1);
    // Next line split as splitFieldsQuoted does, into `fields`; FileFault naming the line
    // when the count is not `count` (count < 0: any count), an all-blank line called an
    // empty line.
    void quotedRecord(std::vector<std::string>& fields, int count = -1);
    // As above, each field a view of the reader's own text (no copy), valid as long as
    // the reader lives.
    void quotedRecord(std::vector<std::string_view>& fields, int count = -1);
    long lineNumber() const { return line_; }     // line of the last line/record read
    const std::string& name() const { return name_; }
    [[noreturn]] void fail(const std::string& what) const;  // FileFault at the last line read

private:
    template <class Fields>
    void quotedFields(Fields& fields, int count);
    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    std::size_t contentEnd_ = 0;   // just past the last character that is not a blank or line end
    long line_ = 0;
    std::vector<std::string_view> fields_;
};

// One line split into fields as the field reader reads them: blanks around a field
// dropped; a field that opens with a double quote runs to the closing quote (commas
// included), without the quotes, and what follows that quote up to the next comma is
// passed over. `fields` is cleared first; an empty line is one empty field.
void splitFieldsQuoted(std::string_view line, std::vector<std::string>& fields);
// As above, each field a view of the line.
void splitFieldsQuoted(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace frame
