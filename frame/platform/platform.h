#pragma once
// What a window asks of the desktop. The Qt binding implements it for a Linux desktop;
// the recording platform implements it for tests and the driver.
#include <optional>
#include <string>
#include <vector>

namespace frame {

enum class ViewerKind { Text, Program };

class Platform {
public:
    virtual ~Platform() = default;
    // A tone of hz for ms; returns when it has ended. Nothing when there is no sound device.
    virtual void tone(int hz, int ms) = 0;
    // Plays a sound file to its end. Nothing when there is no sound device or file.
    virtual void playSound(const std::string& path) = 0;
    // Starts a program detached, with an argument vector (never through a shell).
    // False when it could not be started.
    virtual bool startProgram(const std::string& path, const std::vector<std::string>& args) = 0;
    // Opens a report in the text viewer, or in the suite's viewer program (support/winopen),
    // maximised, without waiting. False when no viewer could be started.
    virtual bool view(ViewerKind kind, const std::string& path, const std::string& suiteRoot) = 0;
    // The file-open dialog with a filter "Desc|pat|Desc|pat...", opening in `folder` (the
    // user's current folder when it is empty); nothing on cancel.
    virtual std::optional<std::string> openFile(const std::string& filter, const std::string& folder) = 0;
    // An input box with a prompt; nothing on cancel.
    virtual std::optional<std::string> inputBox(const std::string& prompt) = 0;
    // Absolute folder of the program's own executable, ending in "/".
    virtual std::string programFolder() = 0;
    // Notice that the message panel now shows this message text (without its N blanks).
    // The desktop ignores it; the recording platform records it.
    virtual void messageShown(const std::string& text) { (void)text; }
};

}  // namespace frame
