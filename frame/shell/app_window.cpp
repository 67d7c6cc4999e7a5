#include "frame/shell/app_window.h"

#include <exception>

#include "frame/platform/files.h"
#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"

namespace frame {

namespace {

constexpr std::string_view kSuiteName = "Monsoonscope";

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string suiteRootOf(const std::string& programFolder) {
    // Cut after the last occurrence of the name (letter case counting) and one character:
    // the separator that follows the name.
    const auto at = programFolder.rfind(kSuiteName);
    // substr clamps its count, so a folder ending in the name works too: in "/c/Monsoonscope" the
    // name starts at 3, 3 + 12 + 1 asks for 16 of 15 characters, and withSlash() adds the missing
    // separator.
    if (at != std::string::npos) return withSlash(programFolder.substr(0, at + kSuiteName.size() + 1));
    // A folder without the name: an application in a modules folder has the suite above it.
    std::string folder = programFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string last = fs::fileName(folder);
    if (equalsNoCase(last, "modules")) {
        std::string parent = fs::folderOf(folder);
        return parent.empty() ? std::string("./") : parent;
    }
    // The stripping loop stops at one character, so "/" stays as it is and gets no second slash.
    return withSlash(folder);
}

// Checks --------------------------------------------------------------------------------

Checks::Checks(AppWindow& w) : w_(w) {}

// ok_ is never set back to true, so each run needs a Checks of its own from beginChecks().
void Checks::failed(const std::string& message) {
    ok_ = false;
    if (w_.variant().checks == CheckPattern::Last) {
        last_ = message;
    } else {
        w_.say(message);
        // Without this, passed() would go on to say the empty last_ after the message already
        // shown.
        shown_ = true;
    }
}

Checks& Checks::require(const std::function<bool()>& good, const std::string& message) {
    // First failure and single check: later checks are not made once one has failed.
    if (!ok_ && w_.variant().checks != CheckPattern::Last) return *this;
    if (!good()) failed(message);
    return *this;
}

Checks& Checks::requireWhileOk(const std::function<bool()>& good, const std::string& message) {
    // Matters under CheckPattern::Last, where a second failure would replace the message held in
    // last_.
    if (!ok_) return *this;
    if (!good()) failed(message);
    return *this;
}

bool Checks::passed() {
    if (!ok_ && !shown_) {
        shown_ = true;
        w_.say(last_);
    }
    return ok_;
}

// AppWindow -----------------------------------------------------------------------------

AppWindow::AppWindow(std::string programName) : AppWindow(programName, variantOf(programName)) {}

AppWindow::AppWindow(std::string programName, const Variant& variant)
    : Window(std::move(programName), variant) {
    width = variant.windowWidth;
    // Left to the event because load() calls the virtual loaded(), which would not reach a derived
    // class from this constructor, and because it needs the platform, attached later.
    on("Form", Event::Load, [this] { load(); });
}

void AppWindow::load() {
    root_ = suiteRootOf(platform().programFolder());
    const Variant& v = variant();
    if (!v.keepDesignState) {
        maximisedDesign = false;   // opens in its normal state, at its design size
        borderStyle = 3;           // fixed dialog
        if (Control* bar = find("VScroll1")) bar->width = 300;
    }
    if (Control* list = find("List1")) {
        list->left = v.listLeft;
        list->top = 240;
        list->width = width - v.listWidthLess;
        list->height = v.listHeight;
    }
    // Comes after the set-up, so that a program's own steps can override it and find root_ filled;
    // refresh follows to see the final state.
    loaded();
    if (refresh) refresh();
}

Colour AppWindow::colourOf(Colour given, Colour programs) const {
    return given == kProgramColour ? programs : given;
}

std::optional<std::string> AppWindow::chooseFile(std::string_view pathBox, std::string_view filter) {
    std::string start;
    for (const std::string& folder : {fs::folderOf(trimmed(pathBox)), lastChosenFolder_}) {
        if (!folder.empty() && fs::isFolder(folder)) {
            start = fs::resolve(folder);
            break;
        }
    }
    auto chosen = platform().openFile(std::string(filter), start);
    if (!chosen || chosen->empty()) return std::nullopt;   // cancelled
    lastChosenFolder_ = fs::folderOf(*chosen);
    return chosen;
}

void AppWindow::browse(std::string_view pathBox, std::string_view filter) {
    const auto chosen = chooseFile(pathBox, filter);
    if (chosen) setText(pathBox, *chosen);   // a cancelled dialog leaves the box as it was
}

std::vector<std::string> AppWindow::batchList(const std::string& path, bool batch) const {
    const std::string p = trim(path);
    // The disk is not looked at here, so a blank path still gives a list of one entry, which
    // runJob() does not count as empty.
    if (!batch || !variant().batchRead) return {p};
    // Listed under the folder text as the user gave it.
    const std::string folder = fs::folderOf(p);
    std::vector<std::string> list = fs::listBatch(p);
    for (auto& entry : list) entry = folder + fs::fileName(entry);
    return list;
}

bool AppWindow::runJob(const std::vector<std::string>& inputs,
                       const std::function<void(const std::string& input)>& job) {
    if (inputs.empty()) {
        say("NO input file found ");
        return false;
    }
    // The run's reports are checked against the whole list and against each other: none
    // replaces an input of the run, and no input's result replaces another's.
    fs::RunRecord record(inputs);
    for (const auto& input : inputs) {
        try {
            record.startInput(input);
            job(input);
        } catch (const RunStopped& stop) {
            say(stop.message);
            return false;
        } catch (const FileFault& fault) {
            say(fault.what());
            return false;
        } catch (const std::exception& e) {
            say(input + ": " + e.what());
            return false;
        }
    }
    jobEnd();
    return true;
}

bool AppWindow::runBatch(const std::string& path, bool batch,
                         const std::function<void(const std::string& input)>& job) {
    std::vector<std::string> inputs;
    try {
        // Only the listing is guarded here; faults of the job itself are handled inside runJob().
        inputs = batchList(path, batch);
    } catch (const FileFault& fault) {
        say(fault.what());
        return false;
    }
    return runJob(inputs, job);
}

void AppWindow::jobEnd() { say(std::string(variant().jobEnd)); }

void AppWindow::viewReport(const std::string& reportPath) {
    const ViewerKind kind = variant().viewer == Viewer::Program ? ViewerKind::Program : ViewerKind::Text;
    // The file as it stands on disk: reports are written to an existing file of the same
    // name in any letter case, and the viewer matches names exactly.
    const std::string report = fs::resolve(reportPath);
    if (platform().view(kind, report, root_)) return;
    // Named as the user can look for it: the desktop's text viewer, or the suite's own.
    if (kind == ViewerKind::Program)
        say("The viewer program " + supportFolder() + "winopen could not be started for " + report);
    else
        say("No text viewer could be started for " + report);
}

void AppWindow::placeholder(std::string_view box, std::string prompt, Colour grey, Colour restore,
                            bool clear) {
    Control& c = (*this)[box];
    grey = colourOf(grey, variant().promptGrey);
    restore = colourOf(restore, variant().promptRestore);
    // A copy, because the handlers can run long after the view in box has ended; they look the
    // control up again by this name.
    const std::string name = c.name;
    c.fore = grey;
    c.text = prompt;
    prompts_.push_back({name, std::move(prompt), grey, restore});
    auto restoreBox = [this, name, restore, clear] {
        Control& k = (*this)[name];
        k.fore = restore;
        if (clear) k.text.clear();
    };
    if (c.kind == Kind::ComboBox) {
        on(name, Event::DropDown, restoreBox);
    } else {
        // Both handlers stay connected: with clear set, a later click also empties what the user
        // has typed.
        on(name, Event::GotFocus, restoreBox);
        on(name, Event::Click, restoreBox);
    }
}

bool AppWindow::showsPlaceholder(std::string_view box) const {
    // Colour and text must both match, since with clear off the text stays and only the colour
    // tells a prompt from an entry.
    const Control& c = (*this)[box];
    for (const auto& p : prompts_)
        if (p.box == c.name) return c.fore == p.grey && c.text == p.text;
    return false;
}

}  // namespace frame
