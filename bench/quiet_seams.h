// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seams for benchmarks: a host on a virtual clock that always says No (its ticks
// run when the benchmark settles it), a player that plays nothing, and controls that
// keep nothing.
#pragma once

#include <QDateTime>
#include <functional>
#include <map>
#include <utility>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/wave_player.h"

namespace korvalis::bench {

class QuietHost : public Host {
public:
    QDateTime now() override { return QDateTime(QDate(2026, 12, 18), QTime(12, 0)); }
    void after(int ms, std::function<void()> tick) override {
        queue_.emplace(std::pair{elapsed_ + ms, order_++}, std::move(tick));
    }
    void ask(const MessageBox&, std::function<void(Answer)> answered) override {
        queue_.emplace(std::pair{elapsed_, order_++}, [answered = std::move(answered)] {
            if (answered) answered(Answer::No);
        });
    }
    // Runs every tick and answer, in time order, until nothing is left.
    void settle() {
        while (!queue_.empty()) {
            auto it = queue_.begin();
            elapsed_ = it->first.first;
            auto run = std::move(it->second);
            queue_.erase(it);
            run();
        }
    }

private:
    std::multimap<std::pair<long long, long long>, std::function<void()>> queue_;
    long long elapsed_ = 0;
    long long order_ = 0;
};

class SilentPlayer : public WavePlayer {
public:
    void play(const QString&, bool, bool) override {}
};

class NoControls : public Controls {
public:
    void setEnabled(const QString&, bool) override {}
    void setVisible(const QString&, bool) override {}
    void setCaption(const QString&, const QString&) override {}
    void setBold(const QString&, bool) override {}
    void setCursor(const QString&, CursorShape) override {}
    void setChecked(const QString&, bool) override {}
    void appendLine(const QString&, const QString&) override {}
};

}  // namespace korvalis::bench
