#pragma once
// The flagged-cell report of one daily data file: its title and headings, every day with
// at least one finding (the finding in its value's cell, the other cells empty), then the
// limits of the ranges file that were used.
#include <string>

#include "SW/rawscreen/ranges.h"

namespace rawscreen {

// The report's text for an input's content. `limits` are the ranges the screen uses;
// `trailer` is the ranges file as read again for the report's closing lines. A header
// that the screen cannot pair, more than 20 value columns or a record whose field count
// differs from the header's is a FileFault naming `name` and the line.
std::string flaggedCellReport(std::string content, const std::string& name,
                              const Ranges& limits, const Ranges& trailer);

// The report of an input: the output folder followed by the input's file name.
std::string reportPathOf(const std::string& outputFolder, const std::string& input);

// Screens one input file and writes its report whole (never over the input itself); the
// ranges file is read again for the trailer. Returns the report path.
std::string screenFile(const std::string& input, const std::string& outputFolder,
                       const std::string& rangesPath, const Ranges& limits);

}  // namespace rawscreen
