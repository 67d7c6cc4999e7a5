// The module list file the installation ships keeps every rule its readers rely on.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/platform/files.h"
#include "shared/module_list.h"
#include "tools/testing/source_dir.h"

namespace {

using Names = std::vector<std::string>;

const std::set<std::string> kPrograms = {
    "ingestor",   "measureswap", "calshift",      "periodfetch",        "relabeller",
    "rawscreen",  "basecheck",   "aggregator",    "normal",             "Wetcounter",
    "stormcount", "rainshortfall", "markovchanceWeekly", "spellodds",   "skewfit",
    "hydrotallyWeekly", "soilbudget", "seasonspan", "seasonreach",      "cropstress",
    "peakthermo", "lowthermo",   "hotspell",      "chillspell",         "heatsum"};

const std::set<std::string> kCodes = {"MAXT", "MINT", "RH1", "RH2", "WS", "RF", "SS", "EVP", "?"};

class InstalledModuleList : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = mstest::sourceDir() + "/support/mscope ini.txt";
        raw_ = frame::fs::readText(path_);
    }
    std::string path_;
    std::string raw_;
};

TEST_F(InstalledModuleList, LinesEndInCrLf) {
    ASSERT_FALSE(raw_.empty());
    EXPECT_EQ(raw_.substr(raw_.size() - 2), "\r\n");
    for (std::size_t i = 0; i < raw_.size(); ++i) {
        if (raw_[i] == '\n') {
            EXPECT_TRUE(i > 0 && raw_[i - 1] == '\r') << "LF alone at " << i;
        }
        if (raw_[i] == '\r') {
            EXPECT_TRUE(i + 1 < raw_.size() && raw_[i + 1] == '\n') << "CR alone at " << i;
        }
    }
}

TEST_F(InstalledModuleList, LinesKeepTheLayout) {
    shared::ModuleList list(raw_, path_);
    const Names& lines = list.lines();
    auto end = std::find(lines.begin(), lines.end(), "&");
    ASSERT_NE(end, lines.end()) << "no end line";
    ASSERT_EQ(lines.end() - end, 2) << "the sound switch line, and nothing after it";
    EXPECT_TRUE(list.moduleNames().soundOn());
    ASSERT_NE(lines.begin(), end);
    EXPECT_EQ(lines.front().find('&'), std::string::npos) << "the file starts with a module line";
    for (auto it = lines.begin(); it != end; ++it) {
        const std::string& line = *it;
        EXPECT_FALSE(line.empty()) << "no empty line inside the module blocks";
        if (line.find('&') == std::string::npos) continue;             // a module line
        ASSERT_GE(line.size(), 3u);
        EXPECT_EQ(line.substr(line.size() - 2), ",&") << line;
        const std::string name = line.substr(0, line.find(','));
        EXPECT_TRUE(kPrograms.count(name)) << "not a program of the suite: " << name;
        for (const std::string& code : shared::ModuleList::codesOf(list.requiredVariables(name)))
            EXPECT_TRUE(kCodes.count(code)) << name << ": " << code;
    }
}

TEST_F(InstalledModuleList, ListsEveryProgramOnceAndFindsItsOwnLine) {
    shared::ModuleList list(raw_, path_);
    std::multiset<std::string> listed;
    for (const std::string& module : list.moduleNames().modules) {
        EXPECT_FALSE(module.empty());
        for (const std::string& app : list.applicationsOf(module)) listed.insert(app);
    }
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), kPrograms);
    EXPECT_EQ(listed.size(), kPrograms.size()) << "a program listed twice";
    // The ingestor takes the first line that contains a name anywhere: it must be the
    // application's own line.
    for (const std::string& app : kPrograms) {
        auto first = std::find_if(list.lines().begin(), list.lines().end(),
                                  [&](const std::string& l) { return l.find(app) != std::string::npos; });
        ASSERT_NE(first, list.lines().end()) << app;
        EXPECT_EQ(first->rfind(app + ",", 0), 0u) << app << " occurs above its own line: " << *first;
    }
}

TEST_F(InstalledModuleList, IngestorModulesAndTheirLists) {
    shared::ModuleList list(raw_, path_);
    // The ingestor writes a weekly series file for a name ending in Weekly and a daily file
    // of one variable (two for heatsum) for any other: its modules hold exactly the programs
    // that read one of those. spellodds and skewfit read weekly series without the name
    // ending, so they stand in a module of their own.
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> modules[] = {
        {"Rainfall Analysis",
         {{"Wetcounter", "RF"}, {"stormcount", "RF"}, {"rainshortfall", "RF"},
          {"markovchanceWeekly", "RF"}, {"hydrotallyWeekly", "RF"}}},
        // The ingestor's module box offers it with a trailing blank and trims it.
        {"Temperature Analysis ",
         {{"peakthermo", "MAXT"}, {"lowthermo", "MINT"}, {"hotspell", "MAXT"},
          {"chillspell", "MINT"}, {"heatsum", "MAXT,MINT"}}},
    };
    for (const auto& [module, apps] : modules) {
        Names names;
        for (const auto& [app, vars] : apps) {
            names.push_back(app);
            EXPECT_EQ(list.requiredVariables(app), vars) << app;
            EXPECT_EQ(list.shownVariables(module, app), vars) << app;
        }
        EXPECT_EQ(list.applicationsOf(module), names) << module;
    }
}

}  // namespace
