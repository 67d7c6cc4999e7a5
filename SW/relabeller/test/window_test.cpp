// relabeller's window driven headless: the check messages, choosing a method and a mode,
// Trial and Rename runs on one file and on a folder, and the refusals.
#include "SW/relabeller/window.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/suite_root.h"

namespace {

namespace fsys = std::filesystem;

// The text of the one input that every test starts with. Copies are compared with it whole, line
// ends included.
const std::string kData = "S\r\nDATE,RF(MM)\r\n1/1/2000,1.0\r\n";
// What a run logs when it reaches its end. Tests of refused runs search for "J O B" alone, so that
// any form of this message would be noticed.
const std::string kJobEnd = "message     J O B   E N D \nbeep 500 200\n";

class RelabellerWindow : public mstest::WindowTest<make_window_relabeller> {
protected:
    void SetUp() override { write(root + "data/st01.csv", kData); }
    int copies() const { return entries("output"); }
    // The text a `show` line ends with.
    static std::string shown(const std::string& out, const std::string& name) {
        // Looks for the first line of that control, so a script should show a control once. For
        // "Text1 visible=1 ... text=abc" the result is "abc". The marker returned when there is no
        // such line keeps a forgotten `show` apart from an empty text.
        const auto at = out.find(name + " visible=");
        if (at == std::string::npos) return "<not shown>";
        const auto text = out.find(" text=", at) + 6;
        return out.substr(text, out.find('\n', text) - text);
    }
    // Reads one value of a `show` line, such as 3400 from "width=3400". The value ends at the next
    // blank, so texts are read with shown() instead. The script must hold a `show` of the control,
    // since a missing line is not handled here.
    static std::string field(const std::string& out, const std::string& name, const std::string& key) {
        const auto at = out.find(key + "=", out.find(name + " visible="));
        return out.substr(at + key.size() + 1, out.find(' ', at) - at - key.size() - 1);
    }
};

TEST_F(RelabellerWindow, OpensWithItsListsAndEmptyBoxes) {
    auto window = make_window_relabeller();
    frame::Form& w = *window;
    // The empty script only opens the window, so everything below is its state before any input.
    frame::drive::run(w, root, "");
    EXPECT_EQ(w.caption, "relabeller");
    EXPECT_EQ(w["title1"].text, "relabeller");
    EXPECT_EQ(w["Label4"].text, "Monsoonscope");
    EXPECT_EQ(w["Combo1"].items, (std::vector<std::string>{"Replace", "Insert", "Crop"}));
    EXPECT_EQ(w["Combo3"].items, (std::vector<std::string>{"Trial", "Rename"}));
    EXPECT_TRUE(w["Combo2"].items.empty());
    // Nothing is preselected: each box is empty and no list entry is marked, so a run started now
    // has no file, method or mode.
    for (const char* name : {"Combo1", "Combo2", "Combo3", "Text1", "Text2", "Label2", "Label6",
                             "filnam", "newfil", "title2", "blnk", "Command1"}) {
        EXPECT_EQ(w[name].text, "") << name;
        EXPECT_EQ(w[name].listIndex, -1) << name;
    }
    const std::pair<const char*, const char*> captions[] = {
        {"browse", "Browse"}, {"Label1", "Method"}, {"Label5", "Mode"}, {"Label7", "Process"},
        {"Check1", "Batch"},  {"Process", "Process"}, {"about", "About"}, {"Help", "Help"}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(w[name].text, caption) << name;
    // Neither button has a caption, but only blnk is disabled.
    EXPECT_FALSE(w["blnk"].enabled);
    EXPECT_TRUE(w["Command1"].enabled);
    EXPECT_EQ(w["newfil"].fore, frame::kRed);
    // The chosen file's label stands below Browse, the new name above Process.
    EXPECT_GE(w["filnam"].top, w["browse"].top + w["browse"].height);
    // The positions are compared with each other rather than with fixed numbers, so the layout can
    // shift as long as the order from top to bottom holds.
    EXPECT_LE(w["newfil"].top + w["newfil"].height, w["Process"].top);
}

TEST_F(RelabellerWindow, CheckMessages) {
    // F supplies the chosen file, so that the cases after the first two get past the file check.
    // NA is the tail shared by the messages about an empty box, with its trailing blanks.
    const std::string F = "set filnam " + root + "data/st01.csv\n";
    const std::string NA = "]   NOT Available         ";
    struct Case {
        std::string script, message;
    } cases[] = {
        {"", "    NO Data file selected "},
        {"set filnam    \nchoose Combo1 Replace\n", "    NO Data file selected "},
        {F, "Module NOT Selected           "},
        {F + "set Combo1    \n", "Module NOT Selected           "},
        {F + "choose Combo1 Replace\n", "Method  NOT Available         "},
        {F + "choose Combo1 Replace\nchoose Combo2 File Name\n", "[Change from" + NA},
        {F + "choose Combo1 Replace\nchoose Combo2 File Name\nset Text1 01\n", "[Change to" + NA},
        {F + "choose Combo1 Insert\nchoose Combo2 Front\n", "[Text to insert" + NA},
        {F + "choose Combo1 Insert\nchoose Combo2 End\nset Text1    \n", "[Text to insert" + NA},
        {F + "choose Combo1 Insert\nchoose Combo2 In between\nset Text2 3\n", "[Text to insert" + NA},
        {F + "choose Combo1 Crop\nchoose Combo2 Characters\nset Text2 2\n", "[Crop Position" + NA},
        {F + "choose Combo1 Crop\nchoose Combo2 Characters\nset Text1 2\n", "[No. of charecters" + NA},
        {F + "choose Combo1 Crop\nchoose Combo2 Word\n", "[Crop word" + NA},
        // The caption the label holds when the run starts; a typed mode is trimmed.
        {F + "choose Combo1 Replace\nchoose Combo2 File Name\nset Label2 From\n", "[From" + NA},
        {F + "set Combo1 Replace\nset Combo2  File Name \n", "[" + NA},
    };
    // The whole log is compared, so one click must give one message even where several entries are
    // missing: the first case lacks file, method and mode but hears only of the file. The order is
    // file, method, mode, then the boxes. In the last case the boxes are typed with `set`, which
    // does not fill Label2, so the brackets stay empty although the mode is recognised.
    for (const Case& c : cases) {
        EXPECT_EQ(drive(c.script + "click Process\n"), "message " + c.message + "\nbeep 500 200\n")
            << c.script;
    }
    // Extention has no check of its boxes; an empty position passes too.
    EXPECT_EQ(drive(F + "choose Combo1 Replace\nchoose Combo2 Extention\nclick Process\n"), kJobEnd);
    // Only the text to insert is checked here. Text2 is left empty, and the run must still end
    // normally.
    EXPECT_EQ(drive(F + "choose Combo1 Insert\nchoose Combo2 In between\nset Text1 X\nclick Process\n"),
              kJobEnd);
    // None of these scripts picks a kind in Combo3, and a run without one ends normally but copies
    // nothing.
    EXPECT_EQ(copies(), 0);
}

TEST_F(RelabellerWindow, ChoosingAMethodAndAMode) {
    // Front takes a single text, so Text1 is drawn at 3400, twice its usual 1700, and Text2 is
    // hidden.
    std::string out = drive("choose Combo1 Insert\nchoose Combo2 Front\nset Text1 abc\n"
                            "show Text1\nshow Text2\nshow Label2\nshow Label6\n");
    EXPECT_EQ(field(out, "Text1", "width"), "3400");
    EXPECT_EQ(field(out, "Text2", "visible"), "0");
    EXPECT_EQ(shown(out, "Label2"), "Text to insert");
    EXPECT_EQ(shown(out, "Label6"), "");

    // Another method empties the mode box and both labels; the boxes keep text and layout.
    out = drive("choose Combo1 Insert\nchoose Combo2 Front\nset Text1 abc\nchoose Combo1 Crop\n"
                "show Combo2\nshow Label2\nshow Text1\nshow Text2\n");
    EXPECT_EQ(shown(out, "Combo2"), "");
    EXPECT_EQ(shown(out, "Label2"), "");
    EXPECT_EQ(shown(out, "Text1"), "abc");
    EXPECT_EQ(field(out, "Text1", "width"), "3400");
    EXPECT_EQ(field(out, "Text2", "visible"), "0");

    // Choosing a mode empties the boxes and lays them out again; "Front" widens only
    // under "Insert", "Word" under any method.
    out = drive("choose Combo1 Crop\nchoose Combo2 Characters\nset Text1 2\nset Combo1 Replace\n"
                "set Combo2 Front\nclick Combo2\nshow Text1\nshow Text2\n");
    // `set` only types into the boxes, and `click Combo2` then runs the choice of the mode. That
    // is how Front can be tried under Replace, a pair for which the usual two-box layout must come
    // back.
    EXPECT_EQ(shown(out, "Text1"), "");
    EXPECT_EQ(field(out, "Text1", "width"), "1700");
    EXPECT_EQ(field(out, "Text2", "visible"), "1");
    // Word is typed under Replace, where it forms no rule, yet the layout follows the mode alone.
    out = drive("set Combo1 Replace\nset Combo2 Word\nclick Combo2\nshow Text1\nshow Text2\nshow Label2\n");
    EXPECT_EQ(field(out, "Text1", "width"), "3400");
    EXPECT_EQ(field(out, "Text2", "visible"), "0");
    EXPECT_EQ(shown(out, "Label2"), "Crop word");
    // Characters needs two numbers, so both labels are filled: the position for Text1 and the
    // count for Text2.
    out = drive("choose Combo1 Crop\nchoose Combo2 Characters\nshow Label2\nshow Label6\n");
    EXPECT_EQ(shown(out, "Label2"), "Crop Position");
    EXPECT_EQ(shown(out, "Label6"), "No. of charecters");
}

TEST_F(RelabellerWindow, TrialCopiesNothingRenameCopiesAndReplaces) {
    // The dialog's answer is given before the click on browse that uses it. End puts "_a" in front
    // of the dot, so st01.csv becomes st01_a.csv.
    const std::string pick = "dialog " + root + "data/st01.csv\nclick browse\nchoose Combo1 Insert\n"
                             "choose Combo2 End\nset Text1 _a\n";
    std::string out = drive(pick + "choose Combo3 Trial\nclick Process\nshow newfil\nshow filnam\n");
    // The dialog logs its filter list first, and only that first line is compared here.
    EXPECT_EQ(out.substr(0, out.find('\n') + 1),
              "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n");
    EXPECT_NE(out.find(kJobEnd), std::string::npos) << out;
    EXPECT_EQ(shown(out, "newfil"), "st01_a.csv");
    EXPECT_EQ(shown(out, "filnam"), root + "data/st01.csv");
    EXPECT_EQ(copies(), 0);
    // A typed run kind other than exactly "Trial" or "Rename" is refused: it neither shows
    // a name nor copies, and the job does not end.
    out = drive(pick + "set Combo3 rename\nclick Process\nshow newfil\n");
    // The kind is compared with its case, so "rename" is refused, and the message repeats what was
    // typed.
    EXPECT_NE(out.find("message Process [rename] NOT recognised: choose Trial or Rename; nothing was renamed\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_EQ(shown(out, "newfil"), "");
    EXPECT_EQ(copies(), 0);

    // The older copy has other contents, so finding kData there afterwards proves that it was
    // replaced. The count of one shows that no second file was made beside it.
    write(root + "output/st01_a.csv", "an older copy");
    out = drive(pick + "choose Combo3 Rename\nclick Process\n");
    EXPECT_NE(out.find(kJobEnd), std::string::npos) << out;
    EXPECT_EQ(frame::fs::readText(root + "output/st01_a.csv"), kData);
    // Rename makes a copy under the new name; the input keeps its name and its contents.
    EXPECT_EQ(frame::fs::readText(root + "data/st01.csv"), kData);
    EXPECT_EQ(copies(), 1);
}

TEST_F(RelabellerWindow, BatchOverAFolder) {
    // The upper-case extension must be taken as a like file of st01.csv, and notes.txt must be
    // left out. The contents differ, so each copy can be traced to its input.
    write(root + "data/B.CSV", "b");
    write(root + "data/notes.txt", "n");
    const std::string rule = "set filnam " + root + "data/st01.csv\ntick Check1 1\n"
                             "choose Combo1 Insert\nchoose Combo2 Front\nset Text1 x_\n";
    std::string out = drive(rule + "choose Combo3 Rename\nclick Process\nshow filnam\nshow newfil\n");
    EXPECT_NE(out.find(kJobEnd), std::string::npos) << out;
    EXPECT_EQ(shown(out, "filnam"), root + "data/st01.csv");   // sorted without regard to case
    EXPECT_EQ(shown(out, "newfil"), "x_st01.csv");
    EXPECT_EQ(frame::fs::readText(root + "output/x_B.CSV"), "b");
    EXPECT_EQ(frame::fs::readText(root + "output/x_st01.csv"), kData);
    EXPECT_EQ(copies(), 2);
    // The folder still holds st01.csv, B.CSV and notes.txt, so the run neither moved an input nor
    // wrote beside it.
    EXPECT_EQ(std::distance(fsys::directory_iterator(root + "data"), fsys::directory_iterator()), 3);

    // A failed check still walks the list: the path box ends on the last like file, the
    // new name stays as it was.
    out = drive("set filnam " + root + "data/B.CSV\ntick Check1 1\nset newfil old.csv\n"
                "click Process\nshow filnam\nshow newfil\n");
    // Only the first message is compared, as the script picks no method. The path box starts on
    // B.CSV and ends on st01.csv, which shows that the list was walked.
    EXPECT_EQ(out.substr(0, out.find('\n')), "message Module NOT Selected           ");
    EXPECT_EQ(shown(out, "filnam"), root + "data/st01.csv");
    EXPECT_EQ(shown(out, "newfil"), "old.csv");
}

TEST_F(RelabellerWindow, RefusalsGiveAMessageInsteadOfTheJobEnd) {
    // This file is both the input of the last case and the file its copy would land on. Its text
    // is read again at the end to show that the refusal came before any write.
    write(root + "output/st01.csv", "the user's own");
    write(root + "data/st01", "no extension");
    // Where no name could be built the new-name label keeps its text; a refused copy
    // still shows the name it was refused under.
    struct Case {
        // path is relative to the root, says is a part of the expected log, and newName is what
        // the new-name label holds after the run.
        std::string path, script, says, newName;
    } cases[] = {
        {"data/st01.csv", "set Combo1 Replace\nset Combo2 Front\nset Text1 a\n",
         "message No rename rule for Method [Replace] and Mode [Front]: nothing was renamed\n", ""},
        {"data/st01.csv", "choose Combo1 Insert\nchoose Combo2 Front\nset Text1 a\\b\n", "plain", ""},
        {"data/st01", "choose Combo1 Replace\nchoose Combo2 File Name\nset Text1 01\nset Text2 02\n",
         "extension", ""},
        {"data/st01.csv", "choose Combo1 Insert\nchoose Combo2 In between\nset Text1 X\nset Text2 12\n",
         "position", ""},
        {"output/st01.csv", "choose Combo1 Replace\nchoose Combo2 Extention\n", "itself", "st01.csv"},
    };
    // Position 12 is refused because st01.csv has eight characters and 9, right behind the last,
    // is the highest position accepted. Extention with empty boxes changes nothing, so the name
    // stays st01.csv and the copy would fall on its own input. The backslash in "a\b" makes the
    // name not plain.
    for (const Case& c : cases) {
        const std::string out = drive("set filnam " + root + c.path + "\n" + c.script +
                                      "choose Combo3 Rename\nclick Process\nshow newfil\n");
        EXPECT_NE(out.find(c.says), std::string::npos) << c.script << out;
        EXPECT_EQ(out.find("J O B"), std::string::npos) << c.script << out;
        EXPECT_EQ(shown(out, "newfil"), c.newName) << c.script;
    }
    EXPECT_EQ(frame::fs::readText(root + "output/st01.csv"), "the user's own");
    // The one entry is the file written at the start of this test.
    EXPECT_EQ(copies(), 1);
}

// A rule that gives several files one name: the first copy is made, the second is
// refused naming both inputs, instead of the job-end message. A copy from before the run
// is replaced as ever.
TEST_F(RelabellerWindow, OneRunCopiesToANameOnce) {
    // Cropping one character at position 3 turns st1, st2 and st3 all into st, so the three inputs
    // compete for st.csv.
    for (const char* n : {"1", "2", "3"}) write(root + "st/st" + n + ".csv", std::string("Station ") + n + "\r\n");
    write(root + "output/st.csv", "a copy of an earlier run");
    // Taken before the run and changed below in one entry only. Comparing all files with it at the
    // end covers the inputs and any stray output at once.
    auto expected = files();
    const std::string out = drive("set filnam " + root + "st/st1.csv\ntick Check1 1\nchoose Combo1 Crop\n"
                                  "choose Combo2 Characters\nset Text1 3\nset Text2 1\nchoose Combo3 Rename\n"
                                  "click Process\nshow newfil\n");
    // Takes the first two lines of the log, the message and its beep, and leaves out the `show`
    // line.
    EXPECT_EQ(out.substr(0, out.find('\n', out.find('\n') + 1) + 1),
              "message " + root + "output/st.csv: this run wrote the result of " + root +
                  "st/st1.csv to this file; the result of " + root + "st/st2.csv is not written over it\n"
                  "beep 500 200\n");
    EXPECT_EQ(shown(out, "newfil"), "st.csv");
    // The first input's text replaces the earlier copy and stays, as neither the second nor the
    // third input may overwrite it.
    expected["output/st.csv"] = "Station 1\r\n";
    EXPECT_EQ(files(), expected);
}

}  // namespace
