/*
 * Drives the ingestor window through scripted sessions and compares the transcript, the controls
 * and the files written with exact texts. SetUp puts a module list under a scratch suite root; a
 * test then writes its daily files to the data folder and calls drive(), which builds a new
 * window, plays the script and returns the recorded dialogs, prompts and messages. No control
 * state passes from one drive() call to the next, while files stay until the test ends. Success
 * shows as the job-end message plus a file in the output folder, and a refused run as a different
 * message and no result.
 */
#include "SW/ingestor/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

namespace fsys = std::filesystem;

// A heading line opens each module, and a software line gives its name, its variable codes and a
// closing &. The line holding only & ends the lists: the text after it never shows up as a
// software. The entries differ on purpose: one code, two codes (twoWeekly, heatsum) and ? for a
// column that the user has to name.
const char* kModules =
    "Rainfall Analysis\r\n"
    "rainshortfall,RF,&\r\n"
    "markovchanceWeekly,RF,&\r\n"
    "namedWeekly,?,&\r\n"
    "twoWeekly,RF,SS,&\r\n"
    "Temperature Analysis\r\n"
    "peakthermo,MAXT,&\r\n"
    "heatsum,MAXT,MINT,&\r\n"
    "&\r\n"
    "xjhu xhhsnz sfa\r\n";

// Description and pattern alternate between the bars. The session echoes this text when Browse
// opens the dialog, so it has to match the window's filter character for character.
const char* kFilter = "CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*";

// A suite root with its support and output folders, and a folder of the user's data.
class IngestorWindow : public ::testing::Test {
protected:
    // Its path ends in a separator, so folder names are appended to it directly.
    frame::fs::ScratchDir scratch;
    std::string root, data;

    // The output folder starts empty, which lets tests take any entry in it as something the run
    // wrote.
    void SetUp() override {
        root = scratch.path() + "Monsoonscope/";
        data = scratch.path() + "data/";
        fsys::create_directories(root + "support");
        fsys::create_directories(root + "output");
        fsys::create_directories(data);
        put(root + "support/mscope ini.txt", kModules);
    }
    static void put(const std::string& path, const std::string& content) { mstest::writeFile(path, content); }
    static std::string get(const std::string& path) { return mstest::readFile(path); }
    // Returns the transcript. With `keep` the window outlives the call so that its controls can be
    // inspected; without it the window is destroyed on return. A window already held in `keep` is
    // replaced.
    std::string drive(const std::string& script, std::unique_ptr<frame::Form>* keep = nullptr) {
        auto w = make_window_ingestor();
        std::string out = frame::drive::run(*w, root, script);
        if (keep) *keep = std::move(w);
        return out;
    }
    // One message box leaves two transcript lines, its text and a beep. Comparing a whole
    // transcript with a single msg() therefore also proves that no second message followed.
    static std::string msg(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
};

// The trailing blanks belong to the message. Tests of failing runs search for this text to show
// that the run did not reach its end.
const std::string kJobEnd = "J O B  E N D           ";

// The window's named controls with their kinds, texts and prompt colours after Load.
TEST_F(IngestorWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w;
    // The empty script loads the window and does nothing more, so the checks below see the initial
    // state.
    drive("", &w);
    EXPECT_EQ(w->caption, "ingestor");
    const mstest::ControlSpec controls[] = {
        {"Combo1", Kind::ComboBox, "Module", true, true},
        {"Combo2", Kind::ComboBox, "Software", true, true},
        {"Label10", Kind::Label, "", true, true},
        {"Label9", Kind::Label, "", true, true},
        {"browse", Kind::Button, "Browse", true, true},
        {"Process", Kind::Button, "Process", true, true},
        {"View", Kind::Button, "View", true, true},
        {"about", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true},
        {"blnk", Kind::Button, "", true, false},
        {"List1", Kind::ListBox, "", true, true},
        {"CommonDialog1", Kind::Image, "", false, true},
        {"title1", Kind::Label, "ingestor", true, true},
        {"title2", Kind::Label, "", true, true},
        {"Label4", Kind::Label, "Monsoonscope", true, true},
        {"credit1", Kind::Label, "Varnholt", true, true},
        {"credit2", Kind::Label, "Dellacourt", true, true},
        {"credit3", Kind::Label, "Pellmora", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    // The second item ends in a blank although its heading in the list file has none; the window
    // trims the choice before looking it up.
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Rainfall Analysis", "Temperature Analysis "}));
    EXPECT_TRUE((*w)["Combo2"].items.empty());
    EXPECT_EQ((*w)["Combo1"].fore, 0x00808080u);
    EXPECT_EQ((*w)["Combo2"].fore, 0x00808080u);
    EXPECT_EQ((*w)["title1"].fore, frame::kRed);
    EXPECT_TRUE(w->has("Line1"));
    EXPECT_FALSE(w->has("Check1"));                        // no batch box
    EXPECT_EQ((*w)["VScroll1"].max, 25);
}

TEST_F(IngestorWindow, WorkedExampleWritesTheWeeklySeriesFile) {
    // The needed column comes last, behind two temperatures, so it has to be found by its heading
    // RF(MM) and not by position.
    put(data + "stn1.csv",
        "Station A, 17.5 N\r\nDate,Tmax,Tmin,RF(MM)\r\n1/1/2000,31.0,14.2,0.0\r\n"
        "1/2/2000,30.0,14.0,12.5\r\n12/31/2000,29.0,13.0,0.5\r\n");
    // The dialog's answer is scripted before the click that opens the dialog, because the click
    // consumes it.
    std::string out = drive("choose Combo1 Rainfall Analysis\n"
                            "choose Combo2 markovchanceWeekly\n"
                            "dialog " + data + "stn1.csv\n"
                            "click browse\n"
                            "click Process\n");
    EXPECT_EQ(out, std::string("dialog ") + kFilter + "\n" + msg(kJobEnd));
    // The comma of the station line is gone in the result. January 1 and 2 both fall in week 1,
    // giving 0.0 + 12.5 = 12.5.
    std::string expected = "Station A 17.5 N\r\nYear,Week,RF(mm)\r\n 2000 , 1 , 12.5 \r\n";
    for (int k = 2; k <= 51; ++k) expected += " 2000 , " + std::to_string(k) + " ,-99 \r\n";   // no record
    // December 31 falls in week 52, and its 0.5 is written without a leading zero.
    expected += " 2000 , 52 , .5 \r\n";
    EXPECT_EQ(get(root + "output/stn1.csv"), expected);
}

TEST_F(IngestorWindow, ChoiceChecksShowTheFirstFailureOnly) {
    put(data + "s.csv", "S\nDate,RF\n1/1/2000,1\n");
    const std::string path = "set Label9 " + data + "s.csv\n";
    struct Case { std::string script; std::string message; };
    // The rows move through the checks in order: path, module, software. A path of blanks counts
    // as none. Dropping Combo1 down takes the grey off its prompt, so "Module" passes as a choice
    // and the software check is the one that fails. Choosing a module empties Combo2, which fails
    // the same check by its empty text.
    const Case cases[] = {
        {"click Process\n", "NO Data file selected "},
        {"set Label9    \nchoose Combo1 Rainfall Analysis\nclick Process\n", "NO Data file selected "},
        {path + "click Process\n", "NO Module selected "},                       // grey prompts
        {path + "dropdown Combo1\nclick Process\n", "NO Software selected "},
        {path + "choose Combo1 Rainfall Analysis\nclick Process\n", "NO Software selected "},
        {path + "choose Combo1 Rainfall Analysis\nset Combo2 nosuchWeekly\nclick Process\n",
         "NO Software selected "},
        // A name that a line holds, if only the module line, is looked up on that line:
        // its list "Rainfall Analysis" matches no heading.
        {path + "choose Combo1 Rainfall Analysis\nset Combo2 Rainfall\nclick Process\n",
         "INSUFFICIENT VARIABLES  IN THE DATA FILE           "},
    };
    for (const auto& c : cases) {
        // Equality with one message shows that the checks behind the failing one stayed silent.
        EXPECT_EQ(drive(c.script), msg(c.message)) << c.script;
        EXPECT_FALSE(fsys::exists(root + "output/s.csv")) << c.script;
    }
}

TEST_F(IngestorWindow, ListsFollowTheModuleListFile) {
    std::unique_ptr<frame::Form> w;
    // The module is chosen twice to show that the software list is refilled and not appended to:
    // two entries are expected, not four.
    drive("choose Combo1 Temperature Analysis \n"
          "choose Combo1 Temperature Analysis \n"
          "choose Combo2 heatsum\n",
          &w);
    auto& f = *w;
    EXPECT_EQ(f["Combo2"].items, (std::vector<std::string>{"peakthermo", "heatsum"}));
    EXPECT_EQ(f["Label10"].text, "MAXT,MINT");
    EXPECT_EQ(f["Combo2"].fore, frame::kWindowText);      // choosing a module restores it

    // This call replaces the window that `f` refers to, so the checks below go through `w` again.
    drive("dropdown Combo1\n", &w);
    EXPECT_EQ((*w)["Combo1"].text, "Module");              // the prompt stays as text
    EXPECT_EQ((*w)["Combo1"].fore, frame::kWindowText);
    EXPECT_EQ((*w)["Combo2"].fore, frame::kGrey);
}

TEST_F(IngestorWindow, HeatsumWritesBothColumnsInListOrder) {
    // The file has MINT before MAXT while the list asks for MAXT,MINT. The result follows the
    // list, so 34.2 comes before 21.6.
    put(data + "t.csv", "Stn\nDate,MINT(C),MAXT(C)\n1/15/2000,21.6,34.2\n");
    EXPECT_EQ(drive("choose Combo1 Temperature Analysis \nchoose Combo2 heatsum\n"
                    "set Label9 " + data + "t.csv\nclick Process\n"),
              msg(kJobEnd));
    EXPECT_EQ(get(root + "output/t.csv"), "Stn\r\nDate,MAXT(C),MINT(C)\r\n1/15/2000, 34.2 , 21.6 \r\n");
}

TEST_F(IngestorWindow, NamingTheColumnAsksUntilAnswered) {
    put(data + "n.csv", "S\nDate,Tmax,RF(MM)\n12/31/2000,30,2\n");
    // The module has to be chosen before the software, because choosing a module clears Combo2.
    const std::string start =
        "choose Combo1 Rainfall Analysis\nchoose Combo2 namedWeekly\nset Label9 " + data + "n.csv\n";
    std::unique_ptr<frame::Form> w;
    // Three answers are queued: an empty one, one of blanks and "rf". The first two are trimmed to
    // nothing and bring the prompt back; the third finds RF(MM) in spite of its lower case.
    std::string out = drive(start + "input \ninput   \ninput rf\nclick Process\n", &w);
    EXPECT_EQ(out, "input Enter Variable Name\ninput Enter Variable Name\ninput Enter Variable Name\n" +
                       msg(kJobEnd));
    EXPECT_EQ((*w)["List1"].items,
              (std::vector<std::string>{"", "", "          Sn. Variable Name", "           1. Tmax",
                                        "           2. RF(MM)"}));
    // The 2 comes from the RF(MM) column; taking Tmax by mistake would give 30 for the same week.
    EXPECT_NE(get(root + "output/n.csv").find(" 2000 , 52 , 2 \r\n"), std::string::npos);
}

TEST_F(IngestorWindow, CancellingTheInputBoxEndsTheRun) {
    put(data + "n.csv", "S\nDate,Tmax,RF(MM)\n12/31/2000,30,2\n");
    // No input line is scripted, so the box returns no answer at all. That ends the run, unlike an
    // empty answer, which asks again.
    std::string out = drive("choose Combo1 Rainfall Analysis\nchoose Combo2 namedWeekly\n"
                            "set Label9 " + data + "n.csv\nclick Process\n");
    EXPECT_EQ(out, "input Enter Variable Name\n" + msg("NO VARIABLE  SELECTED           "));
    EXPECT_FALSE(fsys::exists(root + "output/n.csv"));
}

TEST_F(IngestorWindow, TooFewMatchesWriteNothing) {
    // twoWeekly needs RF and SS, and this file has a heading for RF only.
    put(data + "r.csv", "S\nDate,RF\n1/1/2000,1\n");
    std::string out = drive("choose Combo1 Rainfall Analysis\nchoose Combo2 twoWeekly\n"
                            "set Label9 " + data + "r.csv\nclick Process\n");
    EXPECT_EQ(out, msg("INSUFFICIENT VARIABLES  IN THE DATA FILE           "));
    EXPECT_FALSE(fsys::exists(root + "output/r.csv"));
}

TEST_F(IngestorWindow, AListTooShortForTheOutputIsShownAndNamed) {
    put(root + "support/mscope ini.txt", "Temperature Analysis\r\nheatsum,MAXT,&\r\n&\r\nx\r\n");
    put(data + "t.csv", "S\nDate,MAXT(C),MINT(C)\n1/15/2000,34.2,21.6\n");
    std::unique_ptr<frame::Form> w;
    // Label10 is overwritten with a wrong text before the run, so finding MAXT there afterwards
    // proves that the run did its own lookup.
    std::string out = drive("choose Combo1 Temperature Analysis \nchoose Combo2 heatsum\n"
                            "set Label10 stale\nset Label9 " + data + "t.csv\nclick Process\n", &w);
    EXPECT_EQ((*w)["Label10"].text, "MAXT");              // the run's own lookup
    EXPECT_NE(out.find("mscope ini.txt line 2"), std::string::npos) << out;
    EXPECT_EQ(out.find(kJobEnd), std::string::npos) << out;
    EXPECT_FALSE(fsys::exists(root + "output/t.csv"));
}

TEST_F(IngestorWindow, AResultOverItsOwnInputIsRefused) {
    // The result takes the name of the input and goes to the output folder, so an input lying
    // there already would be its own target.
    const std::string input = root + "output/stn1.csv";
    const std::string content = "S\nDate,RF\n1/1/2000,1\n";
    put(input, content);
    std::unique_ptr<frame::Form> w;
    std::string out = drive("choose Combo1 Rainfall Analysis\nchoose Combo2 rainshortfall\n"
                            "set Label9 " + input + "\nclick Process\n", &w);
    // A position of 0 means that the transcript begins with a message.
    EXPECT_EQ(out.rfind("message ", 0), 0u) << out;
    EXPECT_EQ(out.find(kJobEnd), std::string::npos) << out;
    EXPECT_NE(out.find("stn1.csv"), std::string::npos) << out;
    // The input must keep its content, not merely still exist.
    EXPECT_EQ(get(input), content);
}

TEST_F(IngestorWindow, FaultsInTheInputAreShownNamingFileAndLine) {
    put(data + "bad.csv", "S\nDate,RF\n1/1/2000,1\n1/2/2000\n");
    std::string out = drive("choose Combo1 Rainfall Analysis\nchoose Combo2 rainshortfall\n"
                            "set Label9 " + data + "bad.csv\nclick Process\n");
    EXPECT_NE(out.find("bad.csv"), std::string::npos) << out;
    EXPECT_NE(out.find("4"), std::string::npos) << out;
    EXPECT_EQ(out.find(kJobEnd), std::string::npos) << out;
    EXPECT_FALSE(fsys::exists(root + "output/bad.csv"));
}

TEST_F(IngestorWindow, AnInputThatGivesNoRecordSaysSo) {
    // This file stops after its headings, so neither the plain nor the weekly output has a record
    // to work on.
    put(data + "e.csv", "S\nDate,RF(MM)\n");
    put(data + "p.csv", "S\nDate,RF(MM)\n1/1/2000,1\n6/30/2000,2\n");
    const struct {
        std::string application, file, out;
    } cases[] = {
        {"rainshortfall", "e.csv", data + "e.csv: the file holds no daily records after its header"},
        {"markovchanceWeekly", "e.csv", data + "e.csv: the file holds no daily records after its header"},
        // The half year before 31 December makes no block of 52 weeks.
        {"markovchanceWeekly", "p.csv",
         data + "p.csv: no year of the file ends with its 31 December record, and a weekly series holds whole "
                "years only"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive("choose Combo1 Rainfall Analysis\nchoose Combo2 " + c.application + "\nset Label9 " + data +
                        c.file + "\nclick Process\n"),
                  msg(c.out))
            << c.application << " " << c.file;
        // Counting entries catches a result under any name, not just the expected one.
        EXPECT_EQ(mstest::entryCount(root + "output"), 0) << c.application << " " << c.file;
    }
}

TEST_F(IngestorWindow, ViewOpensTheResultOfThePathLabel) {
    EXPECT_EQ(drive("click View\n"), msg("NO Data file selected   "));
    EXPECT_EQ(drive("set Label9 /elsewhere/stn1.csv\nclick View\n"),
              "view text " + root + "output/stn1.csv\n");
}

}  // namespace
