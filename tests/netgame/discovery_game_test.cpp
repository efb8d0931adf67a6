// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies on one machine find each other's game without typing: the server's
// dialog announces it while it listens, the connect dialog lists it, and choosing it
// fills the address and port for the connection, which then runs as before.
#include <QListWidget>
#include <QUdpSocket>

#include "netgame_fixture.h"

namespace korvalis::testing {
namespace {

// This machine only, on a UDP port free just now, with quick announcements.
DiscoveryNetwork TestNetwork() {
    QUdpSocket probe;
    probe.bind(QHostAddress::AnyIPv4, 0);
    return DiscoveryNetwork::LoopbackOnly(probe.localPort(), 40, 400);
}

TEST_F(NetGameTest, TheConnectDialogListsAServerNearbyAndConnectsThroughIt) {
    const DiscoveryNetwork net = TestNetwork();
    Copy& a = copy(net);
    Copy& b = copy(net);
    b.main().MConectareClick();
    ScriptedHost::SettleAll();
    ConnectDialog& d = b.con();
    if (!d.listener().listening()) GTEST_SKIP() << "loopback multicast not available here";
    EXPECT_EQ(d.LBGames->count(), 0);

    const int port = listen(a, "Ana");
    ASSERT_TRUE(SpinUntil([&] { return d.LBGames->count() == 1; }));
    EXPECT_EQ(d.LBGames->item(0)->text(), QString("Ana  -  127.0.0.1 : %1").arg(port));
    ASSERT_TRUE(SpinUntil([&] { return a.serv().announcer().sent() >= 3; }));
    EXPECT_EQ(d.LBGames->count(), 1) << "one server, one entry";
    // Pictures of the dialog with its list, for a person to look at.
    if (const QString shots = qEnvironmentVariable("KORVALIS_SHOT_DIR"); !shots.isEmpty()) {
        d.grab().save(QDir(shots).filePath("TConSF_jocuri.png"));
        d.RescaleWindow(3, 2);
        d.grab().save(QDir(shots).filePath("TConSF_jocuri_mare.png"));
        d.RescaleWindow(2, 3);
    }

    // The server stops: its entry goes. It listens again: the entry is back.
    a.serv().Bren->click();
    ScriptedHost::SettleAll();
    const int sent = a.serv().announcer().sent();
    ASSERT_TRUE(SpinUntil([&] { return d.LBGames->count() == 0; }));
    EXPECT_EQ(a.serv().announcer().sent(), sent) << "a server that stopped is silent";
    a.serv().BWayt->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return d.LBGames->count() == 1; }));

    // Choosing it fills the address and the port; Conectare works as before.
    QTest::mouseClick(d.LBGames->viewport(), Qt::LeftButton, {},
                      d.LBGames->visualItemRect(d.LBGames->item(0)).center());
    EXPECT_TRUE(d.TBInt->isChecked());
    EXPECT_TRUE(d.EIp->isEnabled());
    EXPECT_EQ(d.EIp->text(), "127.0.0.1");
    EXPECT_EQ(d.EPort->text(), QString::number(port));
    d.ENick->setText("Ion");
    d.BStCon->click();
    ScriptedHost::SettleAll();
    accept(a, b);

    // An accepted game is not announced any more.
    const int atAccept = a.serv().announcer().sent();
    SpinFor(200);
    EXPECT_EQ(a.serv().announcer().sent(), atAccept);
    startBattle(a, b);
    playToTheEnd(a, b);
    EXPECT_TRUE(a.match().State().PlayerWon);
}

TEST_F(NetGameTest, WithDiscoveryOffTheDialogsAreAsBefore) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    b.main().MConectareClick();
    ScriptedHost::SettleAll();
    SpinFor(100);
    EXPECT_EQ(b.con().LBGames->count(), 0);
    EXPECT_FALSE(b.con().listener().listening());
    EXPECT_EQ(a.serv().announcer().sent(), 0);
    dial(b, port, "Ion", true);
    accept(a, b);
}

}  // namespace
}  // namespace korvalis::testing
