#pragma once
// Conversion of a user's daily station file into the suite's daily layout: the eight
// variables found by their codes in the headings, written in canonical order under the
// canonical header, temperatures in degC, wind in km/h, rain and evaporation in mm.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace measureswap {

// Line 1 as written: the text before the first comma when that comma stands after the
// first character; otherwise (no comma, or a comma first) the whole line.
std::string stationLine(std::string_view line);

// A heading upper-cased with every blank removed: "Max T (F)" -> "MAXT(F)".
std::string normaliseHeading(std::string_view heading);

// Line 2 split at every comma (an empty text after a final comma is a heading too).
std::vector<std::string> splitHeadings(std::string_view line);

inline constexpr int kMaxHeadings = 20;

// For canonical columns 2..9 (index 0..7) the 1-based position of the heading that fills
// it, 0 when none. A later heading replaces an earlier one; a heading may fill two.
std::array<int, 8> columnMap(const std::vector<std::string>& normalised);

// The whole conversion of one file's content (name is used in fault messages).
std::string convert(const std::string& content, const std::string& name);

// Where the result of an input goes: the output folder and the input's file name.
std::string resultPath(const std::string& input, const std::string& outputFolder);

// A FileFault naming the input when the result would be written over it.
void refuseOverwrite(const std::string& input, const std::string& result);

// Reads the input, converts it and writes the result; refuses a result that would be
// written over the input.
void convertFile(const std::string& input, const std::string& result);

}  // namespace measureswap
