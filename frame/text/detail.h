#pragma once
// Helpers shared by the text and platform sources; not for programs.
#include <cstddef>
#include <string>
#include <string_view>

namespace frame::detail {

// The number at the start of `text` (no blanks skipped): sign, digits, point, digits,
// exponent, as far as they go. `used` is the count of characters that make it up
// (0 when the text does not start with a number); `overflow` tells that the number is
// beyond the range of a double, in which case `value` is the largest double of its sign.
struct Scanned {
    double value = 0;
    std::size_t used = 0;
    bool overflow = false;
};
Scanned scanNumber(std::string_view text);

// Every existing component of the path matched without regard to letter case.
std::string resolvePath(const std::string& path);

// The whole content of a file, the path resolved first; FileFault naming `path` when it
// cannot be found or read, or is not a regular file (a FIFO, device or socket is refused
// before anything is read from it).
std::string readWholeFile(const std::string& path);

}  // namespace frame::detail
