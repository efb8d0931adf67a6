// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sockets of a copy: the listening socket ServSock with its client connection,
// and the client socket ClSock. Their whole life cycle (listen, accept, connect,
// close, errors, deferred delete) is here; they decide nothing. The peer session
// drives them through SocketControl and decides what each event means, through
// SocketEvents.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "net/protocol.h"
#include "net/socket_connection.h"

class QTcpServer;
class QTcpSocket;

namespace korvalis {

// What the sockets report; the peer session implements it. Every call
// comes on the user-interface thread, from a socket notification or from a call of
// Sockets itself.
class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    // ServSock listens.
    virtual void ServSockListen() = 0;
    // ServSock began or stopped listening (IsServerActive tells which); for what lives
    // as long as the server listens, as the router's port mapping does.
    virtual void ServSockListeningChanged() {}
    // A client has connected to ServSock and waits for its accept; false turns it
    // away at once, true makes it the client the server holds. otherHeld: a client
    // taken before is still held (it would go).
    virtual bool ServSockClientConnect(bool otherHeld) = 0;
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

// What drives the two sockets; the peer session alone calls it.
class SocketControl {
public:
    virtual ~SocketControl() = default;

    // ServSock. A new port takes effect at the next activation; activating while
    // listening on another port listens anew. A port the system refuses is reported
    // through ServSockClientError.
    virtual int ServerPort() const = 0;
    virtual void SetServerPort(int port) = 0;
    virtual bool IsServerActive() const = 0;
    virtual void ActivateServer() = 0;
    // Stops listening and closes the client connection, without notifications.
    virtual void DeactivateServer() = 0;
    // A client connection is held (waiting for its accept, or accepted).
    virtual bool HasServerClient() const = 0;
    // The address of the client the server holds; null when none.
    virtual QHostAddress WaitingClientAddress() const = 0;
    // The held client, told to go on: the accept byte is written on it, and from now on
    // its bytes are read. Null when no client waits.
    virtual Connection* AcceptFirstClient() = 0;

    // ClSock. Its target takes effect at the next activation, which drops a
    // connection still open.
    virtual int ClientPort() const = 0;
    virtual QString ClientHost() const = 0;
    virtual QString ClientAddress() const = 0;
    virtual void SetClientTarget(int port, const QString& host, const QString& address) = 0;
    virtual bool IsClientActive() const = 0;
    virtual void ActivateClient() = 0;
    // Closes the client socket without notifications.
    virtual void DeactivateClient() = 0;

    // This machine's host name, and the address of the server ClSock is connected to
    // (null when none).
    virtual QString LocalHostName() = 0;
    virtual QHostAddress ServerAddress() const = 0;
    // True when conn is the client socket's connection (this copy connected).
    virtual bool IsClientConnection(const Connection* conn) const = 0;
};

class Sockets : public QObject, public SocketControl {
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 33247;

    Sockets();
    ~Sockets() override;
    // Where the events go; until set, nothing is reported.
    void SetEvents(SocketEvents* events) { events_ = events; }

    // Both sockets close: the server's and the client's.
    void CloseAll();
    QString LocalHostName() override;
    QHostAddress ServerAddress() const override;
    bool IsClientConnection(const Connection* conn) const override;
    Connection* AcceptFirstClient() override;

    // ServSock. A new port takes effect at the next activation; activating while
    // listening on another port listens anew. It listens on every interface, IPv4
    // and IPv6; a port the system refuses (in use, outside 1..65535) is reported
    // through ServSockClientError.
    int ServerPort() const override { return serverPort_; }
    void SetServerPort(int port) override;
    bool IsServerActive() const override;
    void ActivateServer() override;
    void DeactivateServer() override;
    bool HasServerClient() const override { return !serverClient_.isNull(); }
    QHostAddress WaitingClientAddress() const override;

    // ClSock. Its target takes effect at the next activation, which drops a
    // connection still open; a host name is resolved by the socket itself.
    int ClientPort() const override { return clientPort_; }
    QString ClientHost() const override { return clientHost_; }
    QString ClientAddress() const override { return clientAddress_; }
    void SetClientTarget(int port, const QString& host, const QString& address) override;
    bool IsClientActive() const override;
    void ActivateClient() override;
    void DeactivateClient() override;

private:
    void ServSockClientConnect(QTcpSocket* socket);
    void ServerReadyRead();
    void ServerConnectionError(QTcpSocket* socket);
    void ClientError();
    void Report(const QString& report);
    // Closes a connection for good, without notifications to us: what was written
    // still goes out, then the socket is deleted from the event loop (Discard).
    void Retire(QTcpSocket* socket);
    void Discard(QTcpSocket* socket);
    void DeactivateServerClient();

    SocketEvents* events_ = nullptr;
    QTcpServer& Server();           // made at the first listen
    QTcpServer* server_ = nullptr;  // null until then
    // ClSock's connection while it is active: a new socket for every activation.
    QPointer<QTcpSocket> client_;
    int serverPort_ = kDefaultPort;
    int clientPort_ = kDefaultPort;
    QString clientHost_;
    QString clientAddress_;

    // The server's client connection, waiting or accepted: the one the events took.
    QPointer<QTcpSocket> serverClient_;
    bool serverAccepted_ = false;
    SocketConnection serverConn_;
    SocketConnection clientConn_;
};

}  // namespace korvalis
