// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"

#include <algorithm>

namespace korvalis {

// Basic operations on cells and boards. StepCell may leave the board: column 2 moved by 3 in
// direction 1 becomes -1, which IsValidCell rejects, so callers check the result before using it
// as an index. AddShot keeps bombs in the order dropped, repeats included, and IsShot searches
// that list.
CellPos StepCell(CellPos cell, int direction, uint8_t distance) {
    auto wrap = [](int v) { return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF)); };
    switch (direction) {
        case 1:
            cell.col = wrap(cell.col - distance);
            break;
        case 2:
            cell.row = wrap(cell.row - distance);
            break;
        case 3:
            cell.col = wrap(cell.col + distance);
            break;
        case 4:
            cell.row = wrap(cell.row + distance);
            break;
        default:
            break;
    }
    return cell;
}

void ClearBoard(Board& board) {
    board = Board{};
    board.CornerColour = LightYellow;
}

bool IsShot(const Board& board, CellPos cell) {
    return std::find(board.Shots.begin(), board.Shots.end(), cell) != board.Shots.end();
}

void AddShot(Board& board, CellPos cell) { board.Shots.push_back(cell); }

ShotHit WhatShotHits(const Board& board, CellPos cell) {
    // Cockpits are tested first because PlacePlane fills the cockpit's cell as well, and Cells
    // alone would report it as Body.
    for (const PlaneSpot& p : board.Planes)
        if (p.cell() == cell) return ShotHit::Cockpit;
    return board.Cells[CellIndex(cell)] != 0 ? ShotHit::Body : ShotHit::Water;
}

}  // namespace korvalis
