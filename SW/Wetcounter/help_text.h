/*
 * Holds the program's two fixed texts as compile-time constants, each a single string joined from
 * adjacent literals with its line breaks written out.
 */
#pragma once
// Wetcounter's help and about texts, drawn as its help and about pictures.

namespace wetcounter {

// Nothing here is derived from the code, so the text has to be kept in step by hand: the 2.5 mm
// limit with kRainyDay, the four file names with reportPath, and the period words with periodItem.
inline constexpr const char* kHelpText =
    "Wetcounter - rainy days and rainfall by week, month, year and season\n"
    "\n"
    "What it does: for every year of a daily rainfall file, counts the rainy days (2.5 mm or\n"
    "more) and totals the rainfall in each standard week, each month, the whole year and each\n"
    "season, then gives the mean, standard deviation and coefficient of variation (%) of every\n"
    "period over the years. -99 marks a day not observed: it adds no rain, is no rainy day.\n"
    "-99 in a report marks a period not observed; it is left out of that period's statistics.\n"
    "\n"
    "What it reads: a daily rainfall file - station line, header line, then one record a day:\n"
    "the date as month/day/year and the rainfall in mm.\n"
    "\n"
    "Choices: Browse picks the file. batch: every file of the same folder with the same last\n"
    "three letters is processed. Process writes four reports into the output folder:\n"
    "<name> Weekly wetcounter.csv, <name> Monthly wetcounter.csv, <name> Annual wetcounter.csv\n"
    "and <name> Seasonal wetcounter.csv.\n"
    "View: choose Annual, Monthly, Seasonal or Weekly in the period box to open that report.\n";

// Like the help text, this ends with a line break, and being inline it can be included in several
// source files without clashing definitions.
inline constexpr const char* kAboutText =
    "Wetcounter\n"
    "\n"
    "Rainy-day counts and rainfall statistics per period, part of the Monsoonscope suite of\n"
    "agro-meteorological programs.\n";

}  // namespace wetcounter
