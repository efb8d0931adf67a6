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
    // The display's flag starts as the window's creation wants it: the own board shown.
    display_.state.OwnBoardShown = true;
    display_.inputBlocked = [this](bool on) {
        inputBlocked_ = on;
        ShowWindowEnabled();
    };
    ClearBoard(PreviewBoard);
    controls_.setCaption("BChat", Tr("Arata Chatul"));
    SetBincCaption(Tr("Incepe"));
}

Match::~Match() {
    display_.inputBlocked = nullptr;
    display_.StopAnimations();
}

void Match::SetWindowEnabled(bool on) {
    windowEnabled_ = on;
    ShowWindowEnabled();
}

void Match::ShowWindowEnabled() { controls_.setEnabled(kMainf, windowEnabled_ && !inputBlocked_); }

void Match::SetBincCaption(const QString& text) {
    bincCaption_ = text;
    controls_.setCaption("Binc", text);
}

void Match::SetChatPanelShown(bool shown) {
    ChatShown = shown;
    // A panel brought into view shows the lines that were announced.
    if (shown) controls_.setBold("BChat", false);
}

// --- The flow's steps and the one rule for messages -------------------------------

std::function<void()> Match::Then(std::function<void()> next) {
    const bool received = inReceived_;
    if (received) ++showing_;
    return
        [this, alive = std::weak_ptr<int>(alive_), at = resets_, received, next = std::move(next)] {
            if (alive.expired()) return;
            if (at != resets_) return;  // the match was reset meanwhile (showing_ went with it)
            const bool outer = inReceived_;
            inReceived_ = received;
            if (next) next();
            inReceived_ = outer;
            if (received && at == resets_) --showing_;
            DrainInbox();
        };
}

void Match::AskPlayer(const MessageBox& box, std::function<void(Answer)> answered) {
    auto answer = std::make_shared<Answer>(Answer::Ok);
    auto step = Then([answer, answered = std::move(answered)] {
        if (answered) answered(*answer);
    });
    host_.ask(box, [answer, step = std::move(step)](Answer a) {
        *answer = a;
        step();
    });
}

void Match::Receive(std::function<void()> handle) {
    inbox_.push_back(std::move(handle));
    DrainInbox();
}

void Match::Handle(const std::function<void()>& handle) {
    handling_ = true;
    inReceived_ = true;
    handle();
    inReceived_ = false;
    handling_ = false;
}

void Match::DrainInbox() {
    // A message's handler that ends its showing at once (nothing to animate) does not
    // run the next one inside itself: the loop here goes on when it returns.
    if (handling_) return;
    while (!Holding() && !inbox_.empty()) {
        const std::function<void()> handle = std::move(inbox_.front());
        inbox_.pop_front();
        Handle(handle);
    }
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
    // A verified game says so over the opponent's board.
    if (!own && Verified()) text += Tr(" (verificat)");
    return text;
}

void Match::MainWindowShown() { display_.ShowIdlePicture(PreviewBoard, EnemyView); }

bool Match::CellAt(int x, int y, CellPos& cell) const {
    const int s = SquareSize();
    if (x < 0 || y < 0 || x >= 11 * s || y >= 11 * s) return false;
    cell = MakeCell(static_cast<uint8_t>(x / s), static_cast<uint8_t>(y / s));
    return true;
}

void Match::StartNewGame() {
    SetWindowEnabled(false);
    if (VsComputer) {
        calc_.ResetComputer();
        if (FairComputer) calc_.fair.ResetComputer();
    } else {
        ResetFair(false);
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
    PeerCommitted = false;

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

    // A reset while the transition plays (a dropped connection) stops it: no
    // placement then in the idle window.
    display_.RandomTransition(display_.ownImage, PreviewBoard, LoadPicture(1), Then([this] {
                                  controls_.setEnabled("GLoc", true);
                                  Orientation = 4;
                                  SetWindowEnabled(true);
                              }));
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

void Match::StartBattle(std::function<void()> started) {
    // Set before the battle's controls change: the caption waits for the first move.
    // The window takes input during the transition, but the first move (and what the
    // peer sends after it) waits for its end: a bomb dropped before would be wiped from
    // EnemyView by the transition's last frame.
    battleStarting_ = true;
    turn_ = Turn::None;
    phase = Phase::Battle;
    controls_.setEnabled("GAdv", true);
    controls_.setEnabled("GLoc", false);
    controls_.setEnabled("BDel", true);
    controls_.setEnabled("Binc", true);
    ScoutCycle = 1;
    const int first = random_(2);
    controls_.setCaption("GAdv", GroupCaption(false, 3));

    display_.RandomTransition(display_.enemyImage, EnemyView, LoadPicture(1),
                              Then([this, first, started] {
                                  battleStarting_ = false;
                                  EnemyView.CornerColour = LightGreen;
                                  AimCell = NoCell;
                                  // Likewise the first move over the opponent's board must aim,
                                  // wherever it rests.
                                  LastAimCell = NoCell;

                                  OwnPlanesLeft = 3;

                                  if (VsComputer) {
                                      const auto playerBombs = [this, started] {
                                          calc_.CopyComputerFleet(EnemyFleet);
                                          controls_.setEnabled("BBomb", true);
                                          if (started) started();
                                      };
                                      if (first == 0)
                                          ComputerTurn(playerBombs);
                                      else
                                          playerBombs();
                                      return;
                                  }
                                  if (net_.IsClientConnection(PeerSocket)) {
                                      // Only the client tosses for the first move; the server
                                      // learns it from MsgFirstMove, so exactly one side bombs
                                      // first.
                                      turn_ = first == 0 ? Turn::Own : Turn::Peer;
                                      if (Verified()) fair_.FirstMove(first == 0);
                                      controls_.setEnabled("BBomb", first == 0);
                                      SendToPeer(MsgFirstMove(static_cast<uint8_t>(first)));
                                  }
                                  if (started) started();
                              }));
}

void Match::ResetMatch(bool closeSocket) {
    ++resets_;
    // What the match was doing stops here: its animations, the steps after them, the
    // messages that waited for them.
    display_.StopAnimations();
    showing_ = 0;
    battleStarting_ = false;
    inbox_.clear();
    SetWindowEnabled(false);
    if (closeSocket) net_.CloseActiveSocket();
    phase = Phase::Idle;
    OwnCommitted = false;
    VsComputer = false;
    PeerSocket = nullptr;
    BombArmed = false;
    turn_ = Turn::None;
    ResetFair(true);

    ClearBoard(PreviewBoard);
    display_.state.OwnBoardShown = true;

    controls_.setEnabled("BBomb", false);
    SetBincCaption(Tr("Incepe"));
    controls_.setEnabled("Binc", false);

    display_.ShowIdlePicture(PreviewBoard, EnemyView);

    for (const char* name : {"GAdv", "GLoc", "BDel", "BDelU", "BBomb"})
        controls_.setEnabled(name, false);
    // A match ended from the menu while "Continua" and "Renunta" were shown must not
    // leave them in the idle window (nor "Continua" able to start a game in it).
    SetEndButtons(false);
    SetWindowEnabled(true);
}

void Match::OfferEndMatch(std::function<void(bool ended)> decided) {
    if (!Connected() && !VsComputer) {
        if (decided) decided(true);
        return;
    }
    const MessageBox question{Tr("Exista o conexiune activa, deconectati ?"), Tr("Conexiune"),
                              Buttons::YesNo, Icon::Information, kMainf};
    AskPlayer(question, [this, decided](Answer a) {
        if (a == Answer::Yes) ResetMatch();
        if (decided) decided(a == Answer::Yes);
    });
}

// --- What the protocol reader calls -------------------------------------------------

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
        controls_.setEnabled("BBomb", first == 1);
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
