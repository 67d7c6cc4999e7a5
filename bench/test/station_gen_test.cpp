#include "bench/station_gen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/number_parse.h"
#include "frame/text/records.h"

namespace {

TEST(StationGen, HundredYearsOfCanonicalRecords) {
    const std::string file = bench::generateDailyFile(100, 7);
    EXPECT_EQ(file, bench::generateDailyFile(100, 7));
    frame::RecordReader r(file, "gen.csv");
    r.line();
    EXPECT_EQ(r.line(), "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)");
    long records = 0, missing = 0, blank = 0, rainy = 0;
    frame::Date expect{1, 1, 1901};
    while (!r.atEnd()) {
        const auto& f = r.record(9);
        ++records;
        const auto date = frame::parseDate(f[0]);
        ASSERT_TRUE(date.has_value()) << f[0];
        ASSERT_EQ(*date, expect) << "line " << r.lineNumber();
        if (++expect.day > frame::daysInMonth(expect.month, expect.year)) {
            expect.day = 1;
            if (++expect.month > 12) expect.month = 1, ++expect.year;
        }
        for (int c = 1; c < 9; ++c) {
            double v = 0;
            if (f[c].empty()) {
                ++blank;
                continue;
            }
            ASSERT_TRUE(frame::parseNumber(f[c], v)) << f[c];
            if (v == -99) ++missing;
            else if (c == 6 && v > 0) ++rainy;
        }
    }
    EXPECT_EQ(records, 36525);
    EXPECT_EQ(expect, (frame::Date{1, 1, 2001}));
    EXPECT_GT(missing, 0);
    EXPECT_GT(blank, 0);
    EXPECT_GT(rainy, 1000);
}

TEST(StationGen, FolderOfStations) {
    frame::fs::ScratchDir dir;
    const auto paths = bench::writeStationFolder(dir.path(), 3, 1, 1);
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths, frame::fs::listBatch(dir.path() + "station001.csv"));
    EXPECT_NE(frame::fs::readText(paths[0]), frame::fs::readText(paths[1]));
}

TEST(StationGen, WithoutBlanksOnlyTheBlankFieldsChange) {
    const std::string with = bench::generateDailyFile(10, 3, 1990);
    const std::string without = bench::generateDailyFile(10, 3, 1990, false);
    frame::RecordReader a(with, "a.csv"), b(without, "b.csv");
    EXPECT_EQ(a.line(), b.line());
    EXPECT_EQ(a.line(), b.line());
    long filled = 0;
    while (!a.atEnd()) {
        ASSERT_FALSE(b.atEnd());
        const auto& ra = a.record(9);
        const std::vector<std::string> fa(ra.begin(), ra.end());
        const auto& fb = b.record(9);
        for (int c = 0; c < 9; ++c) {
            ASSERT_FALSE(fb[c].empty()) << "line " << b.lineNumber();
            if (fa[c].empty()) ++filled;
            else EXPECT_EQ(fa[c], fb[c]) << "line " << b.lineNumber();
        }
    }
    EXPECT_TRUE(b.atEnd());
    EXPECT_GT(filled, 0);
}

// examples/station.csv is this generator's file, made by
// "station_gen --no-blanks 3 42 2001 examples/station.csv".
TEST(StationGen, TheExampleStationFileIsGenerated) {
    const char* source = std::getenv("MS_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(frame::fs::readText(std::string(source) + "/examples/station.csv"),
              bench::generateDailyFile(3, 42, 2001, false));
}

}  // namespace
