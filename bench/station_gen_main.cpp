// station_gen [--no-blanks] [--pet | --city FROM_MONTH] YEARS SEED FIRST_YEAR FILE: writes one
// generated daily file (canonical, or the station's evaporation and PET, or a city's record
// as a public download gives it); station_gen --crop FILE: a crop-coefficient file.
#include <iostream>
#include <string>
#include <vector>

#include "bench/station_gen.h"
#include "frame/platform/files.h"

namespace {

// Only plain digits pass, so a sign, a space or a decimal point is refused, while leading zeros
// are accepted ("007" is 7). The limit of nine digits keeps std::stol from overflowing even where
// long has 32 bits. A number outside lo..hi has already been stored in out when false is returned.
bool wholeNumber(const std::string& text, long lo, long hi, long& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stol(text);
    return out >= lo && out <= hi;
}

int usage() {
    std::cerr << "usage: station_gen [--no-blanks] [--pet | --city FROM_MONTH] YEARS SEED FIRST_YEAR FILE\n"
                 "       station_gen --crop FILE\n"
                 "  writes YEARS years of generated daily records from 1 January of FIRST_YEAR\n"
                 "  (the same SEED gives the same file); --no-blanks: no field is left blank;\n"
                 "  --pet: the station's evaporation and PET (DATE,EVP(MM),PET(MM));\n"
                 "  --city: a city's record from the first of FROM_MONTH, without station line\n"
                 "  (date,precipitation,temp_max,temp_min,wind; ISO dates, wind in m/s);\n"
                 "  --crop: the crop-coefficient file of a 15-week groundnut crop\n";
    // Exit status 2 means a wrong command line; main returns 1 when generating or writing throws.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string content;
    try {
        if (args.size() == 2 && args[0] == "--crop") {
            frame::fs::writeReport(args[1], bench::generateCropFile());
            return 0;
        }
        bool blanks = true, pet = false;
        // 0 stands for no --city, which works because the accepted months start at 1.
        long fromMonth = 0;
        // Options count only at the front and in this order: "--pet --no-blanks ..." leaves five
        // arguments behind and ends in usage().
        if (!args.empty() && args.front() == "--no-blanks") {
            blanks = false;
            args.erase(args.begin());
        }
        if (!args.empty() && args.front() == "--pet") {
            pet = true;
            args.erase(args.begin());
        } else if (args.size() > 1 && args.front() == "--city") {
            if (!wholeNumber(args[1], 1, 12, fromMonth)) return usage();
            args.erase(args.begin(), args.begin() + 2);
        }
        long years = 0, seed = 0, first = 0;
        // The highest first year and the longest run end in 9000 + 1000 - 1 = 9999, so years never
        // need a fifth digit. These ranges also make the casts below lossless.
        if (args.size() != 4 || !wholeNumber(args[0], 1, 1000, years) ||
            !wholeNumber(args[1], 0, 999999999, seed) || !wholeNumber(args[2], 1, 9000, first))
            return usage();
        const int y = static_cast<int>(years), f = static_cast<int>(first);
        const auto s = static_cast<unsigned>(seed);
        // The whole text is built before the file is written, so an exception while generating
        // leaves an existing FILE as it was.
        if (pet) content = bench::generatePetFile(y, s, f);
        else if (fromMonth) content = bench::generateCityFile(y, s, f, static_cast<int>(fromMonth));
        else content = bench::generateDailyFile(y, s, f, blanks);
        frame::fs::writeReport(args[3], content);
    } catch (const std::exception& e) {
        std::cerr << "station_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
