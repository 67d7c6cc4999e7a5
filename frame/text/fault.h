#pragma once
// The one error type for faults in files and folders: which file, which line (0 when
// the fault has no line) and what was wrong, in words a user can act on.
#include <stdexcept>
#include <string>

namespace frame {

class FileFault : public std::runtime_error {
public:
    FileFault(std::string file, long line, std::string what);
    const std::string& file() const { return file_; }
    long line() const { return line_; }
    const std::string& problem() const { return problem_; }
    // what(): "<file> line <n>: <what>", or "<file>: <what>" without a line, each control
    // byte of the file name and of the text shown escaped (\0, \x01).
private:
    std::string file_;
    long line_;
    std::string problem_;
};

// A file of its head lines alone, refused naming it: a result made from it would pass for
// one of data. For a daily data file ("… no daily records after its header"), and for a
// file of two head lines ("… no records after its two header lines").
[[noreturn]] void noDailyRecords(const std::string& file);
[[noreturn]] void noRecordsAfterHead(const std::string& file);

}  // namespace frame
