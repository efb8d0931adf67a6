// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/self_play.h"

namespace korvalis {

// Plays the computer's turns against its own copy of a fleet. Calc names a cell, own supplies the
// result, and RecordShot reports it back before the next choice, so the bomb's outcome is known to
// Calc when the probe is chosen. Repeats are tallied before the cell is marked, or each shot would
// count as its own repeat. Calc is held by reference and must outlive this object.
SelfPlay::SelfPlay(Calc& calc, const Board& fleet, int level)
    : own(fleet), difficulty(level), calc_(calc) {}

bool SelfPlay::Turn() {
    if (over() || lostTrack) return false;
    ++turns;
    // Difficulty 3 gives a probe on turns 1 to 3, none on 4 to 10, and again from turn 11.
    const int n = difficulty >= ScoutCycle ? 2 : 1;
    probeOnTurn.push_back(n == 2);
    for (int i = 1; i <= n; ++i) {
        if (beforeChoice) beforeChoice(i);
        const CellPos cell = calc_.ChooseTarget();
        if (afterChoice) afterChoice(i, cell);
        if (!IsValidCell(cell)) {
            lostTrack = true;
            return false;
        }
        bool cockpit = false;
        for (int p = 0; p < own.PlaneCount; ++p)
            if (own.Planes[p].cell() == cell) cockpit = true;
        const bool hit = own.Cells[CellIndex(cell)] != 0;
        if (i == 2 && (IsShot(own, cell) || probed_[CellIndex(cell)])) ++probedExplored;
        calc_.RecordShot(cell, hit, cockpit, i == 2);
        if (i == 2) {
            probed_[CellIndex(cell)] = 1;
            continue;
        }
        if (IsShot(own, cell)) ++bombedTwice;
        if (probed_[CellIndex(cell)] && !cockpit) ++bombedAfterProbe;
        if (cockpit && OwnPlanesLeft > 0) --OwnPlanesLeft;
        AddShot(own, cell);
        if (OwnPlanesLeft == 0) return false;  // no probe, ScoutCycle keeps its value
    }
    ScoutCycle = ScoutCycle >= 10 ? 1 : ScoutCycle + 1;
    return true;
}

void SelfPlay::PlayOut(int maxTurns) {
    while (turns < maxTurns && Turn()) {
    }
}

}  // namespace korvalis
