// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match once more through the real main window, offscreen: the player's mouse on
// the two board images at pixel positions and clicks on the buttons, against the
// computer, from placement to a won game, a rematch and a lost one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "match/match.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/board_view.h"
#include "ui/computer_dialog.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace korvalis::testing {
namespace {

// Every aircraft of this fleet has orientation 4, so the turn tested between the first and the
// second placement has to be undone by place() before the second can go down.
const std::array<PlaneSpot, 3> kFleet = {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4},
                                         PlaneSpot{5, 6, 4}};

// Cells are 20 pixels wide and high and count from 1, so the centre of (3, 1) is pixel (70, 30).
// The first 20 pixels each way belong to index 0, which is no board cell.
QPoint At(CellPos c) { return QPoint(c.col * 20 + 10, c.row * 20 + 10); }

// The program is built once the temporary directory is current and destroyed before the old one
// comes back. The host and the player are declared ahead of the program, so they outlive it.
class MatchWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());  // the games-list file goes here
        program = std::make_unique<Program>(host, player);
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
        // A fixed seed gives the same draws from the program's generator in every run. It is set
        // before a game starts.
        program->random().seed(3);
    }
    void TearDown() override {
        program.reset();
        QApplication::processEvents();
        QDir::setCurrent(previous);
    }
    MainWindow& main() { return program->main(); }
    Match& match() { return program->match(); }
    // The pictures are for looking at only: no result is checked here, so a picture that can't be
    // written fails no test.
    void shot(const char* name) {
        QDir().mkpath("/tmp/shots/match");
        main().grab().save(QString("/tmp/shots/match/%1.png").arg(name));
    }

    void moveOwn(CellPos c) { QTest::mouseMove(main().ILoc, At(c)); }
    // Right clicks turn the aircraft until it has the wanted orientation, which takes three at
    // most. The left click then puts it down. A failed ASSERT leaves only this helper, and the
    // test goes on to its own checks of the count.
    void place(const PlaneSpot& p) {
        // Four right clicks bring every orientation round once: a fault fails here.
        for (int turns = 0; turns < 4 && match().State().Orientation != p.orientation; ++turns)
            QTest::mouseClick(main().ILoc, Qt::RightButton, {}, At(p.cell()));
        ScriptedHost::SettleAll();
        ASSERT_EQ(match().State().Orientation, p.orientation) << "the aircraft does not turn";
        moveOwn(p.cell());
        QTest::mouseClick(main().ILoc, Qt::LeftButton, {}, At(p.cell()));
        ScriptedHost::SettleAll();
    }
    // The button has to be clicked before each bomb: without it a left click on the opponent's
    // board only paints a guess.
    void bomb(CellPos c) {
        QTest::mouseClick(main().BBomb, Qt::LeftButton);
        ScriptedHost::SettleAll();
        QTest::mouseMove(main().IAdv, At(c));
        QTest::mouseClick(main().IAdv, Qt::LeftButton, {}, At(c));
        ScriptedHost::SettleAll();
    }
    void startAgainstTheComputer() {
        main().MCalculatorClick();
        ScriptedHost::SettleAll();
        program->calcf().ENick->setText("Ana");
        QTest::mouseClick(program->calcf().BAcc, Qt::LeftButton);
        ScriptedHost::SettleAll();
    }

    QTemporaryDir dir;
    QString previous;
    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;
};

// The phases run in one test because each starts from the state the last one left: placement,
// battle, win, rematch, loss.
TEST_F(MatchWindow, AWholeMatchAgainstTheComputerWithTheMouse) {
    shot("0_idle");
    startAgainstTheComputer();
    EXPECT_TRUE(match().State().VsComputer);
    EXPECT_EQ(main().GLoc->title(), "<Ana> : Nici un Avion");
    EXPECT_EQ(main().GAdv->title(), "<Calculator> : Nici un Avion");

    // Placement: a preview under the pointer, a turn, three aircraft.
    moveOwn(MakeCell(5, 8));
    EXPECT_FALSE(match().State().PreviewValid);
    shot("1_preview_red");
    place(kFleet[0]);
    EXPECT_EQ(match().State().OwnBoard.PlaneCount, 1);
    EXPECT_TRUE(main().BDelU->isEnabled());
    QTest::mouseClick(main().ILoc, Qt::RightButton, {}, At(MakeCell(6, 6)));
    ScriptedHost::SettleAll();
    // place() left the orientation at 4, and one right click wraps it to 1.
    EXPECT_EQ(match().State().Orientation, 1);
    shot("2_preview_turned");
    place(kFleet[1]);
    place(kFleet[2]);
    EXPECT_EQ(match().State().OwnBoard.PlaneCount, 3);
    EXPECT_EQ(main().GLoc->title(), "<Ana> : Trei Avioane");
    ASSERT_TRUE(main().Binc->isEnabled());
    shot("3_fleet_placed");

    // One button has three roles by its text: "Incepe" commits the fleet, then "Ascunde" hides the
    // own board and "Arata" shows it again.
    QTest::mouseClick(main().Binc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    EXPECT_TRUE(match().State().OwnCommitted);
    EXPECT_EQ(main().Binc->text(), "Ascunde");
    EXPECT_TRUE(main().GAdv->isEnabled());
    ASSERT_TRUE(main().BBomb->isEnabled());

    // A painted guess and a mark, then bombs: two misses and the three cockpits.
    const Board theirs = match().State().EnemyFleet;
    // Empty cells in order of column, then row. The steps below use different entries, so the
    // guess, the mark and the bombs don't touch each other's cells.
    std::vector<CellPos> water;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (theirs.Cells[CellIndex(c, r)] == 0) water.push_back(MakeCell(c, r));
    QTest::mouseMove(main().IAdv, At(water[5]));
    QTest::mouseClick(main().IAdv, Qt::LeftButton, {}, At(water[5]));
    ScriptedHost::SettleAll();
    EXPECT_EQ(match().State().EnemyView.Cells[CellIndex(water[5])], 1);
    QTest::mouseMove(main().IAdv, At(water[6]));
    QTest::mousePress(main().IAdv, Qt::RightButton, {}, At(water[6]));
    QTest::mouseRelease(main().IAdv, Qt::RightButton, {}, At(water[6]));
    ScriptedHost::SettleAll();
    EXPECT_EQ(match().State().EnemyView.Marks[CellIndex(water[6])], 1);
    bomb(water[0]);
    bomb(water[1]);
    // The painted guess and the mark are not counted as shots.
    EXPECT_EQ(match().State().ShotsFired, 2);
    // The pointer still stands on water[1] after the last bomb, so it leaves and comes back to
    // enter a bombed cell.
    QTest::mouseMove(main().IAdv, At(water[2]));
    QTest::mouseMove(main().IAdv, At(water[1]));
    EXPECT_EQ(main().IAdv->cursor().shape(), Qt::ForbiddenCursor);  // over a bombed cell
    bomb(theirs.Planes[0].cell());
    // The title counts the aircraft still flying: one of three is down, two are left.
    EXPECT_EQ(main().GAdv->title(), "<Calculator> : Doua Avioane");
    bomb(theirs.Planes[1].cell());
    shot("4_battle");

    // The answer is queued first, because the question comes up while the last bomb is being
    // handled.
    host.answer(Answer::Yes);  // "Incercati un joc nou ?"
    bomb(theirs.Planes[2].cell());
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].text, "Incercati un joc nou ?");
    // The games list has a row for it (the header is the grid's own).
    ASSERT_EQ(program->glistf().GameCount(), 1);
    EXPECT_EQ(program->glistf().SGgl->model()->index(0, 1).data().toString(), "Ana");
    EXPECT_EQ(program->glistf().SGgl->model()->index(0, 2).data().toString(), "Calculator (3)");
    EXPECT_EQ(program->glistf().SGgl->model()->index(0, 3).data().toString(), "   DA");
    // Five shots: two misses and three cockpits.
    EXPECT_EQ(program->glistf().SGgl->model()->index(0, 4).data().toString(), "   5");

    // The rematch: placement again; this time the player only misses.
    EXPECT_TRUE(main().GLoc->isEnabled());
    EXPECT_FALSE(main().GAdv->isEnabled());
    EXPECT_EQ(main().Binc->text(), "Incepe");
    for (const auto& p : kFleet) place(p);
    QTest::mouseClick(main().Binc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(match().State().OwnCommitted);
    QTest::mouseClick(main().Binc, Qt::LeftButton);  // "Ascunde": the curtain comes down
    ScriptedHost::SettleAll();
    EXPECT_FALSE(program->display().state.OwnBoardShown);
    EXPECT_EQ(main().Binc->text(), "Arata");
    shot("5_curtain_down");

    host.answer(Answer::No);
    // Read anew, since the copy in theirs belongs to the finished game.
    const Board second = match().State().EnemyFleet;
    size_t next = 0;
    // The second question means the game has ended. next walks the board by column, so 0 is (1, 1)
    // and 37 is (4, 8); cells holding an aircraft are passed over, so the player can't win and the
    // computer gets its turns.
    while (host.asked.size() < 2 && next < 100) {
        ASSERT_TRUE(main().BBomb->isEnabled());
        CellPos c;
        do {
            c = MakeCell(static_cast<uint8_t>(next / 10 + 1), static_cast<uint8_t>(next % 10 + 1));
            ++next;
        } while (second.Cells[CellIndex(c)] != 0);
        bomb(c);
    }
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_FALSE(match().State().PlayerWon);
    EXPECT_TRUE(program->display().state.OwnBoardShown);  // raised for the end
    // Answering No leaves the game against the computer, where Yes led to a rematch.
    EXPECT_FALSE(match().State().VsComputer);
    EXPECT_FALSE(main().BBomb->isEnabled());
    EXPECT_EQ(main().Binc->text(), "Incepe");
    ASSERT_EQ(program->glistf().GameCount(), 2);
    EXPECT_EQ(program->glistf().SGgl->model()->index(1, 3).data().toString(), "   NU");
    shot("6_idle_after_loss");
}

}  // namespace
}  // namespace korvalis::testing
