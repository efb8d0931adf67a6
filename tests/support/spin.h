// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Letting real events (sockets, timers) run in a test until something holds.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace korvalis::testing {

// Lets real events run until cond holds or timeoutMs has passed; returns cond().
inline bool SpinUntil(const std::function<bool()>& cond, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!cond()) QThread::msleep(1);
    }
    return cond();
}

// Lets real events run for a while, for things that must NOT happen.
inline void SpinFor(int ms) {
    SpinUntil([] { return false; }, ms);
}

}  // namespace korvalis::testing
