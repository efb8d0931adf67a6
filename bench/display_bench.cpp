// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DrawBoard of four kinds of board against two plain 220 x 220 image copies, the
// floor for any renderer that composes off-screen and then copies to the visible
// picture. Prints both medians and their ratio per board; the renderer should stay
// within 2x the floor on every one.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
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
Aeroport BusyBoard() {
    Aeroport b;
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

Aeroport ThreePlanes() {
    Aeroport b;
    ClearBoard(b);
    PlacePlane(b, MakeCell(3, 1), 4);
    PlacePlane(b, MakeCell(8, 1), 4);
    PlacePlane(b, MakeCell(5, 6), 4);
    return b;
}

Aeroport EmptyBoard() {
    Aeroport b;
    ClearBoard(b);
    return b;
}

// Every cell coloured (as the pictures between games fill it), a highlighted cell.
Aeroport FullBoard() {
    Aeroport b = ThreePlanes();
    b.Cells.fill(1);
    b.Highlight = MakeCell(2, 9);
    return b;
}

// Three aircraft and every cell bombed.
Aeroport AllBombedBoard() {
    Aeroport b = ThreePlanes();
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) AddShot(b, MakeCell(uint8_t(c), uint8_t(r)));
    return b;
}

struct BoardKind {
    const char* name;
    Aeroport (*make)();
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
    const Aeroport board = kind.make();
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
