/*
 * Turns each request of a window into one line of text instead of acting on it. Requests pass
 * through record, which stores the line and then calls onLine; openFile and inputBox also take one
 * queued answer each.
 */
#include "frame/platform/recording.h"

namespace frame {

RecordingPlatform::RecordingPlatform(std::string programFolder) : folder_(std::move(programFolder)) {}

std::string RecordingPlatform::text() const {
    std::string out;
    for (const auto& l : lines_) out += l + "\n";
    return out;
}

void RecordingPlatform::record(std::string line) {
    lines_.push_back(std::move(line));
    // The line is stored first, so a handler that reads lines() or text() already finds it.
    if (onLine) onLine(lines_.back());
}

void RecordingPlatform::tone(int hz, int ms) {
    record("beep " + std::to_string(hz) + " " + std::to_string(ms));
}

void RecordingPlatform::playSound(const std::string& path) { record("sound " + path); }

bool RecordingPlatform::startProgram(const std::string& path, const std::vector<std::string>& args) {
    std::string line = "start " + path;
    for (const auto& a : args) line += " " + a;
    // Arguments joined by blanks lose their bounds: {"a b"} and {"a", "b"} give the same line, so
    // starts keeps the vector.
    starts.push_back({path, args});
    record(std::move(line));
    return startsSucceed;
}

bool RecordingPlatform::view(ViewerKind kind, const std::string& path, const std::string& suiteRoot) {
    views.push_back({kind, path, suiteRoot});
    record(std::string("view ") + (kind == ViewerKind::Text ? "text " : "program ") + path);
    return startsSucceed;
}

std::optional<std::string> RecordingPlatform::openFile(const std::string& filter, const std::string& folder) {
    dialogCalls.push_back({filter, folder});
    record("dialog " + filter);
    // An empty queue cancels, though the request is already recorded. A queued nullopt cancels
    // too, but uses up its place.
    if (dialogs_.empty()) return std::nullopt;
    auto answer = std::move(dialogs_.front());
    dialogs_.pop_front();
    return answer;
}

std::optional<std::string> RecordingPlatform::inputBox(const std::string& prompt) {
    record("input " + prompt);
    if (inputs_.empty()) return std::nullopt;
    auto answer = std::move(inputs_.front());
    inputs_.pop_front();
    return answer;
}

void RecordingPlatform::messageShown(const std::string& text) { record("message " + text); }

}  // namespace frame
