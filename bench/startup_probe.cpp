// Starts the program the way main() does, and once the main window has been shown and
// painted prints the wall-clock time (ns since the epoch) and the resident memory,
// then leaves at once. bench/startup.sh turns the times into start-up figures.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <unistd.h>

#include "sound/sdl_wave_player.h"
#include "ui/program.h"
#include "ui/qt_host.h"
#include "ui/tmainf.h"

namespace {
long ResidentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    korvalis::QtHost host;
    korvalis::SdlWavePlayer player;
    korvalis::Program program(host, player);
    program.start();
    program.main().show();
    // The timer fires once the show, the idle pictures and the first paint have run.
    QTimer::singleShot(0, [] {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        std::printf("shown %lld rss_kb %ld\n", static_cast<long long>(ns), ResidentKb());
        std::fflush(stdout);
        _exit(0);
    });
    return app.exec();
}
