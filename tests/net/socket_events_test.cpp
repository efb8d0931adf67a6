// Sockets over loopback, reporting to a recording SocketEvents: the life of a
// connection as the match would hear it, with no match and no window at all.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <string>
#include <vector>

#include "net/sockets.h"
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
    bool ServSockClientConnect() override {
        log.push_back("client");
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
    p.server.StopListening();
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

}  // namespace
}  // namespace korvalis
