// View on the window as the desktop draws it: after Process has written its report into
// the file of another letter case that spellodds left, the viewer is given that file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "SW/markovchanceWeekly/window.h"
#include "frame/platform/files.h"
#include "frame/platform/recording.h"
#include "frame/qt/binding.h"
#include "frame/qt/test/qt_app.h"
#include "tools/testing/suite_root.h"

namespace {

// Sends real mouse and key events to the Qt widgets, while the recording platform answers the file
// dialog and catches the call to the viewer.
TEST(MarkovOffscreen, ViewOpensTheReportThatStandsOnDisk) {
    // Qt needs its application object before a widget is created.
    frame::qt::test::app();
    frame::fs::ScratchDir dir;
    const std::string root = dir.path() + "Monsoonscope/";
    std::filesystem::create_directories(root + "modules");
    std::string data = "Stn,A\r\nYear,Week,RF(mm)\r\n";
    for (int y : {1999, 2000})
        for (int j = 1; j <= 52; ++j) data += std::to_string(y) + "," + std::to_string(j) + "," + std::to_string(j % 3) + "\r\n";
    mstest::writeFile(root + "data/station_rf_Weekly.csv", data);
    // The old report differs from this program's name for it only in letter case.
    mstest::writeFile(root + "output/STATION_RF_WEEKLY.txt", "spellodds report\r\n");

    frame::RecordingPlatform rec(root + "modules/");
    // The answer has to be queued before the click on browse asks for it.
    rec.queueDialog(root + "data/station_rf_Weekly.csv");
    auto form = make_window_markovchanceWeekly();
    form->attach(rec);
    frame::qt::FormView view(*form);
    view.open();

    auto widget = [&](const char* name) { return view.widget(name); };
    QTest::mouseClick(widget("browse"), Qt::LeftButton);
    // Typed after Browse, because Browse empties these boxes.
    for (auto [box, text] : {std::pair{"Text2", "2"}, {"Text3", "2"}, {"Text6", "1"}})
        QTest::keyClicks(qobject_cast<QLineEdit*>(widget(box)), text);
    for (auto [box, year] : {std::pair{"Combo1", "1999"}, {"Combo2", "2000"}}) {
        auto* combo = qobject_cast<QComboBox*>(widget(box));
        ASSERT_NE(combo, nullptr);
        // Key clicks insert into the text already there, so the box is cleared first.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), year);
    }
    QTest::mouseClick(widget("process"), Qt::LeftButton);
    // Finding the new heading under the old name shows that the run wrote into the existing file;
    // on failure the recorded messages are printed.
    EXPECT_NE(mstest::readFile(root + "output/STATION_RF_WEEKLY.txt").find("MARKOVCHANCE OF RAINFALL"),
              std::string::npos)
        << rec.text();
    QTest::mouseClick(widget("view"), Qt::LeftButton);
    // Stops the test here when nothing was viewed, as the next line reads the first entry.
    ASSERT_EQ(rec.views.size(), 1u) << rec.text();
    EXPECT_EQ(rec.views[0].path, root + "output/STATION_RF_WEEKLY.txt");
    // No second file may appear beside the first. This holds only where the file system tells
    // letter case apart.
    EXPECT_FALSE(std::filesystem::exists(root + "output/station_rf_Weekly.txt"));
}

}  // namespace
