// The rename rules as a pure function of texts, and relabel()'s copies and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SW/relabeller/rename_rules.h"
#include "frame/platform/files.h"
#include "frame/text/fault.h"

namespace {

using relabeller::Outcome;
using relabeller::Rule;

// One row of the rule table: a path and the four texts of a Rule, then the outcome and, for a
// renamed path, its expected last component. Refused rows leave newName empty, and it is not
// compared.
struct Case {
    std::string path, method, mode, first, second;
    Outcome outcome;
    std::string newName;   // when renamed
};

// Positions count from 1 at the first character of the name. In the eight characters of st01.csv,
// X at 9 follows the last one and 10 is outside; 2.5 gives the same name as 3. Crop stays within
// the four characters before the extension: from 3 a count of 10 leaves st.csv, from 5 nothing
// goes, and from 0 a count of 2 removes just the s.
TEST(RenameRules, EveryRuleAndItsEdges) {
    // The folder part is four characters long, which sets the lower bound for "In between":
    // position 0 stands before the second slash, -3 before the first, and -4, used below, is one
    // step before the path.
    const std::string P = "/wx/st01.csv";
    const Case cases[] = {
        {P, "Replace", "File Name", "01", "02", Outcome::Renamed, "st02.csv"},
        {P, "Replace", "Extention", "csv", "txt", Outcome::Renamed, "st01.txt"},
        {P, "Replace", "Extention", ".", "_", Outcome::Renamed, "st01_csv"},
        {P, "Replace", "File Name", "ST", "x", Outcome::Renamed, "st01.csv"},
        {"/wx/aaa.csv", "Replace", "File Name", "aa", "b", Outcome::Renamed, "ba.csv"},
        {P, "Replace", "File Name", "", "x", Outcome::Renamed, "st01.csv"},
        {P, "Replace", "File Name", "0", "", Outcome::Renamed, "st1.csv"},
        {P, "Replace", "Extention", "", "", Outcome::Renamed, "st01.csv"},
        {P, "Insert", "Front", "new_", "", Outcome::Renamed, "new_st01.csv"},
        {P, "Insert", "End", "_a", "", Outcome::Renamed, "st01_a.csv"},
        {P, "Insert", "In between", "X", "3", Outcome::Renamed, "stX01.csv"},
        {P, "Insert", "In between", "X", "1", Outcome::Renamed, "Xst01.csv"},
        {P, "Insert", "In between", "X", "9", Outcome::Renamed, "st01.csvX"},
        {P, "Insert", "In between", "X", "2.5", Outcome::Renamed, "stX01.csv"},
        {P, "Insert", "In between", "X", "", Outcome::Renamed, "st01.csv"},   // position 0
        {P, "Insert", "In between", "X", "10", Outcome::PositionOutside, ""},
        {P, "Insert", "In between", "X", "-4", Outcome::PositionOutside, ""},
        {P, "Crop", "Characters", "2", "2", Outcome::Renamed, "s1.csv"},
        {P, "Crop", "Characters", "3", "10", Outcome::Renamed, "st.csv"},
        {P, "Crop", "Characters", "5", "2", Outcome::Renamed, "st01.csv"},
        {P, "Crop", "Characters", "2", "0", Outcome::Renamed, "st01.csv"},
        {P, "Crop", "Characters", "0", "2", Outcome::Renamed, "t01.csv"},
        {P, "Crop", "Word", "01", "", Outcome::Renamed, "st.csv"},
        {"/wx/st0101.csv", "Crop", "Word", "01", "", Outcome::Renamed, "st.csv"},
        // Blanks around a text to find, to insert or to remove are trimmed.
        {P, "Replace", "File Name", "  01  ", " 02 ", Outcome::Renamed, "st02.csv"},
        {P, "Insert", "Front", "  new_ ", "", Outcome::Renamed, "new_st01.csv"},
        {P, "Crop", "Word", " 01 ", "", Outcome::Renamed, "st.csv"},
        {"/wx/a.b.csv", "Insert", "End", "_x", "", Outcome::Renamed, "a.b_x.csv"},
        {"/wx/.csv", "Insert", "End", "x", "", Outcome::Renamed, "x.csv"},
        {"/wx/.csv", "Replace", "File Name", "csv", "x", Outcome::Renamed, ".csv"},
        // A "/" in an inserted text shortens the new name to what follows it.
        {P, "Insert", "Front", "sub/x", "", Outcome::Renamed, "xst01.csv"},
        // Method and mode are compared exactly.
        {P, "Replace", "Front", "a", "", Outcome::NoRule, ""},
        {P, "replace", "File Name", "a", "b", Outcome::NoRule, ""},
        {P, "Crop", "Word ", "01", "", Outcome::NoRule, ""},
        {P, "", "", "", "", Outcome::NoRule, ""},
        // The last "." in the folder part, or none at all: no extension to work on.
        {"/w.x/st01", "Replace", "File Name", "01", "02", Outcome::NoExtension, ""},
        {"/w.x/st01", "Insert", "End", "_a", "", Outcome::NoExtension, ""},
        {"/w.x/st01", "Crop", "Word", "01", "", Outcome::NoExtension, ""},
        {"/wx/st01", "Replace", "Extention", "a", "b", Outcome::NoExtension, ""},
        {"/wx/st01", "Crop", "Characters", "1", "1", Outcome::NoExtension, ""},
        {"/w.x/st01", "Insert", "Front", "a_", "", Outcome::Renamed, "a_st01"},
        {"/w.x/st01", "Insert", "In between", "_", "5", Outcome::Renamed, "st01_"},
    };
    for (const Case& c : cases) {
        // applyRule() reports a refusal through the outcome, so refused and renamed rows can share
        // one loop.
        const auto r = relabeller::applyRule(c.path, Rule{c.method, c.mode, c.first, c.second});
        // One test covers the whole table, so a failure message has to identify its row; the
        // brackets make empty and blank-edged parameters visible.
        const std::string what = c.path + " " + c.method + "/" + c.mode + " [" + c.first + "][" + c.second + "]";
        EXPECT_EQ(r.outcome, c.outcome) << what;
        // newPath holds a result only with Renamed, so the name is not looked at for the other
        // outcomes.
        if (c.outcome == Outcome::Renamed) {
            EXPECT_EQ(relabeller::newNameOf(r.newPath), c.newName) << what;
        }
    }
}

// The table above compares last components, which would hide a change to the folders; these cases
// compare the full path.
TEST(RenameRules, FolderPartIsKept) {
    EXPECT_EQ(relabeller::applyRule("/wx/st01.csv", Rule{"Replace", "File Name", "01", "02"}).newPath,
              "/wx/st02.csv");
    // The folder holds a dot too. The extension starts at the last dot of the path, here the one
    // in the file name, so w.x is left alone.
    EXPECT_EQ(relabeller::applyRule("/w.x/st01.csv", Rule{"Crop", "Word", "01", ""}).newPath,
              "/w.x/st.csv");
    // A position of 0 puts the text into the folder part.
    EXPECT_EQ(relabeller::applyRule("/wx/st01.csv", Rule{"Insert", "In between", "X", "0"}).newPath,
              "/wxX/st01.csv");
    EXPECT_EQ(relabeller::newNameOf("plain.csv"), "plain.csv");
}

// Writes the bytes exactly as given: binary mode keeps "\r\n" from being translated. The temporary
// stream closes at the end of the statement, so the file is complete before the next line reads or
// copies it. The folder must exist already.
void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own scratch folder with an input in data/ and an empty output/, so copies of
// one test cannot be seen by another.
class Relabel : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(root.path() + "data");
        std::filesystem::create_directory(out);
        put(in, "S\r\nDATE,RF(MM)\r\n1/1/2000,1.0\r\n");
    }
    // Has to stay the first member: out and in are initialised from root.path(), and members are
    // initialised in the order of their declaration.
    frame::fs::ScratchDir root;
    std::string out = root.path() + "output/";
    std::string in = root.path() + "data/st01.csv";
};

// Runs the same rule twice, first without and then with the copy. The new name must be the same
// both times, and the output folder must still be empty after the first.
TEST_F(Relabel, TrialCopiesNothingRenameCopiesAndReplaces) {
    const Rule rule{"Insert", "Front", "new_", ""};
    EXPECT_EQ(relabeller::relabel(in, rule, false, out, {in}), "new_st01.csv");
    EXPECT_TRUE(std::filesystem::is_empty(out));

    // An older file under the new name makes the second run show replacement, not just creation.
    put(out + "new_st01.csv", "old copy");
    EXPECT_EQ(relabeller::relabel(in, rule, true, out, {in}), "new_st01.csv");
    EXPECT_EQ(frame::fs::readText(out + "new_st01.csv"), frame::fs::readText(in));
    // Compared with the literal text, since the line above would also pass if source and copy had
    // both changed in the same way.
    EXPECT_EQ(frame::fs::readText(in), "S\r\nDATE,RF(MM)\r\n1/1/2000,1.0\r\n");
}

// Each row must end in a FileFault. The two files put into the output folder act as sources and as
// targets, so a copy made in spite of a refusal would show in their text or in the count at the
// end.
TEST_F(Relabel, RefusalsNameThePathAndTouchNothing) {
    put(out + "st01.csv", "user's own file");
    put(out + "x_st01.csv", "another input");
    const std::string own = out + "st01.csv", other = out + "x_st01.csv";
    // words is a piece of the expected problem text. Taking ".csv" out of ".csv" leaves an empty
    // name, and taking "csv" out of "..csv" leaves "..", neither of which is a plain file name.
    // Those two sources are not created here, so the refusal has to come from the name alone.
    struct Refusal {
        std::string path;
        Rule rule;
        std::vector<std::string> inputs;
        std::string words;
    } cases[] = {
        {in, {"Insert", "Front", "a\\b", ""}, {in}, "plain"},
        {root.path() + "data/.csv", {"Replace", "Extention", ".csv", ""}, {in}, "plain"},
        {root.path() + "data/..csv", {"Replace", "Extention", "csv", ""}, {in}, "plain"},
        {in, {"Replace", "Front", "", ""}, {in}, "mode"},
        {"/w.x/st01", {"Crop", "Word", "01", ""}, {in}, "extension"},
        {in, {"Insert", "In between", "X", "99"}, {in}, "position"},
        // A copy onto its own source (letter case not counting), or onto another input.
        {own, {"Replace", "Extention", "", ""}, {own}, "itself"},
        {own, {"Replace", "File Name", "st", "ST"}, {own}, "itself"},
        {own, {"Insert", "Front", "x_", ""}, {own, other}, other},
    };
    for (const auto& c : cases) {
        try {
            relabeller::relabel(c.path, c.rule, true, out, c.inputs);
            // Reached only when relabel() returns without throwing; the loop then goes on with the
            // next row.
            ADD_FAILURE() << c.rule.mode;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), c.path);
            EXPECT_NE(f.problem().find(c.words), std::string::npos) << f.what();
        }
    }
    EXPECT_EQ(frame::fs::readText(own), "user's own file");
    EXPECT_EQ(frame::fs::readText(other), "another input");
    // Still the two files put there at the start, so no refused row left a copy behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
}

}  // namespace
