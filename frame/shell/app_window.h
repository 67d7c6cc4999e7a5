#pragma once
// The application shell every program's window stands on: suite root and window set-up at
// load, browse, the check patterns, the batch list, the job loop with its fault handling and
// job-end message, view launch and placeholder prompts.
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "frame/panels/window.h"

namespace frame {

inline constexpr std::string_view kFileFilter =
    "CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*";

// Suite root from the program's folder: cut after the last "Monsoonscope" (letter case
// counting) plus one character; without the name, the parent of a "modules" folder, else
// the folder itself. Always ends in "/".
std::string suiteRootOf(const std::string& programFolder);

class AppWindow;

// One run's choice checks, in the program's pattern (first failure shown, last failure
// shown, or a single check).
class Checks {
public:
    explicit Checks(AppWindow& w);
    // A check; `good` is not evaluated when an earlier one failed under the first-failure
    // or single pattern.
    Checks& require(const std::function<bool()>& good, const std::string& message);
    // (A bool only, so that a lambda without captures still takes the form above.)
    template <class B>
        requires std::same_as<B, bool>
    Checks& require(B good, const std::string& message) {
        return require(std::function<bool()>([good] { return good; }), message);
    }
    // A check made only while every earlier one passed, whatever the pattern.
    Checks& requireWhileOk(const std::function<bool()>& good, const std::string& message);
    // A failure found by the program itself, counted as a failing check.
    Checks& fail(const std::string& message) { return require(false, message); }
    bool ok() const { return ok_; }
    // True when every check passed; under the last-failure pattern shows the last
    // recorded message once.
    bool passed();
private:
    AppWindow& w_;
    void failed(const std::string& message);
    bool ok_ = true;
    bool shown_ = false;
    std::string last_;
};

class AppWindow : public Window {
public:
    explicit AppWindow(std::string programName);
    // A window with a row of its own (the frame's test window).
    AppWindow(std::string programName, const Variant& variant);

    const std::string& suiteRoot() const { return root_; }
    std::string outputFolder() const { return root_ + "output/"; }
    std::string supportFolder() const { return root_ + "support/"; }

    // Fills the path box (text box text or label caption) from the file-open dialog;
    // a cancelled dialog changes nothing.
    void browse(std::string_view pathBox, std::string_view filter = kFileFilter);
    // The file-open dialog for a path box, opening in the folder of the file that the box
    // names, else in the folder of the file this window's last dialog chose, else in the
    // user's current folder (a folder that is gone counts as none). The chosen file;
    // nothing on cancel.
    std::optional<std::string> chooseFile(std::string_view pathBox, std::string_view filter = kFileFilter);

    Checks beginChecks() { return Checks(*this); }

    // The run's inputs: the trimmed path alone, or with `batch` (in a program that reads
    // its batch box) every regular file of its folder ending in its last three characters,
    // sorted by name without regard to case, each as the path's folder text + its name.
    // Built in memory, complete before the first input runs. A FileFault when the folder
    // cannot be listed.
    std::vector<std::string> batchList(const std::string& path, bool batch) const;

    // Runs the job on each input of the list in order. A FileFault (or other failure) ends
    // the run with a message naming it and no job-end message; otherwise the job-end
    // message is shown. True when every input ran. `job` may also end the run with a
    // message of its own by throwing RunStopped.
    // While the run goes, a report that is one of the inputs, or a file the run wrote for
    // another input, is refused with a fault naming it (fs::RunRecord).
    // An empty list shows that nothing was found instead of the job-end message.
    bool runJob(const std::vector<std::string>& inputs,
                const std::function<void(const std::string& input)>& job);
    // The same, the batch list built from the path and the batch box first.
    bool runBatch(const std::string& path, bool batch,
                  const std::function<void(const std::string& input)>& job);
    void jobEnd();                                          // the program's job-end message

    // Starts the program's viewer (text viewer or winopen) on the report; a viewer that
    // cannot start gives a message.
    void viewReport(const std::string& reportPath);

    // Placeholder prompts: grey prompt at load; on DropDown (a combo box) or Click and
    // GotFocus (other boxes) the window-text colour is restored and (when `clear`) the
    // text emptied. kProgramColour stands for the colours of the program's row.
    static constexpr Colour kProgramColour = 0xFFFFFFFFu;
    void placeholder(std::string_view box, std::string prompt, Colour grey = kProgramColour,
                     Colour restore = kProgramColour, bool clear = true);
    bool showsPlaceholder(std::string_view box) const;     // grey and still the prompt

protected:
    // The program's own load steps, after the suite root and the window set-up.
    virtual void loaded() {}

private:
    struct Prompt {
        std::string box, text;
        Colour grey, restore;
    };
    void load();
    Colour colourOf(Colour given, Colour programs) const;
    std::string root_;
    std::vector<Prompt> prompts_;
    std::string lastChosenFolder_;
};

// Thrown by a job to end the run with its own message (already chosen by the program).
struct RunStopped {
    std::string message;
};

}  // namespace frame
