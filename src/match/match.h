// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match flow: the state of a match, the operations that move it from idle through
// placement and battle to its end, the handlers of the two board images, the
// computer's turn and the messages exchanged with the peer.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "ai/calc.h"
#include "board/aeroport.h"
#include "display/display.h"
#include "match/match_parts.h"
#include "match/match_state.h"
#include "net/fair_play_game.h"
#include "net/net_link.h"
#include "net/protocol.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/random.h"
#include "records/game_record.h"
#include "sound/sound.h"

namespace korvalis {

namespace testing {
class FlowStepsOf;
}

// Everything the match reaches; all of it outlives the match.
struct MatchServices {
    Host& host;
    Random& random;
    Controls& controls;
    Sound& sound;
    Display& display;
    Calc& calc;
    GamesList& games;
    NetLink& net;
};

// What the match's connection decisions show in the two connection windows; the peer
// session implements it. Without it nothing is shown and reports belong to the main
// window.
class ConnectionWindows {
public:
    virtual ~ConnectionWindows() = default;
    // The connection that waited for its accept (on the server's side, or on the
    // client's) has gone: a shown connection window says so. True when one was shown.
    virtual bool WaitingConnectionGone(bool serverSide) = 0;
    // A socket error: both windows say the connection failed and take input again.
    // Returns the name of the window the error report belongs to.
    virtual QString ConnectionFailed() = 0;
};

// One match of one copy of the program. It changes the windows only through
// Controls, by control name ("Mainf", "GLoc", "GAdv", "ILoc", "IAdv", "Binc",
// "BDelU", "BBomb", "BDel", "BCont", "BRen", "BChat", "MChat", and the connection
// windows "TConSF" and "TCServF" it hides at an accept), and asks
// the player only through Host::ask with owner "Mainf". The colours and the flag
// OwnBoardShown live in display.state.
//
// Nothing waits inside a call: an animation or a box is started, and what follows it
// runs as an event when it is over (see Then). A reset stops the animations, and a
// step that belongs to a match reset since is dropped.
//
// Its state is its own: the windows read it through State() and change it only by
// the commands below: the match's own, and each part's (match/match_parts.h). (The
// state is a private base so that the match's own code names its fields as the game
// does.)
class Match : public PlacementCommands,
              public BattleCommands,
              public EndOfGameCommands,
              public SessionNews,
              public PeerHandler,
              private MatchState {
public:
    // The main window's creation: sets every flag to its start value, clears
    // PreviewBoard and sets the captions of "BChat" ("Arata Chatul") and "Binc"
    // ("Incepe"), so the controls must already exist.
    explicit Match(MatchServices services);
    ~Match() override;
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    const MatchState& State() const { return *this; }
    // The battle's opening transition runs: who moves first is not settled yet.
    bool BattleStarting() const { return battleStarting_; }

    void SetConnectionWindows(ConnectionWindows* windows) { windows_ = windows; }
    // Network games are verified with a peer that speaks it too (net/fair_play.h): the
    // announcement goes out after the own name, and the fleets cross only at the end.
    // Off, the match speaks the plain protocol alone.
    void SetVerifiedGames(bool on) { verifiedGames_ = on; }
    // The game with the peer runs verified.
    bool Verified() const { return verifiedGames_ && !VsComputer && fair_.verified(); }

    // Commands of the windows.
    // The computer's game: its strength (1..10), or the computer that never peeks
    // (fair; the strength is kept for the next time), and the player's name ("Om"
    // when empty); the game starts at once.
    void BeginComputerGame(int difficulty, const QString& nick, bool fair = false);
    // A chat line typed by the player: shown and sent while connected; false (and
    // nothing done) otherwise.
    bool SendChat(const QString& text);

    // closeSocket: false when the connection is already gone.
    void ResetMatch(bool closeSocket = true);
    // The main window's first showing: an idle picture on both boards.
    void MainWindowShown();
    // The window's enlargement ("MMd") and the chat panel, as the window shows them.
    void SetEnlarged(bool on) { CellSize = on ? 30 : 20; }
    void SetChatPanelShown(bool shown);

    // What the peer session tells (SessionNews).
    void BeginListen() override;
    void BeginConnect(const QString& nick) override;
    void RejectClient() override;
    bool AcceptClient(const QString& nick) override;
    void ClientWaiting() override;
    void ConnectionMade() override;
    void PeerHostNamed(const QString& name) override;
    void ConnectionLost(bool serverSide) override;
    void ConnectionBroke(const QString& report) override;
    void SockReadable(Connection& conn, bool serverSide = false) override;

    // Placement (PlacementCommands).
    void HoverOwnBoard(int x, int y) override;
    void PlaceAtHover() override;
    void TurnPlane(bool right, int x, int y) override;
    void TakeBackPlane() override;
    void Commit() override;

    // Battle (BattleCommands).
    void AimAt(int x, int y) override;
    void ArmBomb() override;
    void PickAim() override;
    void MarkOrDisarm(bool right, int x, int y) override;
    void ClearMarks() override;

    // End of game (EndOfGameCommands).
    void ChooseContinue() override;
    void ChooseGiveUp() override;
    void OfferEndMatch(std::function<void(bool ended)> decided = {}) override;

    // Queries.
    // "<" name "> : " and the count text; own picks OwnNick, else PeerNick.
    QString GroupCaption(bool own, int count) const;
    // Pixels of a board square on screen: 30 while the window is enlarged, else 20.
    int SquareSize() const { return CellSize; }
    // The newest chat lines the memo keeps; older ones leave it.
    static constexpr int kChatLinesKept = 5000;

private:
    friend struct MatchTestAccess;      // tests arrange a state directly
    friend class testing::FlowStepsOf;  // and start the match's own steps

    // The match's own steps.
    void StartNewGame();
    // started runs once the battle has begun (the transition over, the computer's first
    // bomb fallen).
    void StartBattle(std::function<void()> started = {});
    void CommitFleet();
    // The peer's nine fleet bytes: column, row, orientation of each aircraft.
    void ReceiveFleet(const std::array<uint8_t, 9>& bytes);
    // Lowers or raises the curtain; done runs when it has moved (at once when it cannot).
    void ToggleOwnBoard(std::function<void()> done = {});
    void DropBomb();
    void PaintGuess();
    void ToggleMark();
    void CancelBomb(int x, int y);
    // The opponent's bomb on the own board, after its falling bomb has been shown.
    void ApplyIncomingShot(CellPos cell);
    // after runs once the end of the game waits for the player's choice.
    void EndGame(std::function<void()> after = {});
    void SetEndButtons(bool show);
    void PeerEndAnswer(uint8_t value);
    void OpponentGaveUp();
    // The computer's turn: a bomb and, by Difficulty and ScoutCycle, a probe; then
    // runs after it, unless the turn ended the game.
    void ComputerTurn(std::function<void()> then = {});
    // Records the finished game in the games log.
    void RecordGame();

    // What the protocol reader calls (through the PeerHandler the match is).
    bool IsConnected() const override { return Connected(); }
    bool IsGameOverRunning() const override { return GameOverRunning(); }
    void AcceptStep(Connection& conn) override;
    void OnFleet(const std::array<uint8_t, 9>& bytes) override;
    void OnChat(const QByteArray& text) override;
    void OnFirstMove(uint8_t first) override;
    void OnShot(uint8_t col, uint8_t row) override;
    void OnName(const QByteArray& name) override;
    void OnEndChoice(uint8_t choice) override;
    void OnOther(uint8_t type, const QByteArray& payload) override;
    void OnReadDone() override;
    // Sends only while connected.
    void SendToPeer(const QByteArray& bytes);
    // Shows the chat lines a read has gathered so far.
    void FlushChat();
    enum class Side { Server, Client };
    // The accept step of either side.
    void Accept(Side side, Connection& conn);
    // The cell under a pointer position; false when the position lies outside the image.
    bool CellAt(int x, int y, CellPos& cell) const;

    // What follows an animation or a box, as the event that ends it: dropped when the
    // match has been reset since, and, when it continues the showing of a received
    // message, holding the messages that arrive meanwhile until the showing is over.
    std::function<void()> Then(std::function<void()> next);
    // Asks the player; answered runs as a step of the flow that asked (see Then).
    void AskPlayer(const MessageBox& box, std::function<void(Answer)> answered = {});
    // The one rule for messages that arrive meanwhile: one at a time, in arrival
    // order; while a received message is being shown (its falling bomb, the end of game
    // or the new game it started, its box) or the battle starts, the next waits for it.
    // Chat lines do not wait. Every message of the peer but a chat line comes here.
    void Receive(std::function<void()> handle);
    void DrainInbox();
    void Handle(const std::function<void()>& handle);
    bool Holding() const { return showing_ > 0 || battleStarting_; }
    // The main window takes input when the match lets it and no animation blocks it.
    void SetWindowEnabled(bool on);
    void ShowWindowEnabled();
    void SetBincCaption(const QString& text);
    // Whose turn it is, as the bomb button shows it: held here, told to "BBomb".
    void SetBombReady(bool ready);
    // The end of a game after the reveal: the after-game show and the choice.
    void EndGameReveal(std::function<void()> after);
    void EndGameChoice(std::function<void()> after);
    // Where the opponent's bomb lands on the own board, the peer's and the computer's
    // alike: announced, added, drawn, a cockpit counted, and after the third the end of
    // the game (afterEnd runs once it waits for the choice). The computer's turn shows
    // the count before the commentary (captionFirst). True when the game ended.
    bool LandOpponentBomb(CellPos cell, bool captionFirst, std::function<void()> afterEnd);

    Host& host_;
    Random& random_;
    Controls& controls_;
    Sound& sound_;
    Display& display_;
    Calc& calc_;
    GamesList& games_;
    NetLink& net_;
    ConnectionWindows* windows_ = nullptr;
    // The protocol reader's state, for the whole run.
    Reader reader_;
    // Counts the resets: a step of an older match is dropped (Then).
    uint64_t resets_ = 0;
    // A step that arrives after the match has gone (the program ends with a box up) is
    // dropped too.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // The battle-start transition runs; the first move and what follows it wait.
    bool battleStarting_ = false;
    // Steps still to come of the received message being shown; while any, and while
    // inReceived_ is set (its handler or one of its steps runs), the inbox waits.
    int showing_ = 0;
    bool inReceived_ = false;
    bool handling_ = false;
    std::deque<std::function<void()>> inbox_;
    // The reader runs: chat lines are gathered and shown at its end.
    bool reading_ = false;
    bool windowEnabled_ = true;
    bool inputBlocked_ = false;
    QString bincCaption_;
    // The reveal's scratch record: it lives while its transition plays.
    Aeroport revealBoard_;
    // Who bombs next in a network battle: nobody before the first move is known, then
    // the two sides in turn. A peer's shot is taken only on its turn (PeerMayShoot).
    enum class Turn : uint8_t { None, Own, Peer };
    Turn turn_ = Turn::None;
    bool PeerMayShoot() const { return phase == Phase::Battle && turn_ == Turn::Peer; }
    // The peer sent what no copy of ours sends (a shot out of turn, a fleet outside the
    // rules, a first move it had no say in): the player is told, the match ends and
    // nothing of it is recorded.
    void PeerBrokeRules(const QString& text);
    // The peer's chat lines of the read that runs, shown together at its end (or before
    // a message of another kind), and whether that read has announced a line yet.
    QList<QByteArray> pendingChat_;
    bool chatAnnounced_ = false;

    // The verified game (net/fair_play_game.h): the connection's state machine, and
    // what the match keeps of it.
    bool verifiedGames_ = false;
    fair::FairGame fair_;
    // Our bomb waits for the peer's answer on this cell.
    bool answerAwaited_ = false;
    CellPos answerCell_{};
    // The game is over by the answers: the end waits for the peer's checked reveal.
    bool fairOver_ = false;
    bool peerRevealed_ = false;
    std::function<void()> endAfterReveal_;
    bool fairTicking_ = false;
    bool cheated_ = false;
    // The time limits' clock: the host's.
    qint64 NowMs() const { return host_.now().toMSecsSinceEpoch(); }
    // Sends what the game asks and acts on what it reports; false when the peer cheated.
    bool ApplyFair(const fair::Effects& e);
    void PeerCheated(const fair::Verdict& v);
    // The time limits, about once a second while an answer or the reveal is awaited.
    void TickFair();
    // Places the peer's nine bytes on EnemyFleet; false (nothing taken) when they break
    // the rules.
    bool TakePeerFleet(const std::array<uint8_t, 9>& bytes);
    // The answer to our bomb on answerCell_: shown as the plain game shows its bomb.
    void LandOwnBomb(CellPos cell, ShotHit hit);
    void ResetFair(bool newConnection);
};

}  // namespace korvalis
