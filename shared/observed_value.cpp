/*
 * Turns a missing-value marker into a FileFault that names the value and its line. The two series
 * overloads walk the block last read and hand each value to the first overload, together with a
 * line counted back from the reader's position.
 */
#include "shared/observed_value.h"

#include "frame/text/fault.h"
#include "shared/daily_file.h"

namespace shared {

void requireObserved(double value, const std::string& file, long line, std::string_view quantity,
                     std::string_view period, int number, std::optional<int> year) {
    if (!isMissing(value)) return;
    std::string what = "the " + std::string(quantity) + " of " + std::string(period) + " " + std::to_string(number);
    if (year) what += " of " + std::to_string(*year);
    what += " is -99, not observed: the run cannot step over a " + std::string(period) + " without a value";
    if (year) what += "; leave " + std::to_string(*year) + " out of the run";
    throw frame::FileFault(file, line, what);
}

long blockLine(const WeeklySeriesReader& in, int week) { return in.lineNumber() - kWeeks + week; }

long blockLine(const MonthlySeriesReader& in, int month) { return in.lineNumber() - 12 + month; }

void requireObserved(const WeeklySeriesReader& in, int from, int to, std::string_view quantity) {
    for (int w = from; w <= to; ++w)
        requireObserved(in.value(w), in.name(), blockLine(in, w), quantity, "week", w, in.year());
}

void requireObserved(const MonthlySeriesReader& in, std::string_view quantity) {
    for (int m = 1; m <= 12; ++m)
        requireObserved(in.values()[static_cast<std::size_t>(m - 1)], in.name(), blockLine(in, m), quantity, "month", m,
                        in.year());
}

}  // namespace shared
