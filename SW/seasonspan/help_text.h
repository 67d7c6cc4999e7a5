/*
 * Keeps the wording of the help and about boxes apart from the window code, as constants that
 * Window::layout passes to addHelpAbout.
 */
#pragma once
// seasonspan's help and about texts, drawn as its help and about pictures.

namespace seasonspan {

// The rules told here are those of periodsOf and reportText, such as the dropped period after week
// 52 and the first PET year serving the other years. Nothing ties the text to that code, so a
// change of rule has to be made in both places.
inline constexpr const char* kHelpText =
    "seasonspan - length of growing periods by rainfall against half the PET\n"
    "\n"
    "What it does: for every year of a weekly rainfall series finds the runs of standard\n"
    "weeks whose rainfall is at least half the week's PET, with their first and last weeks\n"
    "and their lengths, and the year's total of period weeks. A period still open after\n"
    "week 52 is not counted.\n"
    "\n"
    "What it reads: two weekly series files (station line, header line, 52 records a year\n"
    "of year, week and value), the PET file and the rainfall (PPT) file. Mark each as\n"
    "Actual (its records run year after year) or Normal (it holds one year of 52 weeks).\n"
    "An Actual PET file is read year by year with an Actual rainfall file; otherwise its\n"
    "first year serves every year. Two Normal files give one year.\n"
    "\n"
    "What it writes: one report in the output folder under the rainfall file's name, with\n"
    "a summary of the totals by year when either file is Actual. View opens it.";

inline constexpr const char* kAboutText =
    "seasonspan\n"
    "Length of growing period\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace seasonspan
