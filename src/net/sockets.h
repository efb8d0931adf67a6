// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sockets of a copy: the listening socket ServSock with its first client
// connection, and the client socket ClSock. Their whole life cycle (listen, accept,
// connect, close, errors, deferred delete) is here; what each event means is the
// match's to decide, through SocketEvents.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "net/net_link.h"
#include "net/protocol.h"
#include "net/socket_connection.h"

class QTcpServer;
class QTcpSocket;

namespace korvalis {

// What the sockets report; the match's connection side implements it. Every call
// comes on the user-interface thread, from a socket notification or from a call of
// Sockets itself.
class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    // ServSock listens.
    virtual void ServSockListen() = 0;
    // A client has connected to ServSock and waits for its accept; false turns it
    // away at once.
    virtual bool ServSockClientConnect() = 0;
    // ClSock's connection is made; it waits for the accept byte.
    virtual void ClSockConnecting() = 0;
    // The peer, or the connection waiting for its accept, has closed.
    virtual void ClSockDisconnect(bool serverSide) = 0;
    // A socket failed; report is the socket layer's description in the program's
    // language.
    virtual void ServSockClientError(const QString& report) = 0;
    // Bytes wait on an accepted connection (the server's) or on ClSock's.
    virtual void SockReadable(Connection& conn, bool serverSide) = 0;
};

class Sockets : public QObject, public NetLink {
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 33247;

    Sockets();
    ~Sockets() override;
    // Where the events go; until set, nothing is reported.
    void SetEvents(SocketEvents* events) { events_ = events; }

    void CloseActiveSocket() override;
    void StopListening() override;
    void CloseAll() override;
    QString LocalHostName() override;
    QString PeerHostName(const Connection* conn) override;
    bool IsClientConnection(const Connection* conn) const override;
    Connection* AcceptFirstClient() override;

    // A port field's text as a whole number; false when it is not one.
    static bool ParsePort(const QString& text, int& port);

    // ServSock. A new port takes effect at the next activation; activating while
    // listening on another port listens anew. It listens on every interface, IPv4
    // and IPv6; a port the system refuses (in use, outside 1..65535) is reported
    // through ServSockClientError.
    int ServerPort() const { return serverPort_; }
    void SetServerPort(int port);
    bool IsServerActive() const;
    void ActivateServer();
    // Stops listening and closes every client connection, without notifications.
    void DeactivateServer();
    // The client waiting for its accept, as the status line shows it: the name by
    // reverse lookup (empty when none) and the address.
    QString WaitingClientName();
    QHostAddress WaitingClientAddress() const;

    // ClSock. Its target takes effect at the next activation, which drops a
    // connection still open; a host name is resolved by the socket itself.
    int ClientPort() const { return clientPort_; }
    QString ClientHost() const { return clientHost_; }
    QString ClientAddress() const { return clientAddress_; }
    void SetClientTarget(int port, const QString& host, const QString& address);
    bool IsClientActive() const;
    void ActivateClient();
    // Closes the client socket without notifications.
    void DeactivateClient();

signals:
    // ServSock began or stopped listening (IsServerActive tells which); for what lives
    // as long as the server listens, as the router's port mapping does.
    void serverListeningChanged();

private:
    class Scope;  // one of our socket handlers runs
    void ServSockClientConnect(QTcpSocket* socket);
    void ServerReadyRead();
    void ServerConnectionError(QTcpSocket* socket);
    void ClientError();
    void Report(const QString& report);
    // Closes a connection for good, without notifications to us: what was written
    // still goes out, then the socket is deleted once no handler of ours runs.
    void Retire(QTcpSocket* socket);
    void Discard(QTcpSocket* socket);
    void DeactivateServerClient();
    void LeaveHandler();
    QString LookedUp(const QHostAddress& address);

    SocketEvents* events_ = nullptr;
    QTcpServer& Server();           // made at the first listen
    QTcpServer* server_ = nullptr;  // null until then
    // ClSock's connection while it is active: a new socket for every activation.
    QPointer<QTcpSocket> client_;
    int serverPort_ = kDefaultPort;
    int clientPort_ = kDefaultPort;
    QString clientHost_;
    QString clientAddress_;

    // The server's first client connection, waiting or accepted; others are closed
    // at once.
    QPointer<QTcpSocket> serverClient_;
    bool serverAccepted_ = false;
    SocketConnection serverConn_;
    SocketConnection clientConn_;
    std::vector<QPointer<QTcpSocket>> retired_;
    int depth_ = 0;  // socket handlers of ours on the stack

    // The last reverse lookup, so a rematch does not wait again. Empty until the first:
    // an address made with the program would run the network library's code at start.
    std::optional<QHostAddress> lookedUp_;
    QString lookedUpName_;
};

}  // namespace korvalis
