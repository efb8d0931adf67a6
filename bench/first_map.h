// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What both start-up probes print once their main window is first mapped (its first
// expose event): the wall-clock time in ns since the epoch, the peak and present
// resident memory and the window's size; then the probe leaves at once. With
// KORVALIS_PROBE_STEADY_MS=n in the environment it goes on for n ms (the start cue
// plays meanwhile) and then prints "steady hwm_kb <peak> rss_kb <present>" and
// leaves. bench/startup.sh turns the times into start-up figures.
#pragma once

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace korvalis::bench {

inline long StatusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstMap : public QObject {
public:
    // mapped: run once at the first mapping, before the steady wait.
    explicit FirstMap(QWidget& window, std::function<void()> mapped = {})
        : window_(window), mapped_(std::move(mapped)) {
        qApp->installEventFilter(this);
        if (const char* ms = std::getenv("KORVALIS_PROBE_STEADY_MS")) steadyMs_ = std::atoi(ms);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && watched == window_.windowHandle() &&
            window_.windowHandle()->isExposed()) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::printf("mapped %lld hwm_kb %ld rss_kb %ld size %dx%d\n",
                        static_cast<long long>(ns), StatusKb("VmHWM:"), StatusKb("VmRSS:"),
                        window_.width(), window_.height());
            std::fflush(stdout);
            if (steadyMs_ <= 0) _exit(0);
            qApp->removeEventFilter(this);
            if (mapped_) mapped_();
            QTimer::singleShot(steadyMs_, [] {
                std::printf("steady hwm_kb %ld rss_kb %ld\n", StatusKb("VmHWM:"),
                            StatusKb("VmRSS:"));
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> mapped_;
    int steadyMs_ = 0;
};

}  // namespace korvalis::bench
