// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the first play of a cue costs before it is cached: finding the embedded
// recording and decoding it; and what a repeated play costs on the dummy device.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/resources.h"
#include "sound/sdl_wave_player.h"

namespace {
using namespace korvalis;

void BM_FindAndDecodeLongestCue(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = LoadResource("wave", "#140");
        SDL_AudioSpec spec{};
        Uint8* buf = nullptr;
        Uint32 len = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->constData(), int(bytes->size()));
        benchmark::DoNotOptimize(SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len));
        SDL_FreeWAV(buf);
    }
}
BENCHMARK(BM_FindAndDecodeLongestCue);

void BM_CachedCueCutOff(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlWavePlayer player;
    if (!player.hasDevice()) {
        state.SkipWithError("no audio device");
        return;
    }
    for (auto _ : state) player.play("#122", true, false);
}
BENCHMARK(BM_CachedCueCutOff);

}  // namespace

BENCHMARK_MAIN();
