// Number parsing: the input as one field's text. A value is never infinite nor NaN, the
// strict parse agrees with the leading-number parse, and a parsed value's digits read back.
#include <cmath>

#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/single_value.h"
#include "fuzz/fuzz_target.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    const double lead = frame::valueOf(text);
    fuzz::expectFinite(lead);
    double whole = 0;
    if (frame::parseNumber(text, whole)) {
        fuzz::expectFinite(whole);
        fuzz::expect(whole == lead);
        const std::string d = frame::digits(whole);
        double back = 0;
        fuzz::expect(frame::parseNumber(d, back));
        fuzz::expect(std::fabs(back - whole) <= std::fabs(whole) * 1e-14);
        frame::numberText(whole);
        frame::formatPattern(whole, "####0.#0");
        fuzz::reading([&] {
            const float s = frame::toSingle(whole, text, fuzz::kName, 1);
            fuzz::expectFinite(s);
            frame::digits(s);
            frame::formatPattern(s, "#######0.0");
        });
    }
    // The first line as a format pattern for the rest as a number. A pattern of digit
    // places, a point and blanks gives digits, a point, blanks and a minus sign only.
    const auto nl = text.find('\n');
    if (nl != std::string::npos && nl <= 64) {
        const std::string pattern = text.substr(0, nl);
        const std::string out = frame::formatPattern(frame::valueOf(text.substr(nl + 1)), pattern);
        if (pattern.find_first_not_of("#0. ") == std::string::npos)
            fuzz::expect(out.find_first_not_of("0123456789.- ") == std::string::npos);
    }
    frame::trim(text);
    frame::upper(text);
    return 0;
}
