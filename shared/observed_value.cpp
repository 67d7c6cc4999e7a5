#include "shared/observed_value.h"

#include "frame/text/fault.h"
#include "shared/daily_file.h"

namespace shared {

void requireObserved(double value, const std::string& file, long line, std::string_view quantity,
                     std::string_view period, int number) {
    if (!isMissing(value)) return;
    throw frame::FileFault(file, line,
                           "the " + std::string(quantity) + " of " + std::string(period) + " " +
                               std::to_string(number) + " is -99, not observed: the run cannot step over a " +
                               std::string(period) + " without a value");
}

long blockLine(const WeeklySeriesReader& in, int week) { return in.lineNumber() - kWeeks + week; }

long blockLine(const MonthlySeriesReader& in, int month) { return in.lineNumber() - 12 + month; }

void requireObserved(const WeeklySeriesReader& in, int from, int to, std::string_view quantity) {
    for (int w = from; w <= to; ++w) requireObserved(in.value(w), in.name(), blockLine(in, w), quantity, "week", w);
}

void requireObserved(const MonthlySeriesReader& in, std::string_view quantity) {
    for (int m = 1; m <= 12; ++m)
        requireObserved(in.values()[static_cast<std::size_t>(m - 1)], in.name(), blockLine(in, m), quantity, "month", m);
}

}  // namespace shared
