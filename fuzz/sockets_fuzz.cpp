// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real Sockets over loopback TCP, driven by the input as a script: peers that
// connect to the listening socket, send, half-close, close or reset; the listening
// socket's port (free, in use, out of range); the client socket connecting to a peer,
// to a closed port or to no port at all; accepts, closes from our side, sends both
// ways, and reads with the bounded buffer, inside which the handler may close, send or
// run the event loop again. A test double of SocketEvents checks every report against
// what the script did: events come only when they can (a listen inside the activation,
// a client reported with whether another is held, as the session asks, a disconnect once per
// connection and never after we closed it ourselves), bytes arrive whole and in order both ways,
// what we wrote goes out before our close, a turned-away client is closed, and a closed socket is
// deleted. The host names (ShownAddress, ClientUsableAddresses, LookUpName of
// 127.0.0.1) are driven too.
//
// Speed: the listening socket and the connections that are up stay up from one input
// to the next (an input starting with a byte of 0xF0 or more starts anew), and nothing
// waits on a timer: the event loop is run by hand, and the few waits for the loopback
// stack to pass a packet on are polls that return as soon as it has (a bound only
// stops a stuck run). Connecting costs tens of microseconds, so an input makes at most
// one costly move; see Harness::Heavy.
//
// The peers are plain non-blocking POSIX sockets: what they do happens at once, in the
// order the script says, and they see exactly what our side sent.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define SOCKETS_FUZZ_LSAN 1
#endif
#endif
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "loopback.h"
#include "match/session.h"
#include "net/protocol.h"
#include "netio/host_names.h"
#include "netio/socket_connection.h"
#include "netio/sockets.h"
#include "plain_application.h"
// Last: its Check macro would rename the members called Check of the headers above.
#include "check.h"

using namespace korvalis;

namespace {

// The inputs since the last one that started anew: the connections carry over from
// input to input, so a fault may need them to show again. On a fault they are written
// to <artifact prefix>sockets-history/ as 0000, 0001, ...: given in that order to the
// fuzzer binary (which runs its file arguments in order), they replay the run.
std::vector<QByteArray>& History() {
    static std::vector<QByteArray> inputs;
    return inputs;
}
std::string& HistoryDir() {
    static std::string dir = "sockets-history";
    return dir;
}

void WriteHistory() {
    ::mkdir(HistoryDir().c_str(), 0755);
    for (size_t i = 0; i < History().size(); ++i) {
        const std::string path = HistoryDir() + "/" + std::to_string(10000 + i).substr(1);
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(History()[i].constData(), 1, size_t(History()[i].size()), out);
            std::fclose(out);
        }
    }
    std::fprintf(stderr, "sockets_fuzz: the %zu inputs leading here are in %s/\n", History().size(),
                 HistoryDir().c_str());
}

// The script, op by op; past its end every byte reads as 0.
struct Feed {
    const uint8_t* data;
    size_t size, pos = 0;
    bool empty() const { return pos >= size; }
    uint8_t next() { return pos < size ? data[pos++] : 0; }
};

// The bytes a peer sends before its accept: dropped by our side, they are told apart
// from the ones after it, which never hold this value.
constexpr char kBefore = '\xFF';

int FreePort() {
    const int fd = LoopbackSocket(SOCK_STREAM);
    Check(fd >= 0);
    const int port = PortOf(fd);
    ::close(fd);
    return port;
}

// A socket on 127.0.0.1, bound to a port of the system's choice; listening or not.
int BoundSocket(bool listening, int& port) {
    const int fd = LoopbackSocket(SOCK_STREAM | SOCK_NONBLOCK);
    Check(fd >= 0);
    if (listening) Check(::listen(fd, 16) == 0);
    port = PortOf(fd);
    return fd;
}

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
}

// Nagle's algorithm would hold a second small write back until the first is
// acknowledged, and the other end delays its acknowledgement by 40 ms: off on both
// ends of every connection, so no input waits for it.
void NoDelay(qintptr fd) {
    const int one = 1;
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Closes with a reset: no TIME_WAIT left behind by millions of connections.
void Reset(int fd) {
    const linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(fd);
}

// One end of a connection on the peers' side.
struct End {
    int fd = -1;
    bool sawEnd = false;    // end of stream or an error read
    bool wrClosed = false;  // shut down for writing
    QByteArray got;         // everything read
    QByteArray expected;    // everything our side wrote to it
    qint64 sent = 0;

    bool watch = false;  // read at every turn, for its end
    bool open() const { return fd >= 0; }
    bool Owed() const { return watch || got.size() < expected.size(); }
    // Reads what has come; true when anything did.
    bool Drain() {
        if (fd < 0 || sawEnd) return false;
        bool any = false;
        char buf[65536];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                got.append(buf, n);
                any = true;
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                sawEnd = true;
                any = true;
            }
            break;
        }
        // Our side writes nothing it was not asked to, and in order.
        Check(got.size() <= expected.size());
        Check(std::equal(got.begin(), got.end(), expected.begin()));
        return any;
    }
    qint64 Send(const QByteArray& bytes) {
        if (fd < 0 || wrClosed) return 0;
        const ssize_t n =
            ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n <= 0) return 0;
        sent += n;
        return n;
    }
    void Close(bool reset) {
        if (fd < 0) return;
        if (reset)
            Reset(fd);
        else
            ::close(fd);
        *this = End();
    }
};

enum class PeerState { None, Refused, Waiting, Away };

struct ClientPeer {
    End end;
    PeerState state = PeerState::None;
};

// Who may report, and what, at this moment.
enum class Now { Pump, ActivateServer, ActivateClient, Silent };

class Harness;

// What the peer session does for the match's "close the active socket": the client
// socket when it is active, else the server.
void CloseActive(Sockets& s) {
    if (s.IsClientActive())
        s.DeactivateClient();
    else
        s.DeactivateServer();
}

class Events : public SocketEvents {
public:
    explicit Events(Harness& h) : h_(h) {}
    void ServSockListen() override;
    bool ServSockClientConnect(bool otherHeld) override;
    void ClSockConnecting() override;
    void ClSockDisconnect(bool serverSide) override;
    void ServSockClientError(const QString& report) override;
    void SockReadable(Connection& conn, bool serverSide) override;

private:
    Harness& h_;
};

// How the handler of SockReadable reads, and what it does once inside.
struct ReadMode {
    int chunk = 0;       // 0: everything at once
    int leave = 0;       // bytes left unread when it stops (below the longest message)
    bool none = false;   // reads nothing (a message box is open)
    uint8_t inside = 0;  // a one-shot action inside the handler; 0: none
};

class Harness {
public:
    Harness() {
        std::signal(SIGPIPE, SIG_IGN);
        sockets->SetEvents(&events);
        // The listening socket is made at the first listen, not before.
        Check(server() == nullptr);
        port = FreePort();
        otherPort = FreePort();
        peerServer = BoundSocket(true, peerPort);
        closedSocket = BoundSocket(false, closedPort);
    }

    // --- The event loop, run by hand ---

    void Round() {
        ++rounds;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the ends that are owed bytes or watched for their end are read at each
        // turn (a read is a system call); EndInput reads them all.
        for (ClientPeer& p : peers)
            if (p.end.Owed()) p.end.Drain();
        if (clEnd.Owed()) clEnd.Drain();
        for (End& e : oldClEnds) e.Drain();
    }
    // Runs the loop until done() holds; past a few quick turns it lets the loopback
    // stack catch up for a moment at a time. False after `boundMs`: the caller decides
    // whether that is a fault.
    // The name of address as the peer session looks it up: the answer comes as an
    // event, never inside the call, and the loop runs until it has (the sockets may
    // report meanwhile).
    QString LookedUp(const QHostAddress& address, int timeoutMs = 1000) {
        QObject context;
        bool answered = false, inside = true;
        QString name;
        LookUpName(
            address, &context,
            [&](const QString& n) {
                Check(!inside && !answered);
                answered = true;
                name = n;
            },
            timeoutMs);
        inside = false;
        Check(PumpUntil([&] { return answered; }));
        return name;
    }
    bool PumpUntil(const std::function<bool()>& done, int boundMs = 8000) {
        QElapsedTimer t;
        for (int turn = 0;; ++turn) {
            Round();
            if (done()) return true;
            if (turn == 4) t.start();
            if (turn > 4) {
                if (t.elapsed() > boundMs) return false;
                ::poll(nullptr, 0, 0);
                if (turn > 40) ::usleep(100);
            }
        }
    }
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) Round();
    }

    // --- The model's checks ---

    void Enter(Now n) { now = n; }
    int Peer(int i) const { return i & 3; }
    ClientPeer* ServerPeer() { return serverPeer >= 0 ? &peers[size_t(serverPeer)] : nullptr; }

    void CheckServerBytes(const QByteArray& bytes) {
        for (char b : bytes) {
            if (postGot == 0 && b == kBefore) {
                Check(++beforeGot <= beforeSent);
                continue;
            }
            Check(postGot < srvPost.size());
            Check(srvPost[postGot] == b);
            ++postGot;
        }
    }
    void CheckClientBytes(const QByteArray& bytes) {
        Check(clGot.size() + bytes.size() <= clSentToUs.size());
        Check(std::equal(bytes.begin(), bytes.end(), clSentToUs.begin() + clGot.size()));
        clGot.append(bytes);
    }

    // A read the way the reader makes one: up to `chunk` bytes at a time while more
    // than `leave` wait.
    void Read(Connection& conn, bool serverSide, const ReadMode& m) {
        Check(conn.bytesAvailable() <= SocketConnection::kReadBufferBytes);
        if (m.none) return;
        // Past 32 chunks the rest comes at once: a byte at a time through a full
        // buffer would cost more than the rest of the input.
        for (int chunks = 0;; ++chunks) {
            const qint64 avail = conn.bytesAvailable();
            if (avail <= m.leave) break;
            const qint64 want = m.chunk && chunks < 32 ? std::min<qint64>(m.chunk, avail - m.leave)
                                                       : avail - m.leave;
            const QByteArray part = conn.receive(want);
            Check(part.size() == want);
            if (serverSide)
                CheckServerBytes(part);
            else
                CheckClientBytes(part);
        }
    }

    // --- Our side's own calls ---

    void ActivateServer(int choice) {
        static const int kBad[] = {0, 65536, -5};
        int p = port;
        switch (choice % 6) {
            case 0:
            case 1:
                p = port;
                break;
            case 2:
                p = otherPort;
                break;  // free, probably
            case 3:
                p = peerPort;
                break;  // in use by a peer's listening socket
            default:
                p = kBad[choice % 3];
                break;
        }
        sockets->SetServerPort(p);
        Check(sockets->ServerPort() == p);
        const bool wasListening = sockets->IsServerActive();
        const bool samePort = wasListening && server()->serverPort() == p;
        listened = errors = 0;
        Enter(Now::ActivateServer);
        sockets->ActivateServer();
        Enter(Now::Pump);
        // One report: it listens, or why not.
        Check(listened + errors == 1);
        if (listened) {
            Check(sockets->IsServerActive() && server()->serverPort() == p);
        } else {
            Check(p != port && !sockets->IsServerActive());
        }
        if (!samePort && wasListening) ForgetServerClient();
        if (p < 1 || p > 65535) Check(errors == 1);
        listenPort = sockets->IsServerActive() ? server()->serverPort() : 0;
        CheckClosesFinish();
    }
    // Our side closed the server's client: no report of it will ever come.
    void ForgetServerClient() {
        if (ClientPeer* p = ServerPeer()) {
            p->state = PeerState::Away;
            p->end.watch = true;
            closingPeer = serverPeer;  // checked to hear everything, then the end
        }
        serverPeer = -1;
        serverConn = nullptr;
        accepted = false;
    }
    void Deactivate(int which) {
        Enter(Now::Silent);
        const bool clientActive = sockets->IsClientActive();
        const bool serverGoes = which == 1 || which == 2 || (which == 0 && !clientActive);
        const bool clientGoes = which == 2 || which == 3 || (which == 0 && clientActive);
        switch (which) {
            case 0:
                CloseActive(*sockets);
                break;
            case 1:
                sockets->DeactivateServer();
                break;
            case 2:
                sockets->CloseAll();
                break;
            default:
                sockets->DeactivateClient();
                break;
        }
        Enter(Now::Pump);
        if (serverGoes) {
            Check(!sockets->IsServerActive());
            Check(sockets->WaitingClientAddress().isNull());
            listenPort = 0;
            ForgetServerClient();
        }
        if (clientGoes) {
            Check(!sockets->IsClientActive());
            ForgetClient();
        }
        CheckClosesFinish();
    }
    void ForgetClient() {
        if (clEnd.open()) {
            clEnd.watch = true;
            oldClEnds.push_back(clEnd);
            clEnd = End();
        }
        clientState = 0;
        clientConn = nullptr;
    }
    // What our side wrote before its close still goes out, then the connection ends.
    // Not to a peer that shut its own side: Qt closes the connection as soon as it
    // reads the end, and drops what it still had to send.
    void CheckClosesFinish() {
        const auto finished = [](const End& e) {
            return !e.open() || (e.sawEnd && (e.wrClosed || e.got.size() == e.expected.size()));
        };
        Check(PumpUntil([&] {
            if (closingPeer >= 0 && !finished(peers[size_t(closingPeer)].end)) return false;
            for (const End& e : oldClEnds)
                if (!finished(e)) return false;
            return true;
        }));
        if (closingPeer >= 0) peers[size_t(closingPeer)].end.Close(true);
        closingPeer = -1;
        for (End& e : oldClEnds) e.Close(true);
        oldClEnds.clear();
    }

    void Accept() {
        // The match accepts a client once; a second accept would drop what waits unread.
        if (accepted) return;
        Enter(Now::Silent);
        Connection* conn = sockets->AcceptFirstClient();
        Enter(Now::Pump);
        ClientPeer* p = ServerPeer();
        if (!p) {
            Check(conn == nullptr);  // nobody waits
            return;
        }
        Check(conn != nullptr);
        Check(!sockets->IsClientConnection(conn));
        accepted = true;
        serverConn = conn;
        p->end.expected.append(AcceptSignal());
        Check(PumpUntil([&] { return p->end.sawEnd || p->end.got.size() >= 1; }));
    }

    void ActivateClient(int choice) {
        int p = peerPort;
        QString host, address = QStringLiteral("127.0.0.1");
        bool expectPeer = true;
        switch (choice % 8) {
            case 0:
            case 1:
            case 2:
                break;
            case 3:
                host = QStringLiteral("localhost");
                break;  // resolved by the socket
            case 4:
                p = closedPort;
                expectPeer = false;
                break;  // refused
            case 5:
                address = QStringLiteral("::1");
                expectPeer = false;
                break;  // refused
            case 6:
                p = choice & 8 ? 0 : 70000;
                expectPeer = false;
                break;
            default:
                address.clear();
                expectPeer = false;
                break;  // no host at all
        }
        ForgetClient();
        errors = 0;
        connecting = 0;
        clientState = 1;
        clSentToUs.clear();
        clGot.clear();
        Enter(Now::ActivateClient);
        sockets->SetClientTarget(p, host, address);
        Check(sockets->ClientPort() == p && sockets->ClientHost() == host &&
              sockets->ClientAddress() == address);
        sockets->ActivateClient();
        Enter(Now::Pump);
        CheckClosesFinish();
        if (p < 1 || p > 65535) {
            Check(errors == 1 && !sockets->IsClientActive());
            clientState = 0;
            return;
        }
        if (!expectPeer) {
            // Refused or not found: one report, and the socket is down.
            Check(PumpUntil([&] { return errors > 0; }));
            Check(errors == 1 && connecting == 0);
            Check(PumpUntil([&] { return !sockets->IsClientActive(); }));
            clientState = 0;
            return;
        }
        // The peer takes the connection; our side reports it made.
        Check(PumpUntil([&] {
            if (!clEnd.open()) {
                const int fd = ::accept4(peerServer, nullptr, nullptr, SOCK_NONBLOCK);
                if (fd >= 0) {
                    clEnd.fd = fd;
                    NoDelay(fd);
                }
            }
            return clEnd.open() && connecting == 1;
        }));
        Check(errors == 0 && sockets->IsClientActive());
    }

    // From 127.0.0.1 (or ::1) when `home`, the address whose name is looked up;
    // otherwise from another loopback address.
    void Connect(int i, bool v6, bool home) {
        ClientPeer& p = peers[size_t(i)];
        DropPeer(i, true);
        // Our side closes first at times, which leaves its end in TIME_WAIT for a
        // minute; the loopback stack then refuses a new connection from the same address
        // and port (or leaves it waiting). So the peers come from addresses and ports
        // taken in turn (ports 20000 to 29999, outside the ephemeral range): 127.0.0.1
        // and ::1 each use a port again after 10,000 connections, 127.0.0.2 to
        // 127.0.0.8 after 70,000; one still taken is skipped (a process before this one
        // may have left it, on the same port of ours), and the last try takes a port of
        // the system's choice.
        bool started = false;
        for (int tries = 0; tries < 16 && !started; ++tries) {
            p.end.fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            NoDelay(p.end.fd);
            const int one = 1;
            ::setsockopt(p.end.fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            const uint32_t n = home ? nextHome++ : nextSource++;
            const uint16_t sourcePort = tries == 15 ? 0 : uint16_t(20000 + n % 10000);
            int r;
            if (v6) {
                sockaddr_in6 a{};
                a.sin6_family = AF_INET6;
                a.sin6_addr = in6addr_loopback;
                a.sin6_port = htons(sourcePort);
                r = ::bind(p.end.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
                a.sin6_port = htons(uint16_t(port));
                if (r == 0) r = ::connect(p.end.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            } else {
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK + (home ? 0 : 1 + (n / 10000) % 7));
                a.sin_port = htons(sourcePort);
                r = ::bind(p.end.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                a.sin_port = htons(uint16_t(port));
                if (r == 0) r = ::connect(p.end.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            }
            started = r == 0 || errno == EINPROGRESS;
            if (!started) p.end.Close(true);
        }
        if (!started) {
            p.state = PeerState::None;
            return;
        }
        pollfd w{p.end.fd, POLLOUT, 0};
        if (::poll(&w, 1, 1000) != 1) {
            // Now and then, on a loaded machine, the loopback stack leaves a connection
            // unanswered for seconds (a lost SYN waits for its resend). That is the
            // system's, not ours: the peer gives up, and should our side still see that
            // connection come and go, it may once without a connect under way.
            p.end.Close(true);
            p.state = PeerState::None;
            ++strays;
            return;
        }
        int err = 0;
        socklen_t n = sizeof err;
        ::getsockopt(p.end.fd, SOL_SOCKET, SO_ERROR, &err, &n);
        if (listenPort != port) {
            // Nobody listens on that port: refused.
            Check(err == ECONNREFUSED);
            p.end.Close(true);
            p.state = PeerState::Refused;
            return;
        }
        if (err != 0) {
            // Refused though we listen: the loopback stack's old TIME_WAIT again.
            p.end.Close(true);
            p.state = PeerState::None;
            ++strays;
            return;
        }
        const bool mayWait = serverPeer < 0;
        connectedNow = -1;
        connectingPeer = i;
        // The listening socket takes it: our side hears of it or turns it away.
        const int listenFd = int(server()->socketDescriptor());
        pollfd l{listenFd, POLLIN, 0};
        ::poll(&l, 1, 8000);
        Check(PumpUntil([&] { return !Readable(listenFd) && !server()->hasPendingConnections(); }));
        Round();
        connectingPeer = -1;
        if (mayWait) Check(connectedNow == i);
        if (connectedNow == i && answer) {
            p.state = PeerState::Waiting;
        } else {
            p.state = PeerState::Away;
            p.end.watch = true;
            // Turned away at once: closed, without a byte.
            Check(PumpUntil([&] { return p.end.sawEnd; }));
            Check(p.end.got.isEmpty());
        }
    }
    // The message box closes, or the handler reads another way from now on: it reads
    // what waits at once.
    void Unblock() {
        mode.none = false;
        if (accepted && serverConn) Read(*serverConn, true, mode);
        if (clientConn) Read(*clientConn, false, mode);
    }
    // The peer closes; a client ours still keeps is reported gone, once.
    void DropPeer(int i, bool reset) {
        ClientPeer& p = peers[size_t(i)];
        if (!p.end.open()) return;
        const bool ours = i == serverPeer;
        if (ours) Unblock();
        p.end.Close(reset);
        p.state = PeerState::None;
        if (closingPeer == i) closingPeer = -1;
        if (ours) {
            Check(PumpUntil([&] { return serverPeer < 0; }));
            Check(sockets->WaitingClientAddress().isNull());
        }
    }
    void HalfClose(int i) {
        ClientPeer& p = peers[size_t(i)];
        if (!p.end.open() || p.end.wrClosed) return;
        if (i == serverPeer) Unblock();
        ::shutdown(p.end.fd, SHUT_WR);
        p.end.wrClosed = true;
        // The peer said its last: our side reads what came, and lets it go.
        if (i == serverPeer) Check(PumpUntil([&] { return serverPeer < 0; }));
    }

    void PeerSend(int i, const QByteArray& raw) {
        ClientPeer& p = peers[size_t(i)];
        if (!p.end.open()) return;
        const bool ours = i == serverPeer;
        if (ours && accepted) {
            QByteArray bytes = raw;
            for (char& c : bytes)
                if (c == kBefore) c = '\xFE';
            const qint64 n = p.end.Send(bytes);
            srvPost.append(bytes.left(n));
        } else {
            const qint64 n = p.end.Send(QByteArray(raw.size(), kBefore));
            if (ours) beforeSent += n;
        }
        Pump(1);
    }
    void ServerPeerSendToClient(const QByteArray& bytes) {
        if (!clEnd.open()) return;
        const qint64 n = clEnd.Send(bytes);
        clSentToUs.append(bytes.left(n));
        Pump(1);
    }

    // Everything the peers sent to a connection still open arrives: the handler,
    // reading the reader's way, leaves at most `leave` bytes; then, read to the end by
    // hand, nothing is missing.
    void CheckWhole() {
        mode.inside = 0;
        Unblock();
        if (ClientPeer* p = ServerPeer(); p && accepted && !p->end.wrClosed) {
            Check(PumpUntil([&] { return !accepted || postGot + mode.leave >= srvPost.size(); }));
            if (accepted && serverConn) {
                ReadMode all;
                Check(PumpUntil([&] {
                    if (accepted && serverConn) Read(*serverConn, true, all);
                    return !accepted || postGot == srvPost.size();
                }));
            }
        }
        if (clientConn && clEnd.open() && clientState == 2 && !clEnd.wrClosed) {
            Check(PumpUntil(
                [&] { return !clientConn || clGot.size() + mode.leave >= clSentToUs.size(); }));
            ReadMode all;
            Check(PumpUntil([&] {
                if (clientConn) Read(*clientConn, false, all);
                return !clientConn || clGot.size() == clSentToUs.size();
            }));
        }
        // And the peers have what our side wrote.
        Check(PumpUntil([&] {
            for (const ClientPeer& p : peers)
                if (p.end.open() && !p.end.sawEnd && p.end.got.size() != p.end.expected.size())
                    return false;
            return !clEnd.open() || clEnd.sawEnd || clEnd.got.size() == clEnd.expected.size();
        }));
    }

    // Between two inputs the connections that are up stay up (connecting costs more
    // than most inputs); the rest is closed, the handler reads plainly again, and what
    // has been checked is forgotten, so nothing grows from input to input.
    void EndInput() {
        mode = ReadMode();
        answer = true;
        for (ClientPeer& p : peers) p.end.Drain();
        clEnd.Drain();
        CheckClosesFinish();
        for (int i = 0; i < 4; ++i)
            if (i != serverPeer) DropPeer(i, true);
        const auto forget = [](End& e) {
            if (e.got.size() == e.expected.size()) e.got.clear(), e.expected.clear();
        };
        for (ClientPeer& p : peers) forget(p.end);
        forget(clEnd);
        if (postGot == srvPost.size()) {
            srvPost.clear();
            postGot = 0;
        }
        if (clGot.size() == clSentToUs.size()) clGot.clear(), clSentToUs.clear();
        // Closed sockets are deleted: at most the server's client and ours are left.
        Check(PumpUntil([&] { return sockets->findChildren<QTcpSocket*>().size() <= 2; }));
    }

    // Back to the state every input starts from: listening on `port`, nobody connected,
    // and no socket left over.
    void Reset() {
        Enter(Now::Silent);
        sockets->DeactivateClient();
        Enter(Now::Pump);
        ForgetClient();
        CheckClosesFinish();
        for (int i = 0; i < 4; ++i) DropPeer(i, true);
        if (clEnd.open()) clEnd.Close(true);
        mode = ReadMode();
        // Every socket closed is deleted: none outlives its input.
        Check(PumpUntil([&] { return sockets->findChildren<QTcpSocket*>().isEmpty(); }));
        answer = true;
        if (listenPort != port) Listen();
        for (ClientPeer& p : peers) p = ClientPeer();
        serverPeer = -1;
        accepted = false;
        serverConn = nullptr;
        srvPost.clear();
        beforeSent = beforeGot = postGot = 0;
        clientState = 0;
    }

    // The program ends with connections up, and starts again: every socket closes
    // without a word to the match, and the peers see their connections end.
    void EndProgram() {
        Enter(Now::Silent);
        delete sockets;
        Enter(Now::Pump);
        sockets = new Sockets;
        sockets->SetEvents(&events);
        Check(server() == nullptr);
        serverPeer = closingPeer = -1;
        accepted = false;
        serverConn = nullptr;
        clientState = 0;
        clientConn = nullptr;
        listenPort = 0;
        if (clEnd.open()) oldClEnds.push_back(clEnd);
        clEnd = End();
        for (ClientPeer& p : peers) p.end.watch = true;
        Check(PumpUntil([&] {
            for (const ClientPeer& p : peers)
                if (p.end.open() && !p.end.sawEnd) return false;
            for (const End& e : oldClEnds)
                if (!e.sawEnd) return false;
            return true;
        }));
        for (End& e : oldClEnds) e.Close(true);
        oldClEnds.clear();
        for (int i = 0; i < 4; ++i) DropPeer(i, true);
        Listen();
    }

    // The listening socket activated on the harness's port: it reports listening once.
    void Listen() {
        // The port was free when it was chosen, but not held: the workers fuzzing beside
        // this one dial out from the same range of ports, and one of their connections
        // may take it before the listen (a job's first, empty input then stopped on
        // this check). A port taken so is given up for another one.
        for (int attempt = 0;; ++attempt) {
            sockets->SetServerPort(port);
            listened = errors = 0;
            Enter(Now::ActivateServer);
            sockets->ActivateServer();
            Enter(Now::Pump);
            if (listened == 1 || errors == 0 || attempt == 4) break;
            port = FreePort();
        }
        Check(listened == 1);
        listenPort = port;
    }

    void NewServerClient(int i) {
        serverPeer = i;
        accepted = false;
        serverConn = nullptr;
        srvPost.clear();
        beforeSent = beforeGot = postGot = 0;
        peerEndSeen = false;
    }

    Events events{*this};
    Sockets* sockets = new Sockets;  // made anew when the program ends and starts again
    QTcpServer* server() const {
        return sockets->findChild<QTcpServer*>(QStringLiteral("ServSock"));
    }
    int port = 0, otherPort = 0, peerPort = 0, closedPort = 0;
    int peerServer = -1, closedSocket = -1;
    int listenPort = 0;  // where our side listens now; 0: nowhere
    Now now = Now::Pump;
    int listened = 0, errors = 0, connecting = 0;
    bool answer = true;  // ServSockClientConnect's answer
    ReadMode mode;
    int inHandler = 0;
    long rounds = 0;  // turns of the loop so far
    // The costly ops (a connection made, a big send, a lookup) an input may still
    // make; the rest are skipped, so an input costs what its cheap ops cost.
    int heavy = 0;
    bool Heavy() { return heavy > 0 && heavy--; }

    std::array<ClientPeer, 4> peers;
    int connectingPeer = -1, connectedNow = -1, closingPeer = -1;
    int strays = 0;  // connections the peers gave up on before they were made
    // The peers' next address and port.
    uint32_t nextSource = uint32_t(::getpid()) * 7919u, nextHome = uint32_t(::getpid()) * 7919u;
    int serverPeer = -1;  // the peer our server keeps: waiting, or accepted
    bool accepted = false;
    bool peerEndSeen = false;
    Connection* serverConn = nullptr;
    QByteArray srvPost;  // what that peer sent after its accept
    qint64 beforeSent = 0, beforeGot = 0, postGot = 0;

    int clientState = 0;  // 0: down, 1: connecting, 2: connected
    Connection* clientConn = nullptr;
    End clEnd;  // the peer's end of our client's connection
    std::vector<End> oldClEnds;
    QByteArray clSentToUs, clGot;
};

void Events::ServSockListen() {
    Check(h_.now == Now::ActivateServer);
    ++h_.listened;
}

bool Events::ServSockClientConnect(bool otherHeld) {
    Check(h_.now == Now::Pump && h_.inHandler == 0);
    // The sockets tell whether a client is kept already.
    Check(otherHeld == (h_.serverPeer >= 0));
    if (h_.connectingPeer < 0 && h_.strays > 0) {
        --h_.strays;  // a connection a peer gave up on: turned away, as nobody takes it
        return false;
    }
    Check(h_.connectingPeer >= 0 && h_.connectedNow < 0);
    // One client at a time, as the peer session decides: a further one is turned away
    // and the one kept stays.
    if (otherHeld) {
        h_.connectedNow = h_.connectingPeer;
        return false;
    }
    Check(h_.sockets->IsServerActive());
    Check(QHostAddress(h_.sockets->WaitingClientAddress()).isLoopback());
    h_.connectedNow = h_.connectingPeer;
    for (QTcpSocket* s : h_.server()->findChildren<QTcpSocket*>())
        if (s->state() == QAbstractSocket::ConnectedState) NoDelay(s->socketDescriptor());
    if (h_.answer) h_.NewServerClient(h_.connectingPeer);
    return h_.answer;
}

void Events::ClSockConnecting() {
    Check(h_.now == Now::Pump);
    Check(h_.clientState == 1 && h_.connecting == 0);
    ++h_.connecting;
    h_.clientState = 2;
    for (QTcpSocket* s : h_.sockets->findChildren<QTcpSocket*>(QStringLiteral("ClSock"),
                                                               Qt::FindDirectChildrenOnly))
        if (s->state() == QAbstractSocket::ConnectedState) NoDelay(s->socketDescriptor());
    Check(h_.sockets->IsClientActive());
}

void Events::ClSockDisconnect(bool serverSide) {
    Check(h_.now == Now::Pump);
    if (serverSide) {
        // The client ours kept, once; never one we closed ourselves.
        Check(h_.serverPeer >= 0);
        h_.peerEndSeen = true;
        h_.serverPeer = -1;
        h_.serverConn = nullptr;
        h_.accepted = false;
        Check(h_.sockets->WaitingClientAddress().isNull());
        Check(h_.sockets->AcceptFirstClient() == nullptr);
    } else {
        Check(h_.clientState == 2);
        h_.clientState = 0;
        h_.clientConn = nullptr;
        Check(!h_.sockets->IsClientActive());
    }
}

void Events::ServSockClientError(const QString& report) {
    Check(h_.now != Now::Silent);
    Check(!report.isEmpty());
    ++h_.errors;
}

void Events::SockReadable(Connection& conn, bool serverSide) {
    Check(h_.now == Now::Pump);
    Check(h_.sockets->IsClientConnection(&conn) == !serverSide);
    if (serverSide) {
        Check(h_.accepted && &conn == h_.serverConn);
    } else {
        Check(h_.clientState == 2);
        h_.clientConn = &conn;
    }
    ++h_.inHandler;
    h_.Read(conn, serverSide, h_.mode);
    const uint8_t inside = h_.mode.inside;
    h_.mode.inside = 0;
    switch (inside) {
        case 1:  // a reply, at once
            if (serverSide && h_.ServerPeer()) {
                const QByteArray reply = MsgChat("ok");
                conn.send(reply);
                h_.ServerPeer()->end.expected.append(reply);
            } else if (!serverSide && h_.clEnd.open()) {
                const QByteArray reply = MsgShot(CellPos{3, 4});
                conn.send(reply);
                h_.clEnd.expected.append(reply);
            }
            break;
        case 2:  // a message box: the loop runs inside the read
            h_.Pump(2);
            break;
        case 3: {  // the match gives up on this connection inside the read
            const bool clientActive = h_.sockets->IsClientActive();
            h_.Enter(Now::Silent);
            CloseActive(*h_.sockets);
            h_.Enter(Now::Pump);
            if (clientActive) {
                h_.ForgetClient();
            } else {
                h_.listenPort = 0;
                h_.ForgetServerClient();
            }
            break;
        }
        case 4: {  // the peer's address, for the status line's look-up (loopback: no DNS)
            const QString a =
                serverSide ? h_.sockets->WaitingClientAddress() : h_.sockets->ServerAddress();
            Check(a.isEmpty() || QHostAddress(a).isLoopback());
            break;
        }
        default:
            break;
    }
    --h_.inHandler;
}

QByteArray Bytes(Feed& f, int n) {
    QByteArray out;
    for (int i = 0; i < n && !f.empty(); ++i) out.append(char(f.next()));
    return out;
}

// Big sends that fill the buffers on both sides: a counting pattern, made once.
QByteArray Flood(int kb, uint8_t seed) {
    static const QByteArray pattern = [] {
        QByteArray out(65 * 1024 + 256, Qt::Uninitialized);
        for (int i = 0; i < out.size(); ++i) out[i] = char((i * 7) % 251);
        return out;
    }();
    return pattern.mid(seed, kb * 1024);
}

void HostNames(Feed& f) {
    // The addresses a client can type, from a list of made-up local ones.
    QList<QHostAddress> local;
    const int n = f.next() % 6;
    for (int i = 0; i < n; ++i) {
        const uint8_t kind = f.next();
        Q_IPV6ADDR v6{};
        for (int k = 0; k < 16; ++k) v6[k] = 0;
        switch (kind % 6) {
            case 0:
                local << QHostAddress(quint32(f.next()) << 24 | quint32(f.next()) | 0x00010000u);
                break;
            case 1:
                local << QHostAddress(QHostAddress::LocalHost);
                break;
            case 2:
                local << QHostAddress(QHostAddress::AnyIPv4);
                break;
            case 3:  // link-local or ordinary IPv6
                v6[0] = kind & 8 ? 0xfe : 0xfd;
                v6[1] = kind & 8 ? 0x80 : 0x00;
                v6[15] = f.next();
                local << QHostAddress(v6);
                break;
            case 4:  // an IPv4 address mapped into IPv6
                v6[10] = v6[11] = 0xff;
                v6[12] = 10;
                v6[15] = f.next();
                local << QHostAddress(v6);
                break;
            default:
                local << (kind & 8 ? QHostAddress(QHostAddress::LocalHostIPv6) : QHostAddress());
                break;
        }
    }
    const int most = 1 + f.next() % 4;
    const QStringList usable = ClientUsableAddresses(local, most);
    Check(!usable.isEmpty() && usable.size() <= most);
    Check(QStringList(usable).removeDuplicates() == 0);
    bool seenV6 = false;
    for (const QString& s : usable) {
        const QHostAddress a(s);
        Check(!a.isNull());
        const bool v4 = a.protocol() == QAbstractSocket::IPv4Protocol;
        Check(!(v4 && seenV6));  // IPv4 first
        seenV6 = seenV6 || !v4;
        if (s == QStringLiteral("127.0.0.1")) {
            Check(usable.size() == 1);
            continue;
        }
        Check(!a.isLoopback() && !a.isMulticast() && !(a.isLinkLocal() && !v4));
        bool found = false;
        for (const QHostAddress& l : local) found = found || ShownAddress(l) == s;
        Check(found);
    }
    for (const QHostAddress& l : local) {
        bool v4 = false;
        const quint32 ip = l.toIPv4Address(&v4);
        if (v4) Check(ShownAddress(l) == QHostAddress(ip).toString());
    }
}

}  // namespace

// The connections carry over from input to input, so nearly every input that makes or
// closes one allocates more than it frees, or the other way round, and libFuzzer would
// run each of them again under a full leak scan. Its leak check between inputs is off:
// what no input may leave behind is the sockets, and Reset and EndInput count those.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzcheck::beforeAbort = WriteHistory;  // a failed check leaves the inputs to replay it
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    const std::string prefix = "-artifact_prefix=";
    for (int i = 1; i < *argc; ++i)
        if (std::string((*argv)[i]).rfind(prefix, 0) == 0)
            HistoryDir() = std::string((*argv)[i]).substr(prefix.size()) + "sockets-history";
    static char noLeakCheck[] = "-detect_leaks=0";
    args.push_back(noLeakCheck);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartPlainApplication("fuzz_sockets");
    static Harness* hp = [] {
        auto* h = new Harness;
        h->Reset();
        return h;
    }();
    Harness& h = *hp;

    Feed f{data, size};
    // The connections up from the inputs before stay up, unless the input starts anew.
    if (size > 0 && data[0] >= 0xF0) {
        History().clear();
        h.Reset();
        f.pos = 1;
    }
    if (History().size() == 2000) History().erase(History().begin(), History().begin() + 1000);
    History().emplace_back(reinterpret_cast<const char*>(data), qsizetype(size));
    h.heavy = 1;
    // Sixteen ops an input at most, and one list of host names: the state carries over,
    // so a longer script is only a slower input.
    bool namesDone = false;
    for (int ops = 0; !f.empty() && ops < 16; ++ops) {
        const uint8_t op = f.next();
        const uint8_t arg = f.next();
        static const bool trace = getenv("SOCKETS_FUZZ_TRACE") != nullptr;
        QElapsedTimer opTime;
        const long roundsBefore = h.rounds;
        opTime.start();
        struct Traced {
            bool on;
            int op;
            QElapsedTimer& t;
            Harness& h;
            long before;
            ~Traced() {
                if (on)
                    std::fprintf(stderr, "op %d: %lld us, %ld turns\n", op,
                                 (long long)t.nsecsElapsed() / 1000, h.rounds - before);
            }
        } traced{trace, op % 22, opTime, h, roundsBefore};
        switch (op % 22) {
            case 0:
            case 1:
                if (h.Heavy()) h.Connect(h.Peer(arg), arg & 4, arg & 8);
                break;
            case 2:
            case 3:
                h.PeerSend(h.Peer(arg), Bytes(f, 1 + (arg >> 2)));
                break;
            case 4:
                if (h.Heavy()) h.PeerSend(h.Peer(arg), Flood(1 + (arg >> 2), arg));
                break;
            case 5:
                h.DropPeer(h.Peer(arg), arg & 4);
                break;
            case 6:
                h.HalfClose(h.Peer(arg));
                break;
            case 7:
            case 8:
                h.Accept();
                break;
            case 9:
                h.answer = arg & 1;
                break;
            case 10:
                if (h.Heavy()) h.ActivateServer(arg);
                break;
            case 11:
                if (arg % 5 < 4)
                    h.Deactivate(arg % 5);
                else if (h.Heavy())
                    h.EndProgram();
                break;
            case 12:
            case 13:
                if (h.Heavy()) h.ActivateClient(arg);
                break;
            case 14:
                h.ServerPeerSendToClient(Bytes(f, 1 + (arg >> 2)));
                break;
            case 15:
                if (h.Heavy()) h.ServerPeerSendToClient(Flood(1 + (arg >> 3), arg));
                break;
            case 16:
                if (h.clEnd.open()) {
                    if (arg & 1) {
                        ::shutdown(h.clEnd.fd, SHUT_WR);
                        h.clEnd.wrClosed = true;
                    } else {
                        const bool ours = h.clientState == 2;
                        if (ours) h.Unblock();
                        h.clEnd.Close(arg & 2);
                        // Our client hears of the close, once.
                        if (ours) Check(h.PumpUntil([&] { return h.clientState == 0; }));
                    }
                }
                break;
            case 17: {  // our side writes
                const QByteArray bytes = Bytes(f, 1 + (arg >> 1));
                if (arg & 1) {
                    if (h.serverConn && h.ServerPeer()) {
                        h.serverConn->send(bytes);
                        h.ServerPeer()->end.expected.append(bytes);
                    }
                } else if (h.clientConn && h.clEnd.open()) {
                    h.clientConn->send(bytes);
                    h.clEnd.expected.append(bytes);
                }
                h.Pump(1);
                break;
            }
            case 18:
                h.mode.chunk = (arg >> 1) & 1 ? 1 + f.next() : 0;
                h.mode.leave = (arg >> 2) & 1 ? f.next() : 0;
                h.mode.inside = arg >> 5;
                if (arg & 1)
                    h.mode.none = true;
                else
                    h.Unblock();
                break;
            case 19:
                h.Pump(1 + arg % 4);
                break;
            case 20:
                if (!std::exchange(namesDone, true)) HostNames(f);
                break;
            default: {
                // The names our side shows: this machine's and its addresses, the waiting
                // client's, and reverse lookups of loopback (answered from /etc/hosts).
                if (arg % 5 != 0 && arg % 5 != 4 && !h.Heavy()) break;
                switch (arg % 5) {
                    case 0:
                        Check(!h.sockets->LocalHostName().isEmpty());
                        break;
                    case 1:
                        Check(!ClientUsableAddresses().isEmpty());
                        break;
                    case 2:
                        if (h.sockets->WaitingClientAddress() == QStringLiteral("127.0.0.1"))
                            Check(h.LookedUp(QHostAddress(h.sockets->WaitingClientAddress())) !=
                                  QStringLiteral("127.0.0.1"));
                        else if (!h.sockets->HasServerClient())
                            Check(h.sockets->WaitingClientAddress().isEmpty());
                        break;
                    case 3:
                        if (arg & 8) {
                            // A lookup cut off by its time limit: Qt 6.4 leaks the aborted
                            // lookup's slot object (56 bytes), so this runs once a process.
                            static bool once = false;
                            if (once) break;
                            once = true;
#ifdef SOCKETS_FUZZ_LSAN
                            __lsan::ScopedDisabler leaks;
#endif
                            Check(h.LookedUp(QHostAddress(QHostAddress::LocalHost), 0) !=
                                  QStringLiteral("127.0.0.1"));
                        } else {
                            Check(h.LookedUp(QHostAddress(QHostAddress::LocalHost)) !=
                                  QStringLiteral("127.0.0.1"));
                        }
                        break;
                    default: {
                        Check(h.LookedUp(QHostAddress()).isEmpty());
                        int p = -1;
                        const QByteArray text = Bytes(f, arg >> 4);
                        const bool ok = PeerSession::ParsePort(QString::fromLatin1(text), p);
                        bool expectOk = false;
                        const int expect = QString::fromLatin1(text).trimmed().toInt(&expectOk);
                        Check(ok == expectOk && (!ok || p == expect) && (ok || p == -1));
                        break;
                    }
                }
                break;
            }
        }
    }
    QElapsedTimer endTime;
    endTime.start();
    const long r0 = h.rounds;
    h.CheckWhole();
    const qint64 whole = endTime.nsecsElapsed() / 1000;
    const long r1 = h.rounds;
    h.EndInput();
    if (getenv("SOCKETS_FUZZ_TRACE"))
        std::fprintf(stderr, "whole %lld us %ld turns, reset %lld us %ld turns\n", (long long)whole,
                     r1 - r0, (long long)(endTime.nsecsElapsed() / 1000 - whole), h.rounds - r1);
    return 0;
}
