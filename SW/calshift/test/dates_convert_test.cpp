#include "SW/calshift/dates_convert.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/text/fault.h"

namespace {

using calshift::convert;
using calshift::orderCode;

// The record line that one input record becomes under a format text.
std::string convertRecord(const std::string& format, const std::string& record) {
    const std::string out =
        convert("S\r\nDATE,RF(MM)\r\n" + record + "\r\n", "d.csv", orderCode(format));
    const std::string head = "S\r\nDate,RF(MM)\r\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    const std::string rec = out.substr(head.size());
    EXPECT_EQ(rec.substr(rec.size() - 2), "\r\n");
    return rec.substr(0, rec.size() - 2);
}

TEST(Conversion, EveryListedFormat) {
    struct Case { const char* format; const char* in; const char* out; };
    const Case cases[] = {
        // Any non-digit separator.
        {"dd mm yyyy", "15/01/2000,12.5", "1/15/2000,12.5"},
        {"dd mm yyyy", "15-01-2000,12.5", "1/15/2000,12.5"},
        {"dd mm yyyy", "15.01.2000,12.5", "1/15/2000,12.5"},
        {"dd mm yyyy", "15 01 2000,12.5", "1/15/2000,12.5"},
        {"mm dd yyyy", "01/05/2000,1", "1/5/2000,1"},
        {"mm dd yyyy", "1/15/2000,1", "1/15/2000,1"},
        {"yyyy dd mm", "2000/15/01,1", "1/15/2000,1"},
        {"yyyy mm dd", "2000-01-15,1", "1/15/2000,1"},
        // Month names in any letter case.
        {"dd mmm yyyy", "15-Jan-2000,1", "1/15/2000,1"},
        {"dd mmm yyyy", "15 JAN 2000,1", "1/15/2000,1"},
        {"dd mmm yyyy", "3-Dec-1999,1", "12/3/1999,1"},
        {"dd mmm yyyy", "29-feb-2000,1", "2/29/2000,1"},
        // Two-digit years stay as their number.
        {"dd mm yy", "15/01/99,1", "1/15/99,1"},
        {"dd mm yy", "15/01/05,1", "1/15/5,1"},
        {"mm dd yy", "01/15/00,1", "1/15/0,1"},
        {"dd mmm yy", "15-Sep-04,1", "9/15/4,1"},
        // The rest of the record is copied as it stands.
        {"dd mm yyyy", "15/01/2000, 12.5 ,x,", "1/15/2000, 12.5 ,x,"},
        {"dd mm yyyy", " 15/01/2000 ,-99", "1/15/2000,-99"},
        // A date of more or fewer than three parts is read on into the fields after it.
        {"dd mm yyyy", "15/01/2000/7,1", "1/15/2000,7,1"},
        {"dd mm yyyy", "15/01,2000,5", "1/15/2000,5"},
    };
    for (const auto& c : cases) EXPECT_EQ(convertRecord(c.format, c.in), c.out) << c.format << " " << c.in;
}

TEST(Conversion, OrderCodeRules) {
    struct Case { const char* text; int code; };
    const Case cases[] = {
        {"dd mm yyyy", 1}, {"mm dd yyyy", 2}, {"yyyy dd mm", 3}, {"yyyy mm dd", 4},
        {"dd mmm yyyy", 5}, {"dd mm yy", 1}, {"mm dd yy", 2}, {"dd mmm yy", 5},
        // Typed texts: trimmed, any case; a later rule wins.
        {"d-m-y", 1}, {"y/m/d", 4}, {"  MM/DD/YYYY ", 2}, {"yyyy mmm dd", 5},
        // No rule matches.
        {"", 0}, {"   ", 0}, {"xyz", 0}, {"dd yyyy mm", 0}, {"mm", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(orderCode(c.text), c.code) << '"' << c.text << '"';
}

TEST(Conversion, HeaderAndStationLine) {
    struct Case { const char* header; const char* record; const char* out; };
    const Case cases[] = {
        // Three date fields become one date; their three headings one "Date".
        {"DAY,MONTH,YEAR,RF(MM)", "15,1,2000,12.5", "Date,RF(MM)\r\n1/15/2000,12.5\r\n"},
        {" date ,MAXT(C),RF(MM)", "15/1/2000,30,2", "Date,MAXT(C),RF(MM)\r\n1/15/2000,30,2\r\n"},
        {"Date,RF(MM)", "15/1/2000,2", "Date,RF(MM)\r\n1/15/2000,2\r\n"},
        // Not a date heading and too few headings to drop: the first heading alone.
        {"DT,RF(MM)", "15/1/2000,2", "DT\r\n1/15/2000,2\r\n"},
        // Headings that look like numbers but form no calendar date are headings.
        {"31/02/2000,RF", "15/1/2000,2", "31/02/2000\r\n1/15/2000,2\r\n"},
    };
    for (const auto& c : cases) {
        const std::string in = "Station 12, 1990-2000\n" + std::string(c.header) + "\n" + c.record + "\n\n";
        EXPECT_EQ(convert(in, "d.csv", 1), "Station 12 1990-2000\r\n" + std::string(c.out)) << c.header;
    }
}

TEST(Conversion, BadDatesStopTheRunAtTheirLine) {
    // A record placed as line 4 of a good file, or (with `file`) a whole file and the line
    // its fault is named at.
    struct Case { const char* format; const char* record; const char* file = nullptr; long line = 4; };
    const Case cases[] = {
        {"dd mm yyyy", "31/02/2000,1"},   // no such day
        {"dd mm yyyy", "29/02/1900,1"},   // not a leap year
        {"mm dd yyyy", "15/01/2000,1"},   // month 15
        {"dd mm yyyy", "00/01/2000,1"},
        {"dd mm yyyy", "15/xx/2000,1"},   // not a number
        {"dd mmm yyyy", "15-Jnu-2000,1"}, // no month name
        {"dd mm yyyy", "15/01/2000"},     // nothing after the date
        {"dd mm yyyy", "15/01,1"},        // two parts only
        {"dd mm yyyy", "1.5/01/2000,1"},
        // No station line: the header is line 1 and the first day stands as the header.
        {"dd mm yyyy", "", "DATE,RF(MM)\n15/01/2000,1\n16/01/2000,2\n", 2},
        {"yyyy mm dd", "", "Date,RF\n2000-01-15,1\n", 2},
        {"dd mmm yyyy", "", "DATE,RF\n15-Jan-2000,1\n", 2},
        {"dd mm yyyy", "", "DAY,MONTH,YEAR,RF\n15,1,2000,1\n16,1,2000,2\n", 2},
    };
    for (const auto& c : cases) {
        const std::string in = c.file ? std::string(c.file)
                                      : "S\nDATE,RF(MM)\n1/1/2000,0\n" + std::string(c.record) + "\n2/1/2000,0\n";
        try {
            convert(in, "d.csv", orderCode(c.format));
            ADD_FAILURE() << "no fault for " << in;
        } catch (const frame::FileFault& e) {
            EXPECT_EQ(e.file(), "d.csv") << in;
            EXPECT_EQ(e.line(), c.line) << in;
        }
    }
}

}  // namespace
