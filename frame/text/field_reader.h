#pragma once
// Stream reading of a text file's fields and lines, as the suite's files are read:
// a field ends at a comma or a line end, blanks around it are dropped, a double-quoted
// field may hold commas, records may straddle lines. Readers accept CR LF and LF; a CR
// alone inside a line is an ordinary character.
// A comma that ends a line is followed by one more, empty, field. After a closing double
// quote everything up to the next separator is passed over; a quote that is not closed
// runs to the line end. A field or line read where the file has ended is a FileFault
// naming the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace frame {

// An untyped value: empty, a number, or a text.
struct Untyped {
    std::variant<std::monostate, double, std::string> v;
    bool isEmpty() const { return v.index() == 0; }
    bool isNumber() const { return v.index() == 1; }
    bool isText() const { return v.index() == 2; }
    double number() const;            // 0 for empty or text
    std::string text() const;         // the text, or the number's digits, or ""
};

class FieldReader {
public:
    // content is the whole file; name is used in fault messages.
    FieldReader(std::string content, std::string name);
    static FieldReader open(const std::string& path);   // reads the file; FileFault if missing

    bool atEnd() const;               // end test: nothing left to read
    std::string field();              // text target; FileFault when read past the end
    // Number targets take the number at the start of the field, as valueOf does (0 when
    // the field does not start with one); a number the target cannot hold, or a field that
    // holds a control byte, is a FileFault naming the file and line.
    double number();                  // double target; 0 when the field is no number
    float single();                   // single-precision target
    std::int32_t whole();             // whole-number target, rounded half away from zero
    Untyped untyped();                // untyped target: a number when the whole field is one
    std::string line();               // line reader: rest of the current line
    long lineNumber() const;          // 1-based line of the current position
    const std::string& name() const { return name_; }

private:
    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    long line_ = 1;
};

}  // namespace frame
