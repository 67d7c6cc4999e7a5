#include "shared/module_list.h"

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/field_reader.h"
#include "frame/text/text_util.h"

namespace shared {

namespace {

constexpr const char* kNoEndLine = "the file ends before its end line \"&\"";
constexpr const char* kNoSoundLine = "the file ends before its sound switch line";
constexpr const char* kNoComma = "application line without a comma";

bool holdsAmp(std::string_view line) { return line.find('&') != std::string_view::npos; }

// Lines end in CR LF or LF (or a CR that closes the file), as the field reader reads
// them; the line end is not part of the line. A last line without a line end is a line;
// nothing follows a final line end.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // The last line; a CR that closes the file is its line end.
            std::size_t stop = text.back() == '\r' ? text.size() - 1 : text.size();
            lines.push_back(text.substr(start, stop - start));
            break;
        }
        std::size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

ModuleList ModuleList::open(const std::string& path) {
    std::string resolved = frame::fs::resolve(path);
    return ModuleList(frame::fs::readText(resolved), resolved);
}

ModuleList::ModuleList(std::string content, std::string name)
    : name_(std::move(name)), content_(std::move(content)), lines_(splitLines(content_)) {}

ModuleNames ModuleList::moduleNames() const {
    ModuleNames result;
    std::size_t i = 0;
    auto next = [&](const char* missing) {
        if (i >= lines_.size()) throw frame::FileFault(name_, 0, missing);
        return frame::trim(lines_[i++]);
    };
    for (std::string line = next(kNoEndLine); line != "&"; line = next(kNoEndLine))
        if (!holdsAmp(line)) result.modules.push_back(line);
    std::string sound = frame::upper(next(kNoSoundLine));
    for (char c : sound)
        if (c != ' ') result.soundKeyword += c;
    return result;
}

std::vector<std::string> ModuleList::applicationsOf(std::string_view module) const {
    const std::string wanted = frame::trim(module);
    std::vector<std::string> result;
    bool found = false;
    for (std::size_t i = 0;; ++i) {
        if (i >= lines_.size()) throw frame::FileFault(name_, 0, kNoEndLine);
        const std::string line = frame::trim(lines_[i]);
        if (line == "&" || (found && !holdsAmp(line))) break;
        if (line == wanted) found = true;
        if (found && holdsAmp(line)) {
            std::size_t comma = line.find(',');
            if (comma == std::string::npos)
                throw frame::FileFault(name_, static_cast<long>(i + 1), kNoComma);
            result.push_back(line.substr(0, comma));
        }
    }
    return result;
}

std::string ModuleList::requiredVariables(std::string_view application) const {
    const std::string wanted = frame::trim(application);
    std::string text;
    bool found = false;
    for (const std::string& line : lines_) {
        if (line.find(wanted) != std::string::npos) {
            std::size_t comma = line.find(',');
            text = comma == std::string::npos ? line : line.substr(comma + 1);
            found = true;
            break;
        }
    }
    if (!found && !lines_.empty()) text = lines_.back();
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, ",&") == 0) {
            i += 2;
        } else {
            result += text[i++];
        }
    }
    return result;
}

std::string ModuleList::shownVariables(std::string_view module,
                                       std::string_view application) const {
    frame::FieldReader reader(content_, name_);
    const std::string wantedModule = frame::trim(module);
    const std::string wantedApp = frame::trim(application);
    std::string lastLine;   // the text the line reader gave last
    while (!reader.atEnd()) {
        lastLine = reader.line();
        if (frame::trim(lastLine) == wantedModule) break;
    }
    while (!reader.atEnd()) {
        const long at = reader.lineNumber();
        const std::string name = frame::trim(reader.field());
        if (name == "&") break;
        // A field that ran to its line's end took the whole line (a module line, an empty
        // line): the rest of that line is empty, and the next line is read afresh, so an
        // application right after another module's line is still found.
        const bool wholeLine = reader.atEnd() || reader.lineNumber() != at;
        // An application line whose field ran to its end holds no comma.
        if (wholeLine && at >= 1 && static_cast<std::size_t>(at) <= lines_.size() &&
            holdsAmp(lines_[at - 1]))
            throw frame::FileFault(name_, at, kNoComma);
        lastLine = wholeLine ? std::string() : reader.line();
        if (name == wantedApp) break;
    }
    const std::string shown = frame::trim(lastLine);
    return shown.size() > 2 ? shown.substr(0, shown.size() - 2) : std::string();
}

std::vector<std::string> ModuleList::codesOf(std::string_view list) {
    frame::FieldReader reader(std::string(list) + "\r\n", "required-variable list");
    std::vector<std::string> codes;
    while (!reader.atEnd()) codes.push_back(reader.field());
    return codes;
}

}  // namespace shared
