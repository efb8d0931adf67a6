// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chat in the real main window: a burst of lines through the real reader, a shot
// right behind such a burst (how late its first frame is shown), a flood of 100 MB over
// loopback (the longest wait between two turns of the event loop, and the memory it
// keeps), and the panel's slide against its nominal 560 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include "../tests/support/match_access.h"
#include "flood_peer.h"
#include "match/match.h"
#include "net/protocol.h"
#include "netio/socket_connection.h"
#include "quiet_seams.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "widget_main.h"

namespace {
using namespace korvalis;
using bench::MemoryConnection;
using bench::ResidentBytes;

// Pumps let the real events run; sleeps are real only where the benchmark times them.
class BenchHost : public Host {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void after(int ms, std::function<void()> tick) override {
        QTimer::singleShot(realSleeps ? ms : 0, qApp, [this, tick = std::move(tick)] {
            tick();
            if (onPump) onPump();
        });
    }
    void ask(const MessageBox&, std::function<void(Answer)> answered) override {
        QTimer::singleShot(0, qApp, [answered = std::move(answered)] {
            if (answered) answered(Answer::Ok);
        });
    }
    bool realSleeps = false;
    std::function<void()> onPump;
};

// Line i of a burst: its number, then letters up to 255 bytes, the longest a line can be.
QByteArray Line(long long i) {
    QByteArray text = QByteArray::number(i % 100000000).rightJustified(8, '0') + ' ';
    while (text.size() < 255) text += "abcdefghij ";
    return text.left(255);
}

struct World {
    BenchHost host;
    bench::SilentPlayer player;
    Program program{host, player};
    MemoryConnection peer;
    MainWindow& main() { return program.main(); }
    Match& match() { return program.match(); }
    World() {
        main().show();
        QCoreApplication::processEvents();
        // A connected match, arranged as the tests do.
        testing::Arrange(match()).PeerSocket = &peer;
        testing::Arrange(match()).PeerNick = QStringLiteral("Ion");
    }
    // The panel in view or out of it, as the argument says.
    void panel(bool shown) {
        if ((main().caption(QStringLiteral("BChat")) == QLatin1String("Ascunde Chatul")) != shown) {
            main().BChatClick();
            slid();
        }
    }
    // Lets the events run until the panel's slide is over.
    void slid() {
        QElapsedTimer t;
        t.start();
        while (main().ChatSlideBusy && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Lets the events run until no animation plays.
    void played() {
        QElapsedTimer t;
        t.start();
        while (program.display().Animating() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QString lastLine() { return program.main().MChat->document()->lastBlock().text(); }
};

World& TheWorld() {
    static World* w = new World;
    return *w;
}

constexpr int kBurst = 10000;

// range(0): the chat panel in view (1) or not (0).
void BM_ChatBurst(benchmark::State& state) {
    World& w = TheWorld();
    w.panel(state.range(0) != 0);
    QByteArray bytes;
    for (int i = 0; i < kBurst; ++i) bytes += MsgChat(Line(i));
    const QString last = QStringLiteral("<Ion> ") + QString::fromLatin1(Line(kBurst - 1));
    double totalNs = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        w.main().MChat->clear();
        QCoreApplication::processEvents();
        MemoryConnection conn;
        conn.in = bytes;
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        w.match().SockReadable(conn);
        QCoreApplication::processEvents();  // the lines shown, the memo painted
        totalNs += static_cast<double>(t.nsecsElapsed());
        ok = ok && w.lastLine() == last;
    }
    state.counters["us_per_line"] =
        totalNs / 1000.0 / kBurst / static_cast<double>(state.iterations());
    state.counters["last_line_ok"] = ok;
    state.counters["memo_lines"] = w.main().MChat->blockCount();
}
BENCHMARK(BM_ChatBurst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Calls back when a widget paints.
class PaintWatch : public QObject {
public:
    std::function<void()> painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && painted) painted();
        return false;
    }
};

// A shot right behind a burst: from the bytes handed to the reader to the falling
// bomb's first frame painted on the own board. range(0) as above.
void BM_ShotBehindABurst(benchmark::State& state) {
    World& w = TheWorld();
    w.panel(state.range(0) != 0);
    QByteArray bytes;
    for (int i = 0; i < kBurst; ++i) bytes += MsgChat(Line(i));
    bytes += MsgShot(MakeCell(4, 7));
    double worstMs = 0, totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.main().MChat->clear();
        Board fresh;
        testing::Arrange(w.match()).OwnBoard = fresh;
        // The shot is the peer's only on its turn of a battle.
        testing::GivePeerTheTurn(w.match());
        QCoreApplication::processEvents();
        MemoryConnection conn;
        conn.in = bytes;
        state.ResumeTiming();
        QElapsedTimer t;
        double firstMs = -1;
        PaintWatch watch;
        watch.painted = [&] {
            if (firstMs < 0 && w.match().State().OwnBoard.Shots.empty())
                firstMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
        };
        w.main().ILoc->installEventFilter(&watch);
        t.start();
        w.match().SockReadable(conn);
        // The first frame is drawn inside the read and painted at the next turn of the
        // event loop.
        for (int turn = 0; turn < 1000 && firstMs < 0; ++turn) QCoreApplication::processEvents();
        w.main().ILoc->removeEventFilter(&watch);
        state.PauseTiming();
        w.played();
        state.ResumeTiming();
        worstMs = std::max(worstMs, firstMs);
        totalMs += firstMs;
    }
    state.counters["first_frame_ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["worst_first_frame_ms"] = worstMs;
}
BENCHMARK(BM_ShotBehindABurst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 100 MB of chat over loopback into the real window, the panel in view. A timer due
// every 10 ms stands for the player's input: the longest gap between two of its turns
// is how long the window could not answer. Also the memory the flood leaves behind.
void BM_ChatFlood(benchmark::State& state) {
    World& w = TheWorld();
    w.panel(true);
    const long long lines = 100'000'000LL / 257;
    for (auto _ : state) {
        w.main().MChat->clear();
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        std::thread peer(bench::FloodChat, server.serverPort(), lines, Line, nullptr);
        while (!server.hasPendingConnections()) server.waitForNewConnection(100);
        QTcpSocket* socket = server.nextPendingConnection();
        SocketConnection conn(socket);
        const long start = ResidentBytes();
        long peak = start;
        QElapsedTimer clock;
        clock.start();
        qint64 lastTurn = 0, longestGap = 0;
        QTimer input;
        QObject::connect(&input, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - lastTurn);
            lastTurn = now;
            peak = std::max(peak, ResidentBytes());
        });
        input.start(10);
        const QString last = QStringLiteral("<Ion> ") + QString::fromLatin1(Line(lines - 1));
        QEventLoop done;
        QObject::connect(socket, &QTcpSocket::readyRead, [&] {
            w.match().SockReadable(conn);
            if (w.lastLine() == last) done.quit();
        });
        done.exec();
        peer.join();
        delete socket;
        state.counters["longest_gap_ms"] = static_cast<double>(longestGap);
        state.counters["rss_growth_MB"] = double(peak - start) / (1 << 20);
        state.counters["rss_start_MB"] = double(start) / (1 << 20);
        state.counters["memo_lines"] = w.main().MChat->blockCount();
    }
}
BENCHMARK(BM_ChatFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The panel's slide in and out with real 20 ms sleeps: the time each way against the
// nominal 28 steps of 20 ms, and the steps and end heights.
void BM_ChatSlide(benchmark::State& state) {
    World& w = TheWorld();
    w.panel(false);
    w.host.realSleeps = true;
    int steps = 0;
    w.host.onPump = [&] { ++steps; };
    double openMs = 0, closeMs = 0;
    int shownHeight = 0, hiddenHeight = 0, openSteps = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        steps = 0;
        w.main().BChatClick();
        w.slid();
        openMs += static_cast<double>(t.nsecsElapsed()) / 1e6;
        openSteps = steps;
        shownHeight = w.main().ClientHeight();
        t.restart();
        w.main().BChatClick();
        w.slid();
        closeMs += static_cast<double>(t.nsecsElapsed()) / 1e6;
        hiddenHeight = w.main().ClientHeight();
    }
    w.host.realSleeps = false;
    w.host.onPump = nullptr;
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = openMs / n;
    state.counters["close_ms"] = closeMs / n;
    state.counters["nominal_ms"] = 20.0 * openSteps;
    state.counters["steps"] = openSteps;
    state.counters["shown_height"] = shownHeight;
    state.counters["hidden_height"] = hiddenHeight;
}
BENCHMARK(BM_ChatSlide)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return korvalis::bench::RunWidgetBenchmarks(argc, argv); }
