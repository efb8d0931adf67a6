// The Qt socket behind the reader's Connection, over loopback, and the host names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <memory>

#include "net/host_names.h"
#include "net/socket_connection.h"

namespace korvalis {
namespace {

bool Spin(const std::function<bool()>& cond, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return cond();
}

TEST(SocketConnection, CarriesWholeMessagesAndSurvivesItsSocket) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    auto* client = new QTcpSocket;
    client->connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(Spin([&] { return server.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    ASSERT_TRUE(Spin([&] { return client->state() == QAbstractSocket::ConnectedState; }));

    SocketConnection serverSide(accepted.get());
    SocketConnection clientSide(client);
    serverSide.send(QByteArray::fromHex("01") + QByteArray::fromHex("0603416e61"));
    ASSERT_TRUE(Spin([&] { return clientSide.bytesAvailable() == 6; }));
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
    ASSERT_TRUE(Spin([&] { return accepted->state() == QAbstractSocket::UnconnectedState; }));
    serverSide.send("x");
    EXPECT_EQ(accepted->bytesToWrite(), 0);
}

TEST(HostNames, AddressesAreShownAsAPlayerReadsThem) {
    EXPECT_EQ(ShownAddress(QHostAddress("::ffff:127.0.0.1")), "127.0.0.1");
    EXPECT_EQ(ShownAddress(QHostAddress("192.168.1.20")), "192.168.1.20");
    EXPECT_EQ(ShownAddress(QHostAddress("::1")), "::1");
    EXPECT_EQ(ShownAddress(QHostAddress(QHostAddress::Any)), "0.0.0.0");
}

TEST(HostNames, ReverseLookupIsEmptyWithoutAName) {
    EXPECT_EQ(ReverseLookup(QHostAddress()), "");
    // An address from the documentation range has no name anywhere.
    EXPECT_EQ(ReverseLookup(QHostAddress("192.0.2.45"), 300), "");
    EXPECT_FALSE(ReverseLookup(QHostAddress::LocalHost).contains("127.0.0.1"));
}

}  // namespace
}  // namespace korvalis
