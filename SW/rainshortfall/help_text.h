/*
 * Holds two fixed texts as compile-time constants in the header, so any source that includes it
 * shares the same strings and nothing has to be loaded at run time.
 */
#pragma once
// rainshortfall's help and about texts, drawn as its help and about pictures.

namespace rainshortfall {

// Adjacent literals join into one string, so a line breaks only where \n is written. The class
// bounds repeat those of classOf and of the legend droughtReport prints, and must change with
// them; they apply to the rounded deviation, so -25.4 is still No Drought and -25.5 is Moderate.
inline constexpr const char* kHelpText =
    "rainshortfall - annual rainfall deficits and drought classes\n"
    "\n"
    "What it does: sums each year's rainfall of a daily rainfall file, compares every year's\n"
    "total with the mean of all the file's years and rates the year by its deviation (%):\n"
    "  -25 and above   No Drought\n"
    "  -26 to -50      Moderate Drought\n"
    "  less than -50   Severe Drought\n"
    "A value written as -99.9, or -99 in any form, is missing and adds nothing; a year\n"
    "without any observed value is listed as NO DATA and left out of the mean and the total.\n"
    "\n"
    "What it reads: a single-variable daily file - station line, header line (Date and the\n"
    "rainfall heading), one record a day: date as month/day/year and the rainfall in mm.\n"
    "\n"
    "Choices: Browse picks the file. Batch: every file of the same folder with the same last\n"
    "three letters is rated, each on its own.\n"
    "\n"
    "What it writes: one drought report per input in the output folder, named after the\n"
    "input with .txt in place of its extension. View opens the report of the chosen file.";

inline constexpr const char* kAboutText =
    "rainshortfall\n"
    "Rainfall deficit classes of station rainfall\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace rainshortfall
