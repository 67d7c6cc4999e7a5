/*
 * Builds whole windows, fires control events at them and compares the resulting boxes, texts,
 * stacking order and recorded platform calls with fixed numbers. The shared fixture adds the help
 * and about panels, the buttons and the message panel in that order and attaches a recorder, so a
 * click runs through the window's own handlers and ends as control state or as recorded lines. A
 * control's index in the window stands for its depth, a higher index lying nearer the front. The
 * expected numbers follow from the panel's origin, the window's width and the program's row.
 */
#include "frame/panels/window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/platform/recording.h"

namespace {

using frame::Control;
using frame::Event;
using frame::Kind;
using frame::Window;

// A window of a program's row with its panels, as program layouts build them.
struct Panelled {
    // The width has to be set before addHelpAbout, which works out the list, border and scroll bar
    // from it at that moment. A width of 0 leaves the window's own starting width in place.
    explicit Panelled(const std::string& program, int width = 0) : w(program) {
        if (width) w.width = width;
        w.addHelpAbout("help text", "about text");
        w.add(Kind::Button, program == "Monsoonscope" ? "Help" : "help", 0, 7200, 1500, 495, "Help");
        w.add(Kind::Button, "about", 1500, 7200, 1500, 495, "About");
        w.addMessagePanel(5760, 2760);
        w.add(Kind::TextBox, "Text1", 240, 6720, 14712, 375);   // added after the panel
        w.attach(rec);
    }
    // Declared before w and so destroyed after it, which keeps the recorder alive for as long as
    // the window attached to it.
    frame::RecordingPlatform rec;
    Window w;
};

struct Box {
    bool visible;
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
Box box(const Control& c) { return {c.visible, c.left, c.top, c.width, c.height}; }

std::vector<Box> everything(const Window& w) {
    std::vector<Box> all;
    for (const auto& c : w.controls()) all.push_back(box(c));
    return all;
}

// The index is a depth: if it is smaller than another control's, this control lies behind that
// one. An unknown name records a failure but still returns 0, so the test runs on and a later
// comparison with that 0 means nothing.
std::size_t position(const Window& w, const std::string& name) {
    const auto& cs = w.controls();
    for (std::size_t i = 0; i < cs.size(); ++i)
        if (cs[i].name == name) return i;
    ADD_FAILURE() << "no " << name;
    return 0;
}

// ---------------------------------------------------------------- message panel

TEST(MessagePanel, BlanksAndToneOfEachProgram) {
    struct Case {
        const char* program;
        int blanks;
        bool beep;
    };
    const Case cases[] = {
        {"aggregator", 80, true},      {"seasonreach", 80, true}, {"hydrotallyWeekly", 120, true},
        {"peakthermo", 100, true},     {"soilbudget", 110, true}, {"periodfetch", 95, false},
        {"Monsoonscope", 80, true},    {"Wetcounter", 80, true},
    };
    const std::string text = "NO Data file selected ";
    for (const auto& c : cases) {
        Panelled p(c.program);
        p.w.say(text);
        // The blanks go into the box only, while the platform receives the bare text: for
        // aggregator the box holds 80 + 22 = 102 characters and the record 22 after the word
        // message.
        EXPECT_EQ(p.w["msgtxt01"].text, std::string(std::size_t(c.blanks), ' ') + text) << c.program;
        std::vector<std::string> lines = {"message NO Data file selected "};
        if (c.beep) lines.push_back("beep 500 200");
        EXPECT_EQ(p.rec.lines(), lines) << c.program;
        for (const char* name : frame::kPanelBoxes) EXPECT_TRUE(p.w[name].visible) << c.program << " " << name;
    }
}

TEST(MessagePanel, EmptyTextTwoMessagesAndTheCloseBox) {
    Panelled p("aggregator");
    p.w.say("");
    EXPECT_EQ(p.w["msgtxt01"].text, std::string(80, ' '));
    p.w.say("first");
    p.w.say("second ");
    EXPECT_EQ(p.w["msgtxt01"].text, std::string(80, ' ') + "second ");
    EXPECT_EQ(p.rec.text(),
              "message \nbeep 500 200\nmessage first\nbeep 500 200\nmessage second \nbeep 500 200\n");

    // Only the close box hides the panel.
    for (const char* other : {"msgtxt01", "msgtxt93", "msgtxt94", "msgtxt95", "msgtxt96", "msgtxt99"}) {
        p.w.fire(other, Event::Click);
        EXPECT_TRUE(p.w.messageVisible()) << other;
    }
    p.w.fire("msgtxt00", Event::Click);
    for (const char* name : frame::kPanelBoxes) EXPECT_FALSE(p.w[name].visible) << name;
    // Hiding touches visibility alone. The stored text has to survive it, as message() below
    // builds the box text from messageText again.
    EXPECT_EQ(p.w.messageText, "second ");
    EXPECT_EQ(p.w["msgtxt01"].text, std::string(80, ' ') + "second ");
    // Shown again without a new text: the same message.
    p.rec.clear();
    p.w.message();
    EXPECT_TRUE(p.w.messageVisible());
    EXPECT_EQ(p.rec.text(), "message second \nbeep 500 200\n");

    Panelled quiet("periodfetch");
    quiet.w.say("a");
    quiet.w.say("b");
    EXPECT_EQ(quiet.rec.text(), "message a\nmessage b\n");
}

TEST(MessagePanel, BoxesFrameTheTextAndStayInFront) {
    Panelled p("aggregator");
    const Window& w = p.w;
    // msgtxt01 at 5760, 2760: the reference panel's places.
    EXPECT_EQ(box(w["msgtxt01"]), (Box{false, 5760, 2760, 3675, 1065}));
    EXPECT_EQ(box(w["msgtxt96"]), (Box{false, 5640, 2400, 150, 1640}));
    EXPECT_EQ(box(w["msgtxt94"]), (Box{false, 5760, 2400, 3735, 360}));
    // With a title bar 3735 wide the close box starts at 5760 + 3735 - 255 = 9240, and being 310
    // wide it reaches 55 past the bar's end onto the right strip.
    EXPECT_EQ(box(w["msgtxt00"]), (Box{false, 9240, 2460, 310, 240}));
    EXPECT_EQ(box(w["msgtxt93"]), (Box{false, 5880, 3000, 735, 435}));
    EXPECT_EQ(box(w["msgtxt95"]), (Box{false, 9480, 2400, 150, 1640}));
    EXPECT_EQ(box(w["msgtxt99"]), (Box{false, 5760, 3840, 3735, 195}));
    EXPECT_EQ(w["msgtxt94"].text, "Monsoonscope");
    EXPECT_EQ(w["msgtxt00"].text, "X");
    EXPECT_EQ(w["msgtxt93"].text, "A");
    EXPECT_EQ(w["msgtxt01"].fore, frame::kRed);
    EXPECT_EQ(w["msgtxt01"].back, frame::kWhite);
    EXPECT_EQ(w["msgtxt96"].back, frame::kBlue);
    EXPECT_EQ(w["msgtxt94"].fore, frame::kWhite);

    // Front to back: panel (close box and icon over text and title), tborder, the pictures
    // with VScroll1 over Picture1, List1 at the back; Text1, added after the panel, behind it.
    EXPECT_LT(position(w, "msgtxt94"), position(w, "msgtxt00"));
    EXPECT_LT(position(w, "msgtxt01"), position(w, "msgtxt93"));
    EXPECT_LT(position(w, "Text1"), position(w, "msgtxt96"));
    EXPECT_LT(position(w, "tborder"), position(w, "msgtxt96"));
    EXPECT_LT(position(w, "Picture1"), position(w, "tborder"));
    EXPECT_LT(position(w, "Picture2"), position(w, "tborder"));
    EXPECT_LT(position(w, "Picture1"), position(w, "VScroll1"));
    EXPECT_LT(position(w, "List1"), position(w, "Picture1"));

    // Wider panels follow the same plan; seasonreach's about picture is in front of it.
    Panelled hydro("hydrotallyWeekly");
    EXPECT_EQ(hydro.w["msgtxt01"].width, 5955);
    EXPECT_EQ(hydro.w["msgtxt94"].width, 6015);
    EXPECT_EQ(hydro.w["msgtxt99"].width, 6015);
    EXPECT_EQ(hydro.w["msgtxt00"].left, 5760 + 6015 - 255);
    Panelled soil("soilbudget");
    EXPECT_EQ(soil.w["msgtxt94"].text, "  Monsoonscope");
    EXPECT_GE(soil.w["msgtxt95"].left, 5760 + 5355);   // the strip clears the wider text box
    Panelled reach("seasonreach");
    EXPECT_GT(position(reach.w, "Picture2"), position(reach.w, "msgtxt00"));
}

TEST(MessagePanel, GrowsDownwardForATextThatDoesNotFit) {
    // The window is 10035 high; the designed panel ends at 3840 + 195 = 4035, so it may
    // grow by 6000 twips. The measure stands in for the binding's: so many twips a text.
    Panelled p("aggregator");
    p.w.height = 10035;
    std::map<std::string, int> needs;
    std::vector<int> measuredAt;   // the box height the measure sees
    // The box text starts with aggregator's 80 blanks, so substr(80) leaves the message as the
    // key; a text shorter than 80 would make it throw. A key missing from the map yields 0, which
    // counts as fitting.
    p.w.textHeight = [&](const Control& c) {
        measuredAt.push_back(c.height);
        return needs[c.text.substr(80)];
    };
    // Only 6000 twips are free below the panel, so huge asks for one twip too many and has to
    // scroll, while fits equals the designed height and must not grow.
    needs = {{"fits", 1065}, {"short", 300}, {"long", 1065 + 900}, {"huge", 1065 + 6001}};
    const Window& w = p.w;
    struct Case {
        const char* text;
        int grow;
        bool scrolls;
    };
    // Growing and shrinking alternate so that earlier growth has to be undone: going from huge to
    // long moves the bottom strip up by 5100 twips, from a growth of 6000 to one of 900.
    const Case cases[] = {
        {"short", 0, false}, {"long", 900, false}, {"fits", 0, false},
        {"huge", 6000, true}, {"long", 900, false}, {"short", 0, false},
    };
    for (const auto& c : cases) {
        p.w.say(c.text);
        // Without the reset before measuring, the text after long would be measured in a box of
        // 1965 instead of 1065.
        EXPECT_EQ(measuredAt.back(), 1065) << c.text << ": measured in the designed box";
        EXPECT_EQ(box(w["msgtxt01"]), (Box{true, 5760, 2760, 3675, 1065 + c.grow})) << c.text;
        EXPECT_EQ(box(w["msgtxt96"]), (Box{true, 5640, 2400, 150, 1640 + c.grow})) << c.text;
        EXPECT_EQ(box(w["msgtxt95"]), (Box{true, 9480, 2400, 150, 1640 + c.grow})) << c.text;
        EXPECT_EQ(box(w["msgtxt99"]), (Box{true, 5760, 3840 + c.grow, 3735, 195})) << c.text;
        // Title bar and close box stay; the icon goes where the text scrolls.
        EXPECT_EQ(box(w["msgtxt94"]), (Box{true, 5760, 2400, 3735, 360})) << c.text;
        EXPECT_EQ(box(w["msgtxt00"]), (Box{true, 9240, 2460, 310, 240})) << c.text;
        // The icon hidden for huge must be back for the next text, since message() shows all seven
        // boxes before the fit is worked out.
        EXPECT_EQ(box(w["msgtxt93"]), (Box{!c.scrolls, 5880, 3000, 735, 435})) << c.text;
        EXPECT_EQ(w["msgtxt01"].scrollBars, c.scrolls ? 2 : 0) << c.text;
    }
    // The close box hides all seven boxes, whatever their size.
    p.w.say("long");
    p.w.fire("msgtxt00", Event::Click);
    for (const char* name : frame::kPanelBoxes) EXPECT_FALSE(w[name].visible) << name;

    // A panel designed down to the window's lower edge does not grow: it scrolls.
    Panelled low("aggregator");
    // 3840 + 195 = 4035 puts the bottom strip on the window's edge, so no room is left for the
    // 2000 - 1065 = 935 twips the text lacks.
    low.w.height = 4035;
    low.w.textHeight = [](const Control&) { return 2000; };
    low.w.say("long");
    EXPECT_EQ(low.w["msgtxt01"].height, 1065);
    EXPECT_EQ(low.w["msgtxt01"].scrollBars, 2);

    // Where nothing is drawn (no measure), the designed panel.
    Panelled plain("aggregator");
    plain.w.say(std::string(2000, 'x'));
    EXPECT_EQ(box(plain.w["msgtxt01"]), (Box{true, 5760, 2760, 3675, 1065}));
    EXPECT_EQ(plain.w["msgtxt01"].scrollBars, 0);
}

TEST(MessagePanel, AboutPictureInFrontOfThePanelWhicheverIsAddedFirst) {
    // seasonreach: the about picture over the panel, the panel over everything else,
    // the help picture, its bar and a control added after the panel included.
    for (const bool panelFirst : {false, true}) {
        // With the panel first, addHelpAbout raises both the picture and the boxes that exist by
        // then. The other way round the picture already stands at layer 2 when addMessagePanel
        // looks for it, and the panel raises itself to 1.
        Window w("seasonreach");
        w.width = 17040;
        if (panelFirst) w.addMessagePanel(5760, 2760);
        w.addHelpAbout("help", "about");
        if (!panelFirst) w.addMessagePanel(5760, 2760);
        w.add(Kind::Button, "Process", 0, 7200, 1500, 495, "Process");
        for (const char* box : frame::kPanelBoxes) {
            EXPECT_LT(position(w, box), position(w, "Picture2")) << box << " first=" << panelFirst;
            for (const char* behind : {"List1", "Picture1", "VScroll1", "tborder", "Process"})
                EXPECT_GT(position(w, box), position(w, behind)) << box << " over " << behind;
        }
    }
    // The launcher places its own about picture after the panel: the order of adding holds.
    Window launcher("Monsoonscope");
    launcher.addMessagePanel(5175, 2400);
    // Placed with plain add() and not through addHelpAbout, this picture triggers no layering, so
    // later controls end up in front of earlier ones.
    launcher.add(Kind::PictureBox, "Picture2", 240, 240, 13497, 5500);
    launcher.add(Kind::ComboBox, "Combo1", 600, 6200, 4200, 405);
    EXPECT_LT(position(launcher, "msgtxt00"), position(launcher, "Picture2"));
    EXPECT_LT(position(launcher, "Picture2"), position(launcher, "Combo1"));
}

// ---------------------------------------------------------------- help and about

TEST(HelpAbout, HelpThenAboutAndBack) {
    Panelled p("aggregator");
    Window& w = p.w;
    const auto before = everything(w);

    w.fire("help", Event::Click);
    EXPECT_EQ(box(w["tborder"]), (Box{true, 250, 1, 14740, 250}));
    EXPECT_EQ(box(w["Picture1"]), (Box{true, 240, 240, 14712, 6300}));
    EXPECT_EQ(box(w["VScroll1"]), (Box{true, 14790, 220, 300, 6300}));
    EXPECT_FALSE(w["Picture2"].visible);
    w.fire("help", Event::Click);
    // Opening writes the places of picture, bar and border anew and closing leaves them there, so
    // equality also shows that the places set at design time match the opened ones.
    EXPECT_EQ(everything(w), before) << "Help twice leaves the window as before";

    w.fire("help", Event::Click);
    w.fire("about", Event::Click);
    EXPECT_FALSE(w["Picture1"].visible);
    EXPECT_FALSE(w["VScroll1"].visible);
    EXPECT_FALSE(w["tborder"].visible);
    EXPECT_EQ(box(w["Picture2"]), (Box{true, 240, 240, 14712, 6300}));
    w.fire("about", Event::Click);
    EXPECT_FALSE(w["Picture2"].visible);
    w.fire("about", Event::Click);
    w.fire("help", Event::Click);
    EXPECT_FALSE(w["Picture2"].visible);
    EXPECT_TRUE(w["Picture1"].visible);
    EXPECT_TRUE(p.rec.lines().empty());
}

TEST(HelpAbout, ScrollKeepsTheBottomEdge) {
    struct Case {
        const char* program;
        int value, top, height;
    };
    // Each step of the bar lifts the top by 100 and adds 100 to the height, so their sum stays
    // put: for a base of 6420, 20 + 6520 and -9380 + 15920 both make 6540, the unscrolled 240 +
    // 6300. hydrotallyWeekly keeps 6345 at both of its values.
    const Case cases[] = {
        {"aggregator", 1, 20, 6520},           {"rainshortfall", 95, -9380, 15920},
        {"hydrotallyWeekly", 1, 20, 6325},     {"hydrotallyWeekly", 44, -4280, 10625},
        {"relabeller", 2, -80, 6650},          {"cropstress", 63, -6180, 12675},
    };
    for (const auto& c : cases) {
        Panelled p(c.program);
        Window& w = p.w;
        w.fire("help", Event::Click);
        const auto before = everything(w);
        w["VScroll1"].value = c.value;
        w.fire("VScroll1", Event::Change);
        EXPECT_EQ(w["Picture1"].top, c.top) << c.program << " v=" << c.value;
        EXPECT_EQ(w["Picture1"].height, c.height) << c.program << " v=" << c.value;
        // Nothing else moves.
        auto after = everything(w);
        after[position(w, "Picture1")] = before[position(w, "Picture1")];
        EXPECT_EQ(after, before) << c.program;
    }
    // Help shown again: the picture back at its place, the bar keeps its value.
    Panelled p("aggregator");
    p.w.fire("help", Event::Click);
    // Value 7 moves the picture to 120 - 700 = -580; reopening must clear that away although the
    // bar still says 7.
    p.w["VScroll1"].value = 7;
    p.w.fire("VScroll1", Event::Change);
    p.w.fire("help", Event::Click);
    p.w.fire("help", Event::Click);
    EXPECT_EQ(box(p.w["Picture1"]), (Box{true, 240, 240, 14712, 6300}));
    EXPECT_EQ(p.w["VScroll1"].value, 7);
}

TEST(HelpAbout, ProgramLayoutNumbers) {
    struct Case {
        const char* program;
        int width;             // the window's design width
        Box bar, picture, scroll;
        int max;
    };
    // Widths are the window's width less a cut from the row: 15375 - 500 = 14875 for
    // hydrotallyWeekly's border and 15375 - 528 = 14847 for its picture, which takes List1's
    // width.
    const Case cases[] = {
        {"hydrotallyWeekly", 15375, {true, 250, 1, 14875, 250}, {true, 240, 240, 14847, 6100},
         {true, 14920, 220, 300, 6100}, 44},
        {"seasonreach", 17040, {true, 250, 1, 16590, 250}, {true, 240, 240, 16512, 6300},
         {true, 16590, 220, 300, 6300}, 60},
        {"cropstress", 15240, {true, 250, 1, 14800, 250}, {true, 240, 240, 14734, 6300},
         {true, 14850, 220, 300, 6300}, 63},
        {"hotspell", 14970, {true, 250, 1, 14520, 250}, {true, 240, 240, 14442, 6300},
         {true, 14559, 220, 300, 6300}, 87},
        {"periodfetch", 15240, {true, 250, 1, 14740, 250}, {true, 240, 240, 14712, 6300},
         {true, 14797, 220, 300, 6300}, 25},
    };
    for (const auto& c : cases) {
        Panelled p(c.program, c.width);
        p.w.fire("help", Event::Click);
        EXPECT_EQ(box(p.w["tborder"]), c.bar) << c.program;
        EXPECT_EQ(box(p.w["Picture1"]), c.picture) << c.program;
        EXPECT_EQ(box(p.w["VScroll1"]), c.scroll) << c.program;
        EXPECT_EQ(p.w["VScroll1"].max, c.max) << c.program;
        EXPECT_EQ(p.w["VScroll1"].min, 1);
    }
    // seasonspan: the bar at W - 2 x its width, List1 hidden for good, the picture W less
    // half of the window's left edge.
    Panelled span("seasonspan", 17040);
    // Read each time help is opened, so setting it after the layout is early enough: the picture
    // becomes 17040 - 1200 / 2 = 16440 wide, and the bar starts at 17040 - 2 x 300 = 16440 as
    // well.
    span.w.screenLeft = 1200;
    span.w.fire("help", Event::Click);
    EXPECT_EQ(box(span.w["tborder"]), (Box{true, 250, 1, 16940, 250}));
    EXPECT_EQ(box(span.w["Picture1"]), (Box{true, 240, 240, 16440, 6300}));
    EXPECT_EQ(box(span.w["VScroll1"]), (Box{true, 16440, 220, 300, 6300}));
    EXPECT_FALSE(span.w["List1"].visible);
    span.w.fire("help", Event::Click);
    span.w.fire("about", Event::Click);
    EXPECT_FALSE(span.w["List1"].visible);
}

TEST(CreditBlock, NamesTextsAndColours) {
    struct Case {
        const char* program;
        // These are control names, which differ by program, not texts: the suite label is Msname
        // in one row and msname_LBL in another.
        const char *logo, *name, *logo2;
    };
    const Case cases[] = {{"aggregator", "Image1", "Label4", "Image2"},
                          {"measureswap", "Image1", "Msname", "Image2"},
                          {"cropstress", "msname_IMG", "msname_LBL", "Zantho"},
                          {"stormcount", "Image1", "msname", "Image2"}};
    for (const auto& c : cases) {
        Window w(c.program);
        w.addCreditBlock("title of it", 7900, "TTL");
        EXPECT_EQ(w[c.name].text, "Monsoonscope") << c.program;
        EXPECT_EQ(w[c.logo].kind, Kind::Image) << c.program;
        EXPECT_EQ(w[c.logo2].kind, Kind::Image) << c.program;
        EXPECT_EQ(w["TTL"].text, "title of it");
        EXPECT_EQ(w["TTL"].fore, frame::kRed);
        EXPECT_TRUE(w["TTL"].font.bold && w["TTL"].font.italic);
        EXPECT_EQ(w["TTL"].font.name, "Times New Roman");
        EXPECT_EQ(w["credit1"].text, "Varnholt");
        EXPECT_EQ(w["credit1"].fore, frame::kGreen);
        EXPECT_EQ(w["credit2"].text, "Dellacourt");
        EXPECT_EQ(w["credit3"].text, "Pellmora");
        EXPECT_EQ(w["credit3"].fore, frame::kGrey);
        // The top passed in is the block's upper edge: the logos sit exactly on it and the rest
        // lies below.
        for (const auto& k : w.controls()) EXPECT_GE(k.top, 7900) << k.name;
    }
}

}  // namespace
