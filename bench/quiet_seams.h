// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seams for benchmarks: a host that never pumps or sleeps and always says No, a
// player that plays nothing, and controls that keep nothing.
#pragma once

#include <QDateTime>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/wave_player.h"

namespace korvalis::bench {

class QuietHost : public Host {
public:
    void pumpMessages() override {}
    void sleepMs(int) override {}
    Answer ask(const MessageBox&) override { return Answer::No; }
    QDateTime now() override { return QDateTime(QDate(2026, 12, 18), QTime(12, 0)); }
};

class SilentPlayer : public WavePlayer {
public:
    void play(const QString&, bool, bool) override {}
};

class NoControls : public Controls {
public:
    void setEnabled(const QString&, bool) override {}
    bool isEnabled(const QString&) const override { return true; }
    void setVisible(const QString&, bool) override {}
    bool isVisible(const QString&) const override { return true; }
    void setCaption(const QString&, const QString&) override {}
    QString caption(const QString&) const override { return {}; }
    void setBold(const QString&, bool) override {}
    bool isBold(const QString&) const override { return false; }
    void setCursor(const QString&, CursorShape) override {}
    bool isChecked(const QString&) const override { return false; }
    void setChecked(const QString&, bool) override {}
    void appendLine(const QString&, const QString&) override {}
};

}  // namespace korvalis::bench
