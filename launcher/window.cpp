#include "launcher/window.h"

#include <cstdint>
#include <limits>

#include "frame/platform/files.h"
#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "launcher/texts.h"
#include "shared/module_list.h"

namespace launcher {

using frame::Event;
using frame::Control;
using frame::Kind;

namespace {

constexpr int kListHeight = 5500;
constexpr int kScrollMin = 10, kScrollMax = 2517;

// 16-bit whole-number arithmetic of the help picture's scroll; nothing when a step leaves
// the range (the bar's own range keeps it inside).
bool fits16(long v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

frame::Font timesBold12() {
    frame::Font f;
    f.name = "Times New Roman";
    f.size = 12;
    f.bold = true;
    return f;
}

}  // namespace

Launcher::Launcher() : Window("Monsoonscope") {
    caption = " Monsoonscope";
    width = 14025;
    height = 9270;
    layout();
    on("Form", Event::Load, [this] { load(); });
    on("Form", Event::Activate, [this] { activate(); });
    on("Image1", Event::Click, [this] { playStartSound(); });
    on("Combo1", Event::Click, [this] { moduleChosen(); });
    on("select1", Event::Click, [this] { select(); });
    on("Help", Event::Click, [this] { help(); });
    on("About", Event::Click, [this] { about(); });
    on("VScroll1", Event::Change, [this] { scroll(); });
}

void Launcher::layout() {
    // Back to front: the help picture, the list box in front of it (hidden while a
    // picture is shown), the scroll bar and the bar above the picture, the message panel,
    // then the about picture, which lies in front of the panel.
    const int listWidth = width - 528;
    Control& pic1 = add(Kind::PictureBox, "Picture1", 240, 240, listWidth - 300, kListHeight);
    pic1.visible = false;
    pic1.back = frame::kWhite;
    pic1.picture = std::string(kHelpText);
    pic1.pictureWidth = 880;
    pic1.pictureHeight = 2045;

    Control& list = add(Kind::ListBox, "List1", 240, 240, listWidth, kListHeight);
    list.enabled = false;
    list.back = frame::kWhite;

    Control& bar = add(Kind::VScrollBar, "VScroll1", listWidth, 220, 300, kListHeight);
    bar.visible = false;
    bar.min = kScrollMin;
    bar.max = kScrollMax;
    bar.value = kScrollMin;
    bar.smallChange = 10;
    bar.largeChange = 10;

    Control& border = add(Kind::Button, "tborder", 250, 1, width - 480, 250);
    border.visible = false;

    addMessagePanel(5175, 2400);

    Control& pic2 = add(Kind::PictureBox, "Picture2", 240, 240, listWidth, kListHeight);
    pic2.visible = false;
    pic2.back = frame::kWhite;
    pic2.picture = std::string(kAboutText);
    pic2.pictureWidth = 900;
    pic2.pictureHeight = 367;

    // The choice row below the list box.
    Control& modules = add(Kind::Label, "Modules", 600, 5880, 4200, 300, "Modules");
    modules.font = timesBold12();
    modules.backTransparent = true;
    Control& software = add(Kind::Label, "Software", 5100, 5880, 4200, 300, "Application");
    software.font = timesBold12();
    software.backTransparent = true;
    add(Kind::ComboBox, "Combo1", 600, 6200, 4200, 405).font = timesBold12();
    add(Kind::ComboBox, "Combo2", 5100, 6200, 4200, 405).font = timesBold12();
    add(Kind::Button, "select1", 9700, 6180, 1200, 435, "Select");
    add(Kind::Button, "Help", 11000, 6180, 1200, 435, "Help");
    add(Kind::Button, "About", 12300, 6180, 1200, 435, "About");

    // The credit block below the choice row: the logo with a border, the suite name in
    // MS Sans Serif, the title at 36 points and the blue rule under its own name.
    addCreditBlock("Monsoonscope", 6900);
    if (Control* logo = find("Image1")) logo->border = true;
    if (Control* name = find("msname")) {   // wider than the logo: the name in full
        name->font.name = "MS Sans Serif";
        name->left = 90;
        name->width = 1500;
    }
    if (Control* title = find("ttl1")) {
        title->font.size = 36;
        title->top = 6780;
        title->height = 840;
    }
    if (Control* rule = find("rule1")) rule->name = "blueline";
}

void Launcher::load() {
    folder_ = platform().programFolder();
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    // Window set-up: normal state, the scroll bar 300 wide, the list box placed and sized.
    maximisedDesign = false;
    borderStyle = 3;
    (*this)["VScroll1"].width = 300;
    Control& list = (*this)["List1"];
    list.left = 240;
    list.top = 240;
    list.width = width - 528;
    list.height = kListHeight;
    try {
        shared::ModuleNames names = shared::ModuleList::open(moduleListPath()).moduleNames();
        (*this)["Combo1"].items = names.modules;
        // Kept as the message text until the first message replaces it.
        messageText = names.soundKeyword;
    } catch (const frame::FileFault& fault) {
        say(fault.what());
    }
    if (refresh) refresh();
}

void Launcher::activate() {
    if (refresh) refresh();
    // The window becomes active once after its load; later activations play nothing.
    if (activated_) return;
    activated_ = true;
    if (messageText == shared::kSoundOnKeyword) playStartSound();
}

void Launcher::playStartSound() {
    platform().playSound(frame::fs::resolve(folder_ + "support/P9U8MKF71"));
}

void Launcher::moduleChosen() {
    Control& apps = (*this)["Combo2"];
    apps.items.clear();
    apps.text.clear();
    apps.listIndex = -1;
    try {
        apps.items = shared::ModuleList::open(moduleListPath()).applicationsOf(trimmed("Combo1"));
    } catch (const frame::FileFault& fault) {
        say(fault.what());
    }
}

void Launcher::select() {
    bool ok = true;
    if (trimmed("Combo1").empty()) {
        say("NO Module selected ");
        ok = false;
    }
    if (ok && trimmed("Combo2").empty()) {
        say("NO Application selected ");
        ok = false;
    }
    if (!ok) return;

    const std::string name = trimmed("Combo2");
    // The typed text becomes part of a program path: a plain name only, with no "..".
    if (!frame::fs::isPlainName(name) || name.find("..") != std::string::npos) {
        say("Not an application name: " + name);
        return;
    }
    const std::string program = folder_ + "modules/" + name;
    if (!frame::fs::exists(program) || frame::fs::isFolder(program)) {
        say("Application not found: modules/" + name);
        return;
    }
    hideMessage();
    if (!platform().startProgram(frame::fs::resolve(program), {}))
        say("Application could not be started: modules/" + name);
}

void Launcher::help() {
    Control& pic = (*this)["Picture1"];
    Control& list = (*this)["List1"];
    Control& bar = (*this)["VScroll1"];
    Control& border = (*this)["tborder"];
    if (pic.visible) {
        pic.visible = bar.visible = border.visible = false;
        list.visible = true;
        return;
    }
    list.visible = false;
    hide("Picture2");
    border.top = 1;
    border.height = 250;
    border.left = 250;
    border.width = width - 480;
    border.visible = true;
    pic.left = 240;
    pic.top = 240;
    pic.width = list.width - bar.width;
    pic.height = list.height;
    pic.visible = true;
    bar.left = list.width;
    bar.top = 220;
    bar.height = list.height;
    bar.visible = true;
}

void Launcher::about() {
    Control& pic = (*this)["Picture2"];
    Control& list = (*this)["List1"];
    if (pic.visible) {
        pic.visible = false;
        list.visible = true;
        return;
    }
    list.visible = false;
    hide("Picture1");
    hide("VScroll1");
    hide("tborder");
    pic.left = 240;
    pic.top = 240;
    pic.width = list.width;
    pic.height = list.height;
    pic.visible = true;
}

void Launcher::scroll() {
    const long step = 10L * (*this)["VScroll1"].value;
    const long top = 350 - step;
    if (!fits16(step) || !fits16(top)) return;
    Control& pic = (*this)["Picture1"];
    pic.top = static_cast<int>(top);
    pic.height = (*this)["List1"].height - 110 + static_cast<int>(step);
}

}  // namespace launcher

std::unique_ptr<frame::Form> make_window_Monsoonscope() {
    return std::make_unique<launcher::Launcher>();
}
