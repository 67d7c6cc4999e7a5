// The desktop platform: filter strings, program starts with an argument vector, the
// viewers, and the WAVE reader behind the start sound.
#include <gtest/gtest.h>

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame/qt/desktop.h"
#include "frame/qt/sound.h"
#include "frame/qt/test/qt_app.h"

namespace frame::qt {
namespace {

// Filters come as label and pattern pairs split by "|". Each pair turns into one Qt entry, the
// label kept with its own brackets and the patterns added in round ones: "Data|*.csv;*.txt" gives
// "Data (*.csv *.txt)", with ";" turned into a blank. "*.*" becomes "*", a label with no pattern
// gets "*" too, and an empty filter gives an empty list rather than one blank entry.
TEST(NameFilters, SuiteFiltersBecomeQtFilters) {
    struct Case {
        std::string filter;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*",
         {"CSV Files [*.csv] (*.csv)", "Text Files [*.txt] (*.txt)", "All Files [*.*] (*)"}},
        {"Text Files [*.txt]|*.txt|CSV Files [*.csv]|*.csv|All Files [*.*]|*.*",
         {"Text Files [*.txt] (*.txt)", "CSV Files [*.csv] (*.csv)", "All Files [*.*] (*)"}},
        {"Data|*.csv;*.txt", {"Data (*.csv *.txt)"}},
        {"Anything", {"Anything (*)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(nameFilters(c.filter), c.expected) << c.filter;
}

// Only a suffix at the very end counts, in either letter case: "NORMAL.EXE" loses it, while
// ".exe2" and a folder called "x.exe" stay as they are.
TEST(ProgramPath, ExeIsDropped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/suite/Monsoonscope/modules/aggregator.exe", "/suite/Monsoonscope/modules/aggregator"},
        {"/suite/modules/NORMAL.EXE", "/suite/modules/NORMAL"},
        {"/suite/modules/normal", "/suite/modules/normal"},
        {"/suite/x.exe/normal", "/suite/x.exe/normal"},
        {"/suite/modules/normal.exe2", "/suite/modules/normal.exe2"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(programPath(in), out) << in;
}

// Starts of the argv helper: each test gets a folder whose name holds blanks, quotes and
// ";", and a file the helper writes its arguments to.
class Starts : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so no test sees another's folder or dump file. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        test::app();
        ASSERT_TRUE(tmp.isValid());
        folder = tmp.path().toStdString() + "/dir with 'q' \"dq\" ;x";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        dump = tmp.path().toStdString() + "/argv.txt";
        // The started helper inherits this variable. The last argument lets it replace the path
        // left by the test before, whose folder is gone by then.
        setenv("MS_ARGV_DUMP_TO", dump.c_str(), 1);
    }
    // Puts a copy of the argv helper at the path and hands the path back, so that a call can stand
    // where the path is needed. The folder must exist already.
    std::string install(const std::string& path) {
        // QFile::copy refuses to overwrite, so an earlier file has to go first.
        QFile::remove(QString::fromStdString(path));
        EXPECT_TRUE(QFile::copy(MS_ARGV_DUMP, QString::fromStdString(path)));
        // The execute bit is what makes the copy startable, whatever permissions the copy came
        // with.
        QFile::setPermissions(QString::fromStdString(path),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The arguments the helper was started with; waits for it, as the start does not.
    std::vector<std::string> received() {
        // Waits at most 3000 times 10 ms, about 30 seconds. That the file exists is enough to go
        // on, as the helper renames it into place only once it is written. If it never appears,
        // the list comes back empty and the caller's comparison fails.
        for (int i = 0; i < 3000 && !QFile::exists(QString::fromStdString(dump)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dump);
        std::vector<std::string> lines;
        // One line is one argument, so an argument holding a line break would come back as two.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    QTemporaryDir tmp;
    std::string folder, dump;
};

TEST_F(Starts, ExeStartsTheProgramWithEachArgumentWhole) {
    install(folder + "/prog");
    // A shell on the way would split, unquote, run or expand most of these; they arrive unchanged
    // only if passed as a vector.
    const std::vector<std::string> args = {"a b", "\"quoted\"", "x;y", "$(touch pwned) `id`", "*", "c,d"};
    DesktopPlatform platform;
    // The file installed is "prog"; asking for "prog.exe" works because the suffix is dropped
    // before the start.
    ASSERT_TRUE(platform.startProgram(folder + "/prog.exe", args));
    EXPECT_EQ(received(), args);
}

TEST_F(Starts, ProgramsThatCannotStartGiveFalse) {
    DesktopPlatform platform;
    EXPECT_FALSE(platform.startProgram(folder + "/missing.exe", {}));
    // This file exists but has no execute bit, so it fails for another reason than the missing one
    // above.
    std::ofstream(folder + "/plain.txt") << "not a program\n";
    EXPECT_FALSE(platform.startProgram(folder + "/plain.txt", {}));
    EXPECT_FALSE(platform.startProgram("", {}));
}

TEST_F(Starts, ViewerProgramGetsTheReportPathAsOneArgument) {
    const std::string root = folder + "/";
    QDir().mkpath(QString::fromStdString(root + "support"));
    install(root + "support/winopen");
    // The report itself is never created: the test looks only at the path handed on, whose blanks,
    // quotes and ";" must not split it.
    const std::string report = root + "output/my station; \"north\".csv";
    DesktopPlatform platform(std::vector<std::string>{});
    ASSERT_TRUE(platform.view(ViewerKind::Program, report, root));
    EXPECT_EQ(received(), (std::vector<std::string>{"/max", "/op:open", report}));
}

TEST_F(Starts, TextViewerIsTheFirstThatStartsElseWinopen) {
    const std::string root = folder + "/";
    QDir().mkpath(QString::fromStdString(root + "support"));
    const std::string report = root + "output/a b.txt";
    const std::string editor = install(folder + "/editor");
    {
        // The first candidate does not exist, so the start falls through to the second, which
        // receives the path alone, without winopen's switches.
        DesktopPlatform platform({folder + "/no-such-editor", editor});
        ASSERT_TRUE(platform.view(ViewerKind::Text, report, root));
        EXPECT_EQ(received(), (std::vector<std::string>{report}));
    }
    // Without this, received() would find the first block's file and return its arguments at once.
    QFile::remove(QString::fromStdString(dump));
    {
        DesktopPlatform platform({folder + "/no-such-editor"});
        EXPECT_FALSE(platform.view(ViewerKind::Text, report, root)) << "no winopen installed yet";
        install(root + "support/winopen");
        // The same platform object that just failed now succeeds, so winopen has to be looked for
        // at each call and not once at construction.
        ASSERT_TRUE(platform.view(ViewerKind::Text, report, root));
        EXPECT_EQ(received(), (std::vector<std::string>{"/max", "/op:open", report}));
    }
}

TEST(OpenFile, TheDialogOpensInTheFolderItIsGiven) {
    test::app();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString data = tmp.path() + "/data folder";
    ASSERT_TRUE(QDir().mkpath(data));
    const std::pair<std::string, QString> cases[] = {
        {data.toStdString() + "/", data},
        {"", QDir::currentPath()},   // none given: the current folder
    };
    for (const auto& [folder, shown] : cases) {
        QString opened;
        // The dialog is looked at once it is up, then cancelled.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        DesktopPlatform platform;
        EXPECT_EQ(platform.openFile("CSV Files [*.csv]|*.csv", folder), std::nullopt);
        // Both sides go through absolutePath(), so the trailing slash of the given folder makes no
        // difference.
        EXPECT_EQ(opened.toStdString(), QDir(shown).absolutePath().toStdString()) << folder;
    }
}

// A missing sound file, a file that is no WAVE file, a FIFO or a device in the sound file's
// place (never waited on or read: a watchdog ends the test program should one block), and
// a tone where the machine may have no sound device: each call returns normally and
// writes nothing to either stream.
TEST(Sound, NothingToPlayIsNoFault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string notWave = dir.path().toStdString() + "/start.wav";
    std::ofstream(notWave) << "no RIFF header here\n";
    const std::string fifo = dir.path().toStdString() + "/fifo.wav";
    // Opening a FIFO to read normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    DesktopPlatform platform(std::vector<std::string>{});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(platform.playSound("/no/such/folder/start.wav"));
    EXPECT_NO_THROW(platform.playSound(notWave));
    ::alarm(60);
    EXPECT_NO_THROW(platform.playSound(fifo));
    EXPECT_NO_THROW(platform.playSound("/dev/zero"));
    ::alarm(0);
    EXPECT_NO_THROW(platform.tone(500, 20));
    // Both captures end before the comparisons, so that a failure message reaches the real output.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

// A WAVE file: RIFF header, fmt chunk, an optional chunk before the data, data chunk.
std::string wav(unsigned tag, int channels, int rate, int bits, std::string data,
                std::uint32_t declaredData, std::string extra = {}, unsigned subTag = 0) {
    auto u16 = [](unsigned v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    };
    // Byte rate and frame size are derived: 2 channels of 24 bits at 44100 give 6 bytes a frame
    // and 264600 bytes a second.
    std::string fmt = u16(tag) + u16(unsigned(channels)) + u32(std::uint32_t(rate)) +
                      u32(std::uint32_t(rate * channels * bits / 8)) + u16(unsigned(channels * bits / 8)) +
                      u16(unsigned(bits));
    // The extension's 22 bytes are 2 for the valid bits, 4 for the channel mask and 16 for the
    // sub-format, which opens with the real format tag.
    if (tag == 0xFFFE) fmt += u16(22) + u16(unsigned(bits)) + u32(0) + u16(subTag) + std::string(14, '\0');
    std::string body = "WAVE" + std::string("fmt ") + u32(std::uint32_t(fmt.size())) + fmt + extra +
                       "data" + u32(declaredData) + data;
    return "RIFF" + u32(std::uint32_t(body.size())) + body;
}

// The offsets add up from the chunks: 12 for the RIFF header, 8 + 16 for fmt and 8 for the data
// header make 44. The padded LIST chunk adds 8 + 5 + 1, giving 58; the extensible fmt is 24
// longer, giving 68. In the cut-short case 101 of 4000 declared bytes are there, and frames of 4
// bytes leave 100 usable.
TEST(Sound, WaveReader) {
    std::string listChunk = std::string("LIST") + std::string("\x05\0\0\0", 4) + "abcde" + '\0';   // odd size, padded
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        std::size_t offset, size;
        bool isFloat;
    };
    const std::vector<Case> cases = {
        {"16-bit mono", wav(1, 1, 8000, 16, std::string(100, 'x'), 100), true, 44, 100, false},
        {"padded chunk before data", wav(1, 1, 8000, 16, std::string(100, 'x'), 100, listChunk), true, 58, 100, false},
        {"cut short: whole frames present", wav(1, 2, 8000, 16, std::string(101, 'x'), 4000), true, 44, 100, false},
        {"extensible PCM", wav(0xFFFE, 2, 44100, 24, std::string(60, 'x'), 60, {}, 1), true, 68, 60, false},
        {"extensible float", wav(0xFFFE, 1, 44100, 32, std::string(40, 'x'), 40, {}, 3), true, 68, 40, true},
        {"ADPCM", wav(2, 1, 8000, 4, std::string(10, 'x'), 10), false, 0, 0, false},
        {"12 bits", wav(1, 1, 8000, 12, std::string(10, 'x'), 10), false, 0, 0, false},
        {"not RIFF", "RIFX" + wav(1, 1, 8000, 16, "", 0).substr(4), false, 0, 0, false},
        {"too short", "RIFF", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto w = sound::parseWav(c.bytes);
        ASSERT_EQ(w.has_value(), c.ok) << c.what;
        // Offset, size and sample kind are compared only for files the reader accepts.
        if (!w) continue;
        EXPECT_EQ(w->offset, c.offset) << c.what;
        EXPECT_EQ(w->size, c.size) << c.what;
        EXPECT_EQ(w->isFloat, c.isFloat) << c.what;
    }
    std::string noData = wav(1, 1, 8000, 16, "", 0);
    noData.resize(noData.size() - 8);   // drop the data chunk's header
    EXPECT_FALSE(sound::parseWav(noData)) << "no data chunk";
}

}  // namespace
}  // namespace frame::qt
