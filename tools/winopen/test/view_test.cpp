// winopen's window offscreen: Escape and Ctrl+W close it; other keys leave it open.
#include <gtest/gtest.h>

#include <QTest>

#include "frame/qt/test/qt_app.h"
#include "tools/winopen/view.h"

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
    const char* what;
};

TEST(WinopenView, EscapeAndCtrlWCloseTheWindow) {
    frame::qt::test::app();
    const Key keys[] = {
        {Qt::Key_Escape, Qt::NoModifier, true, "Escape"},
        {Qt::Key_W, Qt::ControlModifier, true, "Ctrl+W"},
        {Qt::Key_W, Qt::NoModifier, false, "W"},
        {Qt::Key_C, Qt::ControlModifier, false, "Ctrl+C"},
        {Qt::Key_Down, Qt::NoModifier, false, "Down"},
        {Qt::Key_End, Qt::ControlModifier, false, "Ctrl+End"},
    };
    // Each key gets its own window, since one closed by Escape could not show what the next key
    // does.
    for (const auto& k : keys) {
        winopen::View view;
        view.setPlainText(winopen::decode("    MARKOVCHANCE OF RAINFALL\r\n\r\n WEEK     P(W)\r\n"));
        view.showMaximized();
        // ASSERT leaves the whole test, so the remaining keys go untried once a window fails to
        // appear; the EXPECTs below let the loop go on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)) << k.what;
        QTest::keyClick(&view, k.key, k.modifiers);
        // Closing only hides the widget, which lives on the stack until the iteration ends, so its
        // text can still be read below.
        EXPECT_EQ(view.isVisible(), !k.closes) << k.what;
        // The text is only shown: no key changes it.
        EXPECT_EQ(view.toPlainText(), "    MARKOVCHANCE OF RAINFALL\n\n WEEK     P(W)\n") << k.what;
    }
}

}  // namespace
