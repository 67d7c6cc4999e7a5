// Offscreen smoke test: every registered window is rendered by the Qt binding, its Help and
// About buttons are clicked, and a screenshot of each state is saved under smoke/ in the
// build tree. A blank window or a picture that shows nothing fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyleFactory>
#include <cctype>
#include <cstdlib>
#include <ostream>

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

class Smoke : public ::testing::TestWithParam<frame::RegisteredWindow> {};

TEST_P(Smoke, WindowHelpAndAboutAreDrawn) {
    app();
    const std::string name = GetParam().name;
    const std::string dir = MS_SMOKE_DIR;
    QDir().mkpath(QString::fromStdString(dir));
    std::unique_ptr<frame::Form> form = GetParam().make();
    ASSERT_TRUE(form);
    Quiet platform(std::string(MS_SUITE_DIR) + (name == "Monsoonscope" ? "/" : "/modules/"));
    form->attach(platform);
    frame::qt::FormView view(*form);
    view.open();
    view.activateOnce();
    QApplication::processEvents();

    auto shot = [&](const std::string& state) {
        QApplication::processEvents();
        QImage image = view.grabImage();
        std::string file = dir + "/" + name + "-" + state + ".png";
        EXPECT_TRUE(image.save(QString::fromStdString(file))) << file;
        EXPECT_GE(colours(image), 2) << file << " is blank";
    };
    shot("window");

    const std::pair<const char*, const char*> panels[] = {{"help", "Picture1"}, {"about", "Picture2"}};
    for (auto [word, picture] : panels) {
        std::string button = buttonNamed(*form, word);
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
