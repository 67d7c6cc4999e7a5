/*
 * Builds the ingestor's window and links its controls to the module list file and to the run that
 * converts a daily file. Choosing a module fills the software list, choosing a software shows its
 * variable codes, and Process checks the choices before handing the path to job(). The controls
 * themselves hold the state: path, module and software are read from their texts each time, and
 * the list file is opened anew for each lookup, so edits to it take effect without a restart.
 * Faults and refusals reach the user as messages.
 */
#include "SW/ingestor/window.h"

#include "SW/ingestor/ingest.h"
#include "SW/ingestor/texts.h"
#include "frame/platform/files.h"
#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"
#include "shared/module_list.h"

namespace ingestor {

using frame::Event;
using frame::Control;
using frame::Kind;

namespace {

// Both prompts are written by loaded() and compared again in chosen(), so the two places must
// share one constant.
constexpr std::string_view kModulePrompt = "Module";
constexpr std::string_view kSoftwarePrompt = "Software";

}  // namespace

// The handlers capture `this`, so the form has to stay at its address; the factory below keeps it
// on the heap, where moving the pointer does not move the form.
Form1::Form1() : AppWindow("ingestor") {
    layout();
    on("browse", Event::Click, [this] { browse("Label9"); });
    // Only the colour changes and the prompt stays as text. From then on chosen() accepts "Module"
    // as a choice.
    on("Combo1", Event::DropDown, [this] { (*this)["Combo1"].fore = frame::kWindowText; });
    on("Combo1", Event::Click, [this] { fillApplications(); });
    on("Combo2", Event::Click, [this] { showVariables(); });
    on("Process", Event::Click, [this] { process(); });
    on("View", Event::Click, [this] { view(); });
}

void Form1::layout() {
    caption = "ingestor";
    width = 15240;
    height = 10035;

    // The choices, below the help and about area.
    add(Kind::Label, "Label3", 240, 6720, 1215, 255, "Prepare for");
    auto& modules = add(Kind::ComboBox, "Combo1", 1560, 6690, 3495, 315);
    modules.back = frame::kWhite;
    auto& software = add(Kind::ComboBox, "Combo2", 5280, 6690, 3495, 315);
    software.back = frame::kWhite;
    add(Kind::Label, "Label10", 9000, 6720, 6000, 255).backTransparent = true;
    add(Kind::Label, "Label5", 240, 7140, 1215, 255, "Data file");
    add(Kind::Label, "Label9", 1560, 7140, 13440, 255).backTransparent = true;

    // Each button starts where the one before it ends: 240 + 1575 = 1815, then 3390, and so on. A
    // new width means shifting every later button.
    const int row = 7560, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "blnk", 1815, row, 1575, h).enabled = false;
    add(Kind::Button, "Process", 3390, row, 1575, h, "Process");
    add(Kind::Button, "View", 4965, row, 1575, h, "View");
    add(Kind::Button, "help", 6540, row, 1575, h, "Help");
    add(Kind::Button, "about", 8115, row, 1575, h, "About");
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 9690, row, 480, 480).visible = false;

    addCreditBlock("ingestor", 8160, "title1");
    // The shell's rule line is renamed to the name under which this window's controls are looked
    // up; the test makes it optional.
    if (Control* rule = find("rule1")) rule->name = "Line1";
    add(Kind::Label, "title2", 2880, 8835, 9480, 255).backTransparent = true;

    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addMessagePanel(5760, 2640);
}

// Sets the starting state: no entry selected and a grey prompt in both boxes. The grey is what
// marks the text as a prompt, so colour and text have to be set together.
void Form1::loaded() {
    auto& software = (*this)["Combo2"];
    software.items.clear();
    software.listIndex = -1;
    software.fore = frame::kGrey;
    software.text = std::string(kSoftwarePrompt);
    auto& modules = (*this)["Combo1"];
    modules.items = {"Rainfall Analysis", "Temperature Analysis "};
    modules.listIndex = -1;
    modules.fore = frame::kGrey;
    modules.text = std::string(kModulePrompt);
}

std::string Form1::moduleListPath() const { return suiteRoot() + std::string(kModuleListFile); }

// The old entries go before the file is read, so a faulty list leaves an empty box and a message
// instead of the previous module's software. The variable codes are cleared as well, since they
// belonged to the earlier choice.
void Form1::fillApplications() {
    auto& software = (*this)["Combo2"];
    software.fore = frame::kWindowText;
    software.items.clear();
    software.listIndex = -1;
    software.text.clear();
    try {
        software.items = shared::ModuleList::open(moduleListPath()).applicationsOf(trimmed("Combo1"));
    } catch (const frame::FileFault& f) {
        say(f.what());
    }
    setText("Label10", "");
}

void Form1::showVariables() {
    try {
        setText("Label10", shared::ModuleList::open(moduleListPath())
                               .shownVariables(trimmed("Combo1"), trimmed("Combo2")));
    } catch (const frame::FileFault& f) {
        // Clears the codes of the previous software so that they do not stand beside the new
        // choice.
        setText("Label10", "");
        say(f.what());
    }
}

// A grey "Module" is not a choice, the same word in the normal text colour is, and a text of
// blanks never is.
bool Form1::chosen(std::string_view box, std::string_view prompt) const {
    const auto& c = (*this)[box];
    if (frame::trim(c.text).empty()) return false;
    return !(c.fore == frame::kGrey && c.text == prompt);
}

bool Form1::knownApplication() const {
    try {
        return listHolds(shared::ModuleList::open(moduleListPath()), trimmed("Combo2"));
    } catch (const frame::FileFault&) {
        return true;   // the run itself reports the missing or faulty list
    }
}

void Form1::process() {
    auto checks = beginChecks();
    checks.require(!trimmed("Label9").empty(), "NO Data file selected ");
    checks.require([this] { return chosen("Combo1", kModulePrompt); }, "NO Module selected ");
    // The list file is read only when the box holds a choice, because && stops at the first false.
    checks.require([this] { return chosen("Combo2", kSoftwarePrompt) && knownApplication(); },
                   "NO Software selected ");
    if (!checks.passed()) return;
    const std::string input = trimmed("Label9");
    runJob({input}, [this](const std::string& in) { job(in); });
}

// The order matters: headings are known only after readHeader(), and the column has to be named
// before build(). The file is written last, from finished content, so a fault in the input leaves
// no partial result.
void Form1::job(const std::string& input) {
    const auto list = shared::ModuleList::open(moduleListPath());
    // The list found is shown before it is checked, so a list that cannot serve the
    // output is seen beside the message naming it.
    setText("Label10", list.requiredVariables(trimmed("Combo2")));
    Run run(list, trimmed("Combo2"), input, outputFolder());
    run.readHeader();
    if (run.asksForColumn()) {
        (*this)["List1"].items = headingRows(run.headings());
        std::string answer;
        // An answer of blanks is trimmed to nothing and asks again; a cancelled box gives no value
        // and ends the run.
        while (answer.empty()) {
            auto typed = platform().inputBox(std::string(kPrompt));
            if (!typed) throw frame::RunStopped{std::string(kNoVariable)};
            answer = frame::trim(*typed);
        }
        run.nameColumn(answer);
    }
    std::string content;
    try {
        content = run.build();
    } catch (const Refused& r) {
        // A refusal becomes the stop that the job runner shows as a message.
        throw frame::RunStopped{r.message};
    }
    // The result never replaces its own input.
    frame::fs::writeReport(run.resultPath(), content, {input});
}

void Form1::view() {
    const std::string path = trimmed("Label9");
    if (path.empty()) {
        say("NO Data file selected   ");
        return;
    }
    // The folder in the label is dropped, since results lie in the output folder under the input's
    // file name.
    viewReport(outputFolder() + frame::fs::fileName(path));
}

}  // namespace ingestor

std::unique_ptr<frame::Form> make_window_ingestor() { return std::make_unique<ingestor::Form1>(); }
