#pragma once
// The platform for a Linux desktop: tones and sounds through ALSA, programs started
// detached with an argument vector, the desktop's text viewer or the suite's winopen,
// Qt's file-open dialog and input box.
#include <QStringList>
#include <optional>
#include <string>
#include <vector>
#include "frame/platform/platform.h"

namespace frame::qt {

// The suite's filter text "Desc|pat|Desc|pat..." as Qt name filters "Desc (pat)". Several
// patterns of one entry ("*.csv;*.txt") become one blank-separated list; "*.*" means every
// file, as it does on the platform the suite comes from.
QStringList nameFilters(const std::string& filter);

// The program a start request names: "X.exe" (any letter case) names the program "X".
std::string programPath(const std::string& path);

// Starts path with the argument vector in a session of its own and does not wait for it;
// no shell sees the arguments. False when the program could not be started.
bool startDetached(const std::string& path, const std::vector<std::string>& args);

class DesktopPlatform : public Platform {
public:
    // textViewers: the text viewers tried in order (names looked up on PATH, or paths);
    // when none can be started the suite's winopen serves.
    explicit DesktopPlatform(std::vector<std::string> textViewers = knownTextViewers());
    static std::vector<std::string> knownTextViewers();

    void tone(int hz, int ms) override;
    void playSound(const std::string& path) override;
    bool startProgram(const std::string& path, const std::vector<std::string>& args) override;
    // Text: the first text viewer found, with the path as its one argument; otherwise, and
    // for Program, suiteRoot + "support/winopen" with the arguments /max /op:open PATH.
    bool view(ViewerKind kind, const std::string& path, const std::string& suiteRoot) override;
    std::optional<std::string> openFile(const std::string& filter, const std::string& folder) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::string programFolder() override;

private:
    std::vector<std::string> textViewers_;
};

}  // namespace frame::qt
