#pragma once
// The period normals files: the data-base line that closes them, and the normal PET file
// (the weekly or monthly normals file of a single PET column) with its reader.
#include <string>
#include <string_view>
#include <vector>

namespace shared {

// "data base : " (or "Data base : "), the first year and the last year as number items:
// dataBaseLine("data base : ", 1971, 2000) == "data base :  1971 - 2000 ".
std::string dataBaseLine(std::string_view label, int firstYear, int lastYear);

// The normal PET file: two head lines, then one record "period,PET" for each of the 52
// standard weeks or 12 months, then (not read) an empty line and the data-base line.
struct NormalPet {
    std::string station;             // line 1
    std::string header;              // line 2
    std::vector<double> pet;         // pet[j-1]: the PET amount of period j, mm
};

// A period normals file (weekly, monthly or season file): the station text, the heading
// ("Week", "Month" or "Season") and the names, one row per period label with each value
// written by its pattern, an empty line and the data-base line. The weekly or monthly file
// of a single PET column is the normal PET file.
struct PeriodNormals {
    std::string station;
    std::string periodHeading;
    std::vector<std::string> names;
    std::vector<std::string_view> patterns;          // one per name
    std::vector<std::string> labels;                 // one per period
    std::vector<std::vector<float>> values;          // values[period][name]
    std::string_view dataBaseLabel = "data base : ";
    int firstYear = 0, lastYear = 0;
};
std::string periodNormalsText(const PeriodNormals& table);

// Reads the head lines and the first `periods` records (52 or 12), each of exactly two
// fields; FileFault naming the file and line for a short file, a record of another length
// or a value that is not a number. Nothing after those records is read.
NormalPet readNormalPet(const std::string& path, int periods);
NormalPet readNormalPetText(std::string content, const std::string& name, int periods);

}  // namespace shared
