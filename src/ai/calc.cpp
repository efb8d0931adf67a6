// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/calc.h"

#include "board/shapes.h"

namespace korvalis {

namespace {

constexpr int kCandidateFleets = 15;

bool InGrid(const Grid& g, int col, int row) { return g[CellIndex(col, row)] != 0; }
bool InGrid(const Grid& g, CellPos c) { return g[CellIndex(c)] != 0; }

}  // namespace

// ---- Fleet ----------------------------------------------------------------------

void Calc::RandomFleet(Board& fleet) {
    ClearBoard(fleet);
    while (fleet.PlaneCount < 3) {
        // A failed placement leaves the board changed, so every attempt works on a
        // board that can be put back as it was.
        const Board spare = fleet;
        const int orientation = random_(4) + 1;
        const int row = random_(6) + 3;
        const int col = random_(6) + 3;
        if (!PlacePlane(fleet, MakeCell(uint8_t(col), uint8_t(row)), orientation)) fleet = spare;
    }
}

int Calc::FleetScore(const Board& fleet) const {
    int score = 0;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row)
            for (int dir = 1; dir <= 4; ++dir) {
                const CellPos next = StepCell(MakeCell(uint8_t(col), uint8_t(row)), dir, 1);
                if (IsValidCell(next) && fleet.Cells[CellIndex(col, row)] != 0) ++score;
            }
    return score;
}

void Calc::ChooseFleet() {
    std::array<Board, kCandidateFleets> candidates;
    for (Board& fleet : candidates) RandomFleet(fleet);
    // Strictly better only: of equal scores the earliest fleet stays.
    int best = 0;
    for (const Board& fleet : candidates) {
        const int s = FleetScore(fleet);
        if (s > best) {
            best = s;
            ComputerFleet = fleet;
        }
    }
}

// ---- Targeting ------------------------------------------------------------------

void Calc::ResetComputer() {
    NoHitYet = true;
    MissGrid.fill(0);
    HitGrid.fill(0);
    ResolvedGrid.fill(0);
    CoverGrid.fill(0);
    CockpitStack.clear();
    ProbedCockpit = false;
    CandidateList.clear();
    ChooseFleet();
}

bool Calc::IsExplored(int col, int row) const {
    return InGrid(MissGrid, col, row) || InGrid(HitGrid, col, row) ||
           InGrid(ResolvedGrid, col, row);
}

int Calc::FitCount(int col, int row, int orientation) const {
    const CellPos cockpit = MakeCell(uint8_t(col), uint8_t(row));
    const Box box = ShapeBox(cockpit, orientation);
    if (!IsValidCell(CellPos{box.firstCol, box.firstRow}) ||
        !IsValidCell(CellPos{box.lastCol, box.lastRow}))
        return 0;
    int count = 0;
    for (CellPos cell : PlaneCells(cockpit, orientation)) {
        if (InGrid(ResolvedGrid, cell) || InGrid(MissGrid, cell)) return 0;
        if (InGrid(HitGrid, cell)) ++count;
    }
    return count;
}

void Calc::MarkResolved(CellPos cockpit, int orientation) {
    for (CellPos cell : PlaneCells(cockpit, orientation))
        if (IsValidCell(cell)) ResolvedGrid[CellIndex(cell)] = 1;
}

int Calc::KnownAround(int col, int row) const {
    int known = 0;
    for (int c = col - 1; c <= col + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r)
            if (c < 1 || c > 10 || r < 1 || r > 10 || IsExplored(c, r)) ++known;
    return known;
}

CellPos Calc::HuntCell() {
    std::vector<CellPos> list;
    int best = -1;  // no best value yet
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row) {
            if (IsExplored(col, row)) continue;
            const int v = KnownAround(col, row);
            const CellPos cell = MakeCell(uint8_t(col), uint8_t(row));
            if (best < 0 || v < best) {
                list.assign(1, cell);
                best = v;
            } else if (v == best) {
                list.push_back(cell);
            }
        }
    // Only a board with every cell explored has nothing to hunt; a running game
    // never gets there (a flying aircraft's cockpit is open).
    if (list.empty()) return NoCell;
    return list[random_(int(list.size()))];
}

int Calc::SurvivorsIfEmpty(int col, int row) {
    uint8_t& miss = MissGrid[CellIndex(col, row)];
    miss = 1;
    int total = 0;
    for (const PlaneSpot& p : CandidateList)
        if (FitCount(p.col, p.row, p.orientation) > 0) ++total;
    miss = 0;
    return total;
}

CellPos Calc::SplitCell() {
    CoverGrid.fill(0);
    for (const PlaneSpot& p : CandidateList)
        for (CellPos cell : PlaneCells(p.cell(), p.orientation))
            if (IsValidCell(cell)) CoverGrid[CellIndex(cell)] = 1;

    // A best of 0 stands for "no best yet", also after a cell of total 0 was taken:
    // the next qualifying cell replaces it whatever its own total.
    int best = 0;
    std::vector<CellPos> list;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row) {
            if (!InGrid(CoverGrid, col, row) || IsExplored(col, row)) continue;
            const int total = SurvivorsIfEmpty(col, row);
            const CellPos cell = MakeCell(uint8_t(col), uint8_t(row));
            if (total < best || best == 0) {
                list.assign(1, cell);
                best = total;
            } else if (total == best) {
                list.push_back(cell);
            }
        }
    // No covered cell is open: no bomb can tell the candidates apart. ChooseTarget
    // sets such a cockpit aside before it gets here; this keeps the game going anyway.
    if (list.empty()) return HuntCell();
    return list[random_(int(list.size()))];
}

bool Calc::AnyCandidateCellOpen() const {
    for (const PlaneSpot& p : CandidateList)
        for (CellPos cell : PlaneCells(p.cell(), p.orientation))
            if (IsValidCell(cell) && !IsExplored(cell.col, cell.row)) return true;
    return false;
}

CellPos Calc::ChooseTarget() {
    if (NoHitYet) return HuntCell();
    if (ProbedCockpit && !CockpitStack.empty()) return CockpitStack.back();

    CandidateList.clear();
    bool found = false;
    bool fromStack = false;
    int best = 0;
    if (!CockpitStack.empty()) {
        const CellPos top = CockpitStack.back();
        for (int o = 1; o <= 4; ++o)
            if (FitCount(top.col, top.row, o) > 0) {
                CandidateList.push_back(PlaneSpot{top.col, top.row, uint8_t(o)});
                found = fromStack = true;
            }
    } else {
        for (int col = 1; col <= 10; ++col)
            for (int row = 1; row <= 10; ++row) {
                // A hit cell cannot be the cockpit of an aircraft still flying.
                if (InGrid(HitGrid, col, row)) continue;
                for (int o = 1; o <= 4; ++o) {
                    const int n = FitCount(col, row, o);
                    if (n <= 0) continue;
                    found = true;
                    const PlaneSpot spot{int8_t(col), int8_t(row), uint8_t(o)};
                    if (n > best) {
                        CandidateList.assign(1, spot);
                        best = n;
                    } else if (n == best) {
                        CandidateList.push_back(spot);
                    }
                }
            }
    }

    CellPos result;
    if (found && CandidateList.size() == 1) {
        if (fromStack) {
            const PlaneSpot only = CandidateList.front();
            MarkResolved(only.cell(), only.orientation);
            CockpitStack.pop_back();
            CandidateList.clear();
            return ChooseTarget();  // at most three deep: each level pops a cockpit
        }
        result = CandidateList.front().cell();  // the only placement left: its cockpit
    } else if (found) {
        if (fromStack && !AnyCandidateCellOpen()) {
            // The cockpit's orientations differ only in cells already known to be hits
            // (two shot-down aircraft lying against each other): no bomb can tell them
            // apart. Set the cockpit aside without resolving it; its cells stay known
            // hits, and the computer goes on with the rest of the board.
            CockpitStack.pop_back();
            CandidateList.clear();
            return ChooseTarget();
        }
        result = SplitCell();
    } else {
        result = HuntCell();
    }
    CandidateList.clear();
    return result;
}

void Calc::RecordShot(CellPos cell, bool hit, bool cockpit, bool probe) {
    if (!IsValidCell(cell)) return;
    if (hit) {
        HitGrid[CellIndex(cell)] = 1;
        NoHitYet = false;
    } else {
        MissGrid[CellIndex(cell)] = 1;
    }
    if (cockpit) {
        // The bomb that follows a probe finds its cockpit already on the stack.
        if (ProbedCockpit)
            ProbedCockpit = false;
        else if (CockpitStack.size() < 3)
            CockpitStack.push_back(cell);
        if (probe) ProbedCockpit = true;
    }
}

}  // namespace korvalis
