// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing from the keyboard and what a screen reader is told: the boards' cell cursor,
// its keys, its report, and the accessible names and descriptions of every control.
#include <QAccessible>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "board/shapes.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

// Plays the boards by key presses and reads back what a screen reader would be given. The first
// tests work on plain cells and Board values, the later ones on the windows of the UiTest fixture.
// A key sent to a BoardView comes out through its onMove, onPress, onClick and onRelease handlers
// with pixel positions, and the tests record these as text so that their order can be compared
// too. Cells are given as column, then row, and NoCell has an empty name.
TEST(CellName, ColumnLetterAndRowNumber) {
    EXPECT_EQ(CellName(MakeCell(1, 1)), "A1");
    EXPECT_EQ(CellName(MakeCell(3, 4)), "C4");
    EXPECT_EQ(CellName(MakeCell(10, 10)), "J10");
    EXPECT_EQ(CellName(NoCell), "");
}

TEST(CellReport, WhatIsKnownOfACell) {
    Board own;
    ASSERT_TRUE(PlacePlane(own, MakeCell(3, 1), 4));  // cockpit C1, nose down
    AddShot(own, MakeCell(3, 1));
    AddShot(own, MakeCell(10, 10));
    // The opponent's board is filled by hand to reach each state: a filled cell that was shot is a
    // hit, a shot alone is a miss, and a filled cell alone is a guess.
    Board view;
    view.Cells[CellIndex(2, 2)] = 1;
    AddShot(view, MakeCell(2, 2));    // a hit
    AddShot(view, MakeCell(6, 7));    // a miss
    view.Cells[CellIndex(4, 4)] = 1;  // a painted guess
    view.Marks[CellIndex(5, 5)] = 1;
    view.Cells[CellIndex(8, 8)] = 1;
    AddShot(view, MakeCell(8, 8));
    // Cell 8,8 is filled and shot just like 2,2. This plane entry with its cockpit there is what
    // turns "lovit" into "cabina lovita".
    view.Planes[0] = PlaneSpot{8, 8, 1};
    view.PlaneCount = 1;
    // The reports are computed while the table is built, so both boards must be complete before
    // this point.
    struct Case {
        QString got, want;
    } cases[] = {
        {OwnCellReport(own, MakeCell(3, 1)), "cabina lovita"},
        {OwnCellReport(own, MakeCell(3, 2)), "avion"},
        {OwnCellReport(own, MakeCell(10, 10)), "ratat"},
        {OwnCellReport(own, MakeCell(9, 9)), "gol"},
        {EnemyCellReport(view, MakeCell(2, 2)), "lovit"},
        {EnemyCellReport(view, MakeCell(6, 7)), "ratat"},
        {EnemyCellReport(view, MakeCell(4, 4)), "banuit"},
        {EnemyCellReport(view, MakeCell(5, 5)), "marcat"},
        {EnemyCellReport(view, MakeCell(8, 8)), "cabina lovita"},
        {EnemyCellReport(view, MakeCell(10, 1)), "necunoscut"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

struct Recorded {
    QStringList events;
};

TEST_F(UiTest, TheCursorMovesWithTheArrowsAndStopsAtTheEdges) {
    main().GAdv->setEnabled(true);  // as in a battle
    BoardView& board = *main().IAdv;
    Recorded r;
    // Assigning the handlers replaces what they held, so the keys below are recorded here.
    board.onMove = [&](int x, int y) { r.events << QString("move %1,%2").arg(x).arg(y); };
    board.onPress = [&](bool right, int, int) {
        r.events << (right ? "press right" : "press left");
    };
    board.onClick = [&] { r.events << "click"; };
    board.onRelease = [&](bool right, int, int) {
        r.events << (right ? "release right" : "release left");
    };
    board.setCursorCell(MakeCell(1, 1));
    // Each step starts from the cell the one before it reached: Left and Up stay at A1, End goes
    // to J2, PageDown to J10, Home to A10 and PageUp back to A1.
    struct Step {
        Qt::Key key;
        CellPos want;
    } steps[] = {
        {Qt::Key_Left, MakeCell(1, 1)},       {Qt::Key_Up, MakeCell(1, 1)},
        {Qt::Key_Right, MakeCell(2, 1)},      {Qt::Key_Down, MakeCell(2, 2)},
        {Qt::Key_End, MakeCell(10, 2)},       {Qt::Key_Right, MakeCell(10, 2)},
        {Qt::Key_PageDown, MakeCell(10, 10)}, {Qt::Key_Down, MakeCell(10, 10)},
        {Qt::Key_Home, MakeCell(1, 10)},      {Qt::Key_PageUp, MakeCell(1, 1)},
    };
    for (const Step& s : steps) {
        QTest::keyClick(&board, s.key);
        ScriptedHost::SettleAll();
        EXPECT_EQ(board.cursorCell(), s.want) << QTest::toString(s.key);
    }
    // The pointer's events at the centre of the cell: 20-pixel squares, the index strip first.
    board.setCursorCell(MakeCell(3, 4));
    // Drops anything recorded while the cursor was being moved, leaving the next key's events
    // alone.
    r.events.clear();
    QTest::keyClick(&board, Qt::Key_Return);
    ScriptedHost::SettleAll();
    // Column 3 gives 3 * 20 + 10 = 70 and row 4 gives 4 * 20 + 10 = 90, since the strip takes up
    // the first 20 pixels.
    EXPECT_EQ(r.events, (QStringList{"move 70,90", "press left", "click", "release left"}));
    r.events.clear();
    QTest::keyClick(&board, Qt::Key_Space);
    ScriptedHost::SettleAll();
    EXPECT_EQ(r.events, (QStringList{"move 70,90", "press left", "click", "release left"}));
    // These three stand for the right button, which sends a press and a release but no click.
    for (auto [key, mods] :
         {std::pair{Qt::Key_Return, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier},
          std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        r.events.clear();
        QTest::keyClick(&board, key, mods);
        ScriptedHost::SettleAll();
        EXPECT_EQ(r.events, (QStringList{"move 70,90", "press right", "release right"}))
            << QTest::toString(key);
    }
}

TEST_F(UiTest, TheBoardsTakeFocusAfterTheButtonsOfTheirGroup) {
    EXPECT_EQ(main().BDelU->nextInFocusChain(), main().ILoc);
    EXPECT_EQ(main().BDel->nextInFocusChain(), main().IAdv);
    // Qt::TabFocus leaves out focus by clicking, so a mouse click on a board does not take the
    // focus from another control.
    EXPECT_EQ(main().ILoc->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(main().IAdv->focusPolicy(), Qt::TabFocus);
}

// A widget without an interface gives an empty string, so the caller's check fails instead of
// crashing. Qt owns the interface, so it is not deleted here.
QString Accessible(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

TEST_F(UiTest, EveryControlHasARomanianNameAndDescription) {
    const QList<QWidget*> windows = allWindows();
    int checked = 0;
    for (QWidget* win : windows) {
        for (QWidget* w : win->findChildren<QWidget*>()) {
            // Group boxes take no focus by default but their captions are read out, so they are
            // added by type.
            const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<QGroupBox*>(w);
            if (!control || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            // findChildren also descends into windows owned by this one; their controls would be
            // reported under the wrong window.
            if (w->window() != win) continue;
            ++checked;
            const std::string where = (win->objectName() + "/" + w->objectName()).toStdString();
            // A caption the match writes later (the boards' groups) is read as shown.
            const auto* group = qobject_cast<QGroupBox*>(w);
            // A group with neither title nor accessible name is excused from the name check only;
            // it still needs a description.
            if (!group || !group->title().isEmpty() || !group->accessibleName().isEmpty()) {
                EXPECT_FALSE(Accessible(w, QAccessible::Name).isEmpty())
                    << where << ": give it a name in src/ui/accessible_texts.cpp";
            }
            EXPECT_FALSE(Accessible(w, QAccessible::Description).isEmpty())
                << where << ": give it a description in src/ui/accessible_texts.cpp";
        }
    }
    EXPECT_GE(checked, 40);
}

// The name follows the title as it changes, and the angle brackets are not taken for markup.
TEST_F(UiTest, TheGroupCaptionsAreReadAsTheyAreShown) {
    main().GLoc->setTitle("<Ana> : Trei Avioane");
    EXPECT_EQ(Accessible(main().GLoc, QAccessible::Name), "<Ana> : Trei Avioane");
}

TEST_F(UiTest, ABoardReportsTheCellUnderItsCursorAndWhatIsKnown) {
    BoardView& own = *main().ILoc;
    EXPECT_EQ(Accessible(&own, QAccessible::Name), "Tabla proprie");
    EXPECT_EQ(Accessible(main().IAdv, QAccessible::Name), "Tabla adversarului");
    own.setCursorCell(MakeCell(6, 7));
    // The description joins the cell's name and its report: column 6 is F, and the cell is empty
    // as no fleet is placed. The other board's cursor was not moved and is still at A1.
    EXPECT_EQ(Accessible(&own, QAccessible::Description), "F7, gol");
    EXPECT_EQ(Accessible(main().IAdv, QAccessible::Description), "A1, necunoscut");
}

}  // namespace
}  // namespace korvalis::testing
