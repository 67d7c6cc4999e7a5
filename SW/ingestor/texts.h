/*
 * Holds the wording of the help and about panels as constants, which the window's layout copies
 * into the panels. Line breaks and indents are part of the text, so lines are wrapped by hand.
 */
#pragma once
// The ingestor's help and about texts, drawn as its help and about pictures.
#include <string_view>

namespace ingestor {

// The text repeats rules that the run applies, so a change to those rules has to be made here too:
// the two header lines, the Weekly ending, the meaning of -99 and the matching of codes. By its
// step 3, RF fits a file with RF(MM), but not one that has both RF(MM) and RF2(MM).
inline constexpr std::string_view kHelpText =
    "INGESTOR\n"
    "\n"
    "Turns one daily station file, whose columns carry your own headings, into the input\n"
    "that a chosen application of the suite reads.\n"
    "\n"
    "1. Choose the module (Rainfall Analysis or Temperature Analysis), then the software\n"
    "   that is to read the data. The variables that the software needs are shown beside\n"
    "   the lists.\n"
    "2. Browse for the daily file. Line 1 names the station; line 2 holds the headings:\n"
    "   the date column first, then one heading per variable, such as RF(MM) or MAXT(C).\n"
    "   Each further line is one day: the date as month/day/year, then the values, all\n"
    "   separated by commas.\n"
    "3. Press Process. Each needed variable code (RF, MAXT, MINT, ...) must be part of\n"
    "   exactly one heading, letter case counting. Where the software lets you name the\n"
    "   column, the headings are listed and you type the variable name.\n"
    "4. The result is written to the output folder under the name of your file:\n"
    "   - software whose name ends in Weekly: weekly rainfall totals, 52 standard weeks a\n"
    "     year (-99 is not counted); a last year that stops before 31 December is left out;\n"
    "   - heatsum: date, maximum and minimum temperature;\n"
    "   - any other software: date and the one variable.\n"
    "5. Press View to read the result.\n"
    "\n"
    "A value of -99 means that nothing was observed on that day; -99 in a weekly result\n"
    "marks a week not observed (no record in it, or only -99).";

inline constexpr std::string_view kAboutText =
    "Monsoonscope\n"
    "\n"
    "ingestor: prepares a daily station file as the input of one analysis program.\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace ingestor
