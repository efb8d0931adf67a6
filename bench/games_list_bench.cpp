// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games list against its length: the program's start to a shown main window over a
// games-list file of 0, 100,000 and 873,813 games (100 MB), and the games-list window
// opened over it, with the resident memory each adds. The start must not depend on
// the list; the window pays for the list once, when it is first shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "flood_peer.h"
#include "quiet_seams.h"
#include "records/games_file.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "widget_main.h"

namespace {
using namespace korvalis;
using bench::ResidentBytes;

// A folder holding a games list of that many games, made the current folder.
class ListFolder {
public:
    explicit ListFolder(int games) : previous_(QDir::currentPath()) {
        GameRecord r;
        r.PlayerName = "Ana";
        r.OpponentName = "Dan";
        r.EndTime = 46374.75;
        r.Won = true;
        r.Bombs = 27;
        const QByteArray one = EncodeGameRecord(r);
        QFile f(dir_.filePath(GamesFileName));
        if (f.open(QIODevice::WriteOnly))
            for (int i = 0; i < games; ++i) f.write(one);
        QDir::setCurrent(dir_.path());
    }
    ~ListFolder() { QDir::setCurrent(previous_); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The program started, its main window shown and its first events handled.
std::unique_ptr<Program> StartShown(Host& host, WavePlayer& player) {
    auto program = std::make_unique<Program>(host, player);
    program->start();
    program->main().show();
    QApplication::processEvents();
    return program;
}

// The program closed, outside the time measured.
void CloseUntimed(benchmark::State& state, std::unique_ptr<Program>& program) {
    state.PauseTiming();
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
}

void Start(benchmark::State& state) {
    const ListFolder folder(static_cast<int>(state.range(0)));
    bench::QuietHost host;
    bench::SilentPlayer player;
    long grown = 0;
    for (auto _ : state) {
        const long before = ResidentBytes();
        auto program = StartShown(host, player);
        grown = ResidentBytes() - before;
        CloseUntimed(state, program);
    }
    state.counters["resident_MB"] = grown / 1e6;
}
BENCHMARK(Start)->Arg(0)->Arg(100000)->Arg(873813)->Unit(benchmark::kMillisecond)->Iterations(5);

void OpenTheList(benchmark::State& state) {
    const ListFolder folder(static_cast<int>(state.range(0)));
    bench::QuietHost host;
    bench::SilentPlayer player;
    long grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = StartShown(host, player);
        const long before = ResidentBytes();
        state.ResumeTiming();
        program->glistf().show();
        QApplication::processEvents();
        grown = ResidentBytes() - before;
        CloseUntimed(state, program);
    }
    state.counters["resident_MB"] = grown / 1e6;
}
BENCHMARK(OpenTheList)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(873813)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return korvalis::bench::RunWidgetBenchmarks(argc, argv); }
