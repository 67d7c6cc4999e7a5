/*
 * Keeps the two fixed texts that Form1::layout copies into strings and hands to addHelpAbout. Both
 * are views of string literals, valid for the whole run, and inline gives them one definition
 * however many sources include the header.
 */
#pragma once
// basecheck's help and about texts, drawn as the window's help and about pictures.
#include <string_view>

namespace basecheck {

// Adjacent literals join into one text, so a line without its own \n would run into the next. The
// wording restates rules kept in code, such as the strict limits and the rainfall band (a normal
// of 2 shows values above 1 and below 4), and must change along with them.
inline constexpr std::string_view kHelpText =
    "basecheck - check of daily data against their daily normals\n"
    "\n"
    "What it does\n"
    "Every value of a daily data file is compared with the normal of its calendar day:\n"
    "the mean of that variable on the same month and day over all years of the same file.\n"
    "A value that departs from its normal by more than the variable's limit is shown in\n"
    "the report with its normal beside it; all other cells stay blank. Rainfall is shown\n"
    "when it lies within a factor of two of its normal (above half of it, below twice it).\n"
    "Missing values (-99) are left out of the normals and never shown.\n"
    "\n"
    "Input\n"
    "A daily data file in the suite's column order: a station line, the header line\n"
    "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\n"
    "and one record per day: the date as month/day/year, then the eight values.\n"
    "\n"
    "Limits\n"
    "The departure limits are read from basecheck_ranges.txt in the suite's support\n"
    "folder: seven lines of a label and a limit, for MAXT, MINT, RH1, RH2, WS, SS and EVP\n"
    "in this order, such as MAXT,3. Edit the limits there to suit your station.\n"
    "\n"
    "How to use it\n"
    "1. Press Browse and choose the daily data file.\n"
    "2. Tick Batch to check every file of that folder with the same last three letters.\n"
    "3. Press Process. Each report goes to the output folder under its input's name.\n"
    "4. Press View to read the report of the file named in the path box.\n"
    "\n"
    "The report\n"
    "The station, a heading line, then for each day its date and eight pairs of\n"
    "Observed and Normal, and at the end the limits that were used.\n"
    "An input that lies in the output folder is refused: its report would replace it.\n";

// The program name here is a separate literal from the caption set in window.cpp, so a new name
// has to be entered in both places.
inline constexpr std::string_view kAboutText =
    "basecheck\n"
    "Check of daily weather data against their daily normals\n"
    "\n"
    "A program of the Monsoonscope suite for the agro-meteorological analysis\n"
    "of station weather data.\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora\n";

}  // namespace basecheck
