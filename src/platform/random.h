// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's single pseudo-random generator: Random(n) is a uniformly
// distributed whole number 0..n-1. Seeded once from the clock; tests seed it.
#pragma once

#include <cstdint>
#include <random>

namespace korvalis {

class Random {
public:
    Random();  // seeded from the clock
    explicit Random(uint32_t seed);
    void seed(uint32_t seed);
    void seedFromClock();
    // 0..n-1; 0 when n <= 0.
    int operator()(int n);
    uint64_t draws() const { return draws_; }

private:
    std::mt19937 engine_;
    uint64_t draws_ = 0;
};

}  // namespace korvalis
