// Offscreen smoke test: every registered window is rendered by the Qt binding, its Help and
// About buttons are clicked, and a screenshot of each state is saved under smoke/ in the
// build tree. A blank window or a picture that shows nothing fails. The README's pictures
// under docs/ must match the windows as drawn now.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QStyleFactory>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "frame/platform/platform.h"
#include "frame/qt/binding.h"
#include "frame/shell/registry.h"

namespace frame {
// Test names and messages show the window's name.
void PrintTo(const RegisteredWindow& w, std::ostream* os) { *os << w.name; }
}  // namespace frame

// Under LeakSanitizer: fontconfig's process-long cache is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

QApplication& app() {
    static QApplication* instance = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "ms_smoke";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        return a;
    }();
    return *instance;
}

// Plays nothing, starts nothing, answers every dialog with a cancel. The program lives
// where the built suite has it: the launcher in the suite folder, the others in modules.
class Quiet : public frame::Platform {
public:
    explicit Quiet(std::string folder) : folder_(std::move(folder)) {}
    void tone(int, int) override {}
    void playSound(const std::string&) override {}
    bool startProgram(const std::string&, const std::vector<std::string>&) override { return true; }
    bool view(frame::ViewerKind, const std::string&, const std::string&) override { return true; }
    std::optional<std::string> openFile(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> inputBox(const std::string&) override { return std::nullopt; }
    std::string programFolder() override { return folder_; }

private:
    std::string folder_;
};

// Up to three distinct colours are counted: 1 means a blank picture.
int colours(const QImage& image) {
    if (image.isNull()) return 0;
    QImage im = image.convertToFormat(QImage::Format_RGB32);
    QRgb first = im.pixel(0, 0);
    int count = 1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != first && ++count >= 3) return count;
    return count;
}

// The button whose name is the word in any letter case (help, Help, HELP).
std::string buttonNamed(const frame::Form& form, const std::string& word) {
    for (const auto& c : form.controls()) {
        if (c.kind != frame::Kind::Button || c.name.size() != word.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(c.name[i])) == word[i];
        if (same) return c.name;
    }
    return {};
}

// A window opened as its program opens it: Load, shown, activated once.
struct Opened {
    explicit Opened(const frame::RegisteredWindow& w)
        : form(w.make()),
          platform(std::string(MS_SUITE_DIR) + (w.name == std::string("Monsoonscope") ? "/" : "/modules/")) {
        if (!form) return;
        form->attach(platform);
        view = std::make_unique<frame::qt::FormView>(*form);
        view->open();
        view->activateOnce();
        QApplication::processEvents();
    }
    QImage picture() {
        QApplication::processEvents();
        return view->grabImage();
    }

    std::unique_ptr<frame::Form> form;
    Quiet platform;
    std::unique_ptr<frame::qt::FormView> view;
};

class Smoke : public ::testing::TestWithParam<frame::RegisteredWindow> {};

TEST_P(Smoke, WindowHelpAndAboutAreDrawn) {
    app();
    const std::string name = GetParam().name;
    const std::string dir = MS_SMOKE_DIR;
    QDir().mkpath(QString::fromStdString(dir));
    Opened opened(GetParam());
    ASSERT_TRUE(opened.form);
    frame::qt::FormView& view = *opened.view;

    auto shot = [&](const std::string& state) {
        QImage image = opened.picture();
        std::string file = dir + "/" + name + "-" + state + ".png";
        EXPECT_TRUE(image.save(QString::fromStdString(file))) << file;
        EXPECT_GE(colours(image), 2) << file << " is blank";
    };
    shot("window");

    const std::pair<const char*, const char*> panels[] = {{"help", "Picture1"}, {"about", "Picture2"}};
    for (auto [word, picture] : panels) {
        std::string button = buttonNamed(*opened.form, word);
        ASSERT_FALSE(button.empty()) << name << " has no " << word << " button";
        view.click(button);
        QWidget* pic = view.widget(picture);
        ASSERT_NE(pic, nullptr) << name << " has no " << picture;
        EXPECT_TRUE(pic->isVisible()) << picture << " is not shown after " << button;
        EXPECT_GE(colours(pic->grab().toImage()), 3) << picture << " of " << name << " shows nothing";
        shot(word);
        view.click(button);
        EXPECT_FALSE(pic->isVisible()) << picture << " stays after a second " << button;
    }
}

// The README's pictures: docs/NAME-window.png for each window of MS_README_WINDOWS, the
// window as the smoke test draws it on opening. Pixels are compared, not file bytes, so
// another PNG encoder writing the same picture does not matter.
std::vector<frame::RegisteredWindow> readmeWindows() {
    std::vector<frame::RegisteredWindow> chosen;
    const QStringList names = QString(MS_README_WINDOWS).split(',', Qt::SkipEmptyParts);
    for (const auto& w : frame::registeredWindows())
        if (names.contains(QString::fromStdString(w.name))) chosen.push_back(w);
    return chosen;
}

class ReadmePicture : public ::testing::TestWithParam<frame::RegisteredWindow> {};

TEST_P(ReadmePicture, MatchesTheWindowDrawnNow) {
    app();
    const std::string name = GetParam().name;
    const std::string committed = std::string(MS_DOCS_DIR) + "/" + name + "-window.png";
    const std::string redraw = "redraw the pictures with: cmake --build build --target readme_pictures";
    Opened opened(GetParam());
    ASSERT_TRUE(opened.form);
    const QImage now = opened.picture().convertToFormat(QImage::Format_ARGB32);

    QImage before;
    ASSERT_TRUE(before.load(QString::fromStdString(committed))) << committed << " does not read; " << redraw;
    before = before.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(before.size(), now.size()) << committed << " is not the size of the window drawn now; " << redraw;
    int differ = 0;
    QRect where;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != before.pixel(x, y)) {
                ++differ;
                where |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(differ, 0) << committed << " no longer matches the window: " << differ << " pixels differ within "
                         << where.width() << "x" << where.height() << " at (" << where.x() << "," << where.y()
                         << ") (the smoke test saves the window as drawn now as smoke/" << name
                         << "-window.png in the build tree; the pictures are drawn with the Liberation fonts of "
                         << "fonts-liberation); " << redraw;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmePicture, ::testing::ValuesIn(readmeWindows()),
                         [](const auto& info) { return std::string(info.param.name); });

// A renamed window would leave its picture unchecked.
TEST(ReadmePictures, EveryNamedWindowIsRegistered) {
    const auto names = QString(MS_README_WINDOWS).split(',', Qt::SkipEmptyParts);
    EXPECT_FALSE(names.isEmpty());
    EXPECT_EQ(readmeWindows().size(), static_cast<std::size_t>(names.size()))
        << "a window of " << MS_README_WINDOWS << " is not registered";
}

std::string testName(const ::testing::TestParamInfo<frame::RegisteredWindow>& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Windows, Smoke, ::testing::ValuesIn(frame::registeredWindows()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Smoke);

TEST(SmokeRegistry, HasWindows) { EXPECT_FALSE(frame::registeredWindows().empty()); }

}  // namespace
