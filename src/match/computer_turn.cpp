// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's turn against the player's own board: its bomb, shown falling and
// announced, and on the first Difficulty turns of every ten a hidden probe (never for
// the fair computer).
#include "match/match.h"

namespace korvalis {

void Match::ComputerTurn() {
    const ResetGuard guard(*this);
    // The fair computer bombs what its own bombs have taught it: it never probes.
    const int n = !FairComputer && Difficulty >= ScoutCycle ? 2 : 1;
    for (int i = 1; i <= n; ++i) {
        const CellPos cell = FairComputer ? calc_.fair.ChooseTarget() : calc_.ChooseTarget();
        if (!IsValidCell(cell)) break;  // the computer always names a cell of the board
        const ShotHit what = WhatShotHits(OwnBoard, cell);
        const bool cockpit = what == ShotHit::Cockpit;
        const bool hit = what != ShotHit::Water;
        if (FairComputer)
            calc_.fair.RecordShot(cell, hit, cockpit);
        else
            calc_.RecordShot(cell, hit, cockpit, i == 2);
        if (i != 1) continue;  // the probe: nothing is shown, played or added

        display_.BombDrop(display_.ownImage, OwnBoard, cell, VsComputer);
        // The falling bomb lets events run; the player may have ended the match. Its
        // last frames then showed the old board over the idle picture.
        if (guard.WasReset()) {
            display_.DrawBoard(display_.ownImage, PreviewBoard);
            return;
        }
        const int kind = cockpit ? 6 : hit ? 4 : 5;
        if (cockpit && OwnPlanesLeft > 0) {
            --OwnPlanesLeft;
            controls_.setCaption("GLoc", GroupCaption(true, OwnPlanesLeft));
        }
        sound_.SayShot(cell, kind);
        AddShot(OwnBoard, cell);
        display_.DrawBoard(display_.ownImage, OwnBoard);
        if (guard.WasReset()) return;
        if (OwnPlanesLeft == 0) {
            PlayerWon = false;
            EndGame();
            return;
        }
    }
    ScoutCycle = ScoutCycle >= 10 ? 1 : ScoutCycle + 1;
    controls_.setEnabled("BBomb", true);
    display_.DrawBoard(display_.ownImage, OwnBoard);
}

}  // namespace korvalis
