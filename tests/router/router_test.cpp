// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The server's port opened on a real router: Debian's miniupnpd in a home network of
// network namespaces (home_network.h), asked by the program's own PortMapper from the
// home host, and reached by a peer on the router's outside network.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "home_network.h"
#include "netio/port_mapping.h"

namespace korvalis::testing {
namespace {

constexpr int kPort = 33247;

// Lets time pass until cond holds, at most timeoutMs.
template <class Cond>
bool WaitFor(Cond cond, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < timeoutMs) QThread::msleep(20);
    return cond();
}

QString Result(RouterOutcome outcome) {
    return QStringLiteral("RESULT %1 ").arg(static_cast<int>(outcome));
}

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString why = HomeNetwork::Unavailable();
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }
    // A network as the test wants it, or a failure that says why it could not stand.
    std::unique_ptr<HomeNetwork> Network(RouterSetup setup = {}) {
        auto net = std::make_unique<HomeNetwork>(setup);
        EXPECT_EQ(net->error(), QString());
        return net;
    }
};

TEST_F(RouterTest, TheMappingIsMadeUsedByAPeerAndRemovedOnStopAndOnExit) {
    auto net = Network();
    ASSERT_TRUE(net->error().isEmpty());
    auto server = net->Serve(kPort);
    const QString line = server->WaitLine(Result(RouterOutcome::Mapped));
    ASSERT_FALSE(line.isEmpty()) << server->Errors().toStdString();
    EXPECT_TRUE(line.endsWith("Adresa pentru internet: 81.2.69.1 : 33247")) << line.toStdString();
    EXPECT_EQ(net->Forwardings(kPort), 1);
    const auto left = net->LeaseLeft(kPort);
    ASSERT_TRUE(left.has_value());
    EXPECT_GT(*left, 3500);
    EXPECT_LE(*left, 3600);

    EXPECT_TRUE(net->PeerAccepted(kPort));
    EXPECT_FALSE(server->WaitLine("CLIENT 81.2.69.2").isEmpty());

    // Renunta: the router forwards nothing any more.
    server->Send("stop");
    EXPECT_TRUE(WaitFor([&] { return net->Forwardings(kPort) == 0; }));
    EXPECT_FALSE(net->LeaseLeft(kPort).has_value());

    // Listening again maps again; a normal exit takes the mapping away.
    server->Send("start");
    EXPECT_FALSE(server->WaitLine(Result(RouterOutcome::Mapped)).isEmpty());
    EXPECT_EQ(net->Forwardings(kPort), 1);
    server->Send("quit");
    EXPECT_FALSE(server->WaitLine("EXITED").isEmpty());
    EXPECT_TRUE(server->Finished());
    EXPECT_EQ(net->Forwardings(kPort), 0);
}

// A crash leaves the mapping to its lease, at most an hour; the next run's mapping of the
// same port replaces it rather than adding a second.
TEST_F(RouterTest, AKilledProgramLeavesAnHourAtMostAndTheNextRunReplacesItsMapping) {
    auto net = Network();
    ASSERT_TRUE(net->error().isEmpty());
    auto first = net->Serve(kPort);
    ASSERT_FALSE(first->WaitLine(Result(RouterOutcome::Mapped)).isEmpty())
        << first->Errors().toStdString();
    first->Kill9();
    EXPECT_EQ(net->Forwardings(kPort), 1);
    const auto left = net->LeaseLeft(kPort);
    ASSERT_TRUE(left.has_value());
    EXPECT_LE(*left, 3600);

    auto second = net->Serve(kPort);
    ASSERT_FALSE(second->WaitLine(Result(RouterOutcome::Mapped)).isEmpty())
        << second->Errors().toStdString();
    EXPECT_EQ(net->Forwardings(kPort), 1);
    EXPECT_TRUE(net->PeerAccepted(kPort));
    second->Send("quit");
    EXPECT_TRUE(second->Finished());
    EXPECT_EQ(net->Forwardings(kPort), 0);
}

// The mapping is asked again at half its lease while the server listens, so it lasts
// past the first lease (which miniupnpd would otherwise let run out).
TEST_F(RouterTest, TheLeaseIsRenewedWhileTheServerListens) {
    auto net = Network();
    ASSERT_TRUE(net->error().isEmpty());
    auto server = net->Serve(kPort, 800, 4);
    ASSERT_FALSE(server->WaitLine(Result(RouterOutcome::Mapped)).isEmpty())
        << server->Errors().toStdString();
    const auto first = net->LeaseLeft(kPort);
    ASSERT_TRUE(first.has_value());
    EXPECT_LE(*first, 4);
    QThread::msleep(6000);
    EXPECT_EQ(net->Forwardings(kPort), 1);
    const auto later = net->LeaseLeft(kPort);
    ASSERT_TRUE(later.has_value());
    EXPECT_GT(*later, 0);
    server->Send("quit");
    EXPECT_TRUE(server->Finished());
    EXPECT_EQ(net->Forwardings(kPort), 0);
}

// Two copies of the program, their windows offscreen: the one at home creates a
// server, the router maps its port, and the one on the internet connects to the
// router's outside address and plays a whole game through it. The program's normal
// exit takes the mapping away.
TEST_F(RouterTest, TwoCopiesPlayAWholeGameThroughTheMapping) {
    auto net = Network();
    ASSERT_TRUE(net->error().isEmpty());
    const QString port = QString::number(kPort);
    NsProcess server(net->Home(), {KORVALIS_ROUTER_PLAYER, "server", port});
    const QString router = server.WaitLine("ROUTER ", 15000);
    EXPECT_EQ(router, "ROUTER Adresa pentru internet: 81.2.69.1 : 33247")
        << server.Errors().toStdString();
    ASSERT_EQ(net->Forwardings(kPort), 1);

    NsProcess client(net->Internet(),
                     {KORVALIS_ROUTER_PLAYER, "client", net->OutsideAddress(), port});
    const QString accepted = server.WaitLine("ACCEPTED ", 15000);
    EXPECT_TRUE(accepted.contains("IP: \"81.2.69.2\""))
        << accepted.toStdString() << server.Errors().toStdString();
    EXPECT_FALSE(server.WaitLine("GAME OVER won after 3 shots", 60000).isEmpty())
        << server.Errors().toStdString();
    EXPECT_FALSE(client.WaitLine("GAME OVER lost after", 10000).isEmpty())
        << client.Errors().toStdString();
    EXPECT_EQ(net->Forwardings(kPort), 1);

    client.Send("quit");
    EXPECT_TRUE(client.Finished());
    server.Send("quit");
    EXPECT_TRUE(server.Finished());
    EXPECT_EQ(net->Forwardings(kPort), 0);
}

struct RouterCase {
    const char* name;
    RouterSetup setup;
    RouterOutcome outcome;
    const char* says;  // the end of the status text
    int reachedOn;     // the outside port a peer on the internet reaches the server on, or 0
};

void PrintTo(const RouterCase& c, std::ostream* os) { *os << c.name; }

class RouterCases : public RouterTest, public ::testing::WithParamInterface<RouterCase> {};

// Every router the player may sit behind, and what the status says of it. While the
// router is asked, however long it stays silent, the program's thread handles its
// events: no tick of a 10 ms timer comes more than 100 ms after the one before.
TEST_P(RouterCases, SaysWhatTheRouterDid) {
    const RouterCase& c = GetParam();
    auto net = Network(c.setup);
    ASSERT_TRUE(net->error().isEmpty());
    auto server = net->Serve(kPort);
    const QString line = server->WaitLine(Result(c.outcome));
    ASSERT_FALSE(line.isEmpty()) << server->Errors().toStdString();
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(c.says))) << line.toStdString() << "\n"
                                                          << server->Errors().toStdString();
    if (c.reachedOn != 0)
        EXPECT_TRUE(net->PeerAccepted(c.reachedOn));
    else
        EXPECT_FALSE(net->PeerAccepted(kPort));
    server->Send("quit");
    const QString ticks = server->WaitLine("TICKS ");
    const QStringList words = ticks.split(' ');
    ASSERT_EQ(words.size(), 6) << server->Errors().toStdString();
    EXPECT_GT(words[1].toInt(), 50);
    EXPECT_EQ(words[3].toInt(), 0) << ticks.toStdString();
    EXPECT_TRUE(server->Finished());
    EXPECT_EQ(net->Forwardings(kPort), 0);
}

RouterSetup Router(RouterSpeaks speaks, const char* outsideNet = "81.2.69",
                   std::vector<int> portsOfAnotherComputer = {}) {
    RouterSetup setup;
    setup.speaks = speaks;
    setup.outsideNet = QString::fromLatin1(outsideNet);
    setup.portsOfAnotherComputer = std::move(portsOfAnotherComputer);
    return setup;
}

const char kByHand[] = "deschideti portul 33247 de mana in router, sau jucati in aceeasi retea";

// miniupnpd keeps a private outside address to itself.
const char kNotPublic[] =
    "Routerul nu are o adresa publica: din internet nu se ajunge aici; jucati in aceeasi retea";

INSTANTIATE_TEST_SUITE_P(
    Routers, RouterCases,
    ::testing::Values(
        RouterCase{"NatpmpOnly", Router(RouterSpeaks::NatpmpOnly), RouterOutcome::Mapped,
                   "Adresa pentru internet: 81.2.69.1 : 33247", kPort},
        RouterCase{"UpnpOnly", Router(RouterSpeaks::UpnpOnly), RouterOutcome::Mapped,
                   "Adresa pentru internet: 81.2.69.1 : 33247", kPort},
        RouterCase{"SharedOutsideAddress", Router(RouterSpeaks::UpnpAndNatpmp, "100.64.9"),
                   RouterOutcome::SharedAddress, kNotPublic, 0},
        RouterCase{"SharedOutsideAddressNatpmp", Router(RouterSpeaks::NatpmpOnly, "100.64.9"),
                   RouterOutcome::SharedAddress, kNotPublic, 0},
        // UPnP asks for the same outside port and is told it is taken; a NAT-PMP router
        // gives another, and that one is shown.
        RouterCase{"PortOfAnotherComputer", Router(RouterSpeaks::UpnpAndNatpmp, "81.2.69", {kPort}),
                   RouterOutcome::Conflict,
                   "Portul 33247 este deschis in router spre alt calculator: alegeti alt port", 0},
        RouterCase{"PortOfAnotherComputerNatpmp",
                   Router(RouterSpeaks::NatpmpOnly, "81.2.69", {kPort}), RouterOutcome::Mapped,
                   "Adresa pentru internet: 81.2.69.1 : 33248", 33248},
        RouterCase{"NoRouter", Router(RouterSpeaks::Nothing), RouterOutcome::NoRouter, kByHand, 0},
        RouterCase{"SilentRouter", Router(RouterSpeaks::Silent), RouterOutcome::NoRouter, kByHand,
                   0}),
    [](const ::testing::TestParamInfo<RouterCase>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace korvalis::testing
