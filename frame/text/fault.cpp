#include "frame/text/fault.h"

#include "frame/text/text_util.h"

namespace frame {

// Control bytes of a file's text (a NUL in a value field) are shown escaped: the message
// passes through C strings on its way to the window, where a NUL would end it.
static std::string describe(const std::string& file, long line, const std::string& what) {
    if (line > 0) return visibleText(file) + " line " + std::to_string(line) + ": " + visibleText(what);
    return visibleText(file) + ": " + visibleText(what);
}

// The base is initialised first, so describe reads both strings before they are moved.
FileFault::FileFault(std::string file, long line, std::string what)
    : std::runtime_error(describe(file, line, what)),
      file_(std::move(file)), line_(line), problem_(std::move(what)) {}

void noDailyRecords(const std::string& file) {
    throw FileFault(file, 0, "the file holds no daily records after its header");
}

void noRecordsAfterHead(const std::string& file) {
    throw FileFault(file, 0, "the file holds no records after its two header lines");
}

}  // namespace frame
