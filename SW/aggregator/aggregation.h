#pragma once
// The aggregator's engine and reports: the daily values of a daily data file summed or
// averaged per calendar year by month, standard week, season or the whole year, written as
// one comma-separated report per input.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aggregator {

enum class Mode { Monthly, Weekly, Seasonal, Annual };

// The mode a mode-box text chooses: its first character after trimming, exactly "M", "A",
// "W" or "S"; nothing for any other text.
std::optional<Mode> modeOf(std::string_view modeBoxText);

int periodsOf(Mode mode);
std::string_view suffixOf(Mode mode);            // "_Monthly", ...

// The report of an input: outputFolder + the input's file name with the mode's suffix put
// in front of its last four characters (stn2000.csv -> stn2000_Monthly.csv).
std::string reportPath(const std::string& outputFolder, const std::string& input, Mode mode);

// A variable name of the header: the field with every blank removed, upper-cased.
std::string variableName(std::string_view headerField);
bool isTotalColumn(std::string_view name, Mode mode);

// The whole report of one daily data file's text. FileFault (naming the file and line) for
// a record of the wrong length, a value that is not a number, a date that is no calendar
// day, more than eight value columns, or a file without records.
std::string aggregateText(std::string content, const std::string& name, Mode mode);

// Reads the input and writes its report into the output folder (never over the input).
// Returns the report's path.
std::string aggregateFile(const std::string& input, const std::string& outputFolder, Mode mode);

}  // namespace aggregator
