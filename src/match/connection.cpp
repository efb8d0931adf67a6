// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match's side of a connection: what the peer session's events mean for the match,
// the accept step of either side, the chat line and what goes to the peer.
#include "match/match.h"
#include "platform/text.h"
#include "platform/tr.h"

namespace korvalis {

void Match::BeginListen() {
    if (phase == Phase::Connecting) phase = Phase::Idle;
}

void Match::BeginConnect(const QString& nick) {
    OwnNickSet = !nick.isEmpty();
    if (OwnNickSet) OwnNick = nick;
    if (phase == Phase::Connecting) phase = Phase::Idle;
}

void Match::RejectClient() {
    if (phase == Phase::Connecting) phase = Phase::Idle;
}

bool Match::AcceptClient(const QString& nick) {
    Connection* conn = net_.AcceptFirstClient();
    if (!conn) return false;  // the client has gone meanwhile
    // The server's bytes from now on begin with a header, whatever the last
    // connection left half read.
    reader_.StartConnection();
    OwnNickSet = !nick.isEmpty();
    if (OwnNickSet) OwnNick = nick;
    Accept(Side::Server, *conn);
    return true;
}

void Match::AcceptStep(Connection& conn) {
    FlushChat();
    Receive([this, &conn] { Accept(Side::Client, conn); });
}

void Match::Accept(Side side, Connection& conn) {
    // The connection is the peer's first, so hiding its window leaves it open.
    PeerSocket = &conn;
    phase = Phase::Accepting;
    // Nothing of this peer has been read yet: until it sends a name, its host names it.
    PeerNickSet = false;
    // The server names its player at once, and only by a name typed for it; the
    // client names its player, whatever the name, once events have run.
    if (side == Side::Server && OwnNickSet) SendToPeer(MsgName(ToSingleByte(OwnNick)));
    // The verified game is offered right after the own name.
    ResetFair(true);
    if (side == Side::Server && verifiedGames_) SendToPeer(fair_.Hello());
    controls_.setVisible(side == Side::Server ? "TCServF" : "TConSF", false);
    // The game starts once the events already waiting have run (the hidden window's
    // repaint, a connection that has gone meanwhile, which resets the match: then no
    // game starts, on either side).
    host_.after(0, Then([this, side] {
                    if (side == Side::Client) {
                        SendToPeer(MsgName(ToSingleByte(OwnNick)));
                        if (verifiedGames_) SendToPeer(fair_.Hello());
                    }
                    StartNewGame();
                }));
}

bool Match::SendChat(const QString& text) {
    if (!Connected()) return false;
    // The writer reads the line as the peer will: what the wire cannot carry is "?".
    const QByteArray carried = ToSingleByte(text);
    controls_.appendLine("MChat", "<" + OwnNick + "> " + FromSingleByte(carried));
    SendToPeer(MsgChat(carried));
    return true;
}

void Match::ClientWaiting() { phase = Phase::Connecting; }

void Match::ConnectionMade() { phase = Phase::Connecting; }

void Match::PeerHostNamed(const QString& name) {
    // Before the game starts, the start takes the name; a name the peer sent stands.
    if (PeerNickSet || !Connected() || phase < Phase::Placing || name.isEmpty() || PeerNick == name)
        return;
    PeerNick = name;
    controls_.setCaption("GAdv", GroupCaption(false, 3 - EnemyView.PlaneCount));
}

void Match::ConnectionLost(bool serverSide) {
    // After a finished game the peer may leave quietly; the end-of-game choice goes on.
    // A connection that never was accepted is not part of that game.
    if (GameFinished() && Connected()) {
        PeerSocket = nullptr;
        return;
    }
    // The waiting connection is gone, so a new one may come.
    if (phase == Phase::Connecting) phase = Phase::Idle;
    if (windows_ && windows_->WaitingConnectionGone(serverSide)) return;
    // What the match was showing stops now: nothing of the peer follows.
    display_.StopAnimations();
    inbox_.clear();
    AskPlayer(
        {Tr("Conexiune Intrerupta"), Tr("Conexiune"), Buttons::Ok, Icon::Information, "Mainf"},
        [this, serverSide](Answer) {
            ResetMatch(false);  // the connection is already gone
            // Nothing should go on listening for a match that has ended.
            if (serverSide) net_.StopListening();
        });
}

void Match::ConnectionBroke(const QString& report) {
    const QString owner = windows_ ? windows_->ConnectionFailed() : QStringLiteral("Mainf");
    if (phase == Phase::Connecting) phase = Phase::Idle;
    const bool wasConnected = Connected();
    net_.CloseAll();
    // The socket layer's own report follows the status lines.
    AskPlayer({report, Tr("Eroare Socket"), Buttons::Ok, Icon::Warning, owner},
              [this, wasConnected](Answer) {
                  // A match whose connection broke cannot go on.
                  if (wasConnected && Connected()) {
                      if (GameFinished())
                          PeerSocket = nullptr;
                      else
                          ResetMatch(false);
                  }
              });
}

void Match::SockReadable(Connection& conn, bool serverSide) {
    if (serverSide && !Connected() && !GameOverRunning()) return;
    reading_ = true;
    reader_.SockRead(conn, *this);
    reading_ = false;
}

void Match::SendToPeer(const QByteArray& bytes) {
    if (PeerSocket != nullptr) PeerSocket->send(bytes);
}

}  // namespace korvalis
