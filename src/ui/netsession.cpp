// Sockets: QTcpServer and QTcpSocket in their non-blocking, event-driven use; every
// notification arrives on the user-interface thread. Closing a socket ourselves
// never runs our own disconnect handler: the match has already decided.
#include "ui/netsession.h"

#include <QHostInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "match/match.h"
#include "net/host_names.h"
#include "net/protocol.h"
#include "platform/text.h"
#include "ui/tconsf.h"
#include "ui/tcservf.h"
#include "ui/tmainf.h"

namespace korvalis {

namespace {

// The socket layer's report in the program's language for the errors a player meets;
// anything rarer keeps Qt's own description.
QString SocketErrorReport(QAbstractSocket::SocketError error, const QString& qtText) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Serverul a refuzat conexiunea (nu asteapta pe acest port).");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Calculatorul cautat nu a fost gasit.");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Serverul nu raspunde.");
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("Portul este deja folosit de alt program.");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("Portul nu poate fi folosit (acces interzis).");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Eroare de retea: ") + qtText;
    default:
        return qtText;
    }
}

const QString kQ = QStringLiteral("\"");
const QString kSocketError = QStringLiteral("Eroare in crearea conexiunii");
const QString kBadPortRange = QStringLiteral("Portul trebuie sa fie intre 1 si 65535");

}  // namespace

// While one of our handlers runs, a socket we close is only set aside: it may be the
// one whose notification is on the stack. It is deleted once the outermost of our
// handlers has returned.
class NetSession::Scope {
public:
    explicit Scope(NetSession& s) : s_(s) { ++s_.depth_; }
    ~Scope() { s_.LeaveHandler(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    NetSession& s_;
};

NetSession::NetSession(TMainf& main) : QObject(nullptr), main_(main) {
    server_ = new QTcpServer(this);
    server_->setObjectName(QStringLiteral("ServSock"));
    connect(server_, &QTcpServer::newConnection, this, [this] {
        Scope scope(*this);
        while (server_->hasPendingConnections())
            ServSockClientConnect(server_->nextPendingConnection());
    });
}

NetSession::~NetSession() {
    // The program ends: what was written still goes out, then everything closes
    // without a word to the match, which is gone by now.
    server_->disconnect(this);
    server_->close();
    for (QTcpSocket* s : findChildren<QTcpSocket*>()) {
        s->disconnect(this);
        s->flush();
        const QSignalBlocker block(s);
        s->abort();
    }
}

Match& NetSession::match() { return main_.match(); }

bool NetSession::ParsePort(const QString& text, int& port) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok) port = value;
    return ok;
}

// --- NetLink -----------------------------------------------------------------------

void NetSession::CloseActiveSocket() {
    if (IsClientActive())
        DeactivateClient();
    else
        DeactivateServer();
}

QString NetSession::LocalHostName() { return QHostInfo::localHostName(); }

QString NetSession::PeerHostName() {
    QTcpSocket* socket = nullptr;
    const Connection* peer = match().State().PeerSocket;
    if (peer == &clientConn_)
        socket = clientConn_.socket();
    else if (peer == &serverConn_)
        socket = serverConn_.socket();
    if (!socket) return QString();
    const QHostAddress address = socket->peerAddress();
    if (address.isNull()) return QString();
    if (address != lookedUp_) {
        lookedUpName_ = ReverseLookup(address);
        lookedUp_ = address;
    }
    return lookedUpName_;
}

bool NetSession::IsClientSide() const { return main_.match().State().PeerSocket == &clientConn_; }

// --- ServSock ----------------------------------------------------------------------

void NetSession::SetServerPort(int port) { serverPort_ = port; }

bool NetSession::IsServerActive() const { return server_->isListening(); }

void NetSession::ActivateServer() {
    if (server_->isListening()) {
        if (server_->serverPort() == serverPort_) {
            ServSockListen();
            return;
        }
        DeactivateServer();
    }
    if (serverPort_ < 1 || serverPort_ > 65535) {
        ServSockClientError(kBadPortRange);
        return;
    }
    // The dual-stack any-address: IPv4 and IPv6 clients alike.
    if (!server_->listen(QHostAddress::Any, static_cast<quint16>(serverPort_))) {
        ServSockClientError(SocketErrorReport(server_->serverError(), server_->errorString()));
        return;
    }
    ServSockListen();
}

void NetSession::DeactivateServer() {
    server_->close();
    DeactivateServerClient();
}

void NetSession::DeactivateServerClient() {
    serverConn_.setSocket(nullptr);
    serverAccepted_ = false;
    if (QTcpSocket* socket = serverClient_.data()) {
        serverClient_ = nullptr;
        Retire(socket);
    }
}

Connection* NetSession::AcceptFirstClient() {
    if (!serverClient_ || serverClient_->state() != QAbstractSocket::ConnectedState) return nullptr;
    // A conforming client says nothing before it is accepted; what came is dropped.
    serverClient_->readAll();
    serverAccepted_ = true;
    serverConn_.setSocket(serverClient_);
    match().ConnectionStarts();
    serverClient_->write(AcceptSignal());
    return &serverConn_;
}

void NetSession::Retire(QTcpSocket* socket) {
    socket->disconnect(this);
    socket->readAll();  // unread, and never to be read
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // A graceful close, so a message written just before (the give-up choice)
        // reaches the peer; a peer that never reads is cut off after a while.
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
            Scope scope(*this);
            Discard(socket);
        });
        QTimer::singleShot(3000, socket, [socket] { socket->abort(); });
        socket->disconnectFromHost();
    }
    if (socket->state() != QAbstractSocket::ClosingState) {
        const QSignalBlocker block(socket);
        socket->abort();
        Discard(socket);
    }
}

void NetSession::Discard(QTcpSocket* socket) {
    socket->disconnect(this);
    retired_.emplace_back(socket);
    if (depth_ == 0) {
        ++depth_;
        LeaveHandler();
    }
}

void NetSession::LeaveHandler() {
    if (depth_ > 0) --depth_;
    if (depth_ > 0) return;
    for (const QPointer<QTcpSocket>& s : retired_)
        if (s) s->deleteLater();
    retired_.clear();
}

// --- ClSock ------------------------------------------------------------------------

void NetSession::SetClientTarget(int port, const QString& host, const QString& address) {
    clientPort_ = port;
    clientHost_ = host;
    clientAddress_ = address;
}

bool NetSession::IsClientActive() const {
    return client_ && client_->state() != QAbstractSocket::UnconnectedState;
}

void NetSession::ActivateClient() {
    DeactivateClient();
    if (clientPort_ < 1 || clientPort_ > 65535) {
        ServSockClientError(kBadPortRange);
        return;
    }
    QTcpSocket* socket = new QTcpSocket(this);
    socket->setObjectName(QStringLiteral("ClSock"));
    client_ = socket;
    clientConn_.setSocket(socket);
    connect(socket, &QTcpSocket::connected, this, [this] {
        Scope scope(*this);
        ClSockConnecting();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        Scope scope(*this);
        if (socket != client_) return;
        DeactivateClient();
        ClSockDisconnect(false);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        Scope scope(*this);
        if (socket == client_) ClientError();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        Scope scope(*this);
        if (socket == client_) ClientReadyRead();
    });
    const QString target = clientHost_.isEmpty() ? clientAddress_ : clientHost_;
    socket->connectToHost(target, static_cast<quint16>(clientPort_));
}

void NetSession::DeactivateClient() {
    clientConn_.setSocket(nullptr);
    if (QTcpSocket* socket = client_.data()) {
        client_ = nullptr;
        Retire(socket);
    }
}

// --- The socket events -----------------------------------------------------------------

void NetSession::ServSockListen() {
    if (!main_.CServF) return;
    // The server listens on every address; the player is shown those a client on
    // another computer can type, not the any-address.
    main_.CServF->SetStatus(QStringLiteral("Asteapta ( User: ") + kQ + PlainShown(LocalHostName()) +
                            kQ + QStringLiteral("  IP: ") + kQ +
                            ClientUsableAddresses().join(QStringLiteral(", ")) + kQ +
                            QStringLiteral(" )"));
}

void NetSession::ServSockClientConnect(QTcpSocket* socket) {
    if (!socket) return;
    if (serverClient_ || !match().ClientArrived()) {
        // One client at a time: a further one is turned away at once.
        socket->abort();
        socket->deleteLater();
        return;
    }
    serverClient_ = socket;
    serverAccepted_ = false;
    // Its bytes are dropped as they come until it is accepted (ServerReadyRead), so a
    // close behind them is seen; this much is kept between two reads.
    socket->setReadBufferSize(4096);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        Scope scope(*this);
        if (socket != serverClient_) return;
        DeactivateServerClient();
        ClSockDisconnect(true);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        Scope scope(*this);
        ServerConnectionError(socket);
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        Scope scope(*this);
        if (socket == serverClient_) ServerReadyRead();
    });
    const QHostAddress address = socket->peerAddress();
    if (address != lookedUp_) {
        lookedUpName_ = ReverseLookup(address);
        lookedUp_ = address;
    }
    if (TCServF* dialog = main_.CServF) {
        dialog->SetStatus(QStringLiteral("Accesare : ( User: ") + kQ + PlainShown(lookedUpName_) +
                          kQ + QStringLiteral(" IP: ") + kQ + ShownAddress(address) + kQ +
                          QStringLiteral(" )"));
        dialog->SetB(true);
        dialog->Bren->setEnabled(false);
    }
}

void NetSession::ClSockConnecting() {
    if (main_.ConSF)
        main_.ConSF->SetStatus(QStringLiteral("Conectare ( User: ") + kQ + PlainShown(clientHost_) +
                               kQ + QStringLiteral(" )"));
    match().ConnectionMade();
}

void NetSession::ClSockDisconnect(bool serverSide) { match().ConnectionLost(serverSide); }

void NetSession::ServSockClientError(const QString& report) { match().SocketError(report); }

void NetSession::StopListening() { DeactivateServer(); }

void NetSession::CloseAll() {
    DeactivateServer();
    DeactivateClient();
}

bool NetSession::WaitingConnectionGone(bool serverSide) {
    const bool serverShown = main_.CServF && main_.CServF->isVisible();
    const bool connectShown = main_.ConSF && main_.ConSF->isVisible();
    if (serverShown) {
        main_.CServF->SetB(false);
        // The waiting client has gone: the server listens on for the next one.
        if (serverSide && IsServerActive()) {
            ServSockListen();
            main_.CServF->Bren->setEnabled(true);
        }
    }
    if (connectShown) {
        main_.ConSF->SetStatus(QStringLiteral("Serverul nu accepta"));
        main_.ConSF->SetInputs(true);
    }
    return serverShown || connectShown;
}

QString NetSession::ConnectionFailed() {
    if (main_.CServF) {
        main_.CServF->SetStatus(kSocketError);
        main_.CServF->SetB(false);
    }
    if (main_.ConSF) {
        main_.ConSF->SetStatus(kSocketError);
        main_.ConSF->SetInputs(true);
    }
    if (main_.CServF && main_.CServF->isVisible()) return main_.CServF->objectName();
    if (main_.ConSF && main_.ConSF->isVisible()) return main_.ConSF->objectName();
    return QStringLiteral("Mainf");
}

void NetSession::ServerReadyRead() {
    // Bytes of a connection not accepted are dropped, so a close behind them is seen.
    if (!serverAccepted_) {
        serverClient_->readAll();
        return;
    }
    match().ReadFrom(serverConn_, true);
}

void NetSession::ClientReadyRead() { match().ReadFrom(clientConn_); }

void NetSession::ServerConnectionError(QTcpSocket* socket) {
    if (socket != serverClient_) return;
    // A waiting client that breaks off, by any error, has simply gone.
    if (!serverAccepted_) {
        DeactivateServerClient();
        ClSockDisconnect(true);
        return;
    }
    // The peer closing is a disconnect, not an error.
    if (socket->error() == QAbstractSocket::RemoteHostClosedError) return;
    ServSockClientError(SocketErrorReport(socket->error(), socket->errorString()));
}

void NetSession::ClientError() {
    if (!client_) return;
    if (client_->error() == QAbstractSocket::RemoteHostClosedError) return;
    ServSockClientError(SocketErrorReport(client_->error(), client_->errorString()));
}

}  // namespace korvalis
