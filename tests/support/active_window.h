// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Activating a window in a test and waiting until the keys go to it.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace korvalis::testing {

// QTest::qWaitForWindowActive is not enough where secondary windows are shown: Qt
// counts a window as active while its transient window (kept above it) has the focus,
// and the other way round, so it can return before the activation has arrived.
inline bool ActivateAndWait(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace korvalis::testing
