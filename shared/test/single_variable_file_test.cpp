/*
 * Pins down the text format of single-variable files from both sides. The writer tests add records
 * with printed() or copied() and compare the whole of take(), line ends included. The reader tests
 * feed a SingleVariableReader from strings in memory, move with next() and then ask for the
 * current record's date and values. One test hands the writer's text to the reader, so a format
 * change on one side must be matched on the other.
 */
#include "shared/single_variable_file.h"

#include <gtest/gtest.h>

#include "frame/text/fault.h"

namespace {

using shared::SingleVariableReader;
using shared::SingleVariableWriter;
using shared::untypedOf;

// Expected texts are spelled out by hand: a number is a sign blank (or "-"), its shortest
// digits without a zero before the point, and one trailing blank.
TEST(SingleVariableWriter, PrintedValueTexts) {
    struct Case { const char* field; const char* record; };
    // A field that reads as a number is printed afresh, so "12.5" and "12.50" give the same
    // record; "trace" and the empty field pass through with no blank added.
    const Case cases[] = {
        {"12.5", "1/15/2000, 12.5 \r\n"},   {"12.50", "1/15/2000, 12.5 \r\n"},
        {"0.0", "1/15/2000, 0 \r\n"},       {"-99.0", "1/15/2000,-99 \r\n"},
        {"0.5", "1/15/2000, .5 \r\n"},      {"-0.25", "1/15/2000,-.25 \r\n"},
        {" 31 ", "1/15/2000, 31 \r\n"},     {"-99.9", "1/15/2000,-99.9 \r\n"},
        {"trace", "1/15/2000,trace\r\n"},  {"", "1/15/2000,\r\n"},
    };
    for (const auto& c : cases) {
        SingleVariableWriter w("S", {"RF(MM)"});
        w.printed("1/15/2000", {untypedOf(c.field)});
        EXPECT_EQ(w.take(), std::string("S\r\nDate,RF(MM)\r\n") + c.record) << c.field;
    }
}

TEST(SingleVariableWriter, HeadLinesAndBothForms) {
    SingleVariableWriter one("Station A, 17.5 N", {" RF(MM) "});
    EXPECT_EQ(one.take(), "Station A 17.5 N\r\nDate,RF(MM)\r\n");   // no records: two lines

    SingleVariableWriter empty("", {"RF(MM)"});
    EXPECT_EQ(empty.take(), "\r\nDate,RF(MM)\r\n");

    SingleVariableWriter degreeDay("St, x", {"MAXT(C)", "MINT(C)"});
    degreeDay.printed(" 1/15/2000 ", {untypedOf("34.2"), untypedOf("21.60")});
    EXPECT_EQ(degreeDay.take(), "St x\r\nDate,MAXT(C),MINT(C)\r\n1/15/2000, 34.2 , 21.6 \r\n");

    // Unlike printed(), copied() keeps the digits as given: "0.0" stays "0.0" where printed()
    // writes " 0 ". Just the outer blanks go.
    SingleVariableWriter copied("S", {"RF(MM)"});
    copied.copied(" 1/15/2000 ", {" 0.0 "});
    copied.copied("1/16/2000", {"-99.0"});
    EXPECT_EQ(copied.take(), "S\r\nDate,RF(MM)\r\n1/15/2000,0.0\r\n1/16/2000,-99.0\r\n");
}

TEST(SingleVariableReader, TolerantOfStationCommasLeadingZerosAndBlanks) {
    // Line ends with and without a carriage return are mixed here, and the blank lines at the end
    // must not count as records.
    SingleVariableReader r("Station A, 17.5 N, 78 E\nDate,RF(MM)\r\n 01/05/2000 , 12.5\n"
                           "1/6/2000,-99\r\n\r\n\n",
                           "rf.csv");
    EXPECT_EQ(r.station(), "Station A, 17.5 N, 78 E");
    EXPECT_EQ(r.heading(), "RF(MM)");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.dateText(), "01/05/2000");
    auto d = r.date();
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 5);
    EXPECT_EQ(d.year, 2000);
    EXPECT_DOUBLE_EQ(r.value(), 12.5);
    ASSERT_TRUE(r.next());
    EXPECT_DOUBLE_EQ(r.value(), -99.0);   // the reader hands the marker on as a value
    EXPECT_FALSE(r.next());
}

TEST(SingleVariableReader, ReadsWhatTheWriterWrote) {
    SingleVariableWriter w("Stn, 1", {"MAXT(C)", "MINT(C)"});
    w.printed("2/29/2000", {untypedOf("34.2"), untypedOf("-0.5")});
    SingleVariableReader r(w.take(), "dd.csv", 2);
    // The round trip is not exact for the station: the writer drops its comma, so "Stn, 1" comes
    // back as "Stn 1".
    EXPECT_EQ(r.station(), "Stn 1");
    EXPECT_EQ(r.heading(2), "MINT(C)");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.date().day, 29);
    EXPECT_DOUBLE_EQ(r.value(1), 34.2);
    EXPECT_DOUBLE_EQ(r.value(2), -0.5);
    EXPECT_FALSE(r.next());
}

TEST(SingleVariableReader, FaultsNameFileAndLine) {
    struct Case { const char* content; int values; long line; };
    const Case cases[] = {
        {"S\nDate,RF\n1/1/2000,1\n1/2/2000\n", 1, 4},           // a short last record
        {"S\nDate,RF\n1/1/2000,1,2\n1/2/2000,3\n", 1, 3},       // one field too many
        {"S\nDate,A,B\n1/1/2000,1,2\n1/2/2000,3\n", 2, 4},      // degree-day form short
        {"S\nDate,RF\n1/1/2000,x\n", 1, 3},                      // a value that is no number
        {"S\nDate,RF\n2/30/2000,1\n", 1, 3},                     // no calendar day
        {"S\nDate,RF\n1/15/99,1\n", 1, 3},                       // two-digit year
    };
    for (const auto& c : cases) {
        try {
            SingleVariableReader r(c.content, "f.csv", c.values);
            // A fault may come from reading the record, its date or a value, so the loop asks for
            // all of them and drops the results.
            while (r.next()) {
                r.date();
                for (int i = 1; i <= c.values; ++i) r.value(i);
            }
            ADD_FAILURE() << "no fault for " << c.content;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "f.csv") << c.content;
            EXPECT_EQ(f.line(), c.line) << c.content;
        }
    }
}

TEST(SingleVariableReader, HeaderFieldCountIsCheckedWhenTheHeadingIsAsked) {
    SingleVariableReader r("S\nDate\n", "h.csv");
    EXPECT_FALSE(r.next());
    try {
        r.heading();
        ADD_FAILURE() << "a header without the heading must be a fault";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.line(), 2);
    }
    EXPECT_THROW(SingleVariableReader("only one line\n", "x.csv"), frame::FileFault);
}

}  // namespace
