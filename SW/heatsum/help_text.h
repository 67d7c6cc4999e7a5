#pragma once
// heatsum's help and about texts, drawn as its help and about pictures.

namespace heatsum {

inline constexpr const char* kHelpText =
    "heatsum - degree-day sums by crop stage\n"
    "\n"
    "What it does: from the start day (month and day) on, adds for each day the mean of its\n"
    "maximum and minimum less the base temperature, stage by stage. The stages end at the\n"
    "days after sowing given as a list separated by commas (at least two, at most 50), such\n"
    "as 30,60,90. Only the first occurrence of the start day in the file is used; stages run\n"
    "on across the end of a year. Degree days are not bounded at 0. A day that the stages\n"
    "cover and that holds -99 (not observed) in either value stops the run at its line.\n"
    "\n"
    "What it reads: a daily file of the degree-day form - station line, header line, then one\n"
    "record a day: the date as month/day/year, the maximum and the minimum in degC. The file\n"
    "must hold every day up to the last day of the last stage.\n"
    "\n"
    "The report goes to the output folder under the input's file name and lists each stage's\n"
    "days, its degree days and the cumulative degree days. After a fault no report is written.\n";

// Unlike cropstress' texts, this one and the help text end with a line break.
inline constexpr const char* kAboutText =
    "heatsum\n"
    "\n"
    "Degree days by crop stage, part of the Monsoonscope suite of agro-meteorological\n"
    "programs.\n";

}  // namespace heatsum
