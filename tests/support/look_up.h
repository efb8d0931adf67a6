// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A host name looked up as the program does, the test's events let run until it is in.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include "netio/host_names.h"
#include "support/spin.h"

namespace korvalis::testing {

inline QString LookUpNow(const QHostAddress& address, int timeoutMs = 1000) {
    QObject context;
    QString name;
    bool done = false;
    LookUpName(
        address, &context,
        [&](const QString& found) {
            name = found;
            done = true;
        },
        timeoutMs);
    SpinUntil([&] { return done; }, timeoutMs + 2000);
    return name;
}

}  // namespace korvalis::testing
