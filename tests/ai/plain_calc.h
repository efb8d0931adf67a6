// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second, plain implementation of the computer's fleet and targeting, written from
// the rules alone (its own aircraft drawings, its own grids), to be played move by move
// beside Calc: every choice, every learnt grid, the stack and the number of random
// draws must agree.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ai/calc.h"

namespace korvalis::plain {

// ---- The aircraft, from its drawings ----------------------------------------------

struct RefCell {
    // Signed, because a box placed near the edge reaches columns or rows below 1; such cells are
    // built first and rejected afterwards by OnBoard.
    int col, row;
};

// Rows top to bottom, columns left to right; each drawing is exactly its box.
inline const std::vector<std::string>& Drawing(int o) {
    // C marks the cockpit and # the body, ten cells in each drawing. Orientation 1 points the nose
    // right, 2 down, 3 left and 4 up.
    static const std::vector<std::string> d[4] = {
        {"..#.", "#.#.", "###C", "#.#.", "..#."},
        {".###.", "..#..", "#####", "..C.."},
        {".#..", ".#.#", "C###", ".#.#", ".#.."},
        {"..C..", "#####", "..#..", ".###."},
    };
    return d[o - 1];
}

// First column and first row of the box around the cockpit.
inline RefCell BoxOrigin(int c, int r, int o) {
    // Each offset is the position of C inside its drawing. For orientation 1, C stands at column
    // 3, row 2 counted from 0, so a cockpit at (5, 5) puts the box at (2, 3).
    switch (o) {
        case 1:
            return {c - 3, r - 2};
        case 2:
            return {c - 2, r - 3};
        case 3:
            return {c, r - 2};
        default:
            return {c - 2, r};
    }
}

// Columns outer, rows inner, both ascending.
inline std::vector<RefCell> RefPlane(int c, int r, int o) {
    const auto& d = Drawing(o);
    const RefCell at = BoxOrigin(c, r, o);
    std::vector<RefCell> out;
    for (size_t x = 0; x < d[0].size(); ++x)
        for (size_t y = 0; y < d.size(); ++y)
            if (d[y][x] != '.') out.push_back({at.col + int(x), at.row + int(y)});
    return out;
}

inline bool OnBoard(int c, int r) { return c >= 1 && c <= 10 && r >= 1 && r <= 10; }

using RefGrid = std::array<std::array<bool, 12>, 12>;  // [col][row], 1..10 used

// ---- Fleet --------------------------------------------------------------------------

struct RefFleet {
    RefGrid taken{};
    std::vector<PlaneSpot> planes;
};

// Draws orientation, row and column before testing the fit, so a rejected attempt uses three draws
// too. Both the order and the count must match Calc, or the two generators drift apart.
inline RefFleet RefRandomFleet(Random& rnd) {
    RefFleet f;
    while (f.planes.size() < 3) {
        const int o = rnd(4) + 1;
        const int r = rnd(6) + 3;
        const int c = rnd(6) + 3;
        bool fits = true;
        // The whole aircraft is tested before any cell is marked, so a failed attempt leaves the
        // grid as it was. With orientation 1 and column 3 the tail falls in column 0 and the
        // attempt is dropped.
        for (RefCell x : RefPlane(c, r, o))
            if (!OnBoard(x.col, x.row) || f.taken[x.col][x.row]) fits = false;
        if (!fits) continue;
        for (RefCell x : RefPlane(c, r, o)) f.taken[x.col][x.row] = true;
        f.planes.push_back(PlaneSpot{int8_t(c), int8_t(r), uint8_t(o)});
    }
    return f;
}

// Neighbours count whether occupied or not, so only edges cost points: 30 cells give at most 120,
// a cell on one side loses 1 and a corner cell loses 2.
inline int RefScore(const RefFleet& f) {
    int s = 0;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (f.taken[c][r])
                s += OnBoard(c - 1, r) + OnBoard(c + 1, r) + OnBoard(c, r - 1) + OnBoard(c, r + 1);
    return s;
}

inline RefFleet RefChooseFleet(Random& rnd) {
    std::vector<RefFleet> made;
    for (int k = 0; k < 15; ++k) made.push_back(RefRandomFleet(rnd));
    int best = 0;
    RefFleet kept;
    // The strict comparison keeps the earliest of equal scores.
    for (const RefFleet& f : made)
        if (RefScore(f) > best) {
            best = RefScore(f);
            kept = f;
        }
    return kept;
}

inline void ExpectSameFleet(const Board& a, const RefFleet& f) {
    ASSERT_EQ(a.PlaneCount, 3);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(a.Planes[p], f.planes[p]);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) EXPECT_EQ(a.Cells[CellIndex(c, r)] != 0, f.taken[c][r]);
}

// ---- Targeting ----------------------------------------------------------------------

struct RefTargeting {
    // Holds a reference: the generator must outlive this object, and its draws continue from
    // wherever the fleet choice left them.
    explicit RefTargeting(Random& r) : rnd(r) {}
    Random& rnd;
    RefGrid miss{}, hit{}, resolved{};
    // Cockpits that were hit but whose orientation is not settled yet, newest last.
    std::vector<RefCell> stack;
    bool noHitYet = true;
    // True while the cockpit on top of the stack was found by a probe and still awaits its bomb.
    bool probed = false;

    bool Explored(int c, int r) const { return miss[c][r] || hit[c][r] || resolved[c][r]; }

    // Returns the known hits under a placement. Zero means either impossible or touching no hit,
    // and callers treat both as no candidate.
    int Fit(int c, int r, int o) const {
        int n = 0;
        for (RefCell x : RefPlane(c, r, o)) {
            if (!OnBoard(x.col, x.row)) return 0;
            if (resolved[x.col][x.row] || miss[x.col][x.row]) return 0;
            n += hit[x.col][x.row];
        }
        return n;
    }

    // The cell itself is counted too, so the result runs from 0 to 9; an untouched corner gives 5.
    int Around(int c, int r) const {
        int n = 0;
        for (int x = c - 1; x <= c + 1; ++x)
            for (int y = r - 1; y <= r + 1; ++y) n += !OnBoard(x, y) || Explored(x, y);
        return n;
    }

    RefCell Hunt() {
        std::vector<RefCell> list;
        int best = 100;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                if (Explored(c, r)) continue;
                const int v = Around(c, r);
                if (v < best) list.clear(), best = v;
                if (v == best) list.push_back({c, r});
            }
        // The draw indexes the list, so its column-then-row order matters as much as its contents.
        // At least one cell must still be unexplored.
        return list[rnd(int(list.size()))];
    }

    RefCell Split(const std::vector<PlaneSpot>& cand) {
        RefGrid cover{};
        for (const PlaneSpot& p : cand)
            for (RefCell x : RefPlane(p.col, p.row, p.orientation)) cover[x.col][x.row] = true;
        int best = 0;
        std::vector<RefCell> list;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                if (!cover[c][r] || Explored(c, r)) continue;
                // Pretends the cell is a miss and counts the candidates that would survive, then
                // takes the mark back. A low total means a miss there would rule out more of them.
                miss[c][r] = true;
                int total = 0;
                for (const PlaneSpot& p : cand) total += Fit(p.col, p.row, p.orientation) > 0;
                miss[c][r] = false;
                // Zero also stands for "nothing chosen yet", so a cell with total 0 is replaced by
                // the next qualifying cell whatever its total. Totals 0, 0, 5, 3, 0, 3 leave only
                // the last cell.
                if (best == 0 || total < best) {
                    list.assign(1, {c, r});
                    best = total;
                } else if (total == best) {
                    list.push_back({c, r});
                }
            }
        if (list.empty()) return Hunt();
        return list[rnd(int(list.size()))];
    }

    RefCell Choose() {
        if (noHitYet) return Hunt();
        // The cockpit stays on the stack here; Record clears the flag once the bomb falls.
        if (probed) return stack.back();
        std::vector<PlaneSpot> cand;
        if (!stack.empty()) {
            const RefCell top = stack.back();
            for (int o = 1; o <= 4; ++o)
                if (Fit(top.col, top.row, o) > 0)
                    cand.push_back(PlaneSpot{int8_t(top.col), int8_t(top.row), uint8_t(o)});
            if (cand.size() == 1) {
                // Resolved cells count as explored and block other placements, so this aircraft's
                // hits no longer attract candidates and its unhit cells are not targeted. Each
                // repeated call has a shorter stack, so the recursion ends.
                for (RefCell x : RefPlane(top.col, top.row, cand[0].orientation))
                    resolved[x.col][x.row] = true;
                stack.pop_back();
                return Choose();
            }
            if (cand.size() >= 2) {
                bool anyOpen = false;
                for (const PlaneSpot& p : cand)
                    for (RefCell x : RefPlane(p.col, p.row, p.orientation))
                        anyOpen = anyOpen || !Explored(x.col, x.row);
                if (!anyOpen) {  // nothing can tell them apart: set the cockpit aside
                    stack.pop_back();
                    return Choose();
                }
                return Split(cand);
            }
            // No orientation fits the top cockpit: it stays on the stack and the choice falls back
            // to hunting.
            return Hunt();
        }
        int best = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                // Fit already rules out misses and resolved cells; skipping hits as well means a
                // single remaining candidate gives a cockpit not yet explored.
                if (hit[c][r]) continue;
                for (int o = 1; o <= 4; ++o) {
                    const int n = Fit(c, r, o);
                    if (n == 0) continue;
                    if (n > best) cand.clear(), best = n;
                    if (n == best) cand.push_back(PlaneSpot{int8_t(c), int8_t(r), uint8_t(o)});
                }
            }
        if (cand.empty()) return Hunt();
        if (cand.size() == 1) return {cand[0].col, cand[0].row};
        return Split(cand);
    }

    void Record(RefCell x, bool isHit, bool cockpit, bool probe) {
        (isHit ? hit : miss)[x.col][x.row] = true;
        if (isHit) noHitYet = false;
        if (cockpit) {
            // The bomb on a probed cockpit reports it a second time; clearing the flag instead of
            // pushing keeps it on the stack once.
            if (probed)
                probed = false;
            else
                stack.push_back(x);
            if (probe) probed = true;
        }
    }
};

// A failed ASSERT leaves only this function, so callers must check for fatal failures themselves.
inline void ExpectSameState(const Calc& calc, const RefTargeting& ref) {
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            ASSERT_EQ(calc.MissGrid[CellIndex(c, r)] != 0, ref.miss[c][r]) << c << "," << r;
            ASSERT_EQ(calc.HitGrid[CellIndex(c, r)] != 0, ref.hit[c][r]) << c << "," << r;
            ASSERT_EQ(calc.ResolvedGrid[CellIndex(c, r)] != 0, ref.resolved[c][r]) << c << "," << r;
        }
    // Sizes are compared first because the loop below indexes both stacks.
    ASSERT_EQ(calc.CockpitStack.size(), ref.stack.size());
    for (size_t i = 0; i < ref.stack.size(); ++i) {
        EXPECT_EQ(calc.CockpitStack[i].col, ref.stack[i].col);
        EXPECT_EQ(calc.CockpitStack[i].row, ref.stack[i].row);
    }
    EXPECT_EQ(calc.NoHitYet, ref.noHitYet);
    EXPECT_EQ(calc.ProbedCockpit, ref.probed);
}

}  // namespace korvalis::plain
