#include "frame/form/form.h"

#include <algorithm>
#include <stdexcept>

namespace frame {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Defaults of a freshly drawn control: buttons, labels, check boxes and picture boxes take
// the button face as background, the boxes that hold text the window background.
Colour defaultBack(Kind kind) {
    switch (kind) {
    case Kind::Label:
    case Kind::CheckBox:
    case Kind::Button:
    case Kind::PictureBox:
        return kButtonFace;
    default:
        return kWindowBack;
    }
}

}  // namespace

Colour colourFromText(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '&')) t.remove_suffix(1);
    if (t.size() >= 2 && t[0] == '&' && lower(t[1]) == 'h') t.remove_prefix(2);
    else if (t.size() >= 2 && t[0] == '0' && lower(t[1]) == 'x') t.remove_prefix(2);
    if (t.empty() || t.size() > 8) throw std::invalid_argument("not a colour: " + std::string(text));
    Colour c = 0;
    for (char ch : t) {
        const int d = hexDigit(ch);
        if (d < 0) throw std::invalid_argument("not a colour: " + std::string(text));
        c = (c << 4) | static_cast<Colour>(d);
    }
    return c;
}

Form::Form(std::string programName) : programName_(std::move(programName)) {
    // Window designs hold a reference to a control while they add the next ones; the room
    // kept here means adding does not reallocate, so the controls of the bottom layer stay
    // where they are (controls of a raised layer move back one place at each adding).
    controls_.reserve(512);
}

Control& Form::add(Kind kind, std::string name, int left, int top, int width, int height,
                   std::string text) {
    Control c;
    c.kind = kind;
    c.name = std::move(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = std::move(text);
    c.back = defaultBack(kind);
    c.added = ++added_;
    // Behind every control of a higher layer.
    auto at = std::find_if(controls_.begin(), controls_.end(),
                           [](const Control& k) { return k.z > 0; });
    return *controls_.insert(at, std::move(c));
}

Control* Form::find(std::string_view name) {
    for (auto& c : controls_)
        if (c.name == name) return &c;
    for (auto& c : controls_)
        if (sameNoCase(c.name, name)) return &c;
    return nullptr;
}

const Control* Form::find(std::string_view name) const {
    return const_cast<Form*>(this)->find(name);
}

Control& Form::operator[](std::string_view name) {
    if (Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name));
}

const Control& Form::operator[](std::string_view name) const {
    if (const Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name));
}

bool Form::has(std::string_view name) const { return find(name) != nullptr; }

void Form::setLayer(std::string_view name, int z) {
    (*this)[name].z = z;
    std::sort(controls_.begin(), controls_.end(), [](const Control& a, const Control& b) {
        return a.z != b.z ? a.z < b.z : a.added < b.added;
    });
}

void Form::on(std::string_view control, Event event, Handler handler) {
    handlers_[{lowered(control), event}].push_back(std::move(handler));
}

bool Form::handles(std::string_view control, Event event) const {
    return handlers_.count({lowered(control), event}) != 0;
}

void Form::fire(std::string_view control, Event event) {
    auto it = handlers_.find({lowered(control), event});
    if (it == handlers_.end()) return;
    // A handler may register further handlers: run a copy of the list as it is now.
    const std::vector<Handler> list = it->second;
    for (const auto& h : list) h();
}

Platform& Form::platform() {
    if (!platform_) throw std::logic_error("window " + programName_ + " has no platform attached");
    return *platform_;
}

std::string Form::trimmed(std::string_view name) const {
    std::string_view t = (*this)[name].text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

}  // namespace frame
