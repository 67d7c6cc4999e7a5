/*
 * Holds the wording of the help and about displays as two compile-time strings, which the window
 * passes to the shell when it lays itself out. The help text states the season rules in words,
 * with the limits 0.5 and 0.25 and the range 53 to 104 written out, so a change to the search or
 * to the input checks has to be repeated here.
 */
#pragma once
// seasonreach's help and about texts, drawn as its help and about pictures.

namespace seasonreach {

// The adjacent literals join into a single string, so the text breaks just where a newline escape
// is written, not where the source lines end.
inline constexpr const char* kHelpText =
    "seasonreach - length of the growing period from the weekly soil-moisture balance\n"
    "\n"
    "What it does: runs the Thornthwaite soil water balance week after week over every year\n"
    "of a weekly rainfall series and takes each week's moisture availability index\n"
    "(actual / potential evapotranspiration). For each year:\n"
    "  start - the first week from EWS on (not after LWS) with an index of at least 0.5\n"
    "          that is followed by a week with an index above 0.5;\n"
    "  end   - the last week, from EWE on, with an index of at least 0.25 that is followed\n"
    "          by three weeks below 0.25 (searched on into the following year when needed).\n"
    "          An EWE of 53 to 104 fixes the end in the following year (53 is its week 1).\n"
    "The report gives start, end, duration (weeks) and the season's total rainfall (TRF).\n"
    "\n"
    "Inputs:\n"
    "  PPT File: a weekly rainfall series file (52 records a year).\n"
    "  PET File: a weekly PET series file; PET Type Actual - one year of PET for each year\n"
    "  of the rainfall file, in the same order; any other type - one year used every year.\n"
    "  ISM: initial soil moisture (mm); AWHC: available water holding capacity (mm).\n"
    "\n"
    "Output: output/<rainfall file name in capitals, .CSV as .txt>. View opens it.\n"
    "A week with PET 0 counts an index of 0.\n";

inline constexpr const char* kAboutText =
    "seasonreach\n"
    "\n"
    "Length of the growing period from the weekly soil-moisture balance.\n"
    "Part of the Monsoonscope suite of agro-meteorological tools.\n";

}  // namespace seasonreach
