#include <gtest/gtest.h>

#include "tools/winopen/args.h"

namespace {

struct Case {
    std::vector<std::string> args;
    std::string path;
};

TEST(WinopenArgs, SwitchesQuotesAndBlanks) {
    const std::vector<Case> cases = {
        {{"/max", "/op:open", "\"/home/u/Monsoonscope/output/a b;c.txt\""}, "/home/u/Monsoonscope/output/a b;c.txt"},
        {{"/max", "/op:open", "/data/s1.csv"}, "/data/s1.csv"},
        {{"/data/s1.csv"}, "/data/s1.csv"},
        {{"/MAX", "/OP:OPEN", "/data/s1.csv"}, "/data/s1.csv"},
        // A command line split at its blanks: the quoted path comes back whole.
        {{"/max", "/op:open", "\"/data/my", "station.csv\""}, "/data/my station.csv"},
        // A path that merely starts like a switch is a path.
        {{"/maximum/report.txt"}, "/maximum/report.txt"},
        // A quote inside the path stays.
        {{"/data/he said \"x\".txt"}, "/data/he said \"x\".txt"},
        {{"/max", "/op:open"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(winopen::pathOf(c.args), c.path) << c.path;
}

}  // namespace
