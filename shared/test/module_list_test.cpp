/*
 * Pins down how each reading of the module list walks the same lines, using texts in memory and
 * one file on disk. The readings differ in where they start and stop: module names need the end
 * line and the line after it, applications stop at the end of a block, and the two lookups for the
 * ingestor search more widely. The cases therefore reuse similar contents and vary the name asked
 * for, the line ends and the place where the text breaks off.
 */
#include "shared/module_list.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/text/fault.h"
#include "tools/testing/source_dir.h"

namespace {

using shared::ModuleList;
using Names = std::vector<std::string>;
using ::testing::HasSubstr;

// Two modules as the installation writes them (CR LF), the sound switch spelt with blanks
// and mixed case.
const std::string kTwoModules =
    "Rainfall Analysis\r\nA1,RF,&\r\nA2,RF,&\r\nTemperature Analysis\r\nB1,MAXT,MINT,&\r\n"
    "&\r\nXjhu Xhhsnz Sfa\r\n";

// One content with the expected result of two readings: moduleNames gives modules and keyword, and
// applicationsOf(module) gives applications.
struct ReadingCase {
    const char* what;
    std::string content;
    Names modules;
    std::string keyword;
    std::string module;   // asked for its applications
    Names applications;
};

class Readings : public ::testing::TestWithParam<ReadingCase> {};

// Both readings run on one ModuleList, names first, so the applications reading must not depend on
// where the earlier one stopped.
TEST_P(Readings, ModuleNamesKeywordAndApplications) {
    const ReadingCase& c = GetParam();
    ModuleList list(c.content, "mscope ini.txt");
    shared::ModuleNames names = list.moduleNames();
    EXPECT_EQ(names.modules, c.modules);
    EXPECT_EQ(names.soundKeyword, c.keyword);
    // The expected sound state is derived from the expected keyword, so a case needs no separate
    // flag for it.
    EXPECT_EQ(names.soundOn(), c.keyword == "XJHUXHHSNZSFA");
    EXPECT_EQ(list.applicationsOf(c.module), c.applications);
}

// The end of a block is the main concern here. With M1, A1, an empty line and A2, asking for M1
// gives only A1, while asking for the empty name starts at the empty line and gives A2. A name
// that matches nothing gives an empty list without a fault as long as the end line is there.
INSTANTIATE_TEST_SUITE_P(
    ModuleListFile, Readings,
    ::testing::Values(
        ReadingCase{"first module", kTwoModules, {"Rainfall Analysis", "Temperature Analysis"},
                    "XJHUXHHSNZSFA", "Rainfall Analysis", {"A1", "A2"}},
        ReadingCase{"last module stops at the end line", kTwoModules,
                    {"Rainfall Analysis", "Temperature Analysis"}, "XJHUXHHSNZSFA",
                    "Temperature Analysis", {"B1"}},
        ReadingCase{"module box text is trimmed, letter case counts", kTwoModules,
                    {"Rainfall Analysis", "Temperature Analysis"}, "XJHUXHHSNZSFA",
                    "  Temperature Analysis ", {"B1"}},
        ReadingCase{"other letter case matches nothing", kTwoModules,
                    {"Rainfall Analysis", "Temperature Analysis"}, "XJHUXHHSNZSFA",
                    "rainfall analysis", {}},
        ReadingCase{"another keyword leaves the sound off",
                    "M1\r\nA1,RF,&\r\n&\r\n  xjhu xhhsnz off \r\n", {"M1"}, "XJHUXHHSNZOFF",
                    "M1", {"A1"}},
        ReadingCase{"module followed by module has no applications",
                    "M1\r\nM2\r\nC1,RF,&\r\n&\r\nx\r\n", {"M1", "M2"}, "X", "M1", {}},
        ReadingCase{"empty line ends a block and is an empty module name",
                    "M1\r\nA1,RF,&\r\n\r\nA2,RF,&\r\n&\r\nx\r\n", {"M1", ""}, "X", "M1", {"A1"}},
        ReadingCase{"the empty module name finds the empty line",
                    "M1\r\nA1,RF,&\r\n\r\nA2,RF,&\r\n&\r\nx\r\n", {"M1", ""}, "X", "", {"A2"}},
        ReadingCase{"indented module line, LF line ends",
                    "   Rainfall Analysis  \n  A1,RF,&\n&\nkw\n", {"Rainfall Analysis"}, "KW",
                    "Rainfall Analysis", {"A1"}},
        ReadingCase{"nothing after the sound switch line is read",
                    "M1\r\nA1,RF,&\r\n&\r\nkw\r\nM9 with no end\r\nZ", {"M1"}, "KW", "M1",
                    {"A1"}},
        ReadingCase{"sound switch line without its line end", "M1\r\nA1,RF,&\r\n&\r\nxjhu", {"M1"},
                    "XJHU", "M1", {"A1"}},
        ReadingCase{"empty sound switch line", "M1\r\n&\r\n\r\n", {"M1"}, "", "M1", {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Readings that would go past the end of the file, or take a name from a line without
// a comma, stop with a fault naming the file (and the line where there is one).
TEST(ModuleListFaults, FileEndingEarlyNamesTheFile) {
    // The two flags are separate because the readings need different parts of the file:
    // moduleNames must reach the sound switch line, while applicationsOf may finish earlier.
    struct Case {
        std::string content;
        bool namesFault;
        const char* module;
        bool applicationsFault;
    };
    // All four contents break moduleNames, but applicationsOf faults only when it runs off the
    // end. In the second case M2's block has no closing line; in the last the same text is asked
    // for M1, whose block M2 closes in time. The third stops at "&" and never needs the absent
    // switch line.
    const Case cases[] = {
        {"", true, "M1", true},                                   // empty file
        {"M1\r\nA1,RF,&\r\nM2\r\n", true, "M2", true},            // no end line
        {"M1\r\nA1,RF,&\r\n&\r\n", true, "M1", false},            // no sound switch line
        {"M1\r\nA1,RF,&\r\nM2\r\n", true, "M1", false},           // block closed by M2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ModuleList list(c.content, "/suite/support/mscope ini.txt");
        if (c.namesFault) {
            try {
                list.moduleNames();
                // ADD_FAILURE records the miss and lets the loop go on, so the remaining contents
                // are still tried.
                ADD_FAILURE() << "no fault";
            } catch (const frame::FileFault& f) {
                EXPECT_EQ(f.file(), "/suite/support/mscope ini.txt");
                EXPECT_THAT(f.what(), HasSubstr("mscope ini.txt"));
            }
        }
        if (c.applicationsFault)
            EXPECT_THROW(list.applicationsOf(c.module), frame::FileFault);
        else
            EXPECT_NO_THROW(list.applicationsOf(c.module));
    }
}

TEST(ModuleListFaults, ApplicationLineWithoutCommaNamesItsLine) {
    ModuleList list("M1\r\nA1,RF,&\r\nA2&\r\n&\r\nkw\r\n", "mscope ini.txt");
    // "A2&" holds an "&", which is enough for moduleNames to skip it; the comma matters only once
    // a name has to be cut from the line.
    EXPECT_EQ(list.moduleNames().modules, Names{"M1"});   // module names pass it over
    try {
        list.applicationsOf("M1");
        ADD_FAILURE() << "no fault";
    } catch (const frame::FileFault& f) {
        // Lines count from 1 over the whole file, so the module line is 1, A1 is 2 and the line
        // without a comma is 3.
        EXPECT_EQ(f.line(), 3);
        EXPECT_THAT(f.what(), HasSubstr("mscope ini.txt line 3"));
    }
    EXPECT_THROW(list.shownVariables("M1", "A2"), frame::FileFault);
}

// The ingestor's run lookup: the first line of the whole file containing the name, lines
// as they stand.
TEST(ModuleListLookup, RequiredVariables) {
    // The order matters: "heatsumWeekly" stands before "heatsum", and the indented line is there
    // to show that a match may begin anywhere in a line.
    const std::string file =
        "Rainfall Analysis\r\n"
        "markovchanceWeekly,RF,&\r\n"
        "heatsumWeekly,RF,&\r\n"
        "Temperature Analysis\r\n"
        "   lowthermo,MINT,&\r\n"
        "heatsum,MAXT,MINT,&\r\n"
        "&\r\n"
        "kw\r\n";
    ModuleList list(file, "mscope ini.txt");
    // The lookup takes the first line containing the name, not the line whose name equals it.
    // "heatsum" therefore stops at "heatsumWeekly,RF,&" and gives RF, although its own line
    // further down lists MAXT,MINT.
    const std::pair<const char*, const char*> cases[] = {
        {"markovchanceWeekly", "RF"},
        {" lowthermo ", "MINT"},            // name trimmed, indented line found
        {"heatsum", "RF"},                  // part of an earlier, longer name
        {"Analysis", "Rainfall Analysis"},  // a module line: no comma, taken whole
        {"Heatsum", "kw"},                  // letter case counts; no line: the last, whole
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(list.requiredVariables(name), expected) << name;
    EXPECT_EQ(ModuleList("", "x").requiredVariables("heatsum"), "");
    // Only ",&" is removed and the line is not trimmed, so the blank after the "&" survives: "RF,&
    // " becomes "RF ".
    EXPECT_EQ(ModuleList("M\r\nA,RF,& \r\n&\r\nk\r\n", "x").requiredVariables("A"), "RF ");
}

// The ingestor's display of the chosen application's list: the rest of the application's
// own line after its name, without the closing ",&".
TEST(ModuleListLookup, ShownVariables) {
    struct Case {
        const char* what;
        std::string content;
        const char* module;
        const char* application;
        const char* shown;
    };
    // The search runs on past the module's block, and the rest of the last line read is what
    // remains when the name is not found. Z9 thus shows B1's "MAXT,MINT,&" less two characters,
    // while a closing M2 line has no comma and replaces the earlier rest with nothing. For "A,&"
    // the rest is "&", too short to lose two characters, so the result is empty.
    const Case cases[] = {
        {"in its block", kTwoModules, "Rainfall Analysis", "A2", "RF"},
        {"module box with its trailing blank", kTwoModules, "Temperature Analysis ", "B1", "MAXT,MINT"},
        {"past the block, right after the next module's line", kTwoModules, "Rainfall Analysis", "B1",
         "MAXT,MINT"},
        {"not listed: the last application line read", kTwoModules, "Rainfall Analysis", "Z9",
         "MAXT,MINT"},
        {"not listed, a module line read last", "M1\r\nA,RF,&\r\nM2\r\n&\r\nk\r\n", "M1", "Z",
         ""},
        {"past an empty line", "M1\r\nA1,RF,&\r\n\r\nA2,SS,&\r\n&\r\nk\r\n", "M1", "A2", "SS"},
        {"blanks around the name and the list", "  M1 \r\n  A1 , MAXT,MINT,& \r\n&\r\nk\r\n", "M1",
         "A1", "MAXT,MINT"},
        {"nothing between the name and the closing &", "M\r\nA,&\r\n&\r\nk\r\n", "M", "A", ""},
        {"no such module: the file's last line less two characters", kTwoModules, "Nowhere", "A1",
         "Xjhu Xhhsnz S"},
    };
    // A new ModuleList is built for each case, and the label is printed on failure because several
    // cases share a content.
    for (const Case& c : cases)
        EXPECT_EQ(ModuleList(c.content, "mscope ini.txt").shownVariables(c.module, c.application),
                  c.shown)
            << c.what;
}

TEST(ModuleListLookup, CodesOfAList) {
    EXPECT_EQ(ModuleList::codesOf("RF"), Names{"RF"});
    // Blanks are dropped on both sides of each code, not only after the comma.
    EXPECT_EQ(ModuleList::codesOf(" MAXT , MINT"), (Names{"MAXT", "MINT"}));
    // A list without a comma is one code, whatever its text; the splitter does not check that the
    // code is known.
    EXPECT_EQ(ModuleList::codesOf("?"), Names{"?"});
}

// The file on disk, named with other letter case than it has.
TEST(ModuleListOpen, ResolvesLetterCaseAndNamesAMissingFile) {
    const std::string folder = mstest::sourceDir() + "/shared/test/module_list/";
    // Both the folder and the file name are written in another case, so the lookup has to match
    // more than the last part of the path.
    ModuleList list = ModuleList::open(folder + "SUPPORT/MSCOPE ini.txt");
    EXPECT_EQ(list.moduleNames().modules, (Names{"Rainfall Analysis", "Temperature Analysis"}));
    // moduleNames is called a second time on the same object and must start again from the first
    // line.
    EXPECT_TRUE(list.moduleNames().soundOn());
    EXPECT_EQ(list.applicationsOf("Temperature Analysis"), Names{"heatsum"});
    EXPECT_EQ(list.requiredVariables("heatsum"), "MAXT,MINT");
    try {
        // The fault has to come from open itself, since no reading follows it.
        ModuleList::open(folder + "nowhere/mscope ini.txt");
        ADD_FAILURE() << "no fault";
    } catch (const frame::FileFault& f) {
        EXPECT_THAT(f.what(), HasSubstr("mscope ini.txt"));
    }
}

}  // namespace
