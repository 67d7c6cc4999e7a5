// basecheck's window driven headless: its checks, a run on one file and on a folder, the
// faults that stop a run before any report, and View.
#include "SW/basecheck/window.h"

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "SW/basecheck/departures.h"
#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/suite_root.h"

namespace {

namespace fsys = std::filesystem;

// There is one limit for each element in the header of kStation except RF, which has none.
const std::string kLimits = "MAXT,3\r\nMINT,3\r\nRH1,15\r\nRH2,5\r\nWS,2.5\r\nSS,3.5\r\nEVP,1.5\r\n";
const std::string kStation =
    "Test Station, Hyderabad\r\n"
    "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\r\n"
    "1/5/2000,34.5,20.0,80,60,10.0,4.0,8.0,5.0\r\n"
    "1/5/2001,28.0,14.0,90,45,4.0,0.0,2.0,2.0\r\n"
    "1/5/2002,27.8,17.0,-99,-99.0,7.0,2.0,8.0,5.0\r\n";
const std::string kEnd = "message END OF JOB\nbeep 500 200\n";

class BasecheckWindow : public mstest::WindowTest<make_window_basecheck> {
protected:
    void SetUp() override {
        write(root + "support/basecheck_ranges.txt", kLimits);
        write(root + "data/st.csv", kStation);
    }
    int reports() const { return entries("output"); }
    // Calls the report function directly, so comparing with it tests the window's handling of
    // files and not the arithmetic. "x" and "l" are not the real paths, so equality also needs a
    // report that does not carry its input's name.
    std::string expectedReport(const std::string& text) const {
        return basecheck::departureReport(text, "x", basecheck::parseLimits(kLimits, "l"));
    }
};

TEST_F(BasecheckWindow, OpensAsDesigned) {
    auto window = make_window_basecheck();
    frame::Form& w = *window;
    frame::drive::run(w, root, "");
    // The load keeps the design's normal state, fixed single border and narrow scroll bar.
    EXPECT_FALSE(w.maximisedDesign);
    EXPECT_EQ(w.borderStyle, 1);
    EXPECT_EQ(w["VScroll1"].width, 255);
    EXPECT_EQ(w.caption, "basecheck");
    const std::pair<const char*, const char*> captions[] = {
        {"Browse", "Browse"}, {"Check1", "Batch "}, {"Process", "Process"}, {"view", "View"},
        {"Title1", "basecheck"}, {"title2", ""}, {"Command4", ""}, {"Blank1", ""}, {"Text1", ""}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(w[name].text, caption) << name;
    EXPECT_FALSE(w["Command4"].enabled);
}

TEST_F(BasecheckWindow, EmptyPathBox) {
    // The two buttons' messages differ in their trailing blanks, which the exact comparison keeps
    // apart.
    EXPECT_EQ(drive("set Text1    \nclick Process\n"), "message NO Data file selected\nbeep 500 200\n");
    EXPECT_EQ(drive("click view\n"), "message NO Data file selected   \nbeep 500 200\n");
    EXPECT_EQ(reports(), 0);
}

TEST_F(BasecheckWindow, RunWritesTheReportAndViewOpensIt) {
    const std::string report = root + "output/st.csv";
    // The dialog line comes before the click on Browse because it supplies the path that the file
    // dialog will return.
    const std::string out =
        drive("dialog " + root + "data/st.csv\nclick Browse\nclick Process\nclick view\n");
    EXPECT_EQ(out, "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n" +
                       kEnd + "view text " + report + "\n");
    EXPECT_EQ(frame::fs::readText(report), expectedReport(kStation));
    // The comparison above would still hold if the report function itself were wrong, so this
    // fixed text pins one result: MAXT 34.5 on 1/5/2000 beside 30.1, the mean of the three years.
    EXPECT_NE(frame::fs::readText(report).find("  1/5/2000,    34.5,    30.1,"), std::string::npos);
}

TEST_F(BasecheckWindow, ProcessAgainOnItsOwnReportIsRefused) {
    const std::string report = root + "output/st.csv";
    // After the run the path box holds the report; Process again would replace it.
    const std::string out = drive("set Text1 " + root + "data/st.csv\nclick Process\nclick Process\n");
    EXPECT_EQ(out.substr(0, kEnd.size()), kEnd);
    // The search starts after the first run's transcript, so only a second END OF JOB would be
    // found.
    EXPECT_EQ(out.find("END OF JOB", kEnd.size()), std::string::npos) << out;
    EXPECT_NE(out.find(report, kEnd.size()), std::string::npos) << out;
    EXPECT_EQ(frame::fs::readText(report), expectedReport(kStation));
}

TEST_F(BasecheckWindow, BatchChecksEveryLikeFileAgainstItsOwnNormals) {
    // With a single record the file's own mean MAXT is 40.0. Pooled with the three records of
    // st.csv it would be 130.3 / 4 = 32.575, and the report would no longer match.
    const std::string other = "Other\r\nDATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\r\n"
                              "1/5/2000,40.0,1,1,1,1,1,1,1\r\n";
    // The upper-case extension must count as the same kind as that of st.csv, while the .txt file
    // beside it must be passed over.
    write(root + "data/B.CSV", other);
    write(root + "data/notes.txt", "not a station file");
    // The end message is expected once for the whole batch, not once per file.
    EXPECT_EQ(drive("set Text1 " + root + "data/st.csv\ntick Check1 1\nclick Process\n"), kEnd);
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(frame::fs::readText(root + "output/B.CSV"), expectedReport(other));
    EXPECT_EQ(frame::fs::readText(root + "output/st.csv"), expectedReport(kStation));
}

TEST_F(BasecheckWindow, FaultsStopTheRunWithAMessageAndNoReport) {
    // Each case spoils one of the two input files and `says` is a piece of the message expected.
    // The short record has seven values where the header names eight elements, and 1e39 is above
    // the largest float, about 3.4e38.
    struct Case {
        const char* label;
        std::string limits, input, says;
    } cases[] = {
        {"limits file ends early", "MAXT,3\r\nMINT,3\r\n", kStation, "basecheck_ranges.txt line 2"},
        {"limit that is no number", "MAXT,3\r\nMINT,x\r\nRH1,1\r\nRH2,1\r\nWS,1\r\nSS,1\r\nEVP,1\r\n",
         kStation, "\"x\""},
        {"month outside the tables", kLimits, kStation + "13/5/2003,1,1,1,1,1,1,1,1\r\n",
         "st.csv line 6"},
        {"short record", kLimits, kStation + "1/6/2003,1,1,1,1,1,1,1\r\n", "st.csv line 6"},
        {"MAXT beyond single precision", kLimits, kStation + "1/6/2003,1e39,1,1,1,1,1,1,1\r\n",
         "st.csv line 6: the number 1e39"},
        // A report of head lines and limits alone would pass for a file without departures.
        {"no record", kLimits, kStation.substr(0, kStation.find("1/5/2000")),
         "st.csv: the file holds no daily records after its header"},
    };
    for (const Case& c : cases) {
        // Both files are rewritten on every pass, so a broken limits file from one case cannot
        // cause the fault seen in the next.
        write(root + "support/basecheck_ranges.txt", c.limits);
        write(root + "data/st.csv", c.input);
        const std::string out = drive("set Text1 " + root + "data/st.csv\nclick Process\n");
        EXPECT_NE(out.find(c.says), std::string::npos) << c.label << ": " << out;
        EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << c.label;
        EXPECT_EQ(reports(), 0) << c.label;
    }
    fsys::remove(root + "support/basecheck_ranges.txt");
    // The station file still holds the last case's text without records, so the message must name
    // the missing limits file even though the data is faulty too.
    const std::string out = drive("set Text1 " + root + "data/st.csv\nclick Process\n");
    EXPECT_NE(out.find("basecheck_ranges.txt"), std::string::npos) << out;
    EXPECT_EQ(reports(), 0);
}

}  // namespace
