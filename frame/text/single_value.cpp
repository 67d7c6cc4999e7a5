/*
 * Narrows doubles to float behind a range test that infinity and NaN both fail; the shorter
 * overloads hand a refused value on to the five-argument one, which words the fault.
 */
#include "frame/text/single_value.h"

#include <cfloat>
#include <cmath>

#include "frame/text/fault.h"
#include "frame/text/number_text.h"

namespace frame {

float toSingle(double v, std::string_view text, std::string_view after, const std::string& file, long line) {
    if (!(std::fabs(v) <= FLT_MAX))   // also refuses NaN
        throw FileFault(file, line,
                        "the number " + std::string(text) + std::string(after) + " is too large to be read");
    return static_cast<float>(v);
}

float toSingle(double v, std::string_view text, const std::string& file, long line) {
    return toSingle(v, text, {}, file, line);
}

float toSingle(double v, const std::string& file, long line) {
    // The text from digits(v) is built on a refusal, not for values in range.
    if (!(std::fabs(v) <= FLT_MAX)) return toSingle(v, digits(v), file, line);
    return static_cast<float>(v);
}

}  // namespace frame
