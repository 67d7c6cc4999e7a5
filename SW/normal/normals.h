#pragma once
// Climatological normals of every value column of a daily data file: by calendar day
// (means, cut down), and by standard week, month and season (means, or for rainfall,
// evaporation and PET columns the mean total over the years that observed the period,
// halves rounded up). A day or period without an observed value has the normal -99.
#include <string>
#include <vector>

namespace normal {

// The four files of one input, in the order they are written.
struct NormalsFiles {
    std::string daily, week, month, season;
};

// Output paths: outputFolder + the input's name less its last four characters + suffix.
struct NormalsPaths {
    std::string daily, week, month, season;
};
NormalsPaths normalsPaths(const std::string& outputFolder, const std::string& input);

// Year bookkeeping of one pass over the records.
struct Years {
    int first = 0, largest = 0, count = 0;
    void see(int year);
};

// A daily mean cut down to one decimal (or to a whole number), taken on its decimal form of
// seven significant digits: 0.35 -> 0.3, -0.04 -> -0.1, 2.3 -> 2.3, 65.9 -> 65 (whole).
float cutDown(float mean, bool whole);
// A period normal rounded with halves going up: 2.25 -> 2.3, -2.25 -> -2.2, 65.5 -> 66 (whole).
float roundHalfUp(float normal, bool whole);

// All four files of one daily data file's text. FileFault naming the file and line for a
// record of the wrong length, a value that is not a number, or a date that is no calendar
// day written month/day/four-digit year.
NormalsFiles computeNormals(std::string content, const std::string& name);

// Reads the input, computes its four files and writes them all or none (never over the input).
void normalsOfFile(const std::string& input, const std::string& outputFolder);

}  // namespace normal
