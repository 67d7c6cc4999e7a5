// The binding between the window model and the widgets: conversions, input reaching the
// model before its handler, the model reaching the widgets after it, the events, faults.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "frame/qt/binding.h"
#include "frame/qt/test/qt_app.h"

namespace frame::qt {
namespace {

// Fifteen twips make a pixel, rounded to the nearest: 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53 gives
// 1, and -9380 / 15 = -625.33 gives -625.
TEST(Conversions, TwipsToPixels) {
    const std::vector<std::pair<int, int>> cases = {
        {15240, 1016}, {10035, 669}, {300, 20}, {15, 1}, {7, 0}, {8, 1}, {0, 0}, {-9380, -625}};
    for (auto [twips, pixels] : cases) EXPECT_EQ(px(twips), pixels) << twips;
}

// A plain colour keeps red in its low byte, so 0x00123456 has red 0x56 and blue 0x12. With the
// high bit set the low bits pick a palette role; the four roles tested get distinct colours so
// that a mix-up between them shows.
TEST(Conversions, Colours) {
    QPalette p;
    p.setColor(QPalette::Text, QColor(1, 2, 3));
    p.setColor(QPalette::Base, QColor(4, 5, 6));
    p.setColor(QPalette::Button, QColor(7, 8, 9));
    p.setColor(QPalette::ButtonText, QColor(10, 11, 12));
    const std::vector<std::pair<Colour, QColor>> cases = {
        {0x000000FF, QColor(255, 0, 0)},     {0x00FF0000, QColor(0, 0, 255)},
        {0x00008000, QColor(0, 128, 0)},     {0x00808080, QColor(128, 128, 128)},
        {0x00FFFFFF, QColor(255, 255, 255)}, {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0x80000008, QColor(1, 2, 3)},       {0x80000005, QColor(4, 5, 6)},
        {0x8000000F, QColor(7, 8, 9)},       {0x80000012, QColor(10, 11, 12)},
    };
    for (auto [colour, expected] : cases)
        EXPECT_EQ(toColor(colour, p), expected) << std::hex << colour;
}

// Pixels are points times 96 / 72, so 9.75 points make 13 pixels. The sizes are chosen to come out
// whole, which leaves rounding out of this test.
TEST(Conversions, FontSizesArePointsAt96Dpi) {
    const std::vector<std::pair<double, int>> cases = {{8.25, 11}, {9.75, 13}, {12, 16}, {13.5, 18}, {20.25, 27}};
    for (auto [points, pixels] : cases) {
        Font f;
        f.size = points;
        f.bold = true;
        QFont q = toFont(f);
        EXPECT_EQ(q.pixelSize(), pixels) << points;
        EXPECT_TRUE(q.bold());
    }
}

// A small window: each handler writes down what it finds in the model.
class Probe : public Form {
public:
    // Geometry is in twips: the window's 9000 by 6000 are 600 by 400 pixels. The tests rely on
    // these names, positions and starting values, so a change here can alter expected logs and
    // rectangles further down.
    Probe() : Form("probe") {
        caption = "Probe";
        width = 9000;
        height = 6000;
        add(Kind::TextBox, "Text1", 240, 240, 3000, 315);
        Control& combo = add(Kind::ComboBox, "Combo1", 240, 700, 3000, 315, "Jan");
        combo.items = {"Jan", "Feb", "Mar"};
        combo.listIndex = 0;
        add(Kind::CheckBox, "Check1", 240, 1200, 1500, 255, "Batch");
        Control& bar = add(Kind::VScrollBar, "VScroll1", 6000, 240, 300, 3000);
        // Starting at the minimum of 1 leaves room for a single step up, which the input test
        // expects to log as 2.
        bar.min = 1;
        bar.max = 95;
        bar.value = 1;
        Control& list = add(Kind::CheckList, "List3", 240, 1600, 3000, 1200);
        list.items = {"Date", "MAXT", "MINT"};
        // One flag for each item, in the same order; the List3 handler prints them as a row of 0s
        // and 1s.
        list.checked = {false, false, false};
        add(Kind::Label, "Label1", 3600, 240, 2000, 255, "Old");
        add(Kind::PictureBox, "Picture1", 3600, 3000, 2000, 1500);
        add(Kind::Button, "Process", 240, 3000, 1500, 495, "Process");
        add(Kind::Button, "Other", 1800, 3000, 1500, 495, "Other");

        // The handlers read the model and never a widget, so a log entry shows the new value only
        // if the input was stored before the handler ran.
        on("Process", Event::Click, [this] { log.push_back("Process Click Text1=" + text("Text1")); });
        on("Combo1", Event::Click, [this] {
            log.push_back("Combo1 Click " + text("Combo1") + " " + std::to_string((*this)["Combo1"].listIndex));
        });
        on("Check1", Event::Click, [this] { log.push_back("Check1 Click " + std::to_string((*this)["Check1"].value)); });
        on("VScroll1", Event::Change,
           [this] { log.push_back("VScroll1 Change " + std::to_string((*this)["VScroll1"].value)); });
        on("List3", Event::Click, [this] {
            std::string ticks;
            for (bool b : (*this)["List3"].checked) ticks += b ? '1' : '0';
            log.push_back("List3 Click " + ticks);
        });
        on("Label1", Event::Click, [this] { log.push_back("Label1 Click"); });
        on("Picture1", Event::Click, [this] { log.push_back("Picture1 Click"); });
        on("Text1", Event::Click, [this] { log.push_back("Text1 Click"); });
        on("Text1", Event::GotFocus, [this] { log.push_back("Text1 GotFocus"); });
        on("Combo1", Event::DropDown, [this] {
            log.push_back("Combo1 DropDown");
            (*this)["Combo1"].items.push_back("Apr");   // a list filled as it opens
        });
        // The check for an empty function lets Load run on a probe whose shown was never set; it
        // then logs 0.
        on("Form", Event::Load, [this] { log.push_back(std::string("Load shown=") + (shown && shown() ? "1" : "0")); });
        on("Form", Event::Activate, [this] { log.push_back("Activate"); });
    }
    std::vector<std::string> log;
    // Set by the test to report whether the window is visible, since the form itself has no view
    // to ask.
    std::function<bool()> shown;
};

// Gives each test a fresh probe in an open, active window with an empty log. Members are destroyed
// in reverse order, so view goes before the form it shows and the platform attached to that form;
// keep it declared last.
class Binding : public ::testing::Test {
protected:
    // The application comes first because Qt needs one before any widget exists, and the platform
    // is attached before open() runs the Load handler. Clearing the log last drops the entries
    // made while opening, so the tests can compare the whole log with what they caused themselves.
    void SetUp() override {
        test::app();
        form.attach(platform);
        view = std::make_unique<FormView>(form);
        form.shown = [this] { return view->isVisible(); };
        view->open();
        view->activateWindow();   // focus events reach an active window only
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        form.log.clear();
    }
    template <class W>
    W* get(const char* name) {
        // The cast gives null both for a missing widget and for one of another class, so each
        // lookup also checks which Qt class shows the control.
        auto* w = qobject_cast<W*>(view->widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    test::Quiet platform;
    Probe form;
    std::unique_ptr<FormView> view;
};

// Uses a probe of its own because the fixture has already cleared the Load and Activate entries
// from its log.
TEST_F(Binding, LoadRunsBeforeTheWindowShowsAndActivateOnce) {
    Probe fresh;
    fresh.attach(platform);
    FormView v(fresh);
    // Has to be set before open(), as the Load handler calls it from there to record that the
    // window is still hidden.
    fresh.shown = [&] { return v.isVisible(); };
    v.open();
    v.activateOnce();
    v.activateOnce();
    // Delivers the window's pending events too, so an activation arriving from Qt would show up as
    // a second Activate entry.
    QApplication::processEvents();
    EXPECT_EQ(fresh.log, (std::vector<std::string>{"Load shown=0", "Activate"}));
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.size(), QSize(600, 400));
    EXPECT_EQ(v.windowTitle(), "Probe");
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Works each widget as a user would and compares the log as a whole, so an extra or misplaced
// event fails the test as well. Typing in Text1 adds no entry of its own because the probe has no
// Change handler for it; the text shows up in the Process entry.
TEST_F(Binding, UserInputReachesTheModelBeforeItsHandler) {
    QTest::keyClicks(get<QLineEdit>("Text1"), "C:\\data\\s1.csv");
    QTest::mouseClick(get<QPushButton>("Process"), Qt::LeftButton);
    // Moves the selection from Jan, index 0, to Feb, index 1.
    QTest::keyClick(get<QComboBox>("Combo1"), Qt::Key_Down);
    QTest::mouseClick(get<QCheckBox>("Check1"), Qt::LeftButton);
    get<QScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    get<QListWidget>("List3")->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(form.log, (std::vector<std::string>{
                            "Process Click Text1=C:\\data\\s1.csv",
                            "Combo1 Click Feb 1",
                            "Check1 Click 1",
                            "VScroll1 Change 2",
                            "List3 Click 010",
                        }));
    // Typing in a combo box sets its text; a text that is no item has no list index.
    QLineEdit* edit = get<QComboBox>("Combo1")->lineEdit();
    // Selecting first makes the typed text replace Feb instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "Mar");
    EXPECT_EQ(form["Combo1"].text, "Mar");
    EXPECT_EQ(form["Combo1"].listIndex, 2);
    // Continues the text to March, which matches no item, so the index falls from 2 back to -1.
    QTest::keyClicks(edit, "ch");
    EXPECT_EQ(form["Combo1"].text, "March");
    EXPECT_EQ(form["Combo1"].listIndex, -1);
}

// Covers the way from model to widget: a handler changes many fields at once and the refresh after
// it must show them all. Setting a widget's value makes Qt emit the same signals as user input, so
// the empty log shows that those were held back during the refresh.
TEST_F(Binding, HandlerChangesReachTheWidgetsWithoutFiringEvents) {
    form.on("Other", Event::Click, [this] {
        form.hide("Label1");
        form.setText("Text1", "C:\\x.csv");
        Control& t = form["Text1"];
        t.left = 1500;
        t.width = 15240;
        t.fore = kRed;
        t.back = kBlue;
        Control& combo = form["Combo1"];
        combo.items = {"A", "B"};
        combo.listIndex = 1;
        combo.text = "B";
        form["VScroll1"].value = 50;
        form["List3"].checked = {true, false, true};
        form["Check1"].value = 1;
        form["Process"].enabled = false;
        // Gives -4880 twips, which is -325.33 and so -325 pixels: a control may lie partly or
        // wholly above the window's top edge.
        form["Picture1"].top = 120 - 100 * 50;
    });
    view->click("Other");
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // log.
    EXPECT_TRUE(form.log.empty()) << form.log.front();   // no Change, Click or DropDown fired

    EXPECT_TRUE(get<QLabel>("Label1")->isHidden());
    auto* text = get<QLineEdit>("Text1");
    EXPECT_EQ(text->text(), "C:\\x.csv");
    // Left 1500 / 15 = 100 and width 15240 / 15 = 1016 come from the handler; top 240 / 15 = 16
    // and height 315 / 15 = 21 are unchanged from the probe.
    EXPECT_EQ(text->geometry(), QRect(100, 16, 1016, 21));
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0, 0, 255));
    auto* combo = get<QComboBox>("Combo1");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->currentText(), "B");
    EXPECT_EQ(get<QScrollBar>("VScroll1")->value(), 50);
    auto* list = get<QListWidget>("List3");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(get<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(get<QPushButton>("Process")->isEnabled());
    EXPECT_EQ(view->widget("Picture1")->y(), -325);

    // A disabled button cannot be clicked.
    view->click("Process");
    // Process does have a Click handler that logs, so an empty log means the click was really
    // refused.
    EXPECT_TRUE(form.log.empty());
}

// The first press in Text1 logs GotFocus before Click, and the second logs Click alone because the
// focus is already there.
TEST_F(Binding, MousePressFocusAndPopupEvents) {
    QTest::mouseClick(get<QLabel>("Label1"), Qt::LeftButton);
    QTest::mouseClick(view->widget("Picture1"), Qt::LeftButton);
    QTest::mouseClick(get<QLineEdit>("Text1"), Qt::LeftButton);
    QTest::mouseClick(get<QLineEdit>("Text1"), Qt::LeftButton);   // already focused
    auto* combo = get<QComboBox>("Combo1");
    // Opening the list runs the DropDown handler, which appends Apr to the three months; the count
    // of 4 needs the widget refilled before the popup shows.
    combo->showPopup();
    EXPECT_EQ(combo->count(), 4) << "the list filled by DropDown is the one shown";
    combo->hidePopup();
    EXPECT_EQ(form.log, (std::vector<std::string>{"Label1 Click", "Picture1 Click", "Text1 GotFocus",
                                                  "Text1 Click", "Text1 Click", "Combo1 DropDown"}));
}

// The label is changed before the throw, so the test sees both that the work done so far is shown
// and that the exception's text reaches the user.
TEST_F(Binding, AFaultInAHandlerBecomesAMessageAndTheWindowGoesOn) {
    form.on("Other", Event::Click, [this] {
        form.setText("Label1", "half done");
        throw std::runtime_error("s1.csv line 3: \"x\" is not a number");
    });
    view->click("Other");
    EXPECT_EQ(get<QLabel>("Label1")->text(), "half done") << "widgets are refreshed after a fault";
    auto boxes = view->findChildren<QMessageBox*>();
    // Stops the test here if there is no box, since front() below needs one. The click has
    // returned with the box still open, so showing it does not block the caller.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front()->text(), "s1.csv line 3: \"x\" is not a number");
    boxes.front()->close();
    // The window still runs handlers after the fault; Text1 was never filled, hence the empty
    // value.
    view->click("Process");
    EXPECT_EQ(form.log, (std::vector<std::string>{"Process Click Text1="}));
}

TEST_F(Binding, StackingFollowsTheModelOrderAndInputItsControl) {
    // Two overlapping labels: the later one is in front.
    form.add(Kind::Label, "Back", 7000, 240, 1500, 600, "back");
    form.add(Kind::Label, "Front", 7000, 240, 1500, 600, "front");
    view->sync();
    // A point 10 pixels inside both labels: 7000 / 15 rounds to 467 and 240 / 15 is 16, giving
    // (477, 26). childAt returns the frontmost widget there.
    const QPoint inside(px(7000) + 10, px(240) + 10);
    EXPECT_EQ(view->childAt(inside), view->widget("Front"));

    // A control inserted before the others (a lower layer) stands behind them, and every
    // widget still shows and feeds its own control.
    auto& cs = form.controls();
    Control behind;
    behind.kind = Kind::Label;
    behind.name = "Behind";
    behind.left = 7000;
    behind.top = 240;
    behind.width = 1500;
    behind.height = 600;
    behind.text = "behind";
    // Moves every other control up one place, Text1 from index 0 to 1. A widget tied to its old
    // index would now show or feed its neighbour.
    cs.insert(cs.begin(), behind);
    std::swap(cs[cs.size() - 1], cs[cs.size() - 2]);   // Back now in front of Front
    view->sync();
    EXPECT_EQ(view->childAt(inside), view->widget("Back"));
    EXPECT_EQ(get<QLabel>("Behind")->text(), "behind");
    EXPECT_EQ(get<QLabel>("Front")->text(), "front");
    // Typing after the reorder checks the way from widget to model, as the label texts above check
    // the way back.
    QTest::keyClicks(get<QLineEdit>("Text1"), "abc");
    EXPECT_EQ(form["Text1"].text, "abc");
    view->click("Process");
    EXPECT_EQ(form.log, (std::vector<std::string>{"Process Click Text1=abc"}));
}

TEST_F(Binding, PicturesAndLogo) {
    // Work with each reference is finished before the next add, so none is used after the list of
    // controls has grown.
    Control& help = form["Picture1"];
    help.picture = "probe help\nWhat it does: nothing at all, in a few words that wrap.";
    help.pictureWidth = 1149;
    help.pictureHeight = 1308;
    Control& logo = form.add(Kind::Image, "Image1", 7000, 3000, 1200, 1200);
    logo.picture = "logo";
    Control& empty = form.add(Kind::PictureBox, "Picture2", 7000, 4500, 1200, 1200);
    empty.back = kWhite;
    // Without a border a control that has no picture is one flat area of its back colour, hence
    // the single colour expected below.
    empty.border = false;
    view->sync();
    // Counting colours instead of comparing pixels tells a drawn picture from a blank one without
    // depending on the installed fonts.
    EXPECT_GE(test::colours(view->widget("Picture1")->grab().toImage()), 3);
    EXPECT_GE(test::colours(view->widget("Image1")->grab().toImage()), 3);
    EXPECT_EQ(test::colours(view->widget("Picture2")->grab().toImage()), 1);
}

}  // namespace
}  // namespace frame::qt
