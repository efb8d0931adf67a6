// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two whole copies of the program in one process, over loopback, set up through the
// real dialogs: a server, a client calling it by host name, the accept, a chat, a
// game to its end, "Continua" on both sides, a second game and "Renunta"; then a
// second connection by IP address and a third game. Both copies' games lists agree
// game by game: one win and one loss, the names the other way round.
#include <algorithm>

#include "e2e_network.h"
#include "records/games_file.h"

namespace korvalis::testing {
namespace {

class NetworkGame : public InTempDir {
protected:
    // Turns in order until the winner has shot down the loser's three aircraft; the
    // loser bombs only water. Both copies end up offering "Continua".
    void playOut(Copy& winner, Copy& loser) {
        std::vector<CellPos> cockpits;
        for (const PlaneSpot& p : loser.match().State().OwnBoard.Planes)
            cockpits.push_back(p.cell());
        const std::vector<CellPos> water = Water(winner.match().State().OwnBoard);
        size_t hit = 0, miss = 0;
        // Three cockpits and at most as many misses between them: a game that goes on
        // longer has gone wrong.
        for (int turn = 0; turn < 6 && !winner.match().State().GameFinished(); ++turn) {
            ASSERT_TRUE(SpinUntil([&] { return winner.myTurn() || loser.myTurn(); }));
            const bool winnersTurn = winner.myTurn();
            Copy& target = winnersTurn ? loser : winner;
            const size_t before = target.match().State().OwnBoard.Shots.size();
            (winnersTurn ? winner : loser)
                .hands()
                .bomb(winnersTurn ? cockpits.at(hit++) : water.at(miss++));
            // The last bomb ends the game, whose show clears the board.
            ASSERT_TRUE(SpinUntil([&] {
                return target.match().State().OwnBoard.Shots.size() > before ||
                       target.match().State().GameFinished();
            }));
        }
        ASSERT_TRUE(winner.match().State().GameFinished());
        ASSERT_TRUE(SpinUntil([&] { return winner.choosing() && loser.choosing(); }));
        EXPECT_TRUE(winner.match().State().PlayerWon);
        EXPECT_FALSE(loser.match().State().PlayerWon);
        bombs.push_back({winner.match().State().ShotsFired, loser.match().State().ShotsFired});
    }
    void expectRows(int game, bool serverWon) {
        SCOPED_TRACE(game);
        const auto [w, l] = bombs.at(static_cast<size_t>(game));
        const QString number = QString::number(game + 1);
        const auto shot = [](int n) { return "   " + QString::number(n); };
        EXPECT_EQ(server.row(game),
                  QStringList({number, "Ana", "Ion", serverWon ? "   DA" : "   NU",
                               shot(serverWon ? w : l)}));
        EXPECT_EQ(client.row(game),
                  QStringList({number, "Ion", "Ana", serverWon ? "   NU" : "   DA",
                               shot(serverWon ? l : w)}));
    }

    void SetUp() override {
        InTempDir::SetUp();
        SideBySide(server, client);
    }

    Copy server;
    Copy client;
    std::vector<std::pair<int, int>> bombs;  // per game: the winner's and the loser's
};

// Every step asserts: a step that failed ends the test at once, so a connection that
// never comes fails within seconds instead of playing on against nobody.
TEST_F(NetworkGame, ByHostNameTwoGamesThenByAddressAThird) {
    int port = CreateServer(server, FreePort(), "Ana");
    ASSERT_NE(port, 0);
    ASSERT_NO_FATAL_FAILURE(ConnectClient(client, port, false, "Ion"));
    ASSERT_NO_FATAL_FAILURE(Accept(server, client, false));

    // A chat line each way while placing.
    QTest::keyClicks(client.main().EChat, "salut Ana");
    ScriptedHost::SettleAll();
    QTest::keyClick(client.main().EChat, Qt::Key_Return);
    ScriptedHost::SettleAll();
    EXPECT_EQ(client.lastChatLine(), "<Ion> salut Ana");
    ASSERT_TRUE(SpinUntil([&] { return server.lastChatLine() == "<Ion> salut Ana"; }));
    EXPECT_TRUE(server.main().BChat->font().bold());
    QTest::mouseClick(server.main().BChat, Qt::LeftButton);
    ScriptedHost::SettleAll();
    EXPECT_EQ(server.main().BChat->text(), "Ascunde Chatul");
    QTest::keyClicks(server.main().EChat, "noroc");
    ScriptedHost::SettleAll();
    QTest::keyClick(server.main().EChat, Qt::Key_Return);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return client.lastChatLine() == "<Ana> noroc"; }));

    // The first game: the server wins. "Continua" on both sides starts the second.
    ASSERT_NO_FATAL_FAILURE(PlaceBoth(server, client));
    ASSERT_NO_FATAL_FAILURE(playOut(server, client));
    ASSERT_EQ(server.program->glistf().GameCount(), 1);
    ASSERT_EQ(client.program->glistf().GameCount(), 1);
    expectRows(0, true);
    QTest::mouseClick(client.main().BCont, Qt::LeftButton);
    ScriptedHost::SettleAll();
    EXPECT_FALSE(client.main().BCont->isEnabled());  // waits for the other side
    QTest::mouseClick(server.main().BCont, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return server.placing() && client.placing(); }));

    // The second game: the client wins; the server's player gives up.
    ASSERT_NO_FATAL_FAILURE(PlaceBoth(server, client));
    ASSERT_NO_FATAL_FAILURE(playOut(client, server));
    expectRows(1, false);
    QTest::mouseClick(server.main().BRen, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return client.asked("Adversarul a renutat") == 1; }));
    ASSERT_TRUE(SpinUntil([&] { return server.idle() && client.idle(); }));
    EXPECT_EQ(server.asked("Conexiune Intrerupta") + client.asked("Conexiune Intrerupta"), 0);

    // Again, calling by address this time; the server wins the third game, and the
    // client's player gives up.
    port = CreateServer(server, port, "Ana");
    ASSERT_NE(port, 0);
    ASSERT_NO_FATAL_FAILURE(ConnectClient(client, port, true, "Ion"));
    ASSERT_NO_FATAL_FAILURE(Accept(server, client, true));
    ASSERT_NO_FATAL_FAILURE(PlaceBoth(server, client));
    ASSERT_NO_FATAL_FAILURE(playOut(server, client));
    QTest::mouseClick(client.main().BRen, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return server.asked("Adversarul a renutat") == 1; }));
    ASSERT_TRUE(SpinUntil([&] { return server.idle() && client.idle(); }));

    // The two lists, game by game; the server has won two.
    ASSERT_EQ(server.program->glistf().GameCount(), 3);
    ASSERT_EQ(client.program->glistf().GameCount(), 3);
    expectRows(0, true);
    expectRows(1, false);
    expectRows(2, true);
    EXPECT_EQ(server.program->glistf().ETjc->text(), " 2");
    EXPECT_EQ(client.program->glistf().ETjc->text(), " 1");
    // Both copies write to the one file of this directory: six records, in the order
    // the games ended on either side, three wins.
    const LoadedGames file = ReadGamesFile(QDir(dir.path()));
    ASSERT_EQ(file.records.size(), 6u);
    EXPECT_EQ(std::count_if(file.records.begin(), file.records.end(),
                            [](const GameRecord& r) { return r.Won; }),
              3);
}

}  // namespace
}  // namespace korvalis::testing
