/*
 * Provides the help and about wording of cropstress as two constant C strings, with no logic of
 * its own.
 */
#pragma once
// cropstress' help and about texts, drawn as its help and about pictures.

namespace cropstress {

// The figures repeat limits kept in code: ten windows is kMaxWindows, 200 years kMaxYears, 52
// records kWeeks, and the half and the 5 stand in the drought test of droughtReport. Change them
// together. "Below half" is meant strictly: with a mean of 20, a week of 10 is no drought week.
inline constexpr const char* kHelpText =
    "cropstress - crop-drought spells in week windows\n"
    "\n"
    "What it does: for each week window of the drought window file, lists per year the runs\n"
    "of consecutive drought weeks that last at least the window's spell length. A drought\n"
    "week is a week whose value is below half of that week's mean over all years of the\n"
    "file; a week whose mean is below 5 is never a drought week. A week of -99 (not\n"
    "observed) enters no mean and is never a drought week: it ends a run.\n"
    "\n"
    "What it reads: a weekly series file - station line, header line, then 52 records a\n"
    "year (year, week, value), at most 200 years; weeks are taken by position. The windows\n"
    "come from support/cropstress.txt: three free lines, then up to ten lines of start week,\n"
    "end week, label and spell length, closed by a line of dashes.\n"
    "\n"
    "Choices: Browse picks the file. Batch: every file of the same folder with the same\n"
    "last three letters is processed, each into its own report.\n"
    "\n"
    "What it writes: one report per input in the output folder, under the input's name.\n"
    "View opens the report of the chosen file.";

// The last line has no line end, as in the help text, so text appended to it would continue that
// line.
inline constexpr const char* kAboutText =
    "cropstress\n"
    "\n"
    "Crop-drought spells in week windows.\n"
    "Part of the Monsoonscope suite of agro-meteorological tools.";

}  // namespace cropstress
