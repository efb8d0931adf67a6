// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verified game inside the match: what the connection's FairGame asks to send and
// reports, turned into the match's own steps. The plain game's steps stay as they are;
// here the fleets wait for the end, our bomb lands on the peer's answer, and the end
// of the game waits for the peer's reveal, checked.
#include <QRandomGenerator>

#include "board/shapes.h"
#include "match/match.h"
#include "platform/tr.h"
#include "sound/cues.h"

namespace korvalis {

namespace {
constexpr int kFairTickMs = 1000;
}

void Match::ResetFair(bool newConnection) {
    if (newConnection)
        fair_ = fair::FairGame();
    else
        fair_.NewGame();
    answerAwaited_ = false;
    fairOver_ = false;
    peerRevealed_ = false;
    endAfterReveal_ = nullptr;
    fairTicking_ = false;
    cheated_ = false;
}

bool Match::ApplyFair(const fair::Effects& e) {
    if (cheated_) return false;
    if (!e.send.isEmpty()) SendToPeer(e.send);
    if (e.cheat) {
        PeerCheated(e.cheat);
        return false;
    }
    if (e.gameOver && !fairOver_) {
        // The reveal has gone out with this step; the peer's must come in time.
        fairOver_ = true;
        TickFair();
    }
    return true;
}

void Match::PeerCheated(const fair::Verdict& v) {
    // Nothing of this game goes on: no answer is awaited, no end is shown or recorded.
    cheated_ = true;
    answerAwaited_ = false;
    endAfterReveal_ = nullptr;
    PeerBrokeRules(fair::CheatText(v));
}

void Match::TickFair() {
    if (fairTicking_) return;
    fairTicking_ = true;
    // Not a step of a received message (Then would hold the inbox while it waits): a
    // reset drops it all the same.
    host_.after(kFairTickMs, [this, alive = std::weak_ptr<int>(alive_), at = resets_] {
        if (alive.expired() || at != resets_) return;
        fairTicking_ = false;
        if (cheated_ || !(answerAwaited_ || (fairOver_ && !peerRevealed_))) return;
        if (ApplyFair(fair_.Tick(NowMs()))) TickFair();
    });
}

bool Match::TakePeerFleet(const std::array<uint8_t, 9>& b) {
    // Its three aircraft are placed on a copy first: only when each lies wholly on the
    // board, clear of the others, is the fleet taken. Anything else is refused whole
    // and ends the match, for no battle can start without it.
    Aeroport placed = EnemyFleet;
    bool fits = true;
    for (int i = 0; i < 3 && fits; ++i) {
        const CellPos cockpit = MakeCell(b[3 * i], b[3 * i + 1]);
        fits = IsValidCell(cockpit) && PlacePlane(placed, cockpit, b[3 * i + 2]);
    }
    if (!fits) {
        PeerBrokeRules(Tr("Flota adversarului nu respecta regulile jocului"));
        return false;
    }
    FleetReceived = true;
    EnemyFleet = placed;
    return true;
}

void Match::OnOther(uint8_t type, const QByteArray& payload) {
    if (!verifiedGames_) return;  // dropped, as the plain reader drops it
    FlushChat();
    Receive([this, type, payload] {
        if (VsComputer || cheated_ || !Connected()) return;
        const fair::Effects e = fair_.PeerMessage(type, payload, NowMs());
        if (!ApplyFair(e)) return;
        if (type == fair::msg::Commitment && fair_.mode() != fair::Mode::Plain)
            PeerCommitted = true;
        // The peer's commitment came after ours: the battle starts as it starts on
        // the fleet that completes a plain pair.
        if (e.startBattle && OwnCommitted) StartBattle();
        if (e.bombLands && answerAwaited_) {
            answerAwaited_ = false;
            LandOwnBomb(answerCell_, *e.bombLands);
            if (EnemyView.PlaneCount == 3) {
                PlayerWon = true;
                EndGame();
            }
        }
        if (e.peerFleet) {
            peerRevealed_ = true;
            // The ledger has placed it by the rules already.
            if (!TakePeerFleet(*e.peerFleet)) return;
            if (endAfterReveal_) std::exchange(endAfterReveal_, nullptr)();
        }
    });
}

void Match::LandOwnBomb(CellPos cell, ShotHit hit) {
    const int i = CellIndex(cell);
    EnemyView.Cells[i] = hit == ShotHit::Water ? 0 : 1;
    Shot shot = hit == ShotHit::Water ? Shot::Water : Shot::Body;
    if (hit == ShotHit::Cockpit && EnemyView.PlaneCount < 3) {
        // A cockpit brings its aircraft down: it is counted on the view.
        shot = Shot::Cockpit;
        PlaneSpot& down = EnemyView.Planes[EnemyView.PlaneCount];
        down.col = cell.col;
        down.row = cell.row;
        ++EnemyView.PlaneCount;
    }
    sound_.PlayCue(shot == Shot::Cockpit ? cue::HitCockpit
                   : shot == Shot::Body  ? cue::HitBody
                                         : cue::Miss);
    sound_.SayShot(cell, shot);

    display_.DrawBoard(display_.ownImage, OwnBoard);
    display_.DrawBoard(display_.enemyImage, EnemyView);
    controls_.setCursor("IAdv", CursorShape::HandPoint);

    if (shot == Shot::Cockpit)
        controls_.setCaption("GAdv", GroupCaption(false, 3 - EnemyView.PlaneCount));
}

}  // namespace korvalis
