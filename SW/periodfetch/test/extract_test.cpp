/*
 * Tests the reading and cutting of daily files on texts held in memory, without touching the disk.
 * Most selection tests run extract on one shared sample and compare the complete output or the
 * dates that survive. The fault tests catch FileFault and check its message or its line number.
 * The loading test covers the headings, the first and last dates and the limit on columns.
 */
#include "SW/periodfetch/extract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/fault.h"

namespace {

using frame::Date;
using periodfetch::extract;

const std::vector<std::string> kHeadings = {"DATE", "MAXT(C)", "RF(MM)", "RH1(%)"};

// Each record serves a case: 5/31 and 10/1 lie one day outside a June to September window,
// 2/29/1992 is a leap day, 06/15/2000 has a leading zero, and 30.5 has spaces around it. Changing
// a record shifts the expected dates of several tests.
const std::string kFile =
    "Station A, 17.5 N, 1990-2001\r\n"
    "DATE,MAXT(C),RF(MM),RH1(%)\r\n"
    "5/31/1990,31.0,0.0,80\r\n"
    "6/1/1990, 30.5 ,12.50,-99\r\n"
    "9/30/1990,29,-99.0,70\r\n"
    "10/1/1990,28,1,71\r\n"
    "2/29/1992,25,0,60\r\n"
    "06/15/2000,33,4,75\r\n"
    "9/30/2000,30,2,77\r\n"
    "6/1/2001,32,3,78\r\n";

// Dates of the records that a window selects (RF kept so the layout stays fixed).
std::string selected(const Date& start, const Date& end) {
    // Index 2 is RF(MM), so the header checked below is fixed, and each record line is a date, a
    // comma and one value.
    const std::string out = extract(kFile, "w.csv", kHeadings, {false, false, true, false}, start, end);
    const std::string head = "Station A 17.5 N 1990-2001\r\nDate,RF(MM)\r\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    std::string dates;
    for (std::size_t at = head.size(); at < out.size();) {
        const auto end_ = out.find("\r\n", at);
        const std::string line = out.substr(at, end_ - at);
        dates += (dates.empty() ? "" : " ") + line.substr(0, line.find(','));
        // The step of 2 passes the carriage return and line feed that end each output line.
        at = end_ + 2;
    }
    return dates;
}

TEST(Selection, CalendarWindowInEveryYear) {
    struct Case { Date start, end; const char* dates; };
    // In the second case the keys run from 602 to 929, so 6/1 (601) and 9/30 (930) both fall out
    // and 06/15/2000 (615) alone is left. In the third, the start year 1991 drops the 1990 records
    // and the key 229 drops the leap day.
    const Case cases[] = {
        // Inclusive bounds on both the years and the day keys.
        {{6, 1, 1990}, {9, 30, 2000}, "6/1/1990 9/30/1990 06/15/2000 9/30/2000"},
        {{6, 2, 1990}, {9, 29, 2000}, "06/15/2000"},
        {{6, 1, 1991}, {9, 30, 2001}, "06/15/2000 9/30/2000 6/1/2001"},
        // 29 February lies in every window that spans it, and in its own.
        {{2, 1, 1990}, {3, 31, 2000}, "2/29/1992"},
        {{2, 29, 1992}, {2, 29, 1992}, "2/29/1992"},
        {{2, 28, 1992}, {3, 1, 1992}, "2/29/1992"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected(c.start, c.end), c.dates) << c.start.month << "/" << c.start.day;
}

TEST(Selection, AWindowThatSelectsNothingIsAFault) {
    // Inverted day keys, a start year after the end year, years the file does not hold.
    const struct {
        // In the first case the start key 1101 is above the end key 228, so no day can satisfy
        // both bounds in any year.
        Date start, end;
        const char* what;
    } cases[] = {
        {{11, 1, 1990}, {2, 28, 2000}, "no record lies in the window 11/1/1990 to 2/28/2000"},
        {{6, 1, 2001}, {9, 30, 1990}, "no record lies in the window 6/1/2001 to 9/30/1990"},
        {{6, 1, 1980}, {9, 30, 1985}, "no record lies in the window 6/1/1980 to 9/30/1985"},
    };
    for (const auto& c : cases) {
        try {
            extract(kFile, "w.csv", kHeadings, {false, false, true, false}, c.start, c.end);
            // Reached only when extract returns normally, which would mean that an empty extract
            // was accepted.
            ADD_FAILURE() << c.what;
        } catch (const frame::FileFault& e) {
            EXPECT_EQ(std::string(e.what()), std::string("w.csv: ") + c.what);
        }
    }
}

TEST(Selection, TickedColumnsCopiedAsRead) {
    // Two columns in list order; the date tick counts for nothing; texts kept as read.
    EXPECT_EQ(extract(kFile, "w.csv", kHeadings, {true, true, false, true}, {6, 1, 1990}, {6, 30, 1990}),
              "Station A 17.5 N 1990-2001\r\n"
              "Date,MAXT(C),RH1(%)\r\n"
              "6/1/1990,30.5,-99\r\n");
    // One column: the single-variable daily layout.
    EXPECT_EQ(extract(kFile, "w.csv", kHeadings, {false, false, true, false}, {6, 1, 1990}, {9, 30, 1990}),
              "Station A 17.5 N 1990-2001\r\n"
              "Date,RF(MM)\r\n"
              "6/1/1990,12.50\r\n"
              "9/30/1990,-99.0\r\n");
}

TEST(Selection, QuotedFieldsReadWithoutTheirQuotes) {
    // Headings, dates and values in double quotes; the note's comma stays inside its field.
    const std::string file =
        "S, 1990\n"
        "\"DATE\",\"RF(MM)\",\"Note\"\n"
        "\"6/1/1990\", \"12.50\" ,\"wet, windy\"\n"
        "\"6/2/1990\",\"0\",\"dry\"\n";
    // The headings from loading go straight into extract below, the same way the window uses the
    // two functions.
    const auto head = periodfetch::readHead(file, "q.csv");
    EXPECT_EQ(head.headings, (std::vector<std::string>{"DATE", "RF(MM)", "Note"}));
    EXPECT_EQ(head.firstDate, "6/1/1990");
    EXPECT_EQ(head.lastDate, "6/2/1990");
    // The input ends its lines with a bare line feed, while the output has carriage return and
    // line feed. The record of 6/2 is read but lies outside the one-day window.
    EXPECT_EQ(extract(file, "q.csv", head.headings, {false, true, false}, {6, 1, 1990}, {6, 1, 1990}),
              "S 1990\r\nDate,RF(MM)\r\n6/1/1990,12.50\r\n");
}

TEST(Selection, FaultsNameTheLine) {
    struct Case { const char* record; };
    // In order: a field too few, a field too many, 29 February in a year that is not a leap year,
    // and a date written year first.
    const Case cases[] = {{"6/2/1990,1,2"}, {"6/2/1990,1,2,3,4"}, {"2/29/1990,1,2,3"}, {"1990-06-02,1,2,3"}};
    for (const auto& c : cases) {
        const std::string in = "S\nDATE,MAXT(C),RF(MM),RH1(%)\n6/1/1990,1,2,3\n" + std::string(c.record) + "\n";
        try {
            extract(in, "w.csv", kHeadings, {false, true, false, false}, {1, 1, 1990}, {12, 31, 1990});
            ADD_FAILURE() << "no fault for " << c.record;
        } catch (const frame::FileFault& e) {
            EXPECT_EQ(e.file(), "w.csv");
            EXPECT_EQ(e.line(), 4) << c.record;
        }
    }
}

TEST(Loading, HeadingsAndDateLabels) {
    const auto head = periodfetch::readHead(kFile, "w.csv");
    EXPECT_EQ(head.headings, kHeadings);
    EXPECT_EQ(head.firstDate, "5/31/1990");
    EXPECT_EQ(head.lastDate, "6/1/2001");

    // Spaces around headings and dates are trimmed, and the blank line at the end does not count
    // as a record; otherwise the last date would come out empty.
    const auto one = periodfetch::readHead("S\n DATE , RF(MM) \n 1/15/2000 ,3\n\n", "o.csv");
    const std::vector<std::string> h = {"DATE", "RF(MM)"};
    EXPECT_EQ(one.headings, h);
    EXPECT_EQ(one.firstDate, "1/15/2000");
    EXPECT_EQ(one.lastDate, "1/15/2000");

    const auto none = periodfetch::readHead("S\nDATE,RF(MM)\n", "n.csv");
    EXPECT_EQ(none.firstDate, "");
    EXPECT_EQ(none.lastDate, "");

    // 21 headings fit the tick table; 22 are refused.
    std::string header = "DATE";
    // DATE and V1 to V20 make 21 fields, exactly the limit; adding V21 makes 22.
    for (int i = 1; i <= 20; ++i) header += ",V" + std::to_string(i);
    EXPECT_EQ(periodfetch::readHead("S\n" + header + "\n", "m.csv").headings.size(), 21u);
    EXPECT_THROW(periodfetch::readHead("S\n" + header + ",V21\n", "m.csv"), frame::FileFault);
}

}  // namespace
