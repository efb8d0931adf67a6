// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sockets: QTcpServer and QTcpSocket in their non-blocking, event-driven use; every
// notification arrives on the user-interface thread. Closing a socket ourselves
// never runs our own disconnect handler: the match has already decided.
#include "netio/sockets.h"

#include <sys/socket.h>

#include <QHostInfo>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "netio/host_names.h"
#include "platform/tr.h"

namespace korvalis {

namespace {

// Drops what a connection not yet accepted has sent, from the socket's buffer and from
// the system's. Reading the buffer empty also lets Qt read on: it stops reading a full
// buffer (a waiting client keeps at most its read bound) and then would never see the
// close behind the bytes. Qt has no call that throws away what waits in the system, so
// that part is a plain non-blocking recv; it never takes the end of the stream away (a
// close is seen by every read after it), so Qt still sees the client go.
void DropUnread(QTcpSocket* socket) {
    socket->readAll();
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0) return;
    char scratch[16384];
    // At most 4 MiB a call: a client that sends more is read on at the next notification.
    for (int i = 0; i < 256; ++i)
        if (::recv(static_cast<int>(fd), scratch, sizeof scratch, MSG_DONTWAIT) <= 0) break;
}

// The socket layer's report in the program's language for the errors a player meets;
// anything rarer keeps Qt's own description.
QString SocketErrorReport(QAbstractSocket::SocketError error, const QString& qtText) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return Tr("Serverul a refuzat conexiunea (nu asteapta pe acest port).");
        case QAbstractSocket::HostNotFoundError:
            return Tr("Calculatorul cautat nu a fost gasit.");
        case QAbstractSocket::SocketTimeoutError:
            return Tr("Serverul nu raspunde.");
        case QAbstractSocket::AddressInUseError:
            return Tr("Portul este deja folosit de alt program.");
        case QAbstractSocket::SocketAccessError:
            return Tr("Portul nu poate fi folosit (acces interzis).");
        case QAbstractSocket::NetworkError:
            return Tr("Eroare de retea: ") + qtText;
        default:
            return qtText;
    }
}

const char* const kBadPortRange = QT_TRID_NOOP("Portul trebuie sa fie intre 1 si 65535");

}  // namespace

Sockets::Sockets() : QObject(nullptr) {}

// The listening socket is made when a server is first started, not with the program:
// most runs never serve, and making it brings in much of the network library's code
// at start.
QTcpServer& Sockets::Server() {
    if (server_) return *server_;
    server_ = new QTcpServer(this);
    server_->setObjectName(QStringLiteral("ServSock"));
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (server_->hasPendingConnections())
            ServSockClientConnect(server_->nextPendingConnection());
    });
    return *server_;
}

Sockets::~Sockets() {
    // The program ends: what was written still goes out, then everything closes
    // without a word to the match, which is gone by now.
    if (server_) {
        server_->disconnect(this);
        server_->close();
    }
    for (QTcpSocket* s : findChildren<QTcpSocket*>()) {
        s->disconnect(this);
        s->flush();
        const QSignalBlocker block(s);
        s->abort();
    }
}

// --- Both sockets -------------------------------------------------------------------

void Sockets::CloseAll() {
    DeactivateServer();
    DeactivateClient();
}

QString Sockets::LocalHostName() { return QHostInfo::localHostName(); }

QString Sockets::ServerAddress() const {
    return client_ ? ShownAddress(client_->peerAddress()) : QString();
}

void Sockets::LookUpName(const QString& address, QObject* context,
                         std::function<void(const QString& name)> answered) {
    korvalis::LookUpName(QHostAddress(address), context, std::move(answered));
}

QStringList Sockets::ClientUsableAddresses() { return korvalis::ClientUsableAddresses(); }

bool Sockets::IsClientConnection(const Connection* conn) const { return conn == &clientConn_; }

// --- ServSock ----------------------------------------------------------------------

void Sockets::SetServerPort(int port) { serverPort_ = port; }

bool Sockets::IsServerActive() const { return server_ && server_->isListening(); }

void Sockets::ActivateServer() {
    if (IsServerActive()) {
        if (server_->serverPort() == serverPort_) {
            if (events_) events_->ServSockListen();
            return;
        }
        DeactivateServer();
    }
    if (serverPort_ < 1 || serverPort_ > 65535) {
        Report(Tr(kBadPortRange));
        return;
    }
    // The dual-stack any-address: IPv4 and IPv6 clients alike.
    QTcpServer& server = Server();
    if (!server.listen(QHostAddress::Any, static_cast<quint16>(serverPort_))) {
        Report(SocketErrorReport(server.serverError(), server.errorString()));
        return;
    }
    if (events_) events_->ServSockListeningChanged();
    if (events_) events_->ServSockListen();
}

void Sockets::DeactivateServer() {
    const bool was = IsServerActive();
    if (server_) server_->close();
    DeactivateServerClient();
    if (was && events_) events_->ServSockListeningChanged();
}

void Sockets::DeactivateServerClient() {
    serverConn_.setSocket(nullptr);
    serverAccepted_ = false;
    if (QTcpSocket* socket = serverClient_.data()) {
        serverClient_ = nullptr;
        Retire(socket);
    }
}

Connection* Sockets::AcceptFirstClient() {
    if (!serverClient_ || serverClient_->state() != QAbstractSocket::ConnectedState) return nullptr;
    // A conforming client says nothing before it is accepted; what came is dropped.
    DropUnread(serverClient_);
    serverAccepted_ = true;
    serverConn_.setSocket(serverClient_);
    serverClient_->write(AcceptSignal());
    return &serverConn_;
}

void Sockets::Retire(QTcpSocket* socket) {
    socket->disconnect(this);
    socket->readAll();  // unread, and never to be read
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // A graceful close, so a message written just before (the give-up choice)
        // reaches the peer; a peer that never reads is cut off after a while.
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { Discard(socket); });
        // The timer is the socket's child, so it goes with the socket; a single-shot
        // timer would outlive a socket closed at once by the full three seconds.
        auto* cutOff = new QTimer(socket);
        cutOff->setSingleShot(true);
        connect(cutOff, &QTimer::timeout, socket, &QAbstractSocket::abort);
        cutOff->start(3000);
        socket->disconnectFromHost();
    }
    if (socket->state() != QAbstractSocket::ClosingState) {
        const QSignalBlocker block(socket);
        socket->abort();
        Discard(socket);
    }
}

// The socket is deleted once control is back in the event loop, not here: a socket
// closed from a handler of its own notification (a read that ends the match, a loss)
// is still on the stack below us. No loop runs inside our calls, so the deferred
// delete waits for the outermost handler by itself.
void Sockets::Discard(QTcpSocket* socket) {
    socket->disconnect(this);
    socket->deleteLater();
}

// --- ClSock ------------------------------------------------------------------------

void Sockets::SetClientTarget(int port, const QString& host, const QString& address) {
    clientPort_ = port;
    clientHost_ = host;
    clientAddress_ = address;
}

bool Sockets::IsClientActive() const {
    return client_ && client_->state() != QAbstractSocket::UnconnectedState;
}

void Sockets::ActivateClient() {
    DeactivateClient();
    if (clientPort_ < 1 || clientPort_ > 65535) {
        Report(Tr(kBadPortRange));
        return;
    }
    QTcpSocket* socket = new QTcpSocket(this);
    socket->setObjectName(QStringLiteral("ClSock"));
    client_ = socket;
    clientConn_.setSocket(socket);
    connect(socket, &QTcpSocket::connected, this, [this] {
        if (events_) events_->ClSockConnecting();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket != client_) return;
        DeactivateClient();
        if (events_) events_->ClSockDisconnect(false);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        if (socket == client_) ClientError();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket == client_ && events_) events_->SockReadable(clientConn_, false);
    });
    const QString target = clientHost_.isEmpty() ? clientAddress_ : clientHost_;
    socket->connectToHost(target, static_cast<quint16>(clientPort_));
}

void Sockets::DeactivateClient() {
    clientConn_.setSocket(nullptr);
    if (QTcpSocket* socket = client_.data()) {
        client_ = nullptr;
        Retire(socket);
    }
}

// --- The socket events -----------------------------------------------------------------

void Sockets::Report(const QString& report) {
    if (events_) events_->ServSockClientError(report);
}

QString Sockets::WaitingClientAddress() const {
    return serverClient_ ? ShownAddress(serverClient_->peerAddress()) : QString();
}

void Sockets::ServSockClientConnect(QTcpSocket* socket) {
    if (!socket) return;
    const auto turnAway = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    if (!events_) {
        turnAway();
        return;
    }
    // Whether the client is served is the events' to decide; they hear whether another
    // is held already.
    const QPointer<QTcpSocket> held = serverClient_;
    const bool heldAccepted = serverAccepted_;
    serverClient_ = socket;
    serverAccepted_ = false;
    // Its bytes are dropped as they come until it is accepted (ServerReadyRead), so a
    // close behind them is seen; this much is kept between two reads.
    socket->setReadBufferSize(4096);
    if (!events_->ServSockClientConnect(!held.isNull())) {
        if (serverClient_ == socket) {
            serverClient_ = held;
            serverAccepted_ = heldAccepted;
        }
        turnAway();
        return;
    }
    // Taken in place of the one held: that one goes without a word.
    if (held && held != serverClient_) {
        if (serverConn_.socket() == held) serverConn_.setSocket(nullptr);
        Retire(held);
    }
    // The events may have let the window run, and even closed this client.
    if (socket != serverClient_) return;
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket != serverClient_) return;
        DeactivateServerClient();
        events_->ClSockDisconnect(true);
    });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, socket] { ServerConnectionError(socket); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket == serverClient_) ServerReadyRead();
    });
    if (serverAccepted_) return;  // accepted while the events ran
    // While the events ran nothing of ours listened: the bytes that came filled the
    // buffer and were kept, and a close or a reset went unheard.
    DropUnread(socket);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        DeactivateServerClient();
        events_->ClSockDisconnect(true);
    }
}

void Sockets::ServerReadyRead() {
    // Bytes of a connection not accepted are dropped, so a close behind them is seen.
    if (!serverAccepted_) {
        DropUnread(serverClient_);
        return;
    }
    events_->SockReadable(serverConn_, true);
}

void Sockets::ServerConnectionError(QTcpSocket* socket) {
    if (socket != serverClient_) return;
    // A waiting client that breaks off, by any error, has simply gone.
    if (!serverAccepted_) {
        DeactivateServerClient();
        events_->ClSockDisconnect(true);
        return;
    }
    // The peer closing is a disconnect, not an error.
    if (socket->error() == QAbstractSocket::RemoteHostClosedError) return;
    Report(SocketErrorReport(socket->error(), socket->errorString()));
}

void Sockets::ClientError() {
    if (!client_) return;
    if (client_->error() == QAbstractSocket::RemoteHostClosedError) return;
    Report(SocketErrorReport(client_->error(), client_->errorString()));
}

}  // namespace korvalis
