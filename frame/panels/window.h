#pragma once
// A suite window: the window model plus the message panel and the help and about panels,
// with the layout numbers of the program's row in the variants table.
#include <string>
#include <string_view>
#include "frame/form/form.h"
#include "frame/shell/variants.h"

namespace frame {

// The seven boxes of the message panel, in the order the panel shows and hides them.
inline constexpr const char* kPanelBoxes[] = {"msgtxt00", "msgtxt01", "msgtxt93", "msgtxt94",
                                              "msgtxt95", "msgtxt96", "msgtxt99"};

class Window : public Form {
public:
    explicit Window(std::string programName);   // looks up the program's variant row
    // A window with a row of its own (test windows of the frame).
    Window(std::string programName, const Variant& variant);
    const Variant& variant() const { return *variant_; }

    // The window-level message text and the panel operation: shows the seven boxes,
    // puts N blanks and the stored message text into msgtxt01, beeps (500 Hz, 200 ms)
    // where the program beeps. The argument is not used, as callers store it first.
    // A text that the box cannot show whole (as the window's textHeight measures it)
    // makes the panel grow downward until it fits, as far as the window reaches; what
    // still does not fit scrolls, with a scroll bar and without the icon, which would
    // lie over the scrolled lines. A text that fits keeps the designed panel.
    std::string messageText;
    void message(const std::string& unused = {});
    void say(const std::string& text) { messageText = text; message(text); }  // set + show
    void hideMessage();                                    // the close box's operation
    bool messageVisible() const;

    // Design helpers, called from a program's layout:
    // the seven boxes of the panel, msgtxt01's top left corner at (left, top). They stay in
    // front of every other control, except the about picture of windows whose about picture
    // lies in front of the panel; a window of that kind that places its own about picture
    // (the launcher) keeps the order of adding.
    void addMessagePanel(int left, int top);
    // List1, tborder, Picture1, VScroll1 and Picture2 with the help and about texts
    // drawn as pictures of the program's sizes, and their handlers (application variant).
    // The buttons are found by the names help and about in any letter case.
    void addHelpAbout(std::string helpText, std::string aboutText);
    // The credit block: logo, suite name, title (red, bold italic), blue rule, credits,
    // second logo, at the window's usual places below the panels. titleLabel names the
    // title's label (ttl1 in most windows).
    void addCreditBlock(std::string title, int top = 6700, std::string titleLabel = "ttl1");

    // The application variant's panel handlers, for windows that call them themselves.
    void toggleHelp();
    void toggleAbout();
    void scrollHelp();

    // Layout numbers of the help panel in this window (W = the window's width).
    int barWidth() const;
    int scrollBarLeft() const;

private:
    void fitMessage();
    const Variant* variant_;
    int panelGrowth_ = 0;   // twips the panel has grown below its design
};

}  // namespace frame
