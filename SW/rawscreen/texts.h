/*
 * Keeps the wording of the help and about panels apart from the window code. Form1's layout()
 * copies both constants into strings and hands them to addHelpAbout(); the views refer to string
 * literals, which last as long as the program.
 */
#pragma once
// rawscreen's help and about texts, drawn as the window's help and about pictures.
#include <string_view>

namespace rawscreen {

// Adjacent literals join into one text, so a line without its own line break would run into the
// next. The notes and limits quoted here are a second copy of what the screen does, and a change
// there has to be repeated here by hand. The rounding sends halves to the even number: against
// 10-48, 48.5 becomes 48 and passes, while 49.5 becomes 50 and fails.
inline constexpr std::string_view kHelpText =
    "rawscreen - range and consistency screen of observed daily data\n"
    "\n"
    "What it does\n"
    "Every value of a daily data file is tested against the limits of its variable and\n"
    "against the other values of the same day. A value that fails gets a note in square\n"
    "brackets after it; only the days with at least one note are reported.\n"
    "  [10-48]: the value, rounded to a whole number, lies outside its limits;\n"
    "  [OUT OF RANGE 20-100]: the same for a relative humidity;\n"
    "  [more than one dot]: the value holds two or more decimal points;\n"
    "  [Non numeric]: the value holds a character other than the digits, - and .;\n"
    "  [ MaxT < MinT ] and [ MinT > MaxT ]: the maximum temperature is below the minimum;\n"
    "  [ Temp Diff <= 2 ]: maximum minus minimum is not more than the difference limit;\n"
    "  [MaxT = MinT]: maximum and minimum are equal;\n"
    "  [RH1] < ... [RH2]: the first humidity is not above the second.\n"
    "The missing-value marker -99 is tested like any other number.\n"
    "\n"
    "Input\n"
    "A daily data file: a station line, a header line (the date heading, then up to 20 value\n"
    "headings) and one record per day. Columns are found by the beginning of their headings:\n"
    "MAXT, MINT, RH1, RH2, WS, RF, SS, EVP (letter case and blanks do not count); other\n"
    "columns get only the point and character tests.\n"
    "\n"
    "Limits\n"
    "rawscreen_RANGES.txt in the suite's support folder holds nine records: MAXT, MINT,\n"
    "the difference limit, RH1, RH2, WS, RF, SS and EVP, each a label and a lower and an\n"
    "upper limit (the difference record a label and one limit), such as MAXT,10,48.\n"
    "Edit the limits there to suit your station.\n"
    "\n"
    "How to use it\n"
    "1. Press Browse and choose the daily data file.\n"
    "2. Tick Batch to screen every file of that folder with the same last three letters.\n"
    "3. Press Process. Each report goes to the output folder under its input's name,\n"
    "   and the path box shows the report.\n"
    "4. Press View to read the report of the file named in the path box.\n"
    "\n"
    "The report\n"
    "The station line without its commas, the headings, one line per flagged day with\n"
    "the note in its value's column and the other columns empty, and at the end the\n"
    "limits that were used. An input that is its own report is refused.\n";

// The three closing names also stand in the credit labels that the window test checks, so a change
// of credits touches both places.
inline constexpr std::string_view kAboutText =
    "rawscreen\n"
    "Range and consistency screen of observed daily weather data\n"
    "\n"
    "A program of the Monsoonscope suite for the agro-meteorological analysis\n"
    "of station weather data.\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora\n";

}  // namespace rawscreen
