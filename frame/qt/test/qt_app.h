/*
 * Lets tests build windows without a desktop: an application object made on first use, a platform
 * whose calls have no effect, and a colour count for grabbed images. Call app() before making any
 * widget, as Qt needs the application first.
 */
#pragma once
// One offscreen application for every test of the binding.
#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "frame/platform/platform.h"

namespace frame::qt::test {

inline QApplication& app() {
    static QApplication* instance = [] {
        // The 0 keeps a value already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // QApplication holds on to argc and argv for its whole life, hence the statics.
        static int argc = 1;
        static char name[] = "ms_qt_test";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        return a;
    }();
    return *instance;
}

// Plays nothing, starts nothing, answers every dialog with a cancel.
class Quiet : public Platform {
public:
    void tone(int, int) override {}
    void playSound(const std::string&) override {}
    bool startProgram(const std::string&, const std::vector<std::string>&) override { return true; }
    // True keeps AppWindow::viewReport from saying that no viewer could be started.
    bool view(ViewerKind, const std::string&, const std::string&) override { return true; }
    std::optional<std::string> openFile(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> inputBox(const std::string&) override { return std::nullopt; }
    std::string programFolder() override { return "/tmp/"; }
};

// Number of different colours in an image, counting up to `enough`.
inline int colours(const QImage& image, int enough = 3) {
    // A null image gives 0, an image of one colour 1.
    QImage im = image.convertToFormat(QImage::Format_RGB32);
    QRgb first = im.isNull() ? 0 : im.pixel(0, 0);
    int count = im.isNull() ? 0 : 1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != first && ++count >= enough) return count;
    return count;
}

}  // namespace frame::qt::test
