/*
 * Two compile-time strings, one for help and one for about, each joined by the compiler from
 * adjacent literals in which \n ends a displayed line. Being inline, they keep a single definition
 * however many sources include the header.
 */
#pragma once
// The normals program's help and about texts, drawn as its help and about pictures.

namespace normal {

// These sentences restate rules that normals.cpp carries out: the eight-column limit, the columns
// treated as totals, the -99 marker and the four output suffixes. A change to one of those rules
// there needs the matching sentence changed here, since no code ties the two together.
inline constexpr const char* kHelpText =
    "Normal - daily, weekly, monthly and seasonal climatological normals\n"
    "\n"
    "What it does: for every value column of a daily data file it computes the normal of\n"
    "each calendar day (the mean over all years, cut down to one decimal), of each of the\n"
    "52 standard weeks, of each month and of each season (Winter Jan-Feb, Summer Mar-May,\n"
    "Southwest Jun-Sep, Northeast Oct-Dec).\n"
    "Rainfall (RF), evaporation (EVP) and PET columns give the mean total of the period over\n"
    "the years that observed it; every other column the mean of its daily values. Humidity\n"
    "(RH) normals are whole numbers. Values of -99 are missing and are left out, and -99 in\n"
    "a report marks a day or period not observed in any year.\n"
    "\n"
    "What it reads: a daily data file - station line, header line (DATE then up to eight\n"
    "value columns), one record per day with the date as month/day/four-digit year.\n"
    "\n"
    "Choices: Browse picks the file; Batch takes every file of its folder with the same\n"
    "last three letters.\n"
    "\n"
    "What it writes, into the output folder, for each input NAME.csv: NAME_Daily.csv,\n"
    "NAME_week.csv, NAME_Month.csv and NAME_season.csv. The period files end with the\n"
    "data base line naming the first and last year. The weekly and monthly files of a\n"
    "single PET column are the normal PET files the water-balance programs read.";

// A literal holding just \n is a blank line between blocks, and the last line has no \n after it.
inline constexpr const char* kAboutText =
    "Normal Climatological\n"
    "Climatological normals of daily station data\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace normal
