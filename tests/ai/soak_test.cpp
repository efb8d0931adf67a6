// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole seeded games of the computer against random fleets: every game ends with the
// three aircraft down, in at most 100 bombs, no cell bombed twice, no probe wasted.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/self_play.h"

namespace korvalis {
namespace {

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, TenThousandGamesEndCleanly) {
    const int difficulty = GetParam();
    Random random(uint32_t(1000 + difficulty));
    Calc calc(random);
    int worst = 0;
    for (int game = 0; game < 10000; ++game) {
        calc.ResetComputer();
        Board fleet;
        calc.RandomFleet(fleet);
        SelfPlay play(calc, fleet, difficulty);

        // A cockpit found by a probe is the next bomb, and the stack never holds a
        // cockpit twice.
        CellPos probedCockpit = NoCell;
        int faults = 0;
        int lastChoice = 0;
        play.afterChoice = [&](int i, CellPos cell) {
            lastChoice = i;
            if (i == 1 && IsValidCell(probedCockpit)) {
                faults += !(cell == probedCockpit);
                probedCockpit = NoCell;
            }
            if (i == 2)
                for (const PlaneSpot& p : fleet.Planes)
                    if (p.cell() == cell) probedCockpit = cell;
            auto stack = calc.CockpitStack;
            std::sort(stack.begin(), stack.end(),
                      [](CellPos a, CellPos b) { return a.packed() < b.packed(); });
            faults += std::adjacent_find(stack.begin(), stack.end()) != stack.end();
        };
        play.PlayOut();

        ASSERT_TRUE(play.over()) << "game " << game;
        ASSERT_FALSE(play.lostTrack) << "game " << game;
        ASSERT_LE(play.bombs(), 100) << "game " << game;
        ASSERT_EQ(play.bombedTwice, 0) << "game " << game;
        ASSERT_EQ(play.bombedAfterProbe, 0) << "game " << game;
        ASSERT_EQ(play.probedExplored, 0) << "game " << game;
        ASSERT_EQ(faults, 0) << "game " << game;
        // The winning bomb ends the turn: no probe after it, the cycle not advanced.
        ASSERT_EQ(lastChoice, 1) << "game " << game;
        ASSERT_EQ(play.ScoutCycle, (play.turns - 1) % 10 + 1) << "game " << game;
        worst = std::max(worst, play.bombs());
    }
    RecordProperty("worst", worst);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Soak, ::testing::Values(1, 5, 10));

}  // namespace
}  // namespace korvalis
