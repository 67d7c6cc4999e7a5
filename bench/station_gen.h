#pragma once
// Generated station records for benchmarks and load tests: canonical daily data files
// with a tropical station's seasons, a few missing (-99) and (unless asked not to) blank
// fields.
#include <string>
#include <vector>

namespace bench {

// A canonical daily data file: station line, the canonical header and one record per
// day from 1 January of firstYear for `years` years, lines ending in CR LF. The same
// seed gives the same file. 100 years from 1901 hold 36,525 records. Without blank fields,
// a field that would be left blank holds its value instead (every other field is the same).
std::string generateDailyFile(int years, unsigned seed, int firstYear = 1901, bool blankFields = true);

// Writes `stations` such files ("station001.csv", ...) into an existing folder and
// returns their paths, in name order.
std::vector<std::string> writeStationFolder(const std::string& folder, int stations, int years,
                                            unsigned seed);

}  // namespace bench
