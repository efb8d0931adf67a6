// The computer opponent: how long its slowest choice of a target takes over the
// positions of the soak's games, and how many bombs it needs per difficulty.
//
// Before the benchmarks run, the program plays 10,000 seeded games per difficulty
// 1..10 (the soak's seeds for 1, 5 and 10) and prints the strength table in Markdown:
// mean, median and 95th percentile of the computer's bombs until the third aircraft
// of a random fleet is down.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ai/self_play.h"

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
        Aeroport fleet;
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
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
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
        Aeroport fleet;
        calc.RandomFleet(fleet);
        SelfPlay play(calc, fleet, int(state.range(0)));
        play.PlayOut();
        benchmark::DoNotOptimize(play.bombs());
    }
}
BENCHMARK(BM_WholeGame)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
