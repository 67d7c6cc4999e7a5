/*
 * Checks FieldReader, which hands out comma-separated fields call by call across line ends, and
 * TextOut, which builds printed lines. A reader keeps its place between calls, so the order of the
 * calls in a test decides which field each expectation meets. Faults are caught as FileFault and
 * compared by file, line and message.
 */
#include "frame/text/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/fault.h"
#include "frame/text/print_line.h"

namespace {

using frame::FieldReader;
using frame::FileFault;

std::vector<std::string> allFields(FieldReader r) {
    std::vector<std::string> out;
    while (!r.atEnd()) out.push_back(r.field());
    return out;
}

using Fields = std::vector<std::string>;

TEST(FieldReader, FieldsOfALine) {
    struct Case { const char* content; Fields want; };
    const Case cases[] = {
        {"1/15/2000, 12.5 ,x\r\n", {"1/15/2000", "12.5", "x"}},
        {"1/15/2000, 12.5 ,x\n", {"1/15/2000", "12.5", "x"}},
        {"1/15/2000, 12.5 ,x", {"1/15/2000", "12.5", "x"}},
        {"  a  b  ,c\r\n", {"a  b", "c"}},                 // inner blanks kept
        {"\"a, b\" ,c\r\n", {"a, b", "c"}},                // quoted field holds a comma
        {"\"x\"junk ,y\r\n", {"x", "y"}},                  // after the closing quote: passed over
        {"\" lead \",z\r\n", {" lead ", "z"}},
        {"\"open, to the end\r\nnext\r\n", {"open, to the end", "next"}},
        {"a,\r\nb\r\n", {"a", "", "b"}},                   // a comma that ends a line
        {"x\r\n\r\ny\r\n", {"x", "", "y"}},                // an empty line is one empty field
        {"   \r\n", {""}},
        {"a,b\r\n\r\n", {"a", "b", ""}},                   // an empty last line: one more field
        {"a,b\n\n", {"a", "b", ""}},
        {"a\rb,c\r\n", {"a\rb", "c"}},                     // a lone CR inside a line is text
    };
    for (const auto& c : cases) EXPECT_EQ(allFields(FieldReader(c.content, "f.txt")), c.want) << c.content;
}

TEST(FieldReader, RecordsStraddleLines) {
    FieldReader r("a,b,c\r\nd,e,f\r\n", "f.txt");
    std::vector<Fields> records;
    while (!r.atEnd()) {
        const std::string x = r.field();
        records.push_back({x, r.field()});
    }
    EXPECT_EQ(records, (std::vector<Fields>{{"a", "b"}, {"c", "d"}, {"e", "f"}}));
}

TEST(FieldReader, EndTestAfterTheLastRecord) {
    FieldReader plain("1,2\r\n", "f.txt");
    plain.field();
    plain.field();
    EXPECT_TRUE(plain.atEnd());   // the closing CR LF is no further line

    FieldReader trailing("1,2\r\n\r\n", "f.txt");
    trailing.field();
    trailing.field();
    // The second CR LF makes an empty line that is still to be read, so the end comes one line()
    // later.
    EXPECT_FALSE(trailing.atEnd());
    EXPECT_EQ(trailing.line(), "");
    EXPECT_TRUE(trailing.atEnd());
}

TEST(FieldReader, LineReaderGivesTheRestOfTheLine) {
    FieldReader r("a, b,rest of , line \r\n\r\nlast", "f.txt");
    EXPECT_EQ(r.lineNumber(), 1);
    EXPECT_EQ(r.field(), "a");
    // The comma after a is used up, but line() neither trims nor splits, so blanks and later
    // commas stay.
    EXPECT_EQ(r.line(), " b,rest of , line ");
    EXPECT_EQ(r.lineNumber(), 2);
    EXPECT_EQ(r.line(), "");
    EXPECT_EQ(r.line(), "last");
    EXPECT_TRUE(r.atEnd());
}

TEST(FieldReader, NumberTargets) {
    FieldReader r("abc, 12.5 mm, -3,,12.3\r\n2.5,-2.5,2147483647,-2147483648, 7 \r\n", "f.txt");
    // Text with no leading number reads as 0, "12.5 mm" as 12.5, and the empty field after -3 as
    // 0.
    EXPECT_EQ(r.number(), 0);
    EXPECT_EQ(r.number(), 12.5);
    EXPECT_EQ(r.number(), -3);
    EXPECT_EQ(r.number(), 0);
    EXPECT_EQ(r.single(), 12.3f);
    EXPECT_EQ(r.whole(), 3);      // half away from zero
    EXPECT_EQ(r.whole(), -3);
    EXPECT_EQ(r.whole(), 2147483647);
    EXPECT_EQ(r.whole(), -2147483648);
    EXPECT_EQ(r.whole(), 7);
    EXPECT_TRUE(r.atEnd());
}

TEST(FieldReader, UntypedTarget) {
    FieldReader r("1/15/2000, 12.5 ,x,,\"12\", -99 \r\n", "f.txt");
    const auto date = r.untyped();
    EXPECT_TRUE(date.isText());
    EXPECT_EQ(date.text(), "1/15/2000");
    // A text value has the number 0, not the 1 this date starts with.
    EXPECT_EQ(date.number(), 0);
    const auto num = r.untyped();
    ASSERT_TRUE(num.isNumber());
    EXPECT_EQ(num.number(), 12.5);
    EXPECT_EQ(num.text(), "12.5");
    EXPECT_TRUE(r.untyped().isText());
    const auto empty = r.untyped();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.text(), "");
    EXPECT_EQ(empty.number(), 0);
    const auto quoted = r.untyped();   // a quoted field is always text
    EXPECT_TRUE(quoted.isText());
    EXPECT_EQ(quoted.text(), "12");
    EXPECT_EQ(r.untyped().number(), -99);
}

TEST(FieldReader, FaultsNameTheFileAndLine) {
    FieldReader big("1\r\n3000000000,x\r\n", "data.txt");
    EXPECT_EQ(big.whole(), 1);
    try {
        big.whole();
        FAIL() << "no fault for a number too large for a whole number";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), "data.txt");
        EXPECT_EQ(f.line(), 2);
        EXPECT_EQ(std::string(f.what()).rfind("data.txt line 2: ", 0), 0u) << f.what();
    }
    // 1E39 fits a double but is above the single-precision limit of about 3.4E38; 1E999 is too
    // large even for a double.
    EXPECT_THROW(FieldReader("1E39\r\n", "d.txt").single(), FileFault);
    EXPECT_THROW(FieldReader("1E999\r\n", "d.txt").number(), FileFault);

    FieldReader shortFile("a\r\n", "short.txt");
    shortFile.field();
    try {
        shortFile.field();
        FAIL() << "no fault when reading past the end";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), "short.txt");
        EXPECT_NE(std::string(f.what()).find("ends early"), std::string::npos) << f.what();
    }
    EXPECT_THROW(shortFile.line(), FileFault);
    // Empty content holds no field at all, unlike an empty line, which counts as one.
    EXPECT_THROW(FieldReader("", "e.txt").number(), FileFault);
    EXPECT_THROW(FieldReader::open("/nonexistent-folder/none.txt"), FileFault);
}

// A control byte makes no number of the digits before it, in every number target; the
// fault names the line and shows the byte.
TEST(FieldReader, AControlByteIsNoNumber) {
    using namespace std::string_literals;
    // The literals are split because an escape would otherwise swallow the digit after it; the s
    // suffix keeps the text beyond the NUL.
    const struct { std::string field, shown; } cases[] = {
        {"3\0"s "0.0", "3\\00.0"}, {"12\x01", "12\\x01"}, {"5\t", "5\\x09"}, {"\x1f" "7", "\\x1f7"},
    };
    for (const auto& c : cases) {
        for (int target = 0; target < 3; ++target) {
            FieldReader r("1\r\n" + c.field + ",2\r\n", "limits.txt");
            EXPECT_EQ(r.number(), 1);
            try {
                if (target == 0) r.number();
                if (target == 1) r.single();
                if (target == 2) r.whole();
                // ADD_FAILURE lets the remaining targets and cases run, where FAIL would end the
                // test.
                ADD_FAILURE() << "no fault for " << c.shown << " in target " << target;
            } catch (const FileFault& f) {
                EXPECT_EQ(f.line(), 2);
                EXPECT_EQ(std::string(f.what()), "limits.txt line 2: the value \"" + c.shown + "\" is not a number");
            }
        }
    }
}

TEST(ItemPrinting, ItemsOfAStatement) {
    frame::TextOut out;
    // A number is printed with a sign place in front, blank or minus, and a blank behind: 2000
    // gives " 2000 ", and -2.5 followed by 0 leaves two blanks between them.
    out.num(2000.0).text(",").num(1.0).text(",").num(12.5).endLine();
    out.num(-2.5).num(0.0).text(",").endLine();
    out.num(12.3f).num(-0.25f).endLine();
    out.endLine();
    // The empty value prints nothing, and text gets no blanks around it, so 3, t and x come out as
    // " 3 tx".
    out.untyped({}).untyped({3.0}).untyped({std::string("t")}).text("x");
    out.text(";").date({1, 15, 2000}).line("");
    out.line("end");
    EXPECT_EQ(out.str(),
              " 2000 , 1 , 12.5 \r\n"
              "-2.5  0 ,\r\n"
              " 12.3 -.25 \r\n"
              "\r\n"
              " 3 tx;1/15/2000\r\n"
              "end\r\n");
}

}  // namespace
