#pragma once
// The toolkit-neutral window model: controls with the properties the programs speak of
// (twips, &H00BBGGRR& colours, captions, lists, visible/enabled) and named events.
// Handlers are member functions of a program's window and touch only this model; the Qt
// binding renders it and feeds user input back into it before a handler runs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

class Platform;

enum class Kind { Label, TextBox, ComboBox, ListBox, CheckBox, Button, Image, Line,
                  PictureBox, VScrollBar, CheckList };
enum class Event { Click, Change, DropDown, GotFocus, Load, Activate };

// Colours as the platform writes them: &H00BBGGRR&, or &H8000nnnn& for system colour nn.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x00000000, kWhite = 0x00FFFFFF, kRed = 0x000000FF,
                        kBlue = 0x00FF0000, kGreen = 0x00008000, kGrey = 0x00808080,
                        kWindowText = 0x80000008, kWindowBack = 0x80000005,
                        kButtonFace = 0x8000000F;
// "&H00808080" or "&H80000008" (with or without the closing "&") to a colour.
Colour colourFromText(std::string_view text);

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool symbol = false;      // symbol character set
};

struct Control {
    Kind kind = Kind::Label;
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;      // twips
    std::string text;                                  // caption or text
    Colour fore = kWindowText;
    Colour back = kWindowBack;
    bool backTransparent = false;
    Font font;
    int align = 0;                                     // 0 left, 1 right, 2 centre
    bool multiLine = false;
    int scrollBars = 0;                                // text boxes: 0 none, 2 vertical
    bool border = true;
    std::vector<std::string> items;                    // list and combo items
    int listIndex = -1;
    std::vector<bool> checked;                         // check-list items
    int value = 0, min = 0, max = 0, smallChange = 1, largeChange = 1;  // scroll bar; check box value 0/1
    bool visible = true;
    bool enabled = true;
    std::string tooltip;
    // Picture boxes and images: the picture's text (help or about) and its pixel size.
    std::string picture;
    int pictureWidth = 0, pictureHeight = 0;
    int lineWidth = 1;                                 // lines: x1=left,y1=top,x2=width,y2=height
    // Stacking layer: controls stand back to front by layer, then in order of adding.
    // The message panel sits in layer 1 so that controls added after it stay behind it.
    int z = 0;
    int added = 0;                                     // order of adding, set by Form::add
};

class Form {
public:
    using Handler = std::function<void()>;

    explicit Form(std::string programName);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& programName() const { return programName_; }

    // Window-level design.
    std::string caption;
    int width = 15240, height = 10035;                 // twips
    bool maximisedDesign = false;
    int borderStyle = 2;                               // 2 sizable, 3 fixed dialog, 1 fixed single
    int screenLeft = 0;                                // the window's left edge on the screen (twips)

    // Controls, back to front by layer, then in order of adding: a new control (layer 0)
    // goes behind every control of a higher layer. Names are found exactly, else without
    // regard to letter case (help, Help and HELP name one control).
    Control& add(Kind kind, std::string name, int left, int top, int width, int height,
                 std::string text = {});
    Control& operator[](std::string_view name);          // throws std::out_of_range naming it
    const Control& operator[](std::string_view name) const;
    bool has(std::string_view name) const;
    Control* find(std::string_view name);                // nullptr when there is none
    const Control* find(std::string_view name) const;
    // Moves a control into a layer (see Control::z); within a layer the order of adding holds.
    void setLayer(std::string_view name, int z);
    std::vector<Control>& controls() { return controls_; }
    const std::vector<Control>& controls() const { return controls_; }

    // Events. A control may have several handlers for one event; they run in the order
    // they were registered (the frame's own first). Control names match without regard
    // to letter case.
    void on(std::string_view control, Event event, Handler handler);
    bool handles(std::string_view control, Event event) const;
    // Runs the handlers, if any. Load and Activate use the control name "Form".
    void fire(std::string_view control, Event event);

    // The platform, attached by the binding or the driver before Load.
    void attach(Platform& platform) { platform_ = &platform; }
    Platform& platform();

    // Convenience for handlers.
    std::string text(std::string_view name) const { return (*this)[name].text; }
    std::string trimmed(std::string_view name) const;
    bool ticked(std::string_view name) const { return (*this)[name].value != 0; }
    void setText(std::string_view name, std::string text) { (*this)[name].text = std::move(text); }
    void show(std::string_view name, bool visible = true) { (*this)[name].visible = visible; }
    void hide(std::string_view name) { show(name, false); }

    // Called by the frame after every change a handler makes that should be shown now
    // (the binding repaints); the binding sets it. Optional.
    std::function<void()> refresh;
    // The height in twips that a multi-line text box needs to show its whole text at its
    // width, as the binding draws it; the binding sets it. Unset where nothing is drawn.
    std::function<int(const Control&)> textHeight;

private:
    std::string programName_;
    std::vector<Control> controls_;
    int added_ = 0;
    std::map<std::pair<std::string, Event>, std::vector<Handler>> handlers_;
    Platform* platform_ = nullptr;
};

}  // namespace frame
