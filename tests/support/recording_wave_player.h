// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A WavePlayer for tests: keeps the list of what was asked, in order.
#pragma once

#include <QString>
#include <vector>

#include "platform/wave_player.h"

namespace korvalis::testing {

class RecordingWavePlayer : public WavePlayer {
public:
    struct Request {
        QString name;
        bool async;
        bool noStop;
    };
    void play(const QString& name, bool async, bool noStop) override {
        requests.push_back({name, async, noStop});
    }
    // The cue numbers asked for, in order ("#110" -> 110).
    std::vector<int> cues() const {
        std::vector<int> out;
        for (const auto& r : requests) out.push_back(r.name.mid(1).toInt());
        return out;
    }
    void clear() { requests.clear(); }
    std::vector<Request> requests;
};

}  // namespace korvalis::testing
