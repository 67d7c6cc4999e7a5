/*
 * Reads generated files back through RecordReader and checks them field by field, mostly against a
 * second run with the same years, seed and first year. The daily file without blanks is the
 * reference for the PET and city files: two readers advance together, so a record too many or too
 * few shows up as a date mismatch or an early end. Assertions that later lines depend on are
 * fatal, the others let the test go on. Counters collected on the way prove that the special cases
 * really occurred. The last test compares the generators with files on disk instead.
 */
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
    // The date the next record must carry. It is advanced by hand through the calendar, so a
    // skipped, repeated or misplaced day fails at its own line.
    frame::Date expect{1, 1, 1901};
    while (!r.atEnd()) {
        const auto& f = r.record(9);
        ++records;
        const auto date = frame::parseDate(f[0]);
        ASSERT_TRUE(date.has_value()) << f[0];
        ASSERT_EQ(*date, expect) << "line " << r.lineNumber();
        // After 31 December 1901 the day becomes 32, which gives day 1 of month 13, and then 1
        // January 1902.
        if (++expect.day > frame::daysInMonth(expect.month, expect.year)) {
            expect.day = 1;
            if (++expect.month > 12) expect.month = 1, ++expect.year;
        }
        for (int c = 1; c < 9; ++c) {
            double v = 0;
            // Blank fields are counted before parsing, because the assertion below demands a
            // number.
            if (f[c].empty()) {
                ++blank;
                continue;
            }
            ASSERT_TRUE(frame::parseNumber(f[c], v)) << f[c];
            // -99 is a whole number that a double holds exactly, so comparing with == is reliable.
            // Column 6 is RF(MM).
            if (v == -99) ++missing;
            else if (c == 6 && v > 0) ++rainy;
        }
    }
    // 100 x 365 days plus the 25 leap days of 1904 to 2000.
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
    // The path of the first file alone must lead listBatch to all three, in the order in which
    // they were written.
    EXPECT_EQ(paths, frame::fs::listBatch(dir.path() + "station001.csv"));
    // One seed is given for the folder, yet the stations must not be copies of each other.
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
            // Without blanks no field may be empty, the date included; a field that is filled only
            // here is counted, and any other must match as text.
            ASSERT_FALSE(fb[c].empty()) << "line " << b.lineNumber();
            if (fa[c].empty()) ++filled;
            else EXPECT_EQ(fa[c], fb[c]) << "line " << b.lineNumber();
        }
    }
    EXPECT_TRUE(b.atEnd());
    // Keeps the test from passing emptily: with no blank field in the first file, the two would
    // simply be equal.
    EXPECT_GT(filled, 0);
}

// The station's PET file carries the canonical file's evaporation field for field, and a PET
// of 0.5 mm plus 0.8 of it, never missing.
TEST(StationGen, PetFileCarriesTheStationsEvaporation) {
    // With blanks switched off, each evaporation field is either a number or -99, the two cases
    // told apart below.
    frame::RecordReader canonical(bench::generateDailyFile(2, 5, 1999, false), "c.csv");
    frame::RecordReader pet(bench::generatePetFile(2, 5, 1999), "p.csv");
    EXPECT_EQ(pet.line(), canonical.line());
    canonical.line();
    EXPECT_EQ(pet.line(), "DATE,EVP(MM),PET(MM)");
    long missing = 0;
    while (!canonical.atEnd()) {
        const auto& c = canonical.record(9);
        const std::string date(c[0]), evp(c[8]);
        ASSERT_FALSE(pet.atEnd());
        const auto& p = pet.record(3);
        ASSERT_EQ(p[0], date);
        ASSERT_EQ(p[1], evp) << date;
        double e = 0, v = 0;
        ASSERT_TRUE(frame::parseNumber(p[2], v)) << date;
        if (evp == "-99") {
            ++missing;
            // The formula applied to the marker itself would give 0.5 + 0.8 x -99 = -78.7, so this
            // bound shows that PET comes from a real evaporation value; 0.9 is the result for 0.5
            // mm.
            EXPECT_GE(v, 0.9) << date;
        } else {
            ASSERT_TRUE(frame::parseNumber(evp, e));
            // The tolerance leaves room for rounding in the printed values: an evaporation of 4.0
            // asks for a PET of 3.7, give or take 0.1.
            EXPECT_NEAR(v, 0.5 + 0.8 * e, 0.1) << date;
        }
    }
    EXPECT_TRUE(pet.atEnd());
    EXPECT_GT(missing, 0);
}

// The city's record: the canonical file's rain, temperatures and wind (in m/s) from the first
// of its month on, ISO dates, no station line, an empty field where the canonical file has
// -99, and no rain through August of its second year.
TEST(StationGen, CityFileIsTheStationsRecordAsDownloaded) {
    // Blanks are off so that an empty city field can only stand for -99 or for the month without a
    // gauge.
    frame::RecordReader canonical(bench::generateDailyFile(2, 9, 2010, false), "c.csv");
    frame::RecordReader city(bench::generateCityFile(2, 9, 2010, 7), "city.csv");
    EXPECT_EQ(city.line(), "date,precipitation,temp_max,temp_min,wind");
    canonical.line();
    canonical.line();
    long days = 0, empty = 0, gaugeOut = 0;
    while (!canonical.atEnd()) {
        const auto& c = canonical.record(9);
        const auto date = frame::parseDate(c[0]);
        ASSERT_TRUE(date.has_value());
        // Only the canonical reader moves on here; the city file starts on 1 July, so its first
        // record must wait for that day.
        if (date->year == 2010 && date->month < 7) continue;
        // Rain, maximum, minimum and wind, picked in the city file's column order, so that
        // values[k] belongs to f[k + 1].
        const std::vector<std::string> values{std::string(c[6]), std::string(c[1]), std::string(c[2]),
                                              std::string(c[5])};
        ASSERT_FALSE(city.atEnd());
        const auto& f = city.record(5);
        ++days;
        const std::string iso = std::to_string(date->year) + (date->month < 10 ? "-0" : "-") +
                                std::to_string(date->month) + (date->day < 10 ? "-0" : "-") +
                                std::to_string(date->day);
        ASSERT_EQ(f[0], iso);
        for (int k = 0; k < 4; ++k) {
            // Tested before the -99 case, so all 31 August days land in gaugeOut whether or not
            // the canonical rain was missing.
            if (k == 0 && date->year == 2011 && date->month == 8) {
                EXPECT_TRUE(f[1].empty()) << iso;
                ++gaugeOut;
                continue;
            }
            if (values[k] == "-99") {
                EXPECT_TRUE(f[k + 1].empty()) << iso << " column " << k + 1;
                ++empty;
                continue;
            }
            double want = 0, got = 0;
            ASSERT_TRUE(frame::parseNumber(values[k], want));
            ASSERT_TRUE(frame::parseNumber(f[k + 1], got)) << iso << " column " << k + 1;
            // Wind is turned back from m/s to km/h. Rounding to a tenth of a m/s shifts it by up
            // to 0.05 x 3.6 = 0.18 km/h, within the 0.25 allowed. The other columns keep their
            // unit and must match as text.
            if (k == 3) EXPECT_NEAR(got * 3.6, want, 0.25) << iso;
            else EXPECT_EQ(f[k + 1], values[k]) << iso;
        }
    }
    EXPECT_TRUE(city.atEnd());
    // July to December 2010 has 184 days, and 2011 is not a leap year.
    EXPECT_EQ(days, 184 + 365);
    EXPECT_EQ(gaugeOut, 31);
    EXPECT_GT(empty, 0);
}

// Each generated file of examples/ is this generator's output, made by the command beside it
// (examples/README.md).
TEST(StationGen, TheExampleFilesAreGenerated) {
    const char* source = std::getenv("MS_SOURCE_DIR");
    // Fatal, because building a std::string from a null pointer below would be undefined.
    ASSERT_NE(source, nullptr);
    // The command is only text for the failure message; nothing runs it. Its arguments and those
    // of the call beside it must be changed together, minding their order: "--city 7 3 7 2001" is
    // month 7, 3 years, seed 7, first year 2001.
    const struct {
        const char* file;
        const char* command;
        std::string content;
    } examples[] = {
        {"station.csv", "station_gen --no-blanks 3 38 2001", bench::generateDailyFile(3, 38, 2001, false)},
        {"station_pet.csv", "station_gen --pet 3 38 2001", bench::generatePetFile(3, 38, 2001)},
        {"city.csv", "station_gen --city 7 3 7 2001", bench::generateCityFile(3, 7, 2001, 7)},
        {"crop.txt", "station_gen --crop", bench::generateCropFile()},
    };
    for (const auto& e : examples)
        EXPECT_EQ(frame::fs::readText(std::string(source) + "/examples/" + e.file), e.content)
            << e.file << " is no longer what \"" << e.command << " examples/" << e.file << "\" writes";
}

}  // namespace
