// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placing and taking back an aircraft: the inner step of every preview and of the
// computer's fleet search.
#include <benchmark/benchmark.h>

#include "board/shapes.h"

namespace {
using namespace korvalis;

void BM_PlaceAndRemove(benchmark::State& state) {
    Board board;
    ClearBoard(board);
    int i = 0;
    for (auto _ : state) {
        const int d = 1 + (i & 3);
        const CellPos cockpit = MakeCell(uint8_t(3 + i % 6), uint8_t(3 + (i / 6) % 6));
        benchmark::DoNotOptimize(PlacePlane(board, cockpit, d));
        RemoveLastPlane(board);
        ++i;
    }
}
BENCHMARK(BM_PlaceAndRemove);

void BM_PreviewCopyAndPlace(benchmark::State& state) {
    Board own;
    ClearBoard(own);
    PlacePlane(own, MakeCell(3, 1), 4);
    PlacePlane(own, MakeCell(8, 1), 4);
    for (auto _ : state) {
        Board preview = own;
        benchmark::DoNotOptimize(PlacePlane(preview, MakeCell(5, 7), 4));
    }
}
BENCHMARK(BM_PreviewCopyAndPlace);
}  // namespace

BENCHMARK_MAIN();
