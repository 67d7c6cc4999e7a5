/*
 * Checks that limits are found by position whatever the line breaks, how they are turned into
 * text, and which fault a damaged file raises. The layouts in the first test all go through
 * expectCaseRanges, so they must give the same limits, range texts and trailer.
 */
#include "SW/rawscreen/ranges.h"

#include <gtest/gtest.h>

#include "SW/rawscreen/test/fixtures.h"
#include "frame/text/fault.h"

namespace rawscreen {
namespace {

// Numbers carry a blank in front, where a minus sign would go, and one behind.
const char* kTrailer =
    "MAXT, 10 , 48 \r\n"
    "MINT, 0 , 35 \r\n"
    "DIFF, 2 \r\n"
    "RH1, 20 , 100 \r\n"
    "RH2, 10 , 100 \r\n"
    "WS, 0 , 60 \r\n"
    "RF, 0 , 300 \r\n"
    "SS, 0 , 14 \r\n"
    "EVP, 0 , 20 \r\n";

void expectCaseRanges(const Ranges& r) {
    EXPECT_EQ(r.record(1).lower, 10);
    EXPECT_EQ(r.record(1).upper, 48);
    EXPECT_EQ(r.record(1).text, "10-48");
    EXPECT_EQ(r.record(2).text, "0-35");
    EXPECT_EQ(r.diffLimit(), 2);
    EXPECT_EQ(r.limitText(), "2");
    EXPECT_EQ(r.record(4).text, "OUT OF RANGE 20-100");
    EXPECT_EQ(r.record(5).text, "OUT OF RANGE 10-100");
    EXPECT_EQ(r.record(7).text, "0-300");
    EXPECT_EQ(r.record(9).lower, 0);
    EXPECT_EQ(r.record(9).upper, 20);
    EXPECT_EQ(trailerLines(r), kTrailer);
}

TEST(RangesFile, NineLinesOneLineAndStraddlingRecordsReadAlike) {
    expectCaseRanges(test::caseRanges());
    expectCaseRanges(readRanges("MAXT,10,48,MINT,0,35,DIFF,2,RH1,20,100,RH2,10,100,"
                                "WS,0,60,RF,0,300,SS,0,14,EVP,0,20\r\n",
                                "one-line.txt"));
    // Records straddle lines here and the last line has no line end. The blanks around the RH1
    // fields must vanish, since the trailer expects the bare label.
    expectCaseRanges(readRanges("MAXT,10\r\n48,MINT,0,35\r\nDIFF\r\n2\r\nRH1 , 20 , 100\r\n"
                                "RH2,10,100\r\nWS,0,60\r\nRF,0,300\r\nSS,0,14\r\nEVP,0,20",
                                "split.txt"));
}

TEST(RangesFile, TextsOfUnusualLimits) {
    // Labels are never interpreted: record 1 is the maximum whatever it is called.
    Ranges r = readRanges("RF,-10,-2\nX,0,35.5\nY,-1.5\nRH1,20,100\nRH2,10,100\n"
                          "WS,0,60\nRF,0,300\nSS,.5,14\nMAXT,0,20\n",
                          "odd.txt");
    // The joining hyphen is followed by the upper limit's own minus sign.
    EXPECT_EQ(r.record(1).text, "-10--2");
    EXPECT_EQ(r.record(2).text, "0-35.5");
    EXPECT_EQ(r.limitText(), "-1.5");
    EXPECT_EQ(r.record(8).text, ".5-14");
    EXPECT_EQ(r.record(9).label, "MAXT");
    EXPECT_EQ(r.record(9).text, "0-20");
    // A negative number has no sign blank in front of it.
    EXPECT_EQ(trailerLines(r).substr(0, 27), "RF,-10 ,-2 \r\nX, 0 , 35.5 \r\n");
}

TEST(RangesFile, IncompleteOrNonNumericFilesAreRefused) {
    const std::string full(test::kRangesText);
    struct Case {
        const char* what;
        std::string text;
        long line;
        const char* says;
    };
    // Most cases splice one damaged record into the good text, so the fields around it stay valid.
    // Dropping the last limit leaves 3 + 3 + 2 + 5 x 3 + 2 = 25 fields.
    const Case cases[] = {
        {"ends early", full.substr(0, full.rfind("EVP")) + "EVP,0\n", 10, "25 of its 26"},
        {"empty file", "", 1, "0 of its 26"},
        {"word for a limit", "MAXT,10,48\nMINT,zero,35\n" + full.substr(full.find("DIFF")), 2,
         "\"zero\" of record 2"},
        {"number with a unit", "MAXT,10,48 C\n" + full.substr(full.find("MINT")), 1,
         "\"48 C\" of record 1"},
        {"empty limit", "MAXT,10,48\nMINT,0,35\nDIFF,\n" + full.substr(full.find("RH1")), 3,
         "limit of record 3 is empty"},
    };
    for (const Case& c : cases) {
        try {
            readRanges(c.text, "support/rawscreen_RANGES.txt");
            // Reached only if nothing was thrown; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << c.what << ": read without a fault";
        } catch (const frame::FileFault& e) {
            EXPECT_EQ(e.file(), "support/rawscreen_RANGES.txt") << c.what;
            EXPECT_EQ(e.line(), c.line) << c.what;
            EXPECT_NE(e.problem().find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace rawscreen
