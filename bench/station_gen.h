#pragma once
// Generated station records for benchmarks, load tests and the examples: canonical daily
// data files with a tropical station's seasons, a few missing (-99) and (unless asked not
// to) blank fields; the same station's evaporation and PET; a city's daily weather as a
// public download gives it; a crop-coefficient file.
#include <string>
#include <vector>

namespace bench {

// A canonical daily data file: station line, the canonical header and one record per
// day from 1 January of firstYear for `years` years, lines ending in CR LF. The same
// seed gives the same file. 100 years from 1901 hold 36,525 records. Without blank fields,
// a field that would be left blank holds its value instead (every other field is the same).
std::string generateDailyFile(int years, unsigned seed, int firstYear = 1901, bool blankFields = true);

// The same station and days as generateDailyFile(years, seed, firstYear, false), under the
// header DATE,EVP(MM),PET(MM): its evaporation column, -99 included, and a daily PET of
// 0.5 mm plus 0.8 of the day's evaporation, never missing.
std::string generatePetFile(int years, unsigned seed, int firstYear);

// A city's daily record as public weather sites give it: no station line, the header
// date,precipitation,temp_max,temp_min,wind, ISO dates (2001-07-01), rain in mm,
// temperatures in degC, wind in m/s, a value not observed left empty. The days are those
// of generateDailyFile(years, seed, firstYear) from the first day of fromMonth in the first
// year on; the rain gauge was out for the whole of August of the second year.
std::string generateCityFile(int years, unsigned seed, int firstYear, int fromMonth);

// A crop-coefficient file: the crop line, then one coefficient a line for each of the 15
// weeks of a groundnut crop from sowing (initial, development, mid-season and late stages).
std::string generateCropFile();

// Writes `stations` such files ("station001.csv", ...) into an existing folder and
// returns their paths, in name order.
std::vector<std::string> writeStationFolder(const std::string& folder, int stations, int years,
                                            unsigned seed);

}  // namespace bench
