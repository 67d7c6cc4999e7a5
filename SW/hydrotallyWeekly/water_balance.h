#pragma once
// The weekly FAO crop water balance of one year and its report: a crop placed in the year
// from its sowing week, its weekly requirement met by rain through a soil-water store of
// fixed capacity, and the water requirement satisfaction index (WRSI) followed from 100.
#include <array>
#include <string>
#include <vector>

namespace hydrotally {

inline constexpr int kWeeks = 52;
using Weeks = std::array<double, kWeeks>;   // index 0 is week 1

struct Crop {
    std::string line;              // the crop-coefficient file's first line
    std::vector<double> kc;        // coefficients of the crop's 1st to n-th week
    double awhc = 0;               // available water holding capacity, mm
};

struct Sowing {
    bool known = true;             // false: sought from the critical sowing week
    int week = 0;                  // known sowing week, or the critical sowing week
    double arf = 0;                // accumulated rainfall that marks sowing, mm
};

struct WeekRow {
    int week = 0;
    double ppt = 0, pet = 0, kcr = 0, wr = 0, wu = 0, pptWr = 0, smr = 0, spl = 0, def = 0,
           wrsi = 0;
};

struct YearBalance {
    bool noSowingWeek = false;     // the search found no sowing week by week 52
    bool pastWeek52 = false;       // the season would run past week 52
    int sowingWeek = 0;            // given or found; 53 when the search found none
    std::vector<WeekRow> rows;     // the crop-season weeks, when computed
    double ppt = 0, wr = 0, wu = 0;
};

// One year's balance; nothing carries from one year to the next. The rainfall it uses is
// that of the weeks searched for sowing and of the crop season, the PET that of the season.
YearBalance balanceYear(const Weeks& rain, const Weeks& pet, const Crop& crop,
                        const Sowing& sowing);

// The report block of one year (lines end in CR LF).
std::string yearBlock(const std::string& station, const Crop& crop, int year,
                      const YearBalance& balance);

enum class PetType { Actual, Normal };

struct Run {
    std::string rainPath, petPath, cropPath;
    PetType petType = PetType::Normal;
    int duration = 0;              // n, the number of coefficients read
    double awhc = 0;
    Sowing sowing;
};

// The report's path: the output folder, the rainfall file's name without its last four
// characters and " FAO Water Balance  Weekly.txt".
std::string reportPath(const std::string& outputFolder, const std::string& rainPath);

// Reads the crop line and the first n coefficients, one a record; FileFault for a short
// file or a coefficient that is not a number.
Crop readCrop(const std::string& content, const std::string& name, int n);

// The whole report of a run, every year of the rainfall file (FileFault for bad input).
std::string reportText(const Run& run);

// Runs and writes the report (never over an input); gives its path.
std::string writeReport(const Run& run, const std::string& outputFolder);

}  // namespace hydrotally
