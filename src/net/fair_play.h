// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verified game. Two copies that both speak it send a hash of their fleet (with a
// secret salt) instead of the fleet, answer every shot with what it hit, and show
// fleet and salt at the end; each then checks the other's. So neither sees the other's
// aircraft before the end, and a lie about a hit is caught. Its messages use types the
// plain reader drops unread, so a copy that does not speak it sees the plain stream.
// docs/PROTOCOL.md gives the bytes and the order of a game.
//
// Three pieces, none of them with a socket, a timer or a window: the messages (builders
// and a decoder), the agreement (which of the two protocols a game is played in), and
// the ledger (one verified game's shots and answers, and the checks at its end).
//
// net/fair_play_game.h puts the three together for one connection (FairGame); by hand,
// a session drives them like this:
// - right after its MsgName (the server: after the accept byte and its name, if any),
//   send MsgAnnounce() and call agreement.OwnAnnounced();
// - hand every message of a type from 8 up to Decode: an announcement to
//   agreement.PeerAnnounced; the others only while agreement.mode() is not Plain, a
//   malformed one then to ledger.PeerBadMessage();
// - at "Incepe", agreement.OwnFleetReady(); a received MsgFleet goes to
//   agreement.PeerFleet() and a commitment to agreement.PeerCommitment(). Act on each
//   Step: sendCommitment: ledger.SetOwnFleet(FleetOf(own board),
//   NewSalt(*QRandomGenerator::system())) and send MsgCommitment(ledger.ownCommitment());
//   sendFleet: send MsgFleet; takeFleet: the plain ReceiveFleet; takeCommitment:
//   ledger.PeerCommitment; battleStarts: StartBattle, and in a verified game
//   ledger.Start(who bombs first) once the first move is known;
// - in a verified game: our bomb: ledger.OwnShot, send MsgShot at once, land the bomb on
//   ledger.PeerAnswer's answer; the peer's MsgShot: ledger.PeerShot, send MsgAnswer
//   with its answer; when ledger.gameOver() turns true, send OwnRevealMessage() before
//   anything else; the peer's reveal to ledger.PeerReveal, its end choice first to
//   ledger.PeerEndChoice(); and ledger.Check(now) about once a second;
// - a Verdict that is a cheat: CheatText to the player, no record of the game, the
//   match ends. A new game of the match: agreement.NewGame() and a new Ledger.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/fleet_set.h"
#include "board/board.h"

class QRandomGenerator;

namespace korvalis::fair {

// --- Messages ---------------------------------------------------------------------

// Message types of the verified game; the plain reader drops every type from 8 up.
namespace msg {
inline constexpr uint8_t Announce = 0x40;    // "KVF" and the version byte
inline constexpr uint8_t Commitment = 0x41;  // the 32-byte SHA-256 of fleet and salt
inline constexpr uint8_t Answer = 0x42;      // column, row, what the shot hit
inline constexpr uint8_t Reveal = 0x43;      // the nine fleet bytes, then the salt
}  // namespace msg

inline constexpr uint8_t kVersion = 1;
inline constexpr int kSaltBytes = 16;  // 128 bits

using FleetBytes = std::array<uint8_t, 9>;  // MsgFleet's payload: column, row, orientation x 3
using Salt = std::array<uint8_t, kSaltBytes>;
using Digest = std::array<uint8_t, 32>;

// An answer's third byte.
inline constexpr uint8_t kAnswerWater = 0;
inline constexpr uint8_t kAnswerBody = 1;
inline constexpr uint8_t kAnswerCockpit = 2;

// The bytes MsgFleet would carry for the board's three aircraft, in placing order.
FleetBytes FleetOf(const Board& board);
// A fresh secret salt. The session passes *QRandomGenerator::system(), the system's
// own source of secure randomness; tests pass a seeded generator.
Salt NewSalt(QRandomGenerator& source);
// SHA-256 over the 25 bytes: the nine fleet bytes in MsgFleet's order, then the salt.
Digest CommitmentOf(const FleetBytes& fleet, const Salt& salt);

// Builders: each returns the whole message, header and payload.
QByteArray MsgAnnounce(uint8_t version = kVersion);
QByteArray MsgCommitment(const Digest& digest);
QByteArray MsgAnswer(CellPos cell, ShotHit hit);
QByteArray MsgReveal(const FleetBytes& fleet, const Salt& salt);

// One decoded message of the verified game.
struct Message {
    uint8_t type = 0;     // one of msg::
    uint8_t version = 0;  // Announce
    Digest digest{};      // Commitment
    CellPos cell{};       // Answer
    ShotHit hit = ShotHit::Water;
    FleetBytes fleet{};  // Reveal
    Salt salt{};
};

enum class Decoded {
    Ok,
    NotOurs,    // a plain type, an unknown type, or an announcement of another program
    Malformed,  // one of ours with a wrong length or a byte out of range
};
struct DecodeResult {
    Decoded status = Decoded::NotOurs;
    Message message;
};
// Type and payload as the reader framed them (the payload is at most 255 bytes).
DecodeResult Decode(uint8_t type, const QByteArray& payload);

// --- Agreement --------------------------------------------------------------------
//
// Each side sends its announcement once per connection, right after its name (the
// server, which sends no name when its name field is empty, right after the accept
// byte), so on the wire it comes before any fleet or commitment of that side. At
// "Incepe" a side sends a commitment when it has sent its announcement and received
// the peer's (of this version) and no plain fleet of the peer has come in this game;
// otherwise its plain fleet. A side that sent a commitment and then receives a plain
// fleet falls back: it sends its plain fleet too. A side that sent a plain fleet
// ignores a commitment and waits for the fleet that follows it. So a game is verified
// on both sides exactly when both sent commitments, and plain on both sides otherwise:
// the first plain fleet of a game is answered by a plain fleet, never by a commitment.

enum class Mode { Undecided, Verified, Plain };

// What the session does after one event of the agreement.
struct Step {
    bool sendCommitment = false;  // send MsgCommitment of the own fleet
    bool sendFleet = false;       // send the plain MsgFleet
    bool takeFleet = false;       // hand the received fleet bytes to the plain match
    bool takeCommitment = false;  // hand the received commitment to the ledger
    bool battleStarts = false;    // both sides are in: the battle starts, once a game
    friend bool operator==(const Step&, const Step&) = default;
};

class Agreement {
public:
    // Per connection.
    void OwnAnnounced() { ownAnnounced_ = true; }
    void PeerAnnounced(uint8_t version) {
        if (version == kVersion) peerAnnounced_ = true;
    }
    // A new game of the same match: the announcements hold for the whole connection.
    void NewGame();

    Step OwnFleetReady();  // the player pressed "Incepe" with three aircraft placed
    Step PeerCommitment();
    Step PeerFleet();

    Mode mode() const;
    bool peerAnnounced() const { return peerAnnounced_; }

private:
    enum class Sent { Nothing, Commitment, Fleet };
    Step StartIfBothIn(Step step);

    bool ownAnnounced_ = false;
    bool peerAnnounced_ = false;
    Sent own_ = Sent::Nothing;
    bool peerCommitment_ = false;
    bool peerFleet_ = false;
    bool started_ = false;
};

// --- Ledger -----------------------------------------------------------------------

enum class Cheat {
    None,
    WrongReveal,        // fleet and salt do not hash to the commitment
    AnswerLie,          // an answer the revealed fleet contradicts
    ImpossibleAnswers,  // answers that no fleet by the rules gives (a hit denied for good)
    FleetOutsideRules,  // the revealed aircraft leave the board or overlap
    MissingReveal,      // no reveal after the game ended
    StalledAnswer,      // no answer to our shot in time
    AnswerOutOfTurn,    // an answer while no shot of ours waited, or for another cell
    SecondCommitment,   // a second commitment in one game
    CopiedCommitment,   // our own commitment sent back
    ShotOutOfTurn,      // a shot while it was not the peer's turn
    BadShot,            // a shot off the board or on a cell bombed before
    EarlyReveal,        // a reveal before the game ended, or a second one
    BadMessage,         // a message of the verified game with a wrong length or byte
};

struct Verdict {
    Cheat cheat = Cheat::None;
    CellPos cell{};                  // AnswerLie, StalledAnswer, AnswerOutOfTurn, BadShot
    ShotHit said = ShotHit::Water;   // AnswerLie: the peer's answer ...
    ShotHit truth = ShotHit::Water;  // ... and what its revealed fleet has there
    explicit operator bool() const { return cheat != Cheat::None; }
};

// The player's text: "Adversarul a trisat: " and what the peer did.
QString CheatText(const Verdict& verdict);

inline constexpr qint64 kAnswerTimeoutMs = 30000;  // an answer, and the reveal, must come by then

enum class Loser { Nobody, Us, Peer };

// One verified game. The clock is the session's (milliseconds of the host's clock), so
// the time limits are queries, never timers. The first cheat found stays.
class Ledger {
public:
    // Our fleet and salt at "Incepe"; the fleet is the player's, placed by the rules.
    void SetOwnFleet(const FleetBytes& fleet, const Salt& salt);
    const Digest& ownCommitment() const { return ownDigest_; }
    QByteArray OwnRevealMessage() const { return MsgReveal(ownFleet_, ownSalt_); }

    Verdict PeerCommitment(const Digest& digest);
    // The battle starts; ownTurn: we bomb first.
    void Start(bool ownTurn);

    // We sent MsgShot for cell; false (nothing recorded) when it was not our turn or
    // the cell was bombed before.
    bool OwnShot(CellPos cell, qint64 nowMs);
    Verdict PeerAnswer(CellPos cell, ShotHit hit, qint64 nowMs);
    // The peer's shot: what it hit on our fleet goes into *answer, to be sent back.
    Verdict PeerShot(CellPos cell, qint64 nowMs, ShotHit* answer);
    Verdict PeerReveal(const FleetBytes& fleet, const Salt& salt);
    // The peer's end choice came: it must have revealed first.
    Verdict PeerEndChoice();
    // A malformed message of the verified game came.
    Verdict PeerBadMessage();
    // The time limits at nowMs: the answer to our shot, the reveal after the end.
    Verdict Check(qint64 nowMs);

    // Who lost three aircraft by the answers (three cockpits answered).
    Loser loser() const;
    bool gameOver() const { return turn_ == Turn::Over; }
    bool ownTurn() const { return turn_ == Turn::Own; }
    // The peer's reveal came and passed every check.
    bool proven() const { return proven_; }
    const Verdict& verdict() const { return verdict_; }

private:
    enum class Turn { NotStarted, Own, AwaitingAnswer, Peer, Over };
    struct Answered {
        CellPos cell;
        ShotHit hit;
    };
    Verdict Found(Verdict v);
    Verdict Found(Cheat cheat, CellPos cell = {});
    void EndIfLost(qint64 nowMs);

    FleetBytes ownFleet_{};
    Salt ownSalt_{};
    Digest ownDigest_{};
    bool ownSet_ = false;
    Board ownBoard_;
    std::optional<Digest> peerDigest_;

    Turn turn_ = Turn::NotStarted;
    CellPos pending_{};
    qint64 pendingSince_ = 0;
    qint64 overSince_ = 0;
    std::vector<Answered> ownShots_;  // our shots and the peer's answers
    // The fleets by the rules that give every answer so far. Without it a peer that
    // never answers "cockpit" would keep the game from ending, and the lie would wait
    // for a reveal that never comes.
    FleetSet possible_;
    std::vector<Answered> peerShots_;  // the peer's shots and our answers
    bool revealed_ = false;
    bool proven_ = false;
    Verdict verdict_;
};

// Places the nine bytes as three aircraft on a cleared board by the board's own rules;
// false when a cockpit is off the board, an aircraft leaves it or two overlap.
bool PlaceFleet(const FleetBytes& fleet, Board& board);

}  // namespace korvalis::fair
