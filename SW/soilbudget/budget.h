#pragma once
// The monthly soil water balance: a monthly rainfall series and a PET input (normal or
// actual), the Thornthwaite step run month after month over a range of years, one report
// page per year.
#include <string>
#include <vector>

namespace soilbudget {

struct Choices {
    std::string rainPath;     // trimmed
    std::string petPath;      // trimmed
    std::string petType;      // the type box's text, trimmed ("Actual", "Normal", typed text)
    double moisture = 0;      // initial soil moisture, mm
    double capacity = 0;      // available water holding capacity, mm
    double startYear = 0, endYear = 0;
};

// The report of a rainfall file: the output folder and the file's name with its last four
// characters replaced by ".txt".
std::string reportPath(const std::string& outputFolder, const std::string& rainPath);

// The years of a rainfall file for the year lists: the first field of every record after
// the two head lines, each one that is greater than every earlier one, in file order.
std::vector<std::string> yearList(const std::string& rainPath);

// The whole report text. Type letter N reads the PET file as 12 monthly normals, A as a
// monthly series taken block by block in step with the rainfall; any other letter reads
// no PET (every PET is 0). FileFault naming file and line for faults of the inputs.
std::string budgetReport(const Choices& c);

// Writes the report (never over one of its inputs) and returns its path.
std::string runBudget(const Choices& c, const std::string& outputFolder);

}  // namespace soilbudget
