// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's choice of targets from what it has learnt of the player's board.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ai/calc.h"
#include "ai/self_play.h"
#include "board/shapes.h"
#include "plain_calc.h"

namespace korvalis {
namespace {

void Set(Grid& g, int col, int row) { g[CellIndex(col, row)] = 1; }

std::set<std::pair<int, int>> CellsOf(CellPos cockpit, int o) {
    std::set<std::pair<int, int>> out;
    for (CellPos c : PlaneCells(cockpit, o)) out.insert({c.col, c.row});
    return out;
}

bool Inner(CellPos c) { return c.col >= 2 && c.col <= 9 && c.row >= 2 && c.row <= 9; }

// A calc that has learnt something: the first hit is behind it.
struct Learnt {
    Random random{11};
    Calc calc{random};
    Learnt() { calc.NoHitYet = false; }
};

TEST(FitCount, CountsKnownHitsOfAPossiblePlacement) {
    Learnt t;
    Set(t.calc.HitGrid, 4, 3);
    Set(t.calc.HitGrid, 3, 5);
    Set(t.calc.MissGrid, 6, 5);
    EXPECT_EQ(t.calc.FitCount(5, 5, 1), 2);
    EXPECT_EQ(t.calc.FitCount(3, 5, 1), 0);  // tail off the board
    EXPECT_EQ(t.calc.FitCount(5, 5, 3), 0);  // covers the miss
    EXPECT_EQ(t.calc.FitCount(8, 8, 4), 0);  // possible but no hit
    Set(t.calc.MissGrid, 2, 4);
    EXPECT_EQ(t.calc.FitCount(5, 5, 1), 0);
    t.calc.MissGrid = {};
    t.calc.MarkResolved(MakeCell(4, 7), 2);  // covers column 4, row 5
    EXPECT_EQ(t.calc.FitCount(5, 5, 1), 0);
}

TEST(KnownAround, OffBoardAndExploredCellsAroundACell) {
    Learnt t;
    EXPECT_EQ(t.calc.KnownAround(5, 5), 0);
    EXPECT_EQ(t.calc.KnownAround(1, 5), 3);
    EXPECT_EQ(t.calc.KnownAround(10, 10), 5);
    Set(t.calc.MissGrid, 4, 4);
    Set(t.calc.HitGrid, 5, 5);
    t.calc.MarkResolved(MakeCell(5, 8), 4);  // rows 8..11 around column 5: row 9 wings
    EXPECT_EQ(t.calc.KnownAround(5, 5), 2);
    EXPECT_EQ(t.calc.KnownAround(5, 10), 3 + 4);  // three off the board, four resolved
}

TEST(HuntCell, FirstBombInnerAndAProbeAfterAMissAwayFromIt) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        Calc calc(random);
        calc.ResetComputer();
        const CellPos bomb = calc.ChooseTarget();
        ASSERT_TRUE(Inner(bomb)) << seed;
        calc.RecordShot(bomb, false, false, false);
        const CellPos probe = calc.ChooseTarget();
        ASSERT_TRUE(Inner(probe)) << seed;
        EXPECT_GE(std::max(std::abs(probe.col - bomb.col), std::abs(probe.row - bomb.row)), 2)
            << seed;
    }
}

TEST(ChooseTarget, AfterAFirstHitChoosesAmongPlacementsCoveringIt) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        Calc calc(random);
        calc.ResetComputer();
        const CellPos bomb = calc.ChooseTarget();
        calc.RecordShot(bomb, true, false, false);
        EXPECT_FALSE(calc.NoHitYet);
        const CellPos probe = calc.ChooseTarget();
        bool covered = false;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                for (int o = 1; o <= 4; ++o)
                    if (calc.FitCount(c, r, o) > 0 &&
                        CellsOf(MakeCell(c, r), o).count({probe.col, probe.row}))
                        covered = true;
        EXPECT_TRUE(covered) << seed;
        EXPECT_NE(probe, bomb);
        EXPECT_TRUE(calc.CandidateList.empty());
    }
}

TEST(ChooseTarget, TheOnlyPlacementLeftIsBombedAtItsCockpit) {
    Learnt t;
    // Nine body cells of an aircraft nose up at column 5, row 5.
    for (CellPos c : PlaneCells(MakeCell(5, 5), 4))
        if (!(c == MakeCell(5, 5))) Set(t.calc.HitGrid, c.col, c.row);
    EXPECT_EQ(t.calc.ChooseTarget(), MakeCell(5, 5));
    EXPECT_TRUE(t.calc.CockpitStack.empty());
    EXPECT_EQ(t.calc.ResolvedGrid, Grid{});
}

TEST(ChooseTarget, ACockpitWithOneOrientationLeftIsResolvedAndTheChoiceMovesOn) {
    Learnt t;
    // Cockpit at column 5, row 5; the misses rule out every orientation but nose up.
    t.calc.RecordShot(MakeCell(5, 5), true, true, false);
    for (auto [c, r] : {std::pair{4, 5}, {5, 4}, {6, 5}})
        t.calc.RecordShot(MakeCell(c, r), false, false, false);
    const CellPos next = t.calc.ChooseTarget();
    EXPECT_TRUE(t.calc.CockpitStack.empty());
    std::set<std::pair<int, int>> resolved;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (t.calc.ResolvedGrid[CellIndex(c, r)]) resolved.insert({c, r});
    EXPECT_EQ(resolved, CellsOf(MakeCell(5, 5), 4));
    // Nothing else is known, so the computer hunts again.
    ASSERT_TRUE(IsValidCell(next));
    EXPECT_FALSE(t.calc.IsExplored(next.col, next.row));
}

TEST(ChooseTarget, ACockpitStillInDoubtIsSplitOnAnOpenCell) {
    Learnt t;
    t.calc.RecordShot(MakeCell(5, 5), true, true, false);
    t.calc.RecordShot(MakeCell(4, 5), false, false, false);  // rules out nose right
    const CellPos next = t.calc.ChooseTarget();
    ASSERT_EQ(t.calc.CockpitStack.size(), 1u);
    EXPECT_FALSE(t.calc.IsExplored(next.col, next.row));
    bool covered = false;
    for (int o : {2, 3, 4}) covered |= CellsOf(MakeCell(5, 5), o).count({next.col, next.row}) > 0;
    EXPECT_TRUE(covered);
}

TEST(SplitCell, ACellOfTotalZeroOnlyHoldsUntilTheNextQualifyingCell) {
    Learnt t;
    // Six open cells, everything else known hits, six candidates around them.
    const CellPos open[] = {MakeCell(2, 3), MakeCell(3, 3), MakeCell(4, 1),
                            MakeCell(4, 2), MakeCell(4, 3), MakeCell(4, 4)};
    t.calc.HitGrid.fill(1);
    for (CellPos c : open) t.calc.HitGrid[CellIndex(c)] = 0;
    t.calc.CandidateList = {{4, 3, 1}, {3, 2, 4}, {2, 3, 3}, {4, 2, 4}, {5, 3, 1}, {1, 3, 3}};
    std::vector<int> totals;
    for (CellPos c : open) {
        t.calc.MissGrid[CellIndex(c)] = 1;
        int total = 0;
        for (const PlaneSpot& p : t.calc.CandidateList)
            total += t.calc.FitCount(p.col, p.row, p.orientation) > 0;
        t.calc.MissGrid[CellIndex(c)] = 0;
        totals.push_back(total);
    }
    ASSERT_EQ(totals, (std::vector<int>{0, 0, 5, 3, 0, 3}));
    EXPECT_EQ(t.calc.SplitCell(), open[5]);
    EXPECT_EQ(t.calc.MissGrid, Grid{});
}

TEST(RecordShot, AProbedCockpitIsBombedNextAndPushedOnce) {
    Learnt t;
    t.calc.RecordShot(MakeCell(3, 3), true, true, false);  // an earlier cockpit
    t.calc.RecordShot(MakeCell(7, 7), true, true, true);   // found by a probe
    EXPECT_TRUE(t.calc.ProbedCockpit);
    EXPECT_EQ(t.calc.CockpitStack, (std::vector<CellPos>{MakeCell(3, 3), MakeCell(7, 7)}));
    EXPECT_EQ(t.calc.ChooseTarget(), MakeCell(7, 7));
    EXPECT_EQ(t.calc.ChooseTarget(), MakeCell(7, 7));  // stays on the stack until bombed
    t.calc.RecordShot(MakeCell(7, 7), true, true, false);
    EXPECT_FALSE(t.calc.ProbedCockpit);
    EXPECT_EQ(t.calc.CockpitStack, (std::vector<CellPos>{MakeCell(3, 3), MakeCell(7, 7)}));
}

TEST(ResetComputer, ForgetsEverythingLearnt) {
    Learnt t;
    t.calc.RecordShot(MakeCell(7, 7), true, true, true);
    t.calc.RecordShot(MakeCell(2, 2), false, false, false);
    t.calc.MarkResolved(MakeCell(7, 7), 4);
    t.calc.ResetComputer();
    EXPECT_TRUE(t.calc.NoHitYet);
    EXPECT_FALSE(t.calc.ProbedCockpit);
    EXPECT_TRUE(t.calc.CockpitStack.empty());
    EXPECT_EQ(t.calc.MissGrid, Grid{});
    EXPECT_EQ(t.calc.HitGrid, Grid{});
    EXPECT_EQ(t.calc.ResolvedGrid, Grid{});
    EXPECT_EQ(t.calc.ComputerFleet.PlaneCount, 3);
}

// Three aircraft: nose down at C4, and two whose bodies fill every cell that nose left
// at C4 would need besides C4's own. Once those are all bombed, no bomb can tell the
// two orientations of the C4 cockpit apart.
TEST(ChooseTarget, ACockpitNoBombCanResolveIsSetAside) {
    Board own;
    ClearBoard(own);
    ASSERT_TRUE(PlacePlane(own, MakeCell(3, 4), 2));
    ASSERT_TRUE(PlacePlane(own, MakeCell(3, 6), 3));
    ASSERT_TRUE(PlacePlane(own, MakeCell(6, 1), 4));
    const auto down = CellsOf(MakeCell(3, 4), 2);
    const auto left = CellsOf(MakeCell(3, 4), 3);
    for (auto [c, r] : left) ASSERT_TRUE(own.Cells[CellIndex(c, r)]);

    Learnt t;
    Calc& calc = t.calc;
    // The bombs the computer has dropped so far, told as a match tells them.
    SelfPlay play(calc, own, 3);
    auto bomb = [&](int c, int r) {
        const CellPos cell = MakeCell(uint8_t(c), uint8_t(r));
        if (IsShot(play.own, cell)) return;
        const bool cockpit = cell == MakeCell(3, 4);
        calc.RecordShot(cell, own.Cells[CellIndex(cell)] != 0, cockpit, false);
        AddShot(play.own, cell);
        if (cockpit) --play.OwnPlanesLeft;
    };
    bomb(3, 4);
    for (const auto& cells : {down, left})
        for (auto [c, r] : cells) bomb(c, r);
    bomb(1, 5);  // a miss: rules out nose up
    ASSERT_GT(calc.FitCount(3, 4, 2), 0);
    ASSERT_GT(calc.FitCount(3, 4, 3), 0);

    const CellPos next = calc.ChooseTarget();
    EXPECT_TRUE(calc.CockpitStack.empty());
    EXPECT_EQ(calc.ResolvedGrid, Grid{});  // set aside, not resolved
    ASSERT_TRUE(IsValidCell(next));
    EXPECT_FALSE(calc.IsExplored(next.col, next.row));
    // The computer now chases the unexplained hits of the other two aircraft rather
    // than hunting: its target lies on a placement covering known hits.
    bool chase = false;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            for (int o = 1; o <= 4; ++o)
                if (calc.FitCount(c, r, o) > 0 &&
                    CellsOf(MakeCell(c, r), o).count({next.col, next.row}))
                    chase = true;
    EXPECT_TRUE(chase);

    // And the game goes on to its end: the two other aircraft are found and downed.
    play.PlayOut();
    EXPECT_TRUE(play.over());
    EXPECT_EQ(play.bombedTwice, 0);
    EXPECT_FALSE(play.lostTrack);
}

TEST(SelfPlay, ProbesOnTheFirstDifficultyTurnsOfEveryTen) {
    Random random(3);
    Calc calc(random);
    calc.ResetComputer();
    Board own;
    ClearBoard(own);  // nothing to find: the game runs as long as asked
    SelfPlay play(calc, own, 3);
    for (int i = 0; i < 25 && play.Turn(); ++i) {
    }
    ASSERT_GE(play.turns, 23);
    std::vector<int> withProbe;
    for (int i = 0; i < 23; ++i)
        if (play.probeOnTurn[i]) withProbe.push_back(i + 1);
    EXPECT_EQ(withProbe, (std::vector<int>{1, 2, 3, 11, 12, 13, 21, 22, 23}));
}

// Whole games beside a plain implementation of the same rules, over many seeds.
TEST(ChooseTarget, WholeGamesAgreeWithAPlainReadingOfTheRules) {
    using namespace plain;
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        Random fleetRandom(seed * 7919u);
        const RefFleet own = RefRandomFleet(fleetRandom);
        Random a(seed), b(seed);
        Calc calc(a);
        RefTargeting ref(b);
        calc.ResetComputer();
        ExpectSameFleet(calc.ComputerFleet, RefChooseFleet(b));

        const int difficulty = int(seed % 10) + 1;
        int cycle = 1, left = 3, bombs = 0;
        const bool deep = seed <= 150;  // also every FitCount and KnownAround
        while (left > 0 && bombs < 100) {
            const int n = difficulty >= cycle ? 2 : 1;
            for (int i = 1; i <= n && left > 0; ++i) {
                const CellPos got = calc.ChooseTarget();
                const RefCell want = ref.Choose();
                ASSERT_EQ(got.col, want.col) << "seed " << seed << " bomb " << bombs;
                ASSERT_EQ(got.row, want.row) << "seed " << seed << " bomb " << bombs;
                ASSERT_EQ(a.draws(), b.draws()) << "seed " << seed << " bomb " << bombs;
                ASSERT_NO_FATAL_FAILURE(ExpectSameState(calc, ref));
                bool cockpit = false;
                for (const PlaneSpot& p : own.planes)
                    cockpit = cockpit || (p.col == want.col && p.row == want.row);
                const bool hit = own.taken[want.col][want.row];
                calc.RecordShot(got, hit, cockpit, i == 2);
                ref.Record(want, hit, cockpit, i == 2);
                ASSERT_NO_FATAL_FAILURE(ExpectSameState(calc, ref));
                if (deep)
                    for (int c = 1; c <= 10; ++c)
                        for (int r = 1; r <= 10; ++r) {
                            ASSERT_EQ(calc.KnownAround(c, r), ref.Around(c, r));
                            for (int o = 1; o <= 4; ++o)
                                ASSERT_EQ(calc.FitCount(c, r, o), ref.Fit(c, r, o));
                        }
                if (i == 1) {
                    ++bombs;
                    if (cockpit) --left;
                }
            }
            cycle = cycle == 10 ? 1 : cycle + 1;
        }
        ASSERT_EQ(left, 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace korvalis
