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

// A year of the year boxes as a message names it.
std::string yearText(double year);

// The report of a rainfall file: the output folder and the file's name with its last four
// characters replaced by ".txt".
std::string reportPath(const std::string& outputFolder, const std::string& rainPath);

// The years of a rainfall file for the year lists: the first field of every record after
// the two head lines, each one that is greater than every earlier one, in file order.
std::vector<std::string> yearList(const std::string& rainPath);

// The type letter of a PET type text: its first character in upper case, blank when empty.
char petLetter(const std::string& petType);

// Whether the type text names a PET input the run can read (letter N or A). Any other
// letter would read no PET at all and balance every month against PET 0.
bool knownPetType(const std::string& petType);

// Shown instead of the job-end message when the type text names no PET input.
std::string unknownPetTypeText(const std::string& petType);

// The whole report text. Type letter N reads the PET file as 12 monthly normals, A as a
// monthly series taken block by block in step with the rainfall. FileFault naming file
// and line for faults of the inputs and for a range of years that meets no year of the
// rainfall file; std::invalid_argument (with unknownPetTypeText) for a
// type text of any other letter.
std::string budgetReport(const Choices& c);

// Writes the report (never over one of its inputs) and returns its path.
std::string runBudget(const Choices& c, const std::string& outputFolder);

}  // namespace soilbudget
