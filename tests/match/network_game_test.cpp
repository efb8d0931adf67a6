// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies over a pipe: the accept and the names, the fleets, who bombs first, a
// whole game to its end, and the choices after it ("Continua", "Renunta", the
// opponent giving up or gone); plus the chat line and the name as they arrive.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// Plays until a has sunk b: a bombs b's cockpits, b bombs a's water. The winning
// shot reaches b unless told otherwise.
void PlayUntilAWins(LinkedPair& p, bool deliverLast = true) {
    int acockpit = 0;
    std::vector<CellPos> water;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (p.b.match.State().EnemyFleet.Cells[CellIndex(c, r)] == 0)
                water.push_back(MakeCell(c, r));
    size_t next = 0;
    for (int guard = 0; guard < 20 && !p.a.match.State().GameFinished(); ++guard) {
        if (p.a.enabled("BBomb")) {
            p.a.bomb(kFleet[acockpit++].cell());
            p.a.host.settle();
            if (acockpit < 3 || deliverLast) p.b.deliver();
        } else {
            ASSERT_TRUE(p.b.enabled("BBomb"));
            p.b.bomb(water[next++]);
            p.b.host.settle();
            p.a.deliver();
            p.a.host.settle();
        }
    }
    ASSERT_TRUE(p.a.match.State().GameFinished());
}

TEST(NetworkGame, TheAcceptExchangesTheNamesAndStartsBothGames) {
    LinkedPair p;
    p.connect();
    EXPECT_FALSE(p.b.visible("TConSF"));
    EXPECT_EQ(p.b.match.State().PeerSocket, &p.b.conn);
    EXPECT_TRUE(p.b.match.State().Connected());
    ASSERT_GE(p.b.conn.sent.size(), 1u);
    EXPECT_EQ(p.b.conn.sent[0], QByteArray::fromHex("0603496f6e"));
    EXPECT_EQ(p.a.match.State().PeerNick, "Ion");
    EXPECT_EQ(p.b.match.State().PeerNick, "Ana");
    EXPECT_TRUE(p.a.match.State().PeerNickSet);
    EXPECT_TRUE(p.b.match.State().PeerNickSet);
    EXPECT_EQ(p.a.caption("GAdv"), "<Ion> : Trei Avioane");
    for (MatchRig* side : {&p.a, &p.b}) {
        EXPECT_TRUE(side->enabled("GLoc"));
        EXPECT_FALSE(side->enabled("GAdv"));
        EXPECT_FALSE(side->match.State().OneSideReady);
    }
}

TEST(NetworkGame, AClientWithoutANameSendsAnEmptyOneAndIsNamedByHost) {
    LinkedPair p;
    // The accept step is connected at once and sends the name only once the events
    // already waiting have run.
    p.a.conn.send(AcceptSignal());
    p.a.net.accepted = &p.a.conn;
    p.a.match.AcceptClient("");
    p.a.host.settle();
    p.b.match.SockReadable(p.b.conn);
    EXPECT_TRUE(p.b.match.State().Connected() && p.b.match.State().PeerSocket == &p.b.conn);
    EXPECT_TRUE(p.b.conn.sent.empty());
    p.b.host.settle();
    p.b.deliver();
    p.b.host.settle();
    p.a.deliver();
    p.a.host.settle();
    EXPECT_EQ(p.b.conn.sent[0], QByteArray::fromHex("0600"));
    EXPECT_EQ(p.b.match.State().OwnNick, "masina-locala");
    EXPECT_EQ(p.a.match.State().PeerNick, "masina-vecina");
    EXPECT_FALSE(p.a.match.State().PeerNickSet);
}

// The same two machines meet again, and this time one side sends no name: that side
// is named by its host, in the caption and in the games list, not by the last name.
TEST(NetworkGame, ASecondOpponentWithoutANameIsNotGivenTheFirstOnesName) {
    struct Case {
        const char* serverName;  // of the second connection
        const char* clientName;
        const char* serverSees;  // the opponent each side shows and records
        const char* clientSees;
    } cases[] = {
        {"Ana", "", "masina-vecina", "Ana"},
        {"", "Ion", "Ion", "masina-vecina"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serverName) + "/" + c.clientName);
        LinkedPair p;
        p.connect("Ana", "Ion");
        p.commitBoth();
        PlayUntilAWins(p);
        p.b.match.ChooseGiveUp();
        p.b.host.settle();
        p.a.deliver();
        p.a.host.settle();
        ASSERT_FALSE(p.a.match.State().Connected());
        ASSERT_FALSE(p.b.match.State().Connected());

        p.connect(c.serverName, c.clientName);
        EXPECT_EQ(p.a.match.State().PeerNick, c.serverSees);
        EXPECT_EQ(p.b.match.State().PeerNick, c.clientSees);
        EXPECT_TRUE(p.a.caption("GAdv").startsWith(QString("<%1> : ").arg(c.serverSees)));
        EXPECT_TRUE(p.b.caption("GAdv").startsWith(QString("<%1> : ").arg(c.clientSees)));
        p.commitBoth();
        PlayUntilAWins(p);
        ASSERT_EQ(p.a.games.records.size(), 2u);
        ASSERT_EQ(p.b.games.records.size(), 2u);
        EXPECT_EQ(p.a.games.records[1].OpponentName, c.serverSees);
        EXPECT_EQ(p.b.games.records[1].OpponentName, c.clientSees);
    }
}

TEST(NetworkGame, ExactlyOneSideBombsFirst) {
    bool clientFirst = false, serverFirst = false;
    for (uint32_t seed = 20; seed < 32; ++seed) {
        LinkedPair p(seed, seed + 100);
        p.connect();
        p.commitBoth();
        ASSERT_TRUE(p.a.enabled("GAdv"));
        ASSERT_TRUE(p.b.enabled("GAdv"));
        const QByteArray firstMove = p.b.conn.sent.back();
        ASSERT_EQ(firstMove.left(2), QByteArray::fromHex("0401"));
        const bool clientBegins = firstMove[2] == 0;
        EXPECT_EQ(p.b.enabled("BBomb"), clientBegins);
        EXPECT_EQ(p.a.enabled("BBomb"), !clientBegins);
        (clientBegins ? clientFirst : serverFirst) = true;
    }
    EXPECT_TRUE(clientFirst);
    EXPECT_TRUE(serverFirst);
}

TEST(NetworkGame, AWholeGameWonAndLost) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    PlayUntilAWins(p);
    // The loser learnt of it from the shot itself.
    EXPECT_TRUE(p.b.match.State().GameFinished());
    EXPECT_TRUE(p.a.match.State().PlayerWon);
    EXPECT_FALSE(p.b.match.State().PlayerWon);
    ASSERT_EQ(p.a.games.records.size(), 1u);
    ASSERT_EQ(p.b.games.records.size(), 1u);
    EXPECT_TRUE(p.a.games.records[0].Won);
    EXPECT_FALSE(p.b.games.records[0].Won);
    EXPECT_EQ(p.a.games.records[0].OpponentName, "Ion");
    EXPECT_EQ(p.b.games.records[0].OpponentName, "Ana");
    EXPECT_EQ(p.a.games.records[0].Bombs, 3);
    for (MatchRig* side : {&p.a, &p.b}) {
        EXPECT_TRUE(side->match.State().ChoicePending());
        EXPECT_TRUE(side->visible("BCont"));
        EXPECT_TRUE(side->visible("BRen"));
        EXPECT_FALSE(side->visible("BBomb"));
        EXPECT_FALSE(side->visible("BDel"));
        EXPECT_TRUE(side->enabled("BCont"));
        EXPECT_FALSE(side->enabled("Binc"));
        EXPECT_EQ(side->caption("Binc"), "Incepe");
        EXPECT_FALSE(side->match.State().OwnCommitted);
        EXPECT_TRUE(side->enabled("Mainf"));
        EXPECT_EQ(side->match.State().EnemyView.PlaneCount, 3);
    }
    // The loser's own image shows its fleet again, bodies only, with a green corner.
    Board fleet;
    for (const auto& s : kFleet) PlacePlane(fleet, s.cell(), s.orientation);
    EXPECT_EQ(p.b.match.State().OwnBoard.Cells, fleet.Cells);
    EXPECT_TRUE(p.b.match.State().OwnBoard.Shots.empty());
    EXPECT_EQ(p.b.match.State().OwnBoard.CornerColour, LightGreen);
    EXPECT_TRUE(p.b.enabled("BBomb"));
    EXPECT_EQ(p.b.caption("GLoc"), "<Ion> : Nici un Avion");
    EXPECT_EQ(p.a.caption("GAdv"), "<Ion> : Nici un Avion");
}

TEST(NetworkGame, ContinuaBeforeAndAfterTheOpponentsAnswer) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    PlayUntilAWins(p);

    // a chooses first: its button waits for the answer.
    p.a.player.clear();
    p.a.match.ChooseContinue();
    p.a.host.settle();
    EXPECT_EQ(p.a.cues().front(), 110);
    EXPECT_EQ(p.a.conn.sent.back(), QByteArray::fromHex("070101"));
    EXPECT_FALSE(p.a.enabled("BCont"));
    EXPECT_TRUE(p.a.match.State().OwnContinued());
    EXPECT_TRUE(p.a.match.State().GameFinished());
    p.b.deliver();
    p.b.host.settle();
    EXPECT_TRUE(p.b.match.State().PeerAnswered);
    EXPECT_TRUE(p.b.match.State().GameFinished());  // recorded, the player has still to choose
    EXPECT_TRUE(p.b.visible("BCont"));

    // b chooses after the answer: its new game starts at once, and a's on the reply.
    p.b.match.ChooseContinue();
    p.b.host.settle();
    EXPECT_FALSE(p.b.match.State().GameFinished());
    EXPECT_TRUE(p.b.enabled("GLoc"));
    EXPECT_FALSE(p.b.visible("BCont"));
    EXPECT_TRUE(p.b.visible("BBomb"));
    p.a.deliver();
    p.a.host.settle();
    EXPECT_FALSE(p.a.match.State().GameFinished());
    EXPECT_FALSE(p.a.match.State().OwnContinued());
    EXPECT_TRUE(p.a.enabled("GLoc"));

    // The next game runs from the fleets; the names are not sent again.
    const size_t sent = p.a.conn.sent.size();
    p.commitBoth();
    EXPECT_EQ(p.a.conn.sent.size(), sent + 1);  // the fleet only
    EXPECT_NE(p.a.enabled("BBomb"), p.b.enabled("BBomb"));
    EXPECT_EQ(p.a.match.State().EnemyFleet.PlaneCount, 3);
    EXPECT_EQ(p.a.match.State().ShotsFired, 0);
}

TEST(NetworkGame, RenuntaEndsBothSides) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    PlayUntilAWins(p);
    p.b.player.clear();
    p.b.match.ChooseGiveUp();
    p.b.host.settle();
    EXPECT_EQ(p.b.cues().front(), 111);
    EXPECT_EQ(p.b.conn.sent.back(), QByteArray::fromHex("070102"));
    EXPECT_FALSE(p.b.match.State().Connected());
    EXPECT_EQ(p.b.net.closes, 1);
    EXPECT_FALSE(p.b.visible("BCont"));
    EXPECT_TRUE(p.b.visible("BBomb"));
    EXPECT_FALSE(p.b.enabled("BBomb"));
    EXPECT_TRUE(p.b.host.asked.empty());

    p.a.deliver();
    p.a.host.settle();
    ASSERT_EQ(p.a.host.asked.size(), 1u);
    const MessageBox& box = p.a.host.asked[0];
    EXPECT_EQ(box.text, "Adversarul a renutat");
    EXPECT_EQ(box.caption, "Korvalis");
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.icon, Icon::Information);
    EXPECT_EQ(box.owner, "Mainf");
    EXPECT_FALSE(p.a.match.State().Connected());
    EXPECT_EQ(p.a.net.closes, 1);
    EXPECT_FALSE(p.a.visible("BCont"));
    EXPECT_FALSE(p.a.visible("BRen"));
    EXPECT_FALSE(p.a.enabled("GAdv"));
}

TEST(NetworkGame, AGiveUpArrivingDuringEndGameLeadsStraightToTheBox) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    // Play until a's next bomb wins.
    int acockpit = 0;
    while (acockpit < 2 || !p.a.enabled("BBomb")) {
        if (p.a.enabled("BBomb")) {
            p.a.bomb(kFleet[acockpit++].cell());
            p.a.host.settle();
            p.b.deliver();
            p.b.host.settle();
        } else {
            p.b.bomb(p.b.enemyWater().front());
            p.b.host.settle();
            p.a.deliver();
            p.a.host.settle();
        }
    }
    bool delivered = false;
    bool buttonsShown = false;
    p.a.host.whileTicking([&] {
        if (p.a.visible("BCont")) buttonsShown = true;
        if (!p.a.match.State().GameOverRunning() || delivered) return false;
        delivered = true;
        p.b.deliver();  // the winning shot reaches b, whose game ends
        p.b.host.settle();
        p.b.match.ChooseGiveUp();  // b gives up at once
        p.b.host.settle();
        p.a.deliver();  // and the answer reaches a inside its EndGame
        p.a.host.settle();
        return false;
    });
    p.a.bomb(kFleet[2].cell());
    p.a.host.settle();
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(buttonsShown);
    EXPECT_FALSE(p.a.visible("BCont"));
    EXPECT_FALSE(p.a.match.State().ChoicePending());
    ASSERT_EQ(p.a.host.asked.size(), 1u);
    EXPECT_EQ(p.a.host.asked[0].text, "Adversarul a renutat");
    EXPECT_FALSE(p.a.match.State().Connected());
    EXPECT_EQ(p.a.games.records.size(), 1u);
}

TEST(NetworkGame, AShotAndTheGiveUpInOneReadAreHandledInOrder) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    PlayUntilAWins(p, false);
    p.a.match.ChooseGiveUp();  // the winning shot and the give-up now wait together
    p.a.host.settle();
    bool endGameSeen = false;
    p.b.host.whileTicking([&] {
        if (p.b.match.State().GameOverRunning()) endGameSeen = true;
        return endGameSeen;
    });
    p.b.deliver();
    p.b.host.settle();
    EXPECT_TRUE(endGameSeen);  // the falling bomb and EndGame ran first
    EXPECT_FALSE(p.b.match.State().PlayerWon);
    EXPECT_EQ(p.b.games.records.size(), 1u);
    ASSERT_EQ(p.b.host.asked.size(), 1u);
    EXPECT_EQ(p.b.host.asked[0].text, "Adversarul a renutat");
    EXPECT_FALSE(p.b.match.State().Connected());
    EXPECT_FALSE(p.b.visible("BCont"));
    EXPECT_FALSE(p.b.enabled("BBomb"));
}

TEST(NetworkGame, AnOpponentGoneAtTheEndLeavesTheWindowIdle) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    // The peer disconnects while b's EndGame runs: only Connected is cleared.
    p.b.host.whileTicking([&] {
        if (!p.b.match.State().GameOverRunning()) return false;
        Arrange(p.b.match).PeerSocket = nullptr;
        return true;
    });
    PlayUntilAWins(p);
    ASSERT_EQ(p.b.host.asked.size(), 1u);
    EXPECT_EQ(p.b.host.asked[0].text, "Adversarul a renutat");
    EXPECT_EQ(p.b.net.closes, 1);
    EXPECT_FALSE(p.b.match.State().ChoicePending());
    // No bomb button and no own fleet in the idle window.
    EXPECT_FALSE(p.b.enabled("BBomb"));
    BoardImage idle(true);
    p.b.display.DrawBoard(idle, p.b.match.State().PreviewBoard);
    EXPECT_EQ(p.b.display.ownImage.image, idle.image);
    EXPECT_FALSE(p.b.match.State().BombArmed);
}

TEST(PeerMessages, AChatLineIsShownPlainWithTheSendersName) {
    struct Case {
        const char* chatCaption;
        bool bold;
    } cases[] = {{"Arata Chatul", true}, {"Ascunde Chatul", false}};
    for (const auto& c : cases) {
        MatchRig rig;
        Arrange(rig.match).PeerNick = "Ion";
        rig.match.SetChatPanelShown(QString(c.chatCaption) == "Ascunde Chatul");
        rig.host.settle();
        rig.controls.setBold("BChat", !c.bold);
        AsPeerHandler(rig.match).OnChat(QByteArray("salut\r\n<b>x</b>\x01"));
        rig.host.settle();
        AsPeerHandler(rig.match).OnChat(QByteArray(""));
        rig.host.settle();
        AsPeerHandler(rig.match).OnChat(QByteArray("\xe3"));
        rig.host.settle();
        EXPECT_EQ(rig.controls.lines("MChat"), (QStringList{"<Ion> salut  <b>x</b> ", "<Ion> ",
                                                            QString::fromUtf8("<Ion> \xc4\x83")}));
        EXPECT_EQ(rig.cues(), (std::vector<int>{130, 130, 130}));
        EXPECT_EQ(rig.controls.isBold("BChat"), c.bold);
    }
}

// The writer sees the line as it goes over the wire: a character the wire cannot
// carry is shown as the "?" the peer gets.
TEST(NetworkGame, AChatLineIsEchoedAsThePeerReceivesIt) {
    struct Case {
        QString typed;
        QString carried;
    } cases[] = {
        {QString::fromUtf8("ma\xc3\xb1"
                           "ana \xf0\x9f\x98\x80!"),
         "ma?ana ?!"},
        {QString::fromUtf8("\xc8\x99i \xc8\x9b \xe2\x82\xac"),
         QString::fromUtf8("\xc8\x99i \xc8\x9b \xe2\x82\xac")},
    };
    for (const auto& c : cases) {
        LinkedPair p;
        p.connect();
        ASSERT_TRUE(p.a.match.SendChat(c.typed));
        p.b.deliver();
        p.b.host.settle();
        EXPECT_EQ(p.a.controls.lines("MChat"), QStringList{"<Ana> " + c.carried});
        EXPECT_EQ(p.b.controls.lines("MChat"), QStringList{"<Ana> " + c.carried});
    }
}

TEST(PeerMessages, ANameIsDecodedCutAndShownInTheCaption) {
    MatchRig rig;
    Arrange(rig.match).PeerNick = "masina-vecina";
    AsPeerHandler(rig.match).OnName(QByteArray());
    rig.host.settle();
    EXPECT_EQ(rig.match.State().PeerNick, "masina-vecina");
    EXPECT_FALSE(rig.match.State().PeerNickSet);

    Arrange(rig.match).EnemyView.PlaneCount = 1;
    AsPeerHandler(rig.match).OnName(QByteArray("\xaa"
                                               "tefan") +
                                    QByteArray(60, 'x'));
    EXPECT_TRUE(rig.match.State().PeerNickSet);
    EXPECT_EQ(rig.match.State().PeerNick.size(), 50);
    EXPECT_TRUE(rig.match.State().PeerNick.startsWith(QString::fromUtf8("\xc8\x98tefan")));
    EXPECT_EQ(rig.caption("GAdv"), "<" + rig.match.State().PeerNick + "> : Doua Avioane");

    AsPeerHandler(rig.match).OnName(QByteArray("I\ton"));
    rig.host.settle();
    EXPECT_EQ(rig.caption("GAdv"), "<I on> : Doua Avioane");
}

TEST(PeerMessages, TheFirstMoveByteSetsTheBombButton) {
    struct Case {
        uint8_t byte;
        bool enabled;
    } cases[] = {{1, true}, {0, false}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        MatchRig rig;
        Arrange(rig.match).PeerSocket = &rig.conn;
        Arrange(rig.match).phase = Phase::Battle;  // the server's battle has started
        rig.controls.setEnabled("BBomb", !c.enabled);
        AsPeerHandler(rig.match).OnFirstMove(c.byte);
        rig.host.settle();
        EXPECT_TRUE(rig.match.State().Connected()) << int(c.byte);
        EXPECT_EQ(rig.enabled("BBomb"), c.enabled) << int(c.byte);
    }
}

// Only the byte of "Continua" plays on: any other end choice gives up, whether it comes
// while the player still chooses or after the player chose "Continua".
// While a received bomb falls, a chat line behind it is shown at once, and a message of
// another kind behind it waits until the bomb has landed.
TEST(PeerMessages, BehindAFallingBombAChatLineShowsAtOnceAndANameWaits) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    MatchRig& target = p.waiting();
    MatchRig& shooter = p.onTurn();
    shooter.bomb(MakeCell(1, 1));
    const QString before = target.match.State().PeerNick;
    target.conn.inbox += MsgChat("salut") + MsgName("Dan");
    target.match.SockReadable(target.conn);       // the shot, the line and the name, in one read
    ASSERT_TRUE(target.display.AnimationBusy());  // the bomb falls
    EXPECT_EQ(target.controls.lines("MChat").last(), "<" + before + "> salut");
    EXPECT_EQ(target.match.State().PeerNick, before);
    EXPECT_FALSE(IsShot(target.match.State().OwnBoard, MakeCell(1, 1)));
    target.host.settle();
    EXPECT_TRUE(IsShot(target.match.State().OwnBoard, MakeCell(1, 1)));
    EXPECT_EQ(target.match.State().PeerNick, "Dan");
}

TEST(PeerMessages, EveryEndChoiceButContinueGivesUp) {
    for (const Phase phase : {Phase::Choosing, Phase::Continued}) {
        for (const uint8_t choice :
             {uint8_t{0}, msg::Continue, msg::GiveUp, uint8_t{3}, uint8_t{255}}) {
            SCOPED_TRACE(::testing::Message()
                         << "phase " << int(phase) << ", byte " << int(choice));
            MatchRig rig;
            Arrange(rig.match).PeerSocket = &rig.conn;
            Arrange(rig.match).phase = phase;
            AsPeerHandler(rig.match).OnEndChoice(choice);
            rig.host.settle();
            const bool gaveUp = choice != msg::Continue;
            EXPECT_EQ(!rig.match.State().Connected(), gaveUp);
            ASSERT_EQ(rig.host.asked.size(), gaveUp ? 1u : 0u);
            if (gaveUp) {
                EXPECT_EQ(rig.host.asked[0].text, "Adversarul a renutat");
            }
        }
    }
}

// The loser hears the winning shot while the winner's game is still ending, not after
// the winner's reveal and show: the shot is on its way before the winner's game is
// even recorded.
TEST(NetworkGame, TheWinningShotIsSentBeforeTheWinnersGameEnds) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    const QByteArray winningShot = MsgShot(kFleet[2].cell());
    bool sentWhenRecorded = false;
    p.a.games.onAdd = [&] { sentWhenRecorded = p.a.conn.allSent().endsWith(winningShot); };
    PlayUntilAWins(p, false);
    ASSERT_EQ(p.a.games.records.size(), 1u);
    EXPECT_TRUE(sentWhenRecorded);
}

// A server whose player typed no name sends no name at all: the client names it by
// its host name. A typed name goes first, before the game starts.
TEST(NetworkGame, AServerSendsOnlyATypedName) {
    for (const QString name : {"", "Ana"}) {
        SCOPED_TRACE(name.toStdString());
        MatchRig server;
        server.net.accepted = &server.conn;
        server.match.AcceptClient(name);
        server.host.settle();
        const QByteArray sent = server.conn.allSent();
        if (name.isEmpty()) {
            EXPECT_FALSE(sent.startsWith(QByteArray::fromHex("06"))) << sent.toHex().toStdString();
        } else {
            EXPECT_TRUE(sent.startsWith(MsgName("Ana"))) << sent.toHex().toStdString();
        }
        EXPECT_TRUE(server.enabled("GLoc"));
    }
}

// "Sterge" belongs to the battle: the end of a game takes it away on both sides, and
// the next game's placement shows it without it working until the battle starts.
TEST(NetworkGame, StergeIsOffFromTheEndOfAGameUntilTheNextBattle) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    ASSERT_TRUE(p.a.enabled("BDel"));
    PlayUntilAWins(p);
    for (MatchRig* side : {&p.a, &p.b}) EXPECT_FALSE(side->enabled("BDel"));
    p.a.match.ChooseContinue();
    p.a.host.settle();
    p.b.deliver();
    p.b.host.settle();
    p.b.match.ChooseContinue();
    p.b.host.settle();
    p.a.deliver();
    p.a.host.settle();
    for (MatchRig* side : {&p.a, &p.b}) {
        ASSERT_TRUE(side->enabled("GLoc"));
        EXPECT_TRUE(side->visible("BDel"));
        EXPECT_FALSE(side->enabled("BDel"));
    }
    p.commitBoth();
    for (MatchRig* side : {&p.a, &p.b}) EXPECT_TRUE(side->enabled("BDel"));
}

}  // namespace
}  // namespace korvalis::testing

namespace korvalis::testing {
namespace {

// The winning shot can arrive while the loser's curtain is coming down, and both
// players can choose to play on before that animation has finished.
TEST(NetworkGame, AGameEndedUnderAFallingCurtainStillOpensPlacement) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    int acockpit = 0;
    while (acockpit < 2 || !p.a.enabled("BBomb")) {
        if (p.a.enabled("BBomb")) {
            p.a.bomb(kFleet[acockpit++].cell());
            p.a.host.settle();
            p.b.deliver();
            p.b.host.settle();
        } else {
            p.b.bomb(p.b.enemyWater().front());
            p.b.host.settle();
            p.a.deliver();
            p.a.host.settle();
        }
    }
    // In the curtain's second frame a's winning shot and its "Continua" arrive; b
    // chooses "Continua" as soon as it can, before the curtain is down.
    bool delivered = false, continued = false;
    p.b.host.atTick(2, [&] {
        p.a.bomb(kFleet[2].cell());
        p.a.host.settle();
        p.a.match.ChooseContinue();
        p.a.host.settle();
        p.b.deliver();  // the shot and the answer, read inside the animation
        p.b.host.settle();
        delivered = true;
    });
    p.b.host.whileTicking([&] {
        if (!delivered || !p.b.match.State().ChoicePending()) return false;
        EXPECT_TRUE(p.b.display.Animating());  // the curtain has frames left
        p.b.match.ChooseContinue();
        p.b.host.settle();
        continued = true;
        return true;
    });
    p.b.match.Commit();  // "Ascunde"
    p.b.host.settle();
    EXPECT_TRUE(continued);
    EXPECT_EQ(p.b.games.records.size(), 1u);
    EXPECT_FALSE(p.b.match.State().GameFinished());
    EXPECT_FALSE(p.b.display.AnimationBusy());
    p.b.player.clear();
    p.b.moveOwn(MakeCell(5, 5));
    EXPECT_TRUE(p.b.match.State().PreviewValid);
    EXPECT_EQ(p.b.cues(), std::vector<int>{105});
}

// The server learns who bombs first from the client's message, which can arrive while
// the server's own battle-start transition still runs (the client's transition may be
// the shorter one). A bomb dropped then would be wiped from the opponent's board by
// the rest of the transition, so the bomb button waits for the transition's end.
TEST(FirstMove, TheServersBombButtonWaitsForItsBattleStart) {
    bool checked = false;
    for (uint32_t seed = 20; seed < 40 && !checked; ++seed) {
        LinkedPair p(seed, seed + 100);
        p.connect();
        // The client commits first; the server's commit then starts its battle.
        p.b.placeFleet();
        p.b.host.settle();
        p.b.match.Commit();
        p.b.host.settle();
        p.a.deliver();
        p.a.host.settle();
        p.a.placeFleet();
        p.a.host.settle();
        bool duringTransition = false;
        p.a.host.atTick(3, [&] {
            p.b.deliver();  // the server's fleet: the client's battle starts, MsgFirstMove
            p.b.host.settle();
            p.a.deliver();
            p.a.host.settle();
            duringTransition = p.a.enabled("BBomb");
            if (duringTransition) p.a.bomb(MakeCell(3, 1));
        });
        p.a.match.Commit();
        p.a.host.settle();
        if (p.b.enabled("BBomb")) continue;  // the client bombs first: try another toss
        checked = true;
        EXPECT_FALSE(duringTransition);
        EXPECT_TRUE(p.a.enabled("BBomb"));
        // Whatever the server bombs now stays on its view of the opponent's board.
        p.a.bomb(MakeCell(3, 1));
        p.a.host.settle();
        EXPECT_TRUE(IsShot(p.a.match.State().EnemyView, MakeCell(3, 1)));
        p.b.deliver();
        p.b.host.settle();
        EXPECT_TRUE(IsShot(p.b.match.State().OwnBoard, MakeCell(3, 1)));
    }
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace korvalis::testing
