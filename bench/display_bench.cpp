// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DrawBoard of four kinds of board against two plain 220 x 220 image copies, the
// floor for any renderer that composes off-screen and then copies to the visible
// picture. Prints both medians and their ratio per board; the renderer should stay
// within 2x the floor on every one. Then the cold frames a player meets: the first
// frame of a new display (within 10x), a new bomb on a new cell, a frame of the
// rising aircraft with their cockpits on the label row, and the slowest frame of a
// new display's first falling bomb (each within 2x).
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/shapes.h"
#include "display/bomb_circles.h"
#include "display/display.h"
#include "quiet_seams.h"

namespace {
using namespace korvalis;

using bench::NoControls;
using bench::QuietHost;
using bench::SilentPlayer;

// Three aircraft, 60 shots, 20 marks and a highlighted cell.
Board BusyBoard() {
    Board b;
    ClearBoard(b);
    PlacePlane(b, MakeCell(3, 1), 4);
    PlacePlane(b, MakeCell(8, 1), 4);
    PlacePlane(b, MakeCell(5, 6), 4);
    for (int i = 0; i < 100 && b.Shots.size() < 60; i += 1) {
        const int c = 1 + (i * 7) % 10, r = 1 + i / 10;
        if (i % 5 != 4) AddShot(b, MakeCell(uint8_t(c), uint8_t(r)));
    }
    int marks = 0;
    for (int i = 0; i < 100 && marks < 20; ++i) {
        const CellPos cell = MakeCell(uint8_t(1 + i / 10), uint8_t(1 + i % 10));
        if (!IsShot(b, cell)) {
            b.Marks[CellIndex(cell)] = 1;
            ++marks;
        }
    }
    b.Highlight = MakeCell(6, 7);
    b.CornerColour = LightGreen;
    return b;
}

Board ThreePlanes() {
    Board b;
    ClearBoard(b);
    PlacePlane(b, MakeCell(3, 1), 4);
    PlacePlane(b, MakeCell(8, 1), 4);
    PlacePlane(b, MakeCell(5, 6), 4);
    return b;
}

Board EmptyBoard() {
    Board b;
    ClearBoard(b);
    return b;
}

// Every cell coloured (as the pictures between games fill it), a highlighted cell.
Board FullBoard() {
    Board b = ThreePlanes();
    b.Cells.fill(1);
    b.Highlight = MakeCell(2, 9);
    return b;
}

// Three aircraft and every cell bombed.
Board AllBombedBoard() {
    Board b = ThreePlanes();
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) AddShot(b, MakeCell(uint8_t(c), uint8_t(r)));
    return b;
}

struct BoardKind {
    const char* name;
    Board (*make)();
};
const BoardKind Kinds[] = {{"empty board", EmptyBoard},
                           {"busy board", BusyBoard},
                           {"full board", FullBoard},
                           {"all bombed", AllBombedBoard}};

void BM_DrawBoard(benchmark::State& state, const BoardKind& kind) {
    QuietHost host;
    Random random(1);
    SilentPlayer player;
    Sound sound(player);
    NoControls controls;
    Display display(host, random, sound);
    const Board board = kind.make();
    for (auto _ : state) {
        display.DrawBoard(display.enemyImage, board);
        benchmark::DoNotOptimize(display.enemyImage.image.constBits());
    }
}

void BM_TwoImageCopies(benchmark::State& state) {
    QImage a(220, 220, QImage::Format_RGB32), b(220, 220, QImage::Format_RGB32),
        c(220, 220, QImage::Format_RGB32);
    a.fill(Qt::white);
    b.fill(Qt::black);
    c.fill(Qt::black);
    for (auto _ : state) {
        std::memcpy(b.bits(), a.constBits(), size_t(a.sizeInBytes()));
        std::memcpy(c.bits(), b.constBits(), size_t(b.sizeInBytes()));
        benchmark::DoNotOptimize(c.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TwoImageCopies)->Repetitions(9)->ReportAggregatesOnly(true);

// One frame of the falling bomb's circle, the thirty sizes in turn, over a busy
// board in the middle of the image: kept runs against QPainter.
template <bool Painter>
void BM_BombCircle(benchmark::State& state) {
    QImage img(220, 220, QImage::Format_RGB32);
    img.fill(Qt::white);
    BombCircles circles;
    int n = 1;
    for (auto _ : state) {
        if (Painter)
            BombCircles::DrawWithPainter(img, 20 * 5 + 9, 20 * 6 + 9, n);
        else
            circles.Draw(img, 20 * 5 + 9, 20 * 6 + 9, n);
        n = n % BombCircles::Sizes + 1;
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_BombCircle<false>)->Name("BM_BombCircle")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BombCircle<true>)
    ->Name("BM_BombCirclePainter")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// A display of its own with the seams that do nothing.
struct Fixture {
    QuietHost host;
    Random random{1};
    SilentPlayer player;
    Sound sound{player};
    NoControls controls;
    Display display{host, random, sound};
};

// Making a display: its five bitmaps read and everything its first frame needs made
// (the bomb circles of the process are made with the first display, before this runs).
void BM_NewDisplay(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto f = std::make_unique<Fixture>();
        state.SetIterationTime(Seconds(t0, Clock::now()));
        benchmark::DoNotOptimize(f.get());
    }
}

// The first DrawBoard of a display just made (the making not timed).
void BM_FirstFrame(benchmark::State& state, const BoardKind& kind) {
    const Board board = kind.make();
    for (auto _ : state) {
        auto f = std::make_unique<Fixture>();
        const auto t0 = Clock::now();
        f->display.DrawBoard(f->display.enemyImage, board);
        state.SetIterationTime(Seconds(t0, Clock::now()));
        benchmark::DoNotOptimize(f->display.enemyImage.image.constBits());
    }
}

// A new display shows the busy board, then a bomb falls on a cell no bomb fell on:
// the frame that shows it.
void BM_NewBombOnNewCell(benchmark::State& state) {
    const Board before = BusyBoard();
    Board after = before;
    AddShot(after, MakeCell(10, 10));
    for (auto _ : state) {
        auto f = std::make_unique<Fixture>();
        f->display.DrawBoard(f->display.enemyImage, before);
        const auto t0 = Clock::now();
        f->display.DrawBoard(f->display.enemyImage, after);
        state.SetIterationTime(Seconds(t0, Clock::now()));
    }
}

// A frame of the rising aircraft with both cockpits on the label row (row 0), over
// a picture; the display has drawn it before.
void BM_RisingPlanesLabelRow(benchmark::State& state) {
    Board board;
    ClearBoard(board);
    board.Cells = LoadPicture(9);
    PlacePlane(board, CellPos{3, 0}, 4);
    PlacePlane(board, CellPos{8, 0}, 4);
    Fixture f;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        f.display.DrawBoard(f.display.enemyImage, board);
        state.SetIterationTime(Seconds(t0, Clock::now()));
    }
}

// The first falling bomb of a new display over the busy board: the slowest of its
// 30 frames (a frame is the board, composed or copied, and the circle over it; the
// time between the ends of two frames, the first from BombDrop's call, which makes
// the 30 frames), through BombDrop itself.
void BM_FirstBombSlowestFrame(benchmark::State& state) {
    const Board board = BusyBoard();
    double sum = 0;
    for (auto _ : state) {
        auto f = std::make_unique<Fixture>();
        f->display.DrawBoard(f->display.enemyImage, board);
        int delivered = 0;
        Clock::time_point last = Clock::now();
        double slowest = 0;
        f->display.enemyImage.changed = [&] {
            // Twice a frame: after its DrawBoard and after its circle.
            if (++delivered % 2 != 0 || delivered > 60) return;
            const Clock::time_point now = Clock::now();
            slowest = std::max(slowest, Seconds(last, now));
            last = now;
        };
        last = Clock::now();
        f->display.BombDrop(f->display.enemyImage, board, MakeCell(7, 3), true);
        f->host.settle();  // the frames, one after the other, on the host's clock
        state.SetIterationTime(slowest);
        sum += slowest;
    }
}

// Keeps the medians while the console reporter prints as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    for (const BoardKind& kind : Kinds)
        benchmark::RegisterBenchmark((std::string("BM_DrawBoard/") + kind.name).c_str(),
                                     [&kind](benchmark::State& st) { BM_DrawBoard(st, kind); })
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    for (const BoardKind& kind : Kinds)
        benchmark::RegisterBenchmark((std::string("BM_FirstFrame/") + kind.name).c_str(),
                                     [&kind](benchmark::State& st) { BM_FirstFrame(st, kind); })
            ->UseManualTime()
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    using Bench = void (*)(benchmark::State&);
    const std::pair<const char*, Bench> coldOnes[] = {
        {"BM_NewDisplay", BM_NewDisplay},
        {"BM_NewBombOnNewCell", BM_NewBombOnNewCell},
        {"BM_RisingPlanesLabelRow", BM_RisingPlanesLabelRow},
        {"BM_FirstBombSlowestFrame", BM_FirstBombSlowestFrame}};
    for (auto [name, fn] : coldOnes)
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.medians["BM_TwoImageCopies"];
    for (const BoardKind& kind : Kinds) {
        const double draw = reporter.medians[std::string("BM_DrawBoard/") + kind.name];
        if (draw > 0 && floor > 0)
            std::printf(
                "DrawBoard (%s) %.2f us, two image copies %.2f us, ratio %.2f (target within 2)\n",
                kind.name, draw / 1000.0, floor / 1000.0, draw / floor);
    }
    auto cold = [&](const std::string& name, const char* what, double target) {
        const double t = reporter.medians[name];
        if (t > 0 && floor > 0)
            std::printf("%s %.2f us, ratio %.2f to two image copies (target within %.0f)\n", what,
                        t / 1000.0, t / floor, target);
    };
    for (const BoardKind& kind : Kinds)
        cold(std::string("BM_FirstFrame/") + kind.name,
             (std::string("First frame of a new display (") + kind.name + ")").c_str(), 10);
    if (const double made = reporter.medians["BM_NewDisplay"]; made > 0)
        std::printf("Making a display %.1f us (not a frame)\n", made / 1000.0);
    cold("BM_NewBombOnNewCell", "A new bomb on a new cell", 2);
    cold("BM_RisingPlanesLabelRow", "Rising aircraft, cockpits on the label row", 2);
    cold("BM_FirstBombSlowestFrame", "Slowest frame of the first falling bomb", 2);
    const double circle = reporter.medians["BM_BombCircle"];
    const double painted = reporter.medians["BM_BombCirclePainter"];
    const double busy = reporter.medians["BM_DrawBoard/busy board"];
    if (circle > 0 && busy > 0)
        std::printf(
            "Falling bomb's circle %.2f us a frame (QPainter %.2f us), DrawBoard (busy board) %.2f "
            "us, ratio %.2f (target below 1)\n",
            circle / 1000.0, painted / 1000.0, busy / 1000.0, circle / busy);
    benchmark::Shutdown();
    return 0;
}
