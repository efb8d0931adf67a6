// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the protocol reader hands the match: each message of the peer, checked against
// the phase and the turn when the inbox hands it on; chat lines shown at once.
#include <utility>

#include "match/match.h"
#include "platform/text.h"
#include "platform/tr.h"
#include "sound/cues.h"

namespace korvalis {

namespace {
const QString kMainf = QStringLiteral("Mainf");
}

void Match::OnFleet(const std::array<uint8_t, 9>& bytes) {
    FlushChat();
    Receive([this, bytes] { ReceiveFleet(bytes); });
}

namespace {

QString ChatLine(const QString& shownNick, const QByteArray& text) {
    QString line;
    line.reserve(shownNick.size() + 3 + text.size());
    line.append(QLatin1Char('<')).append(shownNick).append(QLatin1String("> "));
    return line.append(PlainShown(FromSingleByte(text)));
}

}  // namespace

void Match::OnChat(const QByteArray& text) {
    // A chat line never waits for what is being shown.
    if (!reading_) {
        controls_.appendLine("MChat", ChatLine(PlainShown(PeerNick), text));
        sound_.PlayCue(cue::ChatArrived);
        controls_.setBold("BChat", !ChatShown);
        return;
    }
    // A read may bring thousands of lines: they are shown together and announced once.
    if (!chatAnnounced_) {
        chatAnnounced_ = true;
        sound_.PlayCue(cue::ChatArrived);
        controls_.setBold("BChat", !ChatShown);
    }
    // Lines beyond what the memo keeps would leave it at once.
    if (pendingChat_.size() >= kChatLinesKept) pendingChat_.removeFirst();
    pendingChat_.append(text);
}

void Match::FlushChat() {
    if (pendingChat_.isEmpty()) return;
    // The name cannot change meanwhile: a name message shows the lines before it first.
    const QString nick = PlainShown(PeerNick);
    QStringList lines;
    lines.reserve(pendingChat_.size());
    for (const QByteArray& text : std::exchange(pendingChat_, {}))
        lines.append(ChatLine(nick, text));
    controls_.appendLines("MChat", lines);
}

void Match::OnReadDone() {
    FlushChat();
    chatAnnounced_ = false;
}

void Match::PeerBrokeRules(const QString& text) {
    // A dropped connection while the box is up ends the match first; then the answer
    // has nothing left to end. What the peer sends meanwhile waits and goes with it.
    AskPlayer({text, "Korvalis", Buttons::Ok, Icon::Warning, kMainf},
              [this](Answer) { ResetMatch(); });
}

namespace {
const char* const kPeerOutOfTurn = QT_TRID_NOOP("Adversarul nu respecta regulile jocului");
}

void Match::OnFirstMove(uint8_t first) {
    FlushChat();
    // The battle start holds it (Receive) until its transition is over. The client
    // tosses for the first move and the server learns it, once a battle: a first move
    // sent to the client, outside the battle or a second time could hand the peer a
    // turn that is ours.
    Receive([this, first] {
        if (phase != Phase::Battle || turn_ != Turn::None || net_.IsClientConnection(PeerSocket)) {
            PeerBrokeRules(Tr(kPeerOutOfTurn));
            return;
        }
        turn_ = first == 1 ? Turn::Own : Turn::Peer;
        if (Verified()) fair_.FirstMove(first == 1);
        SetBombReady(first == 1);
    });
}

void Match::OnShot(uint8_t col, uint8_t row) {
    FlushChat();
    Receive([this, col, row] {
        // A shot is the peer's only on its turn: any other (in placement, before the
        // first move, on our turn, while its last bomb still falls, after the end) is
        // refused.
        if (!PeerMayShoot()) {
            PeerBrokeRules(Tr(kPeerOutOfTurn));
            return;
        }
        const CellPos cell = MakeCell(col, row);
        // In a verified game the shot is answered at once, and the ledger names a
        // shot no copy of ours sends.
        if (Verified() && !ApplyFair(fair_.PeerShot(cell, NowMs()))) return;
        // A cell off the board or bombed before is no shot at all: nothing falls,
        // nothing is counted, so no aircraft can be shot down twice; the turn stays the
        // peer's.
        if (!IsValidCell(cell) || IsShot(OwnBoard, cell)) return;
        turn_ = Turn::Own;
        // A reset while the bomb falls (a disconnect) stops it: nothing lands.
        display_.BombDrop(display_.ownImage, OwnBoard, cell, VsComputer,
                          Then([this, cell] { ApplyIncomingShot(cell); }));
    });
}

void Match::OnName(const QByteArray& name) {
    FlushChat();
    Receive([this, name] {
        if (name.isEmpty()) return;
        PeerNick = FromSingleByte(name.left(50));
        PeerNickSet = true;
        controls_.setCaption("GAdv", GroupCaption(false, 3 - EnemyView.PlaneCount));
    });
}

void Match::OnEndChoice(uint8_t choice) {
    FlushChat();
    Receive([this, choice] {
        // In a verified game the peer reveals before it chooses.
        if (Verified() && !ApplyFair(fair_.PeerEndChoice())) return;
        PeerEndAnswer(choice);
    });
}

}  // namespace korvalis
