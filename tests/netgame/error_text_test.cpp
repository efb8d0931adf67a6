// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The socket layer's report after an error is told in the program's language.
#include "netgame_fixture.h"

namespace korvalis::testing {
namespace {

TEST_F(NetGameTest, SocketErrorsAreReportedInRomanian) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    a.serv().Bren->click();  // nobody listens there any more
    dial(b, port, "Ion", true);
    ASSERT_TRUE(SpinUntil([&] { return b.con().Status() == "Eroare in crearea conexiunii"; }));
    ASSERT_FALSE(b.host.asked.empty());
    EXPECT_EQ(b.host.asked.back().text,
              "Serverul a refuzat conexiunea (nu asteapta pe acest port).");

    const int used = listen(a, "Ana");
    Copy& c = copy();
    c.main().MCreareClick();
    ScriptedHost::SettleAll();
    c.serv().EPort->setText(QString::number(used));
    c.serv().BWayt->click();
    ScriptedHost::SettleAll();
    ASSERT_FALSE(c.host.asked.empty());
    EXPECT_EQ(c.host.asked.back().text, "Portul este deja folosit de alt program.");
}

}  // namespace
}  // namespace korvalis::testing
