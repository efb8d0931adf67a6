// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The socket layer's report after an error is told in the program's language.
#include <QApplication>

#include "match/session.h"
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

// A socket error says so in the connection windows that are made; one not made yet is
// not made for it, and the report belongs to the main window.
TEST_F(NetGameTest, ASocketErrorMakesNoConnectionWindow) {
    Copy& a = copy();
    const auto windowNamed = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name)) return true;
        return false;
    };
    const bool serverBefore = windowNamed("TCServF"), clientBefore = windowNamed("TConSF");
    a.program->session().ServSockClientError(QStringLiteral("Eroare de retea: test"));
    ScriptedHost::SettleAll();
    ASSERT_FALSE(a.host.asked.empty());
    EXPECT_EQ(a.host.asked.back().owner, "Mainf");
    EXPECT_EQ(windowNamed("TCServF"), serverBefore);
    EXPECT_EQ(windowNamed("TConSF"), clientBefore);
}

}  // namespace
}  // namespace korvalis::testing
