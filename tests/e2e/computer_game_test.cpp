// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two whole games against the computer, played only with the mouse and the keyboard on
// the real windows: the menu, the dialog, placement with previews and a turn, the
// battle to its end, the question box answered Yes and then No; afterwards the
// games-list window and the games-list file hold both games, and a fresh start of the
// program in the same directory shows them again.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <algorithm>
#include <cstring>
#include <set>

#include "e2e_fixture.h"
#include "ui/computer_dialog.h"
#include "ui/games_list_window.h"

namespace korvalis::testing {
namespace {

// Days since 30 December 1899 00:00, as the games-list file counts a game's end.
double Days(const QDateTime& t) {
    return QDate(1899, 12, 30).daysTo(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

struct ExpectedGame {
    bool won;
    int bombs;
    QDateTime ended;
};

class ComputerGame : public StartedProgram {
protected:
    ComputerGame() : StartedProgram(11) {}

    // The three aircraft, previews first; checks what the placement shows on the way.
    void placeFleet() {
        Hands hands{main(), program->match()};
        // Over the index strip the preview does not fit.
        QTest::mouseMove(main().ILoc, QPoint(5, 100));
        EXPECT_FALSE(match().State().PreviewValid);
        EXPECT_EQ(match().State().PreviewBoard.CornerColour, LightRed);
        hands.place(kPlayerFleet[0]);
        EXPECT_EQ(main().GLoc->title(), "<Ana> : Un Avion");
        EXPECT_TRUE(main().BDelU->isEnabled());
        EXPECT_FALSE(main().Binc->isEnabled());
        // One right click turns the next aircraft a quarter clockwise, at once.
        const CellPos there = kPlayerFleet[1].cell();
        hands.moveOwn(there);
        QTest::mouseClick(main().ILoc, Qt::RightButton, {}, hands.at(there));
        ScriptedHost::SettleAll();
        EXPECT_EQ(match().State().Orientation, 1);
        EXPECT_TRUE(match().State().PreviewValid);
        EXPECT_EQ(match().State().PreviewBoard.Highlight, there);
        hands.place(kPlayerFleet[1]);
        hands.place(kPlayerFleet[2]);
        EXPECT_EQ(match().State().OwnBoard.PlaneCount, 3);
        EXPECT_EQ(main().GLoc->title(), "<Ana> : Trei Avioane");
        ASSERT_TRUE(main().Binc->isEnabled());
        EXPECT_EQ(main().Binc->text(), "Incepe");
    }
    void startBattle() {
        QTest::mouseClick(main().Binc, Qt::LeftButton);
        ScriptedHost::SettleAll();
        ASSERT_TRUE(match().State().OwnCommitted);
        EXPECT_EQ(main().Binc->text(), "Ascunde");
        EXPECT_TRUE(main().GAdv->isEnabled());
        EXPECT_FALSE(main().GLoc->isEnabled());
        EXPECT_EQ(main().GAdv->title(), "<Calculator> : Trei Avioane");
        ASSERT_TRUE(main().BBomb->isEnabled());  // the computer may have bombed first
    }

    void expectRow(int row, const ExpectedGame& g) {
        const QAbstractItemModel* grid = program->glistf().SGgl->model();
        auto text = [&](int column) {
            const QModelIndex at = grid->index(row, column);
            return at.isValid() ? at.data().toString() : QString("<none>");
        };
        EXPECT_EQ(text(0), QString::number(row + 1));
        EXPECT_EQ(text(1), "Ana");
        EXPECT_EQ(text(2), "Calculator (4)");
        EXPECT_EQ(text(3), g.won ? "   DA" : "   NU");
        EXPECT_EQ(text(4), "   " + QString::number(g.bombs));
        const QString date = QLocale::system().toString(g.ended.date(), QLocale::ShortFormat);
        EXPECT_TRUE(text(5).startsWith(" " + date + " - ")) << text(5).toStdString();
        EXPECT_TRUE(text(5).contains(g.ended.toString(":ss"))) << text(5).toStdString();
    }
};

TEST_F(ComputerGame, TwoGamesWithMouseAndKeysThenTheListAndTheFile) {
    Hands hands{main(), program->match()};
    std::vector<ExpectedGame> games;

    // "&Joc" > "Impotriva Calc&ulatorului"; nothing is on, so nothing is asked.
    hands.menu(Qt::Key_J, Qt::Key_U);
    ComputerDialog& dialog = program->calcf();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(host.asked.empty());
    EXPECT_FALSE(main().isEnabled());
    EXPECT_EQ(dialog.GBCmp->title(), "Grad de Dificultate : 3");
    QTest::keyClick(dialog.SBDif, Qt::Key_Right);
    ScriptedHost::SettleAll();
    EXPECT_EQ(dialog.GBCmp->title(), "Grad de Dificultate : 4");
    QTest::keyClicks(dialog.ENick, "Ana");
    ScriptedHost::SettleAll();
    EXPECT_EQ(dialog.ENick->text(), "Ana");
    QTest::mouseClick(dialog.BAcc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(main().isEnabled());
    EXPECT_TRUE(match().State().VsComputer);
    EXPECT_EQ(match().State().Difficulty, 4);
    EXPECT_EQ(main().GLoc->title(), "<Ana> : Nici un Avion");
    EXPECT_EQ(main().GAdv->title(), "<Calculator> : Nici un Avion");
    EXPECT_TRUE(main().GLoc->isEnabled());

    // The first game: two misses, then the three cockpits; the player wins.
    placeFleet();
    startBattle();
    const Board first = match().State().EnemyFleet;
    const std::vector<CellPos> water = Water(first);
    hands.bomb(water[0]);
    hands.bomb(water[1]);
    EXPECT_EQ(match().State().ShotsFired, 2);
    hands.bomb(first.Planes[0].cell());
    EXPECT_EQ(main().GAdv->title(), "<Calculator> : Doua Avioane");
    hands.bomb(first.Planes[1].cell());
    host.clock = QDateTime(QDate(2026, 12, 18), QTime(15, 31, 7));
    host.answer(Answer::Yes);
    hands.bomb(first.Planes[2].cell());
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].text, "Incercati un joc nou ?");
    EXPECT_EQ(host.asked[0].caption, "Computer ?");
    EXPECT_EQ(host.asked[0].buttons, Buttons::YesNo);
    EXPECT_EQ(host.asked[0].icon, Icon::Question);
    EXPECT_TRUE(match().State().PlayerWon);
    games.push_back({true, 5, host.clock});

    // Yes: a new game is placing at once, with the same names.
    EXPECT_TRUE(match().State().VsComputer);
    EXPECT_TRUE(main().GLoc->isEnabled());
    EXPECT_FALSE(main().GAdv->isEnabled());
    EXPECT_FALSE(main().BBomb->isEnabled());
    EXPECT_EQ(match().State().OwnBoard.PlaneCount, 0);
    EXPECT_EQ(main().GLoc->title(), "<Ana> : Nici un Avion");
    EXPECT_EQ(main().Binc->text(), "Incepe");

    // The second game: the player bombs only water and the computer wins.
    placeFleet();
    startBattle();
    const std::vector<CellPos> water2 = Water(match().State().EnemyFleet);
    host.clock = QDateTime(QDate(2026, 12, 19), QTime(9, 5, 42));
    host.answer(Answer::No);
    size_t next = 0;
    while (host.asked.size() < 2 && next < water2.size()) {
        ASSERT_TRUE(main().BBomb->isEnabled()) << "bomb " << next;
        hands.bomb(water2[next++]);
    }
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(host.asked[1].text, "Incercati un joc nou ?");
    EXPECT_FALSE(match().State().PlayerWon);
    EXPECT_EQ(match().State().OwnPlanesLeft, 0);
    games.push_back({false, static_cast<int>(next), host.clock});

    // No: cue 111 and idle.
    const std::vector<int> cues = player.cues();
    EXPECT_EQ(cues.back(), 111);
    EXPECT_FALSE(match().State().VsComputer);
    EXPECT_FALSE(main().GLoc->isEnabled());
    EXPECT_FALSE(main().GAdv->isEnabled());
    EXPECT_FALSE(main().BBomb->isEnabled());
    EXPECT_FALSE(main().Binc->isEnabled());
    EXPECT_EQ(main().Binc->text(), "Incepe");
    EXPECT_TRUE(main().isEnabled());

    // "&Fisier" > "&Lista Jocuri": one row per game, the wins counted.
    hands.menu(Qt::Key_F, Qt::Key_L);
    GamesListWindow& list = program->glistf();
    ASSERT_TRUE(list.isVisible());
    EXPECT_FALSE(main().isEnabled());
    ASSERT_EQ(list.GameCount(), 2);
    expectRow(0, games[0]);
    expectRow(1, games[1]);
    EXPECT_EQ(list.ETjc->text(), " 1");
    QTest::mouseClick(list.BInc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(main().isEnabled());

    // The games-list file: 120 bytes a game, little-endian, in the order played.
    const QString path = fileNamed("Brevo.gls");
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 240);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const char* r = bytes.constData() + 120 * i;
        EXPECT_EQ(static_cast<uint8_t>(r[0]), 3);
        EXPECT_EQ(QByteArray(r + 1, 3), "Ana");
        EXPECT_EQ(static_cast<uint8_t>(r[51]), 14);
        EXPECT_EQ(QByteArray(r + 52, 14), "Calculator (4)");
        double ended = 0;
        std::memcpy(&ended, r + 104, 8);  // the machine is little-endian, as the file
        EXPECT_NEAR(ended, Days(games[i].ended), 1e-6);
        EXPECT_EQ(static_cast<uint8_t>(r[112]), games[i].won ? 1 : 0);
        EXPECT_EQ(static_cast<uint8_t>(r[113]), games[i].bombs);
    }

    // The next start in this directory shows the same two games.
    program.reset();
    program = std::make_unique<Program>(host, player);
    program->start();
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    ASSERT_EQ(program->glistf().GameCount(), 2);
    expectRow(0, games[0]);
    expectRow(1, games[1]);
    EXPECT_EQ(program->glistf().ETjc->text(), " 1");
}

// The computer that never peeks, chosen with its box and played to its win: its bombs
// come one a turn from what its own bombs revealed, none twice, and the strengths'
// targeting (with its scouting looks) is never asked.
TEST_F(ComputerGame, TheFairComputerPlayedToItsWin) {
    Hands hands{main(), program->match()};
    hands.menu(Qt::Key_J, Qt::Key_U);
    ComputerDialog& dialog = program->calcf();
    ASSERT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.CBPriv, Qt::LeftButton);
    ScriptedHost::SettleAll();
    EXPECT_FALSE(dialog.SBDif->isEnabled());
    QTest::keyClicks(dialog.ENick, "Ana");
    ScriptedHost::SettleAll();
    QTest::mouseClick(dialog.BAcc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(match().State().FairComputer);

    placeFleet();
    startBattle();
    const std::vector<CellPos> water = Water(match().State().EnemyFleet);
    host.answer(Answer::No);
    size_t next = 0;
    while (host.asked.empty() && next < water.size()) {
        ASSERT_TRUE(main().BBomb->isEnabled()) << "bomb " << next;
        hands.bomb(water[next++]);
        if (host.asked.empty()) {
            ASSERT_EQ(match().State().OwnBoard.Shots, program->calc().fair.Bombs());
        }
    }
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].text, "Incercati un joc nou ?");
    EXPECT_FALSE(match().State().PlayerWon);
    EXPECT_EQ(match().State().OwnPlanesLeft, 0);

    const std::vector<CellPos>& shots = program->calc().fair.Bombs();
    EXPECT_LE(shots.size(), 40u);
    EXPECT_GE(shots.size(), next);  // one bomb a turn, and maybe the first move
    EXPECT_LE(shots.size(), next + 1);
    std::set<uint16_t> distinct;
    for (CellPos c : shots) distinct.insert(c.packed());
    EXPECT_EQ(distinct.size(), shots.size());
    EXPECT_TRUE(program->calc().NoHitYet);
    EXPECT_EQ(program->calc().MissGrid, Grid{});
    EXPECT_EQ(program->calc().fair.CockpitsDown(), 3);

    hands.menu(Qt::Key_F, Qt::Key_L);
    const QAbstractItemModel* grid = program->glistf().SGgl->model();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->index(0, 2).data().toString(), "Calculator (E)");
    EXPECT_EQ(grid->index(0, 4).data().toString(), "   " + QString::number(next));
}

}  // namespace
}  // namespace korvalis::testing
