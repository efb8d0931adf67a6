// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spine of a match: creation, what the window shows of it, the new game, the
// battle start, the reset to idle and the captions of the two board groups.
#include "match/match.h"

#include "board/shapes.h"
#include "platform/text.h"
#include "platform/tr.h"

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

void Match::SetBombReady(bool ready) {
    BombReady = ready;
    controls_.setEnabled("BBomb", ready);
}

void Match::SetBincCaption(const QString& text) {
    bincCaption_ = text;
    controls_.setCaption("Binc", text);
}

void Match::SetChatPanelShown(bool shown) {
    ChatShown = shown;
    // A panel brought into view shows the lines that were announced.
    if (shown) controls_.setBold("BChat", false);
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
    SetBombReady(false);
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
                                          SetBombReady(true);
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
                                      SetBombReady(first == 0);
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

    SetBombReady(false);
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

}  // namespace korvalis
