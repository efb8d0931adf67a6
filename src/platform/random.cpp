// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random.h"

#include <chrono>

namespace korvalis {

Random::Random() { seedFromClock(); }

Random::Random(uint32_t s) { seed(s); }

void Random::seed(uint32_t s) {
    engine_.seed(s);
    draws_ = 0;
}

void Random::seedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

int Random::operator()(int n) {
    if (n <= 0) return 0;
    ++draws_;
    // Multiply-shift keeps the draw uniform enough for n far below 2^32 and costs
    // exactly one step of the engine per draw, so seeded runs repeat exactly.
    const uint64_t x = engine_();
    return static_cast<int>((x * static_cast<uint64_t>(n)) >> 32);
}

}  // namespace korvalis
