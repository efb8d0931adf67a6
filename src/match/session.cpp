// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer session: the commands of the connection windows, the sockets' events and
// the look-up of the peer's name.
#include "match/session.h"

#include <QObject>

namespace korvalis {

PeerSession::PeerSession(SocketControl& sockets) : sockets_(sockets) {}

PeerSession::~PeerSession() = default;

bool PeerSession::ParsePort(const QString& text, int& port) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok) port = value;
    return ok;
}

// --- The server window ---------------------------------------------------------------

void PeerSession::ServerWindowClosed() {
    serverOpen_ = false;
    // A connection that waits or plays stays; the listening socket alone goes.
    if (!match_ || !match_->State().ConnectPending()) sockets_.DeactivateServer();
}

bool PeerSession::Listen(int port) {
    if (match_) match_->BeginListen();
    sockets_.SetServerPort(port);
    sockets_.ActivateServer();
    return sockets_.IsServerActive();
}

bool PeerSession::Accept(const QString& nick) { return match_ && match_->AcceptClient(nick); }

void PeerSession::Reject() {
    sockets_.DeactivateServer();
    sockets_.ActivateServer();
    if (match_) match_->RejectClient();
}

void PeerSession::StopServer() { sockets_.DeactivateServer(); }

bool PeerSession::Announceable() const {
    return sockets_.IsServerActive() && !(match_ && match_->State().ConnectPending());
}

// --- The connect window --------------------------------------------------------------

void PeerSession::ClientWindowClosed() {
    clientOpen_ = false;
    if (!match_ || !match_->State().ConnectPending()) sockets_.DeactivateClient();
}

void PeerSession::Connect(int port, const QString& host, const QString& address,
                          const QString& nick) {
    sockets_.SetClientTarget(port, host, address);
    if (match_) match_->BeginConnect(nick);
    sockets_.ActivateClient();
}

// --- What the sockets report ---------------------------------------------------------

ServerAddresses PeerSession::Where() {
    // The server listens on every address; the player is shown those a client on
    // another computer can type, not the any-address.
    return {sockets_.LocalHostName(), sockets_.ClientUsableAddresses()};
}

void PeerSession::ServSockListen() {
    if (observer_) observer_->ServerListening(Where());
}

void PeerSession::ServSockListeningChanged() {
    if (observer_) observer_->ListeningChanged();
}

bool PeerSession::ServSockClientConnect(bool otherHeld) {
    // One client at a time: a further one is turned away at once, as is any while this
    // copy dials out or plays.
    if (otherHeld || !match_ || match_->State().phase != Phase::Idle) return false;
    match_->ClientWaiting();
    const uint64_t taken = ++clientsTaken_;
    const QString address = sockets_.WaitingClientAddress();
    // The player decides once the caller is named: its status line and the buttons to
    // accept or reject it come together.
    LookUp(address, [this, taken, address] {
        if (taken != clientsTaken_ || !sockets_.HasServerClient() || !match_ ||
            match_->State().phase != Phase::Connecting)
            return;
        if (observer_) observer_->ClientWaiting(lookedUpName_, address);
    });
    return true;
}

void PeerSession::ClSockConnecting() {
    if (observer_) observer_->Connecting(sockets_.ClientHost());
    if (match_) match_->ConnectionMade();
    // Named by the time the server's player has accepted, unless its name is slow: then
    // the game that has started meanwhile takes it when it comes.
    LookUp(sockets_.ServerAddress(), [this] {
        if (match_) match_->PeerHostNamed(lookedUpName_);
    });
}

void PeerSession::ClSockDisconnect(bool serverSide) {
    if (serverSide) ++clientsTaken_;
    if (match_) match_->ConnectionLost(serverSide);
}

void PeerSession::ServSockClientError(const QString& report) {
    if (match_) match_->ConnectionBroke(report);
}

void PeerSession::SockReadable(Connection& conn, bool serverSide) {
    if (match_) match_->SockReadable(conn, serverSide);
}

void PeerSession::LookUp(const QString& address, std::function<void()> known) {
    if (lookedUp_ && address == *lookedUp_ && lookUpDone_) {
        if (known) known();
        return;
    }
    lookedUp_ = address;
    lookedUpName_.clear();
    lookUpDone_ = false;
    // A new context drops the answer of a look-up still running.
    lookUp_ = std::make_unique<QObject>();
    sockets_.LookUpName(address, lookUp_.get(), [this, known](const QString& name) {
        lookedUpName_ = name;
        lookUpDone_ = true;
        if (known) known();
    });
}

// --- What the match asks of the link --------------------------------------------------

void PeerSession::CloseActiveSocket() {
    if (sockets_.IsClientActive())
        sockets_.DeactivateClient();
    else
        sockets_.DeactivateServer();
}

void PeerSession::StopListening() { sockets_.DeactivateServer(); }

void PeerSession::CloseAll() {
    sockets_.DeactivateServer();
    sockets_.DeactivateClient();
}

QString PeerSession::LocalHostName() { return sockets_.LocalHostName(); }

QString PeerSession::PeerHostName(const Connection* conn) {
    if (!conn) return QString();
    const QString address = sockets_.IsClientConnection(conn) ? sockets_.ServerAddress()
                                                              : sockets_.WaitingClientAddress();
    if (address.isEmpty() || !lookedUp_ || address != *lookedUp_ || !lookUpDone_) return QString();
    return lookedUpName_;
}

bool PeerSession::IsClientConnection(const Connection* conn) const {
    return sockets_.IsClientConnection(conn);
}

Connection* PeerSession::AcceptFirstClient() { return sockets_.AcceptFirstClient(); }

// --- What the match tells the windows -------------------------------------------------

bool PeerSession::WaitingConnectionGone(bool serverSide) {
    if (!serverOpen_ && !clientOpen_) return false;
    std::optional<ServerAddresses> listensOn;
    // The waiting client has gone: the server listens on for the next one.
    if (serverOpen_ && serverSide && sockets_.IsServerActive()) listensOn = Where();
    if (observer_) observer_->WaitingConnectionGone(serverOpen_, clientOpen_, listensOn);
    return true;
}

QString PeerSession::ConnectionFailed() {
    if (observer_) observer_->ConnectionFailed();
    if (serverOpen_) return QStringLiteral("TCServF");
    if (clientOpen_) return QStringLiteral("TConSF");
    return QStringLiteral("Mainf");
}

}  // namespace korvalis
