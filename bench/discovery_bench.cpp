// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A flood of announcements on the local network: the cost of taking one datagram into
// the list of servers heard, and the list's size after 100,000 of them from as many
// senders (bounded whatever arrives).
#include <benchmark/benchmark.h>

#include <QHostAddress>

#include "netio/discovery.h"

namespace {
using namespace korvalis;

void BM_FloodOfAnnouncements(benchmark::State& state) {
    constexpr int kDatagrams = 100000;
    std::vector<QByteArray> datagrams;
    datagrams.reserve(kDatagrams);
    for (int i = 0; i < kDatagrams; ++i)
        datagrams.push_back(
            EncodeAnnouncement(uint16_t(1 + i % 65535), QByteArray(50, 'a' + i % 26)));
    // One bad datagram in four: wrong magic.
    for (int i = 0; i < kDatagrams; i += 4) datagrams[i][0] = 'X';
    size_t largest = 0;
    for (auto _ : state) {
        HeardGames heard(3000);
        int64_t now = 0;
        for (int i = 0; i < kDatagrams; ++i) {
            if (const auto a = DecodeAnnouncement(datagrams[i]))
                heard.Heard(QHostAddress(quint32(0x0A000000 + i)), *a, ++now);
            largest = std::max(largest, heard.games().size());
        }
        benchmark::DoNotOptimize(heard.games().data());
    }
    state.SetItemsProcessed(state.iterations() * kDatagrams);
    state.counters["largest_list"] = double(largest);
}
BENCHMARK(BM_FloodOfAnnouncements)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
