/*
 * Holds two fixed texts as compile-time strings, with line breaks and wrapping set by hand.
 */
#pragma once
// skewfit's help and about texts, drawn as its help and about pictures.

namespace skewfit {

// The limits are typed out, not taken from the code: 103 repeats kMaxYears, and weeks 6 to 8, the
// -99 mark and the -1 mm bound repeat tests in readSeries and fitAmounts. A change there needs the
// same change here. The very large shape is an alpha of 85 or more.
inline constexpr const char* kHelpText =
    "skewfit - weekly rainfall amounts at probability levels\n"
    "\n"
    "What it does: fits a gamma distribution to the rainfall (plus 1 mm) of each standard\n"
    "week and of the annual total over the years of a weekly series file, and gives the\n"
    "amounts reached or exceeded with 90, 75, 50, 25 and 10 % probability, with the mean.\n"
    "Weeks 6 to 8 and periods of very large shape use a normal approximation.\n"
    "\n"
    "What it reads: a weekly series file - station line, header line, then 52 records a\n"
    "year (year, week, rainfall). Weeks are taken by position within each year. The file\n"
    "needs at least two and at most 103 whole years. A week of -99 is not observed: each\n"
    "week is fitted over the years that observed it, the annual total over the years that\n"
    "observed all 52 weeks. Any other weekly value or yearly total of -1 mm or less stops\n"
    "the run. -99 in the report marks a period not observed in at least two years.\n"
    "\n"
    "Choices: Browse picks the file. Batch: every file of the same folder with the same\n"
    "last three letters is processed, each into its own report.\n"
    "\n"
    "What it writes: one report per input in the output folder, under the input's name.\n"
    "View shows the report of the chosen file, indented.";

// Adjacent literals join into one string, so a line breaks only where \n is written; the last line
// has none.
inline constexpr const char* kAboutText =
    "skewfit\n"
    "\n"
    "Incomplete gamma distribution of weekly rainfall.\n"
    "Part of the Monsoonscope suite of agro-meteorological tools.";

}  // namespace skewfit
