#pragma once
// A suite window: the window model plus the message panel and the help and about panels,
// with the layout numbers of the program's row in the variants table.
#include <string>
#include <string_view>
#include "frame/form/form.h"
#include "frame/shell/variants.h"

namespace frame {

class Window : public Form {
public:
    explicit Window(std::string programName);   // looks up the program's variant row
    const Variant& variant() const { return *variant_; }

    // The window-level message text and the panel operation: shows the seven boxes,
    // puts N blanks and the stored message text into msgtxt01, beeps (500 Hz, 200 ms)
    // where the program beeps. The argument is not used, as callers store it first.
    std::string messageText;
    void message(const std::string& unused = {});
    void say(const std::string& text) { messageText = text; message(text); }  // set + show
    void hideMessage();                                    // the close box's operation

    // Design helpers, called from a program's layout:
    // the seven boxes of the panel, msgtxt01's top left corner at (left, top);
    void addMessagePanel(int left, int top);
    // List1, tborder, Picture1, VScroll1 and Picture2 with the help and about texts
    // drawn as pictures of the program's sizes, and their handlers (application variant).
    void addHelpAbout(std::string helpText, std::string aboutText);
    // The credit block: logo, suite name, title (red, bold italic), blue rule, credits,
    // second logo, at the window's usual places below the panels.
    void addCreditBlock(std::string title, int top = 6700);

private:
    const Variant* variant_;
};

}  // namespace frame
