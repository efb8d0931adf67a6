// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object of the fuzzers that run real sockets, made at their first
// input: Qt's plain event dispatcher (not GLib's), one poll a turn of the loop.
#pragma once

#include <QCoreApplication>
#include <cstdlib>

inline void StartPlainApplication(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static QCoreApplication* app = [] {
        setenv("QT_NO_GLIB", "1", 1);
        return new QCoreApplication(argc, argv);
    }();
    (void)app;
}
