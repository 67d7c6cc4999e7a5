#pragma once
// markovchanceWeekly's report: for each limit a table of the initial and conditional wet and
// dry probabilities of each week of the range, then the inputs as typed.
#include <string>
#include <vector>

#include "shared/transition_core.h"

namespace markovchance {

// The boxes of the window, as typed (trimmed).
struct Inputs {
    std::string path, startWeek, endWeek, startYear, endYear, limits;
};

// output folder + the input's file name less its last four characters + ".txt".
std::string reportPath(const std::string& outputFolder, const std::string& input);

// The whole report for weeks sw..ew (no row when sw > ew) and years sy..ey.
std::string markovReport(const Inputs& in, const shared::transition::RainTable& rain,
                         const std::vector<double>& limits, int sw, int ew, double sy, double ey);

// The run: reads the chosen years, writes the report (never over the input) and returns
// its path. FileFault for faults in the files; BeyondTable for choices beyond the tables.
std::string runMarkov(const Inputs& in, const std::string& outputFolder);

}  // namespace markovchance
