// The launcher's handlers on the window model, with a platform that records what the
// window asks of the desktop. Fixture suites: suite/ (sound on, three programs in its
// modules folder), quiet/ (sound off, its list file named in capitals).
#include "launcher/window.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/platform/platform.h"
#include "tools/testing/source_dir.h"

namespace {

using frame::Event;
using Names = std::vector<std::string>;
using ::testing::HasSubstr;

// The result ends in "/", and Launcher::load appends a "/" only where one is missing, so the
// launcher's folder equals this text and expected paths can be built by plain concatenation.
std::string fixture(const std::string& name) {
    return mstest::sourceDir() + "/launcher/test/" + name + "/";
}

struct Recorder : frame::Platform {
    explicit Recorder(std::string folder) : folder(std::move(folder)) {}
    void tone(int hz, int ms) override { tones.emplace_back(hz, ms); }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    // Reports success whatever the path, so select() ends with the message panel hidden and the
    // tests judge the start by the recorded path and arguments.
    bool startProgram(const std::string& path, const std::vector<std::string>& args) override {
        started.push_back(path);
        startArgs.push_back(args);
        return true;
    }
    bool view(frame::ViewerKind, const std::string&, const std::string&) override { return true; }
    std::optional<std::string> openFile(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> inputBox(const std::string&) override { return std::nullopt; }
    std::string programFolder() override { return folder; }

    std::string folder;
    std::vector<std::pair<int, int>> tones;
    Names sounds, started;
    std::vector<Names> startArgs;
};

class LauncherWindow : public ::testing::Test {
protected:
    // Each call builds a new recorder and a new window, so a test may call it in a loop and count
    // from zero. The order matters: load() asks the attached platform for its folder, and the
    // first Activate compares the message text that load() has left.
    void open(const std::string& suite = "suite") {
        platform = std::make_unique<Recorder>(fixture(suite));
        window = make_window_Monsoonscope();
        window->attach(*platform);
        window->fire("Form", Event::Load);
        window->fire("Form", Event::Activate);
    }
    // The factory hands out a Form pointer, but the object is a Launcher, which derives from
    // frame::Window, so the unchecked cast holds.
    frame::Window& w() { return static_cast<frame::Window&>(*window); }
    frame::Control& c(const char* name) { return (*window)[name]; }
    void click(const char* name) { window->fire(name, Event::Click); }
    // True only when all three controls are visible; a false result therefore proves just that at
    // least one of them is hidden.
    bool panelShown() { return c("msgtxt01").visible && c("msgtxt94").visible && c("msgtxt00").visible; }

    std::unique_ptr<Recorder> platform;
    std::unique_ptr<frame::Form> window;
};

TEST_F(LauncherWindow, LoadSetsTheWindowUpAndListsTheModules) {
    open();
    EXPECT_EQ(window->caption, " Monsoonscope");
    EXPECT_EQ(window->width, 14025);
    EXPECT_EQ(window->height, 9270);
    // The list width is the window width less 528: 14025 - 528 = 13497.
    EXPECT_EQ(std::make_tuple(c("List1").left, c("List1").top, c("List1").width, c("List1").height),
              std::make_tuple(240, 240, 13497, 5500));
    EXPECT_EQ(c("VScroll1").width, 300);
    EXPECT_EQ(c("Combo1").items,
              (Names{"Data Preparation", "Summaries and Normals", "Rainfall Analysis"}));
    EXPECT_FALSE(panelShown());
    // A message sounds a tone, so an empty list shows that loading raised none.
    EXPECT_TRUE(platform->tones.empty());
}

TEST_F(LauncherWindow, ChoosingAModuleReplacesTheApplications) {
    open();
    // moduleChosen() reads the box's text, not its list index, so setting the text and firing
    // Click is enough to choose a module.
    c("Combo1").text = "Summaries and Normals";
    click("Combo1");
    EXPECT_EQ(c("Combo2").items, (Names{"aggregator", "normal"}));
    // Filled in so that the later check for an empty text proves the next choice clears it.
    c("Combo2").text = "normal";
    c("Combo1").text = " Rainfall Analysis ";
    click("Combo1");
    EXPECT_EQ(c("Combo2").items, Names{"Wetcounter"});
    EXPECT_EQ(c("Combo2").text, "");
    c("Combo1").text = "rainfall analysis";   // letter case counts
    click("Combo1");
    // An unknown module is no fault: the search reaches the "&" line without a match and returns
    // an empty list.
    EXPECT_TRUE(c("Combo2").items.empty());
}

// The sound plays once at the first Activate when the keyword says so, and at every
// click on the logo.
TEST_F(LauncherWindow, StartSound) {
    for (auto [suite, atStart] : {std::pair{"suite", 1u}, std::pair{"quiet", 0u}}) {
        SCOPED_TRACE(suite);
        open(suite);
        // This is the second Activate, as open() has already fired the first.
        window->fire("Form", Event::Activate);   // switching back plays nothing
        EXPECT_EQ(platform->sounds.size(), atStart);
        click("Image1");
        click("Image1");
        ASSERT_EQ(platform->sounds.size(), atStart + 2);
        for (const std::string& s : platform->sounds) EXPECT_EQ(s, fixture(suite) + "support/P9U8MKF71");
        EXPECT_TRUE(platform->tones.empty());
    }
}

TEST_F(LauncherWindow, SelectChecksAndStarts) {
    struct Case {
        const char* module;
        const char* application;
        const char* message;     // nullptr: no message, the program is started
        const char* started;     // below the suite folder
    };
    const Case cases[] = {
        {"", "", "NO Module selected ", nullptr},                 // the first failure alone
        {"   ", "normal", "NO Module selected ", nullptr},
        {"Summaries and Normals", "   ", "NO Application selected ", nullptr},
        {"Summaries and Normals", " normal ", nullptr, "modules/normal"},
        {"Rainfall Analysis", "seasonspan", nullptr, "modules/seasonspan"},   // typed, not listed
        {"x", "NORMAL", nullptr, "modules/normal"},               // names matched as files are
        {"x", "../normal", "Not an application name: ../normal", nullptr},
        {"x", "modules/normal", "Not an application name: modules/normal", nullptr},
        {"x", "..", "Not an application name: ..", nullptr},
        {"x", "normal..", "Not an application name: normal..", nullptr},
        {"x", "cropstress", "Application not found: modules/cropstress", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.module) + "|" + k.application);
        open();
        // Click is not fired on Combo1, so Combo2's list stays empty. select() asks only that the
        // module text is not blank, which is why the rows with module "x" get as far as the
        // application checks.
        c("Combo1").text = k.module;
        c("Combo2").text = k.application;
        click("select1");
        if (k.message) {
            EXPECT_EQ(w().messageText, k.message);
            EXPECT_TRUE(panelShown());
            EXPECT_EQ(c("msgtxt01").text, std::string(80, ' ') + k.message);
            // One tone means one message. In the first row both boxes are blank, and the
            // application check must not add a second.
            EXPECT_EQ(platform->tones.size(), 1u);
            EXPECT_TRUE(platform->started.empty());
        } else {
            EXPECT_FALSE(panelShown());
            // For "NORMAL" the recorded path ends in "modules/normal": the launcher passes on the
            // resolved path, not the typed one.
            ASSERT_EQ(platform->started, Names{fixture("suite") + k.started});
            EXPECT_TRUE(platform->startArgs.front().empty());
        }
    }
}

TEST_F(LauncherWindow, SelectHidesAShownMessageAndStaysOpen) {
    open();
    // Both boxes are still blank, so this click fails the module check and brings up the panel.
    click("select1");
    ASSERT_TRUE(panelShown());
    c("Combo1").text = "Summaries and Normals";
    c("Combo2").text = "normal";
    click("select1");
    click("select1");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(w().messageText, "NO Module selected ");   // the message text stays
    EXPECT_EQ(platform->started.size(), 2u);
}

TEST_F(LauncherWindow, MissingModuleListIsAMessageNamingIt) {
    // The folder must not exist: the read then throws a FileFault, which load() catches and shows
    // as a message.
    open("nowhere");
    EXPECT_TRUE(panelShown());
    EXPECT_THAT(w().messageText, HasSubstr("mscope ini.txt"));
    EXPECT_TRUE(c("Combo1").items.empty());
    // The fault's text has taken the place of the sound keyword, so the first Activate finds no
    // match and plays nothing.
    EXPECT_TRUE(platform->sounds.empty());
}

struct Box {
    bool visible;
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
Box box(const frame::Control& k) { return {k.visible, k.left, k.top, k.width, k.height}; }

// The second click only switches visibility and moves nothing back. The snapshots match because
// help() places its controls exactly where layout() had put them, so a position changed in one
// must be changed in the other.
TEST_F(LauncherWindow, HelpShowsItsPanelAndHelpAgainRestoresTheWindow) {
    open();
    std::vector<Box> before;
    for (const auto& k : window->controls()) before.push_back(box(k));
    click("Help");
    // The picture gives up the bar's 300: 13497 - 300 = 13197. The border is the window width less
    // 480: 14025 - 480 = 13545.
    EXPECT_EQ(box(c("Picture1")), (Box{true, 240, 240, 13197, 5500}));
    EXPECT_EQ(box(c("VScroll1")), (Box{true, 13497, 220, 300, 5500}));
    EXPECT_EQ(box(c("tborder")), (Box{true, 250, 1, 13545, 250}));
    EXPECT_FALSE(c("List1").visible);
    EXPECT_FALSE(c("Picture2").visible);
    click("Help");
    std::vector<Box> after;
    for (const auto& k : window->controls()) after.push_back(box(k));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(c("List1").visible);
}

TEST_F(LauncherWindow, AboutAndHelpExcludeEachOther) {
    open();
    click("Help");
    click("About");
    EXPECT_EQ(box(c("Picture2")), (Box{true, 240, 240, 13497, 5500}));
    EXPECT_FALSE(c("Picture1").visible);
    EXPECT_FALSE(c("VScroll1").visible);
    EXPECT_FALSE(c("tborder").visible);
    EXPECT_FALSE(c("List1").visible);
    // Closing the about picture leads back to the list box, not to the help panel that was open
    // before it.
    click("About");
    EXPECT_FALSE(c("Picture2").visible);
    EXPECT_TRUE(c("List1").visible);
}

// With step = 10 * value, the top is 350 - step and the height 5500 - 110 + step, so their sum
// stays 5740. The value 2517 gives step 25170, top -24820 and height 30560, all within 16 bits.
TEST_F(LauncherWindow, ScrollMovesTheHelpPictureWithItsBottomFixed) {
    open();
    click("Help");
    // Help puts the picture at top 240 without going through scroll(), so a first Change at value
    // 10 moves it to 250.
    EXPECT_EQ(std::make_tuple(c("VScroll1").min, c("VScroll1").max, c("VScroll1").value), std::make_tuple(10, 2517, 10));
    for (auto [v, top, height] : {std::tuple{10, 250, 5490}, std::tuple{11, 240, 5500},
                                  std::tuple{2517, -24820, 30560}}) {
        c("VScroll1").value = v;
        window->fire("VScroll1", Event::Change);
        EXPECT_EQ(c("Picture1").top, top) << v;
        EXPECT_EQ(c("Picture1").height, height) << v;
        EXPECT_EQ(c("Picture1").top + c("Picture1").height, 5740);
    }
}

}  // namespace
