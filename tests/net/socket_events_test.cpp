// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sockets over loopback, reporting to a recording SocketEvents: the life of a
// connection as the match would hear it, with no match and no window at all.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "netio/sockets.h"
#include "support/spin.h"

namespace korvalis {
namespace {

using testing::SpinUntil;

int UnusedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

struct RecordingEvents : SocketEvents {
    void ServSockListen() override { log.push_back("listen"); }
    bool ServSockClientConnect(bool otherHeld) override {
        // One client at a time, as the peer session has it.
        if (otherHeld) return false;
        log.push_back("client");
        if (whileTaking) whileTaking();
        return takeClients;
    }
    void ClSockConnecting() override { log.push_back("connecting"); }
    void ClSockDisconnect(bool serverSide) override {
        log.push_back(serverSide ? "gone on server" : "gone on client");
    }
    void ServSockClientError(const QString&) override { log.push_back("error"); }
    void SockReadable(Connection& conn, bool serverSide) override {
        log.push_back(serverSide ? "bytes on server" : "bytes on client");
        readable = &conn;
    }
    bool heard(const std::string& event) const {
        return std::find(log.begin(), log.end(), event) != log.end();
    }

    std::vector<std::string> log;
    bool takeClients = true;
    Connection* readable = nullptr;
    // Runs while a new client is taken, as a window that shows it lets events run.
    std::function<void()> whileTaking;
};

struct Pair {
    Pair() {
        server.SetEvents(&serverEvents);
        client.SetEvents(&clientEvents);
        port = UnusedPort();
        server.SetServerPort(port);
        client.SetClientTarget(port, QString(), QStringLiteral("127.0.0.1"));
    }
    Sockets server;
    Sockets client;
    RecordingEvents serverEvents;
    RecordingEvents clientEvents;
    int port = 0;
};

TEST(Sockets, ReportTheLifeOfAConnection) {
    Pair p;
    ASSERT_NE(p.port, 0);
    p.server.ActivateServer();
    EXPECT_EQ(p.serverEvents.log, std::vector<std::string>{"listen"});
    EXPECT_TRUE(p.server.IsServerActive());

    p.client.ActivateClient();
    ASSERT_TRUE(SpinUntil(
        [&] { return p.serverEvents.heard("client") && p.clientEvents.heard("connecting"); }));
    EXPECT_FALSE(p.server.WaitingClientAddress().isNull());

    // The accept: its byte reaches the client, whose connection is the client side's.
    Connection* accepted = p.server.AcceptFirstClient();
    ASSERT_NE(accepted, nullptr);
    EXPECT_FALSE(p.server.IsClientConnection(accepted));
    ASSERT_TRUE(SpinUntil([&] { return p.clientEvents.heard("bytes on client"); }));
    ASSERT_NE(p.clientEvents.readable, nullptr);
    EXPECT_TRUE(p.client.IsClientConnection(p.clientEvents.readable));
    EXPECT_EQ(p.clientEvents.readable->receive(10), AcceptSignal());

    // And back: the server hears the client's bytes once it has accepted.
    p.clientEvents.readable->send(MsgName("Ion"));
    ASSERT_TRUE(SpinUntil([&] { return p.serverEvents.heard("bytes on server"); }));
    EXPECT_EQ(p.serverEvents.readable, accepted);

    // The client closes by itself: no word to its own events; the server hears it.
    p.client.DeactivateClient();
    ASSERT_TRUE(SpinUntil([&] { return p.serverEvents.heard("gone on server"); }));
    EXPECT_FALSE(p.clientEvents.heard("gone on client"));
    EXPECT_FALSE(p.serverEvents.heard("error"));
}

TEST(Sockets, AClientTheEventsRefuseIsClosedAtOnce) {
    Pair p;
    ASSERT_NE(p.port, 0);
    p.serverEvents.takeClients = false;
    p.server.ActivateServer();
    p.client.ActivateClient();
    ASSERT_TRUE(SpinUntil([&] { return p.clientEvents.heard("gone on client"); }));
    EXPECT_TRUE(p.serverEvents.heard("client"));
    EXPECT_EQ(p.server.AcceptFirstClient(), nullptr);
    EXPECT_TRUE(p.server.WaitingClientAddress().isNull());
    EXPECT_TRUE(p.server.IsServerActive());  // listening on for the next one
}

TEST(Sockets, AConnectionClosedAtOnceLeavesNoTimerBehind) {
    // Both ends retired with nothing left to send close at once; the guard against a
    // peer that never reads goes with each socket instead of waiting out its time.
    Pair p;
    ASSERT_NE(p.port, 0);
    p.server.ActivateServer();
    p.client.ActivateClient();
    ASSERT_TRUE(SpinUntil(
        [&] { return p.serverEvents.heard("client") && p.clientEvents.heard("connecting"); }));
    const QObject* dispatcher = QAbstractEventDispatcher::instance();
    const auto before = dispatcher->children().size();
    p.client.DeactivateClient();
    p.server.DeactivateServer();
    ASSERT_TRUE(SpinUntil([&] {
        // No event loop runs here, so the sockets' deferred deletes are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return p.client.findChildren<QTcpSocket*>().isEmpty() &&
               p.server.findChildren<QTcpSocket*>().isEmpty();
    }));
    EXPECT_EQ(dispatcher->children().size(), before);
}

TEST(Sockets, APortTheSystemCannotGiveIsAnError) {
    for (const int port : {0, 70000}) {
        Sockets s;
        RecordingEvents events;
        s.SetEvents(&events);
        s.SetServerPort(port);
        s.ActivateServer();
        EXPECT_EQ(events.log, std::vector<std::string>{"error"}) << port;
        EXPECT_FALSE(s.IsServerActive());
    }
}

// The listening socket is made at the first listen, once: a program that never serves
// runs none of the network library's server code at start.
TEST(Sockets, TheListeningSocketIsMadeAtTheFirstListen) {
    Sockets s;
    RecordingEvents events;
    s.SetEvents(&events);
    const auto servers = [&] { return s.findChildren<QTcpServer*>().size(); };
    EXPECT_EQ(servers(), 0);
    EXPECT_FALSE(s.IsServerActive());
    s.DeactivateServer();
    s.CloseAll();
    EXPECT_EQ(servers(), 0);
    EXPECT_TRUE(events.log.empty());
    s.SetServerPort(UnusedPort());
    for (int round = 0; round < 2; ++round) {
        s.ActivateServer();
        EXPECT_TRUE(s.IsServerActive()) << round;
        EXPECT_EQ(servers(), 1) << round;
        s.DeactivateServer();
        EXPECT_FALSE(s.IsServerActive()) << round;
    }
    EXPECT_EQ(events.log, (std::vector<std::string>{"listen", "listen"}));
}

// The server is listening with a recording events; the test dials it with plain sockets.
struct Listening {
    Listening() {
        server.SetEvents(&events);
        server.SetServerPort(UnusedPort());
        server.ActivateServer();
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.log.begin(), events.log.end(), event));
    }
    // A new caller is taken as the waiting client: the slot is free.
    bool slotFree() {
        const int before = count("client");
        QTcpSocket next;
        next.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(server.ServerPort()));
        const bool taken = SpinUntil([&] { return count("client") > before; }, 3000);
        next.abort();
        SpinUntil([&] { return count("gone on server") >= count("client"); }, 3000);
        return taken;
    }
    Sockets server;
    RecordingEvents events;
};

// A caller that sends as fast as it can, far more than the server keeps for a waiting
// client, and then closes: its close is seen and the slot is free again.
TEST(Sockets, AWaitingClientThatFloodsAndClosesIsSeenGone) {
    Listening l;
    l.events.whileTaking = [] { testing::SpinFor(300); };
    std::atomic<long long> sent{0};
    std::atomic<bool> closed{false};
    // Another program's sending, on a thread of its own so it never waits for our loop.
    std::thread flood([&, port = l.server.ServerPort()] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval patience{0, 300 * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
            const std::vector<char> chunk(64 * 1024, 'x');
            while (sent < (8 << 20)) {
                const ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (n <= 0) break;  // the server has stopped reading
                sent += n;
            }
        }
        ::close(fd);
        closed = true;
    });
    const bool done = SpinUntil([&] { return closed.load(); }, 10000);
    flood.join();
    ASSERT_TRUE(done);
    ASSERT_EQ(l.count("client"), 1);
    EXPECT_TRUE(SpinUntil([&] { return l.count("gone on server") == 1; }, 3000))
        << sent << " bytes sent";
    EXPECT_TRUE(l.server.WaitingClientAddress().isNull());
    EXPECT_TRUE(l.slotFree());
}

// Callers that connect and reset at once, one after another, while the window that
// shows each lets events run: none keeps the slot.
TEST(Sockets, CallersThatConnectAndResetLeaveTheSlotFree) {
    Listening l;
    l.events.whileTaking = [] { testing::SpinFor(5); };
    for (int i = 0; i < 100; ++i) {
        QTcpSocket caller;
        caller.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(l.server.ServerPort()));
        ASSERT_TRUE(caller.waitForConnected(2000)) << i;
        // A reset rather than a close: no lingering.
        const linger reset{1, 0};
        ::setsockopt(static_cast<int>(caller.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                     sizeof reset);
        caller.write(QByteArray(i % 7 * 1000, 'x'));
        caller.flush();
        caller.abort();
        if (i % 3 == 0) QCoreApplication::processEvents();
    }
    EXPECT_TRUE(SpinUntil([&] { return l.count("gone on server") == l.count("client"); }, 3000))
        << l.count("client") << " taken, " << l.count("gone on server") << " gone";
    EXPECT_TRUE(l.server.WaitingClientAddress().isNull());
    EXPECT_TRUE(l.slotFree());
}

// What a client sent before it was accepted never reaches the reader, even when the
// player accepts while the window that shows the client lets events run.
TEST(Sockets, BytesQueuedBeforeTheAcceptNeverReachTheReader) {
    Listening l;
    QTcpSocket caller;
    Connection* accepted = nullptr;
    l.events.whileTaking = [&] {
        testing::SpinFor(100);  // the early bytes arrive
        accepted = l.server.AcceptFirstClient();
    };
    caller.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(l.server.ServerPort()));
    ASSERT_TRUE(caller.waitForConnected(2000));
    caller.write(MsgShot(MakeCell(3, 1)));
    caller.flush();
    ASSERT_TRUE(SpinUntil([&] { return accepted != nullptr; }));
    ASSERT_TRUE(SpinUntil([&] { return caller.bytesAvailable() >= 1; }));
    EXPECT_EQ(caller.readAll(), AcceptSignal());
    // After the accept byte, the client speaks.
    caller.write(MsgName("Ion"));
    ASSERT_TRUE(SpinUntil([&] { return accepted->bytesAvailable() >= 5; }));
    testing::SpinFor(50);
    EXPECT_EQ(accepted->receive(100), MsgName("Ion"));
}

}  // namespace
}  // namespace korvalis
