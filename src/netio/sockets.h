// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sockets of a copy: the listening socket ServSock with its client connection,
// and the client socket ClSock. Their whole life cycle (listen, accept, connect,
// close, errors, deferred delete) is here; they decide nothing. The peer session
// drives them through SocketControl and decides what each event means, through
// SocketEvents.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "net/network.h"
#include "net/protocol.h"
#include "netio/socket_connection.h"

class QTcpServer;
class QTcpSocket;

namespace korvalis {

class Sockets : public QObject, public SocketLayer {
    Q_OBJECT
public:
    Sockets();
    ~Sockets() override;
    // Where the events go; until set, nothing is reported.
    void SetEvents(SocketEvents* events) override { events_ = events; }

    // Both sockets close: the server's and the client's.
    void CloseAll() override;
    QString LocalHostName() override;
    QString ServerAddress() const override;
    void LookUpName(const QString& address, QObject* context,
                    std::function<void(const QString& name)> answered) override;
    QStringList ClientUsableAddresses() override;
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
    QString WaitingClientAddress() const override;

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
