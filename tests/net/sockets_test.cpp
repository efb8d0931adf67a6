// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt socket behind the reader's Connection, over loopback, and the host names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "netio/host_names.h"
#include "netio/socket_connection.h"
#include "script_peer.h"
#include "support/look_up.h"
#include "support/spin.h"

namespace korvalis {
namespace {

using testing::SpinUntil;

TEST(SocketConnection, CarriesWholeMessagesAndSurvivesItsSocket) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    auto* client = new QTcpSocket;
    client->connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(SpinUntil([&] { return server.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    ASSERT_TRUE(SpinUntil([&] { return client->state() == QAbstractSocket::ConnectedState; }));

    SocketConnection serverSide(accepted.get());
    SocketConnection clientSide(client);
    serverSide.send(QByteArray::fromHex("01") + QByteArray::fromHex("0603416e61"));
    ASSERT_TRUE(SpinUntil([&] { return clientSide.bytesAvailable() == 6; }));
    EXPECT_EQ(clientSide.receive(1), QByteArray::fromHex("01"));
    EXPECT_EQ(clientSide.receive(100), QByteArray::fromHex("0603416e61"));
    EXPECT_EQ(clientSide.receive(1), QByteArray());

    // Gone under the reader: nothing to read, nothing sent, no crash.
    delete client;
    EXPECT_EQ(clientSide.socket(), nullptr);
    EXPECT_EQ(clientSide.bytesAvailable(), 0);
    EXPECT_EQ(clientSide.receive(5), QByteArray());
    clientSide.send("x");
    // A closed socket is not written to.
    ASSERT_TRUE(SpinUntil([&] { return accepted->state() == QAbstractSocket::UnconnectedState; }));
    serverSide.send("x");
    EXPECT_EQ(accepted->bytesToWrite(), 0);
}

// Chat lines numbered in their text, checked for order as they are handed over.
class CountingPeer : public testing::RecordingPeer {
public:
    void OnChat(const QByteArray& text) override {
        if (text.left(8).toInt() != received) outOfOrder = true;
        ++received;
        if (received == 1 && box) box();
    }
    int received = 0;
    bool outOfOrder = false;
    std::function<void()> box;  // a message box open inside the first chat's handling
};

QByteArray NumberedChat(int i) {
    QByteArray text = QByteArray::number(i).rightJustified(8, '0');
    text.append(QByteArray(255 - text.size(), 'x'));
    return MsgChat(text);
}

// While a box is open inside a read, the peer's bytes stay in the network: the socket
// keeps no more than its bound, however much the peer sends; once the box closes,
// every line arrives, in order, even when the bound ends inside a message.
TEST(SocketConnection, ABoxInsideAReadHoldsThePeerBackAndNothingIsLost) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket sender;
    sender.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(SpinUntil([&] { return server.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    ASSERT_TRUE(SpinUntil([&] { return sender.state() == QAbstractSocket::ConnectedState; }));

    SocketConnection conn(accepted.get());
    const qint64 bound = conn.socket()->readBufferSize();
    ASSERT_GT(bound, 0);
    const qint64 total = 64 * bound;  // far more than the bound, and than one message
    const int lines = static_cast<int>(total / NumberedChat(0).size()) + 1;
    Reader reader;
    CountingPeer peer;
    qint64 mostBuffered = 0;
    peer.box = [&] {
        for (int i = 1; i < lines; ++i) sender.write(NumberedChat(i));
        ASSERT_TRUE(SpinUntil([&] { return accepted->bytesAvailable() >= bound; }, 20000));
        for (int turn = 0; turn < 200; ++turn) {
            QCoreApplication::processEvents();
            mostBuffered = std::max(mostBuffered, accepted->bytesAvailable());
        }
    };
    QObject::connect(accepted.get(), &QTcpSocket::readyRead, [&] { reader.SockRead(conn, peer); });
    sender.write(NumberedChat(0));
    ASSERT_TRUE(SpinUntil([&] { return peer.received == lines; }, 20000)) << peer.received;
    EXPECT_LE(mostBuffered, bound);
    EXPECT_FALSE(peer.outOfOrder);
    EXPECT_EQ(accepted->bytesAvailable(), 0);
}

TEST(HostNames, AddressesAreShownAsAPlayerReadsThem) {
    EXPECT_EQ(ShownAddress(QHostAddress("::ffff:127.0.0.1")), "127.0.0.1");
    EXPECT_EQ(ShownAddress(QHostAddress("192.168.1.20")), "192.168.1.20");
    EXPECT_EQ(ShownAddress(QHostAddress("::1")), "::1");
    EXPECT_EQ(ShownAddress(QHostAddress(QHostAddress::Any)), "0.0.0.0");
}

TEST(HostNames, ReverseLookupIsEmptyWithoutAName) {
    EXPECT_EQ(testing::LookUpNow(QHostAddress()), "");
    // An address from the documentation range has no name anywhere.
    EXPECT_EQ(testing::LookUpNow(QHostAddress("192.0.2.45"), 300), "");
    EXPECT_FALSE(testing::LookUpNow(QHostAddress::LocalHost).contains("127.0.0.1"));
}

// The look-up never waits inside the call: its answer is an event, told once, and
// never to a caller that has gone.
TEST(HostNames, TheNameArrivesAsAnEventOnceAndNeverAfterItsContext) {
    int told = 0;
    {
        QObject context;
        LookUpName(
            QHostAddress::LocalHost, &context, [&](const QString&) { ++told; }, 300);
        EXPECT_EQ(told, 0);
        ASSERT_TRUE(testing::SpinUntil([&] { return told > 0; }, 3000));
        testing::SpinFor(400);  // past the timeout
        EXPECT_EQ(told, 1);
    }
    {
        auto context = std::make_unique<QObject>();
        LookUpName(
            QHostAddress::LocalHost, context.get(), [&](const QString&) { ++told; }, 50);
        context.reset();
        testing::SpinFor(200);
        EXPECT_EQ(told, 1);
    }
}

TEST(ClientUsableAddresses, IPv4FirstThenIPv6WithoutWhatAClientCannotUse) {
    const auto A = [](const char* text) { return QHostAddress(QString::fromLatin1(text)); };
    struct Case {
        const char* what;
        QList<QHostAddress> local;
        QStringList shown;
    };
    const std::vector<Case> cases = {
        {"nothing but loopback", {A("127.0.0.1"), A("::1")}, {"127.0.0.1"}},
        {"nothing at all", {}, {"127.0.0.1"}},
        {"IPv6 given first still comes after IPv4",
         {A("fd00::2"), A("127.0.0.1"), A("192.168.1.20"), A("fe80::1"), A("::1")},
         {"192.168.1.20", "fd00::2"}},
        {"mapped IPv4 shown plain, repeats once",
         {A("::ffff:10.0.0.5"), A("10.0.0.5")},
         {"10.0.0.5"}},
        {"the any-addresses are not addresses to type",
         {QHostAddress(QHostAddress::AnyIPv4), QHostAddress(QHostAddress::AnyIPv6), A("10.1.2.3")},
         {"10.1.2.3"}},
        {"at most three",
         {A("10.0.0.1"), A("10.0.0.2"), A("10.0.0.3"), A("10.0.0.4")},
         {"10.0.0.1", "10.0.0.2", "10.0.0.3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ClientUsableAddresses(c.local), c.shown) << c.what;
}

TEST(ClientUsableAddresses, ThisMachineHasAtLeastOne) {
    const QStringList here = ClientUsableAddresses();
    ASSERT_FALSE(here.isEmpty());
    EXPECT_NE(here.first(), "0.0.0.0");
}

}  // namespace
}  // namespace korvalis
