// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer playing a whole game against a hidden fleet, with no board on screen:
// each turn makes the same calls as the computer's turn in a match (a bomb, and a
// probe on the first Difficulty turns of every ten), so the soak test and the
// strength bench measure the real targeting.
#pragma once

#include <functional>
#include <vector>

#include "ai/calc.h"

namespace korvalis {

class SelfPlay {
public:
    // own: the player's fleet (three aircraft) that the computer bombs.
    SelfPlay(Calc& calc, const Board& own, int difficulty);

    // One computer turn; false once the game is over (the turn that ended it
    // included) or when the computer names no cell of the board.
    bool Turn();
    // Turns until the game is over, or until maxTurns.
    void PlayOut(int maxTurns = 200);

    // Called around every ChooseTarget, with i = 1 for the bomb and 2 for the probe
    // (the bench times the choice there).
    std::function<void(int i)> beforeChoice;
    std::function<void(int i, CellPos cell)> afterChoice;

    Board own;
    int difficulty;
    int ScoutCycle = 1;
    int OwnPlanesLeft = 3;
    int turns = 0;
    std::vector<bool> probeOnTurn;  // per turn: whether it carried a probe
    int bombedTwice = 0;            // bombs on a cell already bombed
    int probedExplored = 0;         // probes on a cell already bombed or probed
    int bombedAfterProbe = 0;       // bombs on a probed cell that is no cockpit
    bool lostTrack = false;         // ChooseTarget named no cell of the board
    bool over() const { return OwnPlanesLeft == 0; }
    int bombs() const { return int(own.Shots.size()); }

private:
    Calc& calc_;
    Grid probed_{};
};

}  // namespace korvalis
