// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding games on the local network: the announcement's bytes, the list of servers
// heard, and an announcer and a listener talking over loopback multicast.
#include "netio/discovery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUdpSocket>
#include <QVariant>
#include <functional>

#include "platform/text.h"
#include "support/spin.h"

namespace korvalis {
namespace {

// Takes ints so that bytes above 0x7F, such as 0xDF, can stand in a braced list without a
// narrowing error.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(char(v));
    return out;
}

// The port goes low byte first: 33247 is 0x81DF, sent as DF 81. The magic takes bytes 0 to 3, the
// version byte 4, the port bytes 5 and 6, the name's length byte 7, and the name starts at byte 8.
TEST(Announcement, TheWireFormIsMagicVersionPortAndName) {
    EXPECT_EQ(EncodeAnnouncement(33247, "Ana"),
              Bytes({'K', 'R', 'V', 'S', 1, 0xDF, 0x81, 3, 'A', 'n', 'a'}));
    const auto a = DecodeAnnouncement(EncodeAnnouncement(33247, "Ana"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->port, 33247);
    EXPECT_EQ(a->name, "Ana");
}

// The encoder does the cutting: the decoder refuses a name of 51 bytes, as the table in the next
// test shows, so an uncut name would not come back at all.
TEST(Announcement, ANameLongerThanFiftyBytesIsCut) {
    const auto a = DecodeAnnouncement(EncodeAnnouncement(1, QByteArray(80, 'x')));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, QByteArray(50, 'x'));
}

TEST(Announcement, EverythingButAWellFormedOneIsDropped) {
    const QByteArray good = EncodeAnnouncement(33247, "Ana");
    struct Case {
        const char* what;
        QByteArray datagram;
    };
    // Each case but the empty one spoils a good announcement in one place, using the offsets of
    // the wire form: left(7) stops just before the length byte, mid(5) starts at the port. The
    // length has to match exactly, so 2 before "Ana" is refused for the byte left over, just as 4
    // is for the byte that is not there.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"header cut short", good.left(7)},
        {"wrong magic", QByteArray("KRVT") + good.mid(4)},
        {"lower-case magic", QByteArray("krvs") + good.mid(4)},
        {"version 0", good.left(4) + Bytes({0}) + good.mid(5)},
        {"version 2", good.left(4) + Bytes({2}) + good.mid(5)},
        {"port 0", good.left(5) + Bytes({0, 0}) + good.mid(7)},
        {"length says more than is there", good.left(7) + Bytes({4}) + "Ana"},
        {"length says less than is there", good.left(7) + Bytes({2}) + "Ana"},
        {"trailing byte", good + "!"},
        {"name of 51 bytes", good.left(7) + Bytes({51}) + QByteArray(51, 'x')},
        {"unassigned code-page byte", good.left(7) + Bytes({3, 'A', 0x81, 'a'})},
        {"unassigned byte 0x98", good.left(7) + Bytes({1, 0x98})},
        {"far too long", good + QByteArray(2000, 'x')},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodeAnnouncement(c.datagram)) << c.what;
}

// Ports 1 and 65535 are the ends of the valid range, 0 being refused. An empty name is a length
// byte of 0 with nothing after it.
TEST(Announcement, AnEmptyNameAndAnyPortAreWellFormed) {
    for (uint16_t port : {uint16_t(1), uint16_t(33247), uint16_t(65535)}) {
        const auto a = DecodeAnnouncement(EncodeAnnouncement(port, {}));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->port, port);
        EXPECT_TRUE(a->name.isEmpty());
    }
}

// Both addresses are from a block reserved for documentation. HeardGames is handed them as plain
// values, so nothing is sent to them.
const QHostAddress kHostA(QStringLiteral("192.0.2.10"));
const QHostAddress kHostB(QStringLiteral("192.0.2.11"));

// Heard() returns true only when the visible list changes, and the time is passed in, so no clock
// is involved. Each control character in a name becomes a space, while the tags stay as literal
// text.
TEST(HeardGames, OneEntryPerHostAndPortWithItsNameAsPlainText) {
    HeardGames heard(3000);
    EXPECT_TRUE(heard.Heard(kHostA, {33247, "Ana\x01<b>x</b>\n"}, 0));
    EXPECT_FALSE(heard.Heard(kHostA, {33247, "Ana\x01<b>x</b>\n"}, 500)) << "same server again";
    EXPECT_TRUE(heard.Heard(kHostA, {33300, "Ana"}, 600)) << "another port, another game";
    EXPECT_TRUE(
        heard.Heard(QHostAddress(QStringLiteral("::ffff:192.0.2.11")), {33247, "Dan"}, 700));
    ASSERT_EQ(heard.games().size(), 3u);
    EXPECT_EQ(heard.games()[0].name, QStringLiteral("Ana <b>x</b> "));
    EXPECT_EQ(heard.games()[0].host, QStringLiteral("192.0.2.10"));
    // The repeat at 500 returned false but still renewed the time, which keeps a server that goes
    // on announcing from expiring.
    EXPECT_EQ(heard.games()[0].lastHeardMs, 500);
    EXPECT_EQ(heard.games()[2].host, QStringLiteral("192.0.2.11")) << "shown without the mapping";
    // The host and the port identify the entry, so a new name replaces the old one in place at
    // index 0 instead of adding a fourth game.
    EXPECT_TRUE(heard.Heard(kHostA, {33247, "Ioana"}, 800)) << "a new name is a change";
    EXPECT_EQ(heard.games()[0].name, QStringLiteral("Ioana"));
}

TEST(HeardGames, ANameInTheCodePageReadsAsRomanian) {
    HeardGames heard(3000);
    heard.Heard(kHostA, {33247, ToSingleByte(QStringLiteral("Ștefan Țăran"))}, 0);
    EXPECT_EQ(heard.games()[0].name, QStringLiteral("Ștefan Țăran"));
}

// The limit is inclusive. At 3000 Ana is exactly 3000 old and stays; at 3001 she is over the limit
// and goes, while Dan, heard at 2000, is only 1001 old. Expire() returns true when it has removed
// something.
TEST(HeardGames, AServerThatStopsAnnouncingGoes) {
    HeardGames heard(3000);
    heard.Heard(kHostA, {33247, "Ana"}, 0);
    heard.Heard(kHostB, {33247, "Dan"}, 2000);
    EXPECT_FALSE(heard.Expire(3000));
    EXPECT_TRUE(heard.Expire(3001));
    ASSERT_EQ(heard.games().size(), 1u);
    EXPECT_EQ(heard.games()[0].name, QStringLiteral("Dan"));
}

TEST(HeardGames, AFloodOfServersKeepsTheListBoundedAndTheNewestHeard) {
    HeardGames heard(3000);
    heard.Heard(kHostA, {33247, "Ana"}, 0);
    // Each round is a new host with a single port, so the limit per host plays no part. The modulo
    // keeps ports within 1 to 60000, clear of 0 and of overflow. The last time is 100000, so every
    // entry left must be among the newest 40, and Ana from time 0 is gone.
    for (int i = 0; i < 100000; ++i)
        heard.Heard(QHostAddress(quint32(0x0A000000 + i)), {uint16_t(1 + i % 60000), "x"}, 1 + i);
    EXPECT_EQ(heard.games().size(), HeardGames::kMaxHeardGames);
    for (const HeardGame& g : heard.games()) EXPECT_GT(g.lastHeardMs, 100000 - 40);
}

// A host announcing on 40 ports keeps its newest few and pushes no real server off.
TEST(HeardGames, OneHostOnManyPortsKeepsAFewAndEvictsNoOtherServer) {
    HeardGames heard(60000);
    // Ana and Dan are the oldest entries, so dropping entries by age alone would take them first.
    heard.Heard(kHostA, {33247, "Ana"}, 0);
    heard.Heard(kHostB, {33247, "Dan"}, 1);
    const QHostAddress loud("192.0.2.99");
    for (int i = 0; i < 40; ++i) heard.Heard(loud, {uint16_t(40000 + i), "x"}, 10 + i);
    ASSERT_EQ(heard.games().size(), 2 + HeardGames::kMaxPerHost);
    EXPECT_EQ(heard.games()[0].name, QStringLiteral("Ana"));
    EXPECT_EQ(heard.games()[1].name, QStringLiteral("Dan"));
    // The loud host used ports 40000 to 40039. If it may keep 4, the ones left must be 40036 and
    // up.
    for (size_t i = 2; i < heard.games().size(); ++i)
        EXPECT_GE(heard.games()[i].port, 40000 + 40 - int(HeardGames::kMaxPerHost));
    // A host's servers already listed are heard again without pushing each other out.
    for (int round = 0; round < 3; ++round)
        for (int i = 36; i < 40; ++i) heard.Heard(loud, {uint16_t(40000 + i), "x"}, 100 + i);
    EXPECT_EQ(heard.games().size(), 2 + HeardGames::kMaxPerHost);
}

using testing::SpinUntil;

// A port of the test's own, so a copy of the game running on this machine is not heard.
constexpr uint16_t kTestPort = 33291;

// A socket that sends to net's group on loopback only, hop limit 0, as the tests'
// stand-in for another computer.
bool OpenLoopbackSender(QUdpSocket& sender, const DiscoveryNetwork& net) {
    // Port 0 lets the system pick a free one, so the sender never competes for the listener's
    // port.
    if (!sender.bind(QHostAddress::AnyIPv4, 0)) return false;
    sender.setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(0));
    const QList<QNetworkInterface> loopback = ChosenInterfaces(net);
    // Checked before first(), which must not be called on an empty list.
    if (loopback.isEmpty()) return false;
    sender.setMulticastInterface(loopback.first());
    return true;
}

// The listener and the counter are ready before the announcer starts, so the very first change is
// counted. A machine without loopback multicast skips the test instead of failing it.
TEST(Discovery, AListenerHearsAnAnnouncerOverLoopbackAndForgetsItWhenItStops) {
    const DiscoveryNetwork net = DiscoveryNetwork::LoopbackOnly(kTestPort, 40, 300);
    if (ChosenInterfaces(net).isEmpty()) GTEST_SKIP() << "no loopback interface";
    GameListener listener(net);
    if (!listener.start()) GTEST_SKIP() << "loopback multicast not available here";
    int changes = 0;
    QObject::connect(&listener, &GameListener::changed, [&] { ++changes; });

    GameAnnouncer announcer(net);
    announcer.start(33250, ToSingleByte(QStringLiteral("Ana")));
    ASSERT_TRUE(SpinUntil([&] { return listener.games().size() == 1; }));
    EXPECT_EQ(listener.games()[0].name, QStringLiteral("Ana"));
    EXPECT_EQ(listener.games()[0].port, 33250);
    EXPECT_EQ(listener.games()[0].host, QStringLiteral("127.0.0.1"));
    // Waiting for four sends gives the repeats time to arrive; only then does a count of one
    // change mean something.
    ASSERT_TRUE(SpinUntil([&] { return announcer.sent() >= 4; }));
    EXPECT_EQ(listener.games().size(), 1u);
    EXPECT_EQ(changes, 1) << "announcements of a server already listed change nothing";

    announcer.stop();
    // Taken right after stop() and compared once the listener has dropped the game, so a timer
    // still running would have had time to show itself.
    const int sent = announcer.sent();
    EXPECT_TRUE(SpinUntil([&] { return listener.games().empty(); }));
    EXPECT_EQ(announcer.sent(), sent) << "a stopped announcer sends nothing";
}

TEST(Discovery, TwoListenersOnOneMachineBothHear) {
    // Each test that sends takes its own offset from kTestPort, so late datagrams of one don't
    // reach the listener of another. Here both listeners have to share one port.
    const DiscoveryNetwork net = DiscoveryNetwork::LoopbackOnly(kTestPort + 1, 40, 300);
    GameListener first(net), second(net);
    if (!first.start() || !second.start()) GTEST_SKIP() << "loopback multicast not available here";
    GameAnnouncer announcer(net);
    announcer.start(33247, "Dan");
    EXPECT_TRUE(SpinUntil([&] { return first.games().size() == 1 && second.games().size() == 1; }));
}

TEST(Discovery, BadDatagramsAndAFloodAreDroppedWithoutGrowingTheList) {
    const DiscoveryNetwork net = DiscoveryNetwork::LoopbackOnly(kTestPort + 2, 40, 5000);
    GameListener listener(net);
    if (!listener.start()) GTEST_SKIP() << "loopback multicast not available here";
    QUdpSocket sender;
    ASSERT_TRUE(OpenLoopbackSender(sender, net));
    int sent = 0;
    const auto send = [&](const QByteArray& d) {
        if (sender.writeDatagram(d, QHostAddress(net.group), net.port) == d.size()) ++sent;
    };
    send("hello");
    send(EncodeAnnouncement(33247, "Ana") + "x");
    for (int i = 0; i < 2000; ++i) send(EncodeAnnouncement(uint16_t(1 + i), "Flood"));
    // The kernel may drop part of a burst; what arrives is handled a few at a time.
    ASSERT_TRUE(SpinUntil([&] { return listener.received() > 0; }));
    // Starts at -1, which no count can equal, so at least two polls are made. The wait ends when
    // two polls in a row see the same count: with 64, 128, 128 it stops at the third.
    int64_t seen = -1;
    SpinUntil([&] {
        const bool still = listener.received() == seen;
        seen = listener.received();
        return still;
    });
    EXPECT_LE(listener.games().size(), HeardGames::kMaxHeardGames);
    // Port 40000 lies outside the flood's 1 to 2000, so this is a new server and has to appear at
    // the end of the list.
    send(EncodeAnnouncement(40000, "Last"));
    EXPECT_TRUE(SpinUntil([&] {
        return !listener.games().empty() && listener.games().back().name == QStringLiteral("Last");
    })) << "the list still takes new servers after a flood";
    EXPECT_LE(listener.games().size(), HeardGames::kMaxHeardGames);
    for (const HeardGame& g : listener.games()) EXPECT_NE(g.name, QStringLiteral("hello"));
}

// The listener reads one byte more than the longest announcement: a datagram one byte
// too long is not read cut down to a valid one.
TEST(Discovery, ADatagramOneByteTooLongIsNotListed) {
    const DiscoveryNetwork net = DiscoveryNetwork::LoopbackOnly(kTestPort + 4, 40, 5000);
    GameListener listener(net);
    if (!listener.start()) GTEST_SKIP() << "loopback multicast not available here";
    QUdpSocket sender;
    ASSERT_TRUE(OpenLoopbackSender(sender, net));
    const QByteArray longest = EncodeAnnouncement(33250, QByteArray(kAnnounceMaxName, 'L'));
    // Makes sure that one more byte is exactly one too many. A listener that read only this many
    // bytes would see a valid announcement for port 33250.
    ASSERT_EQ(longest.size(), kAnnounceMaxSize);
    const QByteArray tooLong = longest + "x";
    ASSERT_EQ(sender.writeDatagram(tooLong, QHostAddress(net.group), net.port), tooLong.size());
    // A valid one behind it: once it is listed, the long one has been read.
    const QByteArray marker = EncodeAnnouncement(33251, "Ana");
    ASSERT_EQ(sender.writeDatagram(marker, QHostAddress(net.group), net.port), marker.size());
    ASSERT_TRUE(SpinUntil([&] { return !listener.games().empty(); }));
    ASSERT_EQ(listener.games().size(), 1u);
    // The marker's port differs from the long datagram's, so it tells which of the two was listed.
    EXPECT_EQ(listener.games()[0].port, 33251);
}

// The squatter binds first, on a port the system picks, and refuses to share it. The listener is
// then given that same port, so its bind has to fail: start() returns false and the list stays
// empty.
TEST(Discovery, APortTakenWithoutSharingLeavesTheListenerQuietlyOff) {
    QUdpSocket squatter;
    ASSERT_TRUE(squatter.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
    const DiscoveryNetwork net = DiscoveryNetwork::LoopbackOnly(squatter.localPort(), 40, 300);
    GameListener listener(net);
    EXPECT_FALSE(listener.start());
    EXPECT_FALSE(listener.listening());
    EXPECT_TRUE(listener.games().empty());
}

}  // namespace
}  // namespace korvalis
