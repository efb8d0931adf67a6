// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent: how long its slowest choice of a target takes over the
// positions of the soak's games, and how many bombs it needs per difficulty.
//
// Before the benchmarks run, the program plays 10,000 seeded games per difficulty
// 1..10 (the soak's seeds for 1, 5 and 10) and prints the strength table in Markdown:
// mean, median and 95th percentile of the computer's bombs until the third aircraft
// of a random fleet is down. Then the fair computer, which never peeks, plays 10,000
// seeded games against uniformly random fleets and 10,000 against RandomFleet fleets;
// the program prints its rows, its slowest single choice and the memory of its fleets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/fair_calc.h"
#include "ai/fair_opening.h"
#include "ai/self_play.h"
#include "board/shapes.h"

namespace {
using namespace korvalis;

constexpr int kGames = 10000;

// What ChooseTarget reads; the generator only picks among equals at the end.
struct Position {
    Grid miss, hit, resolved;
    std::vector<CellPos> stack;
    bool noHitYet, probedCockpit;
    double seconds = 0;

    static Position Of(const Calc& c) {
        return {c.MissGrid, c.HitGrid, c.ResolvedGrid, c.CockpitStack, c.NoHitYet, c.ProbedCockpit};
    }
    void LoadInto(Calc& c) const {
        c.MissGrid = miss;
        c.HitGrid = hit;
        c.ResolvedGrid = resolved;
        c.CockpitStack = stack;
        c.NoHitYet = noHitYet;
        c.ProbedCockpit = probedCockpit;
    }
};

struct Strength {
    double mean;
    int median, p95;
};

// The slowest positions by a single timing; re-timed below, since one sample on a
// busy machine says little.
std::vector<Position> g_slowest;
Position g_worst;

void KeepIfSlow(const Position& p) {
    constexpr size_t kKeep = 16;
    if (g_slowest.size() == kKeep && p.seconds <= g_slowest.back().seconds) return;
    g_slowest.push_back(p);
    std::sort(g_slowest.begin(), g_slowest.end(),
              [](const Position& a, const Position& b) { return a.seconds > b.seconds; });
    if (g_slowest.size() > kKeep) g_slowest.pop_back();
}

Strength PlayGames(int difficulty, bool timeChoices) {
    Random random(uint32_t(1000 + difficulty));  // the soak's seeds
    Calc calc(random);
    std::vector<int> bombs;
    bombs.reserve(kGames);
    for (int game = 0; game < kGames; ++game) {
        calc.ResetComputer();
        Board fleet;
        calc.RandomFleet(fleet);
        SelfPlay play(calc, fleet, difficulty);
        Position before;
        std::chrono::steady_clock::time_point start;
        if (timeChoices) {
            play.beforeChoice = [&](int) {
                before = Position::Of(calc);
                start = std::chrono::steady_clock::now();
            };
            play.afterChoice = [&](int, CellPos) {
                before.seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                KeepIfSlow(before);
            };
        }
        play.PlayOut();
        bombs.push_back(play.bombs());
    }
    std::sort(bombs.begin(), bombs.end());
    double sum = 0;
    for (int b : bombs) sum += b;
    return {sum / kGames, bombs[kGames / 2], bombs[(kGames * 95 + 99) / 100 - 1]};
}

// The cheapest of many runs of one choice from the position.
double TimeChoice(const Position& p, int runs) {
    Random random(1);
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        Calc calc(random);
        p.LoadInto(calc);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(calc.ChooseTarget());
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void FindWorst() {
    double worst = -1;
    for (const Position& p : g_slowest) {
        const double t = TimeChoice(p, 200);
        if (t > worst) {
            worst = t;
            g_worst = p;
        }
    }
}

void BM_ChooseTargetWorstPosition(benchmark::State& state) {
    Random random(1);
    for (auto _ : state) {
        Calc calc(random);  // a fresh copy each time: a choice may resolve aircraft
        g_worst.LoadInto(calc);
        benchmark::DoNotOptimize(calc.ChooseTarget());
    }
}
BENCHMARK(BM_ChooseTargetWorstPosition)->Unit(benchmark::kMicrosecond);

void BM_ChooseTargetFirstHit(benchmark::State& state) {
    // One hit and nothing else: every placement covering it is a candidate.
    Random random(1);
    Calc calc(random);
    calc.RecordShot(MakeCell(5, 5), true, false, false);
    for (auto _ : state) benchmark::DoNotOptimize(calc.ChooseTarget());
}
BENCHMARK(BM_ChooseTargetFirstHit)->Unit(benchmark::kMicrosecond);

void BM_WholeGame(benchmark::State& state) {
    Random random(99);
    Calc calc(random);
    for (auto _ : state) {
        calc.ResetComputer();
        Board fleet;
        calc.RandomFleet(fleet);
        SelfPlay play(calc, fleet, int(state.range(0)));
        play.PlayOut();
        benchmark::DoNotOptimize(play.bombs());
    }
}
BENCHMARK(BM_WholeGame)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// ---- The fair computer ----------------------------------------------------------

struct Reveal3 {
    CellPos cell;
    bool hit, cockpit;
};

// A position of the fair computer: the bombs before a choice.
struct FairPosition {
    std::vector<Reveal3> bombs;
    double seconds = 0;
};

std::vector<FairPosition> g_fairSlowest;

void KeepIfSlow(const FairPosition& p) {
    constexpr size_t kKeep = 16;
    if (g_fairSlowest.size() == kKeep && p.seconds <= g_fairSlowest.back().seconds) return;
    g_fairSlowest.push_back(p);
    std::sort(g_fairSlowest.begin(), g_fairSlowest.end(),
              [](const FairPosition& a, const FairPosition& b) { return a.seconds > b.seconds; });
    if (g_fairSlowest.size() > kKeep) g_fairSlowest.pop_back();
}

struct FairStrength {
    double mean;
    int median, p95, worst;
};

// uniform: fleets drawn uniformly from every fleet the board admits; otherwise the
// computer's own RandomFleet.
FairStrength PlayFair(bool uniform) {
    const FleetTable& table = FleetTable::Get();
    // The fleets come from a Random of their own: the computer's draws among equal
    // cells do not change them, so every version of it plays the same 10,000 fleets.
    Random random(uniform ? 2001u : 2002u);
    Random ties(uniform ? 3001u : 3002u);
    Calc calc(random);
    FairCalc fair(ties);
    std::vector<int> bombs;
    bombs.reserve(kGames);
    for (int game = 0; game < kGames; ++game) {
        Board own;
        ClearBoard(own);
        if (uniform) {
            for (uint8_t p : table.fleets[size_t(random(FleetTable::kFleets))])
                PlacePlane(own, table.spots[p].cell(), table.spots[p].orientation);
        } else {
            calc.RandomFleet(own);
        }
        fair.ResetComputer();
        FairPosition position;
        int down = 0;
        while (down < 3 && position.bombs.size() < 100) {
            const auto start = std::chrono::steady_clock::now();
            const CellPos cell = fair.ChooseTarget();
            position.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            KeepIfSlow(position);
            bool cockpit = false;
            for (const PlaneSpot& p : own.Planes) cockpit = cockpit || p.cell() == cell;
            const bool hit = own.Cells[CellIndex(cell)] != 0;
            fair.RecordShot(cell, hit, cockpit);
            position.bombs.push_back({cell, hit, cockpit});
            down += cockpit;
        }
        bombs.push_back(int(position.bombs.size()));
    }
    std::sort(bombs.begin(), bombs.end());
    double sum = 0;
    for (int b : bombs) sum += b;
    return {sum / kGames, bombs[kGames / 2], bombs[(kGames * 95 + 99) / 100 - 1], bombs.back()};
}

// The cheapest of many runs of the choice from the position.
double TimeFairChoice(const FairPosition& p, int runs) {
    Random random(1);
    FairCalc fair(random);
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        fair.ResetComputer();
        for (const Reveal3& b : p.bombs) fair.RecordShot(b.cell, b.hit, b.cockpit);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fair.ChooseTarget());
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_FairChooseTargetAfterOneMiss(benchmark::State& state) {
    Random random(1);
    FairCalc fair(random);
    fair.RecordShot(MakeCell(5, 5), false, false);
    for (auto _ : state) benchmark::DoNotOptimize(fair.ChooseTarget());
}
BENCHMARK(BM_FairChooseTargetAfterOneMiss)->Unit(benchmark::kMicrosecond);

void BM_FairRecordShotOnTheWholeSet(benchmark::State& state) {
    Random random(1);
    FairCalc fair(random);
    for (auto _ : state) {
        fair.ResetComputer();
        fair.RecordShot(MakeCell(5, 5), false, false);
    }
}
BENCHMARK(BM_FairRecordShotOnTheWholeSet)->Unit(benchmark::kMicrosecond);

void PrintFair() {
    std::printf("\nThe fair computer (never peeks), 10,000 seeded games each:\n\n");
    std::printf("| fleets | mean bombs | median | 95th percentile | worst |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    for (bool uniform : {true, false}) {
        const FairStrength s = PlayFair(uniform);
        std::printf("| %s | %.2f | %d | %d | %d |\n", uniform ? "uniform" : "RandomFleet", s.mean,
                    s.median, s.p95, s.worst);
        std::fflush(stdout);
    }
    double worst = 0;
    for (const FairPosition& p : g_fairSlowest) worst = std::max(worst, TimeFairChoice(p, 50));
    Random random(1);
    FairCalc fair(random);
    fair.ResetComputer();  // the set at its largest, every fleet in it
    std::printf("\nslowest single fair choice over those games: %.2f ms\n", worst * 1e3);
    std::printf(
        "fleet table %.2f MB, fleet set %.2f MB, n log n table %.2f MB, opening table %zu "
        "entries, %.1f KB\n\n",
        FleetTable::Get().bytes() / 1048576.0, fair.fleets().bytes() / 1048576.0,
        FairCalc::LookupBytes() / 1048576.0, std::size(kFairOpening),
        sizeof(kFairOpening) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // --fair: the fair computer's figures only.
    const bool fairOnly = argc > 1 && std::string(argv[1]) == "--fair";
    if (fairOnly) {
        PrintFair();
        return 0;
    }
    std::printf("| difficulty | mean bombs | median | 95th percentile |\n");
    std::printf("|---:|---:|---:|---:|\n");
    for (int d = 1; d <= 10; ++d) {
        const Strength s = PlayGames(d, d == 1 || d == 5 || d == 10);
        std::printf("| %d | %.1f | %d | %d |\n", d, s.mean, s.median, s.p95);
        std::fflush(stdout);
    }
    FindWorst();
    std::printf("\nslowest single ChooseTarget over the soak's positions: %.1f us\n\n",
                TimeChoice(g_worst, 1000) * 1e6);
    PrintFair();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
