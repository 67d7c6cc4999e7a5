// The message panel as the window draws it: a text that fits keeps the designed panel,
// a longer one makes it grow until the whole text shows, and one longer than the window
// scrolls; the icon never lies over text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <map>
#include <memory>

#include "frame/panels/window.h"
#include "frame/qt/binding.h"
#include "frame/qt/test/qt_app.h"

namespace frame::qt {
namespace {

const std::string kPathFault =
    "/home/agromet/data/stations/kharif_2021/station_rf_Weekly.csv line 3: expected 2 fields, found 9";

// A window of a program's row with its message panel at (5760, 2760), on the screen.
struct Shown {
    explicit Shown(const char* program) : w(program) {
        test::app();
        w.width = 15240;
        w.height = 10035;
        w.addMessagePanel(5760, 2760);
        for (const char* box : kPanelBoxes) {
            const Control& c = w[box];
            design[box] = QRect(px(c.left), px(c.top), px(c.width), px(c.height));
        }
        w.attach(platform);
        view = std::make_unique<FormView>(w);
        view->open();
        QApplication::processEvents();
    }
    void say(const std::string& text) {
        w.say(text);
        view->sync();
        QApplication::processEvents();
    }
    QPlainTextEdit* text() const { return qobject_cast<QPlainTextEdit*>(view->widget("msgtxt01")); }
    QRect at(const char* box) const { return view->widget(box)->geometry(); }
    // The designed geometry of a box, in pixels.
    QRect designed(const char* box) const { return design.at(box); }

    // The whole text lies inside the box: nothing to scroll to, the end in view.
    bool wholeTextShown() const {
        QPlainTextEdit* t = text();
        QTextCursor end(t->document());
        end.movePosition(QTextCursor::End);
        return t->verticalScrollBar()->maximum() == 0 && t->cursorRect(end).bottom() < t->viewport()->height();
    }
    // The text box drawn without the icon in front of it is blank where the icon lies.
    bool iconOverBlank() const {
        const QRect icon = at("msgtxt93").translated(-at("msgtxt01").topLeft());
        const QImage under = text()->grab(icon).toImage();
        return test::colours(under, 2) == 1 && under.pixelColor(0, 0) == QColor(Qt::white);
    }

    test::Quiet platform;
    Window w;
    std::unique_ptr<FormView> view;
    std::map<std::string, QRect> design;
};

TEST(MessagePanelDrawn, AShortMessageKeepsTheDesignedPanel) {
    // The reference panel, a wider one and periodfetch's; a path fault fits the widest.
    const std::pair<const char*, std::string> cases[] = {
        {"aggregator", "NO Data file selected "}, {"aggregator", ""}, {"aggregator", "END OF JOB "},
        {"hydrotallyWeekly", "NO Data file selected "}, {"periodfetch", "J O B  E N D           "},
        {"hydrotallyWeekly", "/home/agromet/station.csv line 3: expected 2 fields, found 9"},
    };
    for (const auto& [program, message] : cases) {
        Shown s(program);
        s.say(message);
        for (const char* box : kPanelBoxes) {
            EXPECT_EQ(s.at(box), s.designed(box)) << program << " " << box << " for \"" << message << '"';
            EXPECT_TRUE(s.view->widget(box)->isVisible()) << program << " " << box;
        }
        EXPECT_FALSE(s.text()->verticalScrollBar()->isVisible()) << program;
        EXPECT_TRUE(s.wholeTextShown()) << program << " \"" << message << '"';
        EXPECT_TRUE(s.iconOverBlank()) << program << " \"" << message << '"';
    }
}

TEST(MessagePanelDrawn, ALongMessageGrowsThePanelUntilTheWholeTextShows) {
    for (const char* program : {"aggregator", "periodfetch", "soilbudget"}) {
        Shown s(program);
        s.say("NO Data file selected ");
        const QImage shortLook = s.view->grabImage();

        s.say(kPathFault);
        const int grown = s.at("msgtxt01").height() - s.designed("msgtxt01").height();
        EXPECT_GT(grown, 0) << program;
        EXPECT_TRUE(s.wholeTextShown()) << program;
        EXPECT_FALSE(s.text()->verticalScrollBar()->isVisible()) << program;
        EXPECT_TRUE(s.iconOverBlank()) << program;
        // The frame follows the box down; the top of the panel stays where it was.
        EXPECT_EQ(s.at("msgtxt01"), s.designed("msgtxt01").adjusted(0, 0, 0, grown)) << program;
        EXPECT_EQ(s.at("msgtxt99"), s.designed("msgtxt99").translated(0, grown)) << program;
        EXPECT_EQ(s.at("msgtxt95"), s.designed("msgtxt95").adjusted(0, 0, 0, grown)) << program;
        EXPECT_EQ(s.at("msgtxt96"), s.designed("msgtxt96").adjusted(0, 0, 0, grown)) << program;
        for (const char* same : {"msgtxt94", "msgtxt00", "msgtxt93"})
            EXPECT_EQ(s.at(same), s.designed(same)) << program << " " << same;
        EXPECT_TRUE(s.view->widget("msgtxt93")->isVisible()) << program;

        // Closed and a short message again: the panel as it was drawn before.
        s.view->click("msgtxt00");
        s.say("NO Data file selected ");
        EXPECT_EQ(s.view->grabImage(), shortLook) << program;
    }
}

TEST(MessagePanelDrawn, AMessageLongerThanTheWindowScrollsWithoutTheIcon) {
    Shown s("aggregator");
    std::string huge;
    for (int k = 0; k < 20; ++k) huge += kPathFault + ". ";
    s.say(huge);
    // Down to the window's lower edge, with a scroll bar to reach the rest.
    EXPECT_EQ(s.at("msgtxt99").bottom(), s.view->height() - 1);
    QScrollBar* bar = s.text()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_FALSE(s.view->widget("msgtxt93")->isVisible());
    bar->setValue(bar->maximum());
    QTextCursor end(s.text()->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LT(s.text()->cursorRect(end).bottom(), s.text()->viewport()->height()) << "the end can be scrolled to";

    // A short one after it: the designed panel with its icon.
    s.say("NO Data file selected ");
    for (const char* box : kPanelBoxes) EXPECT_EQ(s.at(box), s.designed(box)) << box;
    EXPECT_TRUE(s.view->widget("msgtxt93")->isVisible());
    EXPECT_FALSE(bar->isVisible());
}

}  // namespace
}  // namespace frame::qt
