#pragma once
// stormcount's engine: the days of heavy rain of a single-variable daily rainfall file by
// class and season, written as three comma-separated reports per input: the consolidated
// report (days and rainfall of each class per season and year), the detailed report (every
// day of the two top classes with season and year subtotals) and the maximum report (each
// year's wettest day).
#include <string>
#include <string_view>

namespace stormcount {

// Heavy rainfall class of one day's rain: 1 from 10 mm, 2 from 25, 3 from 50, 4 from 75,
// 5 from 100 mm; 0 below 10 mm.
int classOf(double mm);

// Season of a month (1 Jan-Feb, 2 Mar-May, 3 Jun-Sep, 4 Oct-Dec); any other month keeps
// `previous`, the season of the record read before.
int seasonOf(int month, int previous);
std::string_view seasonLabel(int season);   // 17 characters; empty for 0

inline constexpr std::string_view kConsolidated = "_Consolidated Heavy Rainfall Events.csv";
inline constexpr std::string_view kDetailed = "_Detailed Heavy Rainfall Events.csv";
inline constexpr std::string_view kMaximum = "_Maximum Heavy Rainfall Events.csv";

// The report stem of a listed path: upper-cased and trimmed, its file name less its last
// four characters. FileFault for a file name shorter than four characters.
std::string stemOf(const std::string& listedPath);

// The season of the last record read. It runs on from record to record through every pass
// and every file of one run; every record read names a calendar month, so each record
// sets its own season (a date that names none stops the run first).
struct Season {
    int number = 0;
};

// The three reports of one file's text. The marker -99 in any written form is not
// observed: it enters no class, no sum and no year's maximum. FileFault (naming the file
// and line) for a record that is not two fields, a date that is not month/day/four-digit
// year naming a calendar day, or a value that is not a number; FileFault naming the file
// for a file without records.
std::string consolidatedReport(const std::string& content, const std::string& name, Season& season);
std::string detailedReport(const std::string& content, const std::string& name, Season& season);
std::string maximumReport(const std::string& content, const std::string& name, Season& season);

// The three reports of one file's text, its records read once for all four passes. The
// faults are those of the passes above, raised before any report is made.
struct Reports {
    std::string consolidated, detailed, maximum;
};
Reports heavyRainReports(std::string content, const std::string& name, Season& season);

// Reads the input once, opened by its path as listed (only the report stems are
// upper-cased), and writes its three reports into the output folder (never over the
// input), all or none: a fault leaves the earlier reports as they were.
void writeReports(const std::string& input, const std::string& outputFolder, Season& season);

}  // namespace stormcount
