// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's turn against the player's own board: its bomb, shown falling and
// announced, and on the first Difficulty turns of every ten a hidden probe (never for
// the fair computer).
#include "match/match.h"

namespace korvalis {

void Match::ComputerTurn(std::function<void()> then) {
    // The fair computer bombs what its own bombs have taught it: it never probes.
    const bool probes = !FairComputer && Difficulty >= ScoutCycle;
    // One choice of the computer, recorded in its memory; the probe is hidden.
    const auto choose = [this](bool probe, bool& cockpit, bool& hit) {
        const CellPos cell = FairComputer ? calc_.fair.ChooseTarget() : calc_.ChooseTarget();
        if (!IsValidCell(cell)) return cell;  // the computer always names a cell of the board
        const ShotHit what = WhatShotHits(OwnBoard, cell);
        cockpit = what == ShotHit::Cockpit;
        hit = what != ShotHit::Water;
        if (FairComputer)
            calc_.fair.RecordShot(cell, hit, cockpit);
        else
            calc_.RecordShot(cell, hit, cockpit, probe);
        return cell;
    };
    const auto turnOver = [this, then] {
        ScoutCycle = ScoutCycle >= 10 ? 1 : ScoutCycle + 1;
        SetBombReady(true);
        display_.DrawBoard(display_.ownImage, OwnBoard);
        if (then) then();
    };
    bool cockpit = false, hit = false;
    const CellPos cell = choose(false, cockpit, hit);
    if (!IsValidCell(cell)) {
        turnOver();
        return;
    }
    // The bomb falls; a reset meanwhile (the player ended the match) stops it. The probe
    // is chosen once the bomb has landed, unless it ended the game.
    display_.BombDrop(display_.ownImage, OwnBoard, cell, VsComputer,
                      Then([this, cell, probes, choose, turnOver] {
                          // The computer's count shows before its commentary; a turn
                          // that ends the game stops there.
                          if (LandOpponentBomb(cell, true, {})) return;
                          if (probes) {
                              bool c = false, h = false;
                              choose(true, c, h);
                          }
                          turnOver();
                      }));
}

}  // namespace korvalis
