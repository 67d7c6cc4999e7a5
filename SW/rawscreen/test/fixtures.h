#pragma once
// Small fixtures shared by the rawscreen tests.
#include <cstdlib>
#include <string>

#include "SW/rawscreen/ranges.h"
#include "tools/testing/source_dir.h"

namespace rawscreen::test {

// Folder of the fixture files, ending in "/".
inline std::string fixtureDir() {
    return mstest::sourceDir() + "/SW/rawscreen/test/";
}

// The ranges the screen cases are written against: MAXT 10-48, MINT 0-35, difference
// limit 2, RH1 20-100, RH2 10-100, WS 0-60, RF 0-300, SS 0-14, EVP 0-20.
inline const char* kRangesText =
    "MAXT,10,48\nMINT,0,35\nDIFF,2\nRH1,20,100\nRH2,10,100\n"
    "WS,0,60\nRF,0,300\nSS,0,14\nEVP,0,20\n";

inline Ranges caseRanges() { return readRanges(kRangesText, "ranges.txt"); }

}  // namespace rawscreen::test
