#include "SW/aggregator/window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tools/drive/session.h"

namespace fs = std::filesystem;

namespace {

class AggregatorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("aggregator-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "output");
        fs::create_directories(root / "data");
        write("data/stn2000.csv", "Station A, 17.5 N\r\nDATE,RF(MM)\r\n1/1/2000,1.5\r\n1/2/2000,2\r\n");
        write("data/stn2001.csv", "Station A\r\nDATE,RF(MM)\r\n1/1/2001,4\r\n");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& rel, const std::string& content) {
        std::ofstream(root / rel, std::ios::binary) << content;
    }
    std::string read(const std::string& rel) {
        std::ifstream in(root / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string drive(const std::string& script) {
        return frame::drive::run(make_window_aggregator(), rootText(), script);
    }
    std::string rootText() const { return root.string() + "/"; }
    fs::path root;
};

// The window's named controls with their kinds and captions, and the mode box's list,
// after Load.
TEST_F(AggregatorWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_aggregator();
    frame::drive::run(*w, rootText(), "");
    EXPECT_EQ(w->caption, "  aggregator ");
    struct Case {
        const char* name;
        Kind kind;
        const char* text;
        bool visible, enabled;
    };
    const Case cases[] = {
        {"Text1", Kind::TextBox, "", true, true},
        {"browse", Kind::Button, "Browse", true, true},
        {"Combo1", Kind::ComboBox, "", true, true},
        {"Process", Kind::Button, "Process", true, true},
        {"Check1", Kind::CheckBox, "Batch", true, true},
        {"BLNK", Kind::Button, "", true, false},
        {"view", Kind::Button, "View", true, true},
        {"About", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true},
        {"blnk1", Kind::Button, "", true, true},
        {"CommonDialog1", Kind::Image, "", false, true},
        {"ttl1", Kind::Label, "aggregator", true, true},
        {"Label4", Kind::Label, "Monsoonscope", true, true},
        {"credit1", Kind::Label, "Varnholt", true, true},
        {"credit2", Kind::Label, "Dellacourt", true, true},
        {"credit3", Kind::Label, "Pellmora", true, true},
    };
    for (const Case& c : cases) {
        const frame::Control* k = w->find(c.name);
        ASSERT_NE(k, nullptr) << c.name;
        EXPECT_EQ(k->name, c.name);
        EXPECT_EQ(k->kind, c.kind) << c.name;
        EXPECT_EQ(k->text, c.text) << c.name;
        EXPECT_EQ(k->visible, c.visible) << c.name;
        EXPECT_EQ(k->enabled, c.enabled) << c.name;
    }
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Annual", "Monthly", "Seasonal", "Weekly"}));
    EXPECT_EQ((*w)["Combo1"].listIndex, -1);
    EXPECT_TRUE(w->has("Line1"));
    EXPECT_EQ((*w)["VScroll1"].max, 10);
}

TEST_F(AggregatorWindow, ChecksComeFirst) {
    EXPECT_EQ(drive("click Process\n"), "message NO Data file selected \nbeep 500 200\n");
    EXPECT_EQ(drive("set Text1    \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    const std::string file = rootText() + "data/stn2000.csv";
    EXPECT_EQ(drive("set Text1 " + file + "\nclick Process\n"), "message NO Output type selected \nbeep 500 200\n");
    EXPECT_EQ(drive("set Text1 " + file + "\nset Combo1 monthly\nclick Process\n"),
              "message NO Output type selected \nbeep 500 200\n");
    EXPECT_FALSE(fs::exists(root / "output/stn2000_Monthly.csv"));
    EXPECT_EQ(drive("click view\n"), "message NO file selected \nbeep 500 200\n");
}

TEST_F(AggregatorWindow, BatchRunAndView) {
    const std::string file = rootText() + "data/stn2000.csv";
    EXPECT_EQ(drive("set Text1 " + file + "\nchoose Combo1 Annual\ntick Check1 1\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    EXPECT_EQ(read("output/stn2000_Annual.csv"), "Station A\r\nYear,RF(MM)\r\n2000,3.5\r\n");
    EXPECT_EQ(read("output/stn2001_Annual.csv"), "Station A\r\nYear,RF(MM)\r\n2001,4.0\r\n");

    EXPECT_EQ(drive("set Text1 " + file + "\nset Combo1 Weekly data\nclick view\n"),
              "message NO report stn2000_Weekly.csv found \nbeep 500 200\n");
    EXPECT_EQ(drive("set Text1 " + file + "\nset Combo1 Annual\nclick view\n"),
              "view text " + rootText() + "output/stn2000_Annual.csv\n");
}

TEST_F(AggregatorWindow, AFaultEndsTheRunWithoutJobEnd) {
    write("data/bad.csv", "S\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n1/2/2000\r\n");
    std::string out = drive("set Text1 " + rootText() + "data/bad.csv\nchoose Combo1 Monthly\nclick Process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "output/bad_Monthly.csv"));
}

}  // namespace
