#include "frame/text/fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// The message shows every byte of the fault: control bytes of the file name and of the
// text are written out, so that no NUL ends it early; the parts keep their bytes.
TEST(FileFault, TheMessageShowsEveryByteOfItsText) {
    const std::string problem = "the value \"3\0"s "0.0\x01\x1f\" is not a number";
    const frame::FileFault withLine("st\x02.csv", 5, problem);
    EXPECT_EQ(std::string(withLine.what()), R"(st\x02.csv line 5: the value "3\00.0\x01\x1f" is not a number)");
    EXPECT_EQ(withLine.problem(), problem);
    EXPECT_EQ(withLine.file(), "st\x02.csv");
    const frame::FileFault noLine("a.csv", 0, "tab\there\r\nend");
    EXPECT_EQ(std::string(noLine.what()), R"(a.csv: tab\x09here\x0d\x0aend)");
    // Other bytes, a backslash among them, stand as they are.
    EXPECT_EQ(std::string(frame::FileFault("C:\\d\\é.csv", 2, "x~\x7f").what()), "C:\\d\\é.csv line 2: x~\x7f");
}

}  // namespace
