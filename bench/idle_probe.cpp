// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wake-ups of an idle program after a game's sounds. Plays, on the real SDL player
// and with the Qt event loop running as in the game, the cues of a short game (cut
// off, no-stop, one synchronous), waits for the last to end and the device to close,
// then counts the context switches of every thread of the process from /proc over
// 10 s: each one is a thread waking up. Also times a cue asked of a sleeping device
// against one asked of an open device.
//   build/bench/idle_probe [seconds]      (SDL_AUDIODRIVER picks the output; the
//                                          benchmark script uses dummy)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "sound/sdl_wave_player.h"

namespace {

// Context switches of all threads of this process so far, and how many threads.
std::pair<long, int> Switches() {
    long total = 0;
    int threads = 0;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!f.open(QIODevice::ReadOnly)) continue;
        ++threads;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return {total, threads};
}

struct Step {
    int atMs;
    const char* cue;
    bool async, noStop;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    korvalis::SdlWavePlayer player;
    if (!player.hasDevice()) {
        std::printf("no sound device\n");
        return 1;
    }
    // A short game: the start cue, placing (cut off), typing (no-stop), the commit
    // (synchronous), bombs and their results, the end.
    const std::vector<Step> game = {
        {0, "#100", true, false},    {400, "#102", true, false},  {700, "#105", true, false},
        {800, "#101", true, true},   {850, "#101", true, true},   {1200, "#110", false, false},
        {1500, "#140", true, false}, {2600, "#122", true, false}, {3000, "#106", true, false},
        {3300, "#121", true, false}, {4200, "#123", true, false},
    };
    for (const Step& s : game)
        QTimer::singleShot(s.atMs, [&player, s] { player.play(s.cue, s.async, s.noStop); });

    // Once the last cue has ended and the idle grace has passed: count.
    const int quietAt = 4200 + 1400 + korvalis::SdlWavePlayer::IdleGraceMs + 500;
    std::pair<long, int> before;
    QTimer::singleShot(quietAt, [&] { before = Switches(); });
    QTimer::singleShot(quietAt + seconds * 1000, [&] {
        const auto after = Switches();
        const long wakeups = after.first - before.first;
        std::printf(
            "idle %d s after a game's cues: %ld wake-ups (%.2f a second), %d threads, device %s\n",
            seconds, wakeups, double(wakeups) / seconds, after.second,
            player.awake() ? "open" : "closed");
        // A cue on the sleeping device, then the same on the open one.
        QElapsedTimer t;
        t.start();
        player.play("#106", true, false);
        const double asleep = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        player.play("#106", true, false);
        const double awake = double(t.nsecsElapsed()) / 1e6;
        std::printf(
            "a cue asked of the sleeping device is queued in %.2f ms (open device: %.2f ms)\n",
            asleep, awake);
        app.quit();
    });
    return app.exec();
}
