// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole of the platform's sound: play an embedded WAVE resource by name.
// async: return at once; otherwise return once it has played.
// noStop: give way to a sound still playing (the request is dropped);
// otherwise cut the playing sound off.
#pragma once

#include <QString>

namespace korvalis {

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    virtual void play(const QString& name, bool async, bool noStop) = 0;
};

}  // namespace korvalis
