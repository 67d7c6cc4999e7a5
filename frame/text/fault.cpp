/*
 * Composes a file fault's message and keeps its parts.
 */
#include "frame/text/fault.h"

namespace frame {

static std::string describe(const std::string& file, long line, const std::string& what) {
    if (line > 0) return file + " line " + std::to_string(line) + ": " + what;
    return file + ": " + what;
}

// The base is initialised first, so describe reads both strings before they are moved.
FileFault::FileFault(std::string file, long line, std::string what)
    : std::runtime_error(describe(file, line, what)),
      file_(std::move(file)), line_(line), problem_(std::move(what)) {}

}  // namespace frame
