/*
 * Exercises the form model alone, without a window or a platform. The tests add controls or
 * handlers to a fresh Form and compare what it hands back, so no state passes from one test to the
 * next. Stacking is read from controls(), which runs from the back to the front; order() reduces
 * it to names so that a whole stack compares in one line.
 */
#include "frame/form/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using frame::Event;
using frame::Form;
using frame::Kind;

std::vector<std::string> order(const Form& f) {
    std::vector<std::string> names;
    for (const auto& c : f.controls()) names.push_back(c.name);
    return names;
}

TEST(FormModel, LayersKeepRaisedControlsInFront) {
    Form f("t");
    f.add(Kind::ListBox, "List1", 0, 0, 10, 10);
    f.add(Kind::TextBox, "msgtxt01", 0, 0, 10, 10);
    f.add(Kind::TextBox, "msgtxt00", 0, 0, 10, 10);
    f.setLayer("msgtxt01", 1);
    f.setLayer("msgtxt00", 1);
    // Added later, yet behind the raised ones; among equals the order of adding holds.
    f.add(Kind::Button, "help", 0, 0, 10, 10);
    f.add(Kind::Button, "about", 0, 0, 10, 10);
    EXPECT_EQ(order(f), (std::vector<std::string>{"List1", "help", "about", "msgtxt01", "msgtxt00"}));
    // Layer 2 beats the two boxes on layer 1, so List1 goes from the first place to the last while
    // the others keep their order.
    f.setLayer("List1", 2);
    EXPECT_EQ(order(f), (std::vector<std::string>{"help", "about", "msgtxt01", "msgtxt00", "List1"}));
    // A reference taken at adding stays valid while later controls are added.
    Form g("t");
    frame::Control& kept = g.add(Kind::Label, "a", 1, 2, 3, 4);
    // Storage that moves its elements when it grows would do so several times in 200 additions,
    // and the address of "a" would change.
    for (int i = 0; i < 200; ++i) g.add(Kind::Label, "x" + std::to_string(i), 0, 0, 0, 0);
    EXPECT_EQ(&kept, &g["a"]);
}

TEST(FormModel, NamesMatchExactlyFirstThenWithoutLetterCase) {
    Form f("t");
    f.add(Kind::Button, "Help", 0, 0, 10, 10, "Help");
    // Both spellings may exist side by side. A search that took the first match in any letter case
    // would give "lower" for Label1.
    f.add(Kind::Label, "label1", 0, 0, 10, 10, "lower");
    f.add(Kind::Label, "Label1", 0, 0, 10, 10, "upper");
    EXPECT_EQ(f["help"].name, "Help");
    EXPECT_EQ(f["HELP"].name, "Help");
    EXPECT_EQ(f["Label1"].text, "upper");
    EXPECT_EQ(f["label1"].text, "lower");
    EXPECT_FALSE(f.has("Help2"));
    EXPECT_EQ(f.find("Help2"), nullptr);
    try {
        (void)f["Text9"];
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Text9"), std::string::npos);
    }
}

TEST(FormModel, HandlersRunInOrderOfRegistrationWhateverTheLetterCase) {
    Form f("t");
    std::string log;
    // No control is added in this test: handlers are kept and fired by name alone.
    f.on("help", Event::Click, [&] { log += "frame "; });
    f.on("Help", Event::Click, [&] { log += "program "; });
    f.on("Help", Event::DropDown, [&] { log += "drop "; });
    f.fire("HELP", Event::Click);
    EXPECT_EQ(log, "frame program ");
    EXPECT_TRUE(f.handles("hElP", Event::DropDown));
    EXPECT_FALSE(f.handles("help", Event::GotFocus));
    f.fire("nothing", Event::Click);   // no handler: nothing happens
    EXPECT_EQ(log, "frame program ");
}

TEST(FormModel, ColoursFromTheirText) {
    struct Case {
        const char* text;
        frame::Colour colour;
    };
    const Case cases[] = {
        {"&H00808080", 0x00808080}, {"&H80000008", 0x80000008}, {"&H80000008&", 0x80000008},
        {"&H808080", 0x00808080},   {"&H000000FF&", 0x000000FF}, {"&h00ff0000&", 0x00FF0000},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::colourFromText(c.text), c.colour) << c.text;
    // Nine hex digits are refused, one more than 32 bits can hold.
    for (const char* bad : {"", "&H", "&HXYZ", "&H123456789"})
        EXPECT_THROW(frame::colourFromText(bad), std::invalid_argument) << bad;
}

TEST(FormModel, TrimmedRemovesBlanksOnly) {
    Form f("t");
    // The tab ends the trimming from the right: the blank after it goes, the one before it stays.
    f.add(Kind::TextBox, "Text1", 0, 0, 10, 10, "  /d/a b.csv \t ");
    EXPECT_EQ(f.trimmed("Text1"), "/d/a b.csv \t");
}

}  // namespace
