/*
 * Lays out the message, help and about panels and the credit block of a window and runs their
 * handlers, with sizes and switches read from the program's row. Controls are created by name,
 * partly from the width at hand, and the handlers later find them by name and change them in
 * place, so the width must be settled before the layout. A message goes from messageText into the
 * text box, then through the fit to the room below, then to the platform. The panel's growth is
 * carried over from one message to the next.
 */
#include "frame/panels/window.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/platform/platform.h"

namespace frame {

namespace {

Font font(const char* name, double size, bool bold, bool italic = false) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// A borderless, hidden box of the message panel.
Control& panelBox(Window& w, const char* name, int left, int top, int width, int height,
                  Colour fore, Colour back, std::string text = {}) {
    // The reference is for the caller to finish the box at once; each one is used up before the
    // next control is added, so nothing here rests on it outliving a later add.
    Control& c = w.add(Kind::TextBox, name, left, top, width, height, std::move(text));
    c.fore = fore;
    c.back = back;
    c.border = false;
    c.visible = false;
    return c;
}

// Both ends are included: 32767 and -32768 pass, 32768 does not.
bool fits16(long v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

// The name is copied, not moved, as variantOf reads it as well and the order in which arguments
// are evaluated is not fixed.
Window::Window(std::string programName) : Window(programName, variantOf(programName)) {}

// Only the row's address is kept, so the row has to outlive the window.
Window::Window(std::string programName, const Variant& variant)
    : Form(std::move(programName)), variant_(&variant) {
    // The handler is bound by name, before addMessagePanel has made the box.
    on("msgtxt00", Event::Click, [this] { hideMessage(); });
}

void Window::message(const std::string&) {
    // Showing comes before fitting: it brings back an icon that an earlier long text hid, and
    // fitMessage may then hide it again.
    for (const char* box : kPanelBoxes) show(box);
    setText("msgtxt01", std::string(static_cast<std::size_t>(variant_->blanks), ' ') + messageText);
    fitMessage();
    platform().messageShown(messageText);
    if (refresh) refresh();   // the panel is on the screen while the tone sounds
    if (variant_->beep) platform().tone(500, 200);
}

// Sizes the panel from its design each time, with panelGrowth_ as the difference between now and
// the design. For a text 1965 high in a 1065 box it grows by 900; a short text next gives by = 0 -
// 900 and moves everything back.
void Window::fitMessage() {
    Control& text = (*this)["msgtxt01"];
    Control& bottom = (*this)["msgtxt99"];
    // Holds as long as no other code changes this height between messages.
    const int designHeight = text.height - panelGrowth_;
    text.height = designHeight;
    text.scrollBars = 0;
    int grow = 0;
    bool scroll = false;
    if (textHeight) {
        const int need = textHeight(text) - designHeight;
        // The bottom strip still carries the old growth, so room takes it off first: 10035 - (3840
        // + 195) = 6000 in a window 10035 high.
        if (need > 0) {
            // Down to the window's lower edge at most.
            const int room = std::max(0, height - (bottom.top - panelGrowth_ + bottom.height));
            grow = std::min(need, room);
            scroll = need > room;
        }
    }
    // The text box is set outright, the strips are moved by the change, so panelGrowth_ must keep
    // its old value until the end.
    const int by = grow - panelGrowth_;
    text.height = designHeight + grow;
    text.scrollBars = scroll ? 2 : 0;
    bottom.top += by;
    for (const char* strip : {"msgtxt95", "msgtxt96"}) (*this)[strip].height += by;
    if (scroll) hide("msgtxt93");
    panelGrowth_ = grow;
}

void Window::hideMessage() {
    for (const char* box : kPanelBoxes) hide(box);
}

// False as well when no panel was ever added.
bool Window::messageVisible() const {
    const Control* text = find("msgtxt01");
    return text && text->visible;
}

void Window::addMessagePanel(int left, int top) {
    const Variant& v = *variant_;
    const int textW = v.textWidth, titleW = v.titleWidth;
    // The right strip closes the wider of the title bar and the text box.
    const int rightStrip = std::max(textW + 45, titleW - 15);

    // Back to front: the blue frame, the title bar, the text, the icon and the close box.
    panelBox(*this, "msgtxt96", left - 120, top - 360, 150, 1640, kBlue, kBlue);
    panelBox(*this, "msgtxt95", left + rightStrip, top - 360, 150, 1640, kBlue, kBlue);
    panelBox(*this, "msgtxt99", left, top + 1080, titleW, 195, kBlue, kBlue).font =
        font("Roman", 3, false);
    Control& title = panelBox(*this, "msgtxt94", left, top - 360, titleW, 360, kWhite, kBlue,
                              std::string(v.title));
    title.font = font("MS Sans Serif", 9.75, true);
    title.align = 2;
    Control& text = panelBox(*this, "msgtxt01", left, top, textW, 1065, kRed, kWhite);
    text.font = font("Times New Roman", 12, true);
    text.multiLine = true;
    Control& icon = panelBox(*this, "msgtxt93", left + 120, top + 240, 735, 435, kRed, kWindowBack, "A");
    icon.font = font("MS Outlook", 20.25, true);
    icon.font.symbol = true;
    icon.align = 2;
    Control& close = panelBox(*this, "msgtxt00", left + titleW - 255, top - 300, 310, 240, kRed, kWhite, "X");
    close.font = font("Albertus Extra Bold", 9.75, true);
    close.align = 2;

    // In front of every other control. Where the about picture lies in front of the panel,
    // the panel is raised only once that picture stands above it (addHelpAbout); until then
    // the order of adding decides, as in windows that place their own about picture.
    const Control* about = find("Picture2");
    // A value above 1 is the layer 2 that addHelpAbout gives the picture.
    if (!v.aboutOverPanel || (about && about->z > 1))
        for (const char* box : kPanelBoxes) setLayer(box, 1);
}

int Window::barWidth() const { return width - variant_->barLess; }

int Window::scrollBarLeft() const {
    const Variant& v = *variant_;
    if (v.scrollLeftTwiceWidth) {
        const Control* bar = find("VScroll1");
        return width - 2 * (bar ? bar->width : 300);
    }
    // From the right, the row's number is a distance from the window's right edge, otherwise a
    // fixed place.
    return v.scrollLeftFromRight ? width - v.scrollLeft : v.scrollLeft;
}

void Window::addHelpAbout(std::string helpText, std::string aboutText) {
    const Variant& v = *variant_;
    const int listWidth = width - v.listWidthLess;

    Control& list = add(Kind::ListBox, "List1", v.listLeft, 240, listWidth, v.listHeight);
    list.back = kWhite;

    Control& help = add(Kind::PictureBox, "Picture1", 240, 240, listWidth, v.helpHeight);
    help.back = kWhite;
    help.visible = false;
    help.picture = std::move(helpText);
    help.pictureWidth = v.helpPicW;
    help.pictureHeight = v.helpPicH;

    Control& about = add(Kind::PictureBox, "Picture2", 240, 240, listWidth, v.aboutHeight);
    about.back = kWhite;
    about.visible = false;
    about.picture = std::move(aboutText);
    about.pictureWidth = v.aboutPicW;
    about.pictureHeight = v.aboutPicH;

    Control& bar = add(Kind::VScrollBar, "VScroll1", 0, 220,
                       v.keepDesignState ? v.designScrollWidth : 300, v.helpHeight);
    bar.visible = false;
    bar.min = 1;
    bar.max = v.scrollMax;
    bar.value = 1;
    bar.smallChange = 1;
    bar.largeChange = 1;
    // Worked out after the add, because scrollBarLeft may look up this bar's own width.
    bar.left = scrollBarLeft();

    Control& border = add(Kind::Button, "tborder", 250, 1, barWidth(), 250);
    border.visible = false;

    if (v.aboutOverPanel) {
        // The about picture in front of the panel, the panel in front of the rest,
        // whichever of the two was added first.
        setLayer("Picture2", 2);
        // If the panel does not exist yet, addMessagePanel raises it later.
        for (const char* box : kPanelBoxes)
            if (has(box)) setLayer(box, 1);
    }

    on(v.helpButton, Event::Click, [this] { toggleHelp(); });
    on(v.aboutButton, Event::Click, [this] { toggleAbout(); });
    on("VScroll1", Event::Change, [this] { scrollHelp(); });
}

void Window::toggleHelp() {
    const Variant& v = *variant_;
    Control& pic = (*this)["Picture1"];
    Control& bar = (*this)["VScroll1"];
    Control& border = (*this)["tborder"];
    if (pic.visible) {
        pic.visible = bar.visible = border.visible = false;
        return;
    }
    // Help and about exclude each other; the rest of the opening also undoes any scrolling and
    // takes up a changed width or screenLeft.
    hide("Picture2");
    pic.visible = true;
    border.top = 1;
    border.height = 250;
    border.left = 250;
    border.width = barWidth();
    border.visible = true;
    pic.left = 240;
    pic.top = 240;
    if (v.helpHidesList) {
        hide("List1");
        pic.width = width - screenLeft / 2;
    } else {
        pic.width = (*this)["List1"].width;
    }
    pic.height = v.helpHeight;
    bar.left = scrollBarLeft();
    bar.top = 220;
    bar.height = v.helpHeight;
    bar.visible = true;
}

void Window::toggleAbout() {
    Control& pic = (*this)["Picture2"];
    if (pic.visible) {
        pic.visible = false;
        hide("VScroll1");
        return;
    }
    hide("Picture1");
    hide("VScroll1");
    hide("tborder");
    pic.left = 240;
    pic.top = 240;
    pic.width = (*this)["List1"].width;
    pic.height = variant_->aboutHeight;
    pic.visible = true;
}

void Window::scrollHelp() {
    // Whole numbers of 16 bits, as the scroll bar's range keeps them; a value that would
    // leave that range moves nothing.
    const long step = 100L * (*this)["VScroll1"].value;
    const long top = 120 - step;
    const long height = step + variant_->scrollBase;
    // All three are checked before anything is written, so top and height change together or not
    // at all. With a scrollBase of 6420, value 263 gives a height of 32720 and moves the picture;
    // 264 gives 32820 and does not.
    if (!fits16(step) || !fits16(top) || !fits16(height)) return;
    Control& pic = (*this)["Picture1"];
    pic.top = static_cast<int>(top);
    pic.height = static_cast<int>(height);
}

void Window::addCreditBlock(std::string title, int top, std::string titleLabel) {
    const Variant& v = *variant_;
    const int logoSize = 1200;
    const int inner = 240 + logoSize + 240;            // left edge of the title and credits
    // The two sides take 1680 each, so 17040 leaves 13680; below a window width of 4360 the 1000
    // applies.
    const int innerWidth = std::max(1000, width - 2 * inner);

    Control& logo = add(Kind::Image, std::string(v.logo), 240, top, logoSize, logoSize);
    logo.picture = "logo";
    logo.border = false;

    Control& name = add(Kind::Label, std::string(v.suiteLabel), 240, top + logoSize + 30, logoSize, 255,
                        "Monsoonscope");
    name.font = font("Times New Roman", 8.25, true);
    name.align = 2;
    name.backTransparent = true;

    Control& ttl = add(Kind::Label, std::move(titleLabel), inner, top + 60, innerWidth, 615, std::move(title));
    ttl.fore = kRed;
    ttl.font = font("Times New Roman", 24, true, true);
    ttl.align = 2;
    ttl.backTransparent = true;

    Control& rule = add(Kind::Label, "rule1", inner, top + 720, innerWidth, 45);
    rule.back = kBlue;

    Control& c1 = add(Kind::Label, "credit1", inner, top + 840, innerWidth, 375, "Varnholt");
    c1.fore = kGreen;
    c1.font = font("MS Sans Serif", 13.5, true);
    c1.align = 2;
    c1.backTransparent = true;

    const int half = innerWidth / 2;
    Control& c2 = add(Kind::Label, "credit2", inner, top + 1260, half, 285, "Dellacourt");
    c2.fore = kGrey;
    c2.font = font("MS Sans Serif", 9.75, true);
    c2.align = 2;
    c2.backTransparent = true;

    // The right half takes the odd twip: 1001 splits into 500 and 501, with no gap at the end.
    Control& c3 = add(Kind::Label, "credit3", inner + half, top + 1260, innerWidth - half, 285, "Pellmora");
    c3.fore = kGrey;
    c3.font = font("MS Sans Serif", 9.75, true);
    c3.align = 2;
    c3.backTransparent = true;

    Control& logo2 = add(Kind::Image, std::string(v.logo2), width - 240 - logoSize, top, logoSize, logoSize);
    logo2.picture = "logo";
    logo2.border = false;
}

}  // namespace frame
