/*
 * Feeds short texts held in memory to RecordReader and splitFieldsQuoted and compares the fields,
 * line numbers and fault messages that come back. A reader keeps one position: line, record and
 * quotedRecord each move it on, so header lines taken with line count in the line number that a
 * later record or fault reports. The end of a text has its own rule: empty lines there belong to
 * the end, while an empty line before further data is a fault where a field count is asked for.
 */
#include "frame/text/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/fault.h"
#include "frame/text/text_util.h"

namespace {

using frame::FileFault;
using frame::RecordReader;
using Fields = std::vector<std::string_view>;

TEST(RecordReader, OneRecordPerLineTrailingEmptyLinesPassedOver) {
    RecordReader r("station, place\r\nDATE,RF(MM)\r\n1/1/2000, 2.5 ,x\n1/2/2000,,-99\r\n\r\n  \r\n\n",
                   "st.csv");
    EXPECT_EQ(r.line(), "station, place");
    EXPECT_EQ(r.line(), "DATE,RF(MM)");
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.record(3), (Fields{"1/1/2000", "2.5", "x"}));
    EXPECT_EQ(r.lineNumber(), 3);
    // Two commas in a row leave an empty field between them, so the count of 3 still holds.
    EXPECT_EQ(r.record(3), (Fields{"1/2/2000", "", "-99"}));
    EXPECT_EQ(r.lineNumber(), 4);
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, EndWithoutOrWithOneLineEnd) {
    // All three texts are one line: a missing line end loses nothing, and a closing one adds no
    // empty line after it.
    for (const char* content : {"1,2", "1,2\r\n", "1,2\n"}) {
        RecordReader r(content, "f.csv");
        EXPECT_EQ(r.record(2), (Fields{"1", "2"})) << content;
        EXPECT_TRUE(r.atEnd()) << content;
        EXPECT_THROW(r.line(), FileFault) << content;
    }
    // Without a count any number of fields passes; the comma before the line end opens a fourth,
    // empty field.
    RecordReader anyCount(" a , b ,c,\r\n", "f.csv");
    EXPECT_EQ(anyCount.record(), (Fields{"a", "b", "c", ""}));
}

// Lines of every length up to well past a chunk of sixteen characters, commas at every
// position, with and without CR and a closing line end.
TEST(RecordReader, SplitsLinesOfAnyLength) {
    std::vector<std::vector<std::string>> lines;
    std::string content;
    for (int len = 0; len < 40; ++len) {
        std::string line;
        // A line without commas is one field, so length 0 expects a single empty field, not an
        // empty list.
        std::vector<std::string> want(1);
        for (int i = 0; i < len; ++i) {
            // Any five places in a row hold one comma, and where it falls shifts with len: len 3
            // gives "a,c", len 4 "abc,", len 5 ",bc e" with a blank inside a field.
            const char c = (i * 7 + len) % 5 == 0 ? ',' : (i % 11 == 3 ? ' ' : static_cast<char>('a' + i % 26));
            line += c;
            if (c == ',') want.emplace_back();
            else want.back() += c;
        }
        for (auto& f : want) f = frame::trim(f);
        lines.push_back(want);
        // Odd lengths end in CRLF and even ones in LF; a CR left in the last field would break the
        // comparison.
        content += line + (len % 2 ? "\r\n" : "\n");
    }
    for (const bool closed : {true, false}) {
        std::string text = content;
        if (!closed) text += "x,  y";
        RecordReader r(text, "long.csv");
        for (const auto& want : lines) {
            const auto& got = r.record();
            ASSERT_EQ(std::vector<std::string>(got.begin(), got.end()), want) << "line " << r.lineNumber();
        }
        if (!closed) {
            EXPECT_EQ(r.record(2), (Fields{"x", "y"}));
        }
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(RecordReader, FieldCountMismatchNamesFileAndLine) {
    struct Case { const char* content; const char* want; };
    const Case cases[] = {
        {"h\r\n1,2,3\r\n1,2\r\n", "d.csv line 3: expected 3 fields, found 2"},
        {"h\r\n1,2,3\r\n1,2,3,4\r\n", "d.csv line 3: expected 3 fields, found 4"},
        {"h\r\n1,2,3\r\n\r\n1,2,3\r\n", "d.csv line 3: expected 3 fields, found an empty line"},
    };
    for (const auto& c : cases) {
        RecordReader r(c.content, "d.csv");
        r.line();
        try {
            while (!r.atEnd()) r.record(3);
            ADD_FAILURE() << "no fault for " << c.content;
        } catch (const FileFault& f) {
            EXPECT_EQ(std::string(f.what()), c.want);
            EXPECT_EQ(f.file(), "d.csv");
            EXPECT_EQ(f.line(), 3);
        }
    }
}

TEST(RecordReader, ReadingPastTheEndOrAMissingFile) {
    RecordReader r("1,2\r\n\r\n", "short.csv");
    // Only an empty line is left after this record, so the next call has no record to give and
    // must throw.
    r.record(2);
    try {
        r.record(2);
        FAIL() << "no fault past the end";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), "short.csv");
        EXPECT_NE(std::string(f.what()).find("ends early"), std::string::npos) << f.what();
    }
    try {
        RecordReader::open("/nonexistent-folder/data.csv");
        FAIL() << "no fault for a missing file";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), "/nonexistent-folder/data.csv");
    }
    RecordReader x("a\r\n", "x.csv");
    x.record(1);
    try {
        x.fail("the value \"a\" is not a number");
    } catch (const FileFault& f) {
        EXPECT_EQ(std::string(f.what()), "x.csv line 1: the value \"a\" is not a number");
    }
}

// Quote-aware splitting: quotes dropped, commas and blanks inside quotes kept, what
// follows a closing quote up to the next comma passed over.
TEST(SplitFieldsQuoted, QuotesBlanksAndEmptyFields) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a, b ,c", {"a", "b", "c"}},
        {"\"Station A, 17.5 N\",1990", {"Station A, 17.5 N", "1990"}},
        {"  \" x \"  ,2", {" x ", "2"}},
        {"\"q\" junk,3", {"q", "3"}},
        {"\"never closed, still one", {"never closed, still one"}},
        {"a,\"\",b", {"a", "", "b"}},
        {"", {""}},
        {",,", {"", "", ""}},
        {"a,", {"a", ""}},
    };
    // One vector serves all cases and starts with a stale entry, so a split that added to it
    // instead of replacing its contents would fail at once.
    std::vector<std::string> fields{"left over"};
    for (const Case& c : cases) {
        frame::splitFieldsQuoted(c.line, fields);
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

// A quoted record: its commas inside quotes kept, its field count checked at its line.
// Fields as strings or as views of the reader's text: the same split and the same faults.
template <class Field>
void quotedRecordCase() {
    RecordReader r("head\r\n\"a, b\",1\r\n   \r\nx,y,z\n", "q.csv");
    r.line();
    std::vector<Field> fields;
    r.quotedRecord(fields, 2);
    EXPECT_EQ(fields, (std::vector<Field>{"a, b", "1"}));
    EXPECT_EQ(r.lineNumber(), 2);
    for (const char* says : {"q.csv line 3: expected 2 fields, found an empty line",
                             "q.csv line 4: expected 2 fields, found 3"}) {
        try {
            r.quotedRecord(fields, 2);
            ADD_FAILURE() << "no fault for " << says;
        } catch (const FileFault& f) {
            EXPECT_EQ(std::string(f.what()), says);
        }
    }
}

TEST(RecordReader, QuotedRecordCountsFieldsAfterTheQuotes) {
    quotedRecordCase<std::string>();
    quotedRecordCase<std::string_view>();
}

// Views of earlier records stay good while later records are read.
TEST(RecordReader, QuotedViewsOutliveTheNextRecord) {
    RecordReader r(" \"x\" , 2\n3,4\n", "v.csv");
    std::vector<std::string_view> first, second;
    r.quotedRecord(first, 2);
    r.quotedRecord(second, 2);
    // The first record is compared only after the second was read, so fields kept in a buffer that
    // the next call overwrites would show here.
    EXPECT_EQ(first, (std::vector<std::string_view>{"x", "2"}));
    EXPECT_EQ(second, (std::vector<std::string_view>{"3", "4"}));
}

}  // namespace
