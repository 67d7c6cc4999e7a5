/*
 * Checks how toSingle narrows a double to single precision: what fits is returned, what is too
 * large ends in a FileFault carrying the file and line passed in. The number's text for the
 * message may be left out, given as a string, or given as a function.
 */
#include "frame/text/single_value.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/text/fault.h"

namespace {

TEST(SingleValue, ReadsWhatSinglePrecisionHolds) {
    EXPECT_FLOAT_EQ(frame::toSingle(3.4e38, "in.txt", 3), 3.4e38f);
    EXPECT_FLOAT_EQ(frame::toSingle(-3.4e38, "in.txt", 3), -3.4e38f);
    // Far below the smallest single, about 1.4e-45: too small becomes zero and is no fault.
    EXPECT_EQ(frame::toSingle(1e-50, "in.txt", 3), 0.0f);
    EXPECT_EQ(frame::toSingle(12.3, "in.txt", 3), 12.3f);
}

TEST(SingleValue, RefusesWhatItCannotHoldNamingFileAndLine) {
    // The largest single is about 3.4028e38, so 3.5e38 lies just past it on either side of zero.
    for (double v : {3.5e38, -3.5e38, 1e39}) {
        try {
            frame::toSingle(v, "in.txt", 7);
            ADD_FAILURE() << v << " was read";
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "in.txt");
            EXPECT_EQ(f.line(), 7);
        }
    }
    try {
        frame::toSingle(1e39, "1e39", "in.txt", 4);
        ADD_FAILURE();
    } catch (const frame::FileFault& f) {
        EXPECT_STREQ(f.what(), "in.txt line 4: the number 1e39 is too large to be read");
    }
}

TEST(SingleValue, ComputedTextIsMadeOnlyForAFault) {
    int made = 0;
    const auto text = [&] { ++made; return std::string("6E+38 (the total of RF in 2000)"); };
    EXPECT_EQ(frame::toSingle(12.5, text, "in.csv", 4), 12.5f);
    EXPECT_EQ(made, 0);
    try {
        frame::toSingle(6e38, text, "in.csv", 4);
        ADD_FAILURE();
    } catch (const frame::FileFault& f) {
        EXPECT_STREQ(f.what(), "in.csv line 4: the number 6E+38 (the total of RF in 2000) is too large to be read");
    }
    EXPECT_EQ(made, 1);
}

}  // namespace
