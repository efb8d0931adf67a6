// The reader over a connection in memory: a game's worth of messages arriving whole,
// and the same bytes trickling in one at a time; and the text conversion of a chat line.
#include <benchmark/benchmark.h>

#include "net/protocol.h"
#include "platform/text.h"

namespace {
using namespace korvalis;

class MemoryConnection : public Connection {
public:
    qint64 bytesAvailable() const override { return in.size() - pos; }
    QByteArray receive(qint64 maxBytes) override {
        const qint64 n = std::min(maxBytes, bytesAvailable());
        QByteArray part = in.mid(pos, n);
        pos += n;
        return part;
    }
    void send(const QByteArray&) override {}
    QByteArray in;
    qint64 pos = 0;
};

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
    Aeroport fleet;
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

}  // namespace

BENCHMARK_MAIN();
