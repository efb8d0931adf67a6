// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent: its fleet (fifteen random fleets, the one furthest from the
// edges kept) and its choice of targets from what it has learnt of the player's board.
#pragma once

#include <array>
#include <vector>

#include "ai/fair_calc.h"
#include "board/board.h"
#include "platform/random.h"

namespace korvalis {

class Calc {
public:
    explicit Calc(Random& random) : fair(random), random_(random) {}

    // The opponent that never peeks, chosen instead of the strengths' targeting.
    FairCalc fair;

    // Fleet.
    Board ComputerFleet;
    void RandomFleet(Board& fleet);
    int FleetScore(const Board& fleet) const;
    void ChooseFleet();
    void CopyComputerFleet(Board& dest) const { dest = ComputerFleet; }

    // Targeting. Grids are indexed like Cells: CellIndex(column, row).
    Grid MissGrid{};
    Grid HitGrid{};
    Grid ResolvedGrid{};
    Grid CoverGrid{};
    std::vector<CellPos> CockpitStack;  // top is back()
    bool NoHitYet = true;
    bool ProbedCockpit = false;
    std::vector<PlaneSpot> CandidateList;

    // New game: forget everything learnt and choose a new fleet.
    void ResetComputer();
    // An open cell, or the probed cockpit on top of the stack. May resolve aircraft
    // on the way, and sets aside (pops, unresolved) a cockpit whose orientations no
    // open cell can tell apart.
    CellPos ChooseTarget();
    void RecordShot(CellPos cell, bool hit, bool cockpit, bool probe);

    int FitCount(int col, int row, int orientation) const;
    void MarkResolved(CellPos cockpit, int orientation);
    int KnownAround(int col, int row) const;
    CellPos HuntCell();
    CellPos SplitCell();

    // Set in MissGrid, HitGrid or ResolvedGrid; a cell that is none of these is open.
    bool IsExplored(int col, int row) const;

private:
    // Candidates still fitting if the cell proved empty.
    int SurvivorsIfEmpty(int col, int row);
    bool AnyCandidateCellOpen() const;

    Random& random_;
};

}  // namespace korvalis
