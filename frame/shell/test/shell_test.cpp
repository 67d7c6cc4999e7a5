/*
 * Drives application windows against a recording platform and compares what the platform and the
 * controls hold afterwards. Most tests build an App, which fires the load event, then call the
 * shell's methods or fire control events and read the recorded lines. Dialog answers are queued on
 * the recorder before the browse that takes them, and viewer starts can be made to fail by a flag.
 * The BatchFolder tests work on real files in a scratch folder, since listing a batch and refusing
 * an overwrite depend on what is on disk. What differs between programs is chosen by the program
 * name alone, so many tests loop over a table of names and expected values.
 */
#include "frame/shell/app_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "frame/platform/recording.h"
#include "frame/text/fault.h"

namespace {

using frame::AppWindow;
using frame::Event;
using frame::Kind;

// An application window of a program's row, with a path box, its panels and a recording
// platform, loaded as from <root>modules/.
struct App {
    // The recorder is given the modules folder and not the root itself, so the window has to work
    // the root out at load. With the default, "/suite/Monsoonscope/modules/" is cut back to
    // "/suite/Monsoonscope/".
    explicit App(const std::string& program, const std::string& root = "/suite/Monsoonscope/")
        : rec(root + "modules/"), w(program) {
        w.add(Kind::TextBox, "Text1", 240, 6720, 14712, 375);
        w.add(Kind::Label, "Label9", 240, 7200, 6000, 255);
        w.addHelpAbout("help", "about");
        w.addMessagePanel(5760, 2760);
        w.attach(rec);
        // Load comes last: the suite root is taken from the attached platform's program folder,
        // and the set-up works on controls that must exist by then.
        w.fire("Form", Event::Load);
    }
    // Declared before the window attached to it, so it is built first and destroyed last.
    frame::RecordingPlatform rec;
    AppWindow w;
};

TEST(SuiteRoot, FromTheProgramFolder) {
    struct Case {
        const char* folder;
        const char* root;
    };
    // The cut keeps one character after the name, whatever it is. In "/x/Monsoonscopes/modules/"
    // that character is the "s", so the cut gives "/x/Monsoonscopes" and the closing "/" is added.
    // The name must match in letter case but the modules folder need not: "MODULES" is stripped
    // too.
    const Case cases[] = {
        {"/d/Monsoonscope/Monsoonscope/modules/", "/d/Monsoonscope/Monsoonscope/"},   // the last one
        {"/opt/Monsoonscope/modules", "/opt/Monsoonscope/"},
        {"/opt/Monsoonscope/", "/opt/Monsoonscope/"},                                // the launcher
        {"/c/Monsoonscope", "/c/Monsoonscope/"},                                     // the name at the end
        {"/d/tools/monsoonscope/modules/", "/d/tools/monsoonscope/"},                // case counts: no name
        {"/d/tools/monsoonscope/MODULES", "/d/tools/monsoonscope/"},
        {"/home/u/bin/", "/home/u/bin/"},                                            // no name, no modules
        {"/home/u/bin", "/home/u/bin/"},
        {"/x/Monsoonscopes/modules/", "/x/Monsoonscopes/"},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::suiteRootOf(c.folder), c.root) << c.folder;
}

TEST(Shell, LoadFindsTheRootAndSetsTheWindowUp) {
    App a("aggregator", "/data/Monsoonscope/");
    EXPECT_EQ(a.w.suiteRoot(), "/data/Monsoonscope/");
    EXPECT_EQ(a.w.outputFolder(), "/data/Monsoonscope/output/");
    EXPECT_EQ(a.w.supportFolder(), "/data/Monsoonscope/support/");

    struct Case {
        const char* program;
        bool designed;             // designed maximised
        int border, scrollWidth, listLeft, listWidth, listHeight;
        bool maximised;
    };
    // List width is the window width less a margin: 15240 - 528 = 14712 for the usual row, a 506
    // margin for cropstress, a 15375 wide window for hydrotallyWeekly. The last two rows keep
    // their design state, so border 2, their own scroll bar widths and, for rawscreen, the
    // maximised flag come through load unchanged.
    const Case cases[] = {
        {"aggregator", true, 3, 300, 240, 14712, 6320, false},
        {"hydrotallyWeekly", true, 3, 300, 240, 15375 - 528, 6200, false},
        {"cropstress", false, 3, 300, 230, 15240 - 506, 6320, false},
        {"basecheck", false, 2, 255, 240, 14712, 6320, false},
        {"rawscreen", true, 2, 375, 240, 14712, 6320, true},
    };
    for (const auto& c : cases) {
        frame::RecordingPlatform rec("/s/Monsoonscope/modules/");
        AppWindow w(c.program);
        w.maximisedDesign = c.designed;
        w.addHelpAbout("h", "a");
        // Moved away from its expected place first, so that the 240 or 230 found later can only
        // come from load.
        w["List1"].left = w["List1"].top = 1000;
        w.attach(rec);
        w.fire("Form", Event::Load);
        EXPECT_EQ(w.maximisedDesign, c.maximised) << c.program;
        EXPECT_EQ(w.borderStyle, c.border) << c.program;
        EXPECT_EQ(w["VScroll1"].width, c.scrollWidth) << c.program;
        EXPECT_EQ(w["List1"].left, c.listLeft) << c.program;
        EXPECT_EQ(w["List1"].top, 240) << c.program;
        EXPECT_EQ(w["List1"].width, c.listWidth) << c.program;
        EXPECT_EQ(w["List1"].height, c.listHeight) << c.program;
    }
}

TEST(Shell, BrowseFillsThePathBoxAndACancelChangesNothing) {
    App a("aggregator");
    a.w.setText("Text1", "/old/a.csv");
    // Answers are used up in the order queued, one for each browse; nullopt stands for a cancelled
    // dialog.
    a.rec.queueDialog("/new/b c.csv");
    a.rec.queueDialog(std::nullopt);
    a.w.browse("Text1");
    EXPECT_EQ(a.w.text("Text1"), "/new/b c.csv");
    a.w.browse("Text1");
    EXPECT_EQ(a.w.text("Text1"), "/new/b c.csv");
    a.rec.queueDialog("/k.txt");
    a.w.browse("Label9", "Text Files [*.txt]|*.txt|CSV Files [*.csv]|*.csv|All Files [*.*]|*.*");
    EXPECT_EQ(a.w.text("Label9"), "/k.txt");
    const std::string csvFirst = "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*";
    // The cancelled browse leaves its line too, hence csvFirst twice. The filter text is passed on
    // exactly as given.
    EXPECT_EQ(a.rec.lines(), (std::vector<std::string>{
                                 csvFirst, csvFirst,
                                 "dialog Text Files [*.txt]|*.txt|CSV Files [*.csv]|*.csv|All Files [*.*]|*.*"}));
}

TEST(Shell, BrowseStartsInTheFolderOfThePathBoxElseOfTheLastChoice) {
    frame::fs::ScratchDir dir;
    const std::string d = dir.path();
    for (const char* folder : {"data", "Data2", "later"}) std::filesystem::create_directories(d + folder);
    App a("aggregator", d + "Monsoonscope/");
    struct Step {
        const char* box;
        std::string text;                      // the path box's text before the click
        std::optional<std::string> answer;     // nullopt: cancelled
        std::string start;                     // where the dialog opens ("": the current folder)
    };
    // The steps share one window and their order matters, because each answer that is not a cancel
    // sets the last choice for the steps after it. Step three chooses Data2/s3.csv, so steps four
    // to six open in Data2/; the two cancels in between leave that choice alone. Step six then
    // chooses later/s4.csv, which is why step seven opens in later/.
    const Step steps[] = {
        // Nothing named and nothing chosen yet: the current folder, as before.
        {"Text1", "", d + "data/s1.csv", ""},
        // The folder of the file in the box, letter case resolved; the file need not exist.
        {"Text1", d + "data/s1.csv", d + "data/s2.csv", d + "data/"},
        {"Text1", "  " + d + "DATA2/none.csv ", d + "Data2/s3.csv", d + "Data2/"},
        // A box that names no folder, or a folder that is gone: the last choice's folder.
        {"Label9", "", std::nullopt, d + "Data2/"},
        {"Text1", d + "gone/s1.csv", std::nullopt, d + "Data2/"},
        {"Text1", "s1.csv", d + "later/s4.csv", d + "Data2/"},
        {"Label9", "", d + "later/s5.csv", d + "later/"},
    };
    for (const auto& s : steps) {
        a.w.setText(s.box, s.text);
        a.rec.queueDialog(s.answer);
        // Emptied for each step, so that the count of one and index 0 below refer to this step's
        // dialog.
        a.rec.dialogCalls.clear();
        a.w.browse(s.box);
        ASSERT_EQ(a.rec.dialogCalls.size(), 1u) << s.text;
        EXPECT_EQ(a.rec.dialogCalls[0].folder, s.start) << s.box << " \"" << s.text << '"';
        EXPECT_EQ(a.rec.dialogCalls[0].filter, frame::kFileFilter);
        // After a cancel the box must hold the step's own text, with any blanks around it still
        // there.
        EXPECT_EQ(a.w.text(s.box), s.answer.value_or(s.text)) << "a cancel changes nothing";
    }
    // The line the driver prints is the filter alone.
    EXPECT_EQ(a.rec.lines().back(), "dialog " + std::string(frame::kFileFilter));

    // The last choice's folder, removed since: the current folder again.
    std::filesystem::remove_all(d + "later");
    // With the box empty only the last choice, later/s5.csv, could name a folder, and that folder
    // has just been deleted.
    a.w.setText("Text1", "");
    a.w.browse("Text1");
    EXPECT_EQ(a.rec.dialogCalls.back().folder, "");
    // Each window keeps its own last choice.
    App other("aggregator", d + "Monsoonscope/");
    other.w.browse("Text1");
    EXPECT_EQ(other.rec.dialogCalls.back().folder, "");
}

TEST(Shell, TheThreeCheckPatternsOnTwoFailingChecks) {
    struct Case {
        const char* program;    // first failure, last failure, single check
        const char* shown;
        bool secondMade;
    };
    // The rows take the patterns in the order first, last, single. Only hotspell goes on to the
    // second check after a failure, so its second message replaces the first; the other two stop
    // at the first message and never call the second check.
    const Case cases[] = {{"ingestor", "NO Data file selected ", false},
                          {"hotspell", "NO Threshold given ", true},
                          {"aggregator", "NO Data file selected ", false}};
    for (const auto& c : cases) {
        App a(c.program);
        bool made = false;
        auto checks = a.w.beginChecks();
        checks.require(false, "NO Data file selected ");
        // The lambda notes that it was called, which tells a check that was skipped from one that
        // was made and failed.
        checks.require([&] { made = true; return false; }, "NO Threshold given ");
        EXPECT_FALSE(checks.passed()) << c.program;
        EXPECT_EQ(made, c.secondMade) << c.program;
        EXPECT_EQ(a.rec.lines(), (std::vector<std::string>{std::string("message ") + c.shown, "beep 500 200"}))
            << c.program;
        // Checks remembers that its message was shown, so asking again gives the same answer
        // without a second message or beep.
        EXPECT_FALSE(checks.passed());   // asked again: shown once only
        EXPECT_EQ(a.rec.lines().size(), 2u) << c.program;
    }
    // Under the last-failure pattern a check made only while all passed is skipped after one fails.
    App a("hotspell");
    bool made = false;
    auto checks = a.w.beginChecks();
    // A plain require would be evaluated here under the last-failure pattern and would leave "two
    // " as the message; requireWhileOk is skipped, so "one " stays the last one recorded.
    checks.require(false, "one ").requireWhileOk([&] { made = true; return false; }, "two ");
    EXPECT_FALSE(checks.passed());
    EXPECT_FALSE(made);
    EXPECT_EQ(a.rec.text(), "message one \nbeep 500 200\n");
    // Every check passing shows nothing.
    App b("hotspell");
    auto good = b.w.beginChecks();
    // Goes through both forms of require: the plain bool takes the template, the lambda the
    // std::function form.
    good.require(true, "x").require([] { return true; }, "y");
    EXPECT_TRUE(good.passed());
    EXPECT_TRUE(b.rec.lines().empty());
}

class BatchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        data = scratch.path() + "data/";
        std::filesystem::create_directories(data + "sub.csv");   // a folder: never listed
        // Each name tries one rule of the listing: "S2.CSV" the letter case of the ending, "mycsv"
        // an ending without a dot, "notes.txt" another ending, and ".hidden.csv" a name that ends
        // in csv yet is missing from the expected list.
        for (const char* name : {"s1.csv", "S2.CSV", "mycsv", "notes.txt", ".hidden.csv"})
            std::ofstream(data + name) << "x\n";
    }
    frame::fs::ScratchDir scratch;
    std::string data;
};

TEST_F(BatchFolder, MatchingTheLastThreeCharacters) {
    App a("aggregator");
    // Sorted without regard to case: m, s1, s2. Plain byte order would put "S2.CSV" first, as
    // capitals come before small letters.
    const std::vector<std::string> csv = {data + "mycsv", data + "s1.csv", data + "S2.CSV"};
    EXPECT_EQ(a.w.batchList("  " + data + "s1.csv ", true), csv);
    EXPECT_EQ(a.w.batchList(data + "mycsv", true), csv);     // no extension: its last three
    EXPECT_EQ(a.w.batchList(data + "notes.txt", true), (std::vector<std::string>{data + "notes.txt"}));
    // Without batch the result is the path itself, trimmed of the blanks around it.
    EXPECT_EQ(a.w.batchList("  " + data + "s1.csv ", false), (std::vector<std::string>{data + "s1.csv"}));
    // A program whose batch box is not read takes the one file.
    App span("seasonspan");
    EXPECT_EQ(span.w.batchList(data + "s1.csv", true), (std::vector<std::string>{data + "s1.csv"}));
    // The folder "none" is never created, so the listing fails with a fault; an empty list would
    // read as a folder with no matches.
    EXPECT_THROW(a.w.batchList(scratch.path() + "none/a.csv", true), frame::FileFault);
}

TEST_F(BatchFolder, AFaultInTheSecondInputEndsTheRun) {
    App a("aggregator");
    std::vector<std::string> done;
    const std::vector<std::string> inputs = {data + "a.csv", data + "b.csv", data + "c.csv"};
    // The job only notes the names it is handed, so a.csv, b.csv and c.csv need not exist in the
    // fixture. It throws before the push_back, so an input counts as done only when its job ran to
    // the end.
    auto job = [&](const std::string& in) {
        if (in == data + "b.csv") throw frame::FileFault(in, 4, "the record ends early");
        done.push_back(in);
    };
    EXPECT_FALSE(a.w.runJob(inputs, job));
    // The second input failed and the third was never started.
    EXPECT_EQ(done, (std::vector<std::string>{data + "a.csv"}));
    // A shown message is two recorded lines, the text and its beep; a job-end message as well
    // would make more.
    ASSERT_EQ(a.rec.lines().size(), 2u);
    EXPECT_NE(a.rec.lines()[0].find(data + "b.csv line 4"), std::string::npos) << a.rec.lines()[0];
    EXPECT_EQ(a.rec.lines()[0].find("END OF JOB"), std::string::npos);

    // The window goes on: the next run ends with the job-end message.
    a.rec.clear();
    // The job adds to this same vector, so what the first run left must go before counting again.
    done.clear();
    EXPECT_TRUE(a.w.runJob({data + "a.csv", data + "c.csv"}, job));
    EXPECT_EQ(done.size(), 2u);
    EXPECT_EQ(a.rec.text(), "message END OF JOB \nbeep 500 200\n");

    // Other failures: the program's own stop, any other fault naming the input.
    a.rec.clear();
    // RunStopped carries the whole message, shown as it is; the exception below gets the input's
    // path put in front.
    EXPECT_FALSE(a.w.runJob(inputs, [](const std::string&) { throw frame::RunStopped{"NO VARIABLE  SELECTED "}; }));
    EXPECT_EQ(a.rec.text(), "message NO VARIABLE  SELECTED \nbeep 500 200\n");
    a.rec.clear();
    EXPECT_FALSE(a.w.runJob(inputs, [](const std::string&) { throw std::runtime_error("too many years"); }));
    EXPECT_EQ(a.rec.lines().at(0), "message " + data + "a.csv: too many years");
    // Nothing to run is no success.
    a.rec.clear();
    // An empty list returns false and shows a message of its own, so a caller cannot take it for a
    // finished run.
    EXPECT_FALSE(a.w.runJob({}, job));
    EXPECT_EQ(a.rec.lines().size(), 2u);
    EXPECT_EQ(a.rec.lines()[0].find("END OF JOB"), std::string::npos);
}

// However a program names its reports, a run refuses one that is an input of its list, or
// a file the run wrote for an earlier input; the record ends with the run.
TEST_F(BatchFolder, ARunNeverWritesOverItsInputsNorOneReportTwice) {
    App a("aggregator");
    const std::string out = scratch.path() + "out/";
    std::filesystem::create_directory(out);
    const std::vector<std::string> inputs = {data + "s1.csv", data + "S2.CSV"};
    // The report's name differs from the input S2.CSV only in letter case and is refused all the
    // same. The refusal comes while s1.csv is being worked on, before S2.CSV has had its turn,
    // because the whole list counts as inputs from the start. The message gives the name as the
    // job asked for it.
    EXPECT_FALSE(a.w.runJob(inputs, [&](const std::string& in) {
        frame::fs::writeReport(data + "s2.csv", "report of " + in, {in});
    }));
    EXPECT_EQ(a.rec.text(), "message " + data + "s2.csv: this is an input file of this run; the result is not "
                                                "written over it\nbeep 500 200\n");
    // The input still has its content from SetUp, so the refusal came before anything was written.
    EXPECT_EQ(frame::fs::readText(data + "S2.CSV"), "x\n");

    a.rec.clear();
    // Both inputs ask for the same r.txt. The first write succeeds and is recorded with its
    // source, the third argument; the second is refused, and the message names both sources.
    EXPECT_FALSE(a.w.runJob(inputs, [&](const std::string& in) {
        frame::fs::writeReport(out + "r.txt", "report of " + in, {in});
    }));
    EXPECT_EQ(a.rec.text(), "message " + out + "r.txt: this run wrote the result of " + data +
                                "s1.csv to this file; the result of " + data + "S2.CSV is not written over it\n"
                                "beep 500 200\n");
    EXPECT_EQ(frame::fs::readText(out + "r.txt"), "report of " + data + "s1.csv");
    // Outside a run there is no record to refuse by, so the same file can be replaced.
    frame::fs::writeReport(out + "r.txt", "after the run");
    EXPECT_EQ(frame::fs::readText(out + "r.txt"), "after the run");
}

TEST(Shell, JobEndMessagesCountedFromTheirBlanks) {
    const std::string b1 = " ", b2 = "  ", b3 = "   ", b4 = "    ", b6 = "      ", b11(11, ' ');
    struct Case {
        const char* program;
        std::string text;
    };
    const std::string jobEnd = "J O B" + b2 + "E N D", jobEnd3 = "J O B" + b3 + "E N D";
    // Blanks in front, between the words and at the end all count. For seasonspan that is four
    // blanks, "J O B", three blanks, "E N D" and one blank.
    const Case cases[] = {
        {"seasonspan", b4 + jobEnd3 + b1},    {"seasonreach", b4 + jobEnd3 + b1},
        {"hotspell", "END OF JOB" + b2},       {"hydrotallyWeekly", b4 + "END OF JOB" + b1},
        {"peakthermo", "END OF JOB" + b2},     {"lowthermo", "END OF JOB" + b1},
        {"relabeller", b4 + jobEnd3 + b1},    {"rainshortfall", jobEnd + b1},
        {"stormcount", jobEnd3 + b1},          {"basecheck", "END OF JOB"},
        {"heatsum", jobEnd + b1},              {"chillspell", "END OF JOB" + b2},
        {"markovchanceWeekly", "END OF JOB" + b1}, {"normal", "END OF JOB" + b1},
        {"soilbudget", b6 + "END OF JOB" + b1}, {"spellodds", b1 + "END OF JOB" + b1},
        {"skewfit", "END OF JOB" + b1},        {"rawscreen", "END OF JOB"},
        {"calshift", jobEnd + b11},            {"measureswap", "END OF JOB"},
        {"cropstress", jobEnd + b1},           {"Wetcounter", "END OF JOB" + b1},
        {"periodfetch", jobEnd + b11},         {"aggregator", "END OF JOB" + b1},
        {"ingestor", jobEnd + b11},
    };
    // Collects the names tried, so that the variant table can be compared with the list in the
    // other direction below.
    std::set<std::string> programs;
    for (const auto& c : cases) {
        App a(c.program);
        a.w.jobEnd();
        EXPECT_EQ(a.w.messageText, c.text) << c.program;
        programs.insert(c.program);
    }
    // Every row of the table is an application of the list above, or the launcher.
    for (const auto& v : frame::allVariants())
        if (v.program != "Monsoonscope") {
            EXPECT_TRUE(programs.count(std::string(v.program))) << v.program;
        }
    // The 25 programs listed above and the launcher. A new row in the variant table needs a row in
    // the list and this count raised.
    EXPECT_EQ(frame::allVariants().size(), 26u);
    EXPECT_THROW(frame::variantOf("nonesuch"), std::out_of_range);
}

TEST(Shell, ViewStartsTheProgramsViewerWithThePathWhole) {
    // Blanks, quotes and a semicolon in the path must reach the platform character for character,
    // neither split nor quoted on the way.
    const std::string report = "/s/Monsoonscope/output/st \"a\"; rm -rf x.csv";
    App text("aggregator", "/s/Monsoonscope/");
    text.w.viewReport(report);
    ASSERT_EQ(text.rec.views.size(), 1u);
    EXPECT_EQ(text.rec.views[0].kind, frame::ViewerKind::Text);
    EXPECT_EQ(text.rec.views[0].path, report);
    EXPECT_EQ(text.rec.views[0].suiteRoot, "/s/Monsoonscope/");
    EXPECT_EQ(text.rec.text(), "view text " + report + "\n");

    App program("stormcount", "/s/Monsoonscope/");
    program.w.viewReport(report);
    ASSERT_EQ(program.rec.views.size(), 1u);
    EXPECT_EQ(program.rec.views[0].kind, frame::ViewerKind::Program);
    EXPECT_EQ(program.rec.views[0].path, report);

    // A viewer that cannot start: a message naming the report, and the window goes on.
    App failing("aggregator");
    failing.rec.startsSucceed = false;
    failing.w.viewReport("/s/r.csv");
    // The start that failed, the message and its beep.
    ASSERT_EQ(failing.rec.lines().size(), 3u);
    EXPECT_EQ(failing.w.messageText, "No text viewer could be started for /s/r.csv");
    EXPECT_TRUE(failing.w.messageVisible());
    App noWinopen("stormcount", "/s/Monsoonscope/");
    noWinopen.rec.startsSucceed = false;
    noWinopen.w.viewReport("/s/r.csv");
    // The viewer program is looked for in the support folder under the suite root, so the root
    // shows up in the message.
    EXPECT_EQ(noWinopen.w.messageText,
              "The viewer program /s/Monsoonscope/support/winopen could not be started for /s/r.csv");
}

TEST(Shell, ViewOpensTheReportAsItStandsOnDisk) {
    // A report written into an existing file whose name differs in letter case: the viewer
    // is given the name on disk. A report that does not exist keeps the name it was given.
    frame::fs::ScratchDir dir;
    const std::string root = dir.path() + "Monsoonscope/";
    std::filesystem::create_directories(root + "output");
    std::ofstream(root + "output/STATION_RF_WEEKLY.txt") << "report\r\n";
    struct Case {
        const char* program;
        std::string asked, viewed;
    };
    // The folder's letter case is put right as well as the file's: "OUTPUT/" becomes "output/". In
    // the last row no such report exists, so only the folder part changes and the name stays as
    // asked.
    const Case cases[] = {
        {"markovchanceWeekly", root + "output/station_rf_Weekly.txt", root + "output/STATION_RF_WEEKLY.txt"},
        {"stormcount", root + "OUTPUT/Station_RF_Weekly.TXT", root + "output/STATION_RF_WEEKLY.txt"},
        {"aggregator", root + "output/STATION_RF_WEEKLY.txt", root + "output/STATION_RF_WEEKLY.txt"},
        {"aggregator", root + "Output/station_rf_Monthly.txt", root + "output/station_rf_Monthly.txt"},
    };
    for (const auto& c : cases) {
        App a(c.program, root);
        a.w.viewReport(c.asked);
        ASSERT_EQ(a.rec.views.size(), 1u) << c.asked;
        EXPECT_EQ(a.rec.views[0].path, c.viewed) << c.asked;
    }
    // A viewer that cannot start names the file it was to show.
    App failing("aggregator", root);
    failing.rec.startsSucceed = false;
    failing.w.viewReport(root + "output/station_rf_weekly.txt");
    // Only the end is compared, since the words before it depend on the program's viewer; the name
    // must be the one on disk, not the one asked for.
    EXPECT_TRUE(failing.w.messageText.ends_with(" for " + root + "output/STATION_RF_WEEKLY.txt"))
        << failing.w.messageText;
}

TEST(Shell, PlaceholderPrompts) {
    App a("calshift");
    a.w.add(Kind::ComboBox, "Combo1", 0, 0, 100, 100);
    a.w.placeholder("Combo1", "Select Format");
    a.w.placeholder("Text1", "Start Date");
    EXPECT_EQ(a.w["Combo1"].fore, frame::kGrey);
    EXPECT_EQ(a.w.text("Combo1"), "Select Format");
    EXPECT_TRUE(a.w.showsPlaceholder("Combo1"));
    // For a combo box Click leaves the prompt alone; DropDown is the event that restores the
    // colour and empties the text.
    a.w.fire("Combo1", Event::Click);          // a combo box's prompt goes when its list opens
    EXPECT_TRUE(a.w.showsPlaceholder("Combo1"));
    a.w.fire("Combo1", Event::DropDown);
    EXPECT_EQ(a.w["Combo1"].fore, frame::kWindowText);
    EXPECT_EQ(a.w.text("Combo1"), "");
    a.w.fire("Text1", Event::GotFocus);
    EXPECT_EQ(a.w.text("Text1"), "");
    a.w.setText("Text1", "6/1/1990");
    a.w.fire("Text1", Event::Click);           // emptied each time, as the programs do
    EXPECT_EQ(a.w.text("Text1"), "");

    App wet("Wetcounter");
    // The two colours must be written out to reach the last argument, and kProgramColour keeps
    // them at the row's own values. With clear false, a click restores the colour but leaves the
    // text.
    wet.w.placeholder("Text1", "Threshold", AppWindow::kProgramColour, AppWindow::kProgramColour, false);
    EXPECT_EQ(wet.w["Text1"].fore, frame::colourFromText("&H808080"));
    wet.w.fire("Text1", Event::Click);
    EXPECT_EQ(wet.w["Text1"].fore, frame::colourFromText("&H80000012"));
    EXPECT_EQ(wet.w.text("Text1"), "Threshold");
    // The text still equals the prompt, but the box is no longer grey, and both are needed to
    // count as showing the placeholder.
    EXPECT_FALSE(wet.w.showsPlaceholder("Text1"));
}

}  // namespace
