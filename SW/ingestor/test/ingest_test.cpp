/*
 * Checks the ingestor from name lookup to finished text. Small module lists and daily files are
 * held as strings; the fixture writes an input to a scratch folder, runs it and returns the built
 * text, which is compared character by character, blanks and line ends included. Faults are
 * checked by the file and line they name, refusals by their message.
 */
#include "SW/ingestor/ingest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/daily_records.h"
#include "tools/testing/report_lines.h"

namespace {

using ingestor::Output;
using ingestor::Refused;
using IngestorRun = ingestor::Run;

// Each application name used with this list is first met on its own line, so lookups give that
// line's codes. The lines without a list are there to be passed over, and the question mark leaves
// the column to the user.
const char* kModules =
    "Rainfall Analysis\r\n"
    "rainshortfall,RF,&\r\n"
    "markovchanceWeekly,RF,&\r\n"
    "namedWeekly,?,&\r\n"
    "Temperature Analysis\r\n"
    "peakthermo,MAXT,&\r\n"
    "lowthermo,MINT,&\r\n"
    "heatsum,MAXT,MINT,&\r\n"
    "&\r\n"
    "xjhu xhhsnz sfa\r\n";

// The file name given here is the one a fault of the list must report.
shared::ModuleList modules(const char* text = kModules) { return shared::ModuleList(text, "MSCOPE ini.txt"); }

class IngestRun : public ::testing::Test {
protected:
    frame::fs::ScratchDir dir;
    // Binary mode keeps line ends and control bytes as the test wrote them. The stream is a
    // temporary, closed at the end of its statement, so the file is complete when the path is
    // returned.
    std::string write(const std::string& name, const std::string& content) {
        std::string path = dir.path() + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // The output folder is only joined into the result's path; build() returns text and writes
    // nothing, so the folder need not exist.
    std::string run(const char* app, const std::string& content, const char* list = kModules) {
        auto mods = modules(list);
        IngestorRun r(mods, app, write("stn1.csv", content), "/root/");
        return r.build();
    }
};

// Covers the order of the tests and the letter case: "heatsumWeekly" is weekly because the ending
// is looked at first, while "Heatsum" and "spellWEEKLY" match neither rule and fall to the single
// form.
TEST(IngestOutput, ChosenByTheApplicationName) {
    struct Case { const char* name; Output out; };
    const Case cases[] = {
        {"markovchanceWeekly", Output::Weekly}, {" hydrotallyWeekly ", Output::Weekly},
        {"heatsumWeekly", Output::Weekly},      {"heatsum", Output::DegreeDay},
        {" heatsum ", Output::DegreeDay},       {"Heatsum", Output::Single},
        {"rainshortfall", Output::Single},      {"spellWEEKLY", Output::Single},
    };
    for (const auto& c : cases) EXPECT_EQ(ingestor::outputOf(c.name), c.out) << c.name;
}

TEST(IngestApplications, ANameCountsWhenSomeLineHoldsIt) {
    auto mods = modules();
    // Any line as it stands, module and sound switch lines included: the lookup takes
    // its list from the first line that holds the name.
    for (const char* held : {"rainshortfall", " heatsum ", "namedWeekly", "Rainfall Analysis",
                             "rain", "Analysis", "MAXT,MINT", "&", "xjhu"})
        EXPECT_TRUE(ingestor::listHolds(mods, held)) << held;
    // The last name is the whole heatsum line with one comma more, so no line contains it; the
    // first two are empty once trimmed.
    for (const char* none : {"", "   ", "Software", "Module", "Heatsum", "rainfall analysis",
                             "nosuchWeekly", "heatsum,MAXT,MINT,&,"})
        EXPECT_FALSE(ingestor::listHolds(mods, none)) << none;
}

TEST(IngestColumns, HeadingRowsForNamingTheColumn) {
    std::vector<std::string> headings{"Tmax", "Tmin", "RF(MM)", "a", "b", "c", "d", "e", "f", "WS"};
    auto rows = ingestor::headingRows(headings);
    // Three head rows and ten headings. The size is asserted first because the rows are indexed
    // below.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "          Sn. Variable Name");
    EXPECT_EQ(rows[3], "           1. Tmax");
    EXPECT_EQ(rows[5], "           3. RF(MM)");
    // The number is right-aligned in two characters: 10 follows the ten blanks directly, where 1
    // has an eleventh blank before it.
    EXPECT_EQ(rows[12], "          10. WS");
}

TEST(IngestColumns, EachCodeTakesExactlyOneHeading) {
    using V = std::vector<std::string>;
    struct Case { V codes; V headings; std::vector<int> columns; std::string refused; };
    const std::string insufficient(ingestor::kInsufficient);
    // The last two cases hold the same codes in opposite order. Both make two pairs for two codes
    // and so get past the count; the message then names whichever failing code comes first in the
    // list.
    const Case cases[] = {
        {{"MINT"}, {"MAXT(C)", "MINT(C)"}, {2}, ""},
        {{"MAXT", "MINT"}, {"MINT(C)", "RF", "MAXT(C)"}, {3, 1}, ""},      // list order kept
        {{"RF"}, {"Tmax", "Tmin", "RF(MM)"}, {3}, ""},
        {{"MINT"}, {"min temp"}, {}, insufficient},                          // case counts
        {{"RF", "SS"}, {"RF"}, {}, insufficient},
        {{"RF"}, {"RF(MM)", "RF2(MM)"}, {}, "VARIABLE RF FOUND IN MORE THAN ONE COLUMN "},
        {{"MAXT", "MINT"}, {"MAXT(C)", "MAXT(F)"}, {}, "VARIABLE MAXT FOUND IN MORE THAN ONE COLUMN "},
        {{"MINT", "MAXT"}, {"MAXT(C)", "MAXT(F)"}, {}, "VARIABLE MINT NOT FOUND IN THE DATA FILE "},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(ingestor::matchColumns(c.codes, c.headings), c.columns) << c.codes[0];
            // Reached only when nothing was thrown, so a case that expects a refusal fails here.
            EXPECT_EQ(c.refused, "") << c.codes[0];
        } catch (const Refused& r) {
            EXPECT_EQ(r.message, c.refused) << c.codes[0];
        }
    }
}

TEST_F(IngestRun, SingleVariableFileFromTheUsersColumns) {
    const std::string in =
        "Station A, 17.5 N\r\nDate,MAXT(C),MINT(C),RF(MM)\r\n"
        "1/15/2000,34.2,21.6,12.50\r\n1/16/2000,33.0,-99.0,0.0\r\n"
        " 1/17/2000 , 30.5 , 20 , \r\n1/18/2000,30,20,trace\r\n1/19/2000,30,20,0.5\r\n\r\n";
    // Numbers are written anew: 12.50 becomes 12.5 and 0.5 becomes .5, with a blank in the place
    // of the sign. An empty field stays empty and "trace" is copied. The blank line at the end of
    // the input makes no record, and the comma in the station line is dropped.
    EXPECT_EQ(run("rainshortfall", in),
              "Station A 17.5 N\r\nDate,RF(MM)\r\n1/15/2000, 12.5 \r\n1/16/2000, 0 \r\n"
              "1/17/2000,\r\n1/18/2000,trace\r\n1/19/2000, .5 \r\n");
    // The same file through another code: -99.0 becomes -99, with the minus sign where the blank
    // would be, and is kept as a value.
    EXPECT_EQ(run("lowthermo", in),
              "Station A 17.5 N\r\nDate,MINT(C)\r\n1/15/2000, 21.6 \r\n1/16/2000,-99 \r\n"
              "1/17/2000, 20 \r\n1/18/2000, 20 \r\n1/19/2000, 20 \r\n");
}

TEST_F(IngestRun, HeatsumTakesTheColumnsInListOrder) {
    const std::string in = "S,1\nDate,MINT(C),RF,MAXT(C)\n1/15/2000,21.6,0,34.2\n1/16/2000,-99.0,1,35\n";
    // MAXT is field 3 and MINT field 1, yet MAXT is written first because the list names it first.
    // Bare line feeds in the input come out as carriage return and line feed.
    EXPECT_EQ(run("heatsum", in),
              "S1\r\nDate,MAXT(C),MINT(C)\r\n1/15/2000, 34.2 , 21.6 \r\n1/16/2000, 35 ,-99 \r\n");
}

TEST_F(IngestRun, WeeklyTotalsCountTheFirstMatchedColumn) {
    std::ostringstream in;
    in << "Station A, 17.5 N\r\nDate,Tmax,Tmin,RF(MM)\r\n";
    in << "12/30/1999,30,20,1\r\n12/31/1999,30,20,2.5\r\n";          // a whole 1999 block
    in << "1/1/2000,30,20,-99.0\r\n1/2/2000,30,20,-99.9\r\n";       // marker, then a value
    in << "01/03/2000,30,20,\r\n1/4/2000,30,20,4\r\n";               // empty counts nothing
    in << "2/29/2000,30,20,3.0\r\n12/30/2000,30,20,1\r\n";          // 2000 ends without 31 Dec
    in << "1/1/2001,30,20,7\r\n";                                     // partial 2001: not written
    auto lines = mstest::lines(run("markovchanceWeekly", in.str()));
    // Two years of 52 weeks after two head lines: 1999 is closed by its 31 December, 2000 by the
    // first record of 2001, and 2001 by nothing.
    ASSERT_EQ(lines.size(), 2u + 104u);
    EXPECT_EQ(lines[0], "Station A 17.5 N");
    EXPECT_EQ(lines[1], "Year,Week,RF(mm)");
    EXPECT_EQ(lines[2], " 1999 , 1 ,-99 ");                         // no record
    // Week 52 of the first year is at 2 + 51 = 53, and holds 1 + 2.5.
    EXPECT_EQ(lines[53], " 1999 , 52 , 3.5 ");
    // -99.0 is the marker and is left out, -99.9 is an ordinary value, and the empty field adds
    // nothing: -99.9 + 4 = -95.9.
    EXPECT_EQ(lines[54], " 2000 , 1 ,-95.9 ");
    EXPECT_EQ(lines[62], " 2000 , 9 , 3 ");
    EXPECT_EQ(lines[105], " 2000 , 52 , 1 ");
}

// A week without an observed value (no record, only -99) is -99, written as the file
// writes any value; a week with observed days carries their total, one day or seven.
TEST_F(IngestRun, WeeksNotObservedAreMinus99) {
    using frame::Date;
    using Value = std::function<std::optional<std::string>(const Date&)>;
    // The block is the year's place in the output from 0, the week counts from 1.
    struct Record { int block, week; const char* text; };
    struct Case {
        const char* what;
        Date from, to;
        Value value;
        std::size_t records;
        std::vector<Record> expected;
    };
    // Week 9 takes in 29 February and week 52 runs to 31 December, so each can have eight days.
    // The other weeks therefore cover the same calendar days in leap and common years: week 26 is
    // 25 June to 1 July in both.
    const Case cases[] = {
        {"a record from 1 July", {7, 1, 2000}, {12, 31, 2001}, [](const Date&) { return "1.0"; }, 104,
         {{0, 1, " 2000 , 1 ,-99 "},
          {0, 25, " 2000 , 25 ,-99 "},                 // 18-24 June
          {0, 26, " 2000 , 26 , 1 "},                  // 25 June - 1 July: 1 July alone
          {0, 27, " 2000 , 27 , 7 "},
          {0, 52, " 2000 , 52 , 8 "},                  // 24-31 December
          {1, 1, " 2001 , 1 , 7 "},
          {1, 26, " 2001 , 26 , 7 "}}},
        {"March of -99", {1, 1, 2001}, {12, 31, 2001},
         [](const Date& d) { return d.month == 3 ? "-99.0" : "2.5"; }, 52,
         {{0, 8, " 2001 , 8 , 17.5 "},
          {0, 9, " 2001 , 9 , 7.5 "},                  // 26 February - 4 March: 26-28 February
          {0, 10, " 2001 , 10 ,-99 "},                 // 5-11 March
          {0, 12, " 2001 , 12 ,-99 "},                 // 19-25 March
          {0, 13, " 2001 , 13 , 2.5 "},                // 26 March - 1 April: 1 April alone
          {0, 14, " 2001 , 14 , 17.5 "}}},
        {"a year of -99", {1, 1, 1999}, {12, 31, 2000},
         [](const Date& d) { return d.year == 1999 ? "-99" : ".5"; }, 104,
         {{0, 1, " 1999 , 1 ,-99 "},
          {0, 9, " 1999 , 9 ,-99 "},
          {0, 52, " 1999 , 52 ,-99 "},
          {1, 1, " 2000 , 1 , 3.5 "},
          {1, 9, " 2000 , 9 , 4 "},                    // 29 February: eight days
          {1, 52, " 2000 , 52 , 4 "}}},
    };
    for (const auto& c : cases) {
        auto lines = mstest::lines(
            run("markovchanceWeekly", "S\r\nDate,RF(MM)\r\n" + mstest::dailyRecords(c.from, c.to, c.value)));
        ASSERT_EQ(lines.size(), 2u + c.records) << c.what;
        // Two head lines, then 52 lines a year: block 1, week 26 is at 2 + 52 + 25 = 79.
        for (const auto& r : c.expected)
            EXPECT_EQ(lines[2 + 52 * r.block + r.week - 1], r.text) << c.what;
    }
}

TEST_F(IngestRun, NamingTheColumnReplacesTheFirstCode) {
    auto mods = modules();
    // The one record falls on 31 December, so the year is complete and gets written.
    IngestorRun r(mods, "namedWeekly", write("n.csv", "S\nDate,Tmax,RF(MM)\n12/31/2000,30,2\n"), "/root/");
    EXPECT_EQ(r.requiredList(), "?");
    // The header is read before the question, since the user chooses among the headings.
    r.readHeader();
    ASSERT_TRUE(r.asksForColumn());
    EXPECT_EQ(r.headings(), (std::vector<std::string>{"Tmax", "RF(MM)"}));
    r.nameColumn(" rf ");
    EXPECT_EQ(r.codes().front(), "RF");
    std::string text = r.build();
    EXPECT_NE(text.find(" 2000 , 52 , 2 \r\n"), std::string::npos);
}

TEST_F(IngestRun, ListLookupAndResultPath) {
    // "rainshortfallDaily" contains the name asked for and stands above its own line, so the
    // lookup stops there and takes SS, not RF.
    const char* list =
        "Rainfall Analysis\r\nrainshortfallDaily,SS,&\r\nrainshortfall,RF,&\r\n&\r\nx\r\n";
    auto mods = modules(list);
    // The input path names no real file: the constructor only takes the file name from it, and
    // reading waits for readHeader().
    IngestorRun r(mods, " rainshortfall ", "/data/in put/stn1.csv", "/suite/Monsoonscope/output/");
    EXPECT_EQ(r.requiredList(), "SS");                 // the first line holding the name
    EXPECT_EQ(r.codes(), std::vector<std::string>{"SS"});
    EXPECT_EQ(r.resultPath(), "/suite/Monsoonscope/output/stn1.csv");
}

TEST_F(IngestRun, FaultsNameTheFileAndLine) {
    using namespace std::string_literals;
    struct Case { const char* app; std::string content; long line; };
    // Two of the texts are split in the middle of a field because an escape takes in the digits
    // after it: a 0 after \0 would join the octal escape, and "ace" after \x01 is made of hex
    // digits. The s suffix keeps the text beyond the zero byte, where a plain literal would end.
    const Case cases[] = {
        // A text is copied as it stands, but not one holding a control byte.
        {"rainshortfall", "S\nDate,RF\n1/1/2000,1\n1/2/2000,3\0"s "0.0\n", 4},
        {"rainshortfall", "S\nDate,RF\n1/1/2000,tr\x01" "ace\n", 3},
        {"rainshortfall", "S\nDate,RF\n1/1/2000,1\n1/2/2000\n", 4},            // short record
        {"rainshortfall", "S\nDate,RF\n1/1/2000,1,2\n", 3},                     // a field too many
        {"markovchanceWeekly", "S\nDate,RF\n1/1/2000,1\n2/30/2000,1\n", 4},     // no calendar day
        {"markovchanceWeekly", "S\nDate,RF\n1/15/99,1\n", 3},                   // two-digit year
        {"markovchanceWeekly", "S\nDate,RF\n1/1/2000,wet\n", 3},                // no number
    };
    for (const auto& c : cases) {
        try {
            run(c.app, c.content);
            // A run that returns must fail the test, as the catch below would simply be skipped.
            ADD_FAILURE() << "no fault: " << c.content;
        } catch (const frame::FileFault& f) {
            // Only the file name is compared, because the scratch folder in front of it is not
            // known to the test.
            EXPECT_EQ(frame::fs::fileName(f.file()), "stn1.csv") << c.content;
            EXPECT_EQ(f.line(), c.line) << c.content;
        }
    }
}

TEST_F(IngestRun, ListsThatCannotFillTheOutputAreFaultsOfTheModuleList) {
    const char* list =
        "Temperature Analysis\r\nheatsum,MAXT,&\r\nemptyone,,&\r\n&\r\nx\r\n";
    for (const char* app : {"heatsum", "emptyone"}) {
        auto mods = modules(list);
        try {
            IngestorRun r(mods, app, "/x/stn1.csv", "/root/");
            ADD_FAILURE() << app;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "MSCOPE ini.txt") << app;
            EXPECT_EQ(f.line(), std::string(app) == "heatsum" ? 2 : 3) << app;
        }
    }
}

}  // namespace
