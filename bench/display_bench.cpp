// DrawBoard of a busy board against two plain 220 x 220 image copies, the floor for
// any renderer that composes off-screen and then copies to the visible picture.
// Prints both medians and their ratio; the renderer should stay within 4x the floor.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "board/shapes.h"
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

void BM_DrawBoardBusy(benchmark::State& state) {
    QuietHost host;
    Random random(1);
    SilentPlayer player;
    Sound sound(player);
    NoControls controls;
    Display display(host, random, sound, controls);
    const Aeroport board = BusyBoard();
    for (auto _ : state) {
        display.DrawBoard(display.enemyImage, board);
        benchmark::DoNotOptimize(display.enemyImage.image.constBits());
    }
}
BENCHMARK(BM_DrawBoardBusy)->Repetitions(9)->ReportAggregatesOnly(true);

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
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double draw = reporter.medians["BM_DrawBoardBusy"];
    const double floor = reporter.medians["BM_TwoImageCopies"];
    if (draw > 0 && floor > 0)
        std::printf("DrawBoard (busy board) %.2f us, two image copies %.2f us, ratio %.2f (target within 4)\n",
                    draw / 1000.0, floor / 1000.0, draw / floor);
    benchmark::Shutdown();
    return 0;
}
