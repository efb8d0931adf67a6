// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's fleet: fifteen random fleets, the one furthest from the edges kept.
#include <gtest/gtest.h>

#include "ai/calc.h"
#include "board/shapes.h"
#include "plain_calc.h"

namespace korvalis {
namespace {

Board FleetOf(std::initializer_list<PlaneSpot> planes) {
    Board b;
    ClearBoard(b);
    for (const PlaneSpot& p : planes) EXPECT_TRUE(PlacePlane(b, p.cell(), p.orientation));
    return b;
}

TEST(RandomFleet, ThreeWholeAircraftAndNothingElse) {
    Random random(7);
    Calc calc(random);
    for (int n = 0; n < 2000; ++n) {
        Board fleet;
        fleet.Shots.push_back(MakeCell(1, 1));  // cleared first
        fleet.Marks[5] = 1;
        calc.RandomFleet(fleet);
        ASSERT_EQ(fleet.PlaneCount, 3);
        // Replaying the three aircraft on an empty board gives exactly its cells: the
        // failed attempts left no trace and no aircraft overlaps another.
        Board replay;
        ClearBoard(replay);
        for (const PlaneSpot& p : fleet.Planes) {
            ASSERT_TRUE(PlacePlane(replay, p.cell(), p.orientation));
            EXPECT_GE(p.col, 3);
            EXPECT_LE(p.col, 8);
            EXPECT_GE(p.row, 3);
            EXPECT_LE(p.row, 8);
            // Combinations that reach off the board are retried, never kept.
            EXPECT_FALSE(p.orientation == 1 && p.col == 3);
            EXPECT_FALSE(p.orientation == 3 && p.col == 8);
            EXPECT_FALSE(p.orientation == 2 && p.row == 3);
            EXPECT_FALSE(p.orientation == 4 && p.row == 8);
        }
        ASSERT_EQ(replay, fleet);
        EXPECT_GE(calc.FleetScore(fleet), 108);
        EXPECT_LE(calc.FleetScore(fleet), 120);
    }
}

TEST(RandomFleet, DrawsOrientationThenRowThenColumn) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Random random(seed), twin(seed);
        Calc calc(random);
        Board fleet;
        calc.RandomFleet(fleet);
        // The first draw that fits on an empty board is the first aircraft.
        PlaneSpot first;
        for (;;) {
            const int o = twin(4) + 1;
            const int row = twin(6) + 3;
            const int col = twin(6) + 3;
            Board empty;
            ClearBoard(empty);
            if (PlacePlane(empty, MakeCell(uint8_t(col), uint8_t(row)), o)) {
                first = PlaneSpot{int8_t(col), int8_t(row), uint8_t(o)};
                break;
            }
        }
        EXPECT_EQ(fleet.Planes[0], first) << seed;
        EXPECT_EQ(random.draws() % 3, 0u);
    }
}

TEST(FleetScore, NeighboursOnTheBoardOfEveryOccupiedCell) {
    Random random(1);
    Calc calc(random);
    Board empty;
    ClearBoard(empty);
    EXPECT_EQ(calc.FleetScore(empty), 0);
    struct Case {
        Board fleet;
        int score;
    } cases[] = {
        // all thirty cells in columns 2..9 and rows 2..9
        {FleetOf({{3, 4, 3}, {6, 6, 3}, {2, 7, 3}}), 120},
        // the third aircraft moved: three of its cells on the left edge, no corner
        {FleetOf({{3, 4, 3}, {6, 6, 3}, {4, 7, 1}}), 117},
    };
    for (const Case& c : cases) EXPECT_EQ(calc.FleetScore(c.fleet), c.score);
}

TEST(ChooseFleet, KeepsTheEarliestOfTheBestScores) {
    Random random(2024), twin(2024);
    Calc calc(random), shadow(twin);
    int ties = 0;
    for (int game = 0; game < 100; ++game) {
        // The twin makes the same fifteen candidates in the same order.
        std::array<Board, 15> candidates;
        for (Board& f : candidates) shadow.RandomFleet(f);
        int best = 0, earliest = -1, equal = 0;
        for (int k = 0; k < 15; ++k) {
            const int s = shadow.FleetScore(candidates[k]);
            if (s > best) {
                best = s;
                earliest = k;
                equal = 0;
            } else if (s == best) {
                ++equal;
            }
        }
        ties += equal > 0;
        calc.ChooseFleet();
        ASSERT_EQ(calc.ComputerFleet, candidates[earliest]) << game;
    }
    EXPECT_GT(ties, 10);  // the tie rule was exercised
}

TEST(ChooseFleet, CopyIsDeepAndNewGamesReplaceTheFleet) {
    Random random(5);
    Calc calc(random);
    calc.ResetComputer();
    const Board first = calc.ComputerFleet;
    Board copy;
    calc.CopyComputerFleet(copy);
    EXPECT_EQ(copy, first);
    AddShot(copy, MakeCell(4, 4));
    EXPECT_TRUE(calc.ComputerFleet.Shots.empty());
    calc.ResetComputer();
    EXPECT_NE(calc.ComputerFleet.Cells, first.Cells);
    EXPECT_EQ(calc.ComputerFleet.PlaneCount, 3);
}

// Beside a plain implementation of the same rules, over many seeds.
TEST(ChooseFleet, AgreesWithAPlainReadingOfTheRules) {
    using namespace plain;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Random a(seed), b(seed);
        Calc calc(a);
        Board one;
        calc.RandomFleet(one);
        const RefFleet same = RefRandomFleet(b);
        ExpectSameFleet(one, same);
        ASSERT_EQ(calc.FleetScore(one), RefScore(same));
        calc.ChooseFleet();
        ExpectSameFleet(calc.ComputerFleet, RefChooseFleet(b));
        ASSERT_EQ(a.draws(), b.draws()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace korvalis
