// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spine of a match: creation, the new game, the battle start, the reset to idle,
// the captions of the two board groups and the messages to and from the peer.
#include "match/match.h"

#include <utility>

#include "board/shapes.h"
#include "platform/text.h"
#include "platform/tr.h"
#include "sound/cues.h"

namespace korvalis {

namespace {
const QString kMainf = QStringLiteral("Mainf");
}

Match::Match(MatchServices s)
    : host_(s.host),
      random_(s.random),
      controls_(s.controls),
      sound_(s.sound),
      display_(s.display),
      calc_(s.calc),
      games_(s.games),
      net_(s.net) {
    // The display's flags start as the window's creation wants them: the own board
    // shown, drawing pumps messages, no animation running.
    display_.state.OwnBoardShown = true;
    display_.state.DrawPumpsMessages = true;
    display_.state.AnimationBusy = false;
    ClearBoard(PreviewBoard);
    controls_.setCaption("BChat", Tr("Arata Chatul"));
    controls_.setCaption("Binc", Tr("Incepe"));
}

QString Match::GroupCaption(bool own, int count) const {
    // Names come from typed fields, host names and the peer: shown as plain text. A
    // group box title takes "&" for a shortcut, so every ampersand of a name is doubled.
    QString name = PlainShown(own ? OwnNick : PeerNick);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QString text = "<" + name + "> : ";
    switch (count) {
        case 0:
            text += Tr("Nici un Avion");
            break;
        case 1:
            text += Tr("Un Avion");
            break;
        case 2:
            text += Tr("Doua Avioane");
            break;
        case 3:
            text += Tr("Trei Avioane");
            break;
        default:
            break;
    }
    return text;
}

void Match::MainWindowShown() { display_.ShowIdlePicture(PreviewBoard, EnemyView); }

int Match::SquareSize() const { return controls_.isChecked("MMd") ? 30 : 20; }

bool Match::CellAt(int x, int y, CellPos& cell) const {
    const int s = SquareSize();
    if (x < 0 || y < 0 || x >= 11 * s || y >= 11 * s) return false;
    cell = MakeCell(static_cast<uint8_t>(x / s), static_cast<uint8_t>(y / s));
    return true;
}

void Match::StartNewGame() {
    controls_.setEnabled(kMainf, false);
    if (VsComputer) {
        calc_.ResetComputer();
        if (FairComputer) calc_.fair.ResetComputer();
    } else {
        if (!OwnNickSet) OwnNick = net_.LocalHostName();
        if (!PeerNickSet) PeerNick = net_.PeerHostName(PeerSocket);
    }
    phase = Phase::Placing;
    SetEndButtons(false);
    ShotsFired = 0;
    PeerAnswered = false;
    OneSideReady = VsComputer;
    // A new match starts disarmed.
    BombArmed = false;
    FleetReceived = false;

    // Placement needs the own board in view. EndGame has raised the curtain, unless
    // the game ended inside the curtain's own animation; then nothing could raise it
    // any more ("Incepe" is not the toggle before the commit).
    display_.state.OwnBoardShown = true;
    controls_.setEnabled("Binc", false);
    ClearBoard(OwnBoard);
    ClearBoard(EnemyFleet);
    controls_.setEnabled("BBomb", false);
    PreviewValid = false;
    // The pointer may rest where it was in the last game: its first move must preview.
    LastHoverCell = NoCell;
    controls_.setEnabled("GAdv", false);

    controls_.setCaption("GLoc", GroupCaption(true, 0));
    controls_.setCaption("GAdv", GroupCaption(false, 0));

    const ResetGuard guard(*this);
    display_.RandomTransition(display_.ownImage, PreviewBoard, LoadPicture(1));
    // A dropped connection handled inside the transition has reset the match: no
    // placement in the idle window, which the reset left enabled. The transition went
    // on over the idle picture the reset had put into PreviewBoard; EnemyView holds
    // its copy.
    if (guard.WasReset()) {
        PreviewBoard = EnemyView;
        display_.DrawBoard(display_.ownImage, PreviewBoard);
        controls_.setEnabled(kMainf, true);
        return;
    }

    controls_.setEnabled("GLoc", true);
    Orientation = 4;
    controls_.setEnabled(kMainf, true);
}

void Match::BeginComputerGame(int difficulty, const QString& nick, bool fair) {
    VsComputer = true;
    Difficulty = static_cast<uint8_t>(difficulty);
    FairComputer = fair;
    OwnNickSet = true;
    OwnNick = nick.isEmpty() ? QStringLiteral("Om") : nick;
    PeerNick = QStringLiteral("Calculator");
    StartNewGame();
}

void Match::StartBattle() {
    // Set before the battle's controls change: the caption waits for the first move.
    battleStarting_ = true;
    pendingFirstMove_ = -1;
    turn_ = Turn::None;
    phase = Phase::Battle;
    controls_.setEnabled("GAdv", true);
    controls_.setEnabled("GLoc", false);
    controls_.setEnabled("BDel", true);
    controls_.setEnabled("Binc", true);
    ScoutCycle = 1;
    const int first = random_(2);
    controls_.setCaption("GAdv", GroupCaption(false, 3));

    const ResetGuard guard(*this);
    display_.RandomTransition(display_.enemyImage, EnemyView, LoadPicture(1));
    battleStarting_ = false;
    // The window takes input during this transition: the match may have been ended,
    // and the transition then went on over the idle picture's copy in EnemyView.
    if (guard.WasReset()) {
        EnemyView = PreviewBoard;
        display_.DrawBoard(display_.enemyImage, EnemyView);
        return;
    }
    EnemyView.CornerColour = LightGreen;
    AimCell = NoCell;
    // Likewise the first move over the opponent's board must aim, wherever it rests.
    LastAimCell = NoCell;

    OwnPlanesLeft = 3;

    if (VsComputer) {
        if (first == 0) ComputerTurn();
        if (guard.WasReset()) return;
        calc_.CopyComputerFleet(EnemyFleet);
        controls_.setEnabled("BBomb", true);
    } else if (net_.IsClientConnection(PeerSocket)) {
        // Only the client tosses for the first move; the server learns it from
        // MsgFirstMove, so exactly one side bombs first.
        turn_ = first == 0 ? Turn::Own : Turn::Peer;
        controls_.setEnabled("BBomb", first == 0);
        SendToPeer(MsgFirstMove(static_cast<uint8_t>(first)));
    } else if (pendingFirstMove_ >= 0) {
        // The client's toss came while the transition ran: a bomb dropped then would
        // have been wiped from EnemyView by the transition's end. A shot the peer was
        // given the turn for may have come meanwhile too: the turn says who bombs.
        controls_.setEnabled("BBomb", turn_ == Turn::Own);
    }
}

void Match::ResetMatch(bool closeSocket) {
    ++resets_;
    controls_.setEnabled(kMainf, false);
    if (closeSocket) net_.CloseActiveSocket();
    phase = Phase::Idle;
    OwnCommitted = false;
    VsComputer = false;
    PeerSocket = nullptr;
    BombArmed = false;
    turn_ = Turn::None;

    ClearBoard(PreviewBoard);
    display_.state.OwnBoardShown = true;

    controls_.setEnabled("BBomb", false);
    controls_.setCaption("Binc", Tr("Incepe"));
    controls_.setEnabled("Binc", false);

    display_.ShowIdlePicture(PreviewBoard, EnemyView);

    for (const char* name : {"GAdv", "GLoc", "BDel", "BDelU", "BBomb"})
        controls_.setEnabled(name, false);
    // A match ended from the menu while "Continua" and "Renunta" were shown must not
    // leave them in the idle window (nor "Continua" able to start a game in it).
    SetEndButtons(false);
    controls_.setEnabled(kMainf, true);
}

bool Match::ConfirmEndMatch() {
    if (!Connected() && !VsComputer) return false;
    const MessageBox question{Tr("Exista o conexiune activa, deconectati ?"), Tr("Conexiune"),
                              Buttons::YesNo, Icon::Information, kMainf};
    if (host_.ask(question) == Answer::Yes) {
        ResetMatch();
        return false;
    }
    return true;
}

// --- What the protocol reader calls -------------------------------------------------

void Match::OnFleet(const std::array<uint8_t, 9>& bytes) {
    FlushChat();
    ReceiveFleet(bytes);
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
    if (!reader_.RxBusy) {
        controls_.appendLine("MChat", ChatLine(PlainShown(PeerNick), text));
        sound_.PlayCue(cue::ChatArrived);
        controls_.setBold("BChat", controls_.caption("BChat") == Tr("Arata Chatul"));
        return;
    }
    // A read may bring thousands of lines: they are shown together and announced once.
    if (!chatAnnounced_) {
        chatAnnounced_ = true;
        sound_.PlayCue(cue::ChatArrived);
        controls_.setBold("BChat", controls_.caption("BChat") == Tr("Arata Chatul"));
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
    const ResetGuard guard(*this);
    host_.ask({text, "Korvalis", Buttons::Ok, Icon::Warning, kMainf});
    // The box lets events run: a dropped connection may have ended the match already.
    if (!guard.WasReset()) ResetMatch();
}

namespace {
const char* const kPeerOutOfTurn = QT_TRID_NOOP("Adversarul nu respecta regulile jocului");
}

void Match::OnFirstMove(uint8_t first) {
    FlushChat();
    // The client tosses for the first move and the server learns it, once a battle:
    // a first move sent to the client, outside the battle or a second time could hand
    // the peer a turn that is ours.
    if (phase != Phase::Battle || turn_ != Turn::None || net_.IsClientConnection(PeerSocket)) {
        PeerBrokeRules(Tr(kPeerOutOfTurn));
        return;
    }
    turn_ = first == 1 ? Turn::Own : Turn::Peer;
    if (battleStarting_) {
        pendingFirstMove_ = first;  // StartBattle applies it once its transition is over
        return;
    }
    controls_.setEnabled("BBomb", first == 1);
}

void Match::OnShot(uint8_t col, uint8_t row) {
    FlushChat();
    // A shot is the peer's only on its turn: any other (in placement, before the first
    // move, on our turn, while its last bomb still falls, after the end) is refused.
    if (!PeerMayShoot()) {
        PeerBrokeRules(Tr(kPeerOutOfTurn));
        return;
    }
    const CellPos cell = MakeCell(col, row);
    // A cell off the board or bombed before is no shot at all: nothing falls, nothing
    // is counted, so no aircraft can be shot down twice; the turn stays the peer's.
    if (!IsValidCell(cell) || IsShot(OwnBoard, cell)) return;
    turn_ = Turn::Own;
    const ResetGuard guard(*this);
    display_.BombDrop(display_.ownImage, OwnBoard, cell, VsComputer);
    // The falling bomb lets other events run; a disconnect may have reset the match.
    // Its last frames then showed the old board over the idle picture.
    if (guard.WasReset()) {
        display_.DrawBoard(display_.ownImage, PreviewBoard);
        return;
    }
    ApplyIncomingShot(cell);
}

void Match::OnName(const QByteArray& name) {
    FlushChat();
    if (name.isEmpty()) return;
    PeerNick = FromSingleByte(name.left(50));
    PeerNickSet = true;
    controls_.setCaption("GAdv", GroupCaption(false, 3 - EnemyView.PlaneCount));
}

void Match::OnEndChoice(uint8_t choice) {
    FlushChat();
    PeerEndAnswer(choice);
}

}  // namespace korvalis
