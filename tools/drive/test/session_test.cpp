/*
 * Drives window models with scripted commands and checks two sides of each run: the text the
 * session printed and the events the window saw. Probe's handlers append to one log string, while
 * their platform requests come back as printed lines. Most expectations compare the whole output,
 * so an extra, missing or reordered line fails the test. The last test also runs the registered
 * demo window, where a fault takes another way out than in Probe.
 */
#include "tools/drive/session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/platform/platform.h"
#include "frame/shell/registry.h"

namespace {

using frame::Event;
using frame::Kind;

// A plain window model (no message panel) whose handlers make every kind of request and
// log the events they see.
class Probe : public frame::Form {
public:
    // The handlers hold a pointer to this object, so a Probe must be used where it was built; the
    // tests keep it as a local and pass it by reference.
    explicit Probe(std::string name = "probe") : Form(std::move(name)) {
        add(Kind::TextBox, "Text1", 100, 200, 3000, 375);
        // The blank that ends the second item belongs to it and appears again in the logged click,
        // so trimming it here breaks the expected log.
        add(Kind::ComboBox, "Combo1", 100, 700, 3000, 375).items = {"Annual", "Monthly data "};
        add(Kind::CheckBox, "Check1", 100, 1200, 1000, 300, "Batch");
        add(Kind::CheckList, "List3", 100, 1600, 2000, 1000).items = {"DATE", "RF(MM)", "MAXT(C)"};
        auto& bar = add(Kind::VScrollBar, "VScroll1", 5000, 220, 300, 6300);
        bar.min = 1;
        bar.max = 10;
        bar.value = 1;
        for (const char* b : {"ask", "open", "start", "play", "boom"}) add(Kind::Button, b, 0, 0, 10, 10);
        on("Form", Event::Load, [this] { log += "load(" + platform().programFolder() + ") "; });
        on("Form", Event::Activate, [this] { log += "activate "; });
        on("Combo1", Event::DropDown, [this] { log += "dropdown "; });
        on("Combo1", Event::Click, [this] { log += "click(" + text("Combo1") + ") "; });
        on("Check1", Event::Click, [this] { log += "tick(" + std::to_string((*this)["Check1"].value) + ") "; });
        on("List3", Event::Click, [this] { log += "check(" + std::to_string((*this)["List3"].listIndex) + ") "; });
        on("VScroll1", Event::Change, [this] { log += "scroll(" + std::to_string((*this)["VScroll1"].value) + ") "; });
        on("Text1", Event::GotFocus, [this] { log += "focus "; });
        on("ask", Event::Click, [this] {
            // An empty answer and a cancel are different results: the first logs "[]", the second
            // "cancel".
            auto a = platform().inputBox("Enter Variable Name");
            log += a ? "[" + *a + "] " : "cancel ";
        });
        on("open", Event::Click, [this] {
            // A cancelled dialog gives no path and leaves Text1 as it was, which the last show of
            // the first test relies on.
            if (auto p = platform().openFile("CSV Files [*.csv]|*.csv", "")) setText("Text1", *p);
        });
        // The first argument holds a blank. The printed request joins the arguments with blanks,
        // giving "a b c", so it does not show where one ends.
        on("start", Event::Click, [this] { platform().startProgram("/s/modules/x", {"a b", "c"}); });
        on("play", Event::Click, [this] {
            platform().playSound("/s/support/P9U8MKF71");
            platform().view(frame::ViewerKind::Program, "/s/output/r \"1\".csv", "/s/");
        });
        on("boom", Event::Click, [] { throw std::runtime_error("the record ends early"); });
    }
    std::string log;
};

TEST(DriveSession, CommandsTakeTheRestOfTheLineVerbatim) {
    Probe w;
    // The root is given without its final "/", yet Load must see /suite/modules/. One blank ends
    // the control's name and the rest is the value: three blanks after Text1 leave two at the
    // start of the text.
    const std::string out = frame::drive::run(w, "/suite",
                                              "set Text1   two  blanks \n"
                                              "show Text1\n"
                                              "choose Combo1 Monthly data \n"
                                              "dialog /d/my file;1.csv\n"
                                              "click open\n"
                                              "show Text1\n"
                                              "dialog\n"
                                              "click open\n"
                                              "show Text1\r\n");
    // The bare dialog command makes the second open a cancel, so the path stays. The last command
    // ends in CR LF, and its CR must not become part of the control's name.
    EXPECT_EQ(out,
              "Text1 visible=1 left=100 top=200 width=3000 height=375 text=  two  blanks \n"
              "dialog CSV Files [*.csv]|*.csv\n"
              "Text1 visible=1 left=100 top=200 width=3000 height=375 text=/d/my file;1.csv\n"
              "dialog CSV Files [*.csv]|*.csv\n"
              "Text1 visible=1 left=100 top=200 width=3000 height=375 text=/d/my file;1.csv\n");
    EXPECT_EQ(w["Combo1"].listIndex, 1);
    EXPECT_EQ(w.log, "load(/suite/modules/) activate dropdown click(Monthly data ) ");
}

TEST(DriveSession, EventsAnswersAndRequests) {
    Probe w;
    // Input answers are queued before the clicks that use them and are taken in order; the third
    // ask finds none left and is cancelled.
    const std::string out = frame::drive::run(w, "/s/",
                                              "input \n"
                                              "input  rf \n"
                                              "click ask\nclick ask\nclick ask\n"
                                              "tick Check1 1\ntick Check1 1\ntick Check1 0\n"
                                              "check List3 2 1\n"
                                              "scroll VScroll1 4\nscroll VScroll1 99\n"
                                              "focus Text1\n"
                                              "click start\nclick play\n");
    EXPECT_EQ(out,
              "input Enter Variable Name\ninput Enter Variable Name\ninput Enter Variable Name\n"
              "start /s/modules/x a b c\n"
              "sound /s/support/P9U8MKF71\n"
              "view program /s/output/r \"1\".csv\n");
    // A second tick with the same value raises no Click, so three tick commands log two events.
    // Scrolling to 99 stops at the bar's maximum and logs 10.
    EXPECT_EQ(w.log, "load(/s/modules/) activate [] [ rf ] cancel tick(1) tick(0) check(2) scroll(4) scroll(10) focus ");
    // The check command counts items from 0, so item 2 is the third.
    EXPECT_EQ(w["List3"].checked, (std::vector<bool>{false, false, true}));
}

TEST(DriveSession, MistakesAreReportedAndTheRunGoesOn) {
    Probe w;
    const std::string out = frame::drive::run(w, "/s/",
                                              "click Nosuch\n"
                                              "show Nosuch\n"
                                              "choose Combo1 Weekly\n"
                                              "check List3 7 1\n"
                                              "tick Check1 yes\n"
                                              "press Text1\n"
                                              "\n"
                                              "click boom\n"
                                              "show text1\n");
    // Nine script lines give eight printed lines, as the empty one prints nothing. The last shows
    // that control names match in any letter case and are printed as typed.
    EXPECT_EQ(out,
              "error no control Nosuch\n"
              "error no control Nosuch\n"
              "error no item Weekly in Combo1\n"
              "error no item 7 in List3\n"
              "error tick needs 0 or 1: tick Check1 yes\n"
              "error unknown command press Text1\n"
              "error the record ends early\n"
              "text1 visible=1 left=100 top=200 width=3000 height=375 text=\n");
}

TEST(DriveSession, TheLauncherLivesInTheRootAndFaultsGoToThePanel) {
    Probe launcher("Monsoonscope");
    // An empty script still runs Load and Activate. The form's name alone decides that the folder
    // is the root and not its modules/.
    frame::drive::run(launcher, "/opt/Monsoonscope/", "");
    EXPECT_EQ(launcher.log, "load(/opt/Monsoonscope/) activate ");

    // In a window with a message panel a fault is a message, with its tone.
    auto make = frame::findWindow("demo");
    ASSERT_NE(make, nullptr);
    auto demo = make();
    const std::string out = frame::drive::run(*demo, "/nowhere/", "set Text1 /nowhere/a.csv\n"
                                                                   "choose Combo1 Lines\nclick Process\n");
    // Finding the text at position 0 also proves that set and choose printed nothing before the
    // message.
    EXPECT_EQ(out.rfind("message /nowhere/a.csv", 0), 0u) << out;
    EXPECT_NE(out.find("\nbeep 500 200\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_EQ(frame::findWindow("nonesuch"), nullptr);
}

}  // namespace
