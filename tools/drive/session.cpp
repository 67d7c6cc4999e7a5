/*
 * Drives a window from a text script and passes each resulting line to a sink. A session attaches
 * its own recording platform to the window, fires the opening events, then carries out one command
 * a line, changing control state and firing the matching event as a user's action would. Lines
 * from the platform and the session's own error lines go through the same sink, so they come out
 * in the order they arise. When the session ends, the window is handed to a longer-lived platform.
 */
#include "tools/drive/session.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sstream>
#include <string_view>

#include "frame/panels/window.h"
#include "frame/platform/recording.h"

namespace frame::drive {

namespace {

// The first word of a line and the rest after the one blank that follows it, verbatim.
struct Split {
    // Both views point into the line that was split, so they are good only while that string is
    // alive and unchanged.
    std::string_view word, rest;
};

// Only the first blank separates: "Text1  a b" gives "Text1" and " a b", keeping the second blank.
// Without a blank the rest is empty, so "set Text1" clears the box.
Split split(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// Accepts a whole number with blanks around it; "12x", an empty text or a value too large for int
// gives false. The out value may already be overwritten then ("12x" leaves 12), so it counts only
// on true.
bool number(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// The platform a window keeps once its session is over: it records nothing anyone reads.
RecordingPlatform& afterSession() {
    thread_local RecordingPlatform p;
    return p;
}

class Session {
public:
    using Sink = std::function<void(const std::string&)>;
    // The root gets its closing slash before the subfolder is added: "/suite" becomes
    // "/suite/modules/" for an application.
    Session(Form& window, const std::string& root, Sink out) : w_(window), out_(std::move(out)) {
        std::string folder = root;
        if (folder.empty() || folder.back() != '/') folder += '/';
        // An application lives in the modules folder, the launcher in the suite root itself.
        if (window.programName() != "Monsoonscope") folder += "modules/";
        platform_.setProgramFolder(folder);
        platform_.onLine = [this](const std::string& line) { out_(line); };
        w_.attach(platform_);
    }
    // The platform dies with the session while the window lives on, so the window must be moved to
    // another one first. The program folder is carried over to keep its paths the same.
    ~Session() {
        afterSession().setProgramFolder(platform_.programFolder());
        w_.attach(afterSession());
    }
    // A copy would be unsound: the platform's line callback holds this object's address, and the
    // window is attached to this object's platform.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run(std::istream& script) {
        // Both events fire before the first command is read, even for an empty script.
        fire("Form", Event::Load);
        fire("Form", Event::Activate);
        std::string line;
        while (std::getline(script, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            command(line);
        }
    }

private:
    void print(const std::string& line) { out_(line); }

    // Runs the handlers as user input does: a fault becomes a message and the window goes on.
    void fire(std::string_view name, Event event) {
        try {
            w_.fire(name, event);
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("An unexpected fault ended the action.");
        }
    }

    // Prefers the window's own message panel; a window without one, or a failure while showing the
    // message, falls back to an error line. Either way the script continues.
    void report(const std::string& text) {
        if (auto* win = dynamic_cast<Window*>(&w_); win && win->has("msgtxt01")) {
            try {
                win->say(text);
                return;
            } catch (...) {
            }
        }
        print("error " + text);
    }

    // A null result has already been reported, so callers just skip their work.
    Control* control(std::string_view name) {
        Control* c = w_.find(name);
        if (!c) print("error no control " + std::string(name));
        return c;
    }

    void command(std::string_view line) {
        if (line.empty()) return;
        const auto [word, rest] = split(line);
        if (word == "dialog") {
            // A bare "dialog" queues an answer with no path, whereas a bare "input" queues an
            // empty text.
            if (rest.empty()) platform_.queueDialog(std::nullopt);
            else platform_.queueDialog(std::string(rest));
        } else if (word == "input") {
            platform_.queueInput(std::string(rest));
        } else if (word == "set") {
            // Changes the text without firing an event. For a list, a text that matches no item
            // sets the index to -1, as with typed text.
            const auto [name, text] = split(rest);
            if (Control* c = control(name)) {
                c->text = std::string(text);
                if (c->kind == Kind::ComboBox || c->kind == Kind::ListBox) {
                    auto it = std::find(c->items.begin(), c->items.end(), c->text);
                    c->listIndex = it == c->items.end() ? -1 : int(it - c->items.begin());
                }
            }
        } else if (word == "tick") {
            const auto [name, value] = split(rest);
            int v = 0;
            if (!number(value, v) || (v != 0 && v != 1)) return print("error tick needs 0 or 1: " + std::string(line));
            if (Control* c = control(name)) {
                // The name is copied because the handler runs arbitrary window code, which may
                // alter the control it came from.
                const std::string n = c->name;
                // Setting the value a box already has fires nothing.
                if (c->value != v) {
                    c->value = v;
                    fire(n, Event::Click);
                }
            }
        } else if (word == "choose") {
            const auto [name, item] = split(rest);
            Control* c = control(name);
            if (c && c->kind == Kind::ComboBox) {
                // A combo box's item is picked from its opened list.
                const std::string n = c->name;
                fire(n, Event::DropDown);
                // The DropDown handler may have changed the controls, so the control is looked up
                // afresh and its items are read only now.
                c = w_.find(n);
            }
            if (c) {
                auto it = std::find(c->items.begin(), c->items.end(), item);
                if (it == c->items.end())
                    return print("error no item " + std::string(item) + " in " + c->name);
                // Index and text are both set before the Click, so the handler sees the finished
                // choice. With items "Lines" and "Blank lines", "choose Combo1 Blank lines" sets
                // index 1.
                c->listIndex = int(it - c->items.begin());
                c->text = *it;
                fire(std::string(c->name), Event::Click);
            }
        } else if (word == "check") {
            const auto [name, tail] = split(rest);
            const auto [index, value] = split(tail);
            int i = 0, v = 0;
            if (!number(index, i) || !number(value, v) || i < 0 || (v != 0 && v != 1))
                return print("error check needs an index and 0 or 1: " + std::string(line));
            if (Control* c = control(name)) {
                if (std::size_t(i) >= c->items.size())
                    return print("error no item " + std::to_string(i) + " in " + c->name);
                // The marks may be fewer than the items; the new ones start unticked, and the
                // index checked above is then in range.
                if (c->checked.size() < c->items.size()) c->checked.resize(c->items.size(), false);
                c->checked[std::size_t(i)] = v == 1;
                c->listIndex = i;
                fire(std::string(c->name), Event::Click);
            }
        } else if (word == "click" || word == "dropdown" || word == "focus") {
            const Event e = word == "click" ? Event::Click : word == "dropdown" ? Event::DropDown : Event::GotFocus;
            if (Control* c = control(rest)) fire(std::string(c->name), e);
        } else if (word == "scroll") {
            const auto [name, value] = split(rest);
            int v = 0;
            if (!number(value, v)) return print("error scroll needs a whole number: " + std::string(line));
            // The bounds are ordered first because clamp needs low before high and a bar may run
            // backwards. In a range of 0 to 30, 45 becomes 30.
            if (Control* c = control(name)) {
                // A scroll bar holds only values of its range.
                c->value = std::clamp(v, std::min(c->min, c->max), std::max(c->min, c->max));
                fire(std::string(c->name), Event::Change);
            }
        } else if (word == "show") {
            // The line starts with the name as the command gives it.
            if (const Control* c = control(rest)) {
                print(std::string(rest) + " visible=" + (c->visible ? "1" : "0") + " left=" + std::to_string(c->left) +
                      " top=" + std::to_string(c->top) + " width=" + std::to_string(c->width) +
                      " height=" + std::to_string(c->height) + " text=" + c->text);
            }
        } else {
            print("error unknown command " + std::string(line));
        }
    }

    Form& w_;
    // Declared before the platform, whose callback uses it, so it is destroyed after it.
    Sink out_;
    RecordingPlatform platform_;
};

}  // namespace

void run(Form& window, const std::string& root, std::istream& script,
         const std::function<void(const std::string& line)>& out) {
    Session s(window, root, out);
    s.run(script);
}

std::string run(Form& window, const std::string& root, const std::string& script) {
    std::string printed;
    std::istringstream in(script);
    run(window, root, in, [&](const std::string& line) { printed += line + "\n"; });
    return printed;
}

// Owns the window until the return, so it outlives the session inside the call.
std::string run(std::unique_ptr<Form> window, const std::string& root, const std::string& script) {
    return run(*window, root, script);
}

}  // namespace frame::drive
