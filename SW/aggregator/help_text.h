/*
 * Holds the two texts shown to the user for help and about, each one string that the compiler
 * joins from adjacent literals. A line break exists only where a literal ends in a newline escape.
 */
#pragma once
// The aggregator's help and about texts, drawn as its help and about pictures.

namespace aggregator {

// Repeats rules that live in aggregation.cpp: the totalled columns come from isTotalColumn(), the
// suffixes from suffixOf() and the -99 rows from writeBlock(). A change to one of those has to be
// carried over here by hand.
inline constexpr const char* kHelpText =
    "aggregator - weekly, monthly, seasonal and annual summaries\n"
    "\n"
    "What it does: sums and averages the daily values of a daily data file per calendar year,\n"
    "by month, by standard week, by season or over the whole year.\n"
    "Rainfall (RF), evaporation (EVP) and PET columns are totalled; every other column is\n"
    "averaged over the days with an observation. PET is averaged in the annual mode.\n"
    "Values of -99 are missing and are left out of every sum and mean.\n"
    "\n"
    "What it reads: a daily data file - station line, header line (DATE then up to eight\n"
    "value columns), one record per day with the date as month/day/year.\n"
    "\n"
    "Choices: Browse picks the file. The mode box: Annual, Monthly, Seasonal or Weekly.\n"
    "Batch: every file of the same folder with the same last three letters is summarised.\n"
    "\n"
    "What it writes: one report per input in the output folder, named after the input with\n"
    "_Annual, _Monthly, _Seasonal or _Weekly before its extension. Every year met gets\n"
    "every period of the mode. -99 in a report marks a period not observed (no record in\n"
    "it, or only -99), as total and as mean. The monthly report of a one-column file is a\n"
    "monthly series file, the weekly one a weekly series file.\n"
    "View opens the report of the chosen file and mode.";

// The last literal has no newline, so the text ends with its last line.
inline constexpr const char* kAboutText =
    "aggregator\n"
    "Period summaries of daily station data\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace aggregator
