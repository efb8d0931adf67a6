// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The router tests' hands inside a network namespace, started with `ip netns exec`.
//   router_driver serve PORT [DISCOVER_MS] [LEASE_S]
//       listens on PORT with the program's Sockets and keeps it open on the router with
//       the program's PortMapper; says on stdout what happens, one line each:
//         RESULT <outcome number> <status text>   the router's answer, as the window shows it
//         CLIENT <address>                        a client connected, and was accepted
//         TICKS <ticks> LATE <late> LONGEST <ms>  on quit: a 10 ms timer's ticks, those that
//                                                 came more than 100 ms after the one before,
//                                                 and the longest time between two
//       and takes commands on stdin: "stop" (stop listening and mapping), "start" (again),
//       "quit" (a normal exit: the mapping is removed on the way out).
//   router_driver peer HOST PORT
//       connects to HOST:PORT and says "ACCEPTED" once the server's greeting arrives,
//       "FAILED <reason>" otherwise (within 3 seconds).
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "netio/port_mapping.h"
#include "netio/sockets.h"
#include "test_namespace.h"

namespace {

using korvalis::Connection;
using korvalis::PortMapper;
using korvalis::RouterNetwork;
using korvalis::Sockets;

constexpr char kGreeting[] = "korvalis-router-test\n";

void Say(const QString& line) {
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class Server : public korvalis::SocketEvents {
public:
    explicit Server(Sockets& net) : net_(net) {}
    void ServSockListen() override {}
    bool ServSockClientConnect(bool otherHeld) override {
        // One caller at a time.
        if (otherHeld) return false;
        QTimer::singleShot(0, [this] {
            const QString from = net_.WaitingClientAddress();
            if (Connection* conn = net_.AcceptFirstClient()) {
                conn->send(QByteArray(kGreeting));
                Say(QStringLiteral("CLIENT ") + from);
            }
        });
        return true;
    }
    void ClSockConnecting() override {}
    void ClSockDisconnect(bool) override {}
    void ServSockClientError(const QString& report) override { Say("ERROR " + report); }
    void SockReadable(Connection&, bool) override {}

private:
    Sockets& net_;
};

int Serve(QCoreApplication& app, int port, int discoverMs, int leaseS) {
    Sockets net;
    Server events(net);
    net.SetEvents(&events);
    RouterNetwork router = RouterNetwork::Internet();
    router.discoverMs = discoverMs;
    router.leaseSeconds = leaseS;
    auto* mapper = new PortMapper(router);
    QObject::connect(mapper, &PortMapper::changed, [mapper, port] {
        const korvalis::RouterResult& r = mapper->result();
        Say(QStringLiteral("RESULT %1 %2")
                .arg(static_cast<int>(r.outcome))
                .arg(korvalis::RouterText(r, static_cast<uint16_t>(port))));
        if (!r.detail.isEmpty()) std::fprintf(stderr, "%s\n", r.detail.toUtf8().constData());
    });
    const auto start = [&] {
        net.SetServerPort(port);
        net.ActivateServer();
        if (net.IsServerActive()) mapper->start(static_cast<uint16_t>(port));
    };
    start();

    // The responsiveness of this thread while the router is asked, from the first tick
    // on (the program's start is not the router's doing).
    int ticks = 0, late = 0;
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (ticks++ > 0) {
            const qint64 gap = sinceTick.elapsed();
            longest = std::max(longest, gap);
            if (gap > 100) ++late;
        }
        sinceTick.start();
    });
    tick.start(10);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        const QByteArray command = QByteArray(line, n > 0 ? int(n) : 0).trimmed();
        if (n <= 0 || command == "quit") {
            input.setEnabled(false);
            app.quit();
        } else if (command == "stop") {
            mapper->stop();
            net.DeactivateServer();
            Say(QStringLiteral("STOPPED"));
        } else if (command == "start") {
            start();
        }
    });
    const int rc = app.exec();
    Say(QStringLiteral("TICKS %1 LATE %2 LONGEST %3").arg(ticks).arg(late).arg(longest));
    net.DeactivateServer();
    delete mapper;  // as at the program's exit: the mapping goes
    Say(QStringLiteral("EXITED"));
    return rc;
}

int Peer(QCoreApplication& app, const QString& host, int port) {
    QTcpSocket socket;
    QByteArray got;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        got += socket.readAll();
        if (got.contains(kGreeting)) {
            Say(QStringLiteral("ACCEPTED"));
            app.exit(0);
        }
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&] {
        Say(QStringLiteral("FAILED ") + socket.errorString());
        app.exit(1);
    });
    QTimer::singleShot(3000, [&] {
        Say(QStringLiteral("FAILED timeout"));
        app.exit(1);
    });
    socket.connectToHost(host, static_cast<quint16>(port));
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!korvalis::testing::InTestNamespace()) {
        std::fprintf(stderr, "router_driver: runs only inside the router tests' namespaces\n");
        return 2;
    }
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "serve")
        return Serve(app, args[2].toInt(), args.size() > 3 ? args[3].toInt() : 2000,
                     args.size() > 4 ? args[4].toInt() : 3600);
    if (args.size() >= 4 && args[1] == "peer") return Peer(app, args[2], args[3].toInt());
    std::fprintf(stderr,
                 "usage: router_driver serve PORT [DISCOVER_MS] [LEASE_S] | peer HOST PORT\n");
    return 2;
}
