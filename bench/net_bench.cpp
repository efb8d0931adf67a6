// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader over a connection in memory: a game's worth of messages arriving whole,
// and the same bytes trickling in one at a time; and the text conversion of a chat line.
// Over loopback: a peer flooding chat while a message box is open inside a read.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "flood_peer.h"
#include "net/protocol.h"
#include "netio/socket_connection.h"
#include "platform/text.h"

namespace {
using namespace korvalis;
using bench::MemoryConnection;
using bench::ResidentBytes;

class CountingPeer : public PeerHandler {
public:
    bool IsConnected() const override { return true; }
    bool IsGameOverRunning() const override { return false; }
    void AcceptStep(Connection&) override {}
    void OnFleet(const std::array<uint8_t, 9>&) override { ++n; }
    void OnChat(const QByteArray& t) override { n += t.size(); }
    void OnFirstMove(uint8_t) override { ++n; }
    void OnShot(uint8_t c, uint8_t r) override { n += c + r; }
    void OnName(const QByteArray&) override { ++n; }
    void OnEndChoice(uint8_t) override { ++n; }
    long n = 0;
};

QByteArray GameBytes() {
    Board fleet;
    fleet.Planes = {PlaneSpot{3, 2, 4}, PlaneSpot{7, 5, 1}, PlaneSpot{2, 9, 2}};
    QByteArray all = MsgName("Ana") + MsgFleet(fleet) + MsgFirstMove(1);
    for (int i = 0; i < 60; ++i) {
        all += MsgShot(MakeCell(uint8_t(1 + i % 10), uint8_t(1 + i / 10)));
        if (i % 10 == 0) all += MsgChat(QByteArray(40, 'x'));
    }
    return all + MsgEndChoice(1);
}

void BM_ReadGameWhole(benchmark::State& state) {
    const QByteArray bytes = GameBytes();
    CountingPeer peer;
    for (auto _ : state) {
        MemoryConnection conn;
        conn.in = bytes;
        Reader reader;
        reader.SockRead(conn, peer);
    }
    benchmark::DoNotOptimize(peer.n);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadGameWhole);

void BM_ReadGameByteByByte(benchmark::State& state) {
    const QByteArray bytes = GameBytes();
    CountingPeer peer;
    for (auto _ : state) {
        MemoryConnection conn;
        Reader reader;
        for (char b : bytes) {
            conn.in.append(b);
            reader.SockRead(conn, peer);
        }
    }
    benchmark::DoNotOptimize(peer.n);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadGameByteByByte);

void BM_ChatLineRoundTrip(benchmark::State& state) {
    const QString line =
        QString::fromUtf8("Salut! Ce mai faci? Aici e ședință, țâță, încă o dată. ").repeated(4);
    for (auto _ : state) benchmark::DoNotOptimize(PlainShown(FromSingleByte(ToSingleByte(line))));
}
BENCHMARK(BM_ChatLineRoundTrip);

// Numbered chat lines, each checked for its place as it is handed over; the first one
// opens the box.
class FloodHandler : public CountingPeer {
public:
    void OnChat(const QByteArray& text) override {
        if (text.left(8).toLongLong() != lines % 100000000) inOrder = false;
        ++lines;
        if (lines == 1) box();
    }
    long long lines = 0;
    bool inOrder = true;
    std::function<void()> box;
};

// Line i: its number, then letters up to 255 bytes.
QByteArray FloodText(long long i) {
    QByteArray text = QByteArray::number(i % 100000000).rightJustified(8, '0');
    return text + QByteArray(255 - text.size(), 'x');
}

// A peer sends range(0) MiB of chat while a message box stays open range(1) ms inside
// the read of its first line. Resident memory must stay near where it started (the
// socket keeps at most its bound; the rest waits in the peer), and every line arrives,
// in order, once the box has closed.
void BM_FloodWhileABoxIsOpen(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_net";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    const long long lines = (state.range(0) << 20) / MsgChat(FloodText(0)).size();
    const int boxMs = static_cast<int>(state.range(1));
    for (auto _ : state) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        std::atomic<long long> sent{0};
        std::thread peer(bench::FloodChat, server.serverPort(), lines, FloodText, &sent);
        while (!server.hasPendingConnections()) server.waitForNewConnection(100);
        QTcpSocket* socket = server.nextPendingConnection();
        SocketConnection conn(socket);
        Reader reader;
        FloodHandler handler;
        const long start = ResidentBytes();
        long peak = start;
        long long sentInBox = 0;
        handler.box = [&] {
            QEventLoop box;
            QTimer sample;
            QObject::connect(&sample, &QTimer::timeout,
                             [&] { peak = std::max(peak, ResidentBytes()); });
            sample.start(5);
            QTimer::singleShot(boxMs, &box, &QEventLoop::quit);
            const long long before = sent;
            box.exec();
            sentInBox = sent - before;
        };
        QEventLoop done;
        QObject::connect(socket, &QTcpSocket::readyRead, [&] {
            reader.SockRead(conn, handler);
            peak = std::max(peak, ResidentBytes());
            if (handler.lines == lines) done.quit();
        });
        done.exec();
        peer.join();
        delete socket;
        state.counters["rss_start_MB"] = double(start) / (1 << 20);
        state.counters["rss_growth_MB"] = double(peak - start) / (1 << 20);
        state.counters["sent_while_box_open_MB"] = double(sentInBox) / (1 << 20);
        state.counters["sent_MB"] = double(sent) / (1 << 20);
        state.counters["in_order"] = handler.inOrder && handler.lines == lines;
    }
}
BENCHMARK(BM_FloodWhileABoxIsOpen)
    ->Args({1024, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
