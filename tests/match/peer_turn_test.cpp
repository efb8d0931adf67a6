// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whose move it is: a peer's shot is taken only on its turn, and a first move only by
// the server, once a battle. Anything else ends the match as a fleet outside the rules
// does, and nothing of the game is recorded.
#include <functional>

#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

const QString kBrokeRules = QStringLiteral("Adversarul nu respecta regulile jocului");

// The peer's fleet as it crosses the wire.
QByteArray FleetBytes(const std::array<PlaneSpot, 3>& fleet) {
    Board board;
    ClearBoard(board);
    for (const PlaneSpot& p : fleet) PlacePlane(board, p.cell(), p.orientation);
    return MsgFleet(board);
}

QByteArray Shot(int col, int row) {
    return MsgShot(MakeCell(static_cast<uint8_t>(col), static_cast<uint8_t>(row)));
}

// The server's match against a scripted client: the test writes the client's bytes and
// the server's reader takes them as a socket notification would bring them.
struct ServerSide {
    explicit ServerSide(bool clientSide = false) {
        rig.net.clientSide = clientSide;
        rig.startNetworkGame();
    }
    // The bytes arrive and everything they start plays to its end.
    void write(const QByteArray& bytes) {
        rig.conn.inbox += bytes;
        rig.match.SockReadable(rig.conn, true);
        rig.host.settle();
    }
    // Both fleets: the battle starts.
    void startBattle() {
        rig.placeFleet();
        rig.host.settle();
        rig.match.Commit();
        rig.host.settle();
        write(FleetBytes(kFleet));
    }
    // The player wins, the peer bombing water in between.
    void winTheGame() {
        startBattle();
        write(MsgFirstMove(1));
        for (int i = 0; i < 3; ++i) {
            rig.bomb(kFleet[static_cast<size_t>(i)].cell());
            rig.host.settle();
            if (i < 2) write(Shot(1, 1 + i));
        }
    }
    MatchRig rig;
};

// Our aircraft's cockpits, where a peer that read our fleet aims.
constexpr CellPos kCockpit = MakeCell(3, 1);

TEST(PeerTurn, AShotOutOfTurnEndsTheMatchInEveryPhaseAndNothingIsRecorded) {
    struct Case {
        const char* phase;
        std::function<void(ServerSide&)> before;  // brings the match to the phase
        int shotsTaken;  // shots of the peer's on the own board (-1: the end's show cleared it)
    } cases[] = {
        {"placement", [](ServerSide&) {}, 0},
        {"placement, the own fleet committed",
         [](ServerSide& s) {
             s.rig.placeFleet();
             s.rig.match.Commit();
             s.rig.host.settle();
         },
         0},
        {"the battle started, before the first move", [](ServerSide& s) { s.startBattle(); }, 0},
        {"the own turn, by the first move",
         [](ServerSide& s) {
             s.startBattle();
             s.write(MsgFirstMove(1));
         },
         0},
        {"the own turn, after the peer's shot",
         [](ServerSide& s) {
             s.startBattle();
             s.write(MsgFirstMove(0));
             s.write(Shot(1, 1));
         },
         1},
        {"the peer's last bomb still falling",
         [](ServerSide& s) {
             s.startBattle();
             s.write(MsgFirstMove(0));
             // The cockpit shot comes while the water shot's bomb falls.
             s.rig.host.whileTicking([&s] {
                 if (!s.rig.display.AnimationBusy()) return false;
                 s.write(MsgShot(kCockpit));
                 return true;
             });
             s.write(Shot(1, 1));
         },
         1},
        {"after the end", [](ServerSide& s) { s.winTheGame(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        ServerSide s;
        c.before(s);
        // The falling bomb's case has had its cockpit shot written already.
        if (s.rig.match.State().Connected()) s.write(MsgShot(kCockpit));

        ASSERT_EQ(s.rig.host.asked.size(), 1u);
        EXPECT_EQ(s.rig.host.asked[0].text, kBrokeRules);
        EXPECT_EQ(s.rig.host.asked[0].owner, "Mainf");
        EXPECT_FALSE(s.rig.match.State().Connected());
        EXPECT_EQ(s.rig.match.State().phase, Phase::Idle);
        EXPECT_EQ(s.rig.net.closes, 1);
        // The refused shot never landed, and no game was lost.
        EXPECT_FALSE(IsShot(s.rig.match.State().OwnBoard, kCockpit));
        if (c.shotsTaken >= 0) {
            EXPECT_EQ(s.rig.match.State().OwnBoard.Shots.size(), size_t(c.shotsTaken));
        }
        EXPECT_EQ(s.rig.match.State().OwnPlanesLeft, 3);
        for (const GameRecord& r : s.rig.games.records) EXPECT_TRUE(r.Won);
        EXPECT_FALSE(s.rig.enabled("BBomb"));
    }
}

// A client that has read our fleet from our MsgFleet: its own fleet, "you bomb first",
// then its three cockpit shots, all in one write.
TEST(PeerTurn, ThreeCockpitShotsAfterGivingAwayTheFirstMoveLoseNothing) {
    ServerSide s;
    s.rig.placeFleet();
    s.rig.match.Commit();
    s.rig.host.settle();
    QByteArray attack = FleetBytes(kFleet) + QByteArray::fromHex("040101");
    for (const PlaneSpot& p : kFleet) attack += MsgShot(p.cell());
    s.write(attack);

    EXPECT_TRUE(s.rig.games.records.empty());
    EXPECT_EQ(s.rig.match.State().OwnPlanesLeft, 3);
    EXPECT_TRUE(s.rig.match.State().OwnBoard.Shots.empty());
    ASSERT_EQ(s.rig.host.asked.size(), 1u);
    EXPECT_EQ(s.rig.host.asked[0].text, kBrokeRules);
    EXPECT_FALSE(s.rig.match.State().Connected());
}

// Given the first move, the peer bombs once and then waits for ours.
TEST(PeerTurn, TheTurnGoesBackAndForth) {
    ServerSide s;
    s.startBattle();
    s.write(MsgFirstMove(0));
    EXPECT_FALSE(s.rig.enabled("BBomb"));
    s.write(Shot(1, 1));
    EXPECT_TRUE(s.rig.enabled("BBomb"));
    s.rig.bomb(s.rig.enemyWater().front());
    s.write(MsgShot(kCockpit));
    EXPECT_EQ(s.rig.match.State().OwnPlanesLeft, 2);
    EXPECT_TRUE(s.rig.host.asked.empty());
    EXPECT_TRUE(s.rig.match.State().Connected());
}

// The client tosses and tells the server, once a battle: a first move anywhere else
// could hand the peer a turn that is ours.
TEST(PeerTurn, AFirstMoveTheServerDidNotAwaitEndsTheMatch) {
    struct Case {
        const char* where;
        bool clientSide;
        std::function<void(ServerSide&)> before;
    } cases[] = {
        {"the server in placement", false, [](ServerSide&) {}},
        {"the server, a second one", false,
         [](ServerSide& s) {
             s.startBattle();
             s.write(MsgFirstMove(1));
         }},
        {"the server after the end", false, [](ServerSide& s) { s.winTheGame(); }},
        {"the client in battle", true, [](ServerSide& s) { s.startBattle(); }},
    };
    for (const Case& c : cases) {
        for (uint8_t first : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.where << ", " << int(first));
            ServerSide s(c.clientSide);
            c.before(s);
            s.rig.host.asked.clear();
            s.write(MsgFirstMove(first));
            ASSERT_EQ(s.rig.host.asked.size(), 1u);
            EXPECT_EQ(s.rig.host.asked[0].text, kBrokeRules);
            EXPECT_FALSE(s.rig.match.State().Connected());
            EXPECT_FALSE(s.rig.enabled("BBomb"));
            for (const GameRecord& r : s.rig.games.records) EXPECT_TRUE(r.Won);
        }
    }
}

}  // namespace
}  // namespace korvalis::testing
