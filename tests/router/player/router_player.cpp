// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole copy of the program, its windows offscreen, playing one side of a game over
// a network of namespaces; the router tests start one in the home namespace and one on
// the internet host with `ip netns exec`. Its buttons are pressed as in the network
// game tests; what happens goes to stdout, one line each.
//   router_player server PORT        creates the server (the router asked, as the
//                                    player has it by default), accepts the first
//                                    client, and shoots its aircraft down:
//     ROUTER <text>                  the status line of the router, once it says more
//     ACCEPTED <status>              the client that called was accepted
//   router_player client HOST PORT   connects to HOST:PORT and bombs the water
//   both sides, then:
//     GAME OVER <won|lost> after <n> shots   the game ended and Continua waits
//     FAILED <what>                  a step did not come within its time
// After GAME OVER a line "quit" on stdin ends the program normally.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>

#include "../driver/test_namespace.h"
#include "netgame_fixture.h"

namespace korvalis::testing {
namespace {

void Say(const QString& line) {
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A picture of a window for a person to look at, when KORVALIS_SHOT_DIR names a folder.
void Shot(QWidget& window, const char* name) {
    const QString dir = qEnvironmentVariable("KORVALIS_SHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
}

bool Step(const char* what, const std::function<bool()>& cond, int timeoutMs = 20000) {
    if (SpinUntil(cond, timeoutMs)) return true;
    Say(QStringLiteral("FAILED ") + what);
    return false;
}

// The cells to bomb: the winner's are the cockpits of the loser's fleet, the loser's
// the bottom row, which neither fleet touches.
std::vector<CellPos> Targets(bool winner) {
    std::vector<CellPos> cells;
    if (winner)
        for (const PlaneSpot& p : kFleetB) cells.push_back(p.cell());
    else
        for (int c = 1; c <= 10; ++c) cells.push_back(MakeCell(c, 10));
    return cells;
}

bool Play(Copy& me, bool winner) {
    const std::vector<CellPos> targets = Targets(winner);
    size_t next = 0;
    while (!me.state().GameFinished()) {
        if (!Step(
                "turn", [&] { return me.myTurn() || me.state().GameFinished(); }, 30000))
            return false;
        if (me.state().GameFinished()) break;
        if (next >= targets.size()) {
            Say("FAILED out of targets");
            return false;
        }
        me.bomb(targets[next++]);
        if (!Step("shot", [&] { return !me.myTurn() || me.state().GameFinished(); })) return false;
    }
    if (!Step("end", [&] { return me.choosing(); })) return false;
    Say(QStringLiteral("GAME OVER %1 after %2 shots").arg(winner ? "won" : "lost").arg(next));
    Shot(me.main(), winner ? "Mainf_server" : "Mainf_client");
    return true;
}

int WaitForQuit(QApplication& app) {
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0 || QByteArray(buffer, 4) == "quit") {
            input.setEnabled(false);
            app.quit();
        }
    });
    return app.exec();
}

int Server(QApplication& app, int port) {
    RouterNetwork router = RouterNetwork::Internet();
    router.discoverMs = 800;
    Copy me(DiscoveryNetwork::Off(), router);
    me.main().MCreareClick();
    TCServF& d = me.serv();
    d.ENick->setText("Ana");
    d.EPort->setText(QString::number(port));
    d.BWayt->click();
    if (!Step("listening", [&] { return d.Status().startsWith("Asteapta"); })) return 1;
    if (!Step(
            "router", [&] { return d.Lrouter->text().startsWith("Adresa pentru internet"); },
            10000)) {
        Say(QStringLiteral("ROUTER ") + d.Lrouter->text());
        return 1;
    }
    Say(QStringLiteral("ROUTER ") + d.Lrouter->text().replace('\n', " / "));
    Shot(d, "TCServF_internet");
    if (!Step(
            "client", [&] { return d.Status().startsWith("Accesare"); }, 30000))
        return 1;
    Say(QStringLiteral("ACCEPTED ") + d.Status());
    d.BAcc->click();
    if (!Step("placing", [&] { return me.placing(); })) return 1;
    me.commit(kFleetA);
    if (!Play(me, true)) return 1;
    return WaitForQuit(app);
}

int Client(QApplication& app, const QString& host, int port) {
    Copy me;
    me.main().MConectareClick();
    TConSF& d = me.con();
    d.TBInt->click();
    d.EIp->setText(host);
    d.EPort->setText(QString::number(port));
    d.ENick->setText("Ion");
    d.BStCon->click();
    if (!Step(
            "placing", [&] { return me.placing(); }, 30000))
        return 1;
    if (!Step("the server's fleet", [&] { return me.state().PeerFleetIn(); })) return 1;
    me.commit(kFleetB);
    if (!Play(me, false)) return 1;
    return WaitForQuit(app);
}

}  // namespace
}  // namespace korvalis::testing

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (!korvalis::testing::InTestNamespace()) {
        std::fprintf(stderr, "router_player: runs only inside the router tests' namespaces\n");
        return 2;
    }
    // Each side keeps its options and games list in a folder of its own.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "server")
        return korvalis::testing::Server(app, args[2].toInt());
    if (args.size() == 4 && args[1] == "client")
        return korvalis::testing::Client(app, args[2], args[3].toInt());
    std::fprintf(stderr, "usage: router_player server PORT | client HOST PORT\n");
    return 2;
}
