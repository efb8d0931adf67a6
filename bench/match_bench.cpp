// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one whole game against the computer costs when nothing sleeps: placement with
// a preview on every cell, the commit, every bomb with its redraws and the computer's
// turns, the end of the game. Also one placement preview on its own (move, place
// test, redraw), the work behind every pointer move over the own board.
#include <benchmark/benchmark.h>

#include "../tests/support/match_access.h"
#include "ai/calc.h"
#include "display/display.h"
#include "match/match.h"
#include "quiet_seams.h"
#include "sound/sound.h"

namespace {
using namespace korvalis;

using bench::NoControls;
using bench::QuietHost;
using bench::SilentPlayer;
using testing::FlowSteps;

class NoGames : public GamesList {
public:
    void Record(const GameRecord&) override {}
};

class NoNet : public NetLink {
public:
    void CloseActiveSocket() override {}
    void StopListening() override {}
    void CloseAll() override {}
    QString LocalHostName() override { return {}; }
    QString PeerHostName(const Connection*) override { return {}; }
    bool IsClientConnection(const Connection*) const override { return false; }
    Connection* AcceptFirstClient() override { return nullptr; }
};

struct World {
    QuietHost host;
    Random random{1};
    NoControls controls;
    SilentPlayer player;
    Sound sound{player};
    Display display{host, random, sound};
    Calc calc{random};
    NoGames games;
    NoNet net;
    Match match{MatchServices{host, random, controls, sound, display, calc, games, net}};
};

int Px(int v) { return v * 20 + 10; }

void BM_WholeComputerGame(benchmark::State& state) {
    World w;
    Match& m = w.match;
    long bombs = 0;
    for (auto _ : state) {
        m.BeginComputerGame(3, "Ana");
        w.host.settle();  // the animations play on the host's clock
        // A preview on every cell, then the three aircraft.
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) m.HoverOwnBoard(Px(c), Px(r));
        for (auto [c, r] : {std::pair{3, 1}, {8, 1}, {5, 6}}) {
            m.HoverOwnBoard(Px(c), Px(r));
            m.PlaceAtHover();
        }
        m.Commit();
        w.host.settle();
        // The player bombs column by column until one side has won.
        for (int i = 0; i < 100 && !m.State().GameFinished(); ++i) {
            m.ArmBomb();
            m.AimAt(Px(i / 10 + 1), Px(i % 10 + 1));
            m.PickAim();
            w.host.settle();
            ++bombs;
        }
    }
    state.counters["player bombs per game"] =
        benchmark::Counter(static_cast<double>(bombs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeComputerGame)->Unit(benchmark::kMillisecond);

void BM_PlacementPreview(benchmark::State& state) {
    World w;
    Match& m = w.match;
    FlowSteps(m).StartNewGame();
    w.host.settle();
    int i = 0;
    for (auto _ : state) {
        m.HoverOwnBoard(Px(i % 10 + 1), Px((i / 10) % 10 + 1));
        ++i;
    }
}
BENCHMARK(BM_PlacementPreview)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
