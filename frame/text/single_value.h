#pragma once
// The one way a number read from a file becomes a single-precision value: a number that
// single precision cannot hold stops the run with a fault naming the file and line,
// instead of turning into infinity (a conversion out of range is undefined in C++).
// Numbers too small to tell from zero in single precision read as 0 (or the nearest
// value single precision has).
#include <cfloat>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

namespace frame {

float toSingle(double v, const std::string& file, long line);

// As above; `text` is the field as written, named in the fault.
float toSingle(double v, std::string_view text, const std::string& file, long line);

// As above; `after` follows the field text in the fault ("the number 2e36 under RF(FT),
// once converted, is too large to be read").
float toSingle(double v, std::string_view text, std::string_view after, const std::string& file, long line);

// As above; `text()` gives the text named in the fault, made only when there is a fault:
// for values that are computed, whose text costs more than the conversion.
template <class Text>
    requires std::invocable<Text&>
float toSingle(double v, Text&& text, const std::string& file, long line) {
    if (std::fabs(v) <= FLT_MAX) [[likely]] return static_cast<float>(v);
    return toSingle(v, std::string_view(text()), file, line);   // throws
}

}  // namespace frame
