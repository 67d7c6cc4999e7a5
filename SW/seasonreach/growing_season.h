#pragma once
// Growing seasons from the weekly soil-moisture balance: the Thornthwaite step run week
// after week over a weekly rainfall series gives each week's moisture availability index
// (AET/PET); a season starts where the index reaches 0.5 and stays above it, and ends at
// the last week of at least 0.25 before three dry weeks.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace seasonreach {

inline constexpr int kMaxYears = 200;

struct Params {
    double ews = 0;    // earliest week to start
    double lws = 0;    // latest week of start
    double ewe = 0;    // earliest week to end; 53 to 104 fix the end in the following year
    double ism = 0;    // initial soil moisture, mm
    double awhc = 0;   // available water holding capacity, mm
};

using Weeks = std::array<double, 52>;

// The moisture availability index of every week of every year, with week numbers beyond
// 52 read on in the following years; a week that the file does not hold is absent.
class IndexTable {
public:
    explicit IndexTable(std::vector<Weeks> mai) : mai_(std::move(mai)) {}
    std::optional<double> at(int year, double week) const;   // year 0-based, week 1-based
    int years() const { return static_cast<int>(mai_.size()); }
private:
    std::vector<Weeks> mai_;
};

struct Season {
    double start = 0, end = 0;
};

// The season of year y (0-based): nothing for a year without one; `noRow` is set when the
// end has to be searched beyond the last year, which ends the table.
std::optional<Season> findSeason(const IndexTable& mai, int y, const Params& p, bool& noRow);

// The weekly balance over all years: the store starts at ISM and runs on across years.
// pet holds one year (used for every year) or one entry per rainfall year.
std::vector<Weeks> balance(const std::vector<Weeks>& rain, const std::vector<Weeks>& pet, const Params& p);

struct Inputs {
    std::string petPath, rainPath;
    std::string petType;   // trimmed; exactly "Actual" selects the yearly PET file
};

// The report of a rainfall file: suite root's output folder and the file's name, the
// whole path upper-cased and every ".CSV" in it replaced by ".txt".
std::string reportPath(const std::string& outputFolder, const std::string& rainPath);

// Called once the PET file has been read whole, before the rainfall file is opened.
using PetRead = std::function<void()>;

// The whole report. FileFault naming file and line for faults of the inputs.
std::string seasonReport(const Inputs& in, const Params& p, const PetRead& petRead = {});

}  // namespace seasonreach
