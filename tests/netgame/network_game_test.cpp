// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies over loopback, set up through the real dialogs: the accept and the
// names, the fleets in both orders, a whole battle, the rematch and the give-up, the
// peer leaving mid-battle and after a game, rejection, one client at a time, errors.
#include <QHostInfo>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextDocument>

#include "board/shapes.h"
#include "net/fair_play.h"
#include "net/protocol.h"
#include "netgame_fixture.h"
#include "netio/host_names.h"
#include "netio/socket_connection.h"
#include "support/look_up.h"
#include "support/match_access.h"
#include "ui/games_list_window.h"

namespace korvalis::testing {
namespace {

const QString kQ = "\"";

TEST_F(NetGameTest, AcceptExchangesNamesAndStartsBothGames) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    EXPECT_EQ(a.serv().Status(), "Asteapta ( User: " + kQ + QHostInfo::localHostName() + kQ +
                                     "  IP: " + kQ + ClientUsableAddresses().join(", ") + kQ +
                                     " )");
    EXPECT_FALSE(a.serv().Status().contains("0.0.0.0"));
    EXPECT_FALSE(a.serv().BWayt->isEnabled());
    EXPECT_FALSE(a.serv().EPort->isEnabled());

    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    const QString lookedUp = testing::LookUpNow(QHostAddress::LocalHost);
    EXPECT_EQ(a.serv().Status(),
              "Accesare : ( User: " + kQ + lookedUp + kQ + " IP: " + kQ + "127.0.0.1" + kQ + " )");
    EXPECT_TRUE(a.serv().BAcc->isEnabled());
    EXPECT_TRUE(a.serv().BRes->isEnabled());
    EXPECT_FALSE(a.serv().Bren->isEnabled());
    EXPECT_FALSE(a.serv().ENick->isEnabled());
    ASSERT_TRUE(SpinUntil([&] { return b.match().State().ConnectPending(); }));
    EXPECT_EQ(b.con().Status(), "Conectare ( User: " + kQ + "localhost" + kQ + " )");
    EXPECT_FALSE(b.con().BStCon->isEnabled());
    EXPECT_FALSE(b.match().State().Connected());  // until the accept byte comes

    accept(a, b);
    ASSERT_TRUE(
        SpinUntil([&] { return a.match().State().PeerNickSet && b.match().State().PeerNickSet; }));
    EXPECT_FALSE(a.serv().isVisible());
    EXPECT_FALSE(b.con().isVisible());
    EXPECT_TRUE(a.main().isEnabled("Mainf"));
    EXPECT_TRUE(b.main().isEnabled("Mainf"));
    EXPECT_EQ(a.match().State().OwnNick, "Ana");
    EXPECT_EQ(a.match().State().PeerNick, "Ion");
    EXPECT_EQ(b.match().State().OwnNick, "Ion");
    EXPECT_EQ(b.match().State().PeerNick, "Ana");
    EXPECT_EQ(a.main().caption("GAdv"), "<Ion> : Trei Avioane");
    EXPECT_EQ(b.main().caption("GLoc"), "<Ion> : Nici un Avion");
    EXPECT_FALSE(a.net().IsClientConnection(a.match().State().PeerSocket));
    EXPECT_TRUE(b.net().IsClientConnection(b.match().State().PeerSocket));
    // The server keeps listening for the whole match.
    EXPECT_TRUE(a.net().IsServerActive());
}

TEST_F(NetGameTest, ServerTakesIPv6ClientsToo) {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHostIPv6, 0)) GTEST_SKIP() << "no IPv6 loopback here";
    probe.close();
    ScriptedHost::SettleAll();
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion", true, "::1");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    EXPECT_TRUE(a.serv().Status().endsWith("IP: " + kQ + "::1" + kQ + " )"));
    accept(a, b);
}

TEST_F(NetGameTest, EachConnectionIsReadFromItsFirstByte) {
    // Left half way through a message by a connection that broke.
    Copy& a = copy();
    Copy& b = copy();
    for (Copy* c : {&a, &b}) {
        ArrangeReader(c->match()).RxType = 3;
        ArrangeReader(c->match()).RxLen = 20;
    }
    connectPair(a, b);
    ASSERT_TRUE(SpinUntil([&] { return b.match().State().PeerNickSet; }));
    EXPECT_EQ(a.match().State().PeerNick, "Ion");
    EXPECT_EQ(b.match().State().PeerNick, "Ana");
}

TEST_F(NetGameTest, EmptyNamesAreReplacedByHostNames) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "");
    dial(b, port, "", true);
    ASSERT_TRUE(SpinUntil([&] { return b.match().State().ConnectPending(); }));
    // Connecting by address leaves the host name empty.
    EXPECT_EQ(b.con().Status(), "Conectare ( User: " + kQ + kQ + " )");
    accept(a, b);
    SpinFor(100);
    const QString lookedUp = testing::LookUpNow(QHostAddress::LocalHost);
    EXPECT_FALSE(a.match().State().OwnNickSet);
    EXPECT_FALSE(b.match().State().OwnNickSet);
    EXPECT_FALSE(a.match().State().PeerNickSet);  // the client sent 06 00
    EXPECT_FALSE(b.match().State().PeerNickSet);  // the server sent nothing
    EXPECT_EQ(a.match().State().OwnNick, QHostInfo::localHostName());
    EXPECT_EQ(b.match().State().OwnNick, QHostInfo::localHostName());
    EXPECT_EQ(a.match().State().PeerNick, lookedUp);
    EXPECT_EQ(b.match().State().PeerNick, lookedUp);
}

// Two copies of ours play verified: the fleets stay home until the end, and the
// opponent's board says so.
TEST_F(NetGameTest, FleetsInEitherOrderStartAVerifiedBattleWithOneSideFirst) {
    for (bool clientFirst : {false, true}) {
        SCOPED_TRACE(clientFirst ? "client commits first" : "server commits first");
        Copy& a = copy();
        Copy& b = copy();
        connectPair(a, b);
        startBattle(a, b, clientFirst);
        EXPECT_TRUE(a.match().Verified());
        EXPECT_TRUE(b.match().Verified());
        EXPECT_EQ(a.match().State().EnemyFleet.Cells, Grid{});
        EXPECT_EQ(b.match().State().EnemyFleet.Cells, Grid{});
        EXPECT_EQ(a.main().caption("GAdv"), "<Ion> : Trei Avioane (verificat)");
        EXPECT_EQ(b.main().caption("GAdv"), "<Ana> : Trei Avioane (verificat)");
        copies_.clear();
    }
}

TEST_F(NetGameTest, WholeBattleThenContinueOnBothSidesThenGiveUp) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    startBattle(a, b);
    playToTheEnd(a, b);
    EXPECT_TRUE(a.match().State().PlayerWon);
    EXPECT_FALSE(b.match().State().PlayerWon);
    EXPECT_EQ(b.match().State().OwnPlanesLeft, 0);
    EXPECT_EQ(a.main().caption("GAdv"), "<Ion> : Nici un Avion (verificat)");
    // The reveals came and were checked: each shows the other's fleet.
    EXPECT_EQ(a.match().State().EnemyFleet.Planes, kFleetB);

    a.main().BCont->click();
    ScriptedHost::SettleAll();
    b.main().BCont->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return a.placing() && b.placing(); }));
    EXPECT_TRUE(a.match().State().Connected());
    EXPECT_TRUE(b.match().State().Connected());

    // The second game, won by the client this time; then the server gives up.
    startBattle(a, b, true);
    playToTheEnd(b, a);
    a.main().BRen->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil(
        [&] { return !b.match().State().Connected() && b.asked("Adversarul a renutat"); }));
    EXPECT_FALSE(a.match().State().Connected());
    EXPECT_FALSE(a.asked("Conexiune Intrerupta"));
    EXPECT_FALSE(b.asked("Conexiune Intrerupta"));
    SpinFor(100);
    EXPECT_FALSE(a.net().IsServerActive());
    EXPECT_FALSE(b.net().IsClientActive());
}

// One server, two opponents one after the other; the second sends no name. It is
// shown and recorded under its host's name, not under the first opponent's.
TEST_F(NetGameTest, ASecondOpponentWithoutANameIsRecordedUnderItsHostsName) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    startBattle(a, b);
    playToTheEnd(a, b);
    b.main().BRen->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return a.idle() && a.asked("Adversarul a renutat"); }));

    Copy& c = copy();
    const int port = listen(a, "Ana");
    dial(c, port, "", true);
    accept(a, c);
    ASSERT_TRUE(SpinUntil([&] { return c.state().PeerNickSet; }));
    SpinFor(100);  // the client's empty name has come
    const QString lookedUp = testing::LookUpNow(QHostAddress::LocalHost);
    EXPECT_FALSE(a.state().PeerNickSet);
    EXPECT_EQ(a.state().PeerNick, lookedUp);
    EXPECT_TRUE(a.main().caption("GAdv").startsWith("<" + lookedUp + "> : "));
    startBattle(a, c);
    playToTheEnd(a, c);
    const QAbstractItemModel* grid = a.program->glistf().SGgl->model();
    const int rows = grid->rowCount();
    ASSERT_GE(rows, 2);
    EXPECT_EQ(grid->index(rows - 2, 2).data().toString(), "Ion");
    EXPECT_EQ(grid->index(rows - 1, 2).data().toString(), lookedUp);
}

TEST_F(NetGameTest, PeerLeavingMidBattleInterruptsTheMatch) {
    // The peer disconnects by the menu, or its program ends.
    for (bool programEnds : {false, true}) {
        SCOPED_TRACE(programEnds ? "program ends" : "Deconectare");
        Copy& a = copy();
        Copy& b = copy();
        connectPair(a, b);
        startBattle(a, b);
        if (programEnds)
            drop(b);
        else
            b.main().MDeconectareClick();
        ScriptedHost::SettleAll();
        ASSERT_TRUE(SpinUntil([&] { return a.asked("Conexiune Intrerupta"); }));
        ScriptedHost::SettleAll();  // the box answered
        const MessageBox& box = a.host.asked.back();
        EXPECT_EQ(box.caption, "Conexiune");
        EXPECT_EQ(box.icon, Icon::Information);
        EXPECT_EQ(box.owner, "Mainf");
        EXPECT_FALSE(a.match().State().Connected());
        EXPECT_EQ(a.match().State().PeerSocket, nullptr);
        EXPECT_FALSE(a.main().isEnabled("GAdv"));
        EXPECT_FALSE(a.main().isEnabled("BBomb"));
        EXPECT_FALSE(a.net().IsServerActive());
        EXPECT_EQ(a.asked("Conexiune Intrerupta"), 1);
        copies_.clear();
    }
}

TEST_F(NetGameTest, PeerLeavingAfterAFinishedGameIsQuiet) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    startBattle(a, b);
    playToTheEnd(a, b);
    b.main().MDeconectareClick();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return !a.match().State().Connected(); }));
    SpinFor(100);
    EXPECT_FALSE(a.asked("Conexiune Intrerupta"));
    EXPECT_TRUE(a.main().isVisible("BCont"));  // the choice after the game goes on
}

TEST_F(NetGameTest, RejectedClientSeesItAndAnotherMayCall) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    a.serv().BRes->click();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(a.serv().Status().startsWith("Asteapta"));
    EXPECT_FALSE(a.serv().BAcc->isEnabled());
    EXPECT_TRUE(a.serv().Bren->isEnabled());
    ASSERT_TRUE(SpinUntil([&] { return b.con().Status() == "Serverul nu accepta"; }));
    EXPECT_TRUE(b.con().BStCon->isEnabled());
    EXPECT_TRUE(b.con().EPort->isEnabled());
    EXPECT_FALSE(b.asked("Conexiune Intrerupta"));

    b.con().BStCon->click();
    ScriptedHost::SettleAll();
    accept(a, b);
}

TEST_F(NetGameTest, OneClientAtATime) {
    Copy& a = copy();
    Copy& b = copy();
    Copy& c = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    const QString status = a.serv().Status();
    dial(c, port, "Dan", true);
    ASSERT_TRUE(SpinUntil([&] { return c.con().Status() == "Serverul nu accepta"; }));
    EXPECT_EQ(a.serv().Status(), status);
    EXPECT_TRUE(a.serv().BAcc->isEnabled());
    accept(a, b);

    // During the match as well.
    c.con().BStCon->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return c.con().Status() == "Serverul nu accepta"; }));
    EXPECT_TRUE(a.match().State().Connected());
    EXPECT_EQ(a.match().State().PeerNick, "Ion");
}

TEST_F(NetGameTest, PendingClientLeavingFreesTheServer) {
    Copy& a = copy();
    Copy& b = copy();
    Copy& c = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    b.con().BRen->click();  // hidden, but the connection stays while it is pending
    EXPECT_TRUE(b.net().IsClientActive());
    b.main().MDeconectareClick();  // nothing to end: the match has not started
    ScriptedHost::SettleAll();
    drop(b);
    ASSERT_TRUE(SpinUntil([&] { return a.serv().BWayt->isEnabled(); }));
    EXPECT_FALSE(a.serv().BAcc->isEnabled());
    EXPECT_TRUE(a.net().IsServerActive());
    dial(c, port, "Dan");
    accept(a, c);
    EXPECT_EQ(a.match().State().OwnNick, "Ana");
}

// However a waiting client goes, with or without bytes before it (more than the
// server keeps of them, too), the server notices it, listens again and takes the next.
TEST_F(NetGameTest, WaitingClientLeavingByAnyPathFreesTheSlot) {
    struct Case {
        const char* name;
        qint64 sent;
        bool reset;  // abort: a reset instead of a graceful close
    } cases[] = {
        {"closes silent", 0, false},         {"closes after a few bytes", 10, false},
        {"closes after 8 KiB", 8192, false}, {"closes after 1 MiB", 1 << 20, false},
        {"resets silent", 0, true},          {"resets after 8 KiB", 8192, true},
    };
    Copy& a = copy();
    const int port = listen(a, "Ana");
    const QString listening = a.serv().Status();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
        if (c.sent > 0) {
            raw.write(QByteArray(c.sent, '\x03'));
            ASSERT_TRUE(SpinUntil([&] { return raw.bytesToWrite() == 0; }));
        }
        if (c.reset) {
            raw.abort();
        } else {
            raw.disconnectFromHost();
        }
        ASSERT_TRUE(SpinUntil([&] { return a.serv().Status() == listening; }));
        EXPECT_FALSE(a.match().State().ConnectPending());
        EXPECT_FALSE(a.serv().BAcc->isEnabled());
        EXPECT_TRUE(a.serv().Bren->isEnabled());
        EXPECT_TRUE(a.net().IsServerActive());
        EXPECT_TRUE(a.host.asked.empty());
    }
    Copy& b = copy();
    dial(b, port, "Ion");
    accept(a, b);
}

TEST_F(NetGameTest, PendingClientLeavingAfterTheServerDialogClosedInterrupts) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    a.serv().close();  // the waiting client keeps its connection
    ScriptedHost::SettleAll();
    EXPECT_TRUE(a.net().IsServerActive());
    drop(b);
    ASSERT_TRUE(SpinUntil([&] { return a.asked("Conexiune Intrerupta"); }));
    EXPECT_FALSE(a.net().IsServerActive());
    EXPECT_FALSE(a.match().State().ConnectPending());
}

TEST_F(NetGameTest, SocketErrorDuringAMatchEndsIt) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    startBattle(a, b);
    a.match().ConnectionBroke("Conexiunea a cazut");
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.serv().Status(), "Eroare in crearea conexiunii");
    ASSERT_FALSE(a.host.asked.empty());
    EXPECT_EQ(a.host.asked.back().text, "Conexiunea a cazut");
    EXPECT_EQ(a.host.asked.back().owner, "Mainf");
    EXPECT_FALSE(a.match().State().Connected());
    EXPECT_FALSE(a.main().isEnabled("GAdv"));
    EXPECT_FALSE(a.net().IsServerActive());
    // The peer sees the connection go.
    ASSERT_TRUE(SpinUntil([&] { return b.asked("Conexiune Intrerupta"); }));
    EXPECT_FALSE(b.match().State().Connected());
}

TEST_F(NetGameTest, AcceptedAfterTheConnectDialogWasClosed) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return b.match().State().ConnectPending(); }));
    b.con().BRen->click();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(b.con().isVisible());
    accept(a, b);
}

TEST_F(NetGameTest, RejectionAfterAFinishedComputerGameStillReported) {
    // A copy whose last game has finished dials a server; turned away, it still hears
    // of it.
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    Arrange(b.match()).phase = Phase::Finished;
    dial(b, port, "Ion");
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    a.serv().BRes->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return b.con().Status() == "Serverul nu accepta"; }));
    EXPECT_TRUE(b.con().BStCon->isEnabled());
}

TEST_F(NetGameTest, SocketErrorsShowInTheDialogAndReset) {
    Copy& a = copy();
    Copy& b = copy();
    // Nobody listens on a port just given up by a server.
    const int port = listen(a, "Ana");
    a.serv().Bren->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.serv().Status(), "Serverul este inactiv");
    dial(b, port, "Ion", true);
    ASSERT_TRUE(SpinUntil([&] { return b.con().Status() == "Eroare in crearea conexiunii"; }));
    ASSERT_FALSE(b.host.asked.empty());
    EXPECT_EQ(b.host.asked.back().icon, Icon::Warning);
    EXPECT_FALSE(b.host.asked.back().text.isEmpty());
    EXPECT_TRUE(b.con().BStCon->isEnabled());
    EXPECT_FALSE(b.match().State().ConnectPending());
    EXPECT_FALSE(b.net().IsClientActive());

    // A port already in use.
    const int used = listen(a, "Ana");
    Copy& c = copy();
    c.main().MCreareClick();
    ScriptedHost::SettleAll();
    c.serv().EPort->setText(QString::number(used));
    c.serv().BWayt->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(c.serv().Status(), "Eroare in crearea conexiunii");
    EXPECT_TRUE(c.serv().BWayt->isEnabled());
    EXPECT_FALSE(c.net().IsServerActive());
    ASSERT_FALSE(c.host.asked.empty());
    EXPECT_EQ(c.host.asked.back().owner, "TCServF");
}

TEST_F(NetGameTest, ChatBothWaysWithTheNoticeAndAnEmptyLine) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    auto lines = [](Copy& c) { return c.main().MChat->toPlainText().split('\n'); };

    b.chat(QString::fromUtf8("salut, ce faci? ăîșț"));
    EXPECT_EQ(lines(b).last(), QString::fromUtf8("<Ion> salut, ce faci? ăîșț"));
    EXPECT_TRUE(b.main().EChat->text().isEmpty());
    ASSERT_TRUE(SpinUntil([&] { return a.main().MChat->toPlainText().contains("salut"); }));
    EXPECT_EQ(lines(a).last(), QString::fromUtf8("<Ion> salut, ce faci? ăîșț"));
    EXPECT_TRUE(a.main().isBold("BChat"));  // the panel is out of view

    a.main().BChatClick();  // opening the panel clears the notice
    ScriptedHost::SettleAll();
    EXPECT_FALSE(a.main().isBold("BChat"));
    a.chat("bine <b>tu</b>?");
    ASSERT_TRUE(SpinUntil([&] { return b.main().MChat->toPlainText().contains("bine"); }));
    EXPECT_EQ(lines(b).last(), "<Ana> bine <b>tu</b>?");
    EXPECT_TRUE(b.main().isBold("BChat"));

    // An empty line is shown on the other side when the next bytes come.
    b.chat("");
    EXPECT_EQ(lines(b).last(), "<Ion> ");
    SpinFor(100);
    EXPECT_FALSE(lines(a).last() == "<Ion> ");
    b.chat("gata");
    ASSERT_TRUE(SpinUntil([&] { return lines(a).last() == "<Ion> gata"; }));
    const QStringList got = lines(a);
    EXPECT_EQ(got.at(got.size() - 2), "<Ion> ");
    EXPECT_FALSE(a.main().isBold("BChat"));  // the panel is open now
}

// A chat line numbered in its text, 255 bytes long.
QByteArray NumberedLine(int i) {
    QByteArray text = QByteArray::number(i).rightJustified(8, '0');
    return text + QByteArray(255 - text.size(), 'x');
}

// The peer floods chat while a received bomb falls: nothing waits inside the read, so
// the chat lines are read and shown meanwhile, on either side the socket keeps no more
// than its bound, and every line arrives, in order.
TEST_F(NetGameTest, AFloodDuringAFallingBombKeepsTheSocketBoundedOnBothSides) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    startBattle(a, b);
    const qint64 bound = SocketConnection::kReadBufferBytes;
    const int perBox = static_cast<int>(16 * bound / 257);
    int sent = 0;
    QStringList sides;
    for (int round = 0; round < 2; ++round) {
        Copy& shooter = a.myTurn() ? a : b;
        Copy& target = a.myTurn() ? b : a;
        sides << (&target == &a ? "server" : "client");
        SCOPED_TRACE(sides.last().toStdString());
        auto* conn = dynamic_cast<SocketConnection*>(target.match().State().PeerSocket);
        ASSERT_NE(conn, nullptr);
        QTcpSocket* socket = conn->socket();
        qint64 most = 0;
        bool boxed = false;
        target.host.whileTicking([&] {
            if (!target.program->display().AnimationBusy()) return false;
            for (int i = 0; i < perBox; ++i)
                shooter.match().State().PeerSocket->send(MsgChat(NumberedLine(sent++)));
            for (int turn = 0; turn < 200; ++turn) {
                QCoreApplication::processEvents();
                most = std::max(most, socket->bytesAvailable());
            }
            boxed = true;
            return true;
        });
        CellPos water{};
        for (int c = 1; c <= 10 && !IsValidCell(water); ++c)
            for (int r = 1; r <= 10 && !IsValidCell(water); ++r)
                if (target.match().State().OwnBoard.Cells[CellIndex(c, r)] == 0 &&
                    !IsShot(target.match().State().OwnBoard, MakeCell(c, r)))
                    water = MakeCell(c, r);
        shooter.bomb(water);
        const QString nick = "<" + shooter.match().State().OwnNick + "> ";
        ASSERT_TRUE(SpinUntil(
            [&] {
                return boxed && target.main().MChat->document()->lastBlock().text() ==
                                    nick + NumberedLine(sent - 1);
            },
            30000));
        EXPECT_LE(most, bound);
        // The lines the memo keeps are consecutive and end with the last one sent.
        const QStringList lines = target.main().MChat->toPlainText().split('\n');
        int expected = sent - 1;
        for (qsizetype i = lines.size() - 1; i >= 0 && lines[i].contains("xxxx"); --i, --expected)
            ASSERT_EQ(lines[i].section(' ', 1).left(8).toInt(), expected) << i;
        EXPECT_TRUE(SpinUntil([&] { return shooter.myTurn() != target.myTurn(); }));
    }
    EXPECT_TRUE(sides.contains("server") && sides.contains("client"));  // a miss passes the turn
}

TEST_F(NetGameTest, DialogsOfferTheLastPortAndServerAgain) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    dial(b, port, "Ion");
    accept(a, b);
    b.main().MDeconectareClick();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return !a.match().State().Connected(); }));
    b.main().MConectareClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(b.con().EUser->text(), "localhost");
    EXPECT_EQ(b.con().EIp->text(), "");
    EXPECT_EQ(b.con().EPort->text(), QString::number(port));
    EXPECT_EQ(b.con().ENick->text(), "Ion");
    EXPECT_EQ(b.con().Status(), "Conexiune Inactiva");
    b.con().BRen->click();
    ScriptedHost::SettleAll();
    a.host.answers.clear();
    a.main().MCreareClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.serv().EPort->text(), QString::number(port));
    EXPECT_EQ(a.serv().Status(), "Serverul este inactiv");
    a.serv().Bren->click();
    ScriptedHost::SettleAll();

    // By address the other way round.
    const int port2 = listen(a, "Ana");
    dial(b, port2, "Ion", true);
    accept(a, b);
    b.main().MDeconectareClick();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return !a.match().State().Connected(); }));
    b.main().MConectareClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(b.con().EUser->text(), "");
    EXPECT_EQ(b.con().EIp->text(), "127.0.0.1");
    EXPECT_TRUE(b.con().TBInt->isChecked());
    EXPECT_TRUE(b.con().EIp->isEnabled());
    EXPECT_FALSE(b.con().EUser->isEnabled());
}

// A copy that has played a network match connects again: giving up the new attempt
// before the server answers ends that attempt, whatever the last match left behind.
TEST_F(NetGameTest, CancelledConnectAfterAMatchLeavesNothingOpen) {
    for (bool wasClient : {true, false}) {
        SCOPED_TRACE(wasClient ? "the last match as client" : "the last match as server");
        Copy& a = copy();
        Copy& b = copy();
        connectPair(a, b);
        Copy& again = wasClient ? b : a;
        Copy& other = wasClient ? a : b;
        again.main().MDeconectareClick();
        ScriptedHost::SettleAll();
        ASSERT_TRUE(SpinUntil([&] { return !other.match().State().Connected(); }));

        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        again.main().MConectareClick();
        ScriptedHost::SettleAll();
        ConnectDialog& d = again.con();
        d.TBInt->click();
        ScriptedHost::SettleAll();
        d.EIp->setText("127.0.0.1");
        d.EPort->setText(QString::number(probe.serverPort()));
        d.BStCon->click();
        d.BRen->click();  // before the connection is made
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(again.net().IsClientActive());
        SpinFor(200);
        EXPECT_FALSE(again.match().State().ConnectPending());
        EXPECT_FALSE(again.net().IsClientActive());
        copies_.clear();
    }
}

}  // namespace
}  // namespace korvalis::testing

namespace korvalis::testing {
namespace {

// The client leaves while the server's accept lets events run: the server's player
// hears of it and the copy is idle, nothing listening, no placement open with nobody
// connected. So too after an earlier game, whose end once made the same drop look
// like the quiet leave of a finished game.
TEST_F(NetGameTest, AClientLeavingInsideTheAcceptStartsNoGame) {
    for (const bool earlierGame : {false, true}) {
        SCOPED_TRACE(earlierGame ? "after a game" : "a first game");
        Copy& a = copy();
        Copy& b = copy();
        if (earlierGame) {
            connectPair(a, b);
            startBattle(a, b);
            playToTheEnd(a, b);
            b.main().BRen->click();  // the client gives up: both go back to idle
            ASSERT_TRUE(SpinUntil([&] { return a.idle() && b.idle(); }));
        }
        const int port = listen(a, "Ana");
        dial(b, port, "Ion");
        ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
        ASSERT_TRUE(SpinUntil([&] { return b.state().ConnectPending(); }));
        const int told = a.asked("Conexiune Intrerupta");
        a.host.atTick(1, [&] {
            b.net().DeactivateClient();
            SpinUntil([&] { return a.asked("Conexiune Intrerupta") > told; });
        });
        a.serv().BAcc->click();
        ScriptedHost::SettleAll();
        EXPECT_EQ(a.asked("Conexiune Intrerupta"), told + 1);
        EXPECT_EQ(a.state().phase, Phase::Idle);
        EXPECT_TRUE(a.idle());
        EXPECT_FALSE(a.net().IsServerActive());
        EXPECT_FALSE(a.serv().isVisible());
        drop(b);
        drop(a);
    }
}

// A hostile client over a real connection: it reads the server's fleet from its MsgFleet,
// then sends its own, "you bomb first" and three shots at the server's cockpits, all in
// one write. The server refuses the first shot out of turn: no game is lost or recorded.
TEST_F(NetGameTest, AClientThatShootsOutOfTurnWinsNothing) {
    Copy& a = copy();
    const int games = a.program->glistf().GameCount();  // the suite's copies share a list
    const int port = listen(a, "Ana");
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    ASSERT_TRUE(SpinUntil([&] { return a.serv().Status().startsWith("Accesare"); }));
    a.serv().BAcc->click();
    ASSERT_TRUE(SpinUntil([&] { return a.placing(); }));
    a.commit(kFleetA);

    // The accept byte, the server's name, then its fleet.
    QByteArray heard;
    int fleetAt = -1;
    ASSERT_TRUE(SpinUntil([&] {
        heard += raw.readAll();
        for (int i = 1; i + 1 < heard.size(); i += 2 + static_cast<uint8_t>(heard[i + 1]))
            if (heard[i] == char(msg::Fleet) && i + 11 <= heard.size()) fleetAt = i + 2;
        return fleetAt > 0;
    }));
    Board own;  // what the builder reads of a board: its three aircraft
    own.Planes = kFleetB;
    QByteArray attack = MsgFleet(own);
    attack += QByteArray::fromHex("040101");
    for (int k = 0; k < 3; ++k)
        attack += MsgShot(MakeCell(static_cast<uint8_t>(heard[fleetAt + 3 * k]),
                                   static_cast<uint8_t>(heard[fleetAt + 3 * k + 1])));
    raw.write(attack);

    ASSERT_TRUE(SpinUntil([&] { return a.asked("Adversarul nu respecta regulile jocului") == 1; }));
    ASSERT_TRUE(SpinUntil([&] { return a.idle(); }));
    EXPECT_EQ(a.program->glistf().GameCount(), games);
    EXPECT_EQ(a.state().OwnPlanesLeft, 3);
    EXPECT_EQ(a.asked("Conexiune Intrerupta"), 0);
    // The connection is closed from the server's side.
    EXPECT_TRUE(SpinUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
}

// A tap between the two copies on loopback: it passes every byte on and keeps what
// went each way.
struct Tap {
    QTcpServer listener;
    QTcpSocket* fromClient = nullptr;
    QTcpSocket toServer;
    QByteArray clientSent, serverSent;

    int Open(int serverPort) {
        QObject::connect(&listener, &QTcpServer::newConnection, [this, serverPort] {
            fromClient = listener.nextPendingConnection();
            toServer.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(serverPort));
            QObject::connect(fromClient, &QTcpSocket::readyRead, [this] {
                const QByteArray b = fromClient->readAll();
                clientSent += b;
                toServer.write(b);
            });
            QObject::connect(&toServer, &QTcpSocket::readyRead, [this] {
                const QByteArray b = toServer.readAll();
                serverSent += b;
                fromClient->write(b);
            });
        });
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost));
        return listener.serverPort();
    }
};

// Framed messages of one side's stream (the server's begins with the accept byte).
std::vector<std::pair<uint8_t, QByteArray>> Framed(const QByteArray& bytes) {
    std::vector<std::pair<uint8_t, QByteArray>> out;
    for (qsizetype i = 0; i + 2 <= bytes.size();) {
        const auto n = static_cast<uint8_t>(bytes[i + 1]);
        out.emplace_back(static_cast<uint8_t>(bytes[i]), bytes.mid(i + 2, n));
        i += 2 + n;
    }
    return out;
}

TEST_F(NetGameTest, AVerifiedGameOverLoopbackCarriesNoFleetBeforeTheReveals) {
    Copy& a = copy();
    Copy& b = copy();
    const int port = listen(a, "Ana");
    Tap tap;
    dial(b, tap.Open(port), "Ion", true);
    accept(a, b);
    ASSERT_TRUE(SpinUntil([&] { return a.match().State().PeerNickSet; }));
    startBattle(a, b);
    ASSERT_TRUE(a.match().Verified() && b.match().Verified());
    playToTheEnd(a, b);
    EXPECT_EQ(a.match().State().EnemyFleet.Planes, kFleetB);
    EXPECT_EQ(b.match().State().EnemyFleet.Planes, kFleetA);

    const struct {
        const char* side;
        QByteArray stream;
        std::array<PlaneSpot, 3> fleet;
    } sides[] = {{"server", tap.serverSent.mid(1), kFleetA}, {"client", tap.clientSent, kFleetB}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        Board board;
        ClearBoard(board);
        for (const PlaneSpot& p : side.fleet) PlacePlane(board, p.cell(), p.orientation);
        const QByteArray fleetBytes = MsgFleet(board).mid(2);
        bool revealed = false;
        for (const auto& [type, payload] : Framed(side.stream)) {
            EXPECT_NE(type, msg::Fleet);
            if (type == fair::msg::Reveal) {
                EXPECT_TRUE(payload.startsWith(fleetBytes));
                revealed = true;
            } else if (!revealed) {
                EXPECT_FALSE(payload.contains(fleetBytes));
            }
        }
        EXPECT_TRUE(revealed);
    }
}

}  // namespace
}  // namespace korvalis::testing
