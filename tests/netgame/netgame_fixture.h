// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole copies of the program in one process, connected over loopback through the
// real dialogs by pressing their buttons.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

#include "match/match.h"
#include "netio/sockets.h"
#include "support/loopback.h"
#include "support/match_access.h"
#include "ui/connect_dialog.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/server_dialog.h"

namespace korvalis::testing {

// Three aircraft nose up that fit together, and a second fleet in another order.
inline const std::array<PlaneSpot, 3> kFleetA = {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4},
                                                 PlaneSpot{5, 6, 4}};
inline const std::array<PlaneSpot, 3> kFleetB = {PlaneSpot{5, 6, 4}, PlaneSpot{3, 1, 4},
                                                 PlaneSpot{8, 1, 4}};

inline int Px(int colOrRow) { return colOrRow * 20 + 10; }

// One copy of the program, not started (no options read); the tests press its
// buttons and call its board handlers directly.
struct Copy : LoopbackCopy {
    explicit Copy(const DiscoveryNetwork& discovery = DiscoveryNetwork::Off(),
                  const RouterNetwork& router = RouterNetwork::Off())
        : LoopbackCopy(false, std::nullopt, discovery, router) {}
    ServerDialog& serv() { return program->cservf(); }
    ConnectDialog& con() { return program->consf(); }
    SocketControl& net() { return program->net(); }

    // Places and commits a fleet as the player does.
    void commit(const std::array<PlaneSpot, 3>& fleet) {
        Match& m = match();
        for (const PlaneSpot& p : fleet) {
            while (m.State().Orientation != p.orientation) m.TurnPlane(true, 0, 0);
            // The pointer comes from elsewhere, as a hand on the mouse does: a move
            // onto the cell it last was on (in the game before) shows nothing new.
            m.HoverOwnBoard(0, 0);
            m.HoverOwnBoard(Px(p.col), Px(p.row));
            m.PlaceAtHover();
            ScriptedHost::SettleAll();
        }
        main().Binc->click();
        ScriptedHost::SettleAll();
    }
    void bomb(CellPos c) {
        main().BBomb->click();
        ScriptedHost::SettleAll();
        match().AimAt(Px(c.col), Px(c.row));
        ScriptedHost::SettleAll();
        match().PickAim();
        ScriptedHost::SettleAll();
    }
    // Types a chat line and presses Enter in it.
    void chat(const QString& text);
};

inline void Copy::chat(const QString& text) {
    main().EChat->setText(text);
    QTest::keyClick(main().EChat, Qt::Key_Return);
    ScriptedHost::SettleAll();
}

class NetGameTest : public ::testing::Test {
protected:
    // Every copy keeps its files (options, games list) in a directory of its own.
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        old_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
    }
    static void TearDownTestSuite() {
        QDir::setCurrent(old_);
        delete dir_;
        dir_ = nullptr;
    }
    void TearDown() override {
        copies_.clear();
        QCoreApplication::processEvents();
    }

    Copy& copy(const DiscoveryNetwork& discovery = DiscoveryNetwork::Off()) {
        copies_.push_back(std::make_unique<Copy>(discovery));
        return *copies_.back();
    }
    void drop(Copy& c) {
        for (auto it = copies_.begin(); it != copies_.end(); ++it)
            if (it->get() == &c) {
                copies_.erase(it);
                return;
            }
    }

    // Opens the server dialog and listens, on a port that is free; returns it.
    int listen(Copy& server, const QString& nick) {
        server.main().MCreareClick();
        ScriptedHost::SettleAll();
        EXPECT_TRUE(server.serv().isVisible());
        server.serv().ENick->setText(nick);
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int port = FreePort();
            server.serv().EPort->setText(QString::number(port));
            server.serv().BWayt->click();
            ScriptedHost::SettleAll();
            if (server.serv().Status().startsWith("Asteapta")) return port;
        }
        ADD_FAILURE() << "no free port";
        return 0;
    }
    // Opens the connect dialog and connects, by host name or by address.
    void dial(Copy& client, int port, const QString& nick, bool byAddress = false,
              const QString& where = QString()) {
        client.main().MConectareClick();
        ScriptedHost::SettleAll();
        EXPECT_TRUE(client.con().isVisible());
        ConnectDialog& d = client.con();
        (byAddress ? d.TBInt : d.TBRet)->click();
        ScriptedHost::SettleAll();
        if (byAddress)
            d.EIp->setText(where.isEmpty() ? "127.0.0.1" : where);
        else
            d.EUser->setText(where.isEmpty() ? "localhost" : where);
        d.EPort->setText(QString::number(port));
        d.ENick->setText(nick);
        d.BStCon->click();
        ScriptedHost::SettleAll();
    }
    // The server's player accepts the waiting client; both copies start placing.
    void accept(Copy& server, Copy& client) {
        ASSERT_TRUE(SpinUntil([&] { return server.serv().Status().startsWith("Accesare"); }));
        ASSERT_TRUE(SpinUntil([&] { return client.match().State().ConnectPending(); }));
        server.serv().BAcc->click();
        ScriptedHost::SettleAll();
        ASSERT_TRUE(SpinUntil([&] { return server.placing() && client.placing(); }));
    }
    // Server "Ana" and client "Ion", connected and placing.
    void connectPair(Copy& server, Copy& client) {
        const int port = listen(server, "Ana");
        dial(client, port, "Ion");
        accept(server, client);
        ASSERT_TRUE(SpinUntil([&] { return server.match().State().PeerNickSet; }));
    }
    // Both fleets committed, the server's first unless clientFirst.
    void startBattle(Copy& server, Copy& client, bool clientFirst = false) {
        Copy& first = clientFirst ? client : server;
        Copy& second = clientFirst ? server : client;
        first.commit(kFleetA);
        ASSERT_TRUE(SpinUntil([&] { return second.match().State().PeerFleetIn(); }));
        second.commit(kFleetB);
        const bool ok = SpinUntil([&] {
            return server.inBattle() && client.inBattle() && (server.myTurn() != client.myTurn());
        });
        ASSERT_TRUE(ok);
    }
    // Plays until winner has shot down all three of loser's aircraft; the loser
    // bombs water in between.
    void playToTheEnd(Copy& winner, Copy& loser) {
        std::vector<CellPos> targets;
        for (const PlaneSpot& p : loser.match().State().OwnBoard.Planes)
            targets.push_back(p.cell());
        std::vector<CellPos> water;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (winner.match().State().OwnBoard.Cells[CellIndex(c, r)] == 0)
                    water.push_back(MakeCell(c, r));
        size_t hit = 0, miss = 0;
        for (int guard = 0; guard < 20 && !winner.match().State().GameFinished(); ++guard) {
            ASSERT_TRUE(SpinUntil([&] { return winner.myTurn() || loser.myTurn(); }));
            Copy& shooter = winner.myTurn() ? winner : loser;
            Copy& target = winner.myTurn() ? loser : winner;
            const size_t before = target.match().State().OwnBoard.Shots.size();
            const CellPos cell = &shooter == &winner ? targets.at(hit++) : water.at(miss++);
            shooter.bomb(cell);
            // The last shot ends the game, whose show clears the board.
            ASSERT_TRUE(SpinUntil([&] {
                return target.match().State().OwnBoard.Shots.size() > before ||
                       target.match().State().GameFinished();
            }));
        }
        ASSERT_TRUE(SpinUntil([&] { return winner.choosing() && loser.choosing(); }));
    }

    std::vector<std::unique_ptr<Copy>> copies_;

private:
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QString old_;
};

}  // namespace korvalis::testing
