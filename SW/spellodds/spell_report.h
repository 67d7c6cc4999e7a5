#pragma once
// spellodds' report: for each limit, the probabilities that dry and wet spells of two,
// three and four consecutive weeks start in each week of the range.
#include <array>
#include <string>
#include <vector>

#include "shared/transition_core.h"

namespace spellodds {

// output folder + the input's file name in capitals with ".CSV" turned into ".txt".
std::string reportPath(const std::string& outputFolder, const std::string& input);

// Spells starting in week j, for sw <= j <= ew - 1 (slots by week, 0..52): a spell that
// would need a week after ew is 0.
struct Spells {
    std::array<double, 53> d2{}, d3{}, d4{}, w2{}, w3{}, w4{};
};
Spells spells(const shared::transition::RainTable& rain, double limit, int sw, int ew);

// The whole report for weeks sw..ew and years sy..ey.
std::string spellReport(const shared::transition::RainTable& rain, const std::vector<double>& limits,
                        int sw, int ew, double sy, double ey);

// The boxes of the window, trimmed: path, start and end week, start and end year, limits.
struct Inputs {
    std::string path, startWeek, endWeek, startYear, endYear, limits;
};

// The run: reads the chosen years, writes the report (never over the input) and returns its
// path. FileFault for faults in the files; BeyondTable for choices beyond the tables.
std::string runSpells(const Inputs& in, const std::string& outputFolder);

// The report with 10 blanks in front of every line, as the viewer's copy shows it.
std::string indented(const std::string& report);

}  // namespace spellodds
