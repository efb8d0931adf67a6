// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the main window behaves around the player: where the keyboard's focus goes, what
// its caption says while it takes no input, where it stands when it grows, and where
// the help opens.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "match/match.h"
#include "support/match_access.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

QPoint CellCentre(const Match& m, CellPos c) {
    const int s = m.SquareSize();
    return {c.col * s + s / 2, c.row * s + s / 2};
}

// Places the three aircraft as the player does, by the pointer.
void PlaceThreeAircraft(Match& match) {
    for (const PlaneSpot& p : {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4}, PlaneSpot{5, 6, 4}}) {
        const QPoint at = CellCentre(match, p.cell());
        match.HoverOwnBoard(at.x(), at.y());
        ScriptedHost::SettleAll();
        match.PlaceAtHover();
        ScriptedHost::SettleAll();
    }
}

// Places the three aircraft against the computer and starts the battle.
void StartComputerBattle(Match& match) {
    Arrange(match).VsComputer = true;
    FlowSteps(match).StartNewGame();
    ScriptedHost::SettleAll();
    PlaceThreeAircraft(match);
    match.Commit();
    ScriptedHost::SettleAll();
}

class ActiveWindow : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }
};

// A click on a board leaves the focus in the chat line: the Enter that follows sends
// the line, it does not click the cell again (which would wipe the guess just painted).
TEST_F(ActiveWindow, AClickOnABoardLeavesTheFocusWhereItWas) {
    MainWindow& m = main();
    Match& match = program->match();
    m.BChatClick();
    ScriptedHost::SettleAll();
    StartComputerBattle(match);
    ASSERT_TRUE(m.isEnabled("GAdv"));
    m.EChat->setFocus();
    const CellPos cell = MakeCell(2, 9);
    QTest::mouseMove(m.IAdv, CellCentre(match, cell));
    QTest::mouseClick(m.IAdv, Qt::LeftButton, {}, CellCentre(match, cell));
    ScriptedHost::SettleAll();
    ASSERT_EQ(match.State().EnemyView.Cells[CellIndex(cell)], 1) << "the guess is painted";
    EXPECT_EQ(QApplication::focusWidget(), m.EChat);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ScriptedHost::SettleAll();
    EXPECT_EQ(match.State().EnemyView.Cells[CellIndex(cell)], 1) << "Enter clicked the cell";
    // The keyboard still reaches the boards.
    EXPECT_TRUE(m.IAdv->focusPolicy() & Qt::TabFocus);
}

// With the chat closed its memo and line are no Tab stops and take no typing; open,
// they are both.
TEST_F(ActiveWindow, TheClosedChatTakesNoFocus) {
    MainWindow& m = main();
    Arrange(program->match()).VsComputer = true;
    FlowSteps(program->match()).StartNewGame();
    ScriptedHost::SettleAll();
    // Every stop, and a letter typed at each.
    const auto stops = [&] {
        QList<QWidget*> seen;
        m.ILoc->setFocus();
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ScriptedHost::SettleAll();
            seen << QApplication::focusWidget();
            QTest::keyClicks(QApplication::focusWidget(), "a");
            ScriptedHost::SettleAll();
        }
        return seen;
    };
    const QList<QWidget*> closed = stops();
    EXPECT_FALSE(closed.contains(m.MChat));
    EXPECT_FALSE(closed.contains(m.EChat));
    EXPECT_EQ(m.EChat->text(), "");

    m.BChatClick();
    ScriptedHost::SettleAll();
    const QList<QWidget*> open = stops();
    EXPECT_TRUE(open.contains(m.MChat));
    EXPECT_TRUE(open.contains(m.EChat));
    m.BChatClick();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(stops().contains(m.EChat)) << "closed again";
}

// With "Marire" on a 1366 x 768 screen the window opening its chat grows past the
// bottom edge: it moves up, as far as needed, to stay on the screen's free area.
TEST_F(ActiveWindow, TheGrownWindowStaysOnTheScreen) {
    MainWindow& m = main();
    const QRect area(0, 0, 1366, 738);  // a task bar of 30 pixels at the bottom
    m.availableArea = [area] { return area; };
    struct Case {
        const char* what;
        QPoint at;
        std::function<void(MainWindow&)> grow;
    } cases[] = {
        {"enlarged with the chat open",
         {300, 300},
         [](MainWindow& w) {
             w.MMdClick();
             ScriptedHost::SettleAll();
             w.BChatClick();
             ScriptedHost::SettleAll();
         }},
        {"the chat open, then enlarged",
         {300, 400},
         [](MainWindow& w) {
             w.BChatClick();
             ScriptedHost::SettleAll();
             w.MMdClick();
             ScriptedHost::SettleAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (m.isChecked("MMd")) m.MMdClick();
        ScriptedHost::SettleAll();
        if (m.ClientHeight() > 300) m.BChatClick();
        ScriptedHost::SettleAll();
        m.move(c.at);
        QApplication::processEvents();
        c.grow(m);
        ScriptedHost::SettleAll();
        QApplication::processEvents();
        const QRect frame = m.frameGeometry();
        EXPECT_GT(frame.height(), 630);
        EXPECT_TRUE(area.contains(frame)) << frame.top() << " " << frame.bottom();
        EXPECT_EQ(frame.bottom(), area.bottom()) << "moved up no further than needed";
        EXPECT_EQ(frame.left(), c.at.x());
    }
}

// The help opens over the game, centred on the main window and kept above it.
TEST_F(ActiveWindow, TheHelpOpensOverTheGame) {
    MainWindow& m = main();
    m.move(150, 90);
    QApplication::processEvents();
    m.MGenClick();
    ScriptedHost::SettleAll();
    HelpViewer& help = program->help();
    ASSERT_TRUE(help.isVisible());
    EXPECT_LE((help.frameGeometry().center() - m.frameGeometry().center()).manhattanLength(), 2);
    ASSERT_NE(help.windowHandle(), nullptr);
    EXPECT_EQ(help.windowHandle()->transientParent(), m.windowHandle());
    // Opened again after the main window moved, it comes over it again.
    help.hide();
    m.move(40, 30);
    QApplication::processEvents();
    m.MHelpPagClick();
    ScriptedHost::SettleAll();
    EXPECT_LE((help.frameGeometry().center() - m.frameGeometry().center()).manhattanLength(), 2);
    help.hide();
}

// A host that notes, at every frame of an animation, what the window's caption says
// and whether the window takes input.
struct CaptionHost : ScriptedHost {
    MainWindow* main = nullptr;
    struct Frame {
        bool enabled;
        QString caption;
    };
    std::vector<Frame> frames;
    void after(int ms, std::function<void()> tick) override {
        if (main) frames.push_back({main->isEnabled(), main->windowTitle()});
        ScriptedHost::after(ms, std::move(tick));
    }
};

// The caption follows what the player can do: "Asezati avioanele" once the window
// takes the aircraft, not while the new game's transition runs; and no "Randul
// adversarului" while the battle opens for a player who bombs first.
TEST(Caption, ShowsAPhaseWhenTheWindowIsEnabledForIt) {
    RecordingWavePlayer player;
    bool playerFirstSeen = false;
    for (uint32_t seed = 1; seed <= 32 && !playerFirstSeen; ++seed) {
        SCOPED_TRACE(seed);
        CaptionHost host;
        Program program(host, player);
        program.random().seed(seed);
        MainWindow& m = program.main();
        m.show();
        host.main = &m;
        Match& match = program.match();

        Arrange(match).VsComputer = true;
        FlowSteps(match).StartNewGame();
        ScriptedHost::SettleAll();
        ASSERT_FALSE(host.frames.empty());
        EXPECT_EQ(std::count_if(host.frames.begin(), host.frames.end(),
                                [](const CaptionHost::Frame& f) {
                                    return !f.enabled &&
                                           f.caption == "Korvalis - Asezati avioanele";
                                }),
                  0)
            << "frames of the new game's transition whose caption ran ahead of it";
        EXPECT_EQ(m.windowTitle(), "Korvalis - Asezati avioanele");
        EXPECT_TRUE(m.isEnabled());

        PlaceThreeAircraft(match);
        host.frames.clear();
        match.Commit();
        ScriptedHost::SettleAll();
        const bool playerFirst = match.State().ShotsFired == 0 && m.isEnabled("BBomb") &&
                                 match.State().OwnBoard.Shots.empty();
        if (!playerFirst) continue;
        playerFirstSeen = true;
        ASSERT_FALSE(host.frames.empty());
        EXPECT_EQ(std::count_if(host.frames.begin(), host.frames.end(),
                                [](const CaptionHost::Frame& f) {
                                    return f.caption == "Korvalis - Randul adversarului";
                                }),
                  0)
            << "frames of the battle's opening that showed the opponent's turn to a player "
               "who bombs first";
        EXPECT_EQ(m.windowTitle(), "Korvalis - Randul tau");
    }
    EXPECT_TRUE(playerFirstSeen);
}

}  // namespace
}  // namespace korvalis::testing
