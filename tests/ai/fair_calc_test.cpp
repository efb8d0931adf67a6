// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fair computer: the fleets it keeps, and its bombs chosen from them alone.
#include "ai/fair_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "ai/calc.h"
#include "ai/fair_opening.h"
#include "board/shapes.h"

namespace korvalis {
namespace {

// The table's fleets as boards, built with the board's own PlacePlane.
Board BoardOf(uint32_t fleet) {
    const FleetTable& t = FleetTable::Get();
    Board board;
    ClearBoard(board);
    for (uint8_t p : t.fleets[fleet]) {
        const PlaneSpot& s = t.spots[p];
        EXPECT_TRUE(PlacePlane(board, s.cell(), s.orientation));
    }
    return board;
}

bool IsCockpit(const Board& board, CellPos cell) {
    for (int i = 0; i < board.PlaneCount; ++i)
        if (board.Planes[i].cell() == cell) return true;
    return false;
}

struct Bomb {
    CellPos cell;
    bool hit, cockpit;
};

Bomb BombOn(const Board& board, CellPos cell) {
    return {cell, board.Cells[CellIndex(cell)] != 0, IsCockpit(board, cell)};
}

TEST(FleetTable, CountsEveryFleetOfThreeOnce) {
    // Placements and fleets counted afresh with PlacePlane on boards.
    std::vector<PlaneSpot> spots;
    std::vector<std::array<uint64_t, 2>> masks;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row)
            for (int o = 1; o <= 4; ++o) {
                Board board;
                ClearBoard(board);
                if (!PlacePlane(board, MakeCell(uint8_t(col), uint8_t(row)), o)) continue;
                spots.push_back({int8_t(col), int8_t(row), uint8_t(o)});
                std::array<uint64_t, 2> m{};
                for (int i = 0; i < 100; ++i)
                    if (board.Cells[i]) m[i / 64] |= uint64_t(1) << (i % 64);
                masks.push_back(m);
            }
    ASSERT_EQ(spots.size(), 168u);
    auto apart = [&](size_t a, size_t b) {
        return (masks[a][0] & masks[b][0]) == 0 && (masks[a][1] & masks[b][1]) == 0;
    };
    int count = 0;
    for (size_t a = 0; a < spots.size(); ++a)
        for (size_t b = a + 1; b < spots.size(); ++b)
            if (apart(a, b))
                for (size_t c = b + 1; c < spots.size(); ++c) count += apart(a, c) && apart(b, c);
    EXPECT_EQ(count, 66816);

    const FleetTable& t = FleetTable::Get();
    ASSERT_EQ(t.fleets.size(), 66816u);
    EXPECT_TRUE(std::equal(spots.begin(), spots.end(), t.spots.begin()));
    std::set<std::array<uint8_t, 3>> distinct(t.fleets.begin(), t.fleets.end());
    EXPECT_EQ(distinct.size(), t.fleets.size());
    for (uint32_t f = 0; f < t.fleets.size(); f += 997) EXPECT_EQ(BoardOf(f).PlaneCount, 3);
}

TEST(FairCalc, KeepsExactlyTheFleetsThatAgreeWithItsBombs) {
    // A fleet and scripted bombs: a miss, body hits, a cockpit.
    Board own;
    ClearBoard(own);
    ASSERT_TRUE(PlacePlane(own, MakeCell(5, 5), 1));
    ASSERT_TRUE(PlacePlane(own, MakeCell(8, 6), 4));
    ASSERT_TRUE(PlacePlane(own, MakeCell(8, 5), 2));
    const std::vector<CellPos> script{MakeCell(1, 1), MakeCell(4, 5), MakeCell(5, 5),
                                      MakeCell(9, 2), MakeCell(2, 9), MakeCell(8, 9)};
    // What each fleet of the table, as a board, shows at the scripted cells.
    std::vector<std::vector<Bomb>> shows(FleetTable::kFleets);
    for (uint32_t f = 0; f < FleetTable::kFleets; ++f) {
        const Board board = BoardOf(f);
        for (CellPos cell : script) shows[f].push_back(BombOn(board, cell));
    }
    Random random(3);
    FairCalc fair(random);
    fair.ResetComputer();
    for (size_t n = 1; n <= script.size(); ++n) {
        const Bomb b = BombOn(own, script[n - 1]);
        fair.RecordShot(b.cell, b.hit, b.cockpit);
        std::vector<uint32_t> brute;
        for (uint32_t f = 0; f < FleetTable::kFleets; ++f) {
            bool agrees = true;
            for (size_t k = 0; k < n; ++k) {
                const Bomb y = BombOn(own, script[k]);
                agrees = agrees && shows[f][k].hit == y.hit && shows[f][k].cockpit == y.cockpit;
            }
            if (agrees) brute.push_back(f);
        }
        ASSERT_EQ(fair.fleets().fleets(), brute) << n << " bombs";
    }
    EXPECT_GT(fair.fleets().size(), 0u);
}

TEST(FairCalc, ARevealNoFleetShowsLeavesTheSetAsItWas) {
    Random random(3);
    FairCalc fair(random);
    fair.ResetComputer();
    fair.RecordShot(MakeCell(1, 1), true, true);  // no aircraft has its cockpit in a corner
    EXPECT_EQ(fair.fleets().size(), 66816u);
    EXPECT_TRUE(fair.IsBombed(MakeCell(1, 1)));
    fair.RecordShot(MakeCell(0, 3), false, false);  // off the board: ignored
    fair.RecordShot(MakeCell(11, 3), false, false);
    EXPECT_EQ(fair.fleets().size(), 66816u);
}

// Whole seeded games against uniformly random fleets and against the computer's own
// RandomFleet fleets, checked bomb by bomb.
TEST(FairCalc, SeededGamesEndWithThreeDownNeverTwiceCertainCockpitsAtOnce) {
    const FleetTable& t = FleetTable::Get();
    Random random(2024);
    Calc calc(random);
    FairCalc fair(random);
    int certainSeen = 0;
    for (int game = 0; game < 60; ++game) {
        Board own;
        if (game % 2 == 0)
            own = BoardOf(uint32_t(random(FleetTable::kFleets)));
        else
            calc.RandomFleet(own);
        fair.ResetComputer();
        std::set<int> bombed;
        int down = 0, bombs = 0;
        while (down < 3 && bombs < 40) {
            // The cells where every remaining fleet has a cockpit, not yet bombed.
            std::set<int> certain;
            for (int c = 0; c < 100; ++c)
                if (!bombed.count(c) &&
                    std::all_of(fair.fleets().fleets().begin(), fair.fleets().fleets().end(),
                                [&](uint32_t f) { return t.RevealOf(f, c) == Reveal::Cockpit; }))
                    certain.insert(c);
            const CellPos cell = fair.ChooseTarget();
            ASSERT_TRUE(IsValidCell(cell)) << "game " << game;
            ASSERT_TRUE(bombed.insert(CellIndex(cell)).second) << "game " << game << " twice";
            if (!certain.empty()) {
                ++certainSeen;
                ASSERT_TRUE(certain.count(CellIndex(cell))) << "game " << game;
            }
            const Bomb b = BombOn(own, cell);
            fair.RecordShot(cell, b.hit, b.cockpit);
            down += b.cockpit;
            ++bombs;
        }
        ASSERT_EQ(down, 3) << "game " << game << " after " << bombs << " bombs";
    }
    EXPECT_GT(certainSeen, 10);
}

// Two fleets left that share two cockpits, both bombed, and differ in the third: a
// bomb on either third cockpit ends the game at once or leaves the other one certain
// (1.5 bombs on average), while a cell that only tells the fleets apart needs that
// bomb and one more (2). The play-out counts the bombs a single set of cockpits still
// needs as the cockpits of three not yet down; counting one fewer makes the two
// choices cost the same, and the tie goes to the telling cell half the time.
TEST(FairCalc, ThePlayOutCountsTheLastCockpitsStillFlying) {
    const FleetTable& t = FleetTable::Get();
    auto cockpits = [&](uint32_t f) {
        std::set<int> out;
        for (uint8_t p : t.fleets[f]) out.insert(t.cells[p][0]);
        return out;
    };
    // The first pair of fleets in the table that shares exactly two cockpits.
    uint32_t a = 0, b = 0;
    std::vector<int> shared;
    for (uint32_t f = 1; f < t.fleets.size() && shared.empty(); ++f) {
        const std::set<int> first = cockpits(0), next = cockpits(f);
        std::vector<int> both;
        std::set_intersection(first.begin(), first.end(), next.begin(), next.end(),
                              std::back_inserter(both));
        if (both.size() == 2) {
            b = f;
            shared = both;
        }
    }
    ASSERT_EQ(shared.size(), 2u);
    FairCalc::Bombed bombed{};
    for (int c : shared) bombed[c] = true;
    std::set<int> third;
    for (uint32_t f : {a, b})
        for (int c : cockpits(f))
            if (!bombed[c]) third.insert(c);
    ASSERT_EQ(third.size(), 2u);

    FairCalc::Weights w;
    w.lookAhead = 0;  // the play-out alone decides among the best cells
    int telling = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        Random random(seed);
        const int cell = FairCalc::Choose({a, b}, bombed, 2, w, random);
        EXPECT_TRUE(third.count(cell)) << "seed " << seed << " bombs " << cell;
        telling += !third.count(cell);
    }
    EXPECT_EQ(telling, 0);
}

// The opening table holds, for every position its own bombs can reach with more than
// kFairOpeningFleets fleets left, one cell not bombed before on that path, and nothing
// else; its keys are sorted for the lookup.
//
// This is also why the opening's own check that its cell is not bombed yet
// (OpeningBomb's !bombed_[cell]) changes no game and no test can tell it is gone: the
// table is used only while every bomb so far was the table's own cell for the reveals
// before it, so the bombed cells are exactly the cells of the path walked here, which
// never holds the next cell; a reveal no fleet shows makes a key no path reaches, and
// the table holds no such key. The check stays as a guard for a table made otherwise.
TEST(FairOpening, CoversEveryPositionOfManyFleetsItsBombsReachAndNeverRepeatsACell) {
    const FleetTable& t = FleetTable::Get();
    ASSERT_GT(std::size(kFairOpening), 0u);
    for (size_t i = 1; i < std::size(kFairOpening); ++i)
        ASSERT_LT(kFairOpening[i - 1].key, kFairOpening[i].key) << "entry " << i;
    size_t reached = 0;
    // Walks the table from the empty board, keeping the fleets each path leaves.
    auto walk = [&](auto&& self, const std::string& key, const std::vector<uint32_t>& alive,
                    std::set<int> bombed, int down) -> void {
        const int cell = FairCalc::OpeningCell(key);
        if (cell < 0) {
            // Past the table: few fleets left, or the game is decided.
            std::set<uint32_t> cockpits;
            for (uint32_t f : alive) cockpits.insert(t.keys[f]);
            EXPECT_TRUE(alive.size() <= kFairOpeningFleets || down == 3 || cockpits.size() == 1)
                << "no cell after \"" << key << "\" with " << alive.size() << " fleets";
            return;
        }
        ASSERT_LT(cell, 100);
        ASSERT_LT(key.size(), size_t(kFairOpeningBombs));
        ++reached;
        ASSERT_TRUE(bombed.insert(cell).second) << key << " bombs " << cell << " again";
        std::vector<uint32_t> part[3];
        for (uint32_t f : alive) part[int(t.RevealOf(f, cell))].push_back(f);
        for (int o = 0; o < 3; ++o)
            if (!part[o].empty()) self(self, key + char('0' + o), part[o], bombed, down + (o == 2));
    };
    FleetSet all;
    all.Reset();
    walk(walk, "", all.fleets(), {}, 0);
    EXPECT_EQ(reached, std::size(kFairOpening)) << "entries no game reaches";
}

TEST(FairOpening, TheLookupFindsAnEntryByItsRevealsAndNothingElse) {
    // Keys spelled back into reveal strings: the lookup finds each entry by its own.
    for (const FairOpeningMove& m : kFairOpening) {
        std::string reveals;
        for (uint32_t k = m.key; k > 1; k >>= 2)
            reveals.insert(reveals.begin(), char('0' + (k & 3)));
        ASSERT_EQ(FairCalc::OpeningKey(reveals), m.key);
        ASSERT_EQ(FairCalc::OpeningCell(reveals), int(m.cell)) << reveals;
    }
    EXPECT_EQ(FairCalc::OpeningCell(""), int(kFairOpening[0].cell));  // the first bomb
    // Strings no game makes, and one longer than any entry.
    for (const std::string bad : {"3", "0a", "01\x7f", "\xff"})
        EXPECT_EQ(FairCalc::OpeningCell(bad), -1) << bad;
    EXPECT_EQ(FairCalc::OpeningCell(std::string(size_t(kFairOpeningBombs), '0')), -1);
    EXPECT_EQ(FairCalc::OpeningCell(std::string(200, '2')), -1);
}

TEST(FairOpening, TheFirstBombsFollowItOnlyWhileTheBombsSoFarDid) {
    Random random(5);
    FairCalc fair(random);
    fair.ResetComputer();
    auto table = [](const std::string& key) { return FairCalc::OpeningCell(key); };
    // Misses on the table's own cells: it answers each from the table.
    std::string key;
    for (int i = 0; table(key) >= 0; ++i) {
        const CellPos cell = fair.ChooseTarget();
        ASSERT_EQ(CellIndex(cell), table(key)) << "bomb " << i + 1;
        fair.RecordShot(cell, false, false);
        key += '0';
    }
    // A first bomb elsewhere (bombed by hand) leaves the table: the choice is the one
    // made without it.
    const CellPos elsewhere = MakeCell(1, 1);
    ASSERT_NE(CellIndex(elsewhere), table(""));
    Random r1(9), r2(9);
    FairCalc with(r1), without(r2);
    without.weights.opening = false;
    for (FairCalc* f : {&with, &without}) {
        f->ResetComputer();
        f->RecordShot(elsewhere, false, false);
    }
    const CellPos chosen = without.ChooseTarget();
    EXPECT_EQ(with.ChooseTarget(), chosen);
    EXPECT_NE(CellIndex(chosen), table("0")) << "the fixture shows nothing";
}

}  // namespace
}  // namespace korvalis
