#include "frame/form/form.h"

#include <charconv>
#include <stdexcept>

#include "frame/platform/platform.h"

namespace frame {

Colour colourFromText(std::string_view text) {
    // "&H00808080", "&H80000008&", "&H808080" (fewer digits: leading zeros).
    if (text.size() >= 2 && (text[0] == '&') && (text[1] == 'H' || text[1] == 'h')) text.remove_prefix(2);
    if (!text.empty() && text.back() == '&') text.remove_suffix(1);
    Colour value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || p != text.data() + text.size()) return kWindowText;
    return value;
}

Form::Form(std::string programName) : programName_(std::move(programName)) {}

Control& Form::add(Kind kind, std::string name, int left, int top, int w, int h, std::string text) {
    Control c;
    c.kind = kind;
    c.name = std::move(name);
    c.left = left;
    c.top = top;
    c.width = w;
    c.height = h;
    c.text = std::move(text);
    switch (kind) {
        case Kind::TextBox:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::CheckList:
            c.back = kWhite;
            break;
        case Kind::Button:
            c.back = kButtonFace;
            break;
        case Kind::Label:
        case Kind::CheckBox:
            c.back = kButtonFace;
            break;
        default:
            break;
    }
    controls_.push_back(std::move(c));
    return controls_.back();
}

Control& Form::operator[](std::string_view name) {
    for (auto& c : controls_)
        if (c.name == name) return c;
    throw std::out_of_range("the window has no control named " + std::string(name));
}

const Control& Form::operator[](std::string_view name) const {
    for (const auto& c : controls_)
        if (c.name == name) return c;
    throw std::out_of_range("the window has no control named " + std::string(name));
}

bool Form::has(std::string_view name) const {
    for (const auto& c : controls_)
        if (c.name == name) return true;
    return false;
}

void Form::on(std::string_view control, Event event, Handler handler) {
    handlers_[{std::string(control), event}] = std::move(handler);
}

bool Form::handles(std::string_view control, Event event) const {
    return handlers_.count({std::string(control), event}) != 0;
}

void Form::fire(std::string_view control, Event event) {
    auto it = handlers_.find({std::string(control), event});
    if (it == handlers_.end()) return;
    Handler h = it->second;   // a handler may register others while it runs
    h();
}

Platform& Form::platform() {
    if (!platform_) throw std::logic_error("the window " + programName_ + " has no platform attached");
    return *platform_;
}

std::string Form::trimmed(std::string_view name) const {
    const std::string& t = (*this)[name].text;
    auto b = t.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    auto e = t.find_last_not_of(' ');
    return t.substr(b, e - b + 1);
}

}  // namespace frame
