// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of a match, each by what it does over the one match state: placement,
// battle, the end of a game, and what the peer session tells it. Each is the small
// set of commands a window or the session may give; the match implements them all
// (match/placement.cpp, bombing.cpp, end_game.cpp, connection.cpp).
#pragma once

#include <QString>
#include <functional>

#include "net/protocol.h"

namespace korvalis {

// Placement: what the player does on the own board ILoc (x, y are pixels inside the
// image) and with its buttons.
class PlacementCommands {
public:
    virtual ~PlacementCommands() = default;
    // The pointer is over a cell: the aircraft is previewed there.
    virtual void HoverOwnBoard(int x, int y) = 0;
    // A click: the previewed aircraft is placed, when it fits.
    virtual void PlaceAtHover() = 0;
    // A button released; the right one turns the aircraft.
    virtual void TurnPlane(bool right, int x, int y) = 0;
    // "BDelU": the aircraft placed last is taken back.
    virtual void TakeBackPlane() = 0;
    // "Binc": the fleet is committed (the game or the battle begins), and after that
    // the curtain is lowered or raised.
    virtual void Commit() = 0;
};

// Battle: what the player does on the opponent's board IAdv and with its buttons.
class BattleCommands {
public:
    virtual ~BattleCommands() = default;
    // The pointer aims at a cell.
    virtual void AimAt(int x, int y) = 0;
    // "BBomb": the bomb is armed.
    virtual void ArmBomb() = 0;
    // A click on the aimed cell: the armed bomb falls there, else a guess is painted.
    virtual void PickAim() = 0;
    // A button pressed; the right one disarms the bomb, or else marks the cell.
    virtual void MarkOrDisarm(bool right, int x, int y) = 0;
    // "BDel": the guesses and marks are cleared.
    virtual void ClearMarks() = 0;
};

// The end of a game and of a match: the player's choice.
class EndOfGameCommands {
public:
    virtual ~EndOfGameCommands() = default;
    // "BCont": another game with the same peer.
    virtual void ChooseContinue() = 0;
    // "BRen": the player gives up the rematch; the match ends.
    virtual void ChooseGiveUp() = 0;
    // While a match is on, asks the player whether to end it and ends it on "Da";
    // decided(true) follows when no match is on any more (there was none, or the
    // player ended it), decided(false) when the player kept it.
    virtual void OfferEndMatch(std::function<void(bool ended)> decided = {}) = 0;
};

// What the peer session tells the match: the player's decisions on a connection, and
// what a connection, a loss or an error means for the game.
class SessionNews {
public:
    virtual ~SessionNews() = default;
    // The server listens anew, or the client dials anew: a connection that was
    // waiting for its accept is forgotten, so giving up before the next one closes it.
    virtual void BeginListen() = 0;
    virtual void BeginConnect(const QString& nick) = 0;
    // The server's player turned the waiting client away.
    virtual void RejectClient() = 0;
    // The server's player accepts the waiting client; nick as typed. False, and
    // nothing done, when the client has gone meanwhile.
    virtual bool AcceptClient(const QString& nick) = 0;
    // A client calls the server and waits for the player's decision; the client's
    // connection is made and waits for the accept byte.
    virtual void ClientWaiting() = 0;
    virtual void ConnectionMade() = 0;
    // The peer's host has been named (the look-up answers as an event, maybe after the
    // game has started): a peer that sent no name of its own goes by it.
    virtual void PeerHostNamed(const QString& name) = 0;
    // The peer, or the connection waiting for its accept, has closed; serverSide: on
    // the server's connection.
    virtual void ConnectionLost(bool serverSide) = 0;
    // A socket failed; report is the socket layer's own description.
    virtual void ConnectionBroke(const QString& report) = 0;
    // Bytes wait on the connection; the server reads only while its match runs (the
    // accept step belongs to the client).
    virtual void SockReadable(Connection& conn, bool serverSide = false) = 0;
};

}  // namespace korvalis
