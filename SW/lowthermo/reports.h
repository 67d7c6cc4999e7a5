#pragma once
// lowthermo's three reports on daily minima: days at or below each threshold per year and
// month, the list of days in the bands between neighbouring thresholds, and days per band
// per year and month.
#include <vector>

#include "frame/text/print_line.h"
#include "shared/threshold_run.h"

namespace lowthermo {

void writeFrequency(threshold::DailyInput& in, frame::TextOut& out, const std::vector<double>& t);
void writeOccurrance(threshold::DailyInput& in, frame::TextOut& out, const std::vector<double>& t);
void writeFrequencyRange(threshold::DailyInput& in, frame::TextOut& out, const std::vector<double>& t);

}  // namespace lowthermo
