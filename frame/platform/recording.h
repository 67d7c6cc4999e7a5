#pragma once
// A platform for tests and the headless driver: every request the window makes is kept as
// one line of text, in order, with its fields separated by one blank:
//   beep HZ MS | sound PATH | start PATH ARG... | view text|program PATH |
//   dialog FILTER | input PROMPT | message TEXT
// File dialogs and input boxes take their answers from queues; a missing answer is a cancel.
// The folder a file dialog opens in is kept with the dialog's calls, not in its line.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/platform/platform.h"

namespace frame {

class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(std::string programFolder = "/");

    // Answers, used in order. nullopt answers the next one with a cancel.
    void queueDialog(std::optional<std::string> path) { dialogs_.push_back(std::move(path)); }
    void queueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void setProgramFolder(std::string folder) { folder_ = std::move(folder); }
    // What startProgram and view answer (true: started).
    bool startsSucceed = true;

    // Each recorded line, as it is made.
    std::function<void(const std::string& line)> onLine;
    const std::vector<std::string>& lines() const { return lines_; }
    // Every line so far, each ended by "\n".
    std::string text() const;
    void clear() { lines_.clear(); }

    void tone(int hz, int ms) override;
    void playSound(const std::string& path) override;
    bool startProgram(const std::string& path, const std::vector<std::string>& args) override;
    bool view(ViewerKind kind, const std::string& path, const std::string& suiteRoot) override;
    std::optional<std::string> openFile(const std::string& filter, const std::string& folder) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::string programFolder() override { return folder_; }
    void messageShown(const std::string& text) override;

    // The request's last view (kind, path, suite root) and start (path, arguments).
    struct ViewCall {
        ViewerKind kind;
        std::string path, suiteRoot;
    };
    struct StartCall {
        std::string path;
        std::vector<std::string> args;
    };
    // Each file dialog's filter and the folder it opened in.
    struct DialogCall {
        std::string filter, folder;
    };
    std::vector<ViewCall> views;
    std::vector<StartCall> starts;
    std::vector<DialogCall> dialogCalls;

private:
    void record(std::string line);
    std::string folder_;
    std::deque<std::optional<std::string>> dialogs_, inputs_;
    std::vector<std::string> lines_;
};

}  // namespace frame
