// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verified game as the match plays it: two copies of ours over a pipe, a plain
// peer that must get the plain bytes, and a scripted peer that speaks the extension
// and cheats in each way the ledger names.
#include <QRandomGenerator>

#include "board/shapes.h"
#include "match_rig.h"
#include "net/fair_play.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

using fair::FleetBytes;
using fair::Salt;

struct Framed {
    uint8_t type;
    QByteArray payload;
};

// The messages of a byte stream as a reader frames them.
std::vector<Framed> Messages(const QByteArray& bytes) {
    std::vector<Framed> out;
    for (qsizetype i = 0; i + 2 <= bytes.size();) {
        const auto type = static_cast<uint8_t>(bytes[i]);
        const auto n = static_cast<uint8_t>(bytes[i + 1]);
        out.push_back({type, bytes.mid(i + 2, n)});
        i += 2 + n;
    }
    return out;
}

// The peer's fleet: three aircraft nose down along the bottom.
const std::array<PlaneSpot, 3> kPeerFleet = {PlaneSpot{3, 10, 2}, PlaneSpot{8, 10, 2},
                                             PlaneSpot{5, 5, 2}};

Board FleetBoard(const std::array<PlaneSpot, 3>& fleet) {
    Board b;
    ClearBoard(b);
    for (const PlaneSpot& p : fleet) EXPECT_TRUE(PlacePlane(b, p.cell(), p.orientation));
    return b;
}

Salt SaltOf(uint8_t seed) {
    QRandomGenerator g(seed);
    return fair::NewSalt(g);
}

// Time goes on for both copies together, and what each sends reaches the other every
// 50 ms: as two copies on a LAN, never a clock that jumps past a peer's answer.
void RunBoth(LinkedPair& p, int ms) {
    for (int t = 0; t < ms; t += 50) {
        for (MatchRig* r : {&p.a, &p.b})
            if (r->conn.bytesAvailable() > 0) r->match.SockReadable(r->conn);
        p.a.host.advance(50);
        p.b.host.advance(50);
    }
}

TEST(VerifiedGame, TwoCopiesPlayAWholeGameAndNoFleetCrossesBeforeTheEnd) {
    LinkedPair p;
    p.a.match.SetVerifiedGames(true);
    p.b.match.SetVerifiedGames(true);
    p.connect();
    RunBoth(p, 5000);
    p.a.placeFleet();
    p.a.match.Commit();
    RunBoth(p, 3000);
    p.b.placeFleet(kPeerFleet);
    p.b.match.Commit();
    RunBoth(p, 5000);
    ASSERT_TRUE(p.a.match.Verified() && p.b.match.Verified());
    EXPECT_EQ(p.a.caption("GAdv"), "<Ion> : Trei Avioane (verificat)");

    // a bombs b's cockpits; b bombs a's water.
    const Board aBoard = FleetBoard(kFleet);
    std::vector<CellPos> water;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (aBoard.Cells[CellIndex(c, r)] == 0) water.push_back(MakeCell(c, r));
    size_t hits = 0, misses = 0;
    for (int guard = 0; guard < 20 && !p.a.match.State().GameFinished(); ++guard) {
        ASSERT_TRUE(p.a.enabled("BBomb") || p.b.enabled("BBomb"));
        if (p.a.enabled("BBomb")) {
            p.a.match.ArmBomb();
            p.a.moveEnemy(kPeerFleet[hits++].cell());
            p.a.match.PickAim();
        } else {
            p.b.match.ArmBomb();
            p.b.moveEnemy(water[misses++]);
            p.b.match.PickAim();
        }
        RunBoth(p, 4000);
    }
    RunBoth(p, 20000);
    ASSERT_TRUE(p.a.match.State().ChoicePending());
    ASSERT_TRUE(p.b.match.State().ChoicePending());
    EXPECT_TRUE(p.a.match.State().PlayerWon);
    EXPECT_EQ(p.a.match.State().EnemyFleet.Planes, kPeerFleet);
    EXPECT_EQ(p.b.match.State().EnemyFleet.Planes, kFleet);
    ASSERT_EQ(p.a.games.records.size(), 1u);
    ASSERT_EQ(p.b.games.records.size(), 1u);
    EXPECT_TRUE(p.a.games.records[0].Won);
    EXPECT_FALSE(p.b.games.records[0].Won);

    // Neither stream holds a plain fleet, and each reveal comes after the last answer.
    for (MatchRig* r : {&p.a, &p.b}) {
        // The server's stream begins with the accept byte.
        const std::vector<Framed> sent = Messages(r->conn.allSent().mid(r == &p.a ? 1 : 0));
        bool revealed = false;
        for (const Framed& m : sent) {
            EXPECT_NE(m.type, msg::Fleet);
            if (m.type == fair::msg::Reveal) revealed = true;
            if (revealed) {
                EXPECT_NE(m.type, msg::Shot);  // nothing of the battle after the reveal
            }
        }
        EXPECT_TRUE(revealed);
        EXPECT_EQ(sent.back().type, fair::msg::Reveal);
    }

    // Both continue: the next game is verified again, from new commitments.
    p.a.match.ChooseContinue();
    p.b.match.ChooseContinue();
    RunBoth(p, 5000);
    EXPECT_EQ(p.a.match.State().phase, Phase::Placing);
    EXPECT_EQ(p.b.match.State().phase, Phase::Placing);
    EXPECT_EQ(p.a.caption("GAdv"), "<Ion> : Nici un Avion");
}

// One side of a game against a scripted client "Ion", our copy the server "Ana".
struct ScriptedGame {
    MatchRig rig;
    bool speaks = true;   // the peer announces ...
    bool commits = true;  // ... and commits (else it sends its plain fleet)
    FleetBytes committed = fair::FleetOf(FleetBoard(kPeerFleet));
    Salt salt = SaltOf(1);
    Board peerBoard = FleetBoard(kPeerFleet);

    void In(const QByteArray& bytes) {
        rig.conn.inbox += bytes;
        rig.match.SockReadable(rig.conn);
    }
    // Accepted, names exchanged, both fleets committed; the peer bombs first.
    void ToBattle(bool verified) {
        rig.match.SetVerifiedGames(verified);
        rig.net.accepted = &rig.conn;
        rig.match.AcceptClient("Ana");
        rig.host.settle();
        In(MsgName("Ion") + (speaks ? fair::MsgAnnounce() : QByteArray()));
        rig.host.settle();
        rig.placeFleet();
        rig.match.Commit();
        rig.host.settle();
        if (speaks && commits)
            In(fair::MsgCommitment(fair::CommitmentOf(committed, salt)));
        else
            In(MsgFleet(peerBoard));
        rig.host.settle();
        In(MsgFirstMove(0));
        rig.host.settle();
    }
    // Our shot goes out; the peer's answer is what its board says unless told.
    void OurShot(CellPos cell, std::optional<ShotHit> say = {}) {
        rig.match.ArmBomb();
        rig.moveEnemy(cell);
        rig.match.PickAim();
        if (rig.match.Verified())
            In(fair::MsgAnswer(cell, say.value_or(WhatShotHits(peerBoard, cell))));
        rig.host.advance(5000);
    }
    void PeerShot(CellPos cell) {
        In(MsgShot(cell));
        rig.host.advance(5000);  // the falling bomb, well within the reveal's time
    }
    // The peer sinks our three aircraft, we bomb the cells given in between.
    void PeerWins(const std::vector<CellPos>& ours, std::optional<ShotHit> firstSay = {}) {
        for (int k = 0; k < 3; ++k) {
            PeerShot(kFleet[static_cast<size_t>(k)].cell());
            if (k < 2) OurShot(ours[static_cast<size_t>(k)], k == 0 ? firstSay : std::nullopt);
        }
    }
    bool Told(const QString& text) const {
        for (const MessageBox& b : rig.host.asked)
            if (b.text.startsWith("Adversarul a trisat: ") && b.text.contains(text)) return true;
        return false;
    }
};

const std::vector<CellPos> kPeerWater = {MakeCell(1, 1), MakeCell(2, 1)};

TEST(VerifiedGame, APlainPeerGetsThePlainBytesOfAWholeGame) {
    // The same game against a plain client, by a plain copy and by one that offers the
    // verified game: the bytes differ by the announcement alone.
    QByteArray streams[2];
    for (bool verified : {false, true}) {
        ScriptedGame g;
        g.speaks = false;
        g.ToBattle(verified);
        EXPECT_FALSE(g.rig.match.Verified());
        g.PeerWins(kPeerWater);
        g.rig.host.settle();
        ASSERT_TRUE(g.rig.match.State().ChoicePending());
        g.rig.match.ChooseContinue();
        g.rig.host.settle();
        ASSERT_EQ(g.rig.games.records.size(), 1u);
        EXPECT_FALSE(g.rig.games.records[0].Won);
        streams[verified] = g.rig.conn.allSent();
    }
    const QByteArray announce = fair::MsgAnnounce();
    ASSERT_TRUE(streams[1].startsWith(MsgName("Ana") + announce));
    QByteArray plain = streams[1];
    plain.remove(MsgName("Ana").size(), announce.size());
    EXPECT_EQ(plain.toHex().toStdString(), streams[0].toHex().toStdString());
    EXPECT_TRUE(streams[0].contains(MsgFleet(FleetBoard(kFleet))));
}

// A peer that announces and then sends a plain fleet: our commitment is followed by our
// plain fleet, and the game is plain on both sides.
TEST(VerifiedGame, APeerThatAnnouncesThenSendsAPlainFleetGetsAPlainGame) {
    ScriptedGame g;
    g.commits = false;
    g.ToBattle(true);
    EXPECT_FALSE(g.rig.match.Verified());
    EXPECT_EQ(g.rig.caption("GAdv"), "<Ion> : Trei Avioane");
    EXPECT_EQ(g.rig.match.State().EnemyFleet.Planes, kPeerFleet);
    std::vector<uint8_t> types;
    for (const Framed& m : Messages(g.rig.conn.allSent())) types.push_back(m.type);
    EXPECT_EQ(types, (std::vector<uint8_t>{msg::Name, fair::msg::Announce, fair::msg::Commitment,
                                           msg::Fleet}));
    g.PeerWins(kPeerWater);
    g.rig.host.settle();
    EXPECT_TRUE(g.rig.match.State().ChoicePending());
    ASSERT_EQ(g.rig.games.records.size(), 1u);
    EXPECT_FALSE(g.rig.games.records[0].Won);
}

TEST(VerifiedGame, AnHonestScriptedPeerEndsTheGameAsThePlainOneEnds) {
    ScriptedGame g;
    g.ToBattle(true);
    ASSERT_TRUE(g.rig.match.Verified());
    g.PeerWins(kPeerWater);
    g.In(fair::MsgReveal(g.committed, g.salt));
    g.rig.host.settle();
    EXPECT_TRUE(g.rig.match.State().ChoicePending());
    EXPECT_EQ(g.rig.match.State().EnemyFleet.Planes, kPeerFleet);
    ASSERT_EQ(g.rig.games.records.size(), 1u);
    EXPECT_FALSE(g.rig.games.records[0].Won);
    // Our own reveal went out with the last answer, and holds to our commitment.
    const std::vector<Framed> sent = Messages(g.rig.conn.allSent());
    ASSERT_EQ(sent.back().type, fair::msg::Reveal);
    EXPECT_EQ(sent.back().payload.left(9), MsgFleet(FleetBoard(kFleet)).mid(2));
}

TEST(VerifiedGame, EachCheatIsNamedAndEndsTheMatchWithNothingRecorded) {
    const FleetBytes other =
        fair::FleetOf(FleetBoard({PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4}, PlaneSpot{5, 6, 4}}));
    // Two aircraft on the same cockpit.
    const FleetBytes overlapping = {3, 10, 2, 3, 10, 2, 5, 5, 2};
    // A body cell of the peer's fleet, which it will call water.
    CellPos body = NoCell;
    const Board peer = FleetBoard(kPeerFleet);
    for (int c = 1; c <= 10 && body == NoCell; ++c)
        for (int r = 1; r <= 10 && body == NoCell; ++r)
            if (WhatShotHits(peer, MakeCell(c, r)) == ShotHit::Body) body = MakeCell(c, r);

    enum class Kind {
        Lie,
        OtherFleet,
        Overlapping,
        WrongSalt,
        NoReveal,
        Stalled,
        AnswerOutOfTurn,
        SecondCommitment
    };
    struct Case {
        const char* name;
        Kind kind;
        const char* named;  // a piece of the text the player is told
    } cases[] = {
        {"lie on one answer", Kind::Lie, "a mintit la bomba din"},
        {"another fleet revealed", Kind::OtherFleet, "nu este cea pecetluita"},
        {"overlapping aircraft", Kind::Overlapping, "se suprapun"},
        {"wrong salt", Kind::WrongSalt, "nu este cea pecetluita"},
        {"no reveal", Kind::NoReveal, "nu si-a aratat flota"},
        {"stalled answer", Kind::Stalled, "nu a raspuns in 30 de secunde"},
        {"answer out of turn", Kind::AnswerOutOfTurn, "a raspuns la o bomba"},
        {"second commitment", Kind::SecondCommitment, "a doua flota"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedGame g;
        if (c.kind == Kind::Overlapping) g.committed = overlapping;
        g.ToBattle(true);
        ASSERT_TRUE(g.rig.match.Verified());
        switch (c.kind) {
            case Kind::Lie:
                g.PeerWins({body, MakeCell(1, 1)}, ShotHit::Water);
                g.In(fair::MsgReveal(g.committed, g.salt));
                break;
            case Kind::OtherFleet:
                g.PeerWins(kPeerWater);
                g.In(fair::MsgReveal(other, g.salt));
                break;
            case Kind::Overlapping:
                g.PeerWins({MakeCell(10, 1), MakeCell(10, 2)});
                g.In(fair::MsgReveal(overlapping, g.salt));
                break;
            case Kind::WrongSalt:
                g.PeerWins(kPeerWater);
                g.In(fair::MsgReveal(g.committed, SaltOf(2)));
                break;
            case Kind::NoReveal:
                g.PeerWins(kPeerWater);
                break;
            case Kind::Stalled:
                g.PeerShot(kFleet[0].cell());
                g.rig.match.ArmBomb();
                g.rig.moveEnemy(kPeerWater[0]);
                g.rig.match.PickAim();
                break;
            case Kind::AnswerOutOfTurn:
                g.In(fair::MsgAnswer(kPeerWater[0], ShotHit::Water));
                break;
            case Kind::SecondCommitment:
                g.In(fair::MsgCommitment(fair::CommitmentOf(other, g.salt)));
                break;
        }
        // The host's clock moves on past the time limits; its next tick finds them.
        if (c.kind == Kind::NoReveal || c.kind == Kind::Stalled)
            g.rig.host.clock = g.rig.host.clock.addSecs(31);
        g.rig.host.settle();
        EXPECT_TRUE(g.Told(c.named));
        EXPECT_TRUE(g.rig.games.records.empty());
        EXPECT_FALSE(g.rig.match.State().Connected());
        EXPECT_EQ(g.rig.match.State().phase, Phase::Idle);
    }
}

}  // namespace
}  // namespace korvalis::testing
