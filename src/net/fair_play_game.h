// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verified game of one connection as a single state machine, bytes in and bytes
// out: the session hands it the player's steps and the peer's messages, sends what it
// returns, and acts on what it reports. It holds the agreement and the ledger of
// fair_play.h and knows nothing of windows, sockets or timers.
#pragma once

#include <QByteArray>
#include <optional>

#include "net/fair_play.h"

namespace korvalis::fair {

// What one call asks of the session.
struct Effects {
    QByteArray send;                      // to the peer, now, in this order
    bool startBattle = false;             // both fleets, or both commitments, are in
    std::optional<FleetBytes> takeFleet;  // the peer's plain fleet: the plain match takes it
    std::optional<ShotHit> bombLands;     // the answer to our bomb: it lands on this
    std::optional<ShotHit> shotHit;       // the peer's bomb hit this on our board
    bool gameOver = false;                // three aircraft down, by the answers
    std::optional<FleetBytes> peerFleet;  // the peer's revealed fleet, checked
    Verdict cheat;                        // the peer cheated: end the match, no record
};

class FairGame {
public:
    // After the own MsgName (the server: after the accept byte and its name, if any).
    QByteArray Hello();

    // "Incepe" with the three aircraft placed; the salt is the session's
    // NewSalt(*QRandomGenerator::system()), new for every game.
    Effects Incepe(const Board& ownBoard, const Salt& salt);
    // A MsgFleet came.
    Effects PeerFleet(const FleetBytes& fleet);
    // A message of a type from 8 up came (anything but the verified game's is dropped).
    Effects PeerMessage(uint8_t type, const QByteArray& payload, qint64 nowMs);

    // The battle of a verified game: who bombs first (the client's draw).
    void FirstMove(bool ownTurn);
    // Our bomb starts falling: the shot goes out at once.
    Effects OwnBomb(CellPos cell, qint64 nowMs);
    // A MsgShot came: it is answered at once.
    Effects PeerShot(CellPos cell, qint64 nowMs);
    // The peer's MsgEndChoice came.
    Effects PeerEndChoice();
    // About once a second: the time limits.
    Effects Tick(qint64 nowMs);

    // A new game of the same match.
    void NewGame();

    Mode mode() const { return agreement_.mode(); }
    bool verified() const { return mode() == Mode::Verified; }
    const Ledger& ledger() const { return ledger_; }

private:
    Effects Apply(const Step& step, const std::optional<FleetBytes>& peerFleet = {});
    // The own reveal goes out once, as soon as the game is over.
    void RevealIfOver(Effects& e);
    Effects& Judged(Effects& e, const Verdict& v);

    Agreement agreement_;
    Ledger ledger_;
    FleetBytes ownFleet_{};
    Salt ownSalt_{};
    QByteArray ownFleetMessage_;
    bool revealSent_ = false;
};

}  // namespace korvalis::fair
