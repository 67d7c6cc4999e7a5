/*
 * Holds the help and about texts as constant strings, with no logic. The help text restates by
 * hand the class bounds, seasons and report names that the engine defines, so a change there has
 * to be repeated here.
 */
#pragma once
// stormcount's help and about texts, drawn as its help and about pictures.

namespace stormcount {

// Adjacent literals join with nothing between them, so each line carries its own newline, and the
// last needs none. The bounds match classOf: 25 mm falls in the second class, 99.95 in the fourth
// and 100 in the fifth.
inline constexpr const char* kHelpText =
    "stormcount - heavy rainfall events by class and season\n"
    "\n"
    "What it does: sorts every day of a daily rainfall file into five heavy rainfall classes\n"
    "  10 to below 25 mm, 25 to below 50, 50 to below 75, 75 to below 100, 100 mm and more\n"
    "and counts the days and sums their rain per season and year. Days below 10 mm count in\n"
    "no class; -99 marks a day not observed, in no class and never a year's wettest day.\n"
    "Seasons: Winter Jan-Feb, Summer Mar-May, Southwest monsoon Jun-Sep, Northeast monsoon\n"
    "Oct-Dec.\n"
    "\n"
    "What it reads: a single-variable daily file - station line, header line, one record a\n"
    "day: date as month/day/year and the rainfall in mm.\n"
    "\n"
    "Choices: Browse picks the file. Batch: every file of the same folder with the same last\n"
    "three letters is processed, each giving its own reports.\n"
    "\n"
    "What it writes, in the output folder, named after the input:\n"
    "  _Consolidated Heavy Rainfall Events.csv  days and rain of each class per season and year\n"
    "  _Detailed Heavy Rainfall Events.csv      every day of 75 mm and more, with subtotals\n"
    "  _Maximum Heavy Rainfall Events.csv       the wettest day of every year\n"
    "View opens the consolidated report of the chosen file.";

// Being inline, the constant is one object however many sources include this header.
inline constexpr const char* kAboutText =
    "stormcount\n"
    "Heavy rainfall events of station rainfall\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace stormcount
