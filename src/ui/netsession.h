// The main window's network session: the listening socket ServSock and the client
// socket ClSock, their events, the reads into the match's reader and the host-name
// lookups the match asks for.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "match/match.h"
#include "match/net_link.h"
#include "net/socket_connection.h"

class QTcpServer;
class QTcpSocket;

namespace korvalis {

class Match;
class TMainf;

class NetSession : public QObject, public NetLink, public ConnectionWindows {
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 33247;

    explicit NetSession(TMainf& main);
    ~NetSession() override;

    void CloseActiveSocket() override;
    void StopListening() override;
    void CloseAll() override;
    bool WaitingConnectionGone(bool serverSide) override;
    QString ConnectionFailed() override;
    QString LocalHostName() override;
    QString PeerHostName() override;
    bool IsClientSide() const override;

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
    // Writes the accept signal on the first client connection and returns it; from
    // now on its bytes go to the reader. Null when no client is waiting.
    Connection* AcceptFirstClient();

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

    // The socket events.
    void ServSockListen();
    void ServSockClientConnect(QTcpSocket* socket);
    void ClSockConnecting();
    void ClSockDisconnect(bool serverSide);
    // report: the socket layer's description of the error, shown after the statuses.
    void ServSockClientError(const QString& report);

private:
    class Scope;  // one of our socket handlers runs
    Match& match();
    void ServerReadyRead();
    void ClientReadyRead();
    void ServerConnectionError(QTcpSocket* socket);
    void ClientError();
    // Closes a connection for good, without notifications to us: what was written
    // still goes out, then the socket is deleted once no handler of ours runs.
    void Retire(QTcpSocket* socket);
    void Discard(QTcpSocket* socket);
    void DeactivateServerClient();
    void LeaveHandler();

    TMainf& main_;
    QTcpServer* server_ = nullptr;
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

    // The last reverse lookup of the peer, so a rematch does not wait again.
    QHostAddress lookedUp_;
    QString lookedUpName_;
};

}  // namespace korvalis
