// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer session: the one owner of a connection. It alone drives the two sockets
// (listen, accept, connect, close, stop listening), decides that one client at a time
// is served, and tells the connection windows what to show; what a connection means
// for the game it hands to the match.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "match/match.h"
#include "net/net_link.h"
#include "net/network.h"

class QObject;

namespace korvalis {

// What the connection windows show, as the session tells it; the windows implement it.
// A window not made yet is told nothing: it shows its start status when it is made.
// Where a listening server can be reached: this machine's name and the addresses a
// client on another computer can type.
struct ServerAddresses {
    QString host;
    QStringList addresses;
};

class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void ServerListening(const ServerAddresses& where) = 0;
    // The server began or stopped listening (Listening() tells which): what lives as
    // long as the server listens (the router's port mapping) follows it.
    virtual void ListeningChanged() {}
    // A client waits for the player's decision: its name (empty when it has none) and
    // its address.
    virtual void ClientWaiting(const QString& name, const QString& address) = 0;
    // The client's connection is made and waits for the accept: the host typed (empty
    // when an address was).
    virtual void Connecting(const QString& host) = 0;
    // The connection that waited for its accept has gone: the open windows say so.
    // listensOn: the server's waiting client went and the server listens on, there.
    virtual void WaitingConnectionGone(bool serverOpen, bool clientOpen,
                                       const std::optional<ServerAddresses>& listensOn) = 0;
    // A socket error: both windows say the connection failed and take input again.
    virtual void ConnectionFailed() = 0;
};

class PeerSession : public SocketEvents, public NetLink, public ConnectionWindows {
public:
    explicit PeerSession(SocketControl& sockets);
    ~PeerSession() override;
    PeerSession(const PeerSession&) = delete;
    PeerSession& operator=(const PeerSession&) = delete;

    // The match the connection is for, and who shows the status; none: nothing is told.
    void SetMatch(Match* match) { match_ = match; }
    void SetObserver(SessionObserver* observer) { observer_ = observer; }

    // Commands of the server window.
    // The window opens or closes; closed, it stops the server unless a connection waits
    // or plays.
    void ServerWindowOpened() { serverOpen_ = true; }
    void ServerWindowClosed();
    // Listens on port, anew; true when the server listens.
    bool Listen(int port);
    // The player accepts the waiting client under nick; false when it has gone.
    bool Accept(const QString& nick);
    // The player turns the waiting client away; the server listens on.
    void Reject();
    // The server stops, with its client.
    void StopServer();

    // Commands of the connect window.
    void ClientWindowOpened() { clientOpen_ = true; }
    void ClientWindowClosed();
    // Dials the server at port, by host name or (host empty) by address, the player
    // named nick.
    void Connect(int port, const QString& host, const QString& address, const QString& nick);

    // A port field's text as a whole number; false when it is not one.
    static bool ParsePort(const QString& text, int& port);

    // Queries.
    bool Listening() const { return sockets_.IsServerActive(); }
    // The server listens with no client waiting or playing: it may be announced.
    bool Announceable() const;
    int ServerPort() const { return sockets_.ServerPort(); }
    int ClientPort() const { return sockets_.ClientPort(); }
    QString ClientHost() const { return sockets_.ClientHost(); }
    QString ClientAddress() const { return sockets_.ClientAddress(); }

    // What the sockets report.
    void ServSockListen() override;
    void ServSockListeningChanged() override;
    // One client at a time: a client is taken only while none is held and the match is
    // idle.
    bool ServSockClientConnect(bool otherHeld) override;
    void ClSockConnecting() override;
    void ClSockDisconnect(bool serverSide) override;
    void ServSockClientError(const QString& report) override;
    void SockReadable(Connection& conn, bool serverSide) override;

    // What the match asks of the link.
    void CloseActiveSocket() override;
    void StopListening() override;
    void CloseAll() override;
    QString LocalHostName() override;
    QString PeerHostName(const Connection* conn) override;
    bool IsClientConnection(const Connection* conn) const override;
    Connection* AcceptFirstClient() override;

    // What the match tells the windows.
    bool WaitingConnectionGone(bool serverSide) override;
    QString ConnectionFailed() override;

private:
    ServerAddresses Where();
    // Looks up the name at address, then runs known (at once when it is known already).
    // A look-up still running for another address is dropped.
    void LookUp(const QString& address, std::function<void()> known);

    SocketControl& sockets_;
    Match* match_ = nullptr;
    SessionObserver* observer_ = nullptr;
    bool serverOpen_ = false;
    bool clientOpen_ = false;
    // The address last looked up, so a rematch does not look up again; none before
    // the first.
    std::optional<QString> lookedUp_;
    QString lookedUpName_;
    bool lookUpDone_ = false;
    // Counts the clients taken, so the name of one that has gone is never shown.
    uint64_t clientsTaken_ = 0;
    // The running look-up's answers go to this; deleting it drops them.
    std::unique_ptr<QObject> lookUp_;
};

}  // namespace korvalis
