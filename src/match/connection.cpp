// The match's side of a connection: the commands of the two connection windows, the
// accept step of either side, the chat line and what goes to the peer.
#include "match/match.h"

#include "platform/text.h"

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

void Match::AcceptClient(Connection& conn, const QString& nick) {
    PeerSocket = &conn;
    phase = Phase::Accepting;
    OwnNickSet = !nick.isEmpty();
    if (OwnNickSet) {
        OwnNick = nick;
        SendToPeer(MsgName(ToSingleByte(OwnNick)));
    }
    controls_.setVisible("TCServF", false);  // the socket stays open: a connection is pending
    host_.pumpMessages();
    StartNewGame();
}

void Match::AcceptStep(Connection& conn) {
    const ResetGuard guard(*this);
    controls_.setVisible("TConSF", false);
    PeerSocket = &conn;
    phase = Phase::Accepting;
    host_.pumpMessages();
    // The connection may have gone (and the match been reset) while events ran.
    if (guard.WasReset()) return;
    SendToPeer(MsgName(ToSingleByte(OwnNick)));
    StartNewGame();
}

bool Match::SendChat(const QString& text) {
    if (!Connected()) return false;
    controls_.appendLine("MChat", "<" + OwnNick + "> " + text);
    SendToPeer(MsgChat(ToSingleByte(text)));
    return true;
}

bool Match::ClientArrived() {
    // One client at a time: a further one is turned away at once.
    if (phase != Phase::Idle) return false;
    phase = Phase::Connecting;
    return true;
}

void Match::ConnectionMade() { phase = Phase::Connecting; }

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
    host_.ask({"Conexiune Intrerupta", "Conexiune", Buttons::Ok, Icon::Information, "Mainf"});
    ResetMatch(false);  // the connection is already gone
    // Nothing should go on listening for a match that has ended.
    if (serverSide) net_.StopListening();
}

void Match::SocketError(const QString& report) {
    const QString owner = windows_ ? windows_->ConnectionFailed() : QStringLiteral("Mainf");
    if (phase == Phase::Connecting) phase = Phase::Idle;
    const bool wasConnected = Connected();
    net_.CloseAll();
    // The socket layer's own report follows the status lines.
    host_.ask({report, "Eroare Socket", Buttons::Ok, Icon::Warning, owner});
    // A match whose connection broke cannot go on.
    if (wasConnected && Connected()) {
        if (GameFinished())
            PeerSocket = nullptr;
        else
            ResetMatch(false);
    }
}

void Match::ReadFrom(Connection& conn, bool serverSide) {
    if (serverSide && !Connected() && !GameOverRunning()) return;
    reader_.SockRead(conn, *this);
}

void Match::SendToPeer(const QByteArray& bytes) {
    if (PeerSocket != nullptr) PeerSocket->send(bytes);
}

}  // namespace korvalis
