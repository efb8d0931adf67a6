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

// The menu closes before its command runs: the closing cue comes first and the
// command's own cue is heard whole after it.
TEST_F(UiTest, AMenuCommandsCueFollowsTheClosingCue) {
    TMainf& m = main();
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QMenu* optiuni = m.findChild<QMenu*>("MOptiuni");
    QMenu* marire = m.findChild<QMenu*>("MMarire");
    ASSERT_TRUE(optiuni && marire);
    m.menuBar()->setActiveAction(optiuni->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(optiuni));
    optiuni->setActiveAction(marire->menuAction());
    QTest::keyClick(optiuni, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(marire));
    marire->setActiveAction(m.action("MMd"));
    player.clear();
    QTest::keyClick(marire, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(m.isChecked("MMd"));
    EXPECT_EQ(player.cues(), (std::vector<int>{125, 115}));

    // By its shortcut no menu opens or closes: the command's cue alone.
    player.clear();
    QTest::keyClick(&m, Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(m.isChecked("MMd"));
    EXPECT_EQ(player.cues(), std::vector<int>{116});
}

}  // namespace
}  // namespace korvalis
