/*
 * Holds the two compile-time texts that Form1::layout copies into std::string objects and hands to
 * addHelpAbout.
 */
#pragma once
// The help and about texts of calshift, drawn as its help and about pictures.
#include <string_view>

namespace calshift {

// Adjacent literals are joined with nothing between them, so the \n that closes a piece is what
// keeps two lines apart. The rules told here are carried out elsewhere: Form1::process refuses a
// format for which orderCode gives 0, and convertFile gets the accepted order. A change to either
// needs this text changed with it, as does a change to kFormats, from which the window fills its
// format box.
inline constexpr std::string_view kHelpText =
    "calshift - date text conversion\n"
    "\n"
    "Rewrites the dates of a daily station file as month/day/year (1/15/2000) and writes\n"
    "the result into the output folder under the input's name.\n"
    "\n"
    "Use:\n"
    "  1. Browse: choose the station file (line 1 the station, line 2 the headings, then\n"
    "     one record per day with the date first).\n"
    "  2. Date format: choose the order of day, month and year in the file, or type it:\n"
    "       dd mm yyyy   mm dd yyyy   yyyy dd mm   yyyy mm dd   dd mmm yyyy\n"
    "       dd mm yy     mm dd yy     dd mmm yy\n"
    "     mmm stands for a three-letter English month name (Jan ... Dec). A typed format\n"
    "     is read by its first and last letters (d-m-y, y/m/d ...).\n"
    "  3. Process, then View to open the result.\n"
    "\n"
    "The parts of a date may be separated by any character that is not a digit\n"
    "(15/01/2000, 15-01-2000, 15.01.2000, 15 Jan 2000), or stand in three fields day,\n"
    "month and year; then their three headings become the one heading Date.\n"
    "The station line loses its commas; the rest of every record is copied unchanged.\n"
    "Two-digit years are written as their number (05 becomes 5).\n"
    "\n"
    "A date that is not a calendar date, or a record with nothing after its date, stops\n"
    "the run with a message naming the line; so does a line 2 that begins with a date,\n"
    "since then the station line is missing. A file chosen in the output folder itself\n"
    "is refused: its result would replace it.\n";

// The view points at a literal, which lives as long as the program, so it stays valid whenever a
// window is built.
inline constexpr std::string_view kAboutText =
    "calshift\n"
    "\n"
    "Conversion of the date texts of daily station data into the Monsoonscope date form.\n"
    "Part of Monsoonscope, the suite of programs for the agro-meteorological analysis of\n"
    "station weather records.\n";

}  // namespace calshift
