#pragma once
// The calendar days of a span, and the daily records of a fixture written day by day: for
// every day the date text and the value text that a function gives for it.

#include <functional>
#include <optional>
#include <string>

#include "frame/text/dates.h"

namespace mstest {

// Calls `f` with every calendar day from `from` to `to` (both included), in date order.
inline void eachDay(frame::Date from, frame::Date to, const std::function<void(const frame::Date&)>& f) {
    for (frame::Date d = from;;) {
        f(d);
        if (d == to) break;
        if (++d.day > frame::daysInMonth(d.month, d.year)) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
    }
}

// "m/d/yyyy,<text>" and CR LF for every calendar day from `from` to `to` (both included),
// in date order; a day for which `value` gives nothing has no record.
inline std::string dailyRecords(frame::Date from, frame::Date to,
                                const std::function<std::optional<std::string>(const frame::Date&)>& value) {
    std::string out;
    eachDay(from, to, [&](const frame::Date& d) {
        if (auto text = value(d)) out += frame::dateText(d) + "," + *text + "\r\n";
    });
    return out;
}

}  // namespace mstest
