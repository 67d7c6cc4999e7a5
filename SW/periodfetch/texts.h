/*
 * Holds the two texts that the window copies into strings and hands to its help and about panels.
 * They are plain constants, but the help text states rules that the extraction code keeps, so the
 * two must change together.
 */
#pragma once
// The help and about texts of periodfetch, drawn as its help and about pictures.
#include <string_view>

namespace periodfetch {

// The limit of 20 value columns is kMaxHeadings less the date heading. The winter example follows
// from the day keys: 11/1 is 1101 and 2/28 is 228, so one window cannot hold both, while 1101 to
// 1231 and 101 to 228 each run upwards.
inline constexpr std::string_view kHelpText =
    "periodfetch - calendar window extraction\n"
    "\n"
    "Cuts a calendar window out of a daily data file: the records whose year lies\n"
    "between the years of the start and end dates and whose month and day lie between\n"
    "their months and days, in every year of that range, with the columns you tick.\n"
    "\n"
    "Use:\n"
    "  1. Browse: choose the daily data file. Its headings fill the list; the dates of\n"
    "     its first and last records show above the date boxes.\n"
    "  2. Tick the columns to keep (the date is always kept).\n"
    "  3. Type the start and end dates as month/day/year, such as 6/1/1990 and\n"
    "     9/30/2000: that keeps 1 June to 30 September of each year from 1990 to 2000.\n"
    "     Both ends count. A window cannot run across the end of a year: a winter\n"
    "     season such as 11/1 to 2/28 is two extracts, 11/1 to 12/31 and 1/1 to 2/28.\n"
    "  4. Retrieve: the extract goes into the output folder under the input's name.\n"
    "\n"
    "Values are copied as they stand in the file. With one ticked column the extract\n"
    "is a single-variable daily file for the one-variable analyses.\n"
    "A file chosen in the output folder itself is refused: its extract would replace it.\n"
    "A file of more than 20 value columns cannot be loaded.\n";

inline constexpr std::string_view kAboutText =
    "periodfetch\n"
    "\n"
    "Extraction of calendar windows and columns from daily station data.\n"
    "Part of Monsoonscope, the suite of programs for the agro-meteorological analysis of\n"
    "station weather records.\n";

}  // namespace periodfetch
