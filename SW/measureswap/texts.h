/*
 * Supplies two fixed pages of text as compile-time constants and computes nothing. The help page
 * restates rules that the conversion code carries out, so a change to headings, rounding, batch
 * matching or refusals there needs the same change here.
 */
#pragma once
// The help and about texts of measureswap, drawn as its help and about pictures.
#include <string_view>

namespace measureswap {

// Adjacent literals are joined with nothing between them, so each line needs its own \n. The
// fourteen converted headings mirror kConversions in units.cpp, which matches them exactly once
// blanks are removed and letters raised. Rounding sends halves upward: 0.125 cm is 1.25 mm and
// becomes 1.3, while -1.25 becomes -1.2. The marker described as -99 appears as -99.0 in the
// one-decimal columns.
inline constexpr std::string_view kHelpText =
    "measureswap - conversion of units\n"
    "\n"
    "Turns a daily station file into a daily data file of the suite: the eight variables\n"
    "MAXT, MINT, RH1, RH2, WS, RF, SS and EVP are found by their codes in the headings of\n"
    "line 2 (letter case and blanks do not count) and written in this order under the\n"
    "header DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM).\n"
    "\n"
    "Converted headings:\n"
    "  MAXT(F), MINT(F): degrees Fahrenheit to degrees Celsius\n"
    "  MAXT(K), MINT(K): kelvin to degrees Celsius\n"
    "  WS(MPH), WS(KTS), WS(MPS), WS(FPS): miles per hour, knots, metres or feet per second\n"
    "    to kilometres per hour\n"
    "  RF(IN), RF(CM), RF(FT), EVP(IN), EVP(CM), EVP(FT): inches, centimetres or feet to\n"
    "    millimetres\n"
    "A converted value is rounded to one decimal. Values under any other heading are\n"
    "copied; humidities are written as whole numbers, the others with one decimal.\n"
    "\n"
    "An empty field, or one that holds no number (such as NA), is written as the\n"
    "missing-value marker -99; -99 is never converted. A variable the file does not hold\n"
    "is written as -99 in every record.\n"
    "\n"
    "Use:\n"
    "  1. Browse: choose the station file (line 1 the station, line 2 the headings, the\n"
    "     date heading first, then one record per day).\n"
    "  2. Tick batch to convert every file of that folder whose name ends like the\n"
    "     chosen one's (the same last three characters).\n"
    "  3. Process: each result goes into the output folder under the input's name.\n"
    "     A file chosen in the output folder itself is refused: its result would\n"
    "     replace it.\n"
    "A record that does not hold one field per heading stops the run with a message\n"
    "naming the file and the line; so does a header in which no heading after the\n"
    "date holds one of the eight codes (write RF(MM), not Rain (mm)).\n";

// Like the help text, this view refers to a literal with static storage, so it can be kept without
// copying.
inline constexpr std::string_view kAboutText =
    "measureswap\n"
    "\n"
    "Conversion of units of daily station data into the Monsoonscope daily layout.\n"
    "Part of Monsoonscope, the suite of programs for the agro-meteorological analysis of\n"
    "station weather records.\n";

}  // namespace measureswap
