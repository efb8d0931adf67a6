// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a match is at one moment: where it is (one phase), who plays it, the four
// boards and the little the phases need to remember. The match alone changes it;
// everyone else reads it through Match::State().
#pragma once

#include <QString>
#include <cstdint>

#include "board/aeroport.h"

namespace korvalis {

class Connection;

// Where a match is. Every phase is left by the operation that ends it, and a reset
// goes back to Idle from any of them, so nothing that belongs to one phase (a
// pending connection, a finished game, an open choice) is still there in the next.
enum class Phase : uint8_t {
    Idle,        // no opponent; the idle picture
    Connecting,  // a connection is made and waits for its accept (the client for the
                 // accept byte, the server for the player's decision)
    Accepting,   // accepted: the accept step runs until the game starts
    Placing,     // the aircraft are hidden
    Battle,      // the bombs
    Ending,      // EndGame's reveal and after-game show run
    Finished,    // the game has ended and no choice is open (a question is asked)
    Choosing,    // "Continua" and "Renunta" wait for the player
    Continued,   // the player chose "Continua"; the peer's answer is awaited
};

struct MatchState {
    Phase phase = Phase::Idle;

    QString OwnNick;
    QString PeerNick;  // as decoded from the peer, at most 50 characters
    bool OwnNickSet = false;
    bool PeerNickSet = false;
    bool VsComputer = false;
    uint8_t Difficulty = 3;
    // The computer that never peeks (calc.fair) in place of a strength.
    bool FairComputer = false;
    // The accepted connection to the peer; none before the accept, after a reset, or
    // once the peer has left a finished game.
    Connection* PeerSocket = nullptr;

    // The four boards, for the whole run.
    Aeroport OwnBoard;
    Aeroport EnemyFleet;
    Aeroport PreviewBoard;
    Aeroport EnemyView;

    bool PreviewValid = false;
    uint8_t Orientation = 4;
    bool OwnCommitted = false;
    bool OneSideReady = false;
    bool BombArmed = false;
    uint8_t OwnPlanesLeft = 3;
    uint8_t ShotsFired = 0;
    bool PlayerWon = false;
    bool PeerAnswered = false;
    bool PeerContinues = false;
    CellPos HoverCell{};
    CellPos LastHoverCell{};
    CellPos AimCell{};
    CellPos LastAimCell{};
    uint8_t ScoutCycle = 1;
    // The peer's fleet of this game has arrived; a second one is refused.
    bool FleetReceived = false;
    // In a verified game: the peer's commitment to its fleet of this game has arrived.
    bool PeerCommitted = false;
    // The bomb button takes a click: the player's turn, no bomb armed yet.
    bool BombReady = false;
    // Pixels of a board square on screen: 30 while the window is enlarged.
    int CellSize = 20;
    // The chat panel is in view.
    bool ChatShown = false;

    // The questions the program asks of a match, answered from the phase.
    bool Connected() const { return PeerSocket != nullptr; }
    // The peer has committed its fleet of this game: the battle starts on the own.
    bool PeerFleetIn() const { return FleetReceived || PeerCommitted; }
    // A connection waits for its accept or plays: a second client is turned away and
    // hiding a connection window leaves the socket open.
    bool ConnectPending() const { return phase == Phase::Connecting || Connected(); }
    bool GameFinished() const { return phase >= Phase::Ending; }
    bool GameOverRunning() const { return phase == Phase::Ending; }
    bool ChoicePending() const { return phase == Phase::Choosing; }
    bool OwnContinued() const { return phase == Phase::Continued; }
};

}  // namespace korvalis
