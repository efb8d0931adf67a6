// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game against the computer played from the keyboard alone: the menu by its
// keys, the dialog by Tab and Space, the aircraft placed and turned with the cell
// cursor, the battle started, every bomb armed and dropped by keys, to the end.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "e2e_fixture.h"
#include "ui/computer_dialog.h"

namespace korvalis::testing {
namespace {

class KeyboardGame : public StartedProgram {
protected:
    KeyboardGame() : StartedProgram(5) {}

    // Tab (or Shift+Tab) until the focus is on target; false when it never gets there.
    bool tabTo(QWidget* target, bool backward = false) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at) at = QApplication::activeWindow();
            if (!at) return false;
            QTest::keyClick(at, Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
            ScriptedHost::SettleAll();
        }
        return QApplication::focusWidget() == target;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        ScriptedHost::SettleAll();
    }
    // Moves the focused board's cursor to the cell with the arrow keys only.
    void cursorTo(BoardView& board, CellPos cell) {
        ASSERT_EQ(QApplication::focusWidget(), &board);
        // At most nine steps each way on a board of ten: a cursor that does not move
        // fails here instead of spinning.
        for (int step = 0; step < 10 && board.cursorCell().col < cell.col; ++step)
            key(Qt::Key_Right);
        for (int step = 0; step < 10 && board.cursorCell().col > cell.col; ++step)
            key(Qt::Key_Left);
        for (int step = 0; step < 10 && board.cursorCell().row < cell.row; ++step)
            key(Qt::Key_Down);
        for (int step = 0; step < 10 && board.cursorCell().row > cell.row; ++step) key(Qt::Key_Up);
        ASSERT_EQ(board.cursorCell(), cell) << "the cursor does not follow the arrow keys";
    }
};

TEST_F(KeyboardGame, AWholeGameAgainstTheComputerByKeysAlone) {
    Hands hands{main(), program->match()};
    hands.menu(Qt::Key_J, Qt::Key_U);
    ComputerDialog& dialog = program->calcf();
    ASSERT_TRUE(dialog.isVisible());
    ASSERT_TRUE(ActivateAndWait(&dialog));
    ASSERT_TRUE(tabTo(dialog.ENick));
    QTest::keyClicks(dialog.ENick, "Ana");
    ScriptedHost::SettleAll();
    ASSERT_TRUE(tabTo(dialog.BAcc));
    key(Qt::Key_Space);
    ASSERT_FALSE(dialog.isVisible());
    ASSERT_TRUE(ActivateAndWait(&main()));
    EXPECT_EQ(main().GLoc->title(), "<Ana> : Nici un Avion");
    EXPECT_EQ(main().windowTitle(), "Korvalis - Asezati avioanele");

    // Placement on the own board: the cursor shows the preview as the pointer would.
    ASSERT_TRUE(tabTo(main().ILoc));
    for (const PlaneSpot& p : kPlayerFleet) {
        cursorTo(*main().ILoc, p.cell());
        // Four turns bring every orientation round once.
        for (int turns = 0; turns < 4 && match().State().Orientation != p.orientation; ++turns)
            key(Qt::Key_Return, Qt::ShiftModifier);
        ASSERT_EQ(match().State().Orientation, p.orientation) << "the aircraft does not turn";
        EXPECT_TRUE(match().State().PreviewValid);
        EXPECT_EQ(match().State().PreviewBoard.Highlight, p.cell());
        const int before = match().State().OwnBoard.PlaneCount;
        key(Qt::Key_Return);
        EXPECT_EQ(match().State().OwnBoard.PlaneCount, before + 1);
    }
    EXPECT_EQ(main().GLoc->title(), "<Ana> : Trei Avioane");
    EXPECT_EQ(main().ILoc->accessibleDescription(), "J8, cabina");
    ASSERT_TRUE(tabTo(main().Binc, true));
    key(Qt::Key_Space);
    ASSERT_TRUE(match().State().OwnCommitted);
    EXPECT_EQ(main().windowTitle(), "Korvalis - Randul tau") << "the computer has bombed already";

    // The battle: each bomb armed with Bombardeaza and dropped on the cursor's cell.
    const Board fleet = match().State().EnemyFleet;
    std::vector<CellPos> targets = Water(fleet);
    targets.resize(3);
    for (const PlaneSpot& p : fleet.Planes) targets.push_back(p.cell());
    size_t dropped = 0;
    for (CellPos target : targets) {
        if (match().State().phase != Phase::Battle) break;
        ASSERT_TRUE(main().BBomb->isEnabled()) << "bomb " << dropped;
        ASSERT_TRUE(tabTo(main().BBomb));
        key(Qt::Key_Space);
        ASSERT_TRUE(match().State().BombArmed);
        ASSERT_TRUE(tabTo(main().IAdv));
        cursorTo(*main().IAdv, target);
        EXPECT_EQ(match().State().AimCell, target);
        EXPECT_EQ(main().windowTitle(), "Korvalis - Randul tau");
        if (dropped == 3) host.answer(Answer::No);
        key(Qt::Key_Return);
        ++dropped;
        EXPECT_EQ(match().State().ShotsFired, dropped);
    }
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].text, "Incercati un joc nou ?");
    EXPECT_TRUE(match().State().PlayerWon);
    // "Nu": the match is over and the caption is the program's name alone.
    EXPECT_EQ(main().windowTitle(), "Korvalis");
}

}  // namespace
}  // namespace korvalis::testing
