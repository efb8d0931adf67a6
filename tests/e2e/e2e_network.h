// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two whole copies of the program in one process, over loopback, and the steps a
// player takes to connect them through the real dialogs.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <optional>

#include "e2e_fixture.h"
#include "platform/tr.h"
#include "support/loopback.h"
#include "ui/connect_dialog.h"
#include "ui/games_list_window.h"
#include "ui/qt_texts.h"
#include "ui/server_dialog.h"

namespace korvalis::testing {

// The Alt key of the "&Joc" menu ("&Game" in English); its items keep their keys.
inline Qt::Key GameMenuKey() {
    return CurrentLanguage() == Language::English ? Qt::Key_G : Qt::Key_J;
}

// Replaces an edit's text by typing.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
    ScriptedHost::SettleAll();
}

// One started copy of the program, played with the mouse and the keyboard.
struct Copy : LoopbackCopy {
    explicit Copy(std::optional<uint32_t> seed = std::nullopt) : LoopbackCopy(true, seed) {}
    Hands hands() { return Hands{main(), match()}; }
    QString lastChatLine() { return main().MChat->toPlainText().split('\n').last(); }
    QStringList row(int r) {
        QStringList texts;
        for (int c = 0; c < 5; ++c)
            texts << program->glistf().SGgl->model()->index(r, c).data().toString();
        return texts;
    }
};

// "C&reare Server": port and name typed, "Creaza". Should another program take the
// port in the meantime, a fresh one is typed; returns the port listened on, 0 if none.
inline int CreateServer(Copy& server, int port, const QString& nick) {
    server.hands().menu(GameMenuKey(), Qt::Key_R);
    ServerDialog& d = server.program->cservf();
    EXPECT_TRUE(d.isVisible());
    Type(d.ENick, nick);
    for (int attempt = 0; attempt < 5; ++attempt, port = FreePort()) {
        Type(d.EPort, QString::number(port));
        QTest::mouseClick(d.BWayt, Qt::LeftButton);
        ScriptedHost::SettleAll();
        if (SpinUntil([&] { return d.Status() != Tr("Serverul este inactiv"); }) &&
            d.Status().startsWith(Tr("Asteapta ( User: ")))
            return port;
    }
    ADD_FAILURE() << "the server did not listen: " << d.Status().toStdString();
    return 0;
}
// "C&onectare la Server": by host name or by address, then "Conectare".
inline void ConnectClient(Copy& client, int port, bool byAddress, const QString& nick) {
    client.hands().menu(GameMenuKey(), Qt::Key_O);
    ConnectDialog& d = client.program->consf();
    ASSERT_TRUE(d.isVisible());
    QTest::mouseClick(byAddress ? d.TBInt : d.TBRet, Qt::LeftButton);
    ScriptedHost::SettleAll();
    if (byAddress) {
        Type(d.EIp, "127.0.0.1");
    } else {
        Type(d.EUser, "localhost");
    }
    Type(d.EPort, QString::number(port));
    Type(d.ENick, nick);
    QTest::mouseClick(d.BStCon, Qt::LeftButton);
    ScriptedHost::SettleAll();
}
// The server's "Accepta" once the client is through; both copies start placing.
inline void Accept(Copy& server, Copy& client, bool byAddress) {
    ServerDialog& s = server.program->cservf();
    ASSERT_TRUE(SpinUntil([&] { return s.Status().startsWith(Tr("Accesare : ( User: ")); }));
    const QString q = "\"";
    ASSERT_TRUE(SpinUntil([&] { return client.match().State().ConnectPending(); }));
    EXPECT_EQ(client.program->consf().Status(),
              Tr("Conectare ( User: ") + q + (byAddress ? "" : "localhost") + q + " )");
    QTest::mouseClick(s.BAcc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return server.placing() && client.placing(); }));
    ASSERT_TRUE(SpinUntil([&] { return server.match().State().PeerNickSet; }));
    EXPECT_EQ(server.match().State().PeerNick, client.match().State().OwnNick);
    EXPECT_EQ(client.match().State().PeerNick, server.match().State().OwnNick);
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(client.program->consf().isVisible());
}
// Both fleets placed with the mouse and committed; one side bombs first.
inline void PlaceBoth(Copy& server, Copy& client) {
    for (Copy* c : {&server, &client}) {
        Hands h = c->hands();
        for (const PlaneSpot& p : kPlayerFleet) h.place(p);
        QTest::mouseClick(c->main().Binc, Qt::LeftButton);
        ScriptedHost::SettleAll();
    }
    ASSERT_TRUE(SpinUntil([&] {
        return server.main().GAdv->isEnabled() && client.main().GAdv->isEnabled() &&
               server.myTurn() != client.myTurn();
    }));
}
// The pointer finds the topmost window under it: the two copies sit side by side, not
// one over the other.
inline void SideBySide(Copy& left, Copy& right) {
    right.main().move(left.main().frameGeometry().right() + 40, left.main().y());
    QApplication::processEvents();
}

}  // namespace korvalis::testing
