// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/fair_play_game.h"

#include "net/protocol.h"

namespace korvalis::fair {

// Runs one connection's verified game by passing each event through the agreement, which picks the
// protocol, and the ledger, which judges the play, and collecting the outcome in an Effects.
// Incepe stores fleet, salt and plain message before asking the agreement, because Apply builds
// whatever the Step wants from them. Shots and answers reach the ledger only in a verified game,
// after FirstMove has started it. Both can end the game, and then the own reveal goes out once.
QByteArray FairGame::Hello() {
    agreement_.OwnAnnounced();
    return MsgAnnounce();
}

Effects& FairGame::Judged(Effects& e, const Verdict& v) {
    if (v) e.cheat = v;
    return e;
}

// The ledger's verdict is read last, so a cheat found by the caller, such as a bad commitment, is
// reported with the step's other effects.
Effects FairGame::Apply(const Step& step, const std::optional<FleetBytes>& peerFleet) {
    Effects e;
    if (step.sendCommitment) {
        // The ledger must hold fleet and salt before ownCommitment() is read, or the digest sent
        // would not match the later reveal.
        ledger_.SetOwnFleet(ownFleet_, ownSalt_);
        e.send += MsgCommitment(ledger_.ownCommitment());
    }
    if (step.sendFleet) e.send += ownFleetMessage_;
    if (step.takeFleet) e.takeFleet = peerFleet;
    e.startBattle = step.battleStarts;
    return Judged(e, ledger_.verdict());
}

Effects FairGame::Incepe(const Board& ownBoard, const Salt& salt) {
    ownFleet_ = FleetOf(ownBoard);
    ownSalt_ = salt;
    ownFleetMessage_ = MsgFleet(ownBoard);
    return Apply(agreement_.OwnFleetReady());
}

Effects FairGame::PeerFleet(const FleetBytes& fleet) {
    return Apply(agreement_.PeerFleet(), fleet);
}

Effects FairGame::PeerMessage(uint8_t type, const QByteArray& payload, qint64 nowMs) {
    Effects e;
    const DecodeResult d = Decode(type, payload);
    if (d.status == Decoded::NotOurs) return e;
    const Message& m = d.message;
    if (m.type == msg::Announce) {
        agreement_.PeerAnnounced(m.version);
        return e;
    }
    // From a peer that never announced, or in a plain game, these are unknown types,
    // dropped as the plain reader drops them.
    if (!agreement_.peerAnnounced() || mode() == Mode::Plain) return e;
    // Checked after the mode, so a malformed message counts as cheating only from a peer that
    // announced itself, in a game that is not plain.
    if (d.status == Decoded::Malformed) return Judged(e, ledger_.PeerBadMessage());
    switch (m.type) {
        case msg::Commitment: {
            const Step step = agreement_.PeerCommitment();
            if (step.takeCommitment) ledger_.PeerCommitment(m.digest);
            return Apply(step);
        }
        case msg::Answer:
            // A Verdict is true when it holds a cheat, so the bomb lands only on an answer the
            // ledger accepted.
            if (!ledger_.PeerAnswer(m.cell, m.hit, nowMs)) {
                e.bombLands = m.hit;
                RevealIfOver(e);
            }
            break;
        case msg::Reveal:
            if (!ledger_.PeerReveal(m.fleet, m.salt)) e.peerFleet = m.fleet;
            break;
        default:
            break;
    }
    return Judged(e, ledger_.verdict());
}

void FairGame::FirstMove(bool ownTurn) {
    if (verified()) ledger_.Start(ownTurn);
}

Effects FairGame::OwnBomb(CellPos cell, qint64 nowMs) {
    Effects e;
    if (verified() && ledger_.OwnShot(cell, nowMs)) e.send = MsgShot(cell);
    return e;
}

Effects FairGame::PeerShot(CellPos cell, qint64 nowMs) {
    Effects e;
    if (!verified()) return e;
    ShotHit hit{};
    if (!ledger_.PeerShot(cell, nowMs, &hit)) {
        e.send = MsgAnswer(cell, hit);
        e.shotHit = hit;
        // The reveal is appended to the answer already in e.send, so the peer gets the answer to
        // its last shot before the reveal.
        RevealIfOver(e);
    }
    return Judged(e, ledger_.verdict());
}

void FairGame::RevealIfOver(Effects& e) {
    if (!ledger_.gameOver()) return;
    e.gameOver = true;
    if (revealSent_) return;
    revealSent_ = true;
    e.send += ledger_.OwnRevealMessage();
}

Effects FairGame::PeerEndChoice() {
    Effects e;
    return verified() ? Judged(e, ledger_.PeerEndChoice()) : e;
}

Effects FairGame::Tick(qint64 nowMs) {
    Effects e;
    return verified() ? Judged(e, ledger_.Check(nowMs)) : e;
}

void FairGame::NewGame() {
    agreement_.NewGame();
    // A fresh ledger drops the old commitments, shots and verdict; revealSent_ must be cleared
    // with it, or the next game would end without the own reveal.
    ledger_ = Ledger();
    revealSent_ = false;
}

}  // namespace korvalis::fair
