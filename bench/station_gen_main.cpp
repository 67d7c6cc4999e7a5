// station_gen [--no-blanks] YEARS SEED FIRST_YEAR FILE: writes one generated canonical
// daily station file.
#include <iostream>
#include <string>
#include <vector>

#include "bench/station_gen.h"
#include "frame/platform/files.h"

namespace {

bool wholeNumber(const std::string& text, long lo, long hi, long& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stol(text);
    return out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool blanks = true;
    if (!args.empty() && args.front() == "--no-blanks") {
        blanks = false;
        args.erase(args.begin());
    }
    long years = 0, seed = 0, first = 0;
    if (args.size() != 4 || !wholeNumber(args[0], 1, 1000, years) ||
        !wholeNumber(args[1], 0, 999999999, seed) || !wholeNumber(args[2], 1, 9000, first)) {
        std::cerr << "usage: station_gen [--no-blanks] YEARS SEED FIRST_YEAR FILE\n"
                     "  writes YEARS years of generated daily records from 1 January of FIRST_YEAR\n"
                     "  (the same SEED gives the same file); --no-blanks: no field is left blank\n";
        return 2;
    }
    try {
        frame::fs::writeReport(args[3], bench::generateDailyFile(static_cast<int>(years),
                                                                 static_cast<unsigned>(seed),
                                                                 static_cast<int>(first), blanks));
    } catch (const std::exception& e) {
        std::cerr << "station_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
