/*
 * Drives the measureswap window by short text scripts and compares the transcript of messages and
 * beeps, and the files left on disk, with exact expectations. Each test writes its inputs under
 * the fixture's root, sets the path box, perhaps ticks batch, clicks Process and then looks at the
 * output folder. Besides plain conversion, the cases cover refusals and faults, where the absence
 * of a result matters as much as the message.
 */
#include "SW/measureswap/window.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

namespace fsys = std::filesystem;

// Ends in CRLF although the inputs below mostly use a bare LF: results have their own line ends
// whatever was read.
constexpr const char* kCanonical =
    "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\r\n";

// The template argument is the window's factory function. Paths are joined straight onto root,
// which therefore ends in a separator.
class MeasureswapWindow : public mstest::WindowTest<make_window_measureswap> {
protected:
    // The output folder must exist, even when empty, because directory_iterator throws on a
    // missing one.
    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& e : fsys::directory_iterator(root + "output"))
            names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted by byte value for comparison;
        // capitals come first, which puts B.CSV before a.csv.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(MeasureswapWindow, EmptyPathBoxWritesNothing) {
    // The box is set to blanks only, which must count as no path. Matching the whole transcript
    // also shows that no END OF JOB follows.
    EXPECT_EQ(drive("set Text1    \nclick Process\n"), "message NO Data file selected\nbeep 500 200\n");
    EXPECT_TRUE(outputs().empty());
}

TEST_F(MeasureswapWindow, BrowseFillsThePathBoxAndACancelKeepsIt) {
    // The script gives the dialog's answer before each click: first a path, then nothing, which
    // stands for a cancel. Both clicks log the same filter line, and the final show proves that
    // the first path survived.
    const std::string filter = "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n";
    EXPECT_EQ(drive("dialog /d/a.csv\nclick Browse\ndialog\nclick Browse\nshow Text1\n"),
              filter + filter + "Text1 visible=1 left=1560 top=6690 width=10215 height=315 text=/d/a.csv\n");
}

TEST_F(MeasureswapWindow, BatchConvertsEveryLikeFileOfTheFolder) {
    write(root + "data/a.csv", "Station A, 1990\nDate,MaxT (F),RF (in)\n1/1/2000,100,1\n");
    write(root + "data/B.CSV", "Station B\nDate,MinT (K)\n1/1/2000,300\n");
    // There is no dot in this name: batch compares the last three characters, here csv, rather
    // than an extension. B.CSV shows that letter case does not count, and x.txt must be left out.
    write(root + "data/mycsv", "Station C\nDate,RH1 (%)\n1/1/2000,85.6\n");
    write(root + "data/x.txt", "not a station file");
    // Blanks around the path are deliberate and must be trimmed before the file is opened.
    EXPECT_EQ(drive("set Text1  " + root + "data/a.csv \ntick Check1 1\nclick Process\n"),
              "message END OF JOB\nbeep 500 200\n");
    const std::vector<std::string> expected = {"B.CSV", "a.csv", "mycsv"};
    EXPECT_EQ(outputs(), expected);
    // 100 F gives (100 - 32) * 5 / 9 = 37.78, written 37.8, and 1 inch gives 25.4 mm. The station
    // line loses its text from the comma on.
    EXPECT_EQ(frame::fs::readText(root + "output/a.csv"),
              std::string("Station A\r\n") + kCanonical +
                  "1/1/2000,37.8,-99.0,-99,-99,-99.0,25.4,-99.0,-99.0\r\n");
    // B.CSV has no RF heading: its RF column does not take a.csv's.
    EXPECT_EQ(frame::fs::readText(root + "output/B.CSV"),
              std::string("Station B\r\n") + kCanonical +
                  "1/1/2000,-99.0,26.9,-99,-99,-99.0,-99.0,-99.0,-99.0\r\n");
    // Humidity has a whole-number pattern, so 85.6 becomes 86 and its missing marker is -99
    // without a decimal.
    EXPECT_EQ(frame::fs::readText(root + "output/mycsv"),
              std::string("Station C\r\n") + kCanonical +
                  "1/1/2000,-99.0,-99.0,86,-99,-99.0,-99.0,-99.0,-99.0\r\n");
}

TEST_F(MeasureswapWindow, WithoutTheBatchBoxOnlyTheChosenFile) {
    write(root + "data/a.csv", "S\nDate,RF(MM)\n1/1/2000,1\n");
    // b.csv would match in a batch, so its absence from the output shows that the unticked box
    // limits the run to one file.
    write(root + "data/b.csv", "S\nDate,RF(MM)\n1/1/2000,1\n");
    EXPECT_EQ(drive("set Text1 " + root + "data/a.csv\nclick Process\n"),
              "message END OF JOB\nbeep 500 200\n");
    EXPECT_EQ(outputs(), std::vector<std::string>{"a.csv"});
}

TEST_F(MeasureswapWindow, AnInputInTheOutputFolderIsRefusedBeforeAnythingIsWritten) {
    const std::string original = "S\nDate,MAXT(F)\n1/1/2000,100\n";
    write(root + "output/a.csv", original);
    write(root + "output/b.csv", original);
    // Alone, the chosen file is named; in a batch, the first of the folder's like files.
    struct Case { const char* batch; const char* named; };
    // One pair of files serves both rounds, since a refusal must leave them untouched. The path
    // says OUTPUT while the folder was written as output, so comparing path texts alone would not
    // reveal that input and result are one file.
    for (const Case c : {Case{"0", "OUTPUT/b.csv"}, Case{"1", "OUTPUT/a.csv"}}) {
        const std::string out =
            drive("set Text1 " + root + "OUTPUT/b.csv\ntick Check1 " + c.batch + "\nclick Process\n");
        EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
        // rfind with position 0 matches only at the start, so the message must open with this
        // file's name while its remaining wording stays free.
        EXPECT_EQ(out.rfind("message " + root + c.named + ": ", 0), 0u) << out;
        EXPECT_EQ(frame::fs::readText(root + "output/a.csv"), original);
        EXPECT_EQ(frame::fs::readText(root + "output/b.csv"), original);
    }
}

TEST_F(MeasureswapWindow, AFaultNamesTheFileAndLineAndEndsTheRun) {
    struct Case { const char* content; const char* named; };
    const Case cases[] = {
        {"S\nDate,RF(MM),SS(HR)\n1/1/2000,1,2\n1/2/2000,1\n", "a.csv line 4: "},
        // No heading names a variable of the suite.
        {"S\nDate,Rain,Tmax\n1/1/2000,1,2\n", "a.csv line 2: "},
        // No record: a result of head lines alone would pass for a converted file.
        {"S\nDate,RF(MM)\n", "a.csv: the file holds no daily records after its header"},
    };
    for (const auto& c : cases) {
        write(root + "data/a.csv", c.content);
        const std::string out = drive("set Text1 " + root + "data/a.csv\nclick Process\n");
        EXPECT_NE(out.find(c.named), std::string::npos) << out;
        EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
        // The whole result is built in memory before it is written, so a fault in a late record
        // leaves no partial file.
        EXPECT_TRUE(outputs().empty());
    }
}

// a.csv and A.CSV of one folder have results that resolve to one file: A.CSV's is written,
// a.csv's is refused, naming both inputs.
TEST_F(MeasureswapWindow, OneRunWritesAResultPathOnce) {
    // The rainfall differs, 1 against 2, so the 2.0 expected below tells which input produced the
    // surviving result.
    write(root + "data/a.csv", "Station a\r\nDate,RF(MM)\r\n1/1/2000,1\r\n");
    write(root + "data/A.CSV", "Station A\r\nDate,RF(MM)\r\n1/1/2000,2\r\n");
    // Taken after the inputs are written and before the run, so the final comparison finds any
    // file added, changed or lost besides the one expected result.
    auto expected = files();
    EXPECT_EQ(drive("set Text1 " + root + "data/a.csv\ntick Check1 1\nclick Process\n"),
              "message " + root + "output/a.csv: this run wrote the result of " + root +
                  "data/A.CSV to this file; the result of " + root + "data/a.csv is not written over it\n"
                  "beep 500 200\n");
    expected["output/A.CSV"] = std::string("Station A\r\n") + kCanonical +
                               "1/1/2000,-99.0,-99.0,-99,-99,-99.0,2.0,-99.0,-99.0\r\n";
    EXPECT_EQ(files(), expected);
}

// A control byte in a value field makes it no number: the run stops at its line, the
// byte shown escaped, and nothing is written.
TEST_F(MeasureswapWindow, AControlByteInAValueStopsTheRun) {
    using namespace std::string_literals;
    // The literal is split after \0 because a following 0 would be read as part of the same octal
    // escape. The s suffix keeps the bytes after the NUL, which a plain C string would cut off.
    write(root + "data/n.csv", "S\r\nDate,RF(MM),SS(HR)\r\n1/1/2000,3\0"s "0.0,1\r\n");
    write(root + "data/t.csv", "S\r\nDate,RF(MM),SS(HR)\r\n1/1/2000,1,2\r\n1/2/2000,1,\x01\r\n");
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "data/n.csv\nclick Process\n"),
              "message " + root + "data/n.csv line 3: the value \"3\\00.0\" of column RF(MM) is not a number\n"
                                  "beep 500 200\n");
    // A lone \x01 does not begin with a number, so without the control-byte test in convert() it
    // would pass as a missing value and be written as -99.
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "data/t.csv\nclick Process\n"),
              "message " + root + "data/t.csv line 4: the value \"\\x01\" of column SS(HR) is not a number\n"
                                  "beep 500 200\n");
}

// The named controls of the window's design after Load: kind, caption or text, shown.
TEST_F(MeasureswapWindow, ControlsOfTheDesign) {
    using frame::Kind;
    auto w = make_window_measureswap();
    // The empty script runs no commands, so the controls are seen in their initial state.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "measureswap");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true},
        {"Browse", Kind::Button, "Browse", true},
        {"Process", Kind::Button, "Process", true},
        {"Check1", Kind::CheckBox, "batch", true},
        {"Command4", Kind::Button, "", true},
        {"About", Kind::Button, "About", true},
        {"help", Kind::Button, "Help", true},
        {"Blank", Kind::Button, "", true},
        {"title1", Kind::Label, "measureswap", true},
        {"title2", Kind::Label, "", true},
        {"Msname", Kind::Label, "Monsoonscope", true},
        {"CommonDialog1", Kind::Image, "", false},
        {"List1", Kind::ListBox, "", true},
        {"Picture1", Kind::PictureBox, "", false},
        {"Picture2", Kind::PictureBox, "", false},
        {"VScroll1", Kind::VScrollBar, "", false},
        {"tborder", Kind::Button, "", false},
        {"credit1", Kind::Label, "Varnholt", true},
        {"credit2", Kind::Label, "Dellacourt", true},
        {"credit3", Kind::Label, "Pellmora", true},
        {"Image1", Kind::Image, "", true},
        {"Image2", Kind::Image, "", true},
        {"msgtxt01", Kind::TextBox, "", false},
    };
    // A fatal failure inside the helper ends the test here, before the lookups by name below.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["title1"].fore, frame::kRed);
    EXPECT_FALSE(w->has("view"));                          // no view button
}

}  // namespace
