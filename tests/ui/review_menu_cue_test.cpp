// The menu-highlight cue belongs to the menu's own loop: the pointer passing over the
// menu bar, with no menu open, highlights nothing and plays nothing.
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

void Send(QMenuBar* bar, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent e(type, QPointF(at), QPointF(bar->mapToGlobal(at)), button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
}

TEST_F(UiTest, PassingOverTheMenuBarIsSilentAndClickingItPlaysCue125) {
    TMainf& m = main();
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    player.clear();
    QMenuBar* bar = m.menuBar();
    const auto entries = bar->actions();
    ASSERT_GE(entries.size(), 5);
    for (QAction* a : entries)
        Send(bar, QEvent::MouseMove, bar->actionGeometry(a).center(), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(count(125), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A click opens "&Fisier": its entry is highlighted, once.
    Send(bar, QEvent::MouseButtonPress, bar->actionGeometry(entries[0]).center(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(count(125), 1);
    QApplication::activePopupWidget()->close();
    QApplication::processEvents();

    // "?" is a command on the bar: each click highlights it, then its topic opens.
    const QPoint help = bar->actionGeometry(m.action("MHelpPag")).center();
    for (int click = 0; click < 2; ++click) {
        player.clear();
        Send(bar, QEvent::MouseButtonPress, help, Qt::LeftButton);
        Send(bar, QEvent::MouseButtonRelease, help, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(player.cues(), (std::vector<int>{125, 129}));
    }
    m.help().hide();
}

}  // namespace
}  // namespace korvalis
