#include "SW/normal/window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tools/drive/session.h"

namespace fs = std::filesystem;

namespace {

class NormalWindow : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("normal-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "output");
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& rel, const std::string& content) {
        std::ofstream(root / rel, std::ios::binary) << content;
    }
    std::string drive(const std::string& script) {
        return frame::drive::run(make_window_normal(), root.string() + "/", script);
    }
    fs::path root;
};

TEST_F(NormalWindow, EmptyPathAndEmptyBatch) {
    EXPECT_EQ(drive("set Text1   \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    // A batch over a folder that holds no like file finds nothing to do and says so.
    EXPECT_EQ(drive("set Text1 " + root.string() + "/data/none.csv\ntick Check1 1\nclick Process\n"),
              "message NO Data file found \nbeep 500 200\n");
}

TEST_F(NormalWindow, BatchWritesFourFilesPerInput) {
    write("data/a.csv", "Station A,17.45N\r\nDATE,RF(MM)\r\n1/1/2000,10\r\n");
    write("data/b.csv", "Station B\r\nDATE,RF(MM)\r\n1/1/2000,20\r\n");
    EXPECT_EQ(drive("set Text1 " + root.string() + "/data/a.csv\ntick Check1 1\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    for (const char* name : {"a", "b"})
        for (const char* suffix : {"_Daily.csv", "_week.csv", "_Month.csv", "_season.csv"})
            EXPECT_TRUE(fs::exists(root / "output" / (std::string(name) + suffix))) << name << suffix;
}

}  // namespace
