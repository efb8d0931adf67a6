// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verified game's pieces: the messages, the agreement (with a check of every order
// in which the two sides' events can happen), and the ledger against each kind of cheat.
#include "net/fair_play.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <deque>
#include <functional>
#include <numeric>
#include <optional>
#include <random>

#include "ai/fleet_set.h"
#include "board/shapes.h"
#include "net/fair_play_game.h"
#include "net/protocol.h"
#include "script_peer.h"

namespace korvalis::fair {
namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

template <size_t N>
QByteArray Bytes(const std::array<uint8_t, N>& a) {
    return QByteArray(reinterpret_cast<const char*>(a.data()), static_cast<qsizetype>(N));
}

Salt CountingSalt(uint8_t first) {
    Salt s{};
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint8_t>(first + i);
    return s;
}

constexpr FleetBytes kWorkedFleet{3, 2, 4, 7, 5, 1, 2, 9, 2};
constexpr FleetBytes kOtherFleet{3, 1, 4, 8, 1, 4, 5, 6, 4};   // by the rules
constexpr FleetBytes kPeerFleet{3, 10, 2, 8, 10, 2, 5, 5, 2};  // by the rules

// --- Messages ---------------------------------------------------------------------

TEST(FairMessages, BuildersMakeTheDocumentedBytes) {
    struct Case {
        QByteArray built;
        const char* hex;
    } cases[] = {
        {MsgAnnounce(), "40044b564601"},
        {MsgAnnounce(7), "40044b564607"},
        {MsgAnswer(MakeCell(10, 1), ShotHit::Water), "42030a0100"},
        {MsgAnswer(MakeCell(3, 2), ShotHit::Body), "4203030201"},
        {MsgAnswer(MakeCell(3, 2), ShotHit::Cockpit), "4203030202"},
        {MsgReveal(kWorkedFleet, CountingSalt(0)),
         "4319030204070501020902000102030405060708090a0b0c0d0e0f"},
        {MsgCommitment(CommitmentOf(kWorkedFleet, CountingSalt(0))),
         "4120a7404bb1557f8fba71f5ad13978bb0c59e3aff4c25d3bf0d9c1e791f04262863"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built.toHex(), QByteArray(c.hex));
}

// The hash input is the nine fleet bytes, then the salt; the figures come from another
// SHA-256 (Python's hashlib), so a change of the byte order shows.
TEST(FairMessages, CommitmentIsSha256OfFleetThenSalt) {
    struct Case {
        FleetBytes fleet;
        Salt salt;
        const char* hex;
    } cases[] = {
        {kWorkedFleet, CountingSalt(0),
         "a7404bb1557f8fba71f5ad13978bb0c59e3aff4c25d3bf0d9c1e791f04262863"},
        {kOtherFleet, CountingSalt(0x10),
         "24e3d00ecbf95d044b0b025b1b0f404273ff761ed166dd886d95afb9be8ad506"},
    };
    for (const Case& c : cases) EXPECT_EQ(Bytes(CommitmentOf(c.fleet, c.salt)).toHex(), c.hex);
}

TEST(FairMessages, SaltsFillAllSixteenBytesFromTheSource) {
    QRandomGenerator a(1), b(1), c(2);
    const Salt first = NewSalt(a);
    EXPECT_EQ(first, NewSalt(b));  // from the source alone
    EXPECT_NE(first, NewSalt(a));
    EXPECT_NE(first, NewSalt(c));
    // Every byte of the salt moves: over many salts no position keeps one value.
    QRandomGenerator gen(3);
    std::array<std::array<bool, 256>, kSaltBytes> seen{};
    for (int i = 0; i < 64; ++i) {
        const Salt s = NewSalt(gen);
        for (size_t k = 0; k < s.size(); ++k) seen[k][s[k]] = true;
    }
    for (const auto& pos : seen) EXPECT_GT(std::count(pos.begin(), pos.end(), true), 16);
}

TEST(FairMessages, FleetOfGivesMsgFleetsPayload) {
    Board board;
    ClearBoard(board);
    ASSERT_TRUE(PlaceFleet(kPeerFleet, board));
    EXPECT_EQ(FleetOf(board), kPeerFleet);
    EXPECT_EQ(MsgFleet(board).mid(2), Bytes(kPeerFleet));
    // The worked example's fleet is bytes only: its third aircraft leaves the board.
    EXPECT_FALSE(PlaceFleet(kWorkedFleet, board));
}

TEST(FairMessages, DecoderChecksLengthsAndBytes) {
    struct Case {
        uint8_t type;
        const char* payloadHex;
        Decoded status;
    } cases[] = {
        {msg::Announce, "4b564601", Decoded::Ok},
        {msg::Announce, "4b564602", Decoded::Ok},  // another version: the agreement decides
        {msg::Announce, "4b5646", Decoded::NotOurs},
        {msg::Announce, "4b56460100", Decoded::NotOurs},
        {msg::Announce, "41424301", Decoded::NotOurs},  // another program's type 0x40
        {msg::Announce, "", Decoded::NotOurs},
        {msg::Commitment, "", Decoded::Malformed},
        {msg::Commitment, "00", Decoded::Malformed},
        {msg::Commitment, "a7404bb1557f8fba71f5ad13978bb0c59e3aff4c25d3bf0d9c1e791f042628",
         Decoded::Malformed},
        {msg::Commitment, "a7404bb1557f8fba71f5ad13978bb0c59e3aff4c25d3bf0d9c1e791f04262863",
         Decoded::Ok},
        {msg::Commitment, "a7404bb1557f8fba71f5ad13978bb0c59e3aff4c25d3bf0d9c1e791f0426286300",
         Decoded::Malformed},
        {msg::Answer, "0a0100", Decoded::Ok},
        {msg::Answer, "010a02", Decoded::Ok},
        {msg::Answer, "0a0103", Decoded::Malformed},
        {msg::Answer, "0a01ff", Decoded::Malformed},
        {msg::Answer, "000100", Decoded::Malformed},
        {msg::Answer, "0b0100", Decoded::Malformed},
        {msg::Answer, "010000", Decoded::Malformed},
        {msg::Answer, "01ff00", Decoded::Malformed},
        {msg::Answer, "0a01", Decoded::Malformed},
        {msg::Answer, "0a010000", Decoded::Malformed},
        {msg::Reveal, "030204070501020902000102030405060708090a0b0c0d0e0f", Decoded::Ok},
        {msg::Reveal, "030204070501020902000102030405060708090a0b0c0d0e", Decoded::Malformed},
        {msg::Reveal, "030204070501020902000102030405060708090a0b0c0d0e0f10", Decoded::Malformed},
        {msg::Reveal, "030204070501020902", Decoded::Malformed},
        // A reveal's fleet bytes are not judged here: the ledger does, by the rules.
        {msg::Reveal, "ff0004070501020902000102030405060708090a0b0c0d0e0f", Decoded::Ok},
        {korvalis::msg::Fleet, "030204070501020902", Decoded::NotOurs},
        {korvalis::msg::Shot, "0a01", Decoded::NotOurs},
        {0x08, "00", Decoded::NotOurs},
        {0x44, "", Decoded::NotOurs},
        {0xff, "00", Decoded::NotOurs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << " " << c.payloadHex);
        EXPECT_EQ(Decode(c.type, Hex(c.payloadHex)).status, c.status);
    }
}

TEST(FairMessages, DecoderGivesBackWhatTheBuildersPut) {
    const Salt salt = CountingSalt(0x40);
    const Digest digest = CommitmentOf(kOtherFleet, salt);
    const auto decode = [](const QByteArray& whole) {
        EXPECT_EQ(static_cast<uint8_t>(whole[1]), whole.size() - 2);
        const DecodeResult r = Decode(static_cast<uint8_t>(whole[0]), whole.mid(2));
        EXPECT_EQ(r.status, Decoded::Ok);
        return r.message;
    };
    EXPECT_EQ(decode(MsgAnnounce()).version, kVersion);
    EXPECT_EQ(decode(MsgCommitment(digest)).digest, digest);
    for (ShotHit hit : {ShotHit::Water, ShotHit::Body, ShotHit::Cockpit}) {
        const Message m = decode(MsgAnswer(MakeCell(4, 9), hit));
        EXPECT_EQ(m.cell, MakeCell(4, 9));
        EXPECT_EQ(m.hit, hit);
    }
    const Message reveal = decode(MsgReveal(kOtherFleet, salt));
    EXPECT_EQ(reveal.fleet, kOtherFleet);
    EXPECT_EQ(reveal.salt, salt);
}

// A plain copy's reader reads every message of the verified game whole and drops it,
// however the bytes arrive, and goes on with the plain messages around them.
TEST(FairMessages, PlainReaderDropsThemWholeAndReadsOn) {
    const QByteArray longest = QByteArray("\xff\xff", 2) + QByteArray(255, '\x05');
    const QByteArray stream =
        MsgName("Ana") + MsgAnnounce() +
        MsgCommitment(CommitmentOf(kWorkedFleet, CountingSalt(0))) + MsgFleet([] {
            Board b;
            PlaceFleet(kPeerFleet, b);
            return b;
        }()) +
        MsgAnswer(MakeCell(5, 2), ShotHit::Cockpit) + MsgShot(MakeCell(5, 2)) +
        MsgReveal(kWorkedFleet, CountingSalt(0)) + longest + MsgEndChoice(korvalis::msg::Continue);
    const QStringList expected = {"name Ana", "fleet 3,10,2,8,10,2,5,5,2", "shot 5,2", "end 1"};
    for (qint64 chunk : {qint64(1), qint64(3), qint64(1 << 20)}) {
        SCOPED_TRACE(chunk);
        korvalis::testing::ScriptConnection conn;
        korvalis::testing::RecordingPeer peer;
        Reader reader;
        conn.chunk = chunk;
        // The bytes arrive one by one; the reader runs after each.
        for (char byte : stream) {
            conn.in.append(byte);
            reader.SockRead(conn, peer);
        }
        EXPECT_EQ(peer.log, expected);
        EXPECT_TRUE(conn.in.isEmpty());
        EXPECT_EQ(reader.RxType, korvalis::msg::Header);
    }
}

// --- Agreement --------------------------------------------------------------------

// What one side of the table sees, in order.
enum class Ev { OwnAnnounce, PeerAnnounce, PeerAnnounceV2, Incepe, PeerCommitment, PeerFleet };

struct AgreementCase {
    const char* name;
    std::vector<Ev> events;
    std::vector<Step> steps;  // one for each event but the announcements
    Mode mode;
};

TEST(FairAgreement, TableOfArrivalOrders) {
    const Step none{};
    const Step commit{.sendCommitment = true};
    const Step commitStart{.sendCommitment = true, .battleStarts = true};
    const Step fleet{.sendFleet = true};
    const Step fleetStart{.sendFleet = true, .battleStarts = true};
    const Step takeC{.takeCommitment = true};
    const Step takeCStart{.takeCommitment = true, .battleStarts = true};
    const Step takeF{.takeFleet = true};
    const Step takeFStart{.takeFleet = true, .battleStarts = true};
    const Step fallbackStart{.sendFleet = true, .takeFleet = true, .battleStarts = true};
    using E = Ev;
    const AgreementCase cases[] = {
        {"both announced, we commit first",
         {E::OwnAnnounce, E::PeerAnnounce, E::Incepe, E::PeerCommitment},
         {commit, takeCStart},
         Mode::Verified},
        {"both announced, the peer commits first",
         {E::OwnAnnounce, E::PeerAnnounce, E::PeerCommitment, E::Incepe},
         {takeC, commitStart},
         Mode::Verified},
        {"the peer's announcement comes after our Incepe",
         {E::OwnAnnounce, E::Incepe, E::PeerAnnounce, E::PeerCommitment, E::PeerFleet},
         {fleet, none, takeFStart},
         Mode::Plain},
        {"a plain peer",
         {E::OwnAnnounce, E::Incepe, E::PeerFleet},
         {fleet, takeFStart},
         Mode::Plain},
        {"a plain peer's fleet first",
         {E::OwnAnnounce, E::PeerFleet, E::Incepe},
         {takeF, fleetStart},
         Mode::Plain},
        {"the peer announces, then sends its plain fleet before our Incepe",
         {E::OwnAnnounce, E::PeerAnnounce, E::PeerFleet, E::Incepe},
         {takeF, fleetStart},
         Mode::Plain},
        {"the peer announces, then answers our commitment with its plain fleet",
         {E::OwnAnnounce, E::PeerAnnounce, E::Incepe, E::PeerFleet},
         {commit, fallbackStart},
         Mode::Plain},
        {"the peer announces another version",
         {E::OwnAnnounce, E::PeerAnnounceV2, E::Incepe, E::PeerFleet},
         {fleet, takeFStart},
         Mode::Plain},
        {"we announce late",
         {E::PeerAnnounce, E::PeerCommitment, E::Incepe, E::OwnAnnounce, E::PeerFleet},
         {takeC, fleet, takeFStart},
         Mode::Plain},
        {"a second commitment goes to the ledger, a fleet in a verified game is dropped",
         {E::OwnAnnounce, E::PeerAnnounce, E::Incepe, E::PeerCommitment, E::PeerCommitment,
          E::PeerFleet, E::Incepe},
         {commit, takeCStart, takeC, none, none},
         Mode::Verified},
        {"after the peer's fleet its commitment is dropped, and a second fleet",
         {E::OwnAnnounce, E::PeerAnnounce, E::PeerFleet, E::PeerCommitment, E::PeerFleet,
          E::Incepe},
         {takeF, none, none, fleetStart},
         Mode::Plain},
    };
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Agreement a;
        std::vector<Step> steps;
        for (Ev e : c.events) {
            switch (e) {
                case Ev::OwnAnnounce:
                    a.OwnAnnounced();
                    break;
                case Ev::PeerAnnounce:
                    a.PeerAnnounced(kVersion);
                    break;
                case Ev::PeerAnnounceV2:
                    a.PeerAnnounced(kVersion + 1);
                    break;
                case Ev::Incepe:
                    steps.push_back(a.OwnFleetReady());
                    break;
                case Ev::PeerCommitment:
                    steps.push_back(a.PeerCommitment());
                    break;
                case Ev::PeerFleet:
                    steps.push_back(a.PeerFleet());
                    break;
            }
        }
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_TRUE(steps[i] == c.steps[i]) << "step " << i;
        EXPECT_EQ(a.mode(), c.mode);
    }
}

TEST(FairAgreement, ANewGameDecidesAgainAndKeepsTheAnnouncements) {
    Agreement a;
    a.OwnAnnounced();
    a.PeerAnnounced(kVersion);
    a.OwnFleetReady();
    a.PeerFleet();  // the first game falls back
    EXPECT_EQ(a.mode(), Mode::Plain);
    a.NewGame();
    EXPECT_EQ(a.mode(), Mode::Undecided);
    EXPECT_TRUE(a.OwnFleetReady().sendCommitment);
    EXPECT_TRUE(a.PeerCommitment().battleStarts);
    EXPECT_EQ(a.mode(), Mode::Verified);
}

// Both sides of a connection, each of one kind, and every order in which their own
// actions and the arrivals of the other's messages can happen. Each direction of the
// connection keeps its order (TCP). At the end of every order both sides must have
// started the battle once, in the same mode; verified exactly when each side had
// sent its announcement and received the other's when its player pressed "Incepe";
// no fleet on the wire in a verified game; and a plain copy sees no commitment.
enum class Kind {
    Ours,                // announces at connection
    OursLate,            // announces only after its "Incepe"
    OursOtherVersion,    // a later version that does not speak this one
    Plain,               // a copy without the verified game
    AnnouncesThenPlain,  // announces, then plays as a plain copy
};
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Ours:
            return "ours";
        case Kind::OursLate:
            return "ours, late announcement";
        case Kind::OursOtherVersion:
            return "ours, another version";
        case Kind::Plain:
            return "plain";
        case Kind::AnnouncesThenPlain:
            return "announces, then plain";
    }
    return "";
}

enum class Wire { Announce, AnnounceV2, Commitment, Fleet };
enum class Action { Announce, Incepe };

struct ModelSide {
    Kind kind = Kind::Ours;
    std::vector<Action> script;
    size_t next = 0;
    std::deque<Wire> in;
    Agreement agreement;
    // A plain copy's state.
    bool plainOwn = false, plainPeer = false;
    int starts = 0, fleetsSent = 0, commitmentsSent = 0, commitmentsSeen = 0;
    bool announced = false, peerAnnounced = false, bothAtIncepe = false;
    bool plainBehaviour() const { return kind == Kind::Plain || kind == Kind::AnnouncesThenPlain; }
    bool speaksThisVersion() const { return !plainBehaviour() && kind != Kind::OursOtherVersion; }
    Mode mode() const {
        return plainBehaviour() ? (starts ? Mode::Plain : Mode::Undecided) : agreement.mode();
    }
};

struct Model {
    std::array<ModelSide, 2> side;
    std::function<void(const Model&)> atEnd;

    void Apply(int s, const Step& step) {
        ModelSide& me = side[s];
        if (step.sendCommitment) {
            ++me.commitmentsSent;
            side[1 - s].in.push_back(Wire::Commitment);
        }
        if (step.sendFleet) {
            ++me.fleetsSent;
            side[1 - s].in.push_back(Wire::Fleet);
        }
        if (step.battleStarts) ++me.starts;
    }

    void DoAction(int s) {
        ModelSide& me = side[s];
        if (me.script[me.next++] == Action::Announce) {
            me.announced = true;
            me.agreement.OwnAnnounced();
            side[1 - s].in.push_back(me.kind == Kind::OursOtherVersion ? Wire::AnnounceV2
                                                                       : Wire::Announce);
            return;
        }
        me.bothAtIncepe = me.announced && me.peerAnnounced;
        if (me.plainBehaviour()) {
            me.plainOwn = true;
            Apply(s, Step{.sendFleet = true, .battleStarts = me.plainPeer});
        } else {
            Apply(s, me.agreement.OwnFleetReady());
        }
    }

    void Receive(int s) {
        ModelSide& me = side[s];
        const Wire w = me.in.front();
        me.in.pop_front();
        switch (w) {
            case Wire::Announce:
            case Wire::AnnounceV2:
                // A later version counts only its own; this version only version 1.
                if (me.speaksThisVersion()) {
                    me.agreement.PeerAnnounced(w == Wire::Announce ? kVersion : kVersion + 1);
                    me.peerAnnounced = w == Wire::Announce;
                }
                break;
            case Wire::Commitment:
                ++me.commitmentsSeen;
                if (!me.plainBehaviour()) Apply(s, me.agreement.PeerCommitment());
                break;
            case Wire::Fleet:
                if (me.plainBehaviour()) {
                    if (!me.plainPeer) {
                        me.plainPeer = true;
                        Apply(s, Step{.battleStarts = me.plainOwn});
                    }
                } else {
                    Apply(s, me.agreement.PeerFleet());
                }
                break;
        }
    }

    // Depth first over every next event; returns the number of orders.
    int Explore() const {
        int orders = 0;
        for (int s = 0; s < 2; ++s) {
            if (side[s].next < side[s].script.size()) {
                Model copy = *this;
                copy.DoAction(s);
                orders += copy.Explore();
            }
            if (!side[s].in.empty()) {
                Model copy = *this;
                copy.Receive(s);
                orders += copy.Explore();
            }
        }
        if (orders == 0) {
            atEnd(*this);
            return 1;
        }
        return orders;
    }
};

std::vector<Action> ScriptOf(Kind k) {
    switch (k) {
        case Kind::OursLate:
            return {Action::Incepe, Action::Announce};
        case Kind::Plain:
            return {Action::Incepe};
        default:
            return {Action::Announce, Action::Incepe};
    }
}

TEST(FairAgreement, EveryInterleavingOfBothSidesAgrees) {
    const Kind kinds[] = {Kind::Ours, Kind::OursLate, Kind::OursOtherVersion, Kind::Plain,
                          Kind::AnnouncesThenPlain};
    int total = 0, verified = 0;
    for (Kind a : kinds) {
        for (Kind b : kinds) {
            SCOPED_TRACE(::testing::Message() << KindName(a) << " / " << KindName(b));
            Model m;
            m.side[0].kind = a;
            m.side[1].kind = b;
            for (ModelSide& s : m.side) s.script = ScriptOf(s.kind);
            bool sawVerified = false;
            m.atEnd = [&](const Model& end) {
                const ModelSide& x = end.side[0];
                const ModelSide& y = end.side[1];
                ASSERT_EQ(x.starts, 1);  // no deadlock, and one battle a game
                ASSERT_EQ(y.starts, 1);
                ASSERT_EQ(x.mode(), y.mode());
                const bool rule = x.speaksThisVersion() && y.speaksThisVersion() &&
                                  x.bothAtIncepe && y.bothAtIncepe;
                ASSERT_EQ(x.mode() == Mode::Verified, rule);
                for (const ModelSide& s : end.side) {
                    ASSERT_LE(s.fleetsSent, 1);
                    ASSERT_LE(s.commitmentsSent, 1);
                    if (rule) {
                        ASSERT_EQ(s.fleetsSent, 0);
                    }
                    if (s.kind == Kind::Plain) {
                        ASSERT_EQ(s.commitmentsSeen, 0);
                    }
                }
                if (rule) ++verified, sawVerified = true;
            };
            const int orders = m.Explore();
            ASSERT_GT(orders, 0);
            total += orders;
            // Two copies of this version that announce at connection can be verified.
            if (a == Kind::Ours && b == Kind::Ours) {
                EXPECT_TRUE(sawVerified);
            }
        }
    }
    // The figures of the model: how many orders, how many of them verified.
    RecordProperty("orders", total);
    RecordProperty("verified", verified);
    EXPECT_GT(total, 100);
}

// --- Ledger -----------------------------------------------------------------------

// The scripted peer: a fleet (maybe against the rules), its salt, and a board to answer
// from that holds as much of the fleet as the rules let on.
struct ScriptedFleet {
    FleetBytes fleet;
    Salt salt;
    Board board;
    ScriptedFleet(const FleetBytes& f, const Salt& s) : fleet(f), salt(s) {
        ClearBoard(board);
        for (size_t i = 0; i < 3; ++i)
            PlacePlane(board, MakeCell(f[3 * i], f[3 * i + 1]), f[3 * i + 2]);
    }
    Digest digest() const { return CommitmentOf(fleet, salt); }
    ShotHit truth(CellPos c) const { return WhatShotHits(board, c); }
};

const ScriptedFleet kOurs(kOtherFleet, CountingSalt(0x80));
const ScriptedFleet kTheirs(kPeerFleet, CountingSalt(0));

// One verified game against the scripted peer, our side's ledger in the middle.
struct VerifiedGame {
    Ledger ledger;
    ScriptedFleet peer = kTheirs;
    qint64 now = 0;
    int waterCol = 0;

    void Begin(bool ownFirst) {
        ledger.SetOwnFleet(kOurs.fleet, kOurs.salt);
        EXPECT_FALSE(ledger.PeerCommitment(peer.digest()));
        ledger.Start(ownFirst);
    }
    // We bomb cell; the peer answers (truly, or with lie); then, while the game goes
    // on, the peer bombs the next cell of our empty bottom row.
    Verdict Round(CellPos cell, std::optional<ShotHit> lie = {}) {
        now += 1000;
        EXPECT_TRUE(ledger.OwnShot(cell, now));
        if (Verdict v = ledger.PeerAnswer(cell, lie.value_or(peer.truth(cell)), now)) return v;
        if (ledger.gameOver()) return {};
        return PeerBombs(MakeCell(++waterCol, 10));
    }
    Verdict PeerBombs(CellPos cell) {
        now += 1000;
        ShotHit ours{};
        return ledger.PeerShot(cell, now, &ours);
    }
    // Our bombs: a body cell of the peer's, then its three cockpits.
    Verdict PlayToOurWin(std::optional<ShotHit> lieOnBody = {}) {
        if (Verdict v = Round(MakeCell(4, 2), lieOnBody)) return v;
        for (CellPos c : {MakeCell(3, 10), MakeCell(8, 10), MakeCell(5, 5)})
            if (Verdict v = Round(c)) return v;
        return {};
    }
    Verdict WinAndReveal(const FleetBytes& fleet, const Salt& salt) {
        if (Verdict v = PlayToOurWin()) return v;
        return ledger.PeerReveal(fleet, salt);
    }
};

TEST(FairLedger, AnHonestGameIsProvenAndThePeerLost) {
    VerifiedGame g;
    g.Begin(true);
    ASSERT_EQ(g.peer.truth(MakeCell(4, 2)), ShotHit::Body);
    ASSERT_FALSE(g.PlayToOurWin());
    EXPECT_TRUE(g.ledger.gameOver());
    EXPECT_EQ(g.ledger.loser(), Loser::Peer);
    EXPECT_FALSE(g.ledger.Check(g.now + kAnswerTimeoutMs));
    EXPECT_FALSE(g.ledger.PeerReveal(g.peer.fleet, g.peer.salt));
    EXPECT_TRUE(g.ledger.proven());
    EXPECT_FALSE(g.ledger.PeerEndChoice());
    EXPECT_FALSE(g.ledger.Check(g.now + 10 * kAnswerTimeoutMs));
    // Our reveal is the fleet and salt we committed to.
    EXPECT_EQ(g.ledger.OwnRevealMessage(), MsgReveal(kOurs.fleet, kOurs.salt));
    EXPECT_EQ(g.ledger.ownCommitment(), kOurs.digest());
}

TEST(FairLedger, OurAnswersComeFromOurFleetAndThreeCockpitsLoseIt) {
    VerifiedGame g;
    g.Begin(false);
    const CellPos peerShots[] = {MakeCell(3, 1), MakeCell(3, 2), MakeCell(1, 10), MakeCell(8, 1),
                                 MakeCell(5, 6)};
    const ShotHit expected[] = {ShotHit::Cockpit, ShotHit::Body, ShotHit::Water, ShotHit::Cockpit,
                                ShotHit::Cockpit};
    const CellPos ourShots[] = {MakeCell(1, 1), MakeCell(1, 2), MakeCell(1, 3), MakeCell(1, 4)};
    for (int i = 0; i < 5; ++i) {
        ShotHit answer{};
        ASSERT_FALSE(g.ledger.PeerShot(peerShots[i], ++g.now, &answer));
        EXPECT_EQ(answer, expected[i]) << i;
        if (i == 4) break;
        EXPECT_EQ(g.ledger.loser(), Loser::Nobody);
        ASSERT_TRUE(g.ledger.OwnShot(ourShots[i], ++g.now));
        ASSERT_FALSE(g.ledger.PeerAnswer(ourShots[i], g.peer.truth(ourShots[i]), ++g.now));
    }
    EXPECT_EQ(g.ledger.loser(), Loser::Us);
    EXPECT_TRUE(g.ledger.gameOver());
    EXPECT_FALSE(g.ledger.OwnShot(MakeCell(9, 9), ++g.now));  // the game is over
    EXPECT_FALSE(g.ledger.PeerReveal(g.peer.fleet, g.peer.salt));
    EXPECT_TRUE(g.ledger.proven());
}

TEST(FairLedger, OwnShotsOnlyInOurTurnAndNeverTwiceOnACell) {
    VerifiedGame g;
    g.Begin(false);
    EXPECT_FALSE(g.ledger.OwnShot(MakeCell(1, 1), 1));  // the peer bombs first
    ShotHit a{};
    ASSERT_FALSE(g.ledger.PeerShot(MakeCell(10, 10), 2, &a));
    EXPECT_FALSE(g.ledger.OwnShot(MakeCell(0, 1), 3));
    ASSERT_TRUE(g.ledger.OwnShot(MakeCell(1, 1), 3));
    EXPECT_FALSE(g.ledger.OwnShot(MakeCell(1, 2), 3));  // awaiting the answer
    ASSERT_FALSE(g.ledger.PeerAnswer(MakeCell(1, 1), ShotHit::Water, 4));
    ASSERT_FALSE(g.ledger.PeerShot(MakeCell(10, 9), 5, &a));
    EXPECT_FALSE(g.ledger.OwnShot(MakeCell(1, 1), 6));
    EXPECT_TRUE(g.ledger.OwnShot(MakeCell(1, 2), 6));
}

// Every cheat a peer speaking the verified game can try: each is caught, named, stays,
// and the game is not proven.
TEST(FairLedger, EachCheatIsCaughtAndNamed) {
    using G = VerifiedGame;
    const auto winAndReveal = [](const FleetBytes& fleet, const Salt& salt) {
        return [fleet, salt](G& g) { return g.WinAndReveal(fleet, salt); };
    };
    const FleetBytes overlapping{5, 5, 2, 1, 3, 3, 3, 10, 2};
    const FleetBytes offBoard{1, 3, 1, 8, 10, 2, 3, 10, 2};
    // A peer whose fleet breaks the rules commits to it and answers from it truly.
    const auto ownCockpitsThenReveal = [](const std::vector<CellPos>& shots) {
        return [shots](G& g) {
            for (CellPos c : shots)
                if (Verdict v = g.Round(c)) return v;
            return g.ledger.PeerReveal(g.peer.fleet, g.peer.salt);
        };
    };
    const struct {
        const char* name;
        std::optional<FleetBytes> peerFleet;  // other than the worked fleet
        std::function<Verdict(G&)> play;
        Cheat cheat;
        CellPos cell;
    } cases[] = {
        {"a lie on one answer",
         {},
         [](G& g) {
             if (Verdict v = g.PlayToOurWin(ShotHit::Water)) return v;
             return g.ledger.PeerReveal(g.peer.fleet, g.peer.salt);
         },
         Cheat::AnswerLie,
         MakeCell(4, 2)},
        {"another fleet revealed",
         {},
         winAndReveal(kOtherFleet, kTheirs.salt),
         Cheat::WrongReveal,
         {}},
        {"a wrong salt", {}, winAndReveal(kPeerFleet, CountingSalt(1)), Cheat::WrongReveal, {}},
        {"the same aircraft in another order",
         {},
         winAndReveal({8, 10, 2, 3, 10, 2, 5, 5, 2}, kTheirs.salt),
         Cheat::WrongReveal,
         {}},
        // Its answers fit a fleet by the rules, (5,5,3) (1,3,3) (3,10,2): only the reveal
        // shows the overlap.
        {"overlapping aircraft",
         overlapping,
         ownCockpitsThenReveal({MakeCell(5, 5), MakeCell(1, 3), MakeCell(3, 10)}),
         Cheat::FleetOutsideRules,
         {}},
        {"an aircraft off the board",
         offBoard,
         ownCockpitsThenReveal({MakeCell(1, 3), MakeCell(8, 10), MakeCell(3, 10)}),
         Cheat::FleetOutsideRules,
         {}},
        {"a lie the answers give away",
         {},
         [](G& g) {
             // The cockpit at (3,10) has one way on the board, with its body at (3,9).
             if (Verdict v = g.Round(MakeCell(3, 10))) return v;
             return g.Round(MakeCell(3, 9), ShotHit::Water);
         },
         Cheat::ImpossibleAnswers,
         MakeCell(3, 9)},
        {"no reveal in time",
         {},
         [](G& g) {
             if (Verdict v = g.PlayToOurWin()) return v;
             if (Verdict v = g.ledger.Check(g.now + kAnswerTimeoutMs)) return v;  // still in time
             return g.ledger.Check(g.now + kAnswerTimeoutMs + 1);
         },
         Cheat::MissingReveal,
         {}},
        {"the end choice without a reveal",
         {},
         [](G& g) {
             if (Verdict v = g.PlayToOurWin()) return v;
             return g.ledger.PeerEndChoice();
         },
         Cheat::MissingReveal,
         {}},
        {"a stalled answer",
         {},
         [](G& g) {
             g.ledger.OwnShot(MakeCell(6, 6), 5000);
             if (Verdict v = g.ledger.Check(5000 + kAnswerTimeoutMs)) return v;
             return g.ledger.Check(5000 + kAnswerTimeoutMs + 1);
         },
         Cheat::StalledAnswer,
         MakeCell(6, 6)},
        {"an answer with no shot waiting",
         {},
         [](G& g) { return g.ledger.PeerAnswer(MakeCell(6, 6), ShotHit::Water, 1); },
         Cheat::AnswerOutOfTurn,
         MakeCell(6, 6)},
        {"an answer for another cell",
         {},
         [](G& g) {
             g.ledger.OwnShot(MakeCell(6, 6), 1);
             return g.ledger.PeerAnswer(MakeCell(6, 7), ShotHit::Water, 2);
         },
         Cheat::AnswerOutOfTurn,
         MakeCell(6, 7)},
        {"a second answer",
         {},
         [](G& g) {
             g.ledger.OwnShot(MakeCell(6, 6), 1);
             g.ledger.PeerAnswer(MakeCell(6, 6), ShotHit::Water, 2);
             return g.ledger.PeerAnswer(MakeCell(6, 6), ShotHit::Water, 3);
         },
         Cheat::AnswerOutOfTurn,
         MakeCell(6, 6)},
        {"a second commitment",
         {},
         [](G& g) { return g.ledger.PeerCommitment(CommitmentOf(kOtherFleet, CountingSalt(5))); },
         Cheat::SecondCommitment,
         {}},
        {"our own commitment sent back",
         {},
         [](G&) {
             Ledger fresh;
             fresh.PeerCommitment(kOurs.digest());
             fresh.SetOwnFleet(kOurs.fleet, kOurs.salt);
             return fresh.verdict();
         },
         Cheat::CopiedCommitment,
         {}},
        {"a shot before answering ours",
         {},
         [](G& g) {
             g.ledger.OwnShot(MakeCell(6, 6), 1);
             ShotHit a{};
             return g.ledger.PeerShot(MakeCell(1, 1), 2, &a);
         },
         Cheat::ShotOutOfTurn,
         MakeCell(1, 1)},
        {"a shot in our turn",
         {},
         [](G& g) {
             ShotHit a{};
             return g.ledger.PeerShot(MakeCell(1, 1), 2, &a);
         },
         Cheat::ShotOutOfTurn,
         MakeCell(1, 1)},
        {"a shot after the end",
         {},
         [](G& g) {
             if (Verdict v = g.PlayToOurWin()) return v;
             ShotHit a{};
             return g.ledger.PeerShot(MakeCell(1, 1), g.now, &a);
         },
         Cheat::ShotOutOfTurn,
         MakeCell(1, 1)},
        {"a shot on a cell bombed before",
         {},
         [](G& g) {
             if (Verdict v = g.Round(MakeCell(6, 6))) return v;
             g.ledger.OwnShot(MakeCell(6, 7), ++g.now);
             g.ledger.PeerAnswer(MakeCell(6, 7), g.peer.truth(MakeCell(6, 7)), ++g.now);
             return g.PeerBombs(MakeCell(1, 10));
         },
         Cheat::BadShot,
         MakeCell(1, 10)},
        {"a shot off the board",
         {},
         [](G& g) {
             g.ledger.OwnShot(MakeCell(6, 6), ++g.now);
             g.ledger.PeerAnswer(MakeCell(6, 6), g.peer.truth(MakeCell(6, 6)), ++g.now);
             return g.PeerBombs(MakeCell(11, 1));
         },
         Cheat::BadShot,
         MakeCell(11, 1)},
        {"a reveal before the end",
         {},
         [](G& g) { return g.ledger.PeerReveal(g.peer.fleet, g.peer.salt); },
         Cheat::EarlyReveal,
         {}},
        {"a second reveal",
         {},
         [](G& g) {
             if (Verdict v = g.WinAndReveal(g.peer.fleet, g.peer.salt)) return v;
             return g.ledger.PeerReveal(g.peer.fleet, g.peer.salt);
         },
         Cheat::EarlyReveal,
         {}},
        {"a malformed message",
         {},
         [](G& g) { return g.ledger.PeerBadMessage(); },
         Cheat::BadMessage,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G g;
        if (c.peerFleet) g.peer = ScriptedFleet(*c.peerFleet, CountingSalt(9));
        g.Begin(true);
        const Verdict v = c.play(g);
        EXPECT_EQ(v.cheat, c.cheat);
        EXPECT_EQ(v.cell, c.cell);
        if (c.cheat != Cheat::CopiedCommitment) {
            EXPECT_EQ(g.ledger.verdict().cheat, c.cheat);  // it stays
            EXPECT_FALSE(g.ledger.proven());
            EXPECT_EQ(g.ledger.Check(g.now + 100 * kAnswerTimeoutMs).cheat, c.cheat);
        }
        EXPECT_TRUE(CheatText(v).startsWith("Adversarul a trisat: "));
    }
}

// A peer that never answers "cockpit" would keep the game from ending, so no reveal
// would ever show its lies: the answers themselves give it away once no fleet by the
// rules fits them. We bomb the peer's board cell by cell; it answers truly but says
// water on its cockpits.
TEST(FairLedger, APeerThatDeniesItsCockpitsIsCaughtBeforeTheBoardIsFull) {
    VerifiedGame g;
    g.Begin(true);
    Verdict v;
    int shots = 0;
    for (int col = 1; col <= 10 && !v; ++col) {
        for (int row = 1; row <= 10 && !v; ++row, ++shots) {
            const CellPos cell = MakeCell(col, row);
            const ShotHit truth = g.peer.truth(cell);
            g.ledger.OwnShot(cell, ++g.now);
            v = g.ledger.PeerAnswer(cell, truth == ShotHit::Cockpit ? ShotHit::Water : truth,
                                    ++g.now);
            if (!v)
                v = g.PeerBombs(MakeCell(11 - col, 11 - row) == cell
                                    ? MakeCell(1, 10)
                                    : MakeCell(11 - col, 11 - row));
        }
    }
    EXPECT_EQ(v.cheat, Cheat::ImpossibleAnswers);
    EXPECT_LT(shots, 100);
    EXPECT_FALSE(g.ledger.gameOver());
}

// Honest answers never look impossible: for many fleets by the rules, bombed in a random
// order until the third cockpit, no answer is refused and the peer has lost.
TEST(FairLedger, HonestAnswersAreNeverImpossible) {
    QRandomGenerator random(27);
    const FleetTable& table = FleetTable::Get();
    // The peer bombs every cell of ours but the cockpits, then two cockpits: 99 shots,
    // enough for a game of ours of 100, and we never lose first.
    std::vector<CellPos> peerCells;
    for (int i = 0; i < 100; ++i)
        if (kOurs.truth(MakeCell(i / 10 + 1, i % 10 + 1)) != ShotHit::Cockpit)
            peerCells.push_back(MakeCell(i / 10 + 1, i % 10 + 1));
    peerCells.push_back(kOurs.board.Planes[0].cell());
    peerCells.push_back(kOurs.board.Planes[1].cell());
    for (int game = 0; game < 40; ++game) {
        const auto& placements = table.fleets[random.bounded(int(table.fleets.size()))];
        FleetBytes fleet{};
        for (size_t i = 0; i < 3; ++i) {
            const PlaneSpot& p = table.spots[placements[i]];
            fleet[3 * i] = uint8_t(p.col);
            fleet[3 * i + 1] = uint8_t(p.row);
            fleet[3 * i + 2] = p.orientation;
        }
        const ScriptedFleet peer(fleet, NewSalt(random));
        Ledger ledger;
        ledger.SetOwnFleet(kOurs.fleet, kOurs.salt);
        ledger.PeerCommitment(peer.digest());
        ledger.Start(true);
        std::array<int, 100> order{};
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(game));
        qint64 now = 0;
        int peerShot = 0;
        for (int i : order) {
            const CellPos cell = MakeCell(i / 10 + 1, i % 10 + 1);
            ASSERT_TRUE(ledger.OwnShot(cell, ++now));
            ASSERT_FALSE(ledger.PeerAnswer(cell, peer.truth(cell), ++now)) << game << " " << i;
            if (ledger.gameOver()) break;
            ShotHit a{};
            ASSERT_LT(size_t(peerShot), peerCells.size());
            ASSERT_FALSE(ledger.PeerShot(peerCells[peerShot++], ++now, &a));
        }
        EXPECT_EQ(ledger.loser(), Loser::Peer);
        EXPECT_FALSE(ledger.PeerReveal(peer.fleet, peer.salt));
        EXPECT_TRUE(ledger.proven());
    }
}

TEST(FairLedger, CheatTextsNameWhatThePeerDid) {
    EXPECT_EQ(CheatText(Verdict{Cheat::AnswerLie, MakeCell(3, 3), ShotHit::Water, ShotHit::Body}),
              "Adversarul a trisat: a mintit la bomba din C3: a spus apa, dar acolo era avion.");
    EXPECT_EQ(CheatText(Verdict{Cheat::StalledAnswer, MakeCell(10, 10)}),
              "Adversarul a trisat: nu a raspuns in 30 de secunde la bomba din J10.");
    EXPECT_EQ(CheatText(Verdict{}), "");
    // Every kind has its own text.
    QSet<QString> texts;
    for (int k = int(Cheat::WrongReveal); k <= int(Cheat::BadMessage); ++k)
        texts.insert(CheatText(Verdict{Cheat(k), MakeCell(1, 1)}));
    EXPECT_EQ(texts.size(), int(Cheat::BadMessage));
}

// --- The whole flow ---------------------------------------------------------------

Board BoardOf(const FleetBytes& fleet) {
    Board board;
    EXPECT_TRUE(PlaceFleet(fleet, board));
    return board;
}

// One side of a connection as a session drives its FairGame, with just enough of the
// plain match around it: what it sent, the battle start (the client draws 0, so it
// bombs first), the fleet the plain match took, where its bombs landed, the cheat.
struct Side {
    bool client = false;
    FairGame game;
    QByteArray sent;
    qsizetype read = 0;  // how much of the other side's bytes it has read
    int starts = 0;
    std::optional<FleetBytes> plainFleet, revealed;
    std::vector<ShotHit> landed;
    bool over = false;
    Verdict cheat;

    void Handle(const Effects& e) {
        sent += e.send;
        if (e.startBattle) {
            ++starts;
            if (client) {
                sent += MsgFirstMove(0);
                game.FirstMove(true);
            }
        }
        if (e.takeFleet) plainFleet = e.takeFleet;
        if (e.bombLands) landed.push_back(*e.bombLands);
        if (e.peerFleet) revealed = e.peerFleet;
        over = over || e.gameOver;
        if (e.cheat && !cheat) cheat = e.cheat;
    }
    // Reads every whole message of the other side's bytes (the server's start with the
    // accept byte) and dispatches it as the reader and the match would.
    void ReadFrom(const Side& other, qint64 now) {
        if (read == 0 && !other.client && !other.sent.isEmpty()) read = 1;
        while (read + 2 <= other.sent.size()) {
            const auto type = static_cast<uint8_t>(other.sent[read]);
            const auto length = static_cast<uint8_t>(other.sent[read + 1]);
            if (read + 2 + length > other.sent.size()) break;
            const QByteArray payload = other.sent.mid(read + 2, length);
            read += 2 + length;
            const auto byte = [&payload](int i) { return static_cast<uint8_t>(payload[i]); };
            if (type == korvalis::msg::Fleet && length == 9) {
                FleetBytes fleet{};
                for (int i = 0; i < 9; ++i) fleet[size_t(i)] = byte(i);
                Handle(game.PeerFleet(fleet));
            } else if (type == korvalis::msg::FirstMove && length == 1) {
                game.FirstMove(byte(0) == 1);
            } else if (type == korvalis::msg::Shot && length == 2) {
                Handle(game.PeerShot(MakeCell(byte(0), byte(1)), now));
            } else if (type == korvalis::msg::EndChoice) {
                Handle(game.PeerEndChoice());
            } else if (type >= 8) {
                Handle(game.PeerMessage(type, payload, now));
            }
        }
    }
};

struct Connection2 {
    Side server, client;
    qint64 now = 0;
    Connection2() { client.client = true; }
    void Hello(bool serverSpeaks = true, bool clientSpeaks = true) {
        server.sent = AcceptSignal() + MsgName("Ana");
        if (serverSpeaks) server.sent += server.game.Hello();
        client.sent = MsgName("Bob");
        if (clientSpeaks) client.sent += client.game.Hello();
    }
    void Pass() {
        now += 100;
        for (int i = 0; i < 4; ++i) {
            server.ReadFrom(client, now);
            client.ReadFrom(server, now);
        }
    }
};

const Salt kServerSalt = CountingSalt(0x00);
const Salt kClientSalt = CountingSalt(0x10);

// The short game of docs/PROTOCOL.md's worked example, through both sides' FairGame:
// the server's fleet is kOtherFleet, the client's kPeerFleet; the client bombs first
// and downs the server's three aircraft. Each side's stream is the document's, and no
// fleet crosses before the reveals.
TEST(FairFlow, TheDocumentsWorkedExampleIsAVerifiedGame) {
    Connection2 c;
    c.Hello();
    c.Pass();
    c.server.Handle(c.server.game.Incepe(BoardOf(kOtherFleet), kServerSalt));
    c.Pass();
    c.client.Handle(c.client.game.Incepe(BoardOf(kPeerFleet), kClientSalt));
    c.Pass();
    ASSERT_TRUE(c.server.game.verified());
    ASSERT_TRUE(c.client.game.verified());
    EXPECT_EQ(c.server.starts, 1);
    EXPECT_EQ(c.client.starts, 1);
    const std::pair<Side*, CellPos> bombs[] = {{&c.client, MakeCell(3, 1)},
                                               {&c.server, MakeCell(10, 1)},
                                               {&c.client, MakeCell(8, 1)},
                                               {&c.server, MakeCell(9, 1)},
                                               {&c.client, MakeCell(5, 6)}};
    for (auto [side, cell] : bombs) {
        side->Handle(side->game.OwnBomb(cell, c.now));
        c.Pass();
    }
    EXPECT_EQ(c.client.landed, (std::vector{ShotHit::Cockpit, ShotHit::Cockpit, ShotHit::Cockpit}));
    EXPECT_EQ(c.server.landed, (std::vector{ShotHit::Water, ShotHit::Water}));
    EXPECT_TRUE(c.server.over);
    EXPECT_TRUE(c.client.over);
    EXPECT_EQ(c.server.game.ledger().loser(), Loser::Us);
    EXPECT_TRUE(c.server.game.ledger().proven());
    EXPECT_TRUE(c.client.game.ledger().proven());
    EXPECT_EQ(c.server.revealed, kPeerFleet);
    EXPECT_EQ(c.client.revealed, kOtherFleet);
    c.client.sent += MsgEndChoice(korvalis::msg::Continue);
    c.server.sent += MsgEndChoice(korvalis::msg::GiveUp);
    c.Pass();
    EXPECT_FALSE(c.server.cheat);
    EXPECT_FALSE(c.client.cheat);
    EXPECT_FALSE(c.server.plainFleet);
    EXPECT_FALSE(c.client.plainFleet);

    EXPECT_EQ(c.server.sent.toHex(),
              "010603416e6140044b5646014120a527b32007bc937d5959360ee16dc075394a4179b71abefd39668"
              "1c05bc33f2c420303010205020a0142030801020502090142030506024319030104080104050604"
              "000102030405060708090a0b0c0d0e0f070102");
    EXPECT_EQ(c.client.sent.toHex(),
              "0603426f6240044b5646014120a56ab1fd94f3aa5e684b42984cbfc8254059f09011af93dfee878e"
              "6b6a77a26b0401000502030142030a0100050208014203090100050205064319030a02080a020505"
              "02101112131415161718191a1b1c1d1e1f070101");
    // Before the reveals neither stream holds a fleet: no MsgFleet, and a side's fleet
    // bytes are in its reveal only.
    for (const auto& [s, fleet] :
         {std::pair{&c.server, kOtherFleet}, std::pair{&c.client, kPeerFleet}}) {
        QList<uint8_t> types;
        for (qsizetype at = s->client ? 0 : 1; at + 1 < s->sent.size();
             at += 2 + static_cast<uint8_t>(s->sent[at + 1]))
            types << static_cast<uint8_t>(s->sent[at]);
        EXPECT_FALSE(types.contains(korvalis::msg::Fleet));
        EXPECT_EQ(types.count(msg::Reveal), 1);
        EXPECT_EQ(s->sent.count(Bytes(fleet)), 1);
        EXPECT_EQ(s->sent.indexOf(Bytes(fleet)), s->sent.indexOf(MsgReveal(fleet, {}).left(2)) + 2);
    }
}

// Against a copy without the verified game, ours adds nothing but its announcement: a
// whole game's bytes from the FairGame are the announcement and the plain fleet, and
// the plain fleet of the peer goes to the plain match. Both roles.
TEST(FairFlow, APlainPeerGetsThePlainProtocol) {
    for (bool oursIsServer : {true, false}) {
        SCOPED_TRACE(oursIsServer);
        Connection2 c;
        Side& ours = oursIsServer ? c.server : c.client;
        Side& plain = oursIsServer ? c.client : c.server;
        c.Hello(oursIsServer, !oursIsServer);
        c.Pass();
        // The plain copy's fleet, as its match sends it.
        plain.sent += MsgFleet(BoardOf(kPeerFleet));
        c.Pass();
        const qsizetype before = ours.sent.size();
        ours.Handle(ours.game.Incepe(BoardOf(kOtherFleet), kServerSalt));
        EXPECT_EQ(ours.sent.mid(before, 11), MsgFleet(BoardOf(kOtherFleet)));
        EXPECT_EQ(ours.game.mode(), Mode::Plain);
        EXPECT_EQ(ours.plainFleet, kPeerFleet);
        EXPECT_EQ(ours.starts, 1);
        // In the plain game the FairGame sends nothing of its own.
        for (const Effects& e :
             {ours.game.OwnBomb(MakeCell(3, 10), 1), ours.game.PeerShot(MakeCell(1, 1), 2),
              ours.game.PeerEndChoice(), ours.game.Tick(1'000'000)}) {
            EXPECT_TRUE(e.send.isEmpty());
            EXPECT_FALSE(e.cheat);
        }
        const QByteArray hello = oursIsServer ? AcceptSignal() + MsgName("Ana") : MsgName("Bob");
        const QByteArray firstMove = oursIsServer ? QByteArray() : MsgFirstMove(0);
        EXPECT_EQ(ours.sent, hello + MsgAnnounce() + MsgFleet(BoardOf(kOtherFleet)) + firstMove);
    }
}

// A peer that announces and commits, and then sends its plain fleet instead: ours
// falls back, sending its plain fleet after its commitment, and the game is plain.
TEST(FairFlow, APlainFleetAfterOurCommitmentFallsBack) {
    Connection2 c;
    c.Hello();
    c.Pass();
    c.server.Handle(c.server.game.Incepe(BoardOf(kOtherFleet), kServerSalt));
    c.client.sent += MsgFleet(BoardOf(kPeerFleet));  // a modified client
    c.Pass();
    EXPECT_EQ(c.server.game.mode(), Mode::Plain);
    EXPECT_EQ(c.server.plainFleet, kPeerFleet);
    EXPECT_EQ(c.server.starts, 1);
    EXPECT_TRUE(c.server.sent.endsWith(MsgCommitment(CommitmentOf(kOtherFleet, kServerSalt)) +
                                       MsgFleet(BoardOf(kOtherFleet))));
}

// A scripted client speaking the verified game, cheating in its bytes; our server's
// FairGame names each cheat.
TEST(FairFlow, CheatsInThePeersBytesAreNamed) {
    const Salt salt = CountingSalt(0x10);
    const auto answer = [](int col, int row, uint8_t hit) {
        return QByteArray::fromHex("4203") + QByteArray(1, char(col)) + QByteArray(1, char(row)) +
               QByteArray(1, char(hit));
    };
    const struct {
        const char* name;
        std::function<void(Connection2&)> play;
        Cheat cheat;
    } cases[] = {
        {"a malformed answer",
         [&](Connection2& c) { c.client.sent += QByteArray::fromHex("4202030a"); },
         Cheat::BadMessage},
        {"a second commitment",
         [&](Connection2& c) { c.client.sent += MsgCommitment(CommitmentOf(kOtherFleet, salt)); },
         Cheat::SecondCommitment},
        {"a shot in our turn", [&](Connection2& c) { c.client.sent += MsgShot(MakeCell(1, 1)); },
         Cheat::ShotOutOfTurn},
        {"an answer never asked for", [&](Connection2& c) { c.client.sent += answer(1, 1, 0); },
         Cheat::AnswerOutOfTurn},
        {"a stalled answer",
         [&](Connection2& c) {
             c.server.Handle(c.server.game.OwnBomb(MakeCell(3, 10), c.now));
             c.Pass();
             c.server.Handle(c.server.game.Tick(c.now + kAnswerTimeoutMs + 1));
         },
         Cheat::StalledAnswer},
        {"a lie shown by the reveal",
         [&](Connection2& c) {
             // Our bombs on its three cockpits, the first answered water, the others
             // cockpit; the client then bombs water and reveals.
             const CellPos cockpits[] = {MakeCell(5, 5), MakeCell(3, 10), MakeCell(8, 10),
                                         MakeCell(4, 2)};
             c.server.Handle(c.server.game.OwnBomb(MakeCell(4, 2), c.now));
             c.client.sent += answer(4, 2, 0);  // the lie: a body cell
             c.client.sent += MsgShot(MakeCell(10, 10));
             c.Pass();
             for (int i = 0; i < 3; ++i) {
                 c.server.Handle(c.server.game.OwnBomb(cockpits[i], c.now));
                 c.client.sent += answer(cockpits[i].col, cockpits[i].row, 2);
                 if (i < 2) c.client.sent += MsgShot(MakeCell(9 - i, 10));
                 c.Pass();
             }
             c.client.sent += MsgReveal(kPeerFleet, salt);
             c.Pass();
         },
         Cheat::AnswerLie},
        {"no reveal before the end choice",
         [&](Connection2& c) {
             for (CellPos cell : {MakeCell(5, 5), MakeCell(3, 10), MakeCell(8, 10)}) {
                 c.server.Handle(c.server.game.OwnBomb(cell, c.now));
                 c.client.sent += answer(cell.col, cell.row, 2);
                 if (cell != MakeCell(8, 10)) c.client.sent += MsgShot(MakeCell(cell.row, 10));
                 c.Pass();
             }
             EXPECT_TRUE(c.server.over);
             c.client.sent += MsgEndChoice(korvalis::msg::Continue);
             c.Pass();
         },
         Cheat::MissingReveal},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Connection2 c;
        c.Hello();
        c.Pass();
        c.server.Handle(c.server.game.Incepe(BoardOf(kOtherFleet), kServerSalt));
        c.client.sent +=
            MsgCommitment(CommitmentOf(kPeerFleet, salt)) + QByteArray::fromHex("040101");
        c.Pass();
        ASSERT_TRUE(c.server.game.verified());
        EXPECT_FALSE(c.server.cheat);
        k.play(c);
        c.Pass();
        EXPECT_EQ(c.server.cheat.cheat, k.cheat);
        EXPECT_FALSE(c.server.game.ledger().proven());
    }
}

// Messages of the verified game from a peer that never announced are another program's
// unknown types: dropped, as the plain reader drops them, and never taken for a cheat.
TEST(FairFlow, TheirTypesFromAPeerThatNeverAnnouncedAreDropped) {
    FairGame game;
    game.Hello();
    const QByteArray junk[] = {QByteArray::fromHex("4203ffff09"), QByteArray::fromHex("4100"),
                               MsgCommitment(Digest{}), MsgReveal(kPeerFleet, Salt{}),
                               QByteArray::fromHex("40024b56")};
    for (const QByteArray& m : junk) {
        const Effects e = game.PeerMessage(uint8_t(m[0]), m.mid(2), 1);
        EXPECT_FALSE(e.cheat);
        EXPECT_TRUE(e.send.isEmpty());
    }
    const Effects e = game.Incepe(BoardOf(kOtherFleet), kServerSalt);
    EXPECT_EQ(e.send, MsgFleet(BoardOf(kOtherFleet)));
}

}  // namespace
}  // namespace korvalis::fair
